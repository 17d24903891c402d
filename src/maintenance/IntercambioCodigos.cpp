#include "maintenance/IntercambioCodigos.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/ContextoContribuyente.h"
#include "calc/common/Fila.h"
#include "calc/common/FilaMiembro.h"
#include "calc/common/Persona.h"
#include "datamodel/CodigosContribuyente.h"
#include "datamodel/ColumnasDerivadas.h"
#include "datamodel/ConsultasContribuyente.h"
#include "datamodel/Disposicion.h"
#include "datamodel/EstadoCivil.h"
#include "datamodel/FilaEnPantalla.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "datamodel/TiposInmueble.h"
#include "datamodel/ValoresAdmitidos.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "maintenance/CodigosInt.h"
#include "maintenance/CarpetasIntercambio.h"
#include "maintenance/FicheroIntercambio.h"
#include "platform/Escritorio.h"
#include "platform/Ficheros.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vex {

namespace {

using codigos::kInformacion;

using intercambio::Campo;
using intercambio::TipoCampo;

const QString kFinalizado = QStringLiteral("El proceso ha finalizado correctamente.");
const QString kAliasAplicacion = QStringLiteral("AplicacionTraspaso");

QString moduloIntercambio() { return QString::fromUtf8(kVentanaIntercambio); }


// Whether a taxpayer code may name a file of a folder: "" or why not.
QString motivoNombre(const QString& codigo, const QString& extension) {
    QString motivo = ComprobarCodigo(codigo);
    if (motivo.isEmpty() && !rutas::nombreFicheroSeguro(codigo + extension))
        motivo = QStringLiteral("El código no puede dar nombre a un fichero.");
    return motivo;
}

// "Ya existe el código ... en la unidad destino." with its three answers.
Respuesta preguntarSiExiste(const QString& codigo, const QString& titulo) {
    const QString sangria(10, u' ');
    const QString texto = QStringLiteral("Ya existe el código ") + codigo + QStringLiteral(" en la unidad destino.\n\nPulsar:\n\n") +
                          sangria + QStringLiteral("Sí, para actualizar\n") + sangria +
                          QStringLiteral("No, para conservar el valor\n\n") + sangria +
                          QStringLiteral("Cancelar, para salir del traspaso\n\n");
    return mensajes().mensaje(texto, Botones::SiNoCancelar, Icono::Pregunta, titulo, 1);
}

// --- writing -----------------------------------------------------------------

// The rows of one table of the code, with the table's fields.
bool leerTabla(db::BaseDatos& bd, const QString& tabla, const QString& codigo, db::Recordset* filas) {
    return conReintento(moduloIntercambio(), QStringLiteral("TablaMdbAsc()"), tabla, [&] {
        *filas = db::abrirDynaset(bd, QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla) +
                                          QStringLiteral(" WHERE Codigo = ? ORDER BY Contador"),
                                  {codigo});
    });
}

std::vector<Campo> camposDe(const db::Recordset& rs) {
    std::vector<Campo> campos;
    for (const QString& c : rs.columnas()) campos.push_back({intercambio::TipoDeColumna(rs.tipoColumna(c)), c});
    return campos;
}

// The lines of the rows of a table. Reading a value the program cannot hold
// throws (db::ErrorBD, FueraDeRango): motivoIlegible finds them first.
QByteArray lineasFilas(int tabla, db::Recordset& rs) {
    QByteArray r;
    const QStringList columnas = rs.columnas();
    QStringList tipos;
    for (const QString& c : columnas) tipos << rs.tipoColumna(c);
    for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) {
        QStringList valores;
        for (int i = 0; i < columnas.size(); ++i) valores << intercambio::TextoDelValor(rs.valor(i), tipos[i]);
        r += intercambio::LineaFila(tabla, valores);
    }
    return r;
}

// Why the code's rows of `tabla` cannot be written as they are stored: the
// first value no screen would have saved where an amount or a date goes (an
// amount beyond what the program holds, a text of letters, a date that is
// none), named as the calculation names it into `motivo` ("" when none).
// False when the rows could not be read (reported).
bool motivoIlegible(db::BaseDatos& bd, const QString& tabla, const QString& codigo, QString* motivo) {
    return conReintento(moduloIntercambio(), QStringLiteral("TablaMdbAsc()"), tabla, [&] {
        *motivo = MotivoValorIlegible(tabla, db::leerFilas(bd,
                                                           QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla) +
                                                               QStringLiteral(" WHERE Codigo = ? ORDER BY Contador"),
                                                           {codigo}));
    });
}

enum class Escritura { Escrito, Rechazado, Fallido };

// A code left out of the export, and why.
Escritura noSeExporta(const QString& codigo, const QString& motivo) {
    avisar(QStringLiteral("No se exporta el código ") + codigo + QStringLiteral(":\n\n") + motivo, kInformacion);
    return Escritura::Rechazado;
}

// The lines of the code's rows of table `t` (`tabla`, read into `rs` from
// `bd`) added to `contenido`. A value that no screen would have saved
// (another program's, a damaged page's) leaves the code out, named as the
// calculation names it (Rechazado): the file would carry another value, or
// one that its import refuses.
Escritura anadirFilas(db::BaseDatos& bd, int t, const QString& tabla, const QString& codigo, db::Recordset& rs,
                      QByteArray* contenido) {
    QString motivo;
    if (!motivoIlegible(bd, tabla, codigo, &motivo)) return Escritura::Fallido;
    if (motivo.isEmpty()) {
        try {
            *contenido += lineasFilas(t, rs);
            return Escritura::Escrito;
        } catch (const std::exception& e) {  // a database failure, or a value the checks above let by
            ReportarError(moduloIntercambio(), QStringLiteral("TablaMdbAsc()"), tabla, e);
            return Escritura::Fallido;
        }
    }
    return noSeExporta(codigo, motivo);
}

struct ColumnaDestino;
// The columns of the tables as the open databases have them, read by the
// first code an export checks and kept for the rest (they do not change
// while it runs).
using ColumnasDeLasTablas = std::vector<QHash<QString, ColumnaDestino>>;

