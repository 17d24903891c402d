// The capital-gains screen (IncrePat): the detail buttons that the class of
// the element shows and the fields they lock, the second holder of an
// entity's gain, the one aid a row may carry, the three totals, the
// document of the share values of 2005 and the report of the row's
// calculation.
#include "platform/Escritorio.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "records/Marco.h"
#include "screens/InformeGanancia.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantalla.h"

#include <QFileInfo>

namespace vex {

namespace {

constexpr int kFechaTransmision = 9;
constexpr int kClase = 1;
constexpr int kSegundo = 3;
constexpr int kParticipacion = 4;
constexpr int kAdquisicion = 13;
constexpr int kTransmision = 14;
constexpr int kPendiente = 20;
constexpr int kAtribucion = 28;
constexpr int kPatrimonio2005 = 33;
// The aid fields: only one of them a row.
constexpr int kAyudas[] = {6, 11, 45, 48, 61};

const QString kInformacionGP = QStringLiteral("Información");

// The detail buttons: the image, the field it serves, the sub-screen.
struct Boton {
    const char* imagen;
    int campo;
    const char* subpantalla;
};
const Boton kBotones[] = {
    {"ImSel1", kPendiente, "MasDatosGP_Pendientes"},
    {"ImSel2", kAdquisicion, "MasDatosGP_Adqui"},
    {"ImSel3", kTransmision, "MasDatosGP_Trans"},
    {"ImSel4", kClase, "MasDatosGP_Fusion"},
};

// A total of hidden detail: + or - each detail field.
struct Total {
    TotalPantalla total;
    int campo;
    std::vector<std::pair<int, int>> detalle;  // field, sign
};
const Total kTotalesIncrePat[] = {
    {TotalPantalla::ValorAdquisicion, kAdquisicion, {{69, 1}, {70, 1}, {71, -1}}},
    {TotalPantalla::ValorTransmision, kTransmision, {{72, 1}, {73, -1}}},
    {TotalPantalla::PendienteCobro, kPendiente, {{55, 1}, {56, 1}, {57, 1}, {58, 1}, {59, 1}}},
};

bool esAyuda(int indice) { return std::find(std::begin(kAyudas), std::end(kAyudas), indice) != std::end(kAyudas); }

class GanchosIncrePat final : public GanchosCategoria {
public:
    GanchosIncrePat(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        agregarImagen(QStringLiteral("ImSel0"), QStringLiteral("Más"),
                      QStringLiteral(" Información valores patrimoniales 2005 ... "), {kPatrimonio2005});
        for (const Boton& b : kBotones)
            agregarImagen(QString::fromLatin1(b.imagen), QStringLiteral("Más"), QStringLiteral(" Más datos "), {b.campo});
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("Más"), QStringLiteral(" Subvenciones / Ayudas "),
                      std::vector<int>(std::begin(kAyudas), std::end(kAyudas)), true);
        agregarImagen(QStringLiteral("ImCalculo"), QStringLiteral("Informe"),
                      QStringLiteral(" Informe del cálculo de la ganancia o pérdida "), {kFechaTransmision});
    }

    void cmpChange(ModeloPantalla& m, int indice) override {
        if (m.mostrando()) return;
        if (indice == kClase) porClase(m);
        else if (indice == kParticipacion || indice == kAtribucion) segundoTitular(m);
    }

    void total(ModeloPantalla& m, TotalPantalla t) override {
        for (const Total& d : kTotalesIncrePat) {
            if (d.total != t) continue;
            Moneda suma;
            for (const auto& [i, signo] : d.detalle) {
                const std::optional<Moneda> v = importeCampo(m, i);
                if (!v) return;  // a detail that is no amount leaves the total as it was
                suma += signo > 0 ? *v : -*v;
            }
            m.ponerTexto(d.campo, textoImporte(suma));
        }
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (!tecleaAlgo(p)) return {};
        if (esAyuda(indice)) return {true, ayuda(m, indice)};
        for (const Boton& b : kBotones)
            if (b.campo == indice && indice != kClase && imagenVisible(QString::fromLatin1(b.imagen)))
                return {true, PeticionPantalla::subPantalla(QString::fromLatin1(b.subpantalla), b.campo)};
        return {};
    }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImSel0")) {
            const QString documento = rutas::carpetaPrograma() + QStringLiteral("2025/Acciones2005.pdf");
            if (QFileInfo::exists(documento)) AbrirEnlace(documento);
            return {};
        }
        if (nombre == QLatin1String("ImBrw")) {
            for (const ImagenPantalla& im : imagenes())
                if (im.nombre == nombre && im.campo >= 0) return ayuda(m, im.campo);
            return {};
        }
        if (nombre == QLatin1String("ImCalculo")) {
            informe();
            return {};
        }
        for (const Boton& b : kBotones)
            if (nombre == QLatin1String(b.imagen))
                return PeticionPantalla::subPantalla(QString::fromLatin1(b.subpantalla), b.campo);
        return {};
    }

    // The aid fields and the amount still to collect come only from their
    // sub-screens; the values too while the class has their detail.
    std::vector<int> camposBloqueados() const override {
        std::vector<int> r(std::begin(kAyudas), std::end(kAyudas));
        r.push_back(kPendiente);
        if (bloqueados_) {
            r.push_back(kAdquisicion);
            r.push_back(kTransmision);
        }
        return r;
    }

