#include "screens/CotizacionesMat.h"

#include "base/FormatoEs.h"
#include "calc/common/Persona.h"
#include "datamodel/Catalogo.h"
#include "datamodel/ConsultasContribuyente.h"
#include "platform/ServicioMensajes.h"
#include "screens/MiembrosUFInt.h"
#include "screens/SubPantallaInt.h"

#include <algorithm>

namespace vex {

namespace {

// The window's fields.
constexpr int kNifPersona = 0;
constexpr int kMesCotizado = 1;
constexpr int kAnoCotizado = 28;
constexpr int kNombrePersona = 30;
constexpr int kGuarderiasPersona = 32;

constexpr int kPrimaMaternidad = 150;
constexpr int kMensualMaternidad = 100;

size_t m0(int mes) { return static_cast<size_t>(mes - 1); }

// A hidden flag of the parent: checked when its number is 1.
bool marcado(const QString& texto) { return EnteroCampo(texto) == 1; }
QString bandera(bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); }

// The child's birth and adoption dates.
calc::FechasHijo fechasHijo(const ModeloPantalla& padre) {
    return {FechaCampo(padre.texto(uf::kNacimiento)), FechaCampo(padre.texto(uf::kAdopcion).trimmed())};
}

}  // namespace

TotalesMaternidad CalcularTotalesMaternidad(const DatosMaternidad& d) {
    TotalesMaternidad r;
    const QDate& b = d.hijo.llegada();
    if (!d.prestacion && (d.mes == 0 || d.ano == 0)) return r;

    // The months with right as the calculation counts them, up to the one
    // before the child's death.
    const int ultimoMes = d.fallecimiento.isValid() ? d.fallecimiento.month() - 1 : 12;
    const calc::MesesDelAno maternidad = calc::MesesConMaternidad(d.hijo, ultimoMes);
    const calc::MesesDelAno guarderia = calc::MesesConGuarderia(d.hijo, ultimoMes);
    // Counting a month of the deduction from `desde` gives 100 unless the
    // complement was received in it; marking a nursery month gives the
    // right to the increment.
    auto contar = [&](int desde) {
        for (int m = std::max(desde, maternidad.primero); m <= maternidad.ultimo; ++m)
            if (!d.complemento[m0(m)]) {
                r.deduccion += kMensualMaternidad;
                ++r.meses;
            }
    };
    auto marcar = [&](int desde) {
        for (int m = std::max(desde, guarderia.primero); m <= guarderia.ultimo; ++m) {
            r.derecho[m0(m)] = true;
            if (d.guarderia[m0(m)]) ++r.mesesGuarderia;
        }
    };

    if (!d.prestacion) {
        if (d.ano < 2021) {
            r.mensaje = QStringLiteral("El año ha de ser superior al 2021\r");
            r.focoMes = true;
        } else if (d.mes > 12) {
            r.mensaje = QStringLiteral("El mes es incorrecto \r");
            r.focoMes = true;
        } else if (d.ano > 2024) {
            r.mensaje =
                QStringLiteral("El año en que se cumplieron los 30 dias cotizados no puede ser mayor que el ejercico 2024\r");
        } else if (!b.isValid() || b.daysTo(QDate(d.ano, d.mes, 1)) <= 0) {
            // Without a date of the child nothing can come after it.
            r.mensaje = QStringLiteral("La fecha en que se cumplieron los 30 dias cotizados debe ser posterior a la "
                                       "fecha de nacimiento \r");
        } else {
            // Reached in 2024, the right runs from that month, and the extra
            // 150 goes with it when the child gives the right in it.
            const int desde = d.ano == 2024 ? d.mes : 1;
            if (d.ano == 2024 && d.mes >= maternidad.primero && d.mes <= maternidad.ultimo)
                r.deduccion = kPrimaMaternidad;
            contar(desde);
            marcar(desde);
        }
        // The 150 alone, with no month of right, is no deduction.
        if (r.deduccion == Moneda(kPrimaMaternidad)) r.deduccion = Moneda();
    } else {
        contar(1);
        marcar(1);
    }
    if (d.guarderias > 0)
        r.incremento = calc::IncrementoGuarderia(d.guarderias, d.guarderia, r.mesesGuarderia, r.derecho, d.complemento);
    return r;
}