// Why the import would refuse `contenido`, the file of a code as written,
// in the export's words ("" when it takes it: the program writes no file
// that its import refuses). False after a reported failure.
bool motivoNoImportable(const BasesCodigo& bases, const QByteArray& contenido, QString* motivo,
                        ColumnasDeLasTablas& columnas);

// The file of one code at `ruta`, written only when whole.
Escritura escribirFichero(const BasesCodigo& bases, const QString& codigo, const QString& ruta, const QString& incidencia,
                          ColumnasDeLasTablas& columnas) {
    db::Recordset contribuyente;
    if (!leerTabla(*bases.general, QStringLiteral("Contribuyentes"), codigo, &contribuyente)) return Escritura::Fallido;
    if (contribuyente.eof()) {
        avisar(QStringLiteral("No existe el código ") + codigo + u'.', kInformacion);
        return Escritura::Fallido;
    }
    QByteArray contenido = intercambio::EscribirCabecera(NombreCompleto(contribuyente), incidencia);
    const QStringList tablas = ListaTablasCodigo();
    std::vector<db::Recordset> filas(tablas.size());
    QByteArray listas;
    const auto base = [&](int t) -> db::BaseDatos& {
        return codigos::esTablaGeneral(tablas[t]) ? *bases.general : *bases.aplicacion;
    };
    for (int t = 0; t < tablas.size(); ++t) {
        // A table the database lacks travels as its name alone, and no rows.
        if (!base(t).existeTabla(tablas[t])) {
            listas += intercambio::LineaCampos(t, {{TipoCampo::Otro, tablas[t].toUpper()}});
            continue;
        }
        // A table that cannot be read leaves no file at all: half a taxpayer
        // would replace the whole one where it is imported.
        if (!leerTabla(base(t), tablas[t], codigo, &filas[t])) return Escritura::Fallido;
        listas += intercambio::LineaCampos(t, camposDe(filas[t]));
    }
    contenido += listas;
    for (int t = 0; t < tablas.size(); ++t)
        if (filas[t].abierto())
            if (const Escritura e = anadirFilas(base(t), t, tablas[t], codigo, filas[t], &contenido); e != Escritura::Escrito)
                return e;
    QString motivo;
    if (!motivoNoImportable(bases, contenido, &motivo, columnas)) return Escritura::Fallido;
    if (!motivo.isEmpty()) {
        return noSeExporta(codigo, motivo);
    }
    // Taxpayer data are the owner's alone.
    if (QString motivo; !GrabarFicheroEntero(ruta, contenido, &motivo, true)) {
        ReportarError(moduloIntercambio(), QStringLiteral("TraspasoMdbAsc%()"), ruta, 0, motivo);
        return Escritura::Fallido;
    }
    return Escritura::Escrito;
}

// --- reading -----------------------------------------------------------------

struct ColumnaDestino {
    QString nombre;
    QString tipo;
    int tamano = 0;  // the characters a TEXT column takes (0 no limit)
};

// A row ready to be added: its table and the values of its columns.
struct FilaDestino {
    int tabla = 0;
    std::vector<std::pair<QString, QVariant>> valores;
};

// Why a file would be refused whole for one of its rows, as the import says
// it and as the export, which writes no file that its import refuses.
struct Rechazo {
    QString importacion;
    QString exportacion;
    bool vacio() const { return importacion.isEmpty(); }
};

struct Preparacion {
    std::vector<FilaDestino> filas;
    QStringList notas;      // lines of the incidence report
    Rechazo rechazo;        // why the whole file is refused (none: empty)
};

// The columns of each table the file carries, as the open databases have them.
// `ausentes`: a table the database lacks has none (the export's, whose file
// carries no row of it).
bool columnasDestino(const BasesCodigo& bases, int tablas, std::vector<QHash<QString, ColumnaDestino>>* destino,
                     bool ausentes = false) {
    const QStringList nombres = ListaTablasCodigo();
    for (int t = 0; t < tablas; ++t) {
        QHash<QString, ColumnaDestino> columnas;
        db::BaseDatos& bd = codigos::esTablaGeneral(nombres[t]) ? *bases.general : *bases.aplicacion;
        const bool ok = conReintento(moduloIntercambio(), QStringLiteral("TablasDestinoAbrir%()"), nombres[t], [&] {
            if (ausentes && !bd.existeTabla(nombres[t])) return;
            for (const db::ColumnaInfo& c : bd.columnas(nombres[t])) columnas.insert(c.nombre.toLower(), {c.nombre, c.tipo, c.tamano});
        });
        if (!ok) return false;
        destino->push_back(std::move(columnas));
    }
    return true;
}

// The whole file refused for one of its rows: "El registro de <tabla> de
// la línea <n> del código <c>[ (<the row as its screen names it>)]
// <problema>: no se importa nada del fichero. Corríjalo en el programa del
// que procede y expórtelo de nuevo."; the export names the row without its
// line and says what its import would do.
Rechazo rechazoDeFila(const QString& tabla, int linea, const QString& codigo, const QString& fila,
                      const QString& problema) {
    const QString cual = fila.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(fila);
    return {QStringLiteral("El registro de %1 de la línea %2 del código %3%4 %5: no se importa nada del fichero. "
                           "Corríjalo en el programa del que procede y expórtelo de nuevo.")
                .arg(tabla)
                .arg(linea)
                .arg(codigo, cual, problema),
            QStringLiteral("El registro de %1 del código %2%3 %4: el programa que importara el fichero lo rechazaría "
                           "entero. Corríjalo en esa pantalla y exporte de nuevo el código.")
                .arg(tabla, codigo, cual, problema)};
}

// A value as a refusal quotes it: its first 40 characters.
QString citado(const QString& valor) {
    const QString t = intercambio::TextoSinEscapes(valor);
    return t.size() > 40 ? t.left(40) + QStringLiteral("…") : t;
}

