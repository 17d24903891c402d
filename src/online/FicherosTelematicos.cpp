#include "online/FicherosTelematicos.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "filing/TextoXML.h"
#include "online/Certificados.h"
#include "online/Companero.h"
#include "online/ElementosXMLInt.h"
#include "online/ServiciosAEAT.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"
#include "platform/ServicioMensajes.h"

#include <QFileInfo>

namespace vex::aeat {

namespace {

const QString kVentana = QStringLiteral("ValidarPat");
const QString kConectar = QStringLiteral("ConectarAEAT()");

const char kLenguajePDF[] = "LenguajePDF";
const char kPresentarDecla[] = "PresentarDecla";
const char kCerNIF[] = "PresentarDeclaCerNIF";
const char kCerNOM[] = "PresentarDeclaCerNOM";
const char kCerTOT[] = "PresentarDeclaCerTOT";
const char kCerHuella[] = "PresentarDeclaCerHuella";

QString general() { return QString::fromLatin1(ini::SeccionGeneral); }

// "1", "2" or "3" choose that entry; anything else the first.
int indiceGuardado(const char* clave) {
    const QString v = LeerIniLargo(general(), QString::fromLatin1(clave));
    return v == QLatin1String("1") ? 1 : v == QLatin1String("2") ? 2 : v == QLatin1String("3") ? 3 : 0;
}

QString fechaISO(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

const QString kSqlConyuge = QStringLiteral(
    "SELECT \"Codigo\", \"FechaValidezNIF\" FROM \"MiembrosUF\" WHERE %1 UPPER(\"NIF\") = ? AND \"Parentesco\" = ? "
    "ORDER BY \"Contador\"");
const QString kConyuge = QStringLiteral("Cónyuge");

// The request of a kind "Referencia": the browser companion with the
// reference number of the filer.
void conReferencia(const FicheroTelematico& f, const EntornoTelematico& e) {
    NumeroReferencia n;
    const std::optional<CamposContribuyente> pantalla = e.pantalla ? e.pantalla() : std::nullopt;
    const bool leido = conReintento(kVentana, kConectar, QString(), [&] {
        n = pantalla ? RetornaNumRef(f.nif(), *pantalla, *e.aplicacion)
                     : RetornaNumRefSQL(f.nif(), f.codigo, f.nombreFichero, *e.general, *e.aplicacion);
    });
    if (!leido) return;
    companero::Valores v;
    v.nif = f.nif();
    v.referencia = n.referencia;
    v.fecha = n.fecha;
    companero::EjecutarCompanero(e.carpetaPrograma,
                                 f.modelo == Modelo::Renta100 ? companero::Modo::Presentacion100
                                                              : companero::Modo::Presentacion714,
                                 v);
}

void directa(const FicheroTelematico& f, const QString& ruta, const QByteArray& contenido, const AjustesPresentacion& a,
             const EntornoTelematico& e) {
    PeticionPresentacion p;
    p.ruta = ruta;
    p.contenido = contenido;
    p.modelo = f.modelo;
    p.codigo = f.codigo;
    p.nifFirmante = a.nif;
    p.nombreFirmante = a.nombre;
    AccionesPresentacion acciones;
    acciones.confirmar = e.confirmar;
    acciones.enviar = e.enviar;
    acciones.certificado = [&a](https::IdentidadCliente& identidad) {
        return BuscarCertificado(CarpetaCertificados(), a.huella, a.titular, identidad);
    };
    PresentacionDirecta(p, *e.aplicacion, acciones);
}

const QString kComprobarNifs = QStringLiteral("ComprobarNifsFichero()");

// The NIFs of a code: the taxpayer's, its spouse's, and every member's.
struct NifsCodigo {
    bool existe = false;
    QString declarante, conyuge;
    QStringList todos;
};

QString nifComparable(const QString& nif) { return Recortar(nif).toUpper(); }

NifsCodigo leerNifsCodigo(const QString& codigo, db::BaseDatos& general, db::BaseDatos& aplicacion) {
    NifsCodigo n;
    db::Recordset c = db::abrirDynaset(general, QStringLiteral("SELECT \"NIF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                       {codigo});
    if (c.eof()) return n;
    n.existe = true;
    n.declarante = nifComparable(c.texto(QStringLiteral("NIF")));
    n.todos << n.declarante;
    db::Recordset m = db::abrirDynaset(aplicacion,
                                       QStringLiteral("SELECT \"NIF\", \"Parentesco\" FROM \"MiembrosUF\" WHERE \"Codigo\" "
                                                      "= ? ORDER BY \"Contador\""),
                                       {codigo});
    for (; !m.eof(); m.moverSiguiente()) {
        const QString nif = nifComparable(m.texto(QStringLiteral("NIF")));
        if (n.conyuge.isEmpty() && m.texto(QStringLiteral("Parentesco")) == kConyuge) n.conyuge = nif;
        n.todos << nif;
    }
    n.todos.removeAll(QString());
    return n;
}

QString descripcionCodigo(const QString& codigo, const NifsCodigo& n) {
    QString d = QStringLiteral("del código %1 (NIF %2").arg(codigo, n.declarante);
    if (!n.conyuge.isEmpty()) d += QStringLiteral(", cónyuge ") + n.conyuge;
    return d + u')';
}

// Where the agency's schema places the two NIFs of a modelo 100 document.
const RutaXML kRutaNifDeclarante{QStringLiteral("Declaracion"), QStringLiteral("DatosIdentificativos"),
                                 QStringLiteral("Declarante"), QStringLiteral("DPNIF_D")};
const RutaXML kRutaNifConyuge{QStringLiteral("Declaracion"), QStringLiteral("DatosIdentificativos"),
                              QStringLiteral("Conyuge"), QStringLiteral("DPNIF_C")};

// The NIFs of a modelo 100 document read as XML: only the elements at their
// places count. A document that is not well formed, or that names a person
// twice, gives no NIF and the reason.
NifsFichero leerNifsXML(const QString& texto) {
    const ElementosXML e = LeerElementosXML(texto, {kRutaNifDeclarante, kRutaNifConyuge});
    NifsFichero n;
    if (!e.error.isEmpty()) n.error = QStringLiteral("%1 (línea %2)").arg(e.error).arg(e.linea);
    if (n.error.isEmpty() && (e.valores[0].size() > 1 || e.valores[1].size() > 1))
        n.error = e.valores[0].size() > 1 ? QStringLiteral("tiene más de un NIF del declarante")
                                          : QStringLiteral("tiene más de un NIF del cónyuge");
    if (n.error.isEmpty()) {
        n.declarante = nifComparable(e.valor(0));
        n.conyuge = nifComparable(e.valor(1));
    }
    return n;
}

bool mismasPersonas(const NifsFichero& a, const NifsFichero& b) {
    return a.declarante == b.declarante && a.conyuge == b.conyuge && a.error.isEmpty() == b.error.isEmpty();
}

QString personasLeidas(const NifsFichero& n) {
    if (!n.error.isEmpty()) return n.error;
    QString d = QStringLiteral("declarante ") + (n.declarante.isEmpty() ? QStringLiteral("ninguno") : n.declarante);
    if (!n.conyuge.isEmpty()) d += QStringLiteral(", cónyuge ") + n.conyuge;
    return d;
}

// The NIFs of the file as the agency receives it, when it reads the same as
// written, as its check before sending reads it (PrepararFichero) and as it
// is presented (TextoPresentado); a line break or a TAB that splits a CDATA
// section, a comment or a record would otherwise show one person here and
// file another's return. Else the reason, naming the three readings.
NifsFichero nifsPresentados(const QByteArray& fichero, Modelo modelo, const QString& nombre, QString& motivo) {
    const NifsFichero escrito = LeerNifs(fichero, modelo);
    if (!escrito.error.isEmpty()) return escrito;
    const NifsFichero validado = LeerNifs(PrepararFichero(fichero, modelo, true), modelo);
    const NifsFichero presentado = LeerNifs(TextoPresentado(fichero), modelo);
    if (!mismasPersonas(escrito, validado) || !mismasPersonas(escrito, presentado))
        motivo = QStringLiteral("El fichero %1 no identifica a las mismas personas según se lea con o sin sus saltos de "
                                "línea y tabuladores (tal como está escrito: %2; tal como lo valida la AEAT: %3; tal "
                                "como se presenta: %4)")
                     .arg(nombre, personasLeidas(escrito), personasLeidas(validado), personasLeidas(presentado));
    return presentado;
}

}  // namespace

NifsFichero LeerNifs(const QByteArray& fichero, Modelo modelo) {
    const QString texto = AnsiATexto(fichero);
    NifsFichero n;
    if (modelo == Modelo::Renta100) return leerNifsXML(texto);
    // Positions count from the "<" of the page 1 record as 1.
    const qsizetype p = texto.indexOf(QLatin1String("<T71401000>"));
    if (p >= 0) n.declarante = nifComparable(texto.mid(p + 13, 9));
    return n;
}

QString ComprobarNifsFichero(const QByteArray& contenido, const QString& ruta, Modelo modelo, const QString& codigo,
                             db::BaseDatos& general, db::BaseDatos& aplicacion) {
    const QString fichero = QFileInfo(ruta).fileName();
    const QString noEnviado = QStringLiteral(": no se ha enviado.");
    QString distintas;
    const NifsFichero f = nifsPresentados(contenido, modelo, fichero, distintas);
    if (!distintas.isEmpty()) return distintas + noEnviado;
    if (!f.error.isEmpty()) return QStringLiteral("El fichero %1 %2").arg(fichero, f.error) + noEnviado;
    if (f.declarante.isEmpty())
        return QStringLiteral("El fichero %1 no contiene el NIF del declarante").arg(fichero) + noEnviado;
    NifsCodigo c;
    const QString clave = Recortar(codigo);
    if (!conReintento(kVentana, kComprobarNifs, QString(), [&] { c = leerNifsCodigo(clave, general, aplicacion); }))
        return QStringLiteral("No se han podido leer los NIF del código %1").arg(clave) + noEnviado;
    if (!c.existe) return QStringLiteral("El código %1 no existe").arg(clave) + noEnviado;
    if (!c.todos.contains(f.declarante))
        return QStringLiteral("El fichero %1 es la declaración del NIF %2, que no es %3")
                   .arg(fichero, f.declarante, descripcionCodigo(clave, c)) +
               noEnviado;
    if (!f.conyuge.isEmpty() && !c.todos.contains(f.conyuge))
        return QStringLiteral("El fichero %1 declara como cónyuge el NIF %2, que no es %3")
                   .arg(fichero, f.conyuge, descripcionCodigo(clave, c)) +
               noEnviado;
    return {};
}

QString NombreXML(const QString& ruta) {
    return presentacion::LeerValorXML(AnsiATexto(LeerFichero(ruta)), QStringLiteral("DP_APENOM_D"));
}

QString BuscarNombre(const QString& ruta) {
    const QString nif = QFileInfo(ruta).fileName().left(9).toUpper();
    const QString texto = AnsiATexto(LeerFichero(ruta)).toUpper();
    const qsizetype p = nif.isEmpty() ? -1 : texto.indexOf(nif);
    return p < 0 ? QString() : Recortar(texto.mid(p + nif.size(), 80));
}

std::vector<FicheroTelematico> CargarValores(const QString& lista, const QString& carpeta) {
    const QString c = carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
    std::vector<FicheroTelematico> r;
    for (const QString& entrada : lista.split(u'|', Qt::SkipEmptyParts)) {
        FicheroTelematico f;
        f.codigo = entrada.section(u',', 0, 0);
        const QString base = entrada.section(u',', 1);
        f.modelo = base.endsWith(u'0') ? Modelo::Renta100 : Modelo::Patrimonio714;
        f.nombreFichero = base + (f.modelo == Modelo::Renta100 ? QStringLiteral(".xml") : QStringLiteral(".714"));
        f.nombre = f.modelo == Modelo::Renta100 ? NombreXML(c + f.nombreFichero) : BuscarNombre(c + f.nombreFichero);
        r.push_back(std::move(f));
    }
    return r;
}

QString LineaLista(const FicheroTelematico& f) {
    return u' ' + f.codigo.leftJustified(12, u' ', true) + f.nombre.leftJustified(47, u' ', true) + f.nombreFichero;
}

AjustesPresentacion LeerAjustes() {
    AjustesPresentacion a;
    a.idioma = indiceGuardado(kLenguajePDF);
    a.tipo = static_cast<TipoPresentacion>(indiceGuardado(kPresentarDecla));
    a.nif = LeerIni(general(), QString::fromLatin1(kCerNIF));
    a.nombre = LeerIni(general(), QString::fromLatin1(kCerNOM));
    a.titular = LeerIni(general(), QString::fromLatin1(kCerTOT));
    a.huella = LeerIni(general(), QString::fromLatin1(kCerHuella));
    return a;
}

void GrabarAjustes(const AjustesPresentacion& a) {
    GrabarIni(general(), QString::fromLatin1(kLenguajePDF), QString::number(a.idioma));
    GrabarIni(general(), QString::fromLatin1(kPresentarDecla), QString::number(static_cast<int>(a.tipo)));
    GrabarIni(general(), QString::fromLatin1(kCerNIF), a.nif);
    GrabarIni(general(), QString::fromLatin1(kCerNOM), a.nombre);
    GrabarIni(general(), QString::fromLatin1(kCerTOT), a.titular);
    GrabarIni(general(), QString::fromLatin1(kCerHuella), a.huella);
}

QString CodigoIdioma() {
    static const char* const kCodigos[] = {"ES", "CA", "GL", "VA"};
    return QString::fromLatin1(kCodigos[indiceGuardado(kLenguajePDF)]);
}

NumeroReferencia RetornaNumRef(const QString& nif, const CamposContribuyente& pantalla, db::BaseDatos& aplicacion) {
    if (pantalla.nif.toUpper() == nif)
        return {Recortar(pantalla.referencia), fechaISO(leerFecha(Recortar(pantalla.fechaValidez)))};
    db::Recordset rs = db::abrirDynaset(aplicacion, kSqlConyuge.arg(QStringLiteral("\"Codigo\" = ? AND")),
                                        {Recortar(pantalla.codigo), nif, kConyuge});
    if (rs.eof()) return {};
    return {Recortar(pantalla.referenciaConyuge), fechaISO(rs.fecha(QStringLiteral("FechaValidezNIF")))};
}

NumeroReferencia RetornaNumRefSQL(const QString& nif, const QString& codigo, const QString& nombreFichero,
                                  db::BaseDatos& general, db::BaseDatos& aplicacion) {
    const QString sqlContribuyente = QStringLiteral(
        "SELECT \"BorradorDeclarante\", \"BorradorConyuge\", \"FechaValidezNIF\", \"NIF\" FROM \"Contribuyentes\" "
        "WHERE \"Codigo\" = ?");
    db::Recordset rs = db::abrirDynaset(general, sqlContribuyente, {Recortar(codigo)});
    if (!rs.eof()) {
        if (nombreFichero.left(9).toUpper() == Recortar(rs.texto(QStringLiteral("NIF"))).toUpper())
            return {Recortar(rs.texto(QStringLiteral("BorradorDeclarante"))),
                    fechaISO(rs.fecha(QStringLiteral("FechaValidezNIF")))};
        // The spouse's reference goes with the spouse's own date, or none.
        NumeroReferencia n{Recortar(rs.texto(QStringLiteral("BorradorConyuge"))), {}};
        db::Recordset c = db::abrirDynaset(aplicacion,
                                           QStringLiteral("SELECT \"FechaValidezNIF\" FROM \"MiembrosUF\" WHERE "
                                                          "\"Codigo\" = ? AND \"Parentesco\" = ? ORDER BY \"Contador\""),
                                           {Recortar(codigo), kConyuge});
        if (!c.eof()) n.fecha = fechaISO(c.fecha(QStringLiteral("FechaValidezNIF")));
        return n;
    }
    db::Recordset c = db::abrirDynaset(aplicacion, kSqlConyuge.arg(QString()), {nif, kConyuge});
    if (c.eof()) return {};
    NumeroReferencia n{{}, fechaISO(c.fecha(QStringLiteral("FechaValidezNIF")))};
    db::Recordset d = db::abrirDynaset(general, sqlContribuyente, {c.texto(QStringLiteral("Codigo"))});
    if (!d.eof()) n.referencia = Recortar(d.texto(QStringLiteral("BorradorConyuge")));
    return n;
}

void ValidarPatrimonio(ModoPeticion modo, const FicheroTelematico* fichero, const QString& carpeta,
                       const AjustesPresentacion& ajustes, const EntornoTelematico& entorno) {
    if (modo == ModoPeticion::Enviar && ajustes.tipo == TipoPresentacion::PorLotes) {
        AbrirPagina(QString::fromLatin1(kRutaLotes));
        return;
    }
    if (fichero) ConectarAEAT(*fichero, carpeta, modo, ajustes, entorno);
}

void ConectarAEAT(const FicheroTelematico& f, const QString& carpeta, ModoPeticion modo,
                  const AjustesPresentacion& ajustes, const EntornoTelematico& entorno) {
    const QString ruta = (carpeta.endsWith(u'/') ? carpeta : carpeta + u'/') + f.nombreFichero;
    if (modo != ModoPeticion::Enviar) {
        const ResultadoValidacion r =
            ValidarFichero(ruta, f.modelo, modo == ModoPeticion::Borrador, CodigoIdioma(), DirectorioTemporal());
        MostrarRespuesta(r, modo == ModoPeticion::Borrador);
        return;
    }
    const QByteArray contenido = LeerFichero(ruta);
    QString motivo = ComprobarNifsFichero(contenido, ruta, f.modelo, f.codigo, *entorno.general, *entorno.aplicacion);
    // Every way checks the result before the agency's check; the direct one,
    // which asks the NRC itself, the whole summary.
    if (motivo.isEmpty())
        motivo = ajustes.tipo == TipoPresentacion::Directa ? ComprobarResumen(contenido, f.modelo, ruta)
                                                           : ComprobarResultado(contenido, f.modelo, ruta);
    if (!motivo.isEmpty()) {
        avisar(motivo, kInformacion);
        return;
    }
    const ResultadoValidacion comprobacion = ValidacionModelos(f.modelo, contenido);
    if (comprobacion.tipo != TipoRespuesta::Pdf) {
        MostrarRespuesta(comprobacion, false);
        return;
    }
    switch (ajustes.tipo) {
    case TipoPresentacion::Referencia: conReferencia(f, entorno); break;
    case TipoPresentacion::Certificado:
        AbrirPagina(QString::fromLatin1(f.modelo == Modelo::Renta100 ? kRutaSesion100 : kRutaSesion714));
        break;
    case TipoPresentacion::Directa: directa(f, ruta, contenido, ajustes, entorno); break;
    case TipoPresentacion::PorLotes: break;  // the batch page, opened above
    }
}

}  // namespace vex::aeat
