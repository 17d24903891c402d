// The modelo 714 file writer: one file per wealth-tax return, NIF + "1.714",
// one single line:
//
//   "<T714020240A0000>"                       17 characters
//   "<AUX>" 300 characters "</AUX>"            311: the language letter at 31,
//                                              the company that makes the program at 79
//   the page records, pages 1 to 11 in order,  each of its page's length, its
//     each followed by its continuation        opening and closing tags at both ends
//     records
//   "</T714020240A0000>"                       18
//
// A page of 2 to 8 without data is left out; one whose lists have more rows
// than its record holds gets continuation records ("C" at 12). Position 13
// of every record of pages 2 to 8 is the agency's, numeric: "0" (record
// design DR714_2024, sheets 714-02 to 714-08, field 6). The records go through a
// work file in the private temporary folder, which is always removed; the
// file is written whole or not at all.
#include "filing/Escritores.h"

#include "base/Textos.h"
#include "db/ReportarError.h"
#include "filing/FicherosPresentacion.h"
#include "filing/FormatearCampo.h"
#include "filing/modelo714/Patrimonio714Int.h"
#include "platform/Ficheros.h"

#include <QFile>

namespace vex::presentacion::patrimonio {

namespace {

const QString kEtiquetaFichero = QStringLiteral("T714020240A0000");
constexpr int kLongitudesPagina[Paginas + 1] = {0, 1100, 1500, 2000, 3100, 3100, 1600, 2100, 2200, 600, 500, 451};
constexpr int kPosicionContinuacion = 12;
constexpr int kPosicionReservada = 13;
constexpr int kCasillaFormaPago = 1210;

bool esPaginaDeListas(int pagina) { return pagina >= 2 && pagina <= 8; }

// A fresh record of the page: blanks between its tags; on the list pages
// the reserved "0" at 13, after "C" on a continuation record.
QString nuevoRegistro(int pagina, bool continuacion) {
    const QString numero = QString::number(pagina).rightJustified(2, u'0') + QStringLiteral("000");
    QString r(LongitudPagina(pagina), u' ');
    EscribirEn(r, 1, QStringLiteral("<T714") + numero + u'>', 11);
    if (continuacion) EscribirEn(r, kPosicionContinuacion, QStringLiteral("C"), 1);
    if (esPaginaDeListas(pagina)) EscribirEn(r, kPosicionReservada, QStringLiteral("0"), 1);
    const QString cierre = QStringLiteral("</T714") + numero + u'>';
    EscribirEn(r, static_cast<int>(r.size() - cierre.size()) + 1, cierre, static_cast<int>(cierre.size()));
    return r;
}

// The header with the auxiliary block.
QString cabeceraFichero(QChar idioma) {
    const QString aux = QString(30, u' ') + idioma + QString(47, u' ') + QLatin1String(EmpresaPresentadora) +
                        QString(213, u' ');
    return u'<' + kEtiquetaFichero + QStringLiteral("><AUX>") + aux + QStringLiteral("</AUX>");
}

// A number of units as 15 whole digits and 9 decimals, without separator.
QString veinticuatroCifras(const QString& valor) {
    const QString t = Recortar(valor);
    if (t.isEmpty()) return QString(24, u'0');
    const qsizetype coma = t.indexOf(u',');
    QString entero = (coma < 0 ? t : t.left(coma));
    entero.remove(u'.');
    const QString fraccion = coma < 0 ? QString() : t.mid(coma + 1);
    bool ok = true;
    for (const QChar c : entero + fraccion) ok = ok && c.isDigit();
    if (!ok) return QString(24, u'0');
    while (entero.startsWith(u'0')) entero.remove(0, 1);
    if (entero.size() > 15) throw ValorNoCabe(t, 24);
    return entero.rightJustified(15, u'0') + fraccion.left(9).leftJustified(9, u'0');
}

// Removes the work file however the writer ends.
class FicheroTrabajo {
public:
    explicit FicheroTrabajo(const QString& ruta) : f_(ruta) {}
    ~FicheroTrabajo() {
        f_.close();
        QFile::remove(f_.fileName());
    }
    FicheroTrabajo(const FicheroTrabajo&) = delete;
    FicheroTrabajo& operator=(const FicheroTrabajo&) = delete;

    bool escribir(const std::vector<QString>& registros) {
        if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        for (const QString& r : registros)
            if (f_.write(TextoAAnsi(r) + "\r\n") < 0) return false;
        f_.close();
        return true;
    }
    bool leer(QByteArray& contenido) {
        if (!f_.open(QIODevice::ReadOnly)) return false;
        contenido = f_.readAll();
        f_.close();
        return true;
    }
    QString error() const { return f_.errorString(); }

private:
    QFile f_;
};

class Escritor714 {
public:
    explicit Escritor714(EncargoFichero& e)
        : e_(e),
          f_{.tablas = e.tablas,
             .diseno = e.diseno,
             .personas = {},
             .casillas = e.casillas,
             .fecha = e.fechaDeclaracion,
             .codigo = e.codigo,
             .titular = e.titular,
             .fallo = false,
             .motivo = {}} {}