// A row of the file as the messages read it: each field as written (its
// escapes undone, cut as a refusal quotes it), a date field as a date.
LectorFilaGuardada lectorDelFichero(const std::vector<Campo>& campos, const QStringList& valores) {
    auto textos = std::make_shared<QHash<QString, QString>>();
    for (std::size_t k = 0; k < campos.size() && k < static_cast<std::size_t>(valores.size()); ++k)
        textos->insert(campos[k].nombre.toLower(), citado(valores[static_cast<qsizetype>(k)]));
    return {[textos](const QString& c) { return textos->value(c.toLower()); },
            [textos](const QString& c) { return leerFecha(textos->value(c.toLower()).trimmed()); }};
}

// Why a value of the file cannot be read into column `columna` of `tabla`
// (of type `tipo`), as the refusal says it after the row: a number there is
// one beyond what the column holds (an amount beyond
// 922.337.203.685.477,5807, the largest Moneda).
QString problemaIlegible(const Campo& campo, const QString& valor, const QString& tabla, const ColumnaDestino& columna,
                         const QString& enCampo) {
    // What the field holds as the calculation names it: "importe", "grado de discapacidad"...
    const QString dato = columna.tipo == QLatin1String("CURRENCY") ? DatoDeColumna(tabla, columna.nombre)
                                                                   : QStringLiteral("número");
    if (campo.tipo == TipoCampo::Numero && intercambio::EsNumero(valor))
        return QStringLiteral("trae en %1 un %2 («%3») fuera del intervalo que admite el programa")
            .arg(enCampo, dato, citado(valor));
    return QStringLiteral("trae «%1» en %2, que no es %3")
        .arg(citado(valor), enCampo, campo.tipo == TipoCampo::Fecha ? QStringLiteral("una fecha") : QStringLiteral("un ") + dato);
}

// A text wider than its column, as the screens would never have let it be typed.
bool esAncho(const QVariant& valor, const ColumnaDestino& columna) {
    return columna.tamano > 0 && valor.typeId() == QMetaType::QString && valor.toString().size() > columna.tamano;
}
QString problemaAncho(const QVariant& valor, const ColumnaDestino& columna, const QString& enCampo) {
    return QStringLiteral("trae en %1 un texto de %2 caracteres, y ese campo admite %3")
        .arg(enCampo)
        .arg(valor.toString().size())
        .arg(columna.tamano);
}

// A holder, person or kind (the value of a list field) is stored without the
// blanks another program may have put before it, so that every reader takes
// it by its letter; other texts stay as written.
QVariant valorDeColumna(const QString& tabla, const ColumnaDestino& columna, const QVariant& valor) {
    if (valor.typeId() != QMetaType::QString || !EsColumnaDeLista(tabla, columna.nombre)) return valor;
    const QString t = SinBlancosIniciales(valor.toString());
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// The taxpayer's taxation as the list spells it ("c-conjunta" is stored
// "C-Conjunta"); a value that is none of the list's would be read as none
// chosen and lose a return: `rechazo` then says why the whole file is refused.
QVariant tributacionDeColumna(const QString& codigo, const QVariant& valor, int linea, Rechazo* rechazo) {
    const std::optional<QString> admitida = TributacionAdmitida(valor.toString());
    if (!admitida) {
        const QString campo = CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("TributacionIRPF"));
        const QString ninguna = QStringLiteral("que no es ninguna de sus tributaciones («C-Conjunta», «I-Individual» o "
                                               "en blanco)");
        *rechazo = {QStringLiteral("El código %1 tiene «%2» en %3 (línea %4), %5: no se importa nada del fichero. "
                                   "Elija la tributación en el programa del que procede y expórtelo de nuevo.")
                        .arg(codigo, valor.toString(), campo)
                        .arg(linea)
                        .arg(ninguna),
                    QStringLiteral("El código %1 tiene «%2» en %3, %4: el programa que importara el fichero lo "
                                   "rechazaría entero. Elija la tributación en esa pantalla y exporte de nuevo el "
                                   "código.")
                        .arg(codigo, valor.toString(), campo, ninguna)};
        return valor;
    }
    return admitida->isEmpty() ? QStringLiteral(" ") : *admitida;
}

bool esTributacion(const QString& tabla, const QString& columna) {
    return tabla.compare(QLatin1String("Contribuyentes"), Qt::CaseInsensitive) == 0 &&
           columna.compare(QLatin1String("TributacionIRPF"), Qt::CaseInsensitive) == 0;
}

// The values of one row of the file as its table `tabla` takes them; "" or,
// for a row that cannot be read, why the whole file is refused, naming the
// row (as `leida` reads it) and the field: a count of values that is not its
// field list's, a number or date that is none, a number beyond what its
// column holds, a text wider than its column, a taxation outside its list.
Rechazo leerFila(const QString& tabla, const QString& codigo, const intercambio::Fila& f,
                 const std::vector<Campo>& campos, const QHash<QString, ColumnaDestino>& destino, FilaDestino* fila) {
    if (f.valores.size() != static_cast<qsizetype>(campos.size()))
        return rechazoDeFila(tabla, f.linea, codigo, {},
                             QStringLiteral("tiene %1 valores y su lista de campos %2 (un «|» dentro de un texto, o "
                                            "una línea que se ha roto)")
                                 .arg(f.valores.size())
                                 .arg(campos.size()));
    const LectorFilaGuardada leida = lectorDelFichero(campos, f.valores);
    const auto rechazar = [&](const QString& problema) {
        return rechazoDeFila(tabla, f.linea, codigo, FilaEnPantalla(tabla, leida), problema);
    };
    for (std::size_t k = 0; k < campos.size(); ++k) {
        const auto col = destino.constFind(campos[k].nombre.toLower());
        // A field the table lacks, the row's own number and its code (the file's) are not read.
        if (col == destino.cend() || col->tipo == QLatin1String("COUNTER") ||
            col->nombre.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0)
            continue;
        const auto enCampo = [&] { return CampoEnGrupoDePantalla(tabla, col->nombre, leida); };
        bool leido = true;
        const std::optional<QVariant> leidoDelFichero =
            intercambio::ValorDelTexto(campos[k].tipo, f.valores[k], col->tipo, &leido);
        if (!leido) return rechazar(problemaIlegible(campos[k], f.valores[k], tabla, *col, enCampo()));
        if (!leidoDelFichero) continue;
        QVariant v = valorDeColumna(tabla, *col, *leidoDelFichero);
        if (esTributacion(tabla, col->nombre) && v.typeId() == QMetaType::QString) {
            Rechazo rechazo;
            v = tributacionDeColumna(codigo, v, f.linea, &rechazo);
            if (!rechazo.vacio()) return rechazo;
        }
        if (esAncho(v, *col)) return rechazar(problemaAncho(v, *col, enCampo()));
        fila->valores.emplace_back(col->nombre, v);
    }
    return {};
}

