/*
 * Turns fixed-column text files into display rows, searches those rows, and translates a chosen
 * row into writes for screen fields. CargarListaSeleccion lays the rows out and ElegirEnLista cuts
 * them again by character position, so the two must change together. A municipality takes a longer
 * road: its choice is packed into a semicolon text, which PegarSeleccion unpacks into the writes
 * for one of two screens. EscribirEleccion then applies such writes to a ModeloPantalla and marks
 * it unsaved if a text changed. Nothing is cached here: each load reads its files again.
 */
#include "records/ListasSeleccion.h"

#include "base/Textos.h"
#include "records/ModeloPantalla.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QFile>

#include <algorithm>

namespace vex {

namespace {

// nombre and fichero are decoded as Latin-1, so they must stay plain ASCII; titulo and clase are
// decoded as UTF-8 and may carry accents.
struct DatosLista {
    const char* nombre;
    const char* titulo;
    const char* fichero;
    const char* clase;  // what the missing-file message calls it
};

// The enumerator's value is the index, so the rows must keep the order of TipoListaSeleccion, and
// a new enumerator needs its row at the same position.
const DatosLista& datos(TipoListaSeleccion t) {
    static const DatosLista d[] = {
        {"TipoDeVia", "Selecione tipo vía", "TIPOVIA.TAB", "tipo de vías"},
        {"TipoAUTONOMIA", "Selecione la Autonomía", "AUTONOMIAS.TAB", "Autonomías"},
        {"TipoEPIGRAFE", "Selecione el epígrafe", "EPIGRAFE.TAB", "Epígrafes"},
        {"TipoPAIS", "Selecione el País", "PAISES.TXT", "Países"},
        {"TipoADMON", "Selecione la Administración", "ADMON.TAB", "Administraciones"},
        {"TipoMUNI", "Selecione la población", "MUNICIPIOS.TAB", "Municipios"},
        {"TipoMUNI_Rioja", "RIOJA - Selecione la Población", "MUNICIPIOS_RIOJA.TAB", "municipios"},
    };
    return d[static_cast<int>(t)];
}

void avisarFalta(const QString& clase, const QString& ruta) {
    const QString nl = QStringLiteral("\r\n");
    avisar(QStringLiteral("No se encuentra el fichero de ") + clase + QLatin1Char(':') + nl + nl + ruta + nl + nl +
               QStringLiteral("Intente reinstalar la aplicación o contacte con QDV Informática."),
           QStringLiteral("Información"));
}

// The headings file holds no line of the activity type: the user is told
// which headings the program lacks, and types the heading himself.
void avisarSinEpigrafes(const QString& tipoActividad) {
    static const struct { const char* tipo; const char* cuales; } kCuales[] = {
        {"1", "de actividades empresariales"},
        {"2", "de actividades profesionales (sección segunda de las tarifas del Impuesto sobre Actividades Económicas)"},
        {"3", "de actividades artísticas y deportivas (sección tercera de las tarifas del Impuesto sobre Actividades "
              "Económicas)"},
        {"6", "de arrendamiento de inmuebles"},
        {"7", "de ganadería independiente"},
    };
    // Stays for a type that is not in the table: "4", for instance, gets this general wording.
    QString cuales = QStringLiteral("para este tipo de actividad");
    for (const auto& c : kCuales)
        if (tipoActividad == QLatin1String(c.tipo)) cuales = QString::fromUtf8(c.cuales);
    avisar(QStringLiteral("El programa no incluye epígrafes ") + cuales +
               QStringLiteral(": escriba el epígrafe y la descripción de la actividad."),
           QStringLiteral("Información"));
}

// The file as text of the Windows code page; false (after telling the user)
// when it is not there.
bool leerFichero(const QString& ruta, const QString& clase, QString* texto) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        avisarFalta(clase, ruta);
        return false;
    }
    *texto = AnsiATexto(f.readAll());
    return true;
}

