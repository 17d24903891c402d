// The real-estate screen (Inmobiliario): the interest and repair expenses of
// earlier years applied against the year's income, the second holder of a
// property held through an entity, the link of an accessory property to its
// main one, the country list, the cadastre's web site, the six detail
// sub-screens with their totals, and the letter of the value used that every
// save derives.
#include "datamodel/AmortizacionDeducida.h"
#include "datamodel/PendientesInmueble.h"
#include "platform/Escritorio.h"
#include "platform/Ini.h"
#include "platform/ServicioMensajes.h"
#include "records/ColumnasPantalla.h"
#include "screens/InmobiliarioInt.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantalla.h"

#include <QDate>

namespace vex {

namespace {

using inmobiliario::kAccesorio;
using inmobiliario::kAmortizacion;
using inmobiliario::kFechaContrato;
using inmobiliario::kIngreso;
using inmobiliario::kIntereses;
using inmobiliario::kNifAtribucion;
using inmobiliario::kPorcentajeAtribucion;
using inmobiliario::kReduccionEspecial;
using inmobiliario::kReferencia;
using inmobiliario::kReparacion;
using inmobiliario::kSegundoTitular;
using inmobiliario::kTipo;
using inmobiliario::kVinculado;

const QString kInformacion = QStringLiteral("Información");
const QString kSi = QStringLiteral("Sí");

// The carried-forward rows "Ejercicio 2020" to "Ejercicio 2023", oldest
// first: still pending, applied this year, left for later years (the oldest
// row leaves nothing).
struct FilaPendiente {
    int pendiente, aplicado, resto;
};
const FilaPendiente kPendientes[] = {{31, 45, -1}, {16, 44, 49}, {7, 43, 48}, {41, 42, 47}};
constexpr int kPendienteEjercicio = 46;
// The fields whose change applies the pending amounts again: the kind too,
// since a property that is not let has no rent to pay them with and deducts
// no interest or repairs.
const int kCambianPendientes[] = {kTipo, 7, 16, 18, 19, 20, 21, 22, 23, 24, 31, 33, 41};

// The six sub-screens: the image, the summary field, the window and its tag.
struct Detalle {
    const char* imagen;
    int campo;
    const char* subpantalla;
    const char* etiqueta;
    const char* ayuda;
};
const Detalle kDetalles[] = {
    {"ImSel0", inmobiliario::kNif, "MasDatosInm_Arrendatarios", "", " Más arrendatarios "},
    {"ImSel1", kReparacion, "MasDatosInm_Reparacion", "", " Gastos de reparación y conservación "},
    {"ImSel2", 40, "MasDatosInm_Otros", "P", " Gastos por servicios personales "},
    {"ImSel3", kAmortizacion, "MasDatosInm_Amortizacion", "", " Amortización de inmuebles "},
    {"ImSel4", 50, "MasDatosInm_Otros", "C", " Gastos de formalización del contrato "},
    {"ImSel5", 51, "MasDatosInm_Otros", "J", " Gastos de defensa jurídica "},
};

// The totals of the other expenses: the summary field and its detail.
struct TotalOtros {
    TotalPantalla total;
    int campo;
    int detalle[3];
};
const TotalOtros kTotalesOtros[] = {
    {TotalPantalla::ServiciosPersonales, 40, {81, 82, 83}},
    {TotalPantalla::FormalizacionContrato, 50, {86, 87, 88}},
    {TotalPantalla::DefensaJuridica, 51, {91, 92, 93}},
};

// The normal and special amortisations of the four blocks, and the
// accessories' «% Renta».
const int kAmortizaciones[] = {102, 103, 101, 114, 157, 158, 183, 184};
struct CamposBloque {
    int normal, especial, porcentaje;
};
const CamposBloque kBloqueInmueble = {102, 103, -1};
const CamposBloque kBloquesAccesorios[] = {{101, 114, 195}, {157, 158, 197}, {183, 184, 199}};
constexpr int kParticipacion = 4;  // PorcentajeParticipacion, the row's «% Renta»

// The property types the amortisation is meant for.
const char* const kTiposArrendados[] = {"Local / Vivienda arrendada sin reducción", "Vivienda arrendada (con reducción)",
                                        "Inmueble rústico arrendado", "Vivienda rústica arrendada (con reducción)"};

// An amount as the application of pending expenses reads it: 0 when blank
// or unreadable.
Moneda leido(const ModeloPantalla& m, int indice) { return importeCampo(m, indice).value_or(Moneda()); }

class GanchosInmobiliario final : public GanchosCategoria {
public:
    GanchosInmobiliario(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        for (const Detalle& d : kDetalles)
            agregarImagen(QString::fromLatin1(d.imagen), QStringLiteral("Más"), QString::fromUtf8(d.ayuda), {d.campo});
        agregarImagen(QStringLiteral("Im0"), QStringLiteral("..."), QStringLiteral(" Inmueble principal vinculado "),
                      {kVinculado});
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("..."), QStringLiteral(" Ctrl+L  Lista de Países "),
                      {inmobiliario::kPais}, true);
        agregarImagen(QStringLiteral("ImRegula0"), QStringLiteral("Catastro"),
                      QStringLiteral(" Sede electrónica del Catastro "), {kReferencia});
    }

