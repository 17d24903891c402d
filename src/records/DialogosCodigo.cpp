/*
 * Checks what the user enters in the taxpayer-code dialogs and packs the accepted choice into one
 * answer string. The Validar functions give back message lines, an empty list meaning that the
 * input passes, and MensajeValidaciones joins them for display. The hand-picked list works on
 * fixed-width lines: CargarEntradaLimites reads the register, LineaEntradaLimites lays out each
 * row, and the code and state are later cut out by position, so widths and offsets must change
 * together. Nothing is held in memory between calls; the recent codes live in the settings file.
 */
#include "records/DialogosCodigo.h"

#include "base/Textos.h"
#include "datamodel/ConsultasContribuyente.h"
#include "db/BaseDatos.h"
#include "datamodel/Disposicion.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "platform/Ini.h"
#include "platform/Programa.h"
#include "platform/ServicioMensajes.h"

namespace vex {

bool AvisoSinRegistros(db::Recordset* contribuyentes) {
    // Stays 0 when the recordset is null or closed, or when the count is never obtained, so those
    // cases end in the same notice and false as an empty register.
    qint64 filas = 0;
    if (contribuyentes && contribuyentes->abierto())
        conReintento(QStringLiteral("Selección de Contribuyentes"), QStringLiteral("AvisoSinRegistros()"),
                     QStringLiteral("Contribuyentes"), [&] { filas = contribuyentes->numeroRegistros(); });
    if (filas > 0) return true;
    avisar(QStringLiteral("No hay ningún registro en la dase de datos. Utilice la opción 'Entrada de Datos' del menú "
                          "principal para añadir algún Código y poder trabajar."),
           QStringLiteral("Información"));
    return false;
}

QStringList UltimosCodigosIni() {
    const QString seccion = QString::fromLatin1(IdAplicacion).left(3) + QStringLiteral("UltimosCodigos");
    QStringList r;
    for (int i = 0; i <= 4; ++i) {
        const QString v = LeerIni(seccion, QString::number(i));
        // Empty entries are skipped and the rest close up, so a position in the result need not
        // match its key: with only keys 0 and 3 filled, the entry of key 3 comes second.
        if (!v.isEmpty()) r << v;
    }
    return r;
}

QString UltimoCodigoIni() { return LeerIni(QStringLiteral("General"), QStringLiteral("UltimoCodigoVEX")); }
void GrabarUltimoCodigoIni(const QString& codigo) {
    GrabarIni(QStringLiteral("General"), QStringLiteral("UltimoCodigoVEX"), Recortar(codigo));
}

QString Limite9(const QString& texto) { return texto.leftJustified(9, u' ', true); }

QString MensajeValidaciones(const QStringList& lineas) {
    if (lineas.isEmpty()) return {};
    QString r = QStringLiteral("Verificar los siguientes datos:\n\n");
    for (const QString& l : lineas) r += l + u'\n';
    return r;
}

QStringList ValidarCodigoDialogo(const QString& codigo, db::Recordset& contribuyentes, bool minuscula) {
    const QString c = Recortar(codigo);
    // A blank code returns here, before the recordset is touched. The trimmed text is used both
    // for the search and in the message.
    if (c.isEmpty())
        return {minuscula ? QStringLiteral("- Se ha de informar un código.") : QStringLiteral("- Se ha de informar un Código.")};
    if (!SituarContribuyente(contribuyentes, c)) return {QStringLiteral("- No existe el código ") + c + u'.'};
    return {};
}

bool TrimestreValido(const QString& tag, const QString& trimestre) {
    if (tag == QLatin1String("A")) return true;
    const QString t = Recortar(trimestre);
    // The comparison is between texts, not numbers, so " 3 " passes after trimming but "03" does
    // not.
    return t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3") || t == QLatin1String("4");
}

QString RespuestaSelecCodigo(const QString& trimestre, const QString& codigo) {
    return QStringLiteral("E,") + Recortar(trimestre) + u',' + Recortar(codigo);
}

QString LetraTitular(const QString& titular) {
    const QString t = Recortar(titular);
    if (t.isEmpty()) return {};
    // Only a capital H at the start selects the last character; a blank holder has already given
    // an empty letter.
    return t.startsWith(u'H') ? t.right(1) : t.left(1);
}

QString RespuestaSelecSocio(const QString& titular, const QString& codigo) {
    return QStringLiteral("E,") + LetraTitular(titular) + u',' + Recortar(codigo);
}

QString RespuestaLimitesCod(const QString& desde, const QString& hasta, int opcion, bool modoT) {
    const QString limites = Limite9(desde) + u',' + Limite9(hasta);
    if (modoT) return limites;
    const char* const columnas[] = {"Nif", "Apellido1", "Codigo"};
    // An option outside 0 to 2 falls back to index 2, so -1 or 7 sorts by "Codigo" and the array
    // is never read out of bounds. In mode T the option is not looked at.
    return limites + u',' + QString::fromLatin1(columnas[opcion >= 0 && opcion < 3 ? opcion : 2]);
}

QString RespuestaLimitesMat(const QString& desde, const QString& hasta, const QString& anio) {
    return Limite9(desde) + u',' + Limite9(hasta) + u',' + anio;
}

QStringList ValidarLimites(const QString& desde, const QString& hasta) {
    // One filled limit is enough; the two are not compared with each other.
    if (Recortar(desde).isEmpty() && Recortar(hasta).isEmpty()) return {QStringLiteral("- Se ha de informar algún límite.")};
    return {};
}

QStringList ValidarAnioNacimiento(const QString& anio) {
    bool ok = false;
    const int n = Recortar(anio).toInt(&ok);
    // Blank or non-numeric text leaves ok false and so gets the same message as a year of 0.
    if (!ok || n == 0) return {QStringLiteral("- Se ha de informar el año de nacimiento.")};
    return {};
}

QString LineaEntradaLimites(const QString& apellido1, const QString& apellido2, const QString& nombre,
                            const QString& codigo, const QString& estado, const QString& tributacion) {
    const QString nombreCompleto = apellido1 + u' ' + apellido2 + QStringLiteral(", ") + nombre;
    // The widths add up to 31 + 1 + 12 + 5 + 2 + 1 = 52. The true argument also cuts longer texts,
    // so a long name cannot push the code away from index 32 or the state from index 44 (32 + 12).
    return nombreCompleto.leftJustified(31, u' ', true) + u' ' + codigo.leftJustified(12, u' ', true) +
           estado.leftJustified(5, u' ', true) + QStringLiteral("  ") + tributacion.left(1);
}

// Takes nine of the twelve code columns and keeps the padding blanks.
QString CodigoDeLinea(const QString& linea) { return linea.mid(32, 9); }
// The size test lets a short or empty line give a null QChar instead of an out-of-range read.
QChar EstadoDeLinea(const QString& linea) { return linea.size() > 44 ? linea.at(44) : QChar(); }

bool CargarEntradaLimites(db::BaseDatos& general, QStringList* lineas, QStringList* sinTributacion) {
    QStringList r, sin;
    const bool ok = conReintento(QStringLiteral("Selección de Contribuyentes"), QStringLiteral("AbrirTablas%()"),
                                 QStringLiteral("Contribuyentes"), [&] {
        // Both lists are emptied at the start of each run of the lambda, so a repeated run does
        // not add the same taxpayers twice.
        r.clear();
        sin.clear();
        db::Recordset rs = db::abrirDynaset(
            general, QStringLiteral("SELECT Codigo, letra_valor(TributacionIRPF) AS vTrib, ifnull(Apellido1,'') AS a1, "
                                    "ifnull(Apellido2,'') AS a2, ifnull(Nombre,'') AS n, "
                                    "letra_valor(ifnull(EstadoDeclaracionIRPF,'')) AS Estado FROM Contribuyentes "
                                    "WHERE letra_valor(TributacionIRPF) IN ('I','C') AND Apl2 = 1 "
                                    "ORDER BY Apellido1 COLLATE VEXES, rowid"));
        for (; !rs.eof(); rs.moverSiguiente())
            r << LineaEntradaLimites(rs.texto(QStringLiteral("a1")), rs.texto(QStringLiteral("a2")),
                                     rs.texto(QStringLiteral("n")), rs.texto(QStringLiteral("Codigo")),
                                     rs.texto(QStringLiteral("Estado")), rs.texto(QStringLiteral("vTrib")));
        // Picks the rows with Apl2 = 1 that the first query leaves out. The ifnull matters: in SQL
        // a NULL compared with NOT IN gives NULL, and a taxpayer with no taxation at all would
        // drop out of both lists.
        for (const db::FilaLeida& f : db::leerFilas(
                 general, QStringLiteral("SELECT Codigo FROM Contribuyentes WHERE Apl2 = 1 AND "
                                         "ifnull(letra_valor(TributacionIRPF),'') NOT IN ('I','C') "
                                         "ORDER BY Codigo COLLATE VEXES, rowid")))
            sin << f.valor(0).toString();
    });
    // The caller's lists are replaced only on success and keep their contents after a failure.
    // Neither pointer may be null.
    if (ok) {
        *lineas = r;
        *sinTributacion = sin;
    }
    return ok;
}

QString AvisoSinTributacion(const QStringList& codigos, const QString& donde) {
    if (codigos.isEmpty()) return {};
    constexpr int kNombrados = 20;
    const qsizetype n = codigos.size();
    QString nombrados = codigos.mid(0, kNombrados).join(QStringLiteral(", "));
    // With 23 codes the first 20 are named and " y 3 más" follows; with exactly 20 nothing is
    // added.
    if (n > kNombrados) nombrados += QStringLiteral(" y %1 más").arg(n - kNombrados);
    const QString cuantos = n == 1 ? QStringLiteral("1 código no aparece en %1 porque no tiene").arg(donde)
                                   : QStringLiteral("%1 códigos no aparecen en %2 porque no tienen").arg(n).arg(donde);
    return cuantos + QStringLiteral(" elegida la tributación, que se elige en ") +
           CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("TributacionIRPF")) + QStringLiteral(": ") +
           nombrados + u'.';
}

// Empty lines are skipped, and each code keeps its blanks: the codes 123 and 45 give "123      |45
// ".
QString RespuestaEntradaLimites(const QStringList& elegidas) {
    QStringList codigos;
    for (const QString& l : elegidas)
        if (!l.isEmpty()) codigos << CodigoDeLinea(l);
    return codigos.join(u'|');
}

}  // namespace vex
