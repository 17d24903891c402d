// The direct-estimation activity screen (Directa): the epigraph picker, the
// three detail sub-screens and their totals.
#include "base/FormatoEs.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantallaInt.h"

namespace vex {

namespace {

// A total and the hidden detail fields it sums, in their order.
struct TotalDirecta {
    TotalPantalla total;
    int campo;
    std::vector<int> detalle;
    const char* subpantalla;
    const char* imagen;
};

const TotalDirecta kTotales[] = {
    {TotalPantalla::OtrosGastosPersonal, 46, {52, 53, 54, 55, 74}, "MasDatosAD_GastosPersonal", "ImSel0"},
    {TotalPantalla::OtrosIngresos, 11, {47, 48, 49, 50, 51, 56}, "MasDatosAD_OtrosIngresos", "ImSel1"},
    {TotalPantalla::OtrosGastos, 45, {69, 70, 71, 72, 73}, "MasDatosAD_OtrosGastos", "ImSel2"},
};

constexpr int kTipoActividad = 0;
constexpr int kEpigrafe = 3;

class GanchosDirecta final : public GanchosCategoria {
public:
    GanchosDirecta(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("..."), QStringLiteral(" Ctrl+L  Lista de Epígrafes "),
                      {kEpigrafe}, true);
        for (const TotalDirecta& t : kTotales)
            agregarImagen(QString::fromLatin1(t.imagen), QStringLiteral("Más"), QStringLiteral(" Más datos "), {t.campo});
    }

    // Total_OtrosIngresos, Total_OtrosGastosPersonal, Total_OtrosGastos: a
    // detail that does not read as an amount leaves the total as it was.
    void total(ModeloPantalla& m, TotalPantalla t) override {
        for (const TotalDirecta& d : kTotales) {
            if (d.total != t) continue;
            Moneda suma;
            for (int i : d.detalle) {
                Moneda v;
                if (!leerMoneda(m.texto(i).trimmed(), &v)) return;
                suma += v;
            }
            m.ponerTexto(d.campo, formatearImporte(suma, 2));
        }
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (indice == kEpigrafe && esControlL(p)) return {true, epigrafes(m)};
        // A total only opens its sub-screen; Enter moves on as in any field.
        for (const TotalDirecta& d : kTotales)
            if (d.campo == indice && tecleaAlgo(p)) return {true, abrir(d)};
        return {};
    }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImBrw")) {
            for (const ImagenPantalla& im : imagenes())
                if (im.nombre == nombre && im.campo == kEpigrafe) return epigrafes(m);
            return {};
        }
        for (const TotalDirecta& d : kTotales)
            if (nombre == QLatin1String(d.imagen)) return abrir(d);
        return {};
    }

    std::vector<int> camposBloqueados() const override { return {11, 45, 46}; }

private:
    static PeticionPantalla abrir(const TotalDirecta& d) {
        return PeticionPantalla::subPantalla(QString::fromLatin1(d.subpantalla), d.campo);
    }
    // The picker lists the headings of the chosen activity type's section.
    static PeticionPantalla epigrafes(const ModeloPantalla& m) {
        return PeticionPantalla::listaSeleccion(TipoListaSeleccion::Epigrafe, QStringLiteral("Directa"),
                                                QString::number(TipoActividad(m.texto(kTipoActividad))));
    }
};

}  // namespace

int TipoActividad(const QString& tipo) {
    const QString t = tipo.left(3).toUpper();
    if (t == QLatin1String("A01")) return 6;
    if (t == QLatin1String("A02")) return 7;
    if (t == QLatin1String("A03")) return 1;
    if (t == QLatin1String("A05")) return 2;
    if (t == QLatin1String("A04")) return 3;
    return 0;
}

std::unique_ptr<GanchosCategoria> ganchosDirecta(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosDirecta>(contexto, filas);
}

namespace subpantallas {

std::optional<DefinicionSubPantalla> directa(const QString& nombre) {
    if (nombre == QLatin1String("MasDatosAD_OtrosIngresos"))
        return deImportes("MasDatosAD_OtrosIngresos", "Otros ingresos", TotalPantalla::OtrosIngresos,
                       {{0, QStringLiteral("Ingresos financieros"), QStringLiteral("IngresosFinancieros"), {}, {}, 47},
                        {1, QStringLiteral("Subvenciones corrientes"), QStringLiteral("SubvencionesCorrientes"), {}, {}, 48},
                        {2, QStringLiteral("Subvenciones de capital"), QStringLiteral("SubvencionesCapital"), {}, {}, 49},
                        {3, QStringLiteral("IVA devengado"), QStringLiteral("IVADevengado"), {}, {}, 50},
                        {4, QStringLiteral("Variación de existencias"), QStringLiteral("VariacionExistenciasIncremento"), {}, {}, 51},
                        {5, QStringLiteral("Otros ingresos"), QStringLiteral("OtrosIngresos"), {}, {}, 56}});
    if (nombre == QLatin1String("MasDatosAD_OtrosGastos"))
        return deImportes("MasDatosAD_OtrosGastos", "Otros gastos", TotalPantalla::OtrosGastos,
                       {{0, QStringLiteral("IVA soportado"), QStringLiteral("IVASoportado"), {}, {}, 69},
                        {1, QStringLiteral("Otros tributos"), QStringLiteral("TributosDeducibles"), {}, {}, 70},
                        {2, QStringLiteral("Convenios de colaboración"), QStringLiteral("ConvenioColaboracion"), {}, {}, 71},
                        {3, QStringLiteral("Gastos en actividades"), QStringLiteral("GastosActividades"), {}, {}, 72},
                        {4, QStringLiteral("Otros conceptos"), QStringLiteral("OtrosGastos"), {}, {}, 73}});
    if (nombre == QLatin1String("MasDatosAD_GastosPersonal"))
        return deImportes("MasDatosAD_GastosPersonal", "Otros gastos de personal", TotalPantalla::OtrosGastosPersonal,
                       {{0, QStringLiteral("Indemnizaciones"), QStringLiteral("Indemnizaciones"), {}, {}, 52},
                        {1, QStringLiteral("Dietas y asignaciones de viajes"), QStringLiteral("Dietas"), {}, {}, 53},
                        {2, QStringLiteral("Aportaciones previsión social"), QStringLiteral("AportacionesPrevisionSocial"), {}, {}, 54},
                        {3, QStringLiteral("Aporta. mutualidades alternativas"), QStringLiteral("MutuaAlternativas"), {}, {}, 74},
                        {4, QStringLiteral("Otros gastos"), QStringLiteral("OtrosGastosPersonal"), {}, {}, 55}});
    return std::nullopt;
}

}  // namespace subpantallas

}  // namespace vex