    bool escribir() {
        if (!abrirPersonas()) return false;
        e_.nombreBase = NombreBaseTitular(e_, f_.personas.nif, nombreTitular(), Modelo::Patrimonio714, &e_.motivo);
        if (e_.nombreBase.isEmpty()) return false;
        formaDePago();
        std::vector<QString> registros;
        if (!construir(registros)) return false;
        return grabar(registros);
    }

private:
    bool abrirPersonas() {
        QString motivo;
        bool hallado = false;
        const bool leido = conReintento(QString(), QStringLiteral("Generando PDF"), QString(), [&] {
            hallado = AbrirPersonas(f_.tablas, f_.codigo, f_.titular, f_.casillas, f_.personas, &motivo);
        });
        if (!leido) motivo = QStringLiteral("No se han podido leer los datos de identificación.");
        if (!leido || !hallado) e_.motivo = motivo;
        return leido && hallado;
    }

    // The filer's surnames and name, from the row AbrirPersonas found.
    QString nombreTitular() {
        const int fila = f_.titular.conjunta() || f_.titular == calc::Persona::Declarante ? slot::Contribuyentes
                         : f_.titular == calc::Persona::Conyuge                        ? slot::ConyugeMiembros
                                                                                        : slot::Miembros;
        return NombreFila(f_.tablas[fila]);
    }

    // Box 1210 says how the amount is paid: 2 charged to an account, 3 by
    // direct debit. Both need the account the file names; without one the
    // file says the way of paying is not stated (0), and the return is no
    // direct debit wherever the file reads the box.
    void formaDePago() {
        Moneda& pago = f_.casillas.at(kCasillaFormaPago);
        if ((pago == 2 || pago == 3) && !f_.personas.filaCuenta(0)) pago = Moneda();
    }

    // Every record of the file, page by page; false (with the reason) when
    // a value does not fit, the layout cannot be followed or a field or a
    // list could not be made.
    bool construir(std::vector<QString>& registros) {
        int p = 1;
        try {
            for (; p <= Paginas; ++p) {
                construirPagina(p, registros);
                if (f_.fallo) {
                    e_.motivo = f_.motivo;
                    return false;
                }
            }
            return true;
        } catch (const ValorNoCabe& e) {
            e_.motivo = e.mensaje();
            if (e_.motivo.endsWith(u'.')) e_.motivo.chop(1);
            e_.motivo += QStringLiteral(" de la página %1.").arg(p);
        } catch (const ErrorPaso& e) {
            e_.motivo = e.motivo();
        }
        return false;
    }

    void construirPagina(int p, std::vector<QString>& registros) {
        ImagenPagina imagen;
        BlanquearImagen(imagen);
        EstadoListas estado;
        QString registro = nuevoRegistro(p, false);
        bool hayDatos = false;
        primeraPasada(p, registro, imagen, estado, hayDatos);
        if (f_.fallo) return;
        if (!esPaginaDeListas(p)) {
            registros.push_back(registro);
            return;
        }
        segundaPasada(p, registro, imagen, false);
        const std::vector<Bloque> bloques = DistribuirLineasPatrimonio(estado);
        if (bloques.empty()) {
            if (hayDatos) registros.push_back(registro);
            return;
        }
        registros.push_back(registro);
        for (const Bloque& b : bloques) {
            for (int i = 1; i <= LineasImagen; ++i)
                imagen[static_cast<std::size_t>(i)] =
                    (i <= LineasBloque ? b[static_cast<std::size_t>(i)] : QString()).leftJustified(AnchoImagen, u' ', true);
            QString continuacion = nuevoRegistro(p, true);
            segundaPasada(p, continuacion, imagen, true);
            registros.push_back(continuacion);
        }
    }

    // The fields of the page, and the rows of its lists into the text image.
    void primeraPasada(int p, QString& registro, ImagenPagina& imagen, EstadoListas& estado, bool& hayDatos) {
        int grupo = -1;  // first line of the list group open
        for (int i = 0;; ++i) {
            const LineaDiseno& l = f_.diseno.linea(p, i);
            if (l.Linea == 0 || f_.fallo) break;
            if (l.Posicion != 0 && l.Repeticiones == 0) {
                GenerarPagina714(f_, p, i, registro, hayDatos);
            } else if (!esPaginaDeListas(p) || l.Longitud < 1) {
                continue;
            } else if (l.Repeticiones > 0) {
                if (grupo < 0) {
                    grupo = i;
                } else if (!l.ValorComparar.isEmpty()) {
                    GenerarListasPatrimonio(f_, p, grupo, i, imagen, estado);
                    grupo = -1;
                }
            } else {
                if (grupo >= 0) GenerarListasPatrimonio(f_, p, grupo, i - 1, imagen, estado);
                grupo = -1;
                GenerarPagina714(f_, p, i, registro, hayDatos);
            }
        }
    }

