// The detail sub-screens of the real-estate screen: the further tenants, the
// providers of repairs, and the providers of three other kinds of expense.
#include "screens/AmortizacionInmueble.h"
#include "screens/InmobiliarioInt.h"
#include "screens/SubPantallaInt.h"

namespace vex::subpantallas {

namespace {

const QString kFmtNoResidente = QStringLiteral("A20  ");
const QString kNifGasto = QStringLiteral("NIF del gasto");
const QString kImporteGasto = QStringLiteral("Importe del gasto");
const char* const kOrdinales[] = {"primer", "segundo", "tercer", "cuarto", "quinto"};

CampoSubPantalla campoDetalle(int indice, const QString& titulo, const QString& columna, const QString& formato, int padre) {
    return {indice, titulo, columna, formato, kSinLista, padre};
}

// A provider is a NIF and an amount: neither goes without the other.
void proveedor(const ModeloPantalla& m, LineasValidacion& l, int k, int nif, int importe) {
    const bool hayNif = !m.texto(nif).trimmed().isEmpty();
    const bool hayImporte = ImporteCampo(m.texto(importe)) != 0;
    const QString ordinal = QString::fromLatin1(kOrdinales[k]);
    if (hayNif && !hayImporte) l.agregar(QStringLiteral("Se ha de informar el %1 Importe del gasto.").arg(ordinal), importe);
    if (!hayNif && hayImporte) l.agregar(QStringLiteral("Se ha de informar el %1 NIF del gasto.").arg(ordinal), nif);
}

// The first provider's NIF stands for the rest too (listed once for each
// amount that lacks it).
void primerProveedor(const ModeloPantalla& m, LineasValidacion& l, int nif, int importe, int resto) {
    const QString falta = QStringLiteral("Se ha de informar el primer NIF del gasto.");
    const bool hayNif = !m.texto(nif).trimmed().isEmpty();
    if (!hayNif && ImporteCampo(m.texto(importe)) != 0) l.agregar(falta, nif);
    if (!hayNif && ImporteCampo(m.texto(resto)) != 0) l.agregar(falta, nif);
    if (hayNif && ImporteCampo(m.texto(importe)) == 0)
        l.agregar(QStringLiteral("Se ha de informar el primer Importe del gasto."), importe);
}

DefinicionSubPantalla arrendatarios() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosInm_Arrendatarios");
    d.titulo = QStringLiteral("Más arrendatarios");
    d.campos = {campoDetalle(0, QStringLiteral("NIF del 2º arrendatario"), QStringLiteral("Nif2"), kFmtNif, 62),
                campoDetalle(1, QStringLiteral("Id. No Residente del 2º arrendatario"), QStringLiteral("IdentificacionNoResidente2"),
                      kFmtNoResidente, 63),
                campoDetalle(3, QStringLiteral("NIF del 3º arrendatario"), QStringLiteral("Nif3"), kFmtNif, 65),
                campoDetalle(4, QStringLiteral("Id. No Residente del 3º arrendatario"), QStringLiteral("IdentificacionNoResidente3"),
                      kFmtNoResidente, 66)};
    d.variantes.calculadora = false;
    d.variantes.nifConIntro = {0, 3};
    d.disposicion = {d.nombre,
                     {tabla(d, QStringLiteral("Arrendatarios"), {QStringLiteral("NIF "), QStringLiteral("Id. No Residente ")},
                            {{QStringLiteral("Arrendatario 2º"), {0, 1}}, {QStringLiteral("Arrendatario 3º"), {3, 4}}})},
                     {}};
    return d;
}

DefinicionSubPantalla reparacion() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosInm_Reparacion");
    d.titulo = QStringLiteral("Gastos de reparación y conservación");
    std::vector<FilaTablaDispuesta> filas;
    for (int k = 0; k < 5; ++k) {
        const QString n = QString::number(k + 1);
        d.campos.push_back(campoDetalle(k, QStringLiteral("NIF del gasto ") + n, QStringLiteral("GastosReparacionNIF") + n, kFmtNif,
                                 68 + k));
        filas.push_back({QStringLiteral("Proveedor %1º").arg(k + 1), {k, k + 5}});
    }
    for (int k = 0; k < 5; ++k) {
        const QString n = QString::number(k + 1);
        d.campos.push_back(campoDetalle(k + 5, QStringLiteral("Importe del gasto ") + n,
                                 QStringLiteral("GastosReparacionImporte") + n, kFmtImporte, 73 + k));
    }
    d.campos.push_back(campoDetalle(10, QStringLiteral("Resto gastos"), QStringLiteral("GastosReparacionResto"), kFmtImporte, 78));
    filas.push_back({QStringLiteral("Resto gastos ......."), {-1, 10}});
    d.total = TotalPantalla::GastosReparacion;
    d.variantes.nifConIntro = {0, 1, 2, 3, 4};
    d.disposicion = {d.nombre, {tabla(d, d.titulo, {kNifGasto, kImporteGasto}, filas)}, {}};
    d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
        primerProveedor(m, l, 0, 5, 10);
        for (int k = 1; k < 5; ++k) proveedor(m, l, k, k, k + 5);
    };
    return d;
}

