// The family-unit screen (MiembrosUF): enabling by relationship, who applies
// a child's maternity deduction, the spouse's row that cannot be duplicated,
// the pick lists and NIF checks, and the openers of the family sub-screens.
#include "base/Textos.h"
#include "calc/common/FilaMiembro.h"
#include "calc/common/Persona.h"
#include "datamodel/ConsultasContribuyente.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"
#include "screens/MiembrosUFInt.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantalla.h"

namespace vex {

namespace {

const QString kInformacionUF = QStringLiteral("Información");

// The maternity and nursery block of a child, with what each field shows
// when the row is no child's.
struct CampoMaternidad {
    int indice;
    const char* neutro;
};
const CampoMaternidad kBloqueMaternidad[] = {
    {uf::kAnticipo, "0,00"},          {uf::kMesesMaternidad, "0"},        {uf::kGuarderiasMaternidad, "0,00"},
    {uf::kMesesGuarderia, "0"},       {uf::kImporteMaternidad, "0,00"},   {uf::kAplica, "Declarante"},
    {uf::kDeduccionGuarderia, "0,00"},
};

QChar primeraLetra(const QString& t) { return t.isEmpty() ? QChar() : t.at(0).toUpper(); }

class GanchosMiembrosUF final : public GanchosCategoria {
public:
    GanchosMiembrosUF(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("..."), QStringLiteral(" Ctrl+L  Lista de Ayuda "),
                      {uf::kTipoVia, uf::kPoblacion, uf::kCodigoPoblacion, uf::kPaisUE, uf::kComunidad}, true);
        agregarImagen(QStringLiteral("ImSel"), QStringLiteral("Más"), QStringLiteral(" Datos adicionales de discapacidad "),
                      {uf::kDiscapacidad});
        agregarImagen(QStringLiteral("ImSel2"), QStringLiteral("Más"), QStringLiteral(" Gastos en guarderías "),
                      {uf::kGuarderias});
        agregarImagen(QStringLiteral("ImCot"), QStringLiteral("Más"), QStringLiteral(" Deducción por maternidad "),
                      {uf::kImporteMaternidad});
        agregarImagen(QStringLiteral("ImGuar"), QStringLiteral("Más"), QStringLiteral(" Deducción por guarderías "),
                      {uf::kDeduccionGuarderia});
        // The regional nursery expenses have a sub-screen in Castilla-La Mancha and Canarias only.
        mostrarImagen(QStringLiteral("ImSel2"), guarderiasRegionales());
    }

    // The relationship decides what the row may carry: annual income a
    // member who is not the spouse, a community of her own the spouse, the
    // maternity block a child, the regional nursery expenses and the school
    // material a child or another member (a minor in care): the
    // calculation deducts them only of a descendant, so that the spouse or
    // a parent takes none typed.
    void cmpChange(ModeloPantalla& m, int indice) override {
        if (indice == uf::kFiliacion) {
            filiacionCambiada(m);
            return;
        }
        if (indice != uf::kParentesco) return;
        const QChar letra = primeraLetra(m.texto(uf::kParentesco));
        const bool conyuge = letra == u'C';
        m.habilitar(uf::kRentas, !conyuge);
        if (conyuge) m.ponerTexto(uf::kRentas, QStringLiteral("0,00"));
        m.hacerVisible(uf::kComunidad, conyuge);
        if (!conyuge && !m.mostrando()) m.ponerTexto(uf::kComunidad, QString());
        const bool hijo = letra == u'H';
        for (const CampoMaternidad& c : kBloqueMaternidad) {
            m.habilitar(c.indice, hijo);
            if (!hijo) m.ponerTexto(c.indice, QString::fromUtf8(c.neutro));
        }
        mostrarImagen(QStringLiteral("ImCot"), hijo);
        mostrarImagen(QStringLiteral("ImGuar"), hijo);
        const bool descendiente = hijo || letra == u'O';
        for (int i : {uf::kGuarderias, uf::kMaterialEscolar}) {
            m.habilitar(i, descendiente);
            if (!descendiente) m.ponerTexto(i, QStringLiteral("0,00"));
        }
        mostrarImagen(QStringLiteral("ImSel2"), guarderiasRegionales() && descendiente);
    }