DefinicionSubPantalla DefinicionCotizacionesMat() {
    using namespace subpantallas;
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("CotizacionesMat");
    d.titulo = QStringLiteral("Cotizaciones Maternidad/Guarderías");
    d.campos = {{kNifPersona, QStringLiteral("NIF"), QStringLiteral("NifDeclarante"), kFmtNif, kSinLista},
                {kNombrePersona, QStringLiteral("Nombre"), QStringLiteral("NombreD"), QStringLiteral("A99  "), kSinLista},
                {kMesCotizado, QStringLiteral("Mes"), QStringLiteral("MesCotizaDec"), kFmtMes, kSinLista},
                {kAnoCotizado, QStringLiteral("Año"), QStringLiteral("AnoCotizaDec"), QStringLiteral("n04  "), kSinLista},
                {kGuarderiasPersona, QStringLiteral("Importe guarderías"), QStringLiteral("GuarderiasDec"), kFmtImporte, kSinLista}};
    d.variantes.calculadora = false;
    d.variantes.bajaAbreLista = true;
    d.variantes.bajaNavega = false;
    d.variantes.introListaSimple = true;
    d.disposicion = {
        d.nombre,
        {grupo(d, QStringLiteral("Persona que aplica la deducción"), {kNifPersona, kNombrePersona}, 2),
         grupo(d,
               QStringLiteral("En caso contrario indique el mes y el año en el que, con posterioridad al nacimiento, "
                              "se cumplieron los 30 días cotizados."),
               {kMesCotizado, kAnoCotizado}, 2),
         grupo(d, QStringLiteral("Guardería"), {kGuarderiasPersona})}, {}};
    return d;
}

std::vector<int> CamposEscritosCotizacionesMat() {
    std::vector<int> r = {uf::kAltaSegSoc,        uf::kMesCotiza,      uf::kAnoCotiza,          uf::kGuarderiasMaternidad,
                          uf::kImporteMaternidad, uf::kMesesMaternidad, uf::kDeduccionGuarderia, uf::kMesesGuarderia};
    for (int mes = 0; mes < 12; ++mes) {
        r.push_back(uf::kMesGuarderia01 + mes);
        r.push_back(uf::kInfancia01 + mes);
    }
    return r;
}

SesionCotizacionesMat::SesionCotizacionesMat(ModeloPantalla& padre, QString etiqueta, CampoContribuyente contribuyente,
                                             db::BaseDatos* aplicacion, QString codigo)
    : padre_(padre), etiqueta_(std::move(etiqueta)), contribuyente_(std::move(contribuyente)), aplicacion_(aplicacion),
      codigo_(std::move(codigo)), definicion_(DefinicionCotizacionesMat()),
      modelo_(std::make_unique<ModeloPantalla>(definicion_.nombre)), titulo_(definicion_.titulo) {
    modelo_->ponerNormalizador({});
    for (const CampoSubPantalla& c : definicion_.campos)
        modelo_->definirCampo(DefinirCampo(c.indice, c.indice, c.columna, c.formato, c.lista));
    // Who applies the deduction is shown, not edited.
    modelo_->habilitar(kNifPersona, false);
    modelo_->habilitar(kNombrePersona, false);
    guarderiaHabilitada_.fill(true);
}

SesionCotizacionesMat::~SesionCotizacionesMat() = default;

void SesionCotizacionesMat::avisar() const {
    if (aviso_) aviso_();
}

void SesionCotizacionesMat::presentar() {
    ModeloPantalla& m = *modelo_;
    auto taxpayer = [this](int i) { return contribuyente_ ? contribuyente_(i).value_or(QString()) : QString(); };
    DatosConyuge conyuge;
    if (aplicacion_) ExisteConyuge(*aplicacion_, codigo_, &conyuge);
    const calc::PersonaFila persona = calc::PersonaFila::deTexto(etiqueta_);
    if (persona == calc::Persona::Declarante) {
        titulo_ = definicion_.titulo + QStringLiteral(" - DECLARANTE");
        m.ponerTexto(kNifPersona, taxpayer(19));
        m.ponerTexto(kNombrePersona, taxpayer(1) + u' ' + taxpayer(2) + QStringLiteral(", ") + taxpayer(3));
    } else if (persona == calc::Persona::Conyuge) {
        titulo_ = definicion_.titulo + QStringLiteral(" - CÓNYUGE");
        m.ponerTexto(kNifPersona, conyuge.nif);
        m.ponerTexto(kNombrePersona, conyuge.apellido1 + u' ' + conyuge.apellido2 + QStringLiteral(", ") + conyuge.nombre);
    }
    m.ponerTexto(kGuarderiasPersona, padre_.texto(uf::kGuarderiasMaternidad));
    datos_.prestacion = marcado(padre_.texto(uf::kAltaSegSoc));
    m.habilitar(kMesCotizado, !datos_.prestacion);
    m.habilitar(kAnoCotizado, !datos_.prestacion);
    if (!datos_.prestacion) {
        if (EnteroCampo(padre_.texto(uf::kMesCotiza)) > 0) m.ponerTexto(kMesCotizado, padre_.texto(uf::kMesCotiza));
        if (EnteroCampo(padre_.texto(uf::kAnoCotiza)) > 0) m.ponerTexto(kAnoCotizado, padre_.texto(uf::kAnoCotiza));
    }
    for (int mes = 1; mes <= 12; ++mes) {
        datos_.guarderia[m0(mes)] = marcado(padre_.texto(uf::kMesGuarderia01 + mes - 1));
        datos_.complemento[m0(mes)] = marcado(padre_.texto(uf::kInfancia01 + mes - 1));
    }
    // A child of the year went to no nursery before it was born.
    const QDate hijo = fechasHijo(padre_).llegada();
    if (hijo.isValid() && 2025 - hijo.year() == 1)
        for (int mes = 1; mes < hijo.month(); ++mes) {
            datos_.guarderia[m0(mes)] = false;
            guarderiaHabilitada_[m0(mes)] = false;
        }
    recalcular();
}

