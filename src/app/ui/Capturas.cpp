#include "app/ui/Capturas.h"

#include "app/ui/CapturasInt.h"
#include "app/ui/InstalarListados.h"
#include "app/ui/InstalarMantenimiento.h"
#include "app/ui/Notas.h"
#include "app/ui/PresentaInf.h"

#include "datamodel/Catalogo.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "records/FormatoCampo.h"
#include "records/Marco.h"
#include "records/ModeloPantalla.h"
#include "records/ui/DialogosCodigo.h"
#include "records/ui/VentanaEntrada.h"
#include "reports/ui/VentanaTomaDatos.h"
#include "screens/ContribuyentesSesion.h"
#include "screens/PantallaCategoria.h"
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaCategoria.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>

#include <memory>
#include <optional>
#include <set>

namespace vex {

// Defined by their qualified names, not inside the namespace: a source that
// brings them in with a using-declaration can then share a unity group with
// this one.

// The fields of the sample taxpayer that the category screens read.
std::optional<QString> capturas::campoMuestra(int indice, const QString& comunidad) {
    switch (indice) {
    case 0: return kCodigo;
    case 1: return QStringLiteral("GARCIA");
    case 2: return QStringLiteral("LOPEZ");
    case 3: return QStringLiteral("ANA");
    case 19: return QStringLiteral("12345678Z");
    case 27: return QStringLiteral("10-05-1980");
    case 29: return comunidad;
    case 30: return QStringLiteral("Casado");
    case 31: return QStringLiteral("Conjunta");
    case 55: return QStringLiteral("Mujer");
    default: return QString();
    }
}

void capturas::mostrarA(QWidget& w, QSize tamano) {
    w.setWindowState(Qt::WindowNoState);
    w.resize(tamano);
    // A change of size climbs from a field to its group and to the form one
    // posted event at a time.
    for (int k = 0; k < 6; ++k) QApplication::processEvents();
}

QString capturas::nombrePantalla(int numero) {
    return QStringLiteral("%1-%2").arg(numero + 1, 2, 10, QLatin1Char('0')).arg(PantallaDeCarpeta(numero));
}

namespace {

using capturas::campoMuestra;
using capturas::kCodigo;
using capturas::mostrarA;
using capturas::nombrePantalla;

// A value that fits a field's format code: a plausible text, amount, date or
// the first label of its list.
QString textoMuestra(const CampoPantalla& c) {
    const QString formato = c.tag.left(5);
    const QChar letra = formato.isEmpty() ? QChar() : formato.at(0);
    const int n = formato.mid(1, 2).toInt();
    if (letra == u'A') {
        if (n <= 2) return QStringLiteral("12").left(n);
        if (n <= 5) return QStringLiteral("28001").left(n);
        if (n == 9) return QStringLiteral("12345678Z");
        return QStringLiteral("TEXTO DE EJEMPLO").left(n);
    }
    if (letra == u'M') return QStringLiteral("Notas de ejemplo");
    if (letra == u'F') return n == 5 ? QStringLiteral("01-01") : QStringLiteral("15-03-2024");
    if (letra == u'n' || letra == u'N') return n <= 1 ? QStringLiteral("1") : QStringLiteral("12").left(n);
    if (letra == u'D' || letra == u'S') {
        const int enteros = n;
        if (enteros >= 7) return QStringLiteral("1.234,56");
        if (enteros >= 3) return QStringLiteral("125,00");
        // A percentage: the whole one is the longest such a field shows.
        return QStringLiteral("100,00");
    }
    if (letra == u'L') {
        const QStringList etiquetas = EtiquetasLista(CodigoFormato::leer(c.tag).parteLista);
        for (const QString& e : etiquetas)
            if (!e.trimmed().isEmpty()) return e;
    }
    return {};
}

bool vacio(const QString& t) {
    const QString r = t.trimmed();
    return r.isEmpty() || r == QLatin1String("0") || r == QLatin1String("0,00");
}

// Every empty or zero field that shows and takes typing gets its sample;
// what the row holds stays.
void rellenarMuestra(ModeloPantalla& m, const std::set<int>& salvo = {}) {
    for (int i : m.indices()) {
        const CampoPantalla* c = m.campo(i);
        if (!c || !c->visible || !c->habilitado || salvo.count(i) || !vacio(c->texto)) continue;
        const QString t = textoMuestra(*c);
        if (!t.isEmpty()) m.ponerTexto(i, t);
    }
}

QString capturarContribuyente(const EntornoCaptura& e) {
    SesionContribuyente sesion;
    if (!sesion.abrir(e.general, db::abrirTabla(e.general, QStringLiteral("Contribuyentes")), e.aplicacion)) return {};
    PantallaContribuyente ventana(sesion);
    ventana.resize(e.tamano);
    ventana.show();
    if (!ventana.activar()) return {};
    rellenarMuestra(sesion.modelo(), {0});
    mostrarA(ventana, e.tamano);
    const QString ruta = e.guardar(ventana, QStringLiteral("00-EntradaDatos"));
    e.guardarFormulario(ventana, QStringLiteral("00-EntradaDatos"));
    ventana.hide();
    return ruta;
}

// The taxpayer-code dialogs, each with the focus in its first code field
// and the browse image beside it: "codigos-<window>.png".
QStringList capturarDialogosCodigo(const EntornoCaptura& e) {
    db::Recordset contribuyentes = db::abrirTabla(e.general, QStringLiteral("Contribuyentes"));
    const ContextoDialogosCodigo c{&contribuyentes, &e.general, {}};
    std::vector<std::unique_ptr<DialogoCodigo>> dialogos;
    dialogos.push_back(std::make_unique<SelecUnCodigo>(c));
    dialogos.push_back(std::make_unique<SelecCodigo>(c, QStringLiteral("1")));
    dialogos.push_back(std::make_unique<SelecSocio>(c));
    dialogos.push_back(std::make_unique<LimitesCod>(c, QString()));
    dialogos.push_back(std::make_unique<LimitesMat>(c));
    QStringList rutas;
    for (const auto& d : dialogos) {
        d->show();
        QApplication::setActiveWindow(d.get());
        d->campo(0)->setFocus();
        for (int k = 0; k < 5; ++k) QApplication::processEvents();
        rutas << e.guardar(*d, QStringLiteral("codigos-") + d->objectName());
        d->hide();
    }
    return rutas;
}

// Whether the sample taxpayer has rows in `tabla` (a table of the schema).
bool tieneFilas(db::BaseDatos& bd, const QString& tabla) {
    return db::abrirDynaset(bd, QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE Codigo = ?").arg(db::BaseDatos::citar(tabla)),
                            {kCodigo})
               .entero(QStringLiteral("n")) > 0;
}

// The screen of category `numero`; with `campoLista`, also a second picture
// ("-lista") with that field's drop-down open.
QStringList capturarCategoria(const EntornoCaptura& e, int numero, const QString& comunidad, const QString& nombre,
                              int campoLista = -1) {
    // A screen without rows is pictured on a new one, which the sample data
    // folder does not keep: it holds what the scripts typed.
    const QString tabla = TablaCarpeta(numero, comunidad);
    const bool vacia = !tabla.isEmpty() && !tieneFilas(e.aplicacion, tabla);
    QStringList rutas;
    OpcionesCategoria o;
    o.contribuyente = [comunidad](int i) { return campoMuestra(i, comunidad); };
    o.bases.legal = e.legal;
    o.trasActivar = [&](VentanaEntrada& v, SesionCategoria& s) {
        rellenarMuestra(s.modelo());
        mostrarA(v, e.tamano);
        rutas << e.guardar(v, nombre);
        e.guardarFormulario(v, nombre);
        if (QLineEdit* campo = v.campo(campoLista)) {
            QApplication::setActiveWindow(&v);
            campo->setFocus();
            QApplication::processEvents();
            s.modelo().abrirLista(campoLista);  // as a click on the field opens it
            for (int k = 0; k < 3; ++k) QApplication::processEvents();
            rutas << e.guardar(v, nombre + QStringLiteral("-lista"));
        }
        v.done(QDialog::Rejected);
    };
    abrirPantallaCategoria(numero, kCodigo, e.aplicacion, o);
    if (vacia)
        e.aplicacion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Codigo = ?").arg(db::BaseDatos::citar(tabla)), {kCodigo});
    return rutas;
}

}  // namespace

QString EntornoCaptura::guardar(QWidget& ventana, const QString& nombre) const {
    const QString ruta = QDir(carpeta).filePath(nombre + QStringLiteral(".png"));
    return ventana.grab().save(ruta, "PNG") ? ruta : QString();
}

QString EntornoCaptura::guardarFormulario(VentanaEntrada& ventana, const QString& nombre) const {
    QWidget* formulario = ventana.areaCampos()->widget();
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("formularios/") + nombre + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(ruta).path());
    return formulario && formulario->grab().save(ruta, "PNG") ? ruta : QString();
}