    void cmpChange(ModeloPantalla& m, int indice) override {
        if (m.mostrando()) return;
        if (std::find(std::begin(kCambianPendientes), std::end(kCambianPendientes), indice) !=
            std::end(kCambianPendientes))
            calculoPendiente(m);
        else if (indice == kNifAtribucion || indice == kPorcentajeAtribucion)
            atribucion(m);
        else if (indice == kAccesorio)
            accesorio(m);
        else if (indice == kParticipacion)
            total(m, TotalPantalla::Amortizacion);
    }

    void total(ModeloPantalla& m, TotalPantalla t) override {
        switch (t) {
        case TotalPantalla::GastosReparacion:
            sumar(m, kReparacion, {73, 74, 75, 76, 77, 78});
            calculoPendiente(m);
            return;
        case TotalPantalla::Amortizacion:
            for (int i : kAmortizaciones)
                if (m.texto(i).isEmpty()) m.ponerTexto(i, QStringLiteral("0"));
            amortizacionDeLaFila(m);
            calculoPendiente(m);
            return;
        default:
            for (const TotalOtros& o : kTotalesOtros)
                if (o.total == t) sumar(m, o.campo, std::vector<int>(std::begin(o.detalle), std::end(o.detalle)));
        }
    }

    // The special reduction of a contract applies to contracts from 26 May
    // 2023 to the end of 2024: with another contract date it is 0.
    bool admiteFoco(ModeloPantalla& m, int indice) override {
        if (indice != kReduccionEspecial) return true;
        const QDate contrato = FechaCampo(m.texto(kFechaContrato));
        if (!contrato.isValid() || (contrato >= QDate(2023, 5, 26) && contrato <= QDate(2024, 12, 31))) return true;
        m.ponerTexto(kReduccionEspecial, QStringLiteral("0"));
        return false;
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        if (esIntroSolo(p) && (indice == inmobiliario::kNif || indice == kNifAtribucion)) validarNifCampo(m, indice);
        if (indice == inmobiliario::kPais && esControlL(p)) return {true, paises()};
        return {};
    }

    // The amortisation is worked out in its window from the building's data
    // (art. 23.1.b LIRPF, art. 14 RIRPF), and this field is the sum of its
    // blocks, shown at every row and taken back on "&Aceptar": a figure
    // typed over it would be stored and then neither counted nor shown
    // again. It takes no typing; the image beside it opens the window (a
    // key opening it would send the next keys into the window's fields).
    std::vector<int> camposBloqueados() const override { return {kAmortizacion}; }

    PeticionPantalla pulsarImagen(ModeloPantalla& m, const QString& nombre) override {
        if (nombre == QLatin1String("ImBrw"))
            return imagenEn(nombre) == inmobiliario::kPais ? paises() : PeticionPantalla{};
        if (nombre == QLatin1String("Im0")) {
            inmueblePrincipal(m);
            return {};
        }
        if (nombre == QLatin1String("ImRegula0")) {
            AbrirEnlace(EnlaceCatastro());
            return {};
        }
        for (const Detalle& d : kDetalles)
            if (nombre == QLatin1String(d.imagen)) return abrirDetalle(m, d);
        return {};
    }

    // The row's derived columns, then the value used and the first repair amount.
    void columnasExtra(ModeloPantalla& m, const LectorFila& leer, const EscritorFila& escribir) override {
        GanchosCategoria::columnasExtra(m, leer, escribir);
        GrabarColumnasInmobiliario(leer, escribir);
    }

private:
    int imagenEn(const QString& nombre) const {
        for (const ImagenPantalla& im : imagenes())
            if (im.nombre == nombre) return im.campo;
        return -1;
    }

    static PeticionPantalla paises() { return PeticionPantalla::listaSeleccion(TipoListaSeleccion::Pais, QStringLiteral("I")); }

    // CalculoPendiente: the year's income pays the pending interest and
    // repair expenses oldest first, when the return takes it as the rent of
    // the kind; what this year's interest and repairs exceed of what is left
    // waits for later years, unless the kind deducts none. The same routine
    // works them out for the rows no screen saved and for the calculation.
    static void calculoPendiente(ModeloPantalla& m) {
        std::array<Moneda, 4> pendiente;
        for (std::size_t i = 0; i < pendiente.size(); ++i) pendiente[i] = leido(m, kPendientes[i].pendiente);
        const PendientesInmueble p = CalculoPendiente(codigoLista(m, kTipo), leido(m, kIngreso), pendiente,
                                                      leido(m, kIntereses), leido(m, kReparacion));
        for (std::size_t i = 0; i < pendiente.size(); ++i) {
            m.ponerTexto(kPendientes[i].aplicado, textoImporte(p.aplicado[i]));
            if (i > 0) m.ponerTexto(kPendientes[i].resto, textoImporte(p.resto[i - 1]));
        }
        m.ponerTexto(kPendienteEjercicio, textoImporte(p.pendienteEjercicio));
    }

