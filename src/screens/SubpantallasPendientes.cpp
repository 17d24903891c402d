// The sub-screens of the pending-amounts screen: the further amounts to
// compensate and the data of the returns filed before a change of taxation
// (joint to individual, individual to joint).
#include "screens/PantallaCategoriaInt.h"
#include "screens/PendientesInt.h"
#include "screens/SubPantallaInt.h"

namespace vex::subpantallas {

namespace {

CampoSubPantalla importeP(int indice, const QString& titulo, const QString& columna, int padre) {
    return {indice, titulo, columna, kFmtImporte, kSinLista, padre};
}

DefinicionSubPantalla masImportes() {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosPendientes");
    d.titulo = QStringLiteral("Datos adicionales de importes a compensar");
    d.campos = {importeP(0, QStringLiteral("Planes pensión a favor de parientes"), QStringLiteral("PlanPensionParientes"), 19),
                importeP(1, QStringLiteral("Planes pensión minusválido"), QStringLiteral("PlanPensionMinusvalidos"), 5),
                importeP(2, QStringLiteral("Planes pensión patrimonio protegido"),
                         QStringLiteral("PlanPensionPatrimonioProtegido"), 23),
                importeP(3, QStringLiteral("Planes pensión deportistas"), QStringLiteral("PlanPensionDeportistas"), 15),
                importeP(4, QStringLiteral("Deducción ascendentes con 2 hijos"), QStringLiteral("DedAscendientesSeparados"), 25),
                importeP(5, QStringLiteral("Anticipo ascendentes con 2 hijos"), QStringLiteral("AbonoAscendientesSeparados"), 26),
                importeP(6, QStringLiteral("Importe descendientes"), QStringLiteral("RegularizacionDescendiente"), 29),
                importeP(7, QStringLiteral("Importe ascendientes"), QStringLiteral("RegularizacionAscendiente"), 30)};
    d.disposicion = {d.nombre,
                     {grupo(d, QStringLiteral("Otros importes a compensar"), {0, 1, 2, 3}),
                      grupo(d, QStringLiteral("Ascendientes con dos hijos"), {4, 5}),
                      grupo(d, QStringLiteral("Regularizaciones descendientes/ascendientes sin derecho a mínímos"), {6, 7})},
                     {}};
    d.variantes.ayuda = true;
    d.variantes.conLista = false;
    d.trasAceptar = [](const ModeloPantalla&, ModeloPantalla& padre) {
        padre.ganchos().marcaDe(padre, MarcaPantalla::HayMasImportes);
    };
    return d;
}

// A block of a returned filed before: receipt, to pay, paid, debt, refund.
struct Bloque {
    int primero;        // the window's field of the receipt; the amounts follow
    int padre;          // the screen's field of the receipt
    const char* quien;  // "" for the joint return, " del declarante", " del cónyuge"
};

void bloque(DefinicionSubPantalla& d, const Bloque& b, const QString& justificante, const QString& columna) {
    const char* const titulos[] = {"Resultado a ingresar anterior declaración", "Importe efectivamente ingresado",
                                   "Deuda pendiente", "Devolución"};
    const char* const columnas[] = {"ResAIngresar", "ResEfectivamenteIngresado", "DeudaPendiente", "ResADevolver"};
    const QString sufijo = QString::fromUtf8(b.quien);
    d.campos.push_back({b.primero, justificante, columna + QStringLiteral("Justificante"), QStringLiteral("A13  "),
                        kSinLista, b.padre});
    for (int k = 0; k < 4; ++k)
        d.campos.push_back(importeP(b.primero + 1 + k, QString::fromUtf8(titulos[k]) + sufijo,
                                    columna + QString::fromLatin1(columnas[k]), b.padre + 1 + k));
}

// Step 1 of the rules: amounts not negative (a blank one reads 0,00).
void sinNegativos(ModeloPantalla& m, LineasValidacion& l, const Bloque& b) {
    const char* const mensajes[] = {"El importe del resultado a ingresar%1 a de ser positivo.",
                                    "El importe ingresado%1 a de ser positivo.",
                                    "El importe de la deuda pendiente%1 a de ser positivo.",
                                    "El importe de la devolución%1 a de ser positivo."};
    for (int k = 0; k < 4; ++k) {
        const int i = b.primero + 1 + k;
        if (m.texto(i).trimmed().isEmpty()) m.ponerTexto(i, QStringLiteral("0,00"));
        if (ImporteCampo(m.texto(i)) < 0) {
            m.marcarError(i, true);
            l.agregar(QString::fromUtf8(mensajes[k]).arg(QString::fromUtf8(b.quien)), i);
        }
    }
}

bool conDatos(const ModeloPantalla& m, const Bloque& b) {
    if (!m.texto(b.primero).trimmed().isEmpty()) return true;
    for (int k = 1; k <= 4; ++k)
        if (ImporteCampo(m.texto(b.primero + k)) != 0) return true;
    return false;
}

bool conImportes(const ModeloPantalla& m, const Bloque& b) {
    for (int k = 1; k <= 4; ++k)
        if (ImporteCampo(m.texto(b.primero + k)) != 0) return true;
    return false;
}

// The debt of each block follows its amounts; leaving them drops their minus signs.
void deudas(DefinicionSubPantalla& d, std::vector<Bloque> bloques) {
    d.alCambiar = [bloques](ModeloPantalla& m, int indice) {
        for (const Bloque& b : bloques)
            if (indice == b.primero + 1 || indice == b.primero + 2)
                m.ponerTexto(b.primero + 3, DeudaPendiente(m.texto(b.primero + 1), m.texto(b.primero + 2)));
    };
    d.alSalir = [bloques](ModeloPantalla& m, int indice) {
        for (const Bloque& b : bloques)
            if (indice == b.primero + 1 || indice == b.primero + 2)
                CalcularDeudaPendiente(m, b.primero + 1, b.primero + 2, b.primero + 3);
    };
    d.trasAceptar = [](const ModeloPantalla&, ModeloPantalla& padre) {
        padre.ganchos().marcaDe(padre, MarcaPantalla::HayRectificativa);
    };
    d.variantes.conLista = false;
}

// The paint of a receipt without which, or with which, the block is refused.
void justificante(ModeloPantalla& m, LineasValidacion& l, int campo, const QString& mensaje) {
    m.marcarError(campo, true);
    l.agregar(mensaje, campo);
}

DefinicionSubPantalla conjuntaAIndividual(bool compensacion) {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosPendientesConjAInd");
    d.titulo = QStringLiteral("Rectificativa por cambio de Tributación de CONJUNTA a INDIVIDUAL");
    const Bloque b{0, 41, ""};
    bloque(d, b, QStringLiteral("Justificante de la autoliquidación Conjunta"), QStringLiteral("ConjAInd"));
    d.disposicion = {d.nombre,
                     {grupo(d, QStringLiteral("DECLARANTE"), {0}),
                      grupo(d, QStringLiteral("Si el resultado fue a ingresar :"), {1, 2, 3}),
                      grupo(d, QStringLiteral("Si el resultado fue a devolver :"), {4})},
                     {}};
    deudas(d, {b});
    d.validar = [compensacion, b](ModeloPantalla& m, LineasValidacion& l) {
        sinNegativos(m, l, b);
        if (compensacion && conDatos(m, b))
            justificante(m, l, 0, QStringLiteral("Si hay compensación entre cónyuges no se puede informar Rectificativas "
                                                 "por cambio de Tributación."));
        if (!compensacion && conImportes(m, b) && m.texto(0).trimmed().isEmpty())
            justificante(m, l, 0, QStringLiteral("Se ha de informar el número de justificante de la autoliquidación."));
    };
    return d;
}

DefinicionSubPantalla individualAConjunta(bool compensacion) {
    DefinicionSubPantalla d;
    d.nombre = QStringLiteral("MasDatosPendientesIndAConj");
    d.titulo = QStringLiteral("Rectificativa por cambio de Tributación de INDIVIDUAL a CONJUNTA");
    const Bloque declarante{0, 46, " del declarante"}, conyuge{5, 51, " del cónyuge"};
    const QString recibo = QStringLiteral("Justificante de la autoliquidación Individual");
    bloque(d, declarante, recibo + QStringLiteral(" del declarante"), QStringLiteral("IndAConjDec"));
    bloque(d, conyuge, recibo + QStringLiteral(" del cónyuge"), QStringLiteral("IndAConjCon"));
    d.disposicion = {d.nombre,
                     {tabla(d, QStringLiteral("Autoliquidaciones individuales"),
                            {QStringLiteral("DECLARANTE"), QStringLiteral("CÓNYUGE")},
                            {{recibo, {0, 5}},
                             {QStringLiteral("Resultado a ingresar anterior declaración"), {1, 6}},
                             {QStringLiteral("Importe efectivamente ingresado"), {2, 7}},
                             {QStringLiteral("Deuda pendiente"), {3, 8}},
                             {QStringLiteral("Devolución"), {4, 9}}})},
                     {}};
    deudas(d, {declarante, conyuge});
    d.validar = [compensacion, declarante, conyuge](ModeloPantalla& m, LineasValidacion& l) {
        sinNegativos(m, l, declarante);
        sinNegativos(m, l, conyuge);
        if (compensacion) {
            if (conDatos(m, declarante))
                justificante(m, l, 0, QStringLiteral("Si hay compensación entre cónyuges no se puede informar "
                                                     "Rectificativas del declarante por cambio de Tributación."));
            else if (conDatos(m, conyuge))
                justificante(m, l, 5, QStringLiteral("Si hay compensación entre cónyuges no se puede informar "
                                                     "Rectificativas del cónyuge por cambio de Tributación."));
            return;
        }
        if (conImportes(m, declarante) && m.texto(0).trimmed().isEmpty())
            justificante(m, l, 0, QStringLiteral("Se ha de informar el número de justificante de la autoliquidación "
                                                 "del declarante."));
        if (conImportes(m, conyuge) && m.texto(5).trimmed().isEmpty())
            justificante(m, l, 5, QStringLiteral("Se ha de informar el número de justificante de la autoliquidación "
                                                 "del cónyuge."));
    };
    return d;
}

}  // namespace

std::optional<DefinicionSubPantalla> dePendientes(const QString& nombre, const QString& etiqueta) {
    // The tag says whether the spouses compensate ("S").
    const bool compensacion = etiqueta == QLatin1String("S");
    if (nombre == QLatin1String("MasDatosPendientes")) return masImportes();
    if (nombre == QLatin1String("MasDatosPendientesConjAInd")) return conjuntaAIndividual(compensacion);
    if (nombre == QLatin1String("MasDatosPendientesIndAConj")) return individualAConjunta(compensacion);
    return std::nullopt;
}

}  // namespace vex::subpantallas