QStringList CapturarPantallasEntrada(const EntornoCaptura& e) {
    QStringList r;
    r << capturarContribuyente(e);
    for (int n = 0; n <= 13; ++n) {
        const QString pantalla = PantallaDeCarpeta(n);
        if (n != 11) {
            // The movable-capital screen shows the longest value list open ("Clave renta").
            r << capturarCategoria(e, n, QStringLiteral("12"), nombrePantalla(n), n == 3 ? 3 : -1);
            continue;
        }
        // The regional screen of every community, those without deductions included.
        for (int c = 1; c <= 19; ++c) {
            const QString comunidad = QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
            r << capturarCategoria(e, n, comunidad, QStringLiteral("12-DedAuto-%1").arg(comunidad));
        }
    }
    r.removeAll(QString());
    return r;
}

const std::vector<std::pair<QString, Capturador>>& capturadores() {
    // The typed entries first: the pictures of the screens then show their rows.
    static const std::vector<std::pair<QString, Capturador>> lista = {
        {QStringLiteral("Entradas tecleadas y subpantallas"), &CapturarEntradasTecleadas},
        {QStringLiteral("Pantallas de entrada"), &CapturarPantallasEntrada},
        {QStringLiteral("Mantenimiento"), &CapturarVentanasMantenimiento},
        {QStringLiteral("Toma previa de datos"), &CapturarTomaDatos},
        {QStringLiteral("Presentar información"), &CapturarPresentaInf},
        {QStringLiteral("Notas"), &CapturarNotas},
        {QStringLiteral("Diálogos de códigos"), &capturarDialogosCodigo},
    };
    return lista;
}

