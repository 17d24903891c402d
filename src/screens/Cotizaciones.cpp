#include "screens/Cotizaciones.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/ConsultasContribuyente.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "records/FormatoCampo.h"
#include "screens/SubPantallaInt.h"

namespace vex {

namespace {

const QString kTabla = QStringLiteral("Cotizaciones");
// "Sí", "No" or not answered.
const QString kListaPregunta = QStringLiteral("****03||No|No|Sí|Sí");
const QString kListaFormato = QStringLiteral("LA2  ");

// The fields of each half.
struct CamposMitad {
    int nif, pregunta, primerImporte, actividad, nombre;
    const char* sufijo;  // of the columns: "Dec", "Con"
};
const CamposMitad kMitades[2] = {{0, 1, 2, 28, 30, "Dec"}, {14, 15, 16, 29, 31, "Con"}};

QString mes2(int mes) { return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')); }
QString columnaActividad(int mitad, int mes) {
    return QStringLiteral("EjerAct") + QString::fromLatin1(kMitades[mitad].sufijo) + mes2(mes);
}
QString nombre(const QString& apellido1, const QString& apellido2, const QString& nombre) {
    return apellido1 + u' ' + apellido2 + QStringLiteral(", ") + nombre;
}

}  // namespace

DefinicionSubPantalla DefinicionCotizaciones() {
    using namespace subpantallas;
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("Cotizaciones");
    d.titulo = QStringLiteral("Cotizaciones");
    for (int mitad = 0; mitad < 2; ++mitad) {
        const CamposMitad& c = kMitades[mitad];
        const QString suf = QString::fromLatin1(c.sufijo);
        const QString persona = mitad == 0 ? QStringLiteral("D") : QStringLiteral("C");
        d.campos.push_back({c.nif, QStringLiteral("NIF"), QStringLiteral("Nif") + (mitad == 0 ? QStringLiteral("Declarante") : QStringLiteral("Conyuge")), kFmtNif, kSinLista});
        d.campos.push_back({c.pregunta,
                            QStringLiteral("Si el importe de las cotizaciones son superiores a 100 euros en todos los "
                                           "meses marque SI  ....."),
                            QStringLiteral("MesesCompletos") + suf, kListaFormato, kListaPregunta});
        d.campos.push_back({c.nombre, QStringLiteral("Nombre"), QStringLiteral("Nombre") + persona,
                            QStringLiteral("A99  "), kSinLista});
        for (int mes = 1; mes <= 12; ++mes)
            d.campos.push_back({c.primerImporte + mes - 1, NombreMes(mes),
                                QStringLiteral("Importe") + suf + mes2(mes), kFmtImporte, kSinLista});
        d.campos.push_back({c.actividad, QStringLiteral("Todos los meses del año ha ejercido actividad"),
                            QStringLiteral("EjerActCompletos") + suf, kListaFormato, kListaPregunta});
    }
    d.variantes.calculadora = false;
    d.variantes.bajaAbreLista = true;
    d.variantes.bajaNavega = false;
    d.variantes.introListaSimple = true;
    for (int mitad = 0; mitad < 2; ++mitad) {
        const CamposMitad& c = kMitades[mitad];
        const QString quien = mitad == 0 ? QStringLiteral("Declarante") : QStringLiteral("Cónyuge");
        d.disposicion.grupos.push_back(grupo(d, quien, {c.nif, c.nombre, c.pregunta}, 2));
        GrupoDispuesto importes = grupo(d, quien + QStringLiteral(": cotizaciones de cada mes"), {}, 4);
        for (int mes = 1; mes <= 12; ++mes) {
            const int i = c.primerImporte + mes - 1;
            importes.campos.push_back({i, d.campo(i)->titulo});
        }
        d.disposicion.grupos.push_back(importes);
        d.disposicion.grupos.push_back(grupo(d, quien + QStringLiteral(": actividad"), {c.actividad}));
    }
    d.disposicion.nombre = d.nombre;
    return d;
}

struct SesionCotizaciones::Fila {
    db::Recordset rs;
};

// The change reactions of the window's fields.
class SesionCotizaciones::Ganchos final : public GanchosPantalla {
public:
    explicit Ganchos(SesionCotizaciones& s) : s_(s) {}
    void cmpChange(ModeloPantalla&, int indice) override {
        if (!s_.reaccionar_) return;
        for (int mitad = 0; mitad < 2; ++mitad) {
            const CamposMitad& c = kMitades[mitad];
            if (indice == c.pregunta) s_.preguntaImportes(static_cast<Mitad>(mitad));
            if (indice >= c.primerImporte && indice < c.primerImporte + 12) s_.totales(static_cast<Mitad>(mitad));
            if (indice == c.actividad) s_.preguntaActividad(static_cast<Mitad>(mitad));
        }
    }

private:
    SesionCotizaciones& s_;
};

SesionCotizaciones::SesionCotizaciones(db::BaseDatos& aplicacion, CampoContribuyente contribuyente)
    : aplicacion_(aplicacion), contribuyente_(std::move(contribuyente)), definicion_(DefinicionCotizaciones()),
      modelo_(std::make_unique<ModeloPantalla>(definicion_.nombre)), ganchos_(std::make_unique<Ganchos>(*this)),
      fila_(std::make_unique<Fila>()) {
    codigo_ = contribuyente_ ? contribuyente_(0).value_or(QString()).trimmed() : QString();
    modelo_->ponerNormalizador({});
    for (const CampoSubPantalla& c : definicion_.campos)
        modelo_->definirCampo(DefinirCampo(c.indice, c.indice, c.columna, c.formato, c.lista));
    modelo_->ponerGanchos(ganchos_.get());
    // The names are shown, never stored.
    modelo_->habilitar(kMitades[0].nombre, false);
    modelo_->habilitar(kMitades[1].nombre, false);
}

SesionCotizaciones::~SesionCotizaciones() { modelo_->ponerGanchos(nullptr); }

void SesionCotizaciones::avisar() const {
    if (aviso_) aviso_();
}

bool SesionCotizaciones::abrir() {
    const QString sql = QStringLiteral("SELECT * FROM \"Cotizaciones\" WHERE \"Codigo\" = ?");
    auto abrirFila = [&] { fila_->rs = db::abrirDynaset(aplicacion_, sql, {codigo_}); };
    if (!conReintento(definicion_.nombre, QStringLiteral("AbrirTablas%()"), kTabla, abrirFila)) return false;
    if (fila_->rs.eof()) {
        // The first opening for the code makes its row with both NIFs.
        DatosConyuge conyuge;
        ExisteConyuge(aplicacion_, codigo_, &conyuge);
        const QString nifDeclarante = contribuyente_ ? contribuyente_(19).value_or(QString()) : QString();
        const bool creada = conReintento(definicion_.nombre, QStringLiteral("PresentarCot()"), kTabla, [&] {
            db::Recordset& rs = fila_->rs;
            if (rs.edicion() != db::Recordset::Edicion::Ninguna) rs.cancelarEdicion();
            rs.agregarNuevo();
            rs.establecer(QStringLiteral("Codigo"), codigo_);
            rs.establecer(QStringLiteral("NifDeclarante"), nifDeclarante);
            rs.establecer(QStringLiteral("MesesCompletosDec"), QString());
            rs.establecer(QStringLiteral("NifConyuge"), conyuge.nif);
            rs.establecer(QStringLiteral("MesesCompletosCon"), QString());
            QuitarNulos(rs);
            rs.actualizar();
        });
        if (!creada) {
            if (fila_->rs.abierto()) fila_->rs.cancelarEdicion();
            return false;
        }
        if (!conReintento(definicion_.nombre, QStringLiteral("AbrirTablas%()"), kTabla, abrirFila) || fila_->rs.eof())
            return false;
    }
    presentar();
    return true;
}

void SesionCotizaciones::presentar() {
    reaccionar_ = false;
    DatosConyuge conyuge;
    hayConyuge_ = ExisteConyuge(aplicacion_, codigo_, &conyuge);
    ModeloPantalla& m = *modelo_;
    const db::Recordset& rs = fila_->rs;
    for (const CampoSubPantalla& c : definicion_.campos) {
        if (c.indice == kMitades[0].nombre || c.indice == kMitades[1].nombre) continue;
        if (auto t = FicheroToCampo(m.campo(c.indice)->tag, rs.valor(c.columna))) m.ponerTexto(c.indice, *t);
    }
    for (int mitad = 0; mitad < 2; ++mitad)
        for (int mes = 1; mes <= 12; ++mes) {
            const int i = kMitades[mitad].primerImporte + mes - 1;
            m.ponerTexto(i, formatearImporte(rs.moneda(m.campo(i)->columna), 2));
            actividad_[mitad][static_cast<size_t>(mes - 1)] = rs.entero(columnaActividad(mitad, mes)) == 1;
        }
    // The NIFs and names of now, not those stored.
    auto taxpayer = [this](int i) { return contribuyente_ ? contribuyente_(i).value_or(QString()) : QString(); };
    m.ponerTexto(kMitades[0].nif, taxpayer(19));
    m.ponerTexto(kMitades[0].nombre, nombre(taxpayer(1), taxpayer(2), taxpayer(3)));
    m.ponerTexto(kMitades[1].nif, conyuge.nif);
    if (hayConyuge_) m.ponerTexto(kMitades[1].nombre, nombre(conyuge.apellido1, conyuge.apellido2, conyuge.nombre));
    presentarMitad(Declarante);
    presentarMitad(Conyuge);
    if (!hayConyuge_) {
        // Without a spouse row the spouse's half is out of use.
        const CamposMitad& c = kMitades[Conyuge];
        for (int i : {c.nif, c.pregunta, c.actividad, c.nombre}) m.habilitar(i, false);
        for (int mes = 0; mes < 12; ++mes) m.habilitar(c.primerImporte + mes, false);
        actividadHabilitada_[Conyuge] = false;
        actividad_[Conyuge].fill(false);
        totalHabilitado_[Conyuge] = false;
    }
    reaccionar_ = true;
    avisar();
}

void SesionCotizaciones::presentarMitad(Mitad mitad) {
    preguntaActividad(mitad);
    preguntaImportes(mitad);
}

void SesionCotizaciones::preguntaImportes(Mitad mitad) {
    const CamposMitad& c = kMitades[mitad];
    ModeloPantalla& m = *modelo_;
    const bool mesAMes = m.texto(c.pregunta) == QLatin1String("No");
    const bool antes = reaccionar_;
    reaccionar_ = false;
    for (int mes = 0; mes < 12; ++mes) {
        m.habilitar(c.primerImporte + mes, mesAMes);
        if (!mesAMes) m.ponerTexto(c.primerImporte + mes, QStringLiteral("0,00"));
    }
    reaccionar_ = antes;
    totalHabilitado_[mitad] = mesAMes;
    if (mesAMes) totales(mitad);
    else total_[mitad] = QStringLiteral("0,00");
    avisar();
}

void SesionCotizaciones::preguntaActividad(Mitad mitad) {
    const bool mesAMes = modelo_->texto(kMitades[mitad].actividad) == QLatin1String("No");
    actividadHabilitada_[mitad] = mesAMes;
    if (!mesAMes) actividad_[mitad].fill(false);
    avisar();
}

void SesionCotizaciones::totales(Mitad mitad) {
    Moneda suma;
    for (int mes = 0; mes < 12; ++mes) {
        const QString t = modelo_->texto(kMitades[mitad].primerImporte + mes).trimmed();
        Moneda v;
        if (!t.isEmpty() && leerMoneda(t, &v)) suma += v;
    }
    total_[mitad] = formatearImporte(suma, 2);
    avisar();
}

void SesionCotizaciones::marcarActividad(Mitad mitad, int mes, bool si) {
    if (!actividadHabilitada_[mitad] || mes < 1 || mes > 12) return;
    actividad_[mitad][static_cast<size_t>(mes - 1)] = si;
    avisar();
}

bool SesionCotizaciones::aceptar() {
    ModeloPantalla& m = *modelo_;
    if (!m.nifsAdmitidos()) return false;
    if (m.campoConFoco() >= 0) m.salirCampo(m.campoConFoco());
    db::Recordset& rs = fila_->rs;
    const bool ok = conReintento(definicion_.nombre, QStringLiteral("Aceptar()"), kTabla, [&] {
        if (rs.edicion() != db::Recordset::Edicion::Ninguna) rs.cancelarEdicion();
        rs.enTransaccion([&] {
            rs.editar();
            for (const CampoSubPantalla& c : definicion_.campos) {
                if (c.indice == kMitades[0].nombre || c.indice == kMitades[1].nombre) continue;
                if (auto v = CampoToFichero(m.campo(c.indice)->tag, m.texto(c.indice))) rs.establecer(c.columna, *v);
            }
            for (int mitad = 0; mitad < 2; ++mitad)
                for (int mes = 1; mes <= 12; ++mes)
                    rs.establecer(columnaActividad(mitad, mes), actividad_[mitad][static_cast<size_t>(mes - 1)] ? 1 : 0);
            rs.actualizar();
        });
    });
    if (!ok && rs.abierto()) rs.cancelarEdicion();
    return ok;
}

}  // namespace vex