// Splitting at the line feed and dropping one carriage return per line makes both kinds of line
// end read alike: "a\r\nb\r\n" gives "a" and "b". An empty file gives no lines.
QStringList lineas(const QString& texto) {
    QStringList r = texto.split(u'\n');
    for (QString& l : r)
        if (l.endsWith(u'\r')) l.chop(1);
    // The line break of the last line does not start another one.
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QString izquierda(const QString& s, int n) { return s.left(n); }
// From column n (counted from 1) on.
QString desde(const QString& s, int n) { return s.mid(n - 1); }

// The number at the start of a text, as a reading of "0" followed by it.
int numeroInicial(const QString& s) {
    // "07" reads as 7, while an empty text or one that starts with a letter gives 0, so callers
    // can use the result without a separate test for failure.
    int n = 0;
    for (QChar c : QStringLiteral("0") + s) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

}  // namespace

QString NombreListaSeleccion(TipoListaSeleccion tipo) { return QString::fromLatin1(datos(tipo).nombre); }
QString TituloListaSeleccion(TipoListaSeleccion tipo) { return QString::fromUtf8(datos(tipo).titulo); }
QString CarpetaListas() { return rutas::carpetaPrograma() + QStringLiteral("2025/"); }

ListaSeleccion CargarListaSeleccion(TipoListaSeleccion tipo, const QString& carpeta, const QString& tag,
                                    const QString& tipoActividad) {
    ListaSeleccion l;
    l.tipo = tipo;
    const QString base = rutas::conBarra(carpeta);
    QString fichero = QString::fromLatin1(datos(tipo).fichero);
    if (tipo == TipoListaSeleccion::Pais && (tag == QLatin1String("U") || tag == QLatin1String("UE")))
        fichero = QStringLiteral("UEPAISES.TXT");
    QString texto;
    // Leaving here also skips the check for missing headings further down, so an absent file
    // brings one message, not two.
    if (!leerFichero(base + fichero, QString::fromUtf8(datos(tipo).clase), &texto)) return l;
    for (const QString& linea : lineas(texto)) {
        // Blank lines are no entries, except in the street types.
        if (Recortar(linea).isEmpty() && tipo != TipoListaSeleccion::TipoDeVia) continue;
        switch (tipo) {
        case TipoListaSeleccion::TipoDeVia:
        case TipoListaSeleccion::Pais:
        // Kept exactly as in the file: ElegirEnLista cuts these rows by the file's own columns.
        case TipoListaSeleccion::Municipio: l.entradas << linea; break;
        case TipoListaSeleccion::Autonomia:
            // The two blanks let a code of one character be read back: "1  NAME" cut after two
            // characters gives "1 ", with nothing of the name in it.
            l.entradas << Recortar(izquierda(linea, 2)) + QStringLiteral("  ") + Recortar(desde(linea, 4));
            break;
        case TipoListaSeleccion::Epigrafe:
            // Column 1 is the activity type and only selects the line. The next four characters
            // are padded to four, so that the description starts at position 6, where
            // ElegirEnLista looks for it: "18331Text" becomes "8331 Text".
            if (izquierda(linea, 1) == tipoActividad)
                l.entradas << linea.mid(1, 4).leftJustified(4) + u' ' + Recortar(desde(linea, 6));
            break;
        case TipoListaSeleccion::Administracion: {
            // A code of two characters is a delegation; a second line with the same number
            // replaces the first. The others become rows of code, two blanks and name, and
            // ElegirEnLista takes the name from position 8, which fits a code of five characters.
            const QString codigo = Recortar(izquierda(linea, 5));
            const QString nombre = Recortar(desde(linea, 6));
            // Delegations are kept by number, whatever their place in the file.
            if (codigo.size() == 2) l.delegaciones[numeroInicial(codigo)] = nombre;
            else l.entradas << codigo + QStringLiteral("  ") + nombre;
            break;
        }
        case TipoListaSeleccion::MunicipioRioja:
            // Capitals are needed here because BuscarEnListaSeleccion compares a capitalised text
            // with letter case counting.
            l.entradas << izquierda(linea, 4).leftJustified(4) + u' ' + Recortar(desde(linea, 7)).toUpper();
            break;
        }
    }
    if (tipo == TipoListaSeleccion::Epigrafe && l.entradas.isEmpty()) avisarSinEpigrafes(tipoActividad);
    if (tipo == TipoListaSeleccion::Municipio) {
        QString provincias;
        // Without the provinces the list still works: the entries stay, and a choice returns an
        // empty province.
        if (leerFichero(base + QStringLiteral("PROVINCIAS.TAB"), QStringLiteral("Provincias"), &provincias)) {
            // Every separator becomes a semicolon, so that numbers and names alternate in one flat
            // list. The pair of line end characters goes first, as one: replaced singly, it would
            // leave an empty element that shifts all positions after it.
            provincias.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
            for (QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')}) provincias.replace(c, u';');
            l.provincias = provincias.split(u';');
        }
    }
    return l;
}

int BuscarEnListaSeleccion(const QStringList& entradas, const QString& texto, int desdeFila) {
    if (Recortar(texto).isEmpty()) return -1;
    const QString buscado = texto.toUpper();
    // Passing the row after a hit finds the next one; a negative start counts as 0. The text is
    // not trimmed, so blanks around it must match too.
    for (int i = std::max(0, desdeFila); i < entradas.size(); ++i)
        if (entradas[i].contains(buscado, Qt::CaseSensitive)) return i;
    return -1;
}

EleccionLista ElegirEnLista(const ListaSeleccion& lista, const QString& tag, const QString& e) {
    EleccionLista r;
    auto escribir = [&r](const char* pantalla, int indice, const QString& valor) {
        r.campos.push_back({QString::fromLatin1(pantalla), indice, valor});
    };
    const QString izq2 = izquierda(e, 2);
    switch (lista.tipo) {
    case TipoListaSeleccion::TipoDeVia:
        if (tag == QLatin1String("D")) escribir("EntradaDatos", 6, Recortar(izquierda(e, 5)));
        else if (tag == QLatin1String("UF")) escribir("MiembrosUF", 15, Recortar(izquierda(e, 5)));
        break;
    case TipoListaSeleccion::Autonomia:
        if (tag == QLatin1String("D")) escribir("EntradaDatos", 29, Recortar(izq2));
        else if (tag == QLatin1String("UF")) escribir("MiembrosUF", 113, Recortar(izq2));
        break;
    case TipoListaSeleccion::Epigrafe:
        if (tag.toUpper() == QLatin1String("DIRECTA")) {
            escribir("Directa", 3, Recortar(izquierda(e, 5)));
            escribir("Directa", 7, desde(e, 6));
        }
        break;
    case TipoListaSeleccion::Pais:
        if (tag == QLatin1String("UF")) {
            escribir("MiembrosUF", 51, izq2);
            escribir("MiembrosUF", 52, Recortar(desde(e, 4)));
        } else if (tag == QLatin1String("U")) {
            escribir("EntradaDatos", 46, Recortar(e));
        } else if (tag == QLatin1String("UE")) {
            escribir("MiembrosUF", 54, Recortar(e));
        } else if (tag == QLatin1String("M")) {
            // The first two characters of the row go in behind a "Z": a row starting with "FR"
            // writes "ZFR".
            escribir("Mobiliario", 34, QStringLiteral("Z") + izq2);
        } else if (tag == QLatin1String("O")) {
            escribir("OtrosDatos", 34, QStringLiteral("Z") + izq2);
        } else if (tag == QLatin1String("I")) {
            escribir("Inmobiliario", 203, izq2);
        }
        break;
    case TipoListaSeleccion::Administracion:
        if (tag == QLatin1String("D")) {
            const QString codigo = Recortar(izquierda(e, 5));
            escribir("EntradaDatos", 16, codigo);
            escribir("EntradaDatos", 17, desde(e, 8));
            // The first two digits of the office code lead to its delegation: "28001" looks up
            // number 28. An unknown number gives an empty text, which is still written and so
            // empties the field.
            escribir("EntradaDatos", 18, lista.delegaciones.value(numeroInicial(izquierda(codigo, 2))));
        }
        break;
    case TipoListaSeleccion::MunicipioRioja:
        if (tag.toUpper() == QLatin1String("DEDAUTO")) escribir("DedAuto", 152, Recortar(izquierda(e, 5)));
        break;
    case TipoListaSeleccion::Municipio: {
        const int d = numeroInicial(izq2);
        // The name's position is worked out, not searched: province 1 is at 1, province 28 at 55.
        // The file must therefore list the provinces from 1 on without a gap. A number outside 1
        // to 52, or beyond the list, gives an empty name.
        const int pos = 2 * d - 1;
        const QString provincia = d >= 1 && d <= 52 && pos < lista.provincias.size() ? lista.provincias[pos] : QString();
        r.retorno = izquierda(e, 5) + u';' + Recortar(desde(e, 7)) + u';' + provincia + u';';
        break;
    }
    }
    return r;
}

std::vector<EscrituraCampo> PegarSeleccion(const QString& destino, const QString& retorno) {
    if (retorno.isEmpty()) return {};
    // The added separators guarantee that p[0] to p[2] exist, even for a text without a single
    // semicolon.
    const QStringList p = (retorno + QStringLiteral(";;;")).split(u';');
    if (destino == QLatin1String("ENT"))
        return {{QStringLiteral("EntradaDatos"), 26, p[0]}, {QStringLiteral("EntradaDatos"), 13, p[1]},
                {QStringLiteral("EntradaDatos"), 14, p[2]}};
    if (destino == QLatin1String("FAM"))
        return {{QStringLiteral("MiembrosUF"), 23, p[0]}, {QStringLiteral("MiembrosUF"), 22, p[1]},
                {QStringLiteral("MiembrosUF"), 24, p[2]}};
    return {};
}

void EscribirEleccion(ModeloPantalla& m, const std::vector<EscrituraCampo>& campos) {
    bool cambio = false;
    for (const EscrituraCampo& e : campos) {
        // Cut before it is compared: choosing the same long name again then equals what the field
        // holds, and the row is not marked as changed.
        const QString valor = m.textoQueCabe(e.indice, e.valor);
        if (e.pantalla != m.nombre() || !m.existe(e.indice) || m.texto(e.indice) == valor) continue;
        m.ponerTexto(e.indice, valor);
        cambio = true;
    }
    if (cambio) m.marcarSinGrabar();
}

}  // namespace vex