// An amount the row stores below 0 where the screen refuses one and the
// calculation stops the code (ImportesNoNegativos: those the agency's
// document takes from 0 only, and the excesses of social welfare schemes
// still to reduce): "" when there is none, else why the whole file is
// refused, naming the row, its year and the field as the screen shows it.
Rechazo motivoImporteNegativo(const QString& tabla, const QString& codigo, int linea, const FilaDestino& fila) {
    const QStringList& noNegativos = ImportesNoNegativos(tabla);
    if (noNegativos.isEmpty()) return {};
    QString ejercicio;
    for (const auto& [columna, valor] : fila.valores)
        if (columna == QLatin1String("Ejercicio") && valor.metaType() == QMetaType::fromType<Moneda>() &&
            !valor.value<Moneda>().esCero())
            ejercicio = QStringLiteral(" para el ejercicio ") + formatearImporte(valor.value<Moneda>(), 0, false);
    // The row as the message names its field: a spouse's is typed in a sub-screen of her own.
    const auto texto = [&fila](const QString& columna) {
        for (const auto& [nombre, valor] : fila.valores)
            if (nombre.compare(columna, Qt::CaseInsensitive) == 0) return valor.toString();
        return QString();
    };
    const LectorFilaGuardada leida{texto, [&texto](const QString& c) { return leerFecha(texto(c)); }};
    for (const auto& [columna, valor] : fila.valores) {
        if (!noNegativos.contains(columna) || valor.metaType() != QMetaType::fromType<Moneda>()) continue;
        const Moneda m = valor.value<Moneda>();
        if (m >= 0) continue;
        return rechazoDeFila(tabla, linea, codigo, {},
                             QStringLiteral("trae%1 un importe negativo (%2), que %3 no admite")
                                 .arg(ejercicio, formatearImporteTecleado(m), CampoEnGrupoDePantalla(tabla, columna, leida)));
    }
    return {};
}

// A property whose kind is none of the table of kinds ("ov-otros inmuebles"
// as another program wrote it, an empty one), which the calculation would
// stop at and whose expenses of earlier years could not be worked out: ""
// when the row is no property or its kind is one, else why the whole file
// is refused, naming the row and the field as the screen shows it.
Rechazo motivoTipoInmueble(const QString& tabla, const QString& codigo, int linea, const FilaDestino& fila) {
    if (tabla.compare(QLatin1String("Capital Inmobiliario"), Qt::CaseInsensitive) != 0) return {};
    QString tipo;
    for (const auto& [columna, valor] : fila.valores)
        if (columna.compare(QLatin1String("TipoInmueble"), Qt::CaseInsensitive) == 0) tipo = valor.toString().trimmed();
    if (LeerClaseInmueble(tipo) != ClaseInmueble::Desconocida) return {};
    return rechazoDeFila(tabla, linea, codigo, {},
                         QStringLiteral("trae %1 en %2, que no es ninguno de los tipos de inmueble de su lista")
                             .arg(tipo.isEmpty() ? QStringLiteral("un tipo vacío") : QStringLiteral("«%1»").arg(tipo),
                                  CampoEnGrupoDePantalla(QStringLiteral("Capital Inmobiliario"),
                                                         QStringLiteral("TipoInmueble"))));
}

// A list field the calculation reads holding a value outside its list (as
// another program may leave it), which the calculation would stop at: ""
// when there is none, else why the whole file is refused, naming the row,
// the field and the value.
Rechazo motivoFueraDeLista(const QString& tabla, const QString& codigo, const intercambio::Fila& f,
                           const std::vector<Campo>& campos, const FilaDestino& fila) {
    for (const ColumnaDeLista& lista : ListasLeidas(tabla))
        for (const auto& [columna, valor] : fila.valores) {
            if (columna.compare(lista.columna, Qt::CaseInsensitive) != 0 || EnSuLista(lista, valor.toString())) continue;
            const LectorFilaGuardada leida = lectorDelFichero(campos, f.valores);
            return rechazoDeFila(tabla, f.linea, codigo, FilaEnPantalla(tabla, leida),
                                 QStringLiteral("trae «%1» en %2, que no es ninguno de los valores de su lista")
                                     .arg(valor.toString(), CampoEnGrupoDePantalla(tabla, columna, leida)));
        }
    return {};
}

// A row of the file as the calculation reads it.
calc::Fila filaDeCalculo(const FilaDestino& fila) {
    calc::Fila f;
    for (const auto& [columna, valor] : fila.valores) f.poner(columna, valor);
    return f;
}

// Whether list field `columna` of `tabla` names a row's holder (lists
// PERCEPTOR and PERCEPTOR1: the declarant, the spouse, a child's digit).
bool esColumnaDeTitular(const QString& tabla, const QString& columna) {
    const ColumnaDeLista* lista = CampoDeLista(tabla, columna);
    return lista && (lista->lista == QLatin1String("PERCEPTOR") || lista->lista == QLatin1String("PERCEPTOR1"));
}

