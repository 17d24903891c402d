// The modules activity screen (Modulos): the epigraph looked up in the module
// parameters of the reference database, each module's yield (units × yield
// per unit), the Lorca and DANA reductions, and the calculators of the staff
// and tables modules.
#include "base/FormatoEs.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"
#include "screens/ModulosInt.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantalla.h"

#include <array>

namespace vex {

namespace {

using namespace modulos_pantalla;

const QString kInformacionModulos = QStringLiteral("Información");

// Epigraphs whose second module also counts salaried staff.
bool grupoPersonal(const QString& e) {
    return e == QLatin1String("6441") || e == QLatin1String("6442") || e == QLatin1String("6443") ||
           e == QLatin1String("6446");
}
// Epigraphs whose fourth module counts tables.
bool grupoMesas(const QString& e) {
    static const char* const kMesas[] = {"676", "6732", "6731", "6723", "6722", "6721", "6715", "6714"};
    for (const char* m : kMesas)
        if (e == QLatin1String(m)) return true;
    return false;
}

// One epigraph of the module parameters.
struct Epigrafe {
    QString descripcion;
    std::array<QString, kModulos> definiciones;
    std::array<Moneda, kModulos> precios;
};

class GanchosModulos final : public GanchosCategoria {
public:
    GanchosModulos(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("..."), QStringLiteral(" Ctrl+L  Lista de Ayuda "),
                      {kEpigrafe}, true);
        agregarImagen(QStringLiteral("ImRegula"), QStringLiteral("Más"),
                      QStringLiteral(" Regularización personal asalariado "), {kUnidades1});
        agregarImagen(QStringLiteral("ImRegulaEspe"), QStringLiteral("Más"),
                      QStringLiteral(" Regularización personal asalariado (módulo 2) "), {kUnidades2});
        agregarImagen(QStringLiteral("Mesas"), QStringLiteral("Más"), QStringLiteral(" Cálculo de mesas "), {kUnidades4});
        imagenesPorGrupo();
    }

    // The module parameters, read-only, as the screen opens.
    bool preparar(ModeloPantalla&) override {
        db::BaseDatos* referencia = contexto().referencia;
        if (!referencia) return true;
        return conReintento(contexto().titulo, QStringLiteral("AbrirTablas%()"), QStringLiteral("LegalRenta"),
                            [&] { legal_ = db::abrirTabla(*referencia, QStringLiteral("LegalRenta")); });
    }

    // Every row shown (first display, moves, a new row): its epigraph is the
    // one remembered, and its images follow it.
    void despuesDeMostrar(ModeloPantalla& m, const LectorFila& leer) override {
        const std::optional<QVariant> e = leer(QStringLiteral("Epigrafe"));
        recordado_ = e ? e->toString().trimmed() : m.texto(kEpigrafe).trimmed();
        imagenesPorGrupo();
        // The DANA amount follows the shown row's indicator as the Lorca one does.
        reaccionar(m, kIndicadorDANA);
    }

    void cmpChange(ModeloPantalla& m, int indice) override {
        if (!m.mostrando()) reaccionar(m, indice);
    }