void SesionCotizacionesMat::marcarPrestacion(bool si) {
    datos_.prestacion = si;
    ModeloPantalla& m = *modelo_;
    if (si) {
        m.ponerTexto(kMesCotizado, QString());
        m.ponerTexto(kAnoCotizado, QString());
    }
    m.habilitar(kMesCotizado, !si);
    m.habilitar(kAnoCotizado, !si);
    recalcular();
}

void SesionCotizacionesMat::marcarComplemento(int mes, bool si) {
    datos_.complemento[m0(mes)] = si;
    recalcular();
}

void SesionCotizacionesMat::marcarGuarderia(int mes, bool si) {
    if (!guarderiaHabilitada(mes)) return;
    datos_.guarderia[m0(mes)] = si;
    recalcular();
}

void SesionCotizacionesMat::leerCampos() {
    datos_.hijo = fechasHijo(padre_);
    datos_.fallecimiento = FechaCampo(padre_.texto(uf::kFallecimiento));
    datos_.guarderias = Moneda(ImporteCampo(modelo_->texto(kGuarderiasPersona)));
    datos_.mes = EnteroCampo(modelo_->texto(kMesCotizado));
    datos_.ano = EnteroCampo(modelo_->texto(kAnoCotizado));
}

void SesionCotizacionesMat::recalcular() {
    leerCampos();
    totales_ = CalcularTotalesMaternidad(datos_);
    if (!totales_.mensaje.isEmpty()) {
        ::vex::avisar(totales_.mensaje, QStringLiteral("Validaciones"));
        if (totales_.focoMes) modelo_->pedirFoco(kMesCotizado);
    }
    avisar();
}

QString SesionCotizacionesMat::textoDeduccion() const { return formatearImporte(totales_.deduccion, 2); }
QString SesionCotizacionesMat::textoIncremento() const { return formatearImporte(totales_.incremento, 2); }

void SesionCotizacionesMat::intro(int indice) {
    if (indice == kMesCotizado || indice == kAnoCotizado || indice == kGuarderiasPersona) recalcular();
}

void SesionCotizacionesMat::salir(int indice) {
    if (modelo_->cambiadoEnFoco(indice)) intro(indice);
}

bool SesionCotizacionesMat::aceptar() {
    ModeloPantalla& m = *modelo_;
    if (m.campoConFoco() >= 0) m.salirCampo(m.campoConFoco());
    LineasValidacion lineas;
    const int mes = EnteroCampo(m.texto(kMesCotizado));
    const int ano = EnteroCampo(m.texto(kAnoCotizado));
    if (datos_.prestacion || mes != 0 || ano != 0) {
        if (m.campo(kMesCotizado)->habilitado && (mes < 1 || mes > 12))
            lineas.agregar(QStringLiteral("El número de mes no es correcto."), kMesCotizado);
        if (m.campo(kAnoCotizado)->habilitado && (ano < 2021 || ano > 2024))
            lineas.agregar(QStringLiteral("El año ha de ser: 2021, 2022, 2023 o 2024"), kAnoCotizado);
    }
    if (!lineas.mostrar(m)) return false;
    // What is written is what the data on the window give, also when a
    // field was changed without Enter.
    leerCampos();
    totales_ = CalcularTotalesMaternidad(datos_);
    avisar();

    padre_.ponerTexto(uf::kAltaSegSoc, bandera(datos_.prestacion));
    padre_.ponerTexto(uf::kMesCotiza, m.texto(kMesCotizado));
    padre_.ponerTexto(uf::kAnoCotiza, m.texto(kAnoCotizado));
    padre_.ponerTexto(uf::kGuarderiasMaternidad, m.texto(kGuarderiasPersona));
    const bool sinGuarderia = ImporteCampo(padre_.texto(uf::kGuarderiasMaternidad)) == 0;
    for (int mes = 1; mes <= 12; ++mes) {
        padre_.ponerTexto(uf::kMesGuarderia01 + mes - 1, bandera(!sinGuarderia && datos_.guarderia[m0(mes)]));
        padre_.ponerTexto(uf::kInfancia01 + mes - 1, bandera(datos_.complemento[m0(mes)]));
    }
    padre_.ponerTexto(uf::kImporteMaternidad, textoDeduccion());
    const bool sinDeduccion = ImporteCampo(padre_.texto(uf::kImporteMaternidad)) == 0;
    padre_.ponerTexto(uf::kMesesMaternidad, QString::number(sinDeduccion ? 0 : totales_.meses));
    padre_.ponerTexto(uf::kDeduccionGuarderia, textoIncremento());
    padre_.ponerTexto(uf::kMesesGuarderia, QString::number(sinGuarderia ? 0 : totales_.mesesGuarderia));
    // The row now holds a deduction it has not stored: leaving asks to save it.
    padre_.marcarSinGrabar();
    return true;
}

}  // namespace vex