// The declarant's family unit as the calculation reads it from the rows: his
// civil status and whether his spouse (or registered partner) lives and takes
// part (the first row of «Parentesco» «Cónyuge», not left out and without a
// date of death).
calc::ContextoContribuyente unidadDelFichero(const std::vector<FilaDestino>& filas, const QStringList& nombres,
                                              const std::vector<calc::Fila>& miembros) {
    calc::ContextoContribuyente k;
    for (const FilaDestino& f : filas)
        if (nombres[f.tabla].compare(QLatin1String("Contribuyentes"), Qt::CaseInsensitive) == 0)
            k.EstadoCivilDeclarante = LeerEstadoCivil(filaDeCalculo(f).texto(QStringLiteral("EstadoCivil")));
    const auto conyuge = std::find_if(miembros.begin(), miembros.end(), [](const calc::Fila& m) {
        return m.texto(QStringLiteral("Parentesco")) == QLatin1String("Cónyuge");
    });
    k.ConyugeVivo = conyuge != miembros.end() && conyuge->texto(QStringLiteral("Calcular")) != QLatin1String("No") &&
                    conyuge->enBlanco(QStringLiteral("FechaFallecimiento"));
    return k;
}

// A row held by a child's digit («1-Hijo») that no member of the file files
// under («Presentar renta» «Hijo 1», taking part in the calculation), where
// the calculation would stop at it (DetieneElCalculo): no child could hold
// it, one who could is none of the family unit, or the member who files
// under it is left out of the calculation and is none of the unit. "" when
// there is none, else why the whole file is refused, naming the row and the
// field. `origen` gives each of `filas` its line of the file.
Rechazo motivoTitularDeUnHijo(const intercambio::Contenido& c, const std::vector<FilaDestino>& filas,
                              const std::vector<const intercambio::Fila*>& origen) {
    const QStringList nombres = ListaTablasCodigo();
    const QString kMiembros = QStringLiteral("MiembrosUF");
    std::vector<calc::Fila> miembros;
    for (const FilaDestino& f : filas)
        if (nombres[f.tabla].compare(kMiembros, Qt::CaseInsensitive) == 0) miembros.push_back(filaDeCalculo(f));
    const calc::ContextoContribuyente k = unidadDelFichero(filas, nombres, miembros);
    const QString presentar = CampoEnPantalla(kMiembros, QStringLiteral("ImprimeRenta"));
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const QString& tabla = nombres[filas[i].tabla];
        for (const auto& [columna, valor] : filas[i].valores) {
            if (!esColumnaDeTitular(tabla, columna)) continue;
            const QString letra = calc::LetraPerceptor(valor.toString());
            if (calc::PersonaFila::deLetra(letra) != calc::Persona::Miembro) continue;
            const bool calculado = std::any_of(miembros.begin(), miembros.end(), [&](const calc::Fila& m) {
                return m.primeraLetra(QStringLiteral("ImprimeRenta")) == letra &&
                       m.texto(QStringLiteral("Calcular")) == QLatin1String("Sí") &&
                       m.primeraLetra(QStringLiteral("Parentesco")) != QLatin1String("C");
            });
            if (calculado) continue;
            const calc::TitularDeUnHijo t = calc::TitularDeUnDigito(miembros, letra, k);
            if (!calc::DetieneElCalculo(t)) continue;
            const QString eleccion = calc::EleccionPresentarRenta(letra);
            const QString porque =
                t == calc::TitularDeUnHijo::MiembroFuera
                    ? QStringLiteral("el miembro que tiene «%1» en %2 no interviene en el cálculo y no forma parte "
                                     "de la unidad familiar, así que la fila no contaría en ninguna declaración")
                    : t == calc::TitularDeUnHijo::SinHijoPosible
                          ? QStringLiteral("ningún miembro de la unidad familiar tiene «%1» en %2 ni hay un hijo sin "
                                           "declaración propia de quien pueda ser, y sin él no se sabe de quién es")
                          : QStringLiteral("ningún miembro de la unidad familiar tiene «%1» en %2, y un hijo de quien "
                                           "puede ser no forma parte de ella, así que no se sabe si la declaración "
                                           "conjunta ha de contarla");
            const intercambio::Fila& o = *origen[i];
            const LectorFilaGuardada leida = lectorDelFichero(c.campos[o.tabla], o.valores);
            return rechazoDeFila(tabla, o.linea, c.codigo, FilaEnPantalla(tabla, leida),
                                 QStringLiteral("trae «%1» en %2, pero %3")
                                     .arg(valor.toString().trimmed(), CampoEnGrupoDePantalla(tabla, columna, leida),
                                          porque.arg(eleccion, presentar)));
        }
    }
    return {};
}

// A property's expenses of earlier years applied and left, and the year's
// excess, worked out from the row as every writer of such rows does: the
// file's own are those of a row that no screen may have saved.
void columnasDerivadas(const QString& tabla, const QHash<QString, ColumnaDestino>& destino, FilaDestino& fila) {
    if (tabla.compare(QLatin1String("Capital Inmobiliario"), Qt::CaseInsensitive) != 0) return;
    const std::map<QString, QVariant> leidos(fila.valores.begin(), fila.valores.end());
    for (const auto& [columna, valor] : ColumnasInmobiliario(lectorDeMapa(leidos)).columnas) {
        const auto col = destino.constFind(columna.toLower());
        if (col == destino.cend()) continue;
        const auto escrita = std::find_if(fila.valores.begin(), fila.valores.end(),
                                          [&](const auto& v) { return v.first == col->nombre; });
        if (escrita != fila.valores.end()) escrita->second = valor;
        else fila.valores.emplace_back(col->nombre, valor);
    }
}