    int seleccionAlEntrar(int indice) const override { return indice == kIndicadorDANA ? 1 : -1; }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (indice == kEpigrafe && esControlL(p)) return {true, epigrafes(m)};
        if (indice == kIncentivos && p.tecla == Qt::Key_F4) return {true, regularizacion(1)};
        if (indice == kEpigrafe && (p.tecla == Qt::Key_Return || p.tecla == Qt::Key_Enter)) {
            const QString e = m.texto(kEpigrafe).trimmed();
            if (e.isEmpty()) {
                sinEpigrafe(m);
                return {true, {}};
            }
            // The focus stays on an epigraph that does not exist.
            return {!comprobarEpigrafe(m, e), {}};
        }
        if (esDigito(p)) {
            if (indice == kUnidades1) return {true, regularizacion(1)};
            if (indice == kUnidades2 && imagenVisible(QStringLiteral("ImRegulaEspe"))) return {true, regularizacion(3)};
            if (indice == kUnidades4 && imagenVisible(QStringLiteral("Mesas"))) return {true, mesas()};
        }
        // No units for a module without description.
        if (indice >= kUnidades1 && indice < kUnidades1 + kModulos && tecleaAlgo(p) &&
            m.texto(indice - kModulos).trimmed().isEmpty())
            return {true, {}};
        return {};
    }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImBrw")) return imagenVisible(nombre) ? epigrafes(m) : PeticionPantalla{};
        if (nombre == QLatin1String("ImRegula"))
            return regularizacion(imagenVisible(QStringLiteral("ImRegulaEspe")) ? 2 : 1);
        if (nombre == QLatin1String("ImRegulaEspe")) return regularizacion(3);
        if (nombre == QLatin1String("Mesas")) return mesas();
        return {};
    }

    // An epigraph typed and left is looked up as Enter looks it up; one
    // empty or unknown gives the remembered one back, so that the row never
    // holds an epigraph with another one's description and modules.
    void salirCampo(ModeloPantalla& m, int indice) override {
        if (indice == kEpigrafe) confirmarEpigrafe(m);
    }

    // The row is saved with the epigraph whose modules it shows.
    bool validacionesRegistro(ModeloPantalla& m) override {
        return confirmarEpigrafe(m) && GanchosCategoria::validacionesRegistro(m);
    }

    void eleccionBusqueda(ModeloPantalla& m, const QString& clave) override {
        m.ponerTexto(kEpigrafe, clave);
        if (comprobarEpigrafe(m, clave.trimmed())) m.pedirFoco(1);
    }

    // The units of the staff module and the employment incentive come from
    // the staff calculator only.
    std::vector<int> camposBloqueados() const override { return {kUnidades1, kIncentivos}; }

