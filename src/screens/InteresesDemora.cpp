#include "screens/InteresesDemora.h"

#include "base/FormatoEs.h"
#include "platform/ServicioMensajes.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/PendientesInt.h"
#include "screens/SubPantallaInt.h"

namespace vex {

namespace {

constexpr int kAnoPrograma = 2025;
// The tax late-payment interest of each year (Ley 58/2003, General
// Tributaria, art. 26.6), as the State budget law in force that year set it,
// by the years before 2025 (0 is 2025, 7 is 2018; no earlier year has a
// rate here), held in single precision as the legal rates always were.
constexpr float kTipos[] = {
    0.040625f,  // 2025: Ley 31/2022, de 23 de diciembre (budget of 2023), prorogued
    0.040625f,  // 2024: Ley 31/2022, prorogued
    0.040625f,  // 2023: Ley 31/2022, de 23 de diciembre
    0.0375f,    // 2022: Ley 22/2021, de 28 de diciembre
    0.0375f,    // 2021: Ley 11/2020, de 30 de diciembre
    0.0375f,    // 2020: Ley 6/2018 (budget of 2018), prorogued
    0.0375f,    // 2019: Ley 6/2018, prorogued
    0.0375f,    // 2018: Ley 3/2017 prorogued, then Ley 6/2018, de 3 de julio, from 5 July: both 3,75 %
};
const QDate kPrimerDia(1995, 7, 23);
const QDate kPrimerDevolver(2010, 5, 23);
const QString kInformacionID = QStringLiteral("Información");

constexpr int kFinal = 0;
// The fields of each line: amounts, start date, interests.
struct LineaDemora {
    int estatal, autonomico, inicio, interesEstatal, interesAutonomico;
};
constexpr LineaDemora kLineas[] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};

int lineaDe(int campo) { return campo >= 6 ? 1 : 0; }

int diasDelAno(int ano) { return QDate(ano, 1, 1).daysInYear(); }

double tasaDemora(int indice) { return static_cast<double>(kTipos[indice]); }

DefinicionSubPantalla definicionDemora() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("InteresesDemora");
    d.titulo = QStringLiteral("Calculadora de intereses de demora");
    d.campos.push_back({kFinal, QStringLiteral("Fecha final"), QStringLiteral("FechaFinal"), subpantallas::kFmtFecha,
                        subpantallas::kSinLista, -1});
    for (int l = 0; l < 2; ++l) {
        const LineaDemora& c = kLineas[l];
        const QString n = QStringLiteral(" (línea %1)").arg(l + 1);
        d.campos.push_back({c.estatal, QStringLiteral("Deducciones indebidas tramo estatal") + n, {}, subpantallas::kFmtImporte,
                            subpantallas::kSinLista, -1});
        d.campos.push_back({c.autonomico, QStringLiteral("Deducciones indebidas tramo autonómico") + n, {},
                            subpantallas::kFmtImporte, subpantallas::kSinLista, -1});
        d.campos.push_back({c.inicio, QStringLiteral("Fecha inicial") + n, {}, subpantallas::kFmtFecha,
                            subpantallas::kSinLista, -1});
        d.campos.push_back({c.interesEstatal, QStringLiteral("Intereses de demora tramo estatal") + n, {},
                            subpantallas::kFmtImporte, subpantallas::kSinLista, -1});
        d.campos.push_back({c.interesAutonomico, QStringLiteral("Intereses de demora tramo autonómico") + n, {},
                            subpantallas::kFmtImporte, subpantallas::kSinLista, -1});
    }
    std::sort(d.campos.begin(), d.campos.end(),
              [](const CampoSubPantalla& a, const CampoSubPantalla& b) { return a.indice < b.indice; });
    d.disposicion = {d.nombre,
                     {subpantallas::grupo(d, QStringLiteral("Fecha final"), {kFinal}),
                      subpantallas::tabla(d, QStringLiteral("Deducciones indebidas e intereses de demora"),
                                          {QStringLiteral("Fecha inicial"), QStringLiteral("Tramo estatal"),
                                           QStringLiteral("T. autonómico"), QStringLiteral("Intereses tramo estatal"),
                                           QStringLiteral("Intereses T. autonómico")},
                                          {{QStringLiteral("Línea 1"), {3, 1, 2, 4, 5}},
                                           {QStringLiteral("Línea 2"), {8, 6, 7, 9, 10}}})},
                     {}};
    d.variantes.conLista = false;
    d.variantes.calculadora = false;
    // "&Aplicar" marks the row itself, once it has written into it.
    d.variantes.marcaPadre = false;
    return d;
}

}  // namespace

QDate DiaHabilSiguiente(const QDate& fecha) {
    if (!fecha.isValid()) return {};
    QDate d = fecha;
    while (d.dayOfWeek() >= 6) d = d.addDays(1);
    return d;
}