// Every row of the file as its table takes it. A row that cannot be read
// refuses the whole file: a code is imported whole or not at all. A row
// given again (the same Contador of the same table, or, without one, the
// same values) is left out and noted.
Preparacion prepararFilas(const intercambio::Contenido& c, const std::vector<QHash<QString, ColumnaDestino>>& destino) {
    const QStringList nombres = ListaTablasCodigo();
    QHash<QString, int> vistas;  // the row's table and identity -> the line it first came in
    Preparacion p;
    std::vector<const intercambio::Fila*> origen;  // the line of each of p.filas
    for (const intercambio::Fila& f : c.filas) {
        const QString& tabla = nombres[f.tabla];
        FilaDestino fila{f.tabla, {}};
        for (const Rechazo& motivo : {leerFila(tabla, c.codigo, f, c.campos[f.tabla], destino[f.tabla], &fila),
                                      motivoImporteNegativo(tabla, c.codigo, f.linea, fila),
                                      motivoTipoInmueble(tabla, c.codigo, f.linea, fila),
                                      motivoFueraDeLista(tabla, c.codigo, f, c.campos[f.tabla], fila)}) {
            if (motivo.vacio()) continue;
            p.rechazo = motivo;
            return p;
        }
        const QString identidad = QString::number(f.tabla) + u'-' + intercambio::IdentidadFila(f, c.campos[f.tabla]);
        if (const auto vista = vistas.constFind(identidad); vista != vistas.cend()) {
            p.notas << QStringLiteral("El registro de %1 de la línea %2 repite el de la línea %3 y no se ha traspasado.")
                           .arg(tabla)
                           .arg(f.linea)
                           .arg(*vista);
            continue;
        }
        vistas.insert(identidad, f.linea);
        columnasDerivadas(tabla, destino[f.tabla], fila);
        fila.valores.emplace_back(QStringLiteral("Codigo"), c.codigo);
        p.filas.push_back(std::move(fila));
        origen.push_back(&f);
    }
    p.rechazo = motivoTitularDeUnHijo(c, p.filas, origen);
    return p;
}

bool motivoNoImportable(const BasesCodigo& bases, const QByteArray& contenido, QString* motivo,
                        ColumnasDeLasTablas& columnas) {
    intercambio::Contenido c;
    if (QString error; !intercambio::LeerContenido(contenido, &c, &error)) {
        *motivo = error;
        return true;
    }
    if (columnas.size() != static_cast<std::size_t>(c.cabecera.tablas)) {
        columnas.clear();
        if (!columnasDestino(bases, c.cabecera.tablas, &columnas, true)) return false;
    }
    *motivo = prepararFilas(c, columnas).rechazo.exportacion;
    return true;
}

// Why the file's rows cannot be added beside the rows a table already holds
// ("" when they can): a row whose own number (Contador) is beyond what the
// program takes, as another program or a damaged page may leave it in
// another code, so that the numbers the rows would get after it are beyond
// it too, or beyond what a number holds at all. Named as `calcular` names
// such a row, with its code, and what mends it. False after a reported
// failure.
bool motivoContadores(const BasesCodigo& bases, const std::vector<FilaDestino>& filas, QString* motivo) {
    const QStringList nombres = ListaTablasCodigo();
    std::map<int, qint64> porTabla;  // the rows the file adds to each table
    for (const FilaDestino& f : filas) ++porTabla[f.tabla];
    for (const auto& [t, cuantas] : porTabla) {
        db::BaseDatos& bd = codigos::esTablaGeneral(nombres[t]) ? *bases.general : *bases.aplicacion;
        const QString tabla = db::BaseDatos::citar(nombres[t]);
        std::vector<db::FilaLeida> mayor;
        const bool leido = conReintento(moduloIntercambio(), QStringLiteral("TraspasoAscMdb()"), nombres[t], [&] {
            mayor = db::leerFilas(bd, QStringLiteral("SELECT * FROM %1 WHERE Contador = (SELECT MAX(Contador) FROM %1)")
                                          .arg(tabla));
        });
        if (!leido) return false;
        if (mayor.empty()) continue;
        const LectorFilaGuardada fila = LectorDeFila(mayor.front());
        const qint64 contador = fila.texto(QStringLiteral("Contador")).toLongLong();
        if (contador <= ContadorMayorAdmitido() - cuantas) continue;
        const QString pantalla = PantallaDeTabla(nombres[t]);
        const QString nombre = QStringLiteral("%1 del código %2%3")
                                   .arg(PrimeraMayuscula(FilaEnPantalla(nombres[t], fila)),
                                        Recortar(fila.texto(QStringLiteral("Codigo"))),
                                        pantalla.isEmpty() ? QString() : QStringLiteral(" de la pantalla «%1»").arg(pantalla));
        const QString problema =
            contador > ContadorMayorAdmitido()
                ? ContadorFueraDelPrograma(nombre, contador) +
                      QStringLiteral(", y tras ella las filas del fichero tendrían números aún mayores")
                : QStringLiteral("%1 tiene como número interno de fila («Contador») %2, y tras ella %3 que el fichero "
                                 "trae a esa pantalla %4 del mayor que admite el programa (%5)")
                      .arg(nombre, formatearEntero(contador),
                           cuantas == 1 ? QStringLiteral("la fila") : QStringLiteral("las %1 filas").arg(cuantas),
                           cuantas == 1 ? QStringLiteral("pasaría") : QStringLiteral("pasarían"),
                           formatearEntero(ContadorMayorAdmitido()));
        *motivo = problema + QStringLiteral(": no se importa nada del fichero. ") + PrimeraMayuscula(RecuperarCopiaSemanal()) +
                  u'.';
        return true;
    }
    return true;
}

// The code's rows of the first `tablas` tables replaced by the file's, in
// one transaction over both files. False after a reported failure (then
// rolled back).
bool reemplazarFilas(db::BaseDatos& general, const codigos::Adjunto& adj, int tablas, const QString& codigo,
                     const std::vector<FilaDestino>& filas) {
    const QStringList nombres = ListaTablasCodigo();
    const QString proc = QStringLiteral("TraspasoAscMdb()");
    auto tabla = [&](int t) { return adj.tabla(nombres[t], !codigos::esTablaGeneral(nombres[t])); };
    if (!conReintento(moduloIntercambio(), proc, general.ruta(), [&] { general.iniciarTransaccionEscritura(); })) return false;
    for (int t = 0; t < tablas; ++t) {
        const QString sql = QStringLiteral("DELETE FROM ") + tabla(t) + QStringLiteral(" WHERE Codigo = ?");
        if (!conReintento(moduloIntercambio(), proc, nombres[t], [&] { general.ejecutar(sql, {codigo}); })) return false;
    }
    std::vector<db::Recordset> destino(tablas);
    for (const FilaDestino& f : filas) {
        const bool ok = conReintento(moduloIntercambio(), QStringLiteral("TablaAscMdb()"), nombres[f.tabla], [&] {
            db::Recordset& rs = destino[f.tabla];
            if (!rs.abierto()) rs = db::abrirDynaset(general, QStringLiteral("SELECT * FROM ") + tabla(f.tabla) + QStringLiteral(" WHERE 0"));
            rs.agregarNuevo();
            for (const auto& [columna, valor] : f.valores) rs.establecer(columna, valor);
            rs.actualizar();
        });
        if (!ok) return false;
    }
    return conReintento(moduloIntercambio(), proc, general.ruta(), [&] { general.confirmarTransaccion(); });
}