    // The rows of the lists cut from the text image into the record; a
    // continuation record also gets zeros in its other numeric fields.
    void segundaPasada(int p, QString& registro, const ImagenPagina& imagen, bool continuacion) {
        int grupo = -1;
        for (int i = 0;; ++i) {
            const LineaDiseno& l = f_.diseno.linea(p, i);
            if (l.Linea == 0) break;
            if (l.Longitud == 0) continue;
            if (l.Repeticiones > 0) {
                if (grupo < 0) {
                    grupo = i;
                } else if (!l.ValorComparar.isEmpty()) {
                    escribirFilas(p, grupo, i, registro, imagen);
                    grupo = -1;
                }
            } else if (continuacion && l.Formato != FormatoLinea::Texto) {
                EscribirEn(registro, l.Posicion, FormatearCampoAEAT(QStringLiteral("0"), l.Formato, l.Longitud, 0), l.Longitud);
            }
        }
    }

    void escribirFilas(int p, int primera, int ultima, QString& registro, const ImagenPagina& imagen) {
        const LineaDiseno& cierre = f_.diseno.linea(p, ultima);
        int posicion = f_.diseno.linea(p, primera).Posicion;
        for (int fila = 0; fila <= cierre.Repeticiones; ++fila) {
            const int t = cierre.Linea + fila;
            for (int i = primera; i <= ultima; ++i) {
                const LineaDiseno& l = f_.diseno.linea(p, i);
                const QString crudo = t >= 1 && t <= LineasImagen && l.Grupo >= 1
                                          ? imagen[static_cast<std::size_t>(t)].mid(l.Grupo - 1, l.LongitudMaxima)
                                          : QString();
                const QString valor = valorLista(p, l, crudo);
                if (!valor.isNull()) EscribirEn(registro, posicion, valor, l.Longitud);
                posicion += l.Longitud;
            }
        }
    }

    // A list value as its field takes it; a null text writes nothing.
    static QString valorLista(int p, const LineaDiseno& l, const QString& crudo) {
        if (l.Formato == FormatoLinea::Texto) {
            if (Recortar(crudo).isEmpty()) return {};
            return FormatearCampoAEAT(crudo, FormatoLinea::Texto, l.LongitudMaxima, 0);
        }
        QString v = crudo;
        if (Recortar(v).isEmpty() && (l.Longitud == 13 || l.Longitud == 5)) v = QStringLiteral("0");
        if (l.Formato == FormatoLinea::DecimalCuatro && p == 8) return veinticuatroCifras(v);
        if (l.Formato == FormatoLinea::Decimal && l.Longitud == 5) return FormatearCampoAEAT(v, FormatoLinea::Decimal, 3, 2);
        return FormatearCampoAEAT(v, l.Formato, l.Longitud, 0);
    }

    // The records through the work file, then the file itself, whole.
    bool grabar(const std::vector<QString>& registros) {
        FicheroTrabajo trabajo(DirectorioTemporal() + e_.nombreBase + QStringLiteral(".tmp"));
        std::vector<QString> lineas;
        lineas.reserve(registros.size());
        // A line end inside a value would move every field after it.
        for (QString r : registros) lineas.push_back(r.replace(u'\r', u' ').replace(u'\n', u' '));
        QByteArray contenido;
        if (!trabajo.escribir(lineas) || !trabajo.leer(contenido)) {
            e_.motivo = QStringLiteral("No se ha podido escribir el fichero de trabajo: %1").arg(trabajo.error());
            return false;
        }
        contenido.replace("\r", "").replace("\n", "");
        contenido = TextoAAnsi(cabeceraFichero(e_.idioma)) + contenido + TextoAAnsi(QStringLiteral("</") + kEtiquetaFichero + u'>');
        return GrabarFicheroEncargo(e_, Modelo::Patrimonio714, contenido);
    }

    EncargoFichero& e_;
    Fichero714 f_;
};

}  // namespace

int LongitudPagina(int pagina) { return pagina >= 1 && pagina <= Paginas ? kLongitudesPagina[pagina] : 0; }

}  // namespace vex::presentacion::patrimonio

namespace vex::presentacion {

bool GenerarFichero714(EncargoFichero& encargo) { return patrimonio::Escritor714(encargo).escribir(); }

}  // namespace vex::presentacion