// The three kinds of the other expenses, by the tag the screen opens them with.
struct Otros {
    const char* etiqueta;
    const char* titulo;
    const char* prefijo;  // of the NIF columns
    const char* prefijoImporte;
    const char* resto;
    int padre;            // the parent's field of the first NIF; the rest follow
    TotalPantalla total;
};
const Otros kOtros[] = {
    {"P", "Gastos por servicios personales", "ServiciosPersonalesNIF", "ServiciosPersonalesImporte",
     "ServiciosPersonalesResto", 79, TotalPantalla::ServiciosPersonales},
    {"C", "Gastos de formalización del contrato ", "GastosFContratoNIF", "GastosFContratoImporte", "GastosFContratoResto",
     84, TotalPantalla::FormalizacionContrato},
    {"J", "Gastos de defensa jurídica", "GastosDefensaJuridicaNIF", "GastosDefensaJuridicaImporte",
     "GastosDefensaJuridicaResto", 89, TotalPantalla::DefensaJuridica},
};

std::optional<DefinicionSubPantalla> otros(const QString& etiqueta) {
    for (const Otros& o : kOtros) {
        if (etiqueta != QLatin1String(o.etiqueta)) continue;
        DefinicionSubPantalla d;
        d.nombre = QStringLiteral("MasDatosInm_Otros");
        d.titulo = QString::fromUtf8(o.titulo);
        const QString nif = QString::fromLatin1(o.prefijo), importe = QString::fromLatin1(o.prefijoImporte);
        d.campos = {campoDetalle(0, QStringLiteral("NIF del gasto 1"), nif + u'1', kFmtNif, o.padre),
                    campoDetalle(1, QStringLiteral("NIF del gasto 2"), nif + u'2', kFmtNif, o.padre + 1),
                    campoDetalle(2, QStringLiteral("Importe del gasto 1"), importe + u'1', kFmtImporte, o.padre + 2),
                    campoDetalle(3, QStringLiteral("Importe del gasto 2"), importe + u'2', kFmtImporte, o.padre + 3),
                    campoDetalle(4, QStringLiteral("Resto gastos"), QString::fromLatin1(o.resto), kFmtImporte, o.padre + 4)};
        d.total = o.total;
        d.variantes.nifConIntro = {0, 1};
        d.disposicion = {d.nombre,
                         {tabla(d, d.titulo.trimmed(), {kNifGasto, kImporteGasto},
                                {{QStringLiteral("Proveedor 1º"), {0, 2}},
                                 {QStringLiteral("Proveedor 2º"), {1, 3}},
                                 {QStringLiteral("Resto gastos ......."), {-1, 4}}})},
                         {}};
        d.validar = [](ModeloPantalla& m, LineasValidacion& l) {
            primerProveedor(m, l, 0, 2, 4);
            proveedor(m, l, 1, 1, 3);
        };
        return d;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DefinicionSubPantalla> deInmobiliario(const QString& nombre, const QString& etiqueta) {
    if (nombre == QLatin1String("MasDatosInm_Arrendatarios")) return arrendatarios();
    if (nombre == QLatin1String("MasDatosInm_Reparacion")) return reparacion();
    if (nombre == QLatin1String("MasDatosInm_Otros")) return otros(etiqueta);
    // Over the amortisation window (SesionAmortizacion), never over the screen.
    if (nombre == QLatin1String("MasDatosInm_AmortizacionM")) return DefinicionMejorasAmortizacion(etiqueta);
    return std::nullopt;
}

}  // namespace vex::subpantallas