// The code as Contribuyentes spells it when the file names a stored code in
// another case ("b000003" for "B000003"), so that every row of the code
// keeps one spelling, that of the rows the file does not carry (results,
// codes carried over); the file's own for a new code. False after a
// reported failure.
bool codigoGuardado(db::BaseDatos& general, QString* codigo) {
    QVariant guardado;
    const bool leido = conReintento(moduloIntercambio(), QStringLiteral("TraspasoAscMdb()"), QStringLiteral("Contribuyentes"), [&] {
        guardado = general.valorEscalar(QStringLiteral("SELECT Codigo FROM Contribuyentes WHERE Codigo = ? ORDER BY Contador"),
                                        {*codigo});
    });
    if (leido && guardado.isValid() && !guardado.isNull()) *codigo = guardado.toString();
    return leido;
}

bool existeCodigo(db::BaseDatos& general, const QString& codigo) {
    bool existe = false;
    conReintento(moduloIntercambio(), QStringLiteral("TraspasoAscMdb()"), QStringLiteral("Contribuyentes"), [&] {
        existe = general.valorEscalar(QStringLiteral("SELECT COUNT(*) FROM Contribuyentes WHERE Codigo = ?"), {codigo})
                     .toLongLong() > 0;
    });
    return existe;
}

// The code's file in the folder: the code followed by ".VEX", ".DAT" or
// ".TXT", in that order, the extension in any case.
QString buscarFichero(const QString& carpeta, const QString& codigo) {
    const QStringList nombres = QDir(carpeta).entryList(QDir::Files);
    for (const QString& e : intercambio::Extensiones())
        for (const QString& n : nombres)
            if (n.compare(codigo + e, Qt::CaseInsensitive) == 0) return QDir(carpeta).filePath(n);
    return {};
}

}  // namespace

bool EscribirFicheroIntercambio(const BasesCodigo& bases, const QString& codigo, const QString& ruta,
                                const QString& incidencia) {
    ColumnasDeLasTablas columnas;
    return escribirFichero(bases, codigo, ruta, incidencia, columnas) == Escritura::Escrito;
}

ResultadoIntercambio TraspasoMdbAsc(const BasesCodigo& bases, const QStringList& codigos, const QString& carpeta,
                                    const OpcionesExportacion& opciones) {
    ResultadoIntercambio r;
    const QString destino = rutas::conBarra(carpeta);
    ColumnasDeLasTablas columnas;
    for (const QString& texto : codigos) {
        const QString codigo = Recortar(texto);
        if (codigo.isEmpty()) continue;
        if (!UnidadPreparada(destino, kEspacioExportar, opciones.espacioLibre)) {
            r.completo = false;
            break;
        }
        codigos::avanzar(opciones.progreso, QStringLiteral("Traspasando ... ") + codigo);
        const QString extension = intercambio::Extensiones().first();
        if (const QString motivo = motivoNombre(codigo, extension); !motivo.isEmpty()) {
            avisar(QStringLiteral("No se puede exportar el código ") + codigo + QStringLiteral(":\n\n") + motivo, kInformacion);
            r.completo = false;
            continue;
        }
        const QString ruta = destino + codigo + extension;
        if (opciones.preguntarSiExiste && QFileInfo::exists(ruta)) {
            const Respuesta respuesta = preguntarSiExiste(codigo, kInformacion);
            if (respuesta == Respuesta::No) continue;
            if (respuesta != Respuesta::Si) {
                r.cancelado = true;
                codigos::avanzar(opciones.progreso, {});
                return r;
            }
        }
        switch (escribirFichero(bases, codigo, ruta, opciones.incidencia, columnas)) {
        case Escritura::Escrito: r.escritos << ruta; break;
        case Escritura::Rechazado: r.completo = false; break;
        case Escritura::Fallido:
            r.completo = false;
            codigos::avanzar(opciones.progreso, {});
            return r;
        }
    }
    codigos::avanzar(opciones.progreso, {});
    if (opciones.mensajeFinal) avisar(kFinalizado, QStringLiteral("Exportación"));
    return r;
}