private:
    // The class decides the detail buttons: the detail of both values for
    // real estate and elements of an activity, the merger's for class "A".
    void porClase(ModeloPantalla& m) {
        const QString codigo = codigoLista(m, kClase);
        const QChar c = codigo.isEmpty() ? QChar() : codigo.at(0);
        const bool valores = c == u'2' || c == u'5' || c == u'B' || c == u'7' || c == u'8';
        const bool fusion = c == u'A';
        for (const char* i : {"ImSel0", "ImSel1"}) mostrarImagen(QString::fromLatin1(i), !fusion);
        for (const char* i : {"ImSel2", "ImSel3"}) mostrarImagen(QString::fromLatin1(i), valores);
        mostrarImagen(QStringLiteral("ImSel4"), fusion);
        // Class "A" leaves the values as they are.
        if (!fusion && bloqueados_ != valores) {
            bloqueados_ = valores;
            avisarCambio();
        }
    }

    // An entity's gain in attribution of income has no second holder.
    static void segundoTitular(ModeloPantalla& m) {
        const bool entidad = ImporteCampo(m.texto(kParticipacion)) > 0 && m.texto(kAtribucion) == QStringLiteral("Sí");
        if (entidad) m.ponerTexto(kSegundo, QStringLiteral(" "));
        m.habilitar(kSegundo, !entidad);
    }

    // NingunImporteInformado: the aid of `indice` may be opened unless
    // another aid field of the row already holds an amount.
    static bool ningunImporteInformado(const ModeloPantalla& m, int indice) {
        if (ImporteCampo(m.texto(indice)) != 0) return true;
        for (int i : kAyudas)
            if (i != indice && ImporteCampo(m.texto(i)) != 0) return false;
        return true;
    }

    static PeticionPantalla ayuda(const ModeloPantalla& m, int indice) {
        if (!ningunImporteInformado(m, indice)) {
            avisar(QStringLiteral("Ya existe una subvención o ayuda. Para informar otra 'Subvención/Ayuda'\n"
                                  "se ha de hacer en un nuevo registro."),
                   kInformacionGP);
            return {};
        }
        return PeticionPantalla::subPantalla(QStringLiteral("MasDatosGP_Subvenciones"), indice, QString::number(indice));
    }

    // The report of the row as saved: written into the private temporary
    // folder and opened with the program of its type.
    void informe() {
        if (!contexto().ciclo || !contexto().ciclo->regGrabar()) return;
        const QString titulo = TituloContribuyente(contexto().codigo, contexto().texto(1), contexto().texto(2),
                                                   contexto().texto(3));
        const InformeGanancia r = CalcularInformeGanancia(LeerFilaGanancia(lectorFila()), titulo);
        if (r.plantilla.isEmpty()) {
            avisar(SinInformeGanancia(), kInformacionGP);
            return;
        }
        const QString carpeta = rutas::carpetaTemporal();
        if (carpeta.isEmpty()) {
            avisar(rutas::problemaCarpetaTemporal(), kInformacionGP);
            return;
        }
        const QString salida = carpeta + r.plantilla + QStringLiteral(".rtf");
        QString error;
        if (!EscribirInformeGanancia(r, salida, &error)) {
            avisar(error, kInformacionGP);
            return;
        }
        AbrirEnlace(salida);
    }

    bool bloqueados_ = false;
};

}  // namespace

std::unique_ptr<GanchosCategoria> ganchosIncrePat(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosIncrePat>(contexto, filas);
}

}  // namespace vex