QString FechaVencimiento(int opcion) {
    if (opcion < 0 || opcion > 5) return {};
    const int ano = 2019 + opcion;
    // The return of 2022 was due on 1 July 2023; the others on 30 June of the year after.
    const QDate d = ano == 2022 ? QDate(2023, 7, 1) : QDate(ano + 1, 6, 30);
    return formatearFecha(DiaHabilSiguiente(d));
}

InteresDemora CalcularInteresDemora(Moneda principal, const QDate& inicio, const QDate& fin, TipoDemora tipo) {
    InteresDemora r;
    const int mas = tipo == TipoDemora::Ingresar ? 1 : 0;
    r.dias = inicio.daysTo(fin) + mas;
    const int anos = fin.year() - inicio.year();
    const double p = principal.d();
    const int diasPrograma = diasDelAno(kAnoPrograma);
    if (anos == 0) {
        r.interes = Moneda(static_cast<double>(inicio.daysTo(fin)) * p * tasaDemora(0) / diasPrograma);
        return r;
    }
    const qint64 alFinal = QDate(fin.year(), 1, 1).daysTo(fin) + 1;
    r.interes += Moneda(p * tasaDemora(0) * static_cast<double>(alFinal) / diasPrograma);
    for (int j = 1; j < anos; ++j) {
        const int indice = kAnoPrograma - (inicio.year() + j);
        if (indice >= 0 && indice <= 7) r.interes += Moneda(p * tasaDemora(indice));
    }
    if (anos <= 7) {
        const qint64 alInicio = inicio.daysTo(QDate(inicio.year(), 12, 31)) + mas;
        r.interes += Moneda(p * tasaDemora(anos) * static_cast<double>(alInicio) / diasDelAno(kAnoPrograma - anos));
    }
    return r;
}

SesionInteresesDemora::SesionInteresesDemora(ModeloPantalla& pendientes, int ejercicio)
    : SesionSubPantalla(definicionDemora(), pendientes), ejercicio_(ejercicio) {}

QStringList SesionInteresesDemora::opciones() {
    QStringList r;
    for (int ano = kAnoPrograma - 6; ano < kAnoPrograma; ++ano) r << QString::number(ano);
    return r;
}

void SesionInteresesDemora::activar() {
    if (activada()) return;
    SesionSubPantalla::activar();
    const int i = opciones().indexOf(QString::number(ejercicio_));
    opcion_ = i < 0 ? 5 : i;
    ModeloPantalla& m = modelo();
    for (const LineaDemora& l : kLineas) {
        m.ponerTexto(l.inicio, FechaVencimiento(opcion_));
        for (int c : {l.inicio, l.interesEstatal, l.interesAutonomico}) m.habilitar(c, false);
    }
    m.pedirFoco(kFinal);
}

bool SesionInteresesDemora::validarFechaInicio(const QString& texto, TipoDemora tipo) {
    const QDate d = FechaCampo(texto);
    if (tipo != TipoDemora::Devolver || !d.isValid() || d >= kPrimerDevolver) return true;
    avisar(QStringLiteral("La Fecha inicial no puede ser inferior a '23-05-2010'."), kInformacionID);
    return false;
}

void SesionInteresesDemora::vaciarFinal() {
    modelo().ponerTexto(kFinal, QString());
    dias_ = {};
}

bool SesionInteresesDemora::calculaUnInteres(int importe) {
    const LineaDemora& l = kLineas[lineaDe(importe)];
    return calcularIntereses(importe, importe + 3, l.inicio, tipos_[static_cast<size_t>(lineaDe(importe))]);
}

bool SesionInteresesDemora::calcularIntereses(int importe, int resultado, int campoInicio, TipoDemora tipo) {
    ModeloPantalla& m = modelo();
    const QString textoInicio = m.texto(campoInicio).trimmed(), textoFin = m.texto(kFinal).trimmed();
    if (textoFin.isEmpty()) return false;
    QDate inicio = FechaCampo(textoInicio);
    if (!textoInicio.isEmpty() && !inicio.isValid()) {
        avisar(QStringLiteral("La fecha de inicio no es correcta."), kInformacionID);
        return false;
    }
    // The interest runs from the day after the return was due.
    if (inicio.isValid() && tipo == TipoDemora::Ingresar) inicio = inicio.addDays(1);
    const QDate fin = FechaCampo(textoFin);
    if (!fin.isValid()) {
        avisar(QStringLiteral("La fecha final no es correcta."), kInformacionID);
        vaciarFinal();
        return false;
    }
    const QDate primerFin = DiaHabilSiguiente(QDate(kAnoPrograma, 4, 7)), ultimo(kAnoPrograma, 12, 31);
    if (fin < primerFin || fin > ultimo) {
        avisar(QStringLiteral("La fecha final debe estar comprendida entre %1 y 31-12-%2")
                   .arg(formatearFecha(primerFin))
                   .arg(kAnoPrograma),
               kInformacionID);
        vaciarFinal();
        m.ponerTexto(resultado, QStringLiteral("0,00"));
        m.pedirFoco(kFinal);
        return false;
    }
    const QString vencimiento = FechaVencimiento(opcion_);
    const auto fueraDePlazo = [&](int hasta) {
        avisar(QStringLiteral("La fecha de inicio debe estar comprendida entre %1 y 31-12-%2").arg(vencimiento).arg(hasta),
               kInformacionID);
        m.ponerTexto(campoInicio, QString());
        m.ponerTexto(resultado, QStringLiteral("0,00"));
        m.pedirFoco(campoInicio);
        return false;
    };
    const bool bloqueado = !m.campo(campoInicio)->habilitado;
    if (inicio.isValid() && bloqueado && inicio < FechaCampo(vencimiento)) return fueraDePlazo(kAnoPrograma - 1);
    if (inicio.isValid() && inicio > DiaHabilSiguiente(ultimo)) return fueraDePlazo(kAnoPrograma);
    QString& dias = dias_[static_cast<size_t>(campoInicio == kLineas[0].inicio ? 0 : 1)];
    if (!inicio.isValid()) {
        dias = QStringLiteral("0");
        return true;
    }
    if (inicio < kPrimerDia) inicio = kPrimerDia;
    const InteresDemora r = CalcularInteresDemora(Moneda(ImporteCampo(m.texto(importe))), inicio, fin, tipo);
    dias = formatearEntero(r.dias);
    m.ponerTexto(resultado, textoImporte(r.interes));
    return true;
}