private:
    void reaccionar(ModeloPantalla& m, int indice) {
        if (!reacciones_) return;
        if (indice >= kUnidades1 && indice < kUnidades1 + kModulos) calRdtoModulo(m, indice);
        if (indice == kReduccionLorca) {
            const bool con = m.texto(kReduccionLorca).trimmed() != QLatin1String("No");
            if (!con) m.ponerTexto(kImporteLorca, QStringLiteral("0,00"));
            m.habilitar(kImporteLorca, con);
        }
        if (indice == kIndicadorDANA) {
            const QString t = m.texto(kIndicadorDANA).trimmed();
            const bool con = !t.isEmpty() && !t.startsWith(u'0') && !t.startsWith(u'1');
            if (!con) m.ponerTexto(kReduccionDANA, QStringLiteral("0,00"));
            m.habilitar(kReduccionDANA, con);
        }
    }

    // CalRdtoModulo: units × yield per unit, the currency product; a yield
    // its field cannot hold refuses the units.
    static void calRdtoModulo(ModeloPantalla& m, int unidades) {
        const int neto = unidades + 2 * kModulos;
        const Moneda producto(MonedaCampo(m.texto(unidades)) * MonedaCampo(m.texto(unidades + kModulos)));
        m.ponerTexto(neto, formatearImporte(m.importeQueCabe(neto, producto), 2));
    }

    void imagenesPorGrupo() {
        mostrarImagen(QStringLiteral("ImRegulaEspe"), grupoPersonal(recordado_));
        mostrarImagen(QStringLiteral("Mesas"), grupoMesas(recordado_));
    }

    std::optional<Epigrafe> buscar(const QString& epigrafe) {
        if (!legal_.abierto()) return std::nullopt;
        std::optional<Epigrafe> r;
        conReintento(contexto().titulo, QStringLiteral("ComprobarEpigrafe"), QStringLiteral("LegalRenta"), [&] {
            r.reset();
            if (!legal_.seek(QStringLiteral("="), {QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("E"), epigrafe}))
                return;
            Epigrafe e;
            e.descripcion = legal_.esNulo(QStringLiteral("Descripcion")) ? QString() : legal_.texto(QStringLiteral("Descripcion"));
            for (int n = 0; n < kModulos; ++n) {
                const QString descripcion = QStringLiteral("Descrip%1l").arg(n + 1);
                const QString precio = QStringLiteral("Precio%1").arg(n + 1);
                e.definiciones[n] = legal_.esNulo(descripcion) ? QString() : legal_.texto(descripcion);
                e.precios[n] = legal_.esNulo(precio) ? Moneda() : legal_.moneda(precio);
            }
            r = e;
        });
        return r;
    }

    void sinEpigrafe(ModeloPantalla& m) {
        avisar(QStringLiteral("Se ha de informar un epígrafe."), kInformacionModulos);
        m.ponerTexto(kEpigrafe, recordado_);
    }

    // An epigraph other than the one whose modules the row shows is looked
    // up (the question, then its modules); empty or unknown, the remembered
    // one comes back (false).
    bool confirmarEpigrafe(ModeloPantalla& m) {
        const QString e = m.texto(kEpigrafe).trimmed();
        if (e == recordado_) return true;
        if (e.isEmpty()) {
            sinEpigrafe(m);
            return false;
        }
        if (comprobarEpigrafe(m, e)) return true;
        m.ponerTexto(kEpigrafe, recordado_);
        imagenesPorGrupo();
        return false;
    }

    // ComprobarEpigrafe: true when the epigraph exists (whether or not the
    // user let the fields be initialised for it).
    bool comprobarEpigrafe(ModeloPantalla& m, const QString& epigrafe) {
        mostrarImagen(QStringLiteral("ImRegulaEspe"), false);
        mostrarImagen(QStringLiteral("Mesas"), false);
        const std::optional<Epigrafe> e = buscar(epigrafe);
        if (!e) {
            avisar(QStringLiteral("El epígrafe ") + epigrafe + QStringLiteral(" no existe."), kInformacionModulos);
            return false;
        }
        if (epigrafe != recordado_) {
            if (preguntarSiNo(QStringLiteral("El epígrafe ha cambiado. ¿Desea inicializar los campos?"),
                              kInformacionModulos)) {
                iniCamposPan(m);
                presentarEpigrafe(m, *e, true);
                recordado_ = epigrafe;
            } else {
                m.ponerTexto(kEpigrafe, recordado_);
            }
        } else if (MonedaCampo(m.texto(kPrecio1)) != e->precios[0]) {
            // The reference yields changed: refreshed, with the units kept.
            presentarEpigrafe(m, *e, false);
            for (int i = kUnidades1; i < kUnidades1 + kModulos; ++i) calRdtoModulo(m, i);
        }
        imagenesPorGrupo();
        return true;
    }

    void presentarEpigrafe(ModeloPantalla& m, const Epigrafe& e, bool limpiarUnidades) {
        reacciones_ = false;
        // The parameters' descriptions are longer than the row's column (644.1's,
        // 95 characters, in 50): the row keeps what it takes.
        m.ponerTexto(kDescripcion, m.textoQueCabe(kDescripcion, e.descripcion));
        if (limpiarUnidades)
            for (int i = kUnidades1; i < kUnidades1 + kModulos; ++i) m.ponerTexto(i, QStringLiteral("0,00"));
        for (int n = 0; n < kModulos; ++n) {
            m.ponerTexto(kDefinicion1 + n, m.textoQueCabe(kDefinicion1 + n, e.definiciones[n]));
            m.ponerTexto(kPrecio1 + n, formatearImporte(e.precios[n], 2));
            m.ponerTexto(kNeto1 + n, QStringLiteral("0,00"));
        }
        reacciones_ = true;
    }

    static void iniCamposPan(ModeloPantalla& m) {
        for (int i : {kPorcentaje, kEspecial, kTemporada}) m.ponerTexto(i, QStringLiteral("0,00"));
        for (int i = kIncentivos; i <= kRetencion; ++i) m.ponerTexto(i, QStringLiteral("0,00"));
        m.ponerTexto(kInicio, QStringLiteral("No inicio"));
        m.ponerTexto(kReduccion, QStringLiteral("No"));
    }

    // The browse window of the epigraphs, from the current one on.
    static PeticionPantalla epigrafes(const ModeloPantalla& m) {
        return PeticionPantalla::buscar({QStringLiteral("Legal"), QStringLiteral("R"), QStringLiteral("E"),
                                         QStringLiteral("P"), m.texto(kEpigrafe).trimmed()});
    }

    // LlamarRegularizacion; the focus then goes to the second module's units.
    static PeticionPantalla regularizacion(int modo) {
        PeticionPantalla p = PeticionPantalla::subPantalla(QStringLiteral("RegulaPerAsa"),
                                                           modo == 3 ? kUnidades2 : kUnidades1, QString::number(modo));
        p.foco = kUnidades2;
        return p;
    }

    static PeticionPantalla mesas() {
        return PeticionPantalla::subPantalla(QStringLiteral("RegulaMesas"), kUnidades4);
    }

    db::Recordset legal_;
    QString recordado_;
    bool reacciones_ = true;
};

}  // namespace

std::unique_ptr<GanchosCategoria> ganchosModulos(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosModulos>(contexto, filas);
}

}  // namespace vex