    // QuienAplicaMaternidad: a child's deduction goes by default to the
    // mother, among the child's parents, as the sexes chosen tell
    // (AplicaMaternidadPorSexo); where a sex not chosen would change it, the
    // field stays blank. Written into the field only; the next save stores it.
    void quienAplicaMaternidad(ModeloPantalla& m) override {
        if (primeraLetra(m.texto(uf::kParentesco)) != u'H' || !m.texto(uf::kAplica).trimmed().isEmpty()) return;
        // The taxpayer screen shows the label ("Hombre", "Mujer"), blank when none was chosen.
        const QString declarante = contexto().texto(55).trimmed().left(1).toUpper();
        DatosConyuge d;
        const bool hayConyuge = contexto().aplicacion && ExisteConyuge(*contexto().aplicacion, contexto().codigo, &d);
        const calc::PersonaFila aplica =
            calc::AplicaMaternidadPorSexo(declarante, hayConyuge, LetraDeValor(d.sexo),
                                          calc::PersonaFila::deTexto(m.texto(uf::kFiliacion)))
                .value_or(calc::PersonaFila());
        if (aplica == calc::Persona::Declarante) m.ponerTexto(uf::kAplica, QStringLiteral("Declarante"));
        else if (aplica == calc::Persona::Conyuge) m.ponerTexto(uf::kAplica, QStringLiteral("Cónyuge"));
    }

    // The child's parents chosen anew: who applies its deduction, blank or
    // a spouse who is none of them, is presumed again among them.
    void filiacionCambiada(ModeloPantalla& m) {
        if (m.mostrando() || primeraLetra(m.texto(uf::kParentesco)) != u'H') return;
        const calc::PersonaFila padre = calc::PersonaFila::deTexto(m.texto(uf::kFiliacion));
        const calc::PersonaFila aplica = calc::PersonaFila::deTexto(m.texto(uf::kAplica));
        const bool deUnoSolo = padre == calc::Persona::Declarante || padre == calc::Persona::Conyuge;
        if (deUnoSolo && !aplica.vacia() && !(aplica == padre)) m.ponerTexto(uf::kAplica, QString());
        quienAplicaMaternidad(m);
    }

    void opDuplicarReg(ModeloPantalla& m) override {
        if (primeraLetra(m.texto(uf::kParentesco)) == u'C') {
            avisar(QStringLiteral("El Cónyuge no se permite duplicar."), kInformacionUF);
            return;
        }
        GanchosCategoria::opDuplicarReg(m);
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (esControlL(p) && (indice == uf::kTipoVia || indice == uf::kPoblacion || indice == uf::kCodigoPoblacion ||
                              indice == uf::kComunidad))
            return {true, lista(m, indice)};
        if (esIntroSolo(p) && (indice == uf::kNif || indice == uf::kNifOtroPadre)) validarNifCampo(m, indice);
        if (!tecleaAlgo(p)) return {};
        if (indice == uf::kGuarderias && guarderiasRegionales()) return {true, guarderiasUF()};
        for (int i :
             {uf::kMesesGuarderia, uf::kMesesMaternidad, uf::kGuarderiasMaternidad, uf::kImporteMaternidad, uf::kDeduccionGuarderia})
            if (indice == i) return {true, mesesGuarderia(m)};
        return {};
    }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImBrw")) {
            for (const ImagenPantalla& im : imagenes())
                if (im.nombre == nombre) return lista(m, im.campo);
        }
        if (nombre == QLatin1String("ImSel")) return discapacidad(m);
        if (nombre == QLatin1String("ImSel2")) return guarderiasUF();
        if (nombre == QLatin1String("ImCot")) return mesesMaternidad(m);
        if (nombre == QLatin1String("ImGuar")) return mesesGuarderia(m);
        return {};
    }