void SesionInteresesDemora::salir(int indice) {
    ModeloPantalla& m = modelo();
    for (int l = 0; l < 2; ++l) {
        const LineaDemora& c = kLineas[l];
        if (indice == c.estatal || indice == c.autonomico) {
            calculaUnInteres(indice);
        } else if (indice == c.inicio) {
            if (FechaCampo(m.texto(indice)).isValid() && validarFechaInicio(m.texto(indice), tipos_[static_cast<size_t>(l)]) &&
                calculaUnInteres(c.estatal))
                calculaUnInteres(c.autonomico);
        }
    }
    if (indice == kFinal && FechaCampo(m.texto(kFinal)).isValid() && calculaUnInteres(kLineas[0].estatal))
        for (int i : {kLineas[0].autonomico, kLineas[1].estatal, kLineas[1].autonomico}) calculaUnInteres(i);
}

void SesionInteresesDemora::elegirTipo(int linea, TipoDemora t) {
    if (linea < 0 || linea > 1) return;
    tipos_[static_cast<size_t>(linea)] = t;
    ModeloPantalla& m = modelo();
    if (m.texto(kFinal).trimmed().isEmpty()) return;
    const LineaDemora& c = kLineas[linea];
    if (t == TipoDemora::Devolver) {
        m.ponerTexto(c.inicio, QString());
        m.habilitar(c.inicio, true);
        m.ponerTexto(c.interesEstatal, QStringLiteral("0,00"));
        m.ponerTexto(c.interesAutonomico, QStringLiteral("0,00"));
    } else {
        m.ponerTexto(c.inicio, FechaVencimiento(opcion_));
        m.habilitar(c.inicio, false);
    }
    calcularIntereses(c.estatal, c.interesEstatal, c.inicio, t);
    calcularIntereses(c.autonomico, c.interesAutonomico, c.inicio, t);
}

bool SesionInteresesDemora::aceptar() {
    ModeloPantalla& m = modelo();
    if (const int foco = m.campoConFoco(); foco >= 0) {
        m.salirCampo(foco);
        salir(foco);
    }
    for (int i : {kLineas[0].inicio, kLineas[1].inicio, kFinal}) {
        if (!m.texto(i).trimmed().isEmpty()) continue;
        avisar(i == kFinal ? QStringLiteral("Se ha de informar la fecha final.")
                           : QStringLiteral("Se ha de informar la fecha de inicio."),
               kInformacionID);
        return false;
    }
    ModeloPantalla& p = padre();
    Moneda importes, intereses;
    try {
        for (const LineaDemora& l : kLineas) {
            importes += Moneda(ImporteCampo(m.texto(l.estatal))) + Moneda(ImporteCampo(m.texto(l.autonomico)));
            intereses += Moneda(ImporteCampo(m.texto(l.interesEstatal))) + Moneda(ImporteCampo(m.texto(l.interesAutonomico)));
        }
        // Sums the row's fields cannot hold overflow as well.
        p.importeQueCabe(pendientes::kInteresesDemora, intereses);
        p.importeQueCabe(pendientes::kDeduccionesIndebidas, importes);
    } catch (const FueraDeRangoCampo& e) {
        AvisarValorDemasiadoGrande(e.titulo());
        return false;
    } catch (const FueraDeRango&) {
        AvisarValorDemasiadoGrande();
        return false;
    }
    p.ponerTexto(pendientes::kInteresesDemora, textoImporte(intereses));
    p.ponerTexto(pendientes::kDeduccionesIndebidas, textoImporte(importes));
    // What the calculator wrote is part of the row: it is to be saved.
    p.marcarSinGrabar();
    return true;
}

}  // namespace vex