    // A property held through an entity in attribution of income has no second holder.
    static void atribucion(ModeloPantalla& m) {
        const bool entidad = ImporteCampo(m.texto(kPorcentajeAtribucion)) > 0 && !m.texto(kNifAtribucion).trimmed().isEmpty();
        if (entidad) m.ponerTexto(kSegundoTitular, QStringLiteral(" "));
        m.habilitar(kSegundoTitular, !entidad);
    }

    // Only an accessory property names the main property it belongs to.
    void accesorio(ModeloPantalla& m) {
        const bool es = m.texto(kAccesorio) == kSi;
        if (!es) m.ponerTexto(kVinculado, QStringLiteral(" "));
        m.habilitar(kVinculado, es);
        mostrarImagen(QStringLiteral("Im0"), es);
    }

    // A total of hidden detail; a detail that is no amount leaves it as it was.
    // «Amortización inmuebles»: what the row deducts of the blocks the
    // window worked out, an accessory's as its «% Renta» gives it, as the
    // calculation takes them. Left as it is while a figure cannot be read.
    static void amortizacionDeLaFila(ModeloPantalla& m) {
        const auto bloque = [&m](const CamposBloque& c) -> std::optional<AmortizacionBloque> {
            const std::optional<Moneda> normal = importeCampo(m, c.normal), especial = importeCampo(m, c.especial);
            const std::optional<Moneda> porcentaje = c.porcentaje < 0 ? Moneda() : importeCampo(m, c.porcentaje);
            if (!normal || !especial || !porcentaje) return std::nullopt;
            return AmortizacionBloque{*normal, *especial, *porcentaje};
        };
        const std::optional<AmortizacionBloque> inmueble = bloque(kBloqueInmueble);
        std::array<AmortizacionBloque, 3> accesorios;
        for (std::size_t i = 0; i < accesorios.size(); ++i) {
            const std::optional<AmortizacionBloque> a = bloque(kBloquesAccesorios[i]);
            if (!a) return;
            accesorios[i] = *a;
        }
        if (!inmueble) return;
        m.ponerTexto(kAmortizacion,
                     textoImporte(AmortizacionDeLaFila(leido(m, kParticipacion), *inmueble, accesorios)));
    }

    static void sumar(ModeloPantalla& m, int campo, const std::vector<int>& detalle) {
        Moneda suma;
        for (int i : detalle) {
            const std::optional<Moneda> v = importeCampo(m, i);
            if (!v) return;
            suma += *v;
        }
        m.ponerTexto(campo, textoImporte(suma));
    }

    // The main property of an accessory, chosen among the code's let
    // properties that are no accessories: its cadastral reference.
    void inmueblePrincipal(ModeloPantalla& m) {
        if (!contexto().buscador) return;
        const QString referencia = contexto().buscador({QStringLiteral("InmobiliarioAcN"), contexto().codigo, {}, {}, {}});
        if (referencia.isEmpty() || referencia == m.texto(kVinculado)) return;
        m.ponerTexto(kVinculado, referencia);
        m.marcarSinGrabar();
    }

    static PeticionPantalla abrirDetalle(ModeloPantalla& m, const Detalle& d) {
        if (m.texto(kAccesorio).trimmed() == kSi) {
            avisar(QStringLiteral("En un inmueble accesorio los gastos se deben informar en el inmueble principal."),
                   kInformacion);
            return {};
        }
        if (d.campo == kAmortizacion) {
            const QString tipo = m.texto(kTipo).trimmed();
            const bool arrendado = std::any_of(std::begin(kTiposArrendados), std::end(kTiposArrendados),
                                               [&](const char* t) { return tipo == QString::fromUtf8(t); });
            if (!arrendado)
                avisar(QStringLiteral("ATENCIÓN!!!. La amortización solo se debe informar en inmuebles arrendados."),
                       kInformacion);
        }
        return PeticionPantalla::subPantalla(QString::fromLatin1(d.subpantalla), d.campo, QString::fromLatin1(d.etiqueta));
    }
};

}  // namespace

QString EnlaceCatastro() {
    return LeerIni(QStringLiteral("Enlaces"), QStringLiteral("Catastro"), QStringLiteral("https://www.sedecatastro.gob.es/"));
}

std::unique_ptr<GanchosCategoria> ganchosInmobiliario(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosInmobiliario>(contexto, filas);
}

}  // namespace vex