bool CapturarVentanas(const QString& datos, const QString& salida, QSize tamano, QStringList* escritas,
                      QString* error) {
    QDir().mkpath(salida);
    // The sample taxpayer's data folder stays, as private as any data folder.
    if (!rutas::crearCarpetaPrivada(datos)) {
        if (error) *error = QStringLiteral("No se puede crear la carpeta de datos %1").arg(datos);
        return false;
    }
    db::BaseDatos general;
    db::BaseDatos aplicacion;
    const QString rutaGeneral = QDir(datos).filePath(QStringLiteral("GEN25.MDB"));
    const QString rutaAplicacion = QDir(datos).filePath(QStringLiteral("VEX25.MDB"));
    QFile::remove(rutaGeneral);
    QFile::remove(rutaAplicacion);
    if (!general.crear(rutaGeneral) || !crearTablas(general, BaseEsquema::General) || !aplicacion.crear(rutaAplicacion) ||
        !crearTablas(aplicacion, BaseEsquema::Aplicacion)) {
        if (error) *error = QStringLiteral("No se pueden crear las bases de datos en %1").arg(datos);
        return false;
    }
    general.ejecutar(QStringLiteral("INSERT INTO Contribuyentes (Codigo, Apl2, Apellido1, Apellido2, Nombre, Nif, "
                                    "ComunidadAutonoma, EstadoCivil, FechaNacimiento, Sexo, TipoVia, Domicilio, "
                                    "TipoNumeracion) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {kCodigo, campoMuestra(1, {}).value(), campoMuestra(2, {}).value(), campoMuestra(3, {}).value(),
                      campoMuestra(19, {}).value(), QStringLiteral("12"), QStringLiteral("C-Casado"),
                      QDate(1980, 5, 10), QStringLiteral("M-Mujer"), QStringLiteral("CALLE"), QStringLiteral("MAYOR"),
                      QStringLiteral("NUM")});
    // The module parameters, from the program folder's reference database.
    db::BaseDatos legal;
    const QString rutaLegal = QDir(rutas::carpetaPrograma())
                                  .filePath(QLatin1String(CarpetaEjercicio) + u'/' + QLatin1String(FicheroBDLegal));
    bool conLegal = false;
    try {
        conLegal = QFileInfo::exists(rutaLegal) && legal.abrir(rutaLegal, db::Modo::SoloLectura);
    } catch (const db::ErrorBD&) {
        conLegal = false;
    }
    const EntornoCaptura entorno{general, aplicacion, conLegal ? &legal : nullptr, kCodigo, salida, tamano};
    for (const auto& [nombre, capturar] : capturadores()) {
        const QStringList hechas = capturar(entorno);
        if (escritas) *escritas << hechas;
    }
    return true;
}

}  // namespace vex