namespace {

// A file refused whole: told, and counted; nothing of any code changed.
void rechazarFichero(const QString& ruta, const QString& motivo, ResultadoIntercambio* r) {
    avisar(QStringLiteral("No se traspasa el fichero ") + ruta + QStringLiteral(":\n\n") + motivo, kInformacion);
    r->completo = false;
    ++r->rechazados;
}

// The file's rows read and checked against the tables they go to; false
// after the file was refused (or a failure reported).
bool prepararFichero(const BasesCodigo& bases, const QString& ruta, intercambio::Contenido* c, Preparacion* p,
                     ResultadoIntercambio* r) {
    QString error;
    if (!intercambio::LeerContenido(LeerFichero(ruta), c, &error)) {
        rechazarFichero(ruta, error, r);
        return false;
    }
    if (const QString motivo = ComprobarCodigo(c->codigo); !motivo.isEmpty()) {
        rechazarFichero(ruta, motivo, r);
        return false;
    }
    std::vector<QHash<QString, ColumnaDestino>> destino;
    if (!codigoGuardado(*bases.general, &c->codigo) || !columnasDestino(bases, c->cabecera.tablas, &destino)) {
        r->completo = false;
        ++r->rechazados;
        return false;
    }
    *p = prepararFilas(*c, destino);
    if (!p->rechazo.vacio()) {
        rechazarFichero(ruta, p->rechazo.importacion, r);
        return false;
    }
    return true;
}

// The incidence report of an imported file: the header's note and the rows
// left out ("" when there is nothing to say).
void informarIncidencias(const intercambio::Contenido& c, const Preparacion& p, const QString& ruta, const QDate& hoy,
                         ResultadoIntercambio* r) {
    QStringList informe;
    if (!Recortar(c.cabecera.incidencia).isEmpty()) informe << Recortar(c.cabecera.incidencia);
    informe << p.notas;
    if (informe.isEmpty()) return;
    const QString escrito = InformeIncidencias(c.codigo, ruta, informe.join(QStringLiteral("\r\n")), hoy);
    if (!escrito.isEmpty()) r->informes << escrito;
}

// The import's last word: how many files came in and how many were refused.
QString mensajeFinalImportacion(const ResultadoIntercambio& r) {
    const QString cuenta = QStringLiteral("\n\nFicheros importados: %1.\nFicheros rechazados: %2.")
                               .arg(r.escritos.size())
                               .arg(r.rechazados);
    // Rows left out of an imported file are in its report; a file refused, or
    // a run stopped for want of room, leaves codes that were asked for behind.
    const bool todos = r.rechazados == 0 && !r.detenido;
    return (todos ? kFinalizado : QStringLiteral("El proceso ha finalizado sin importar todos los ficheros.")) + cuenta;
}

}  // namespace

void ImportarFicheroIntercambio(const BasesCodigo& bases, const QString& ruta, const OpcionesImportacion& opciones,
                                ResultadoIntercambio* r) {
    intercambio::Contenido c;
    Preparacion p;
    if (!prepararFichero(bases, ruta, &c, &p, r)) return;
    QString contadores;
    if (!motivoContadores(bases, p.filas, &contadores)) {
        r->completo = false;
        ++r->rechazados;
        return;
    }
    if (!contadores.isEmpty()) {
        rechazarFichero(ruta, contadores, r);
        return;
    }
    if (opciones.avisarSiExiste && existeCodigo(*bases.general, c.codigo)) {
        const Respuesta respuesta = preguntarSiExiste(c.codigo, QString::fromUtf8(kTituloIntercambio));
        if (respuesta == Respuesta::No) return;
        if (respuesta != Respuesta::Si) {
            r->cancelado = true;
            return;
        }
    }
    std::optional<codigos::Adjunto> adj;
    const bool adjunto = conReintento(moduloIntercambio(), QStringLiteral("TablasDestinoAbrir%()"), bases.aplicacion->ruta(),
                                      [&] { adj.emplace(*bases.general, bases.aplicacion->ruta(), kAliasAplicacion); });
    if (!adjunto || !reemplazarFilas(*bases.general, *adj, c.cabecera.tablas, c.codigo, p.filas)) {
        r->completo = false;
        ++r->rechazados;
        return;
    }
    adj.reset();
    r->escritos << c.codigo;
    r->filasRechazadas << p.notas;
    if (!p.notas.isEmpty()) r->completo = false;
    informarIncidencias(c, p, ruta, opciones.hoy, r);
}

ResultadoIntercambio TraspasoAscMdb(const BasesCodigo& bases, const QStringList& codigos, const QString& carpetaOrigen,
                                    const OpcionesImportacion& opciones) {
    ResultadoIntercambio r;
    const QString origen = rutas::conBarra(carpetaOrigen);
    const QString datos = rutas::conBarra(QFileInfo(bases.general->ruta()).absolutePath());
    for (const QString& texto : codigos) {
        const QString codigo = Recortar(texto);
        if (codigo.isEmpty()) continue;
        if (!UnidadPreparada(datos, kEspacioImportar, opciones.espacioLibre)) {
            r.completo = false;
            r.detenido = true;
            break;
        }
        codigos::avanzar(opciones.progreso, QStringLiteral("Traspasando ... ") + codigo);
        const QString ruta = motivoNombre(codigo, intercambio::Extensiones().first()).isEmpty()
                                 ? buscarFichero(origen, codigo)
                                 : QString();
        if (ruta.isEmpty()) {
            avisar(QStringLiteral("No existe el código ") + codigo +
                       QStringLiteral("\n\nAnote este código y al final del proceso verifique si existe en la siguiente "
                                      "partición: ") +
                       origen,
                   kInformacion);
            r.completo = false;
            ++r.rechazados;
            continue;
        }
        ImportarFicheroIntercambio(bases, ruta, opciones, &r);
        if (r.cancelado) {
            codigos::avanzar(opciones.progreso, {});
            return r;
        }
    }
    codigos::avanzar(opciones.progreso, {});
    if (opciones.mensajeFinal) avisar(mensajeFinalImportacion(r), QStringLiteral("Importación"));
    return r;
}


QString InformeIncidencias(const QString& codigo, const QString& fichero, const QString& incidencia, const QDate& hoy) {
    const QString carpeta = DirectorioTemporal();
    const QString nombre = codigo + QStringLiteral("_Informe.Txt");
    if (carpeta.isEmpty() || !rutas::nombreFicheroSeguro(nombre)) return {};
    const QString raya(61, u'=');
    const QStringList lineas{raya,
                             QStringLiteral(" "),
                             QStringLiteral("   INFORME DE INCIDENCIAS EN EL FICHERO:"),
                             QStringLiteral(" "),
                             QStringLiteral("   ") + fichero,
                             QStringLiteral(" "),
                             QStringLiteral("   Fecha: ") + hoy.toString(QStringLiteral("dd-MM-yyyy")),
                             QStringLiteral(" "),
                             raya,
                             incidencia};
    const QString ruta = carpeta + nombre;
    const QByteArray texto = (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!GrabarFicheroEntero(ruta, texto, nullptr, true)) return {};
    AbrirFicheroTexto(ruta);
    return ruta;
}

}  // namespace vex