private:
    bool guarderiasRegionales() {
        const QString c = contexto().texto(29).trimmed();
        return c == QLatin1String("07") || c == QLatin1String("05");
    }

    static PeticionPantalla lista(const ModeloPantalla& m, int indice) {
        switch (indice) {
        case uf::kTipoVia: return PeticionPantalla::listaSeleccion(TipoListaSeleccion::TipoDeVia, QStringLiteral("UF"));
        case uf::kPoblacion:
        case uf::kCodigoPoblacion: {
            PeticionPantalla p = PeticionPantalla::listaSeleccion(TipoListaSeleccion::Municipio, {}, m.texto(indice));
            p.pegar = QStringLiteral("FAM");
            return p;
        }
        case uf::kPaisUE: return PeticionPantalla::listaSeleccion(TipoListaSeleccion::Pais, QStringLiteral("UE"));
        case uf::kComunidad:
            return PeticionPantalla::listaSeleccion(TipoListaSeleccion::Autonomia, QStringLiteral("UF"));
        default: return {};
        }
    }

    PeticionPantalla discapacidad(ModeloPantalla& m) {
        if (m.texto(uf::kNif).trimmed().isEmpty()) {
            avisar(QStringLiteral("Para rellenar los datos adicionales es obligatorio tener el NIF informado."),
                   kInformacionUF);
            m.pedirFoco(uf::kNif);
            return {};
        }
        if (m.texto(uf::kParentesco) == QLatin1String("Cónyuge"))
            return PeticionPantalla::subPantalla(QStringLiteral("MasDatosGradoMinConyuge"), -1, QStringLiteral("Otros"));
        return PeticionPantalla::subPantalla(QStringLiteral("MasDatosGradoMin"), uf::kDiscapacidad);
    }

    static PeticionPantalla guarderiasUF() {
        return PeticionPantalla::subPantalla(QStringLiteral("MasDatosUF_Guarderias"), uf::kGuarderias);
    }

    bool hayConyuge() {
        return contexto().aplicacion && ExisteConyuge(*contexto().aplicacion, contexto().codigo, nullptr);
    }

    // The deduction of a spouse needs the spouse's row.
    bool conyugeParaAplicar(const ModeloPantalla& m) {
        if (calc::PersonaFila::deTexto(m.texto(uf::kAplica)) != calc::Persona::Conyuge || hayConyuge()) return true;
        avisar(QStringLiteral("No existe Cónyuge pada poder aplicar esta deducción."), kInformacionUF);
        return false;
    }

    // The row is saved first: the sub-screen computes from it.
    bool grabadaConFamilia() {
        if (!contexto().ciclo || !contexto().ciclo->regGrabar()) return false;
        if (contexto().aplicacion &&
            ExisteConyugeHijos(*contexto().aplicacion, contexto().codigo, contexto().titulo))
            return true;
        avisar(QStringLiteral("No se permite informar Cotizaciones porque no existe ningún miembro de\r\n"
                              "la Unidad Familiar que su parentesco sea 'Cónyuge' o 'Hijo/a'."),
               kInformacionUF);
        return false;
    }

    bool quienAplica(ModeloPantalla& m, const QString& mensaje) {
        if (!m.texto(uf::kAplica).trimmed().isEmpty()) return true;
        avisar(mensaje, kInformacionUF);
        m.pedirFoco(uf::kAplica);
        return false;
    }

    // ImCot: the maternity months.
    PeticionPantalla mesesMaternidad(ModeloPantalla& m) {
        const CampoPantalla* c = m.campo(uf::kImporteMaternidad);
        if (!c || !c->habilitado || !conyugeParaAplicar(m) || !grabadaConFamilia() ||
            !quienAplica(m, QStringLiteral("Se ha de informar a quién se le aplica la deducción por maternidad.")))
            return {};
        return PeticionPantalla::subPantalla(QStringLiteral("CotizacionesMat"), uf::kImporteMaternidad, m.texto(uf::kAplica));
    }

    // ImGuar: the nursery months (the same sub-screen), for a child of up to four.
    PeticionPantalla mesesGuarderia(ModeloPantalla& m) {
        const CampoPantalla* c = m.campo(uf::kGuarderiasMaternidad);
        if (!c || !c->habilitado || !conyugeParaAplicar(m)) return {};
        const QString adopcion = m.texto(uf::kAdopcion).trimmed();
        const QDate fecha = FechaCampo(adopcion.isEmpty() ? m.texto(uf::kNacimiento) : adopcion);
        if (fecha.isValid() && 2025 - fecha.year() > 4) {
            avisar(QStringLiteral("Si el hijo es mayor de 4 años no se puede aplicar esta deducción."), kInformacionUF);
            m.pedirFoco(uf::kNacimiento);
            m.ponerTexto(uf::kMesesGuarderia, QStringLiteral("0"));
            m.ponerTexto(uf::kGuarderiasMaternidad, QStringLiteral("0"));
            return {};
        }
        if (!grabadaConFamilia() ||
            !quienAplica(m, QStringLiteral("Se ha de informar a quién se le aplica la deducción por guarderías.")))
            return {};
        return PeticionPantalla::subPantalla(QStringLiteral("CotizacionesMat"), uf::kDeduccionGuarderia, m.texto(uf::kAplica));
    }
};

}  // namespace

bool ExisteConyugeHijos(db::BaseDatos& aplicacion, const QString& codigo, const QString& titulo) {
    bool hay = false;
    const bool ok = conReintento(titulo, QStringLiteral("ExisteConyugeHijos%()"), QStringLiteral("MiembrosUF"), [&] {
        db::Recordset rs = db::abrirDynaset(
            aplicacion,
            QStringLiteral("SELECT \"Codigo\" FROM \"MiembrosUF\" WHERE \"Codigo\" = ? AND "
                           "(\"Parentesco\" = ? COLLATE BINARY OR \"Parentesco\" = ? COLLATE BINARY)"),
            {codigo, QStringLiteral("Cónyuge"), QStringLiteral("Hijo/a")});
        hay = !rs.eof();
    });
    return ok && hay;
}

std::unique_ptr<GanchosCategoria> ganchosMiembrosUF(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosMiembrosUF>(contexto, filas);
}

}  // namespace vex
