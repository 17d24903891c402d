#include "app/ui/Principal.h"

#include "app/full/Actualizacion.h"
#include "app/full/ManualAEAT.h"
#include "app/Instalacion.h"
#include "app/MensajesInt.h"
#include "app/Opciones.h"
#include "app/CarpetaDatos.h"
#include "app/full/Arranque.h"
#include "platform/Programa.h"
#include "app/CarpetasPrograma.h"
#include "app/BasesPrograma.h"
#include "base/Colores.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "app/ui/AcercaDe.h"
#include "app/ui/EnProceso.h"
#include "app/ui/EtiquetaPulsableInt.h"
#include "app/ui/QdvSalir.h"
#include "app/ui/VentanaColores.h"
#include "platform/network/Activacion.h"
#include "platform/Escritorio.h"
#include "platform/ServicioMensajes.h"
#include "platform/ui/CambiosSinGrabar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <unistd.h>

namespace vex {

namespace {

struct DefOpcion {
    int indice;
    int seccion;
    const char* titulo;
};

// The page: section by section, in the order shown.
const DefOpcion kOpciones[] = {
    {0, 0, "Entrada de datos"},
    {14, 0, "Toma previa de datos"},
    {15, 0, "Gestión de códigos"},
    {16, 0, "Teléfonos y email"},
    {1, 1, "Solicitar número de referencia"},
    {2, 1, "Importación datos fiscales (nuevos declarantes)"},
    {3, 1, "Estado de la declaración"},
    {51, 1, "Modelos enviados (presentación directa)"},
    {26, 1, "Revisión rentas presentadas"},
    {9, 2, "Ficha del contribuyente"},
    {10, 2, "Contribuyentes"},
    {11, 2, "Resumen de datos"},
    {12, 2, "Resultado de declaraciones"},
    {13, 2, "Importes pendientes de compensar"},
    {7, 2, "Devolución prestaciones maternidad"},
    {17, 2, "Edición de cartas"},
    {18, 2, "Etiquetas postales"},
    {100, 3, ""},
    {101, 3, ""},
    {102, 3, ""},
    {103, 3, ""},
    {112, 3, "Ejercicios anteriores"},
    {120, 3, ""},
    {121, 3, ""},
    {6, 4, "Cambiar el color"},
    {20, 4, "Utilidades para base de datos"},
    {19, 4, "Manual de la A.E.A.T."},
    {22, 4, "Manual de ayuda"},
    {23, 4, "Acerca de Vex"},
    {110, 4, "Cambiar directorio de datos"},
    {111, 4, "Traspaso de datos"},
    {113, 4, "Actualizar versión"},
    {4, 5, "Modelo 100 / 714"},
    {5, 5, "Modelo 102"},
    {24, 5, "Modelo 108"},
};

const char* const kTitulos[] = {"Datos generales", "Accesos a la A.E.A.T.", "Listados",
                                "Acceder a ...",   "Utilidades",            "Liquidaciones"};

// Options that first check that there is at least one taxpayer.
const std::set<int> kNecesitanContribuyente = {1, 3, 5, 7, 9, 10, 11, 12, 13, 16, 17, 18, 24};

// The hourglass while an option runs; the normal pointer again before any
// message box and when it returns.
struct RelojArena {
    RelojArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojArena() { QApplication::restoreOverrideCursor(); }
};

// The strokes of Puntas, in twips from the window's top left: from x = 1700
// to the right edge, lines 6 pixels wide at y = 1140 (10119267, the
// program's colour for them) and at 1220 and 1240 (200, 208, 232), and a
// band from 1160 to 1205 (160, 173, 214). They follow the window's width.
class TrazosPuntas : public QWidget {
public:
    explicit TrazosPuntas(QWidget* ventana) : QWidget(ventana) {
        setObjectName(QStringLiteral("Puntas"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        ventana->installEventFilter(this);
        seguir();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == parent() && evento->type() == QEvent::Resize) seguir();
        return QWidget::eventFilter(objeto, evento);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        linea(p, 1140, colorVB(10119267));
        p.fillRect(0, px(1160) - arriba(), width(), px(1205) - px(1160), QColor(160, 173, 214));
        linea(p, 1220, QColor(200, 208, 232));
        linea(p, 1240, QColor(200, 208, 232));
    }

private:
    static constexpr int kTwipsPorPixel = 15;
    static constexpr int kGrosor = 6;
    static int px(int twips) { return twips / kTwipsPorPixel; }
    static int arriba() { return px(1140) - kGrosor / 2; }
    // A colour value with red in its low byte.
    static QColor colorVB(int valor) { return QColor(valor & 0xff, (valor >> 8) & 0xff, (valor >> 16) & 0xff); }
    void linea(QPainter& p, int y, const QColor& color) {
        p.fillRect(0, px(y) - kGrosor / 2 - arriba(), width(), kGrosor, color);
    }
    void seguir() {
        const int izquierda = px(1700);
        setGeometry(izquierda, arriba(), std::max(0, parentWidget()->width() - izquierda),
                    px(1240) + kGrosor / 2 - arriba());
    }
};

}  // namespace

Principal::Principal(const QDate& hoy, QWidget* padre) : QMainWindow(padre), arranque_(hoy), hoy_(hoy) {
    setObjectName(QStringLiteral("Principal"));
    finInmediato_ = [] {
        std::fflush(nullptr);
        ::_exit(0);
    };
    InstalarAvisoEsperaBDTemp([this](const QString& texto) { avisarEspera(texto); });
    arranque_.cargar();
    construir();
    construirMenus();
    aplicarColores();
    actualizarOpciones();
    MsgVerAuto(arranque_.avisoVersion());

    if (const QScreen* pantalla = QGuiApplication::primaryScreen(); pantalla && pantalla->size().height() < 534) {
        mensajes().mensaje(QStringLiteral("Para trabajar con este programa la resolución de la pantalla de su monitor "
                                          "ha de ser de 1024x768 píxeles. Utilice la opción de 'Configuración' del "
                                          "apartado 'Propiedades de la Pantalla'."),
                           Botones::Aceptar, Icono::Informacion, kInformacion);
    }
}

Principal::~Principal() {
    InstalarAvisoEsperaBDTemp({});
    // A window destroyed without closing still leaves nothing open.
    if (!terminado_ && !sinConfirmarSalida_) Arranque::terminar({}, actualizacionPendiente_);
}

void Principal::construir() {
    setWindowTitle(QLatin1String(TituloAplicacion));
    resize(1004, 720);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* todo = new QVBoxLayout(central);
    todo->setSpacing(4);

    // Header: year band, caption, version and date.
    auto* cabecera = new QHBoxLayout;
    lbEjercicio_ = new QLabel(QStringLiteral("2024"), central);
    lbEjercicio_->setObjectName(QStringLiteral("LbEjercicio"));
    QFont grande = lbEjercicio_->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 2);
    lbEjercicio_->setFont(grande);
    lbEjercicio_->setMargin(6);
    auto* nombre = new QLabel(QStringLiteral("Renta y Patrimonio"), central);
    QFont medio = nombre->font();
    medio.setBold(true);
    medio.setPointSizeF(medio.pointSizeF() * 1.5);
    nombre->setFont(medio);
    imNav_ = new QLabel(central);
    imNav_->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(24, 24));
    imNav_->setCursor(Qt::WhatsThisCursor);
    imNav_->setVisible(EpocaFestiva(hoy_));
    imNav_->setToolTip(QStringLiteral(" QDV les desea Felices Fiestas y un próspero Año Nuevo "));
    lbVer_ = new QLabel(QStringLiteral("Versión ") + QLatin1String(VersionAplicacion), central);
    // In Spanish whatever the machine's locale.
    lbFecha_ = new QLabel(QLocale(QLocale::Spanish, QLocale::Spain).toString(hoy_, QLocale::LongFormat), central);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(lbVer_, 0, Qt::AlignRight);
    derecha->addWidget(lbFecha_, 0, Qt::AlignRight);
    cabecera->addWidget(lbEjercicio_);
    cabecera->addWidget(nombre);
    cabecera->addWidget(imNav_);
    cabecera->addStretch();
    cabecera->addLayout(derecha);
    todo->addLayout(cabecera);
    for (int i = 0; i < 5; ++i) {
        auto* linea = new QFrame(central);
        linea->setObjectName(QStringLiteral("LineaSup%1").arg(i));
        linea->setFixedHeight(i == 2 ? 4 : 2);
        linea->setAutoFillBackground(true);
        lineas_ << linea;
        todo->addWidget(linea);
    }

    lbVerAuto_ = new QLabel(QStringLiteral("Si desea comprobar si existe una versión más actualizada de este programa "
                                           "utilice la opción de 'Actualización automática de versiones'."),
                            central);
    lbVerAuto_->setObjectName(QStringLiteral("LbVerAuto"));
    lbVerAuto_->setWordWrap(true);
    lbVerAuto_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    todo->addWidget(lbVerAuto_);

    // The options in six sections, three columns.
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(40);
    QVBoxLayout* columnas[6];
    for (int s = 0; s < 6; ++s) {
        auto* caja = new QVBoxLayout;
        auto* titulo = new QLabel(QString::fromUtf8(kTitulos[s]), central);
        titulo->setObjectName(QStringLiteral("LbTit%1").arg(s));
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        titulo->setFont(f);
        titulos_ << titulo;
        caja->addWidget(titulo);
        columnas[s] = caja;
        rejilla->addLayout(caja, s / 3, s % 3, Qt::AlignTop);
    }
    const std::vector<AplicacionSuite> suite = AplicacionesSuite();
    for (const DefOpcion& d : kOpciones) {
        QString texto = QString::fromUtf8(d.titulo);
        if (d.indice >= 100 && d.indice <= 103) texto = suite[d.indice - 100].nombre;
        if (d.indice == 120) texto = WebFabricante();
        if (d.indice == 121) texto = CorreoSoporte();
        auto* l = new EtiquetaPulsable(QStringLiteral("•  ") + texto, central);
        l->setObjectName(QStringLiteral("LbOp%1").arg(d.indice));
        l->setCursor(Qt::PointingHandCursor);
        l->setFocusPolicy(Qt::NoFocus);
        const int i = d.indice;
        l->alPulsar = [this, i] { LbOp_Click(i); };
        l->alEntrar = [this, i] { resaltar(i); };
        l->alSalir = [this] { resaltar(-1); };
        if (i >= 100 && i <= 103) {
            l->setToolTip(suite[i - 100].nombre);
            l->setVisible(!suite[i - 100].codigo.isEmpty());
        }
        if (i == 120 || i == 121) l->setVisible(!texto.trimmed().isEmpty());
        opciones_[i] = l;
        columnas[d.seccion]->addWidget(l);
    }
    for (auto* c : columnas) c->addStretch();
    todo->addLayout(rejilla);
    todo->addStretch(1);

    auto* inferior = new QFrame(central);
    inferior->setObjectName(QStringLiteral("LineaInferior"));
    inferior->setFixedHeight(2);
    inferior->setAutoFillBackground(true);
    lineas_ << inferior;
    todo->addWidget(inferior);
    lbPathDatos_ = new EtiquetaPulsable(central);
    lbPathDatos_->setObjectName(QStringLiteral("LbPathDatos"));
    lbPathDatos_->setCursor(Qt::PointingHandCursor);
    lbPathDatos_->alPulsar = [this] {
        MsgVerAuto(false);
        CambiarDirectorioDatos();
    };
    todo->addWidget(lbPathDatos_);
    setFocusPolicy(Qt::StrongFocus);
}

void Principal::construirMenus() {
    auto nuevo = [this](int opcion, const QString& titulo, std::initializer_list<const char*> entradas) {
        auto* m = new QMenu(titulo, this);
        for (const char* e : entradas) m->addAction(QString::fromUtf8(e))->setEnabled(false);
        menus_[opcion] = m;
        return m;
    };
    // Codes and database utilities open windows of database maintenance and
    // value search; they are enabled when those windows are installed.
    nuevo(15, QStringLiteral("Gestión de Códigos"), {"Duplicar", "Cambiar", "Importar", "Exportar"});
    const QList<QAction*> codigos = menus_.at(15)->actions();
    for (int i = 0; i < 4; ++i) {
        const bool cambio = i < 2;
        codigos[i]->setEnabled(cambio ? static_cast<bool>(pantallas().cambiarDuplicarCodigo)
                                      : static_cast<bool>(pantallas().intercambioCodigos));
        const QChar modo = QStringLiteral("DCIE")[i];
        connect(codigos[i], &QAction::triggered, this, [this, cambio, modo] {
            if (!cambio) {
                if (pantallas().intercambioCodigos) pantallas().intercambioCodigos(modo);
            } else if (pantallas().cambiarDuplicarCodigo && avisoSinRegistros()) {
                pantallas().cambiarDuplicarCodigo(modo, QString());
            }
        });
    }
    nuevo(20, QStringLiteral("Utilidades para Base de Datos"), {"Buscar un Valor", "Analizar la Base de Datos"});
    QAction* buscarValor = menus_.at(20)->actions().at(0);
    buscarValor->setEnabled(static_cast<bool>(pantallas().buscarValor));
    connect(buscarValor, &QAction::triggered, this, [this] {
        if (pantallas().buscarValor && avisoSinRegistros()) pantallas().buscarValor();
    });
    QAction* analizar = menus_.at(20)->actions().at(1);
    analizar->setEnabled(static_cast<bool>(pantallas().analizarBD));
    connect(analizar, &QAction::triggered, this, [this] {
        if (!pantallas().analizarBD) return;
        RelojArena reloj;
        if (!pantallas().analizarBD()) cerrarSinPreguntar();
    });
    QMenu* manual = nuevo(19, QStringLiteral("Manual de la A.E.A.T."), {"Tomo 1", "Tomo 2. Ded. Autonómicas"});
    const QList<QAction*> tomos = manual->actions();
    connect(tomos[0], &QAction::triggered, this, [this] { abrirManual(false); });
    connect(tomos[1], &QAction::triggered, this, [this] { abrirManual(true); });
}

void Principal::aplicarColores() {
    const ColoresAplicacion& c = Colores();
    lbEjercicio_->setStyleSheet(QStringLiteral("color: %1; background: %2").arg(css(c.blanco), css(c.titulo)));
    for (QLabel* t : titulos_) t->setStyleSheet(QStringLiteral("color: %1").arg(css(c.seccion)));
    const quint32 colLineas[6] = {c.color[4], c.color[3], c.color[1], c.color[0], c.titulo, c.color[2]};
    for (int i = 0; i < lineas_.size() && i < 6; ++i)
        lineas_[i]->setStyleSheet(QStringLiteral("background: %1").arg(css(colLineas[i])));
    for (auto& [i, l] : opciones_)
        l->setStyleSheet(QStringLiteral("QLabel { color: %1 } QLabel:disabled { color: gray }").arg(css(c.color[2])));
    lbPathDatos_->setStyleSheet(QStringLiteral("color: %1").arg(css(c.color[2])));
}

void Principal::actualizarOpciones() {
    const Pantallas& p = pantallas();
    const bool hayManual = QFileInfo::exists(PathAplicacion() + QLatin1String(CarpetaEjercicio) + QStringLiteral("/Manual1.Pdf"));
    for (auto& [i, l] : opciones_) {
        bool activa;
        switch (i) {
        case 0: activa = static_cast<bool>(p.entradaDatos); break;
        case 4: activa = static_cast<bool>(p.presentacion); break;
        case 6: case 17: case 18: case 22: case 23: case 110: case 112: case 113: case 120: case 121:
            activa = true;
            break;
        case 100: case 101: case 102: case 103: activa = true; break;
        case 111: activa = p.traspasoEjercicio && arranque_.traspasoHabilitado(); break;
        case 15: case 20: {
            activa = false;
            for (QAction* a : menus_.at(i)->actions()) activa = activa || a->isEnabled();
            break;
        }
        case 19: activa = hayManual; break;
        default: activa = p.opciones.count(i) > 0;
        }
        l->setEnabled(activa);
    }
    // The manual entry is there only when the manual is installed; a volume
    // not installed is read on the agency's pages.
    opciones_.at(19)->setVisible(hayManual);
    for (QAction* tomo : menus_.at(19)->actions()) tomo->setEnabled(hayManual);
}

void Principal::actualizarPathDatos() {
    lbPathDatos_->setText(PathDatos().isEmpty() ? QString() : QStringLiteral("Directorio de Datos en  ") + PathDatos());
}

bool Principal::iniciar(const QString& lineaComandos) {
    sinConfirmarSalida_ = false;
    const Arranque::Fin fin = arranque_.primeraActivacion();
    if (fin == Arranque::Fin::TerminarYa) {
        sinConfirmarSalida_ = true;
        terminado_ = true;
        CerrarTodasBDs();
        return false;
    }
    actualizarPathDatos();
    actualizarOpciones();
    if (fin == Arranque::Fin::Cerrar) {
        cerrarSinPreguntar();
        return false;
    }
    ProcesarLineaComandos(lineaComandos);
    return true;
}

EtiquetaPulsable* Principal::opcion(int indice) const {
    const auto it = opciones_.find(indice);
    return it == opciones_.end() ? nullptr : it->second;
}

QMenu* Principal::menuEmergente(int indice) const {
    const auto it = menus_.find(indice);
    return it == menus_.end() ? nullptr : it->second;
}

void Principal::MsgVerAuto(bool mostrar) { lbVerAuto_->setVisible(mostrar); }
bool Principal::avisoVersionVisible() const { return !lbVerAuto_->isHidden(); }
QString Principal::textoPathDatos() const { return lbPathDatos_->text(); }

void Principal::establecerConfirmacionSalida(std::function<bool()> confirmar) { confirmarSalida_ = std::move(confirmar); }

void Principal::avisarEspera(const QString& texto) {
    if (texto.isEmpty()) {
        espera_.reset();
        return;
    }
    // Shown once; every later word lets it (and the rest of the program) paint.
    if (!espera_) espera_.reset(VerEnProceso(texto, this));
    else QApplication::processEvents();
}

namespace {

// The windows that may hold unsaved changes, the innermost first (a
// sub-screen before the screen it was opened from).
std::vector<std::pair<QWidget*, CambiosSinGrabar*>> ventanasConCambios() {
    std::vector<std::pair<int, std::pair<QWidget*, CambiosSinGrabar*>>> porNivel;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* c = dynamic_cast<CambiosSinGrabar*>(w);
        if (!c || !w->isVisible()) continue;
        int nivel = 0;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) ++nivel;
        porNivel.push_back({nivel, {w, c}});
    }
    std::stable_sort(porNivel.begin(), porNivel.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<QWidget*, CambiosSinGrabar*>> r;
    for (const auto& n : porNivel) r.push_back(n.second);
    return r;
}

QString nombreSenal(int senal) {
    switch (senal) {
    case SIGHUP: return QStringLiteral("SIGHUP, el fin de la sesión del usuario");
    case SIGTERM: return QStringLiteral("SIGTERM, la orden de terminar del sistema o del fin de la sesión");
    case SIGINT: return QStringLiteral("SIGINT, la interrupción (Ctrl+C) desde el terminal que lo inició");
    default: return QStringLiteral("%1").arg(senal);
    }
}

// The error report of a session's end that dropped the unsaved changes of
// `ventanas`, written where every report goes (Error.Txt).
void informarCambiosDescartados(int senal, const QStringList& ventanas) {
    DatosInformeError d;
    d.aplicacion = QLatin1String(IdAplicacion) + QStringLiteral(" - Versión ") + QLatin1String(VersionAplicacion);
    d.modulo = QLatin1String(TituloAplicacion);
    d.rutina = QStringLiteral("Form_QueryUnload()");
    d.numero = QString::number(senal);
    d.descripcion = QStringLiteral("El programa ha recibido la señal %1 y se ha cerrado sin que nadie pudiera "
                                   "contestar «¿ Grabar antes de Salir ?»: se han descartado los cambios sin grabar "
                                   "de %2. Lo grabado antes sigue como estaba.")
                        .arg(nombreSenal(senal), QStringLiteral("«") + ventanas.join(QStringLiteral("», «")) +
                                                     QStringLiteral("»"));
    // Nobody sees a window now: what keeps the report from its file goes
    // to the error output.
    if (QString rechazo; GrabarInformeError(MensajeInformeError(d, QString()), &rechazo).isEmpty() && !rechazo.isEmpty())
        std::fputs((rechazo + u'\n').toUtf8().constData(), stderr);
}

}  // namespace

void Principal::establecerFinInmediato(std::function<void()> fin) { finInmediato_ = std::move(fin); }

void Principal::terminarSesion(int senal) {
    if (terminado_) return;
    // Nobody is there to answer: every question takes its first answer
    // unseen (a lock retried a bounded number of times).
    ServicioMensajes& servicio = mensajes();
    instalarServicioMensajes(nullptr);
    QStringList descartadas;
    std::vector<CambiosSinGrabar*> conCambios;
    for (const auto& [ventana, cambios] : ventanasConCambios()) {
        if (!cambios->cambiosSinGrabar()) continue;
        descartadas << ventana->windowTitle();
        conCambios.push_back(cambios);
    }
    // A save waiting on a question is undone whole before anything else.
    for (db::BaseDatos* bd : {&BDGeneral(), &BDAplicacion(), &BDTemporal()}) bd->deshacerTransaccion();
    for (CambiosSinGrabar* c : conCambios) c->descartarCambios();
    terminado_ = true;
    sinConfirmarSalida_ = true;
    espera_.reset();
    // As «Salir»: every database closed (the temporary one's mark goes), no
    // other application started, the pending update key cleared unless an
    // update is on its way.
    Arranque::terminar({}, actualizacionPendiente_);
    if (!descartadas.isEmpty()) informarCambiosDescartados(senal, descartadas);
    instalarServicioMensajes(&servicio);
    finInmediato_();
}

void Principal::resaltar(int indice) {
    for (auto& [i, l] : opciones_) {
        QFont f = l->font();
        if (f.bold() != (i == indice)) {
            f.setBold(i == indice);
            l->setFont(f);
        }
    }
}

bool Principal::avisoSinRegistros() {
    qint64 filas = 0;
    if (RsContribuyentes().abierto())
        conReintento(kInformacion, QStringLiteral("AvisoSinRegistros()"), QStringLiteral("Contribuyentes"),
                     [&] { filas = RsContribuyentes().numeroRegistros(); });
    if (filas > 0) return true;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    mensajes().mensaje(QStringLiteral("No hay ningún registro en la dase de datos. Utilice la opción 'Entrada de "
                                      "Datos' del menú principal para añadir algún Código y poder trabajar."),
                       Botones::Aceptar, Icono::Informacion, kInformacion);
    QApplication::restoreOverrideCursor();
    return false;
}

void Principal::LbOp_Click(int indice) {
    MsgVerAuto(false);
    EtiquetaPulsable* l = opcion(indice);
    if (!l || !l->isEnabled() || l->isHidden()) return;
    if (kNecesitanContribuyente.count(indice) && !avisoSinRegistros()) return;
    switch (indice) {
    case 15:
    case 19:
    case 20:
        // Pop-up menus: shown where the option is, without blocking.
        menus_.at(indice)->popup(l->mapToGlobal(QPoint(l->width() / 2, l->height())));
        return;
    case 6: CambiarColorApli(); return;
    case 23: AbrirAcercaDe(this); return;
    case 110: CambiarDirectorioDatos(); return;
    case 112: BuscarExesAnteriores(); return;
    case 113: ActualizarAutomatica(); return;
    default: break;
    }
    RelojArena reloj;
    switch (indice) {
    case 0: LlamarOpcion(QStringLiteral("E")); break;
    case 4: LlamarOpcion(QStringLiteral("I")); break;
    case 17: ejecutarComplemento(QStringLiteral("QDV - Edición de Cartas"), QStringLiteral("QdvEdit.exe")); break;
    case 18: ejecutarComplemento(QStringLiteral("QDV - Etiquetas Postales"), QStringLiteral("QdvEtiq.exe")); break;
    case 22: AbrirAyuda(); break;
    case 100: case 101: case 102: case 103: lanzarOtraAplicacion(indice); break;
    case 111:
        if (pantallas().traspasoEjercicio) pantallas().traspasoEjercicio();
        break;
    case 120: AbrirEnlace(WebFabricante()); break;
    case 121: EnviarCorreo(CorreoSoporte()); break;
    default:
        if (const auto it = pantallas().opciones.find(indice); it != pantallas().opciones.end() && it->second)
            it->second();
    }
}

void Principal::ejecutarComplemento(const QString& titulo, const QString& nombre) {
    // The letters and labels programs get the general database's file name.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    EjecutarAplicacion(titulo, PathAplicacion() + nombre,
                       {QStringLiteral("2,") + PathDatos() + QLatin1String(FicheroBDGeneral)});
    QApplication::restoreOverrideCursor();
}

void Principal::BuscarExesAnteriores() {
    const std::vector<ProgramaAnterior> programas = vex::BuscarExesAnteriores(carpetaProgramas_, hoy_);
    if (programas.empty()) {
        avisar(QStringLiteral("No existen programas de ejercicios anteriores."), kInformacion);
        return;
    }
    // Built anew each time: a program removed since the last time is not offered.
    delete menus_[112];
    auto* menu = new QMenu(QStringLiteral("Exes anteriores"), this);
    menus_[112] = menu;
    for (const ProgramaAnterior& p : programas) {
        connect(menu->addAction(p.titulo), &QAction::triggered, this, [p] {
            RelojArena reloj;
            EjecutarAplicacion(p.titulo, p.programa);
        });
    }
    EtiquetaPulsable* l = opciones_.at(112);
    menu->popup(l->mapToGlobal(QPoint(l->width() / 2, l->height())));
}

void Principal::ActualizarAutomatica() {
    // The hourglass and the progress window while the package comes.
    std::unique_ptr<EnProceso> progreso;
    std::optional<RelojArena> reloj;
    const auto enProceso = [this, &progreso, &reloj](bool ver) {
        if (ver) {
            reloj.emplace();
            progreso.reset(VerEnProceso(QString(), this));
        } else {
            progreso.reset();
            reloj.reset();
        }
    };
    if (vex::ActualizarAutomatica(enProceso) != FinActualizacion::Cerrar) return;
    // The update's own exit: no question, and [Actualizaciones] EjecutarEXE kept.
    actualizacionPendiente_ = true;
    cerrarSinPreguntar();
}

void Principal::ActualizarVersion(const QString& archivo) {
    if (vex::ActualizarVersion(archivo) != FinActualizacion::Cerrar) return;
    actualizacionPendiente_ = true;
    cerrarSinPreguntar();
}

void Principal::ActualizarVersion_OLD(const QString& archivo) {
    FinActualizacion fin;
    {
        RelojArena reloj;
        fin = vex::ActualizarVersion_OLD(archivo);
    }
    if (fin == FinActualizacion::Cerrar) cerrarSinPreguntar();
}

void Principal::Puntas() {
    if (findChild<QWidget*>(QStringLiteral("Puntas"), Qt::FindDirectChildrenOnly)) return;
    auto* trazos = new TrazosPuntas(this);
    trazos->show();
    trazos->raise();
}

void Principal::lanzarOtraAplicacion(int indice) {
    const AplicacionSuite app = AplicacionesSuite()[indice - 100];
    if (!app.codigo.isEmpty() && QFileInfo::exists(PathAplicacion() + app.codigo + QStringLiteral("2025.EXE"))) {
        opcionAlSalir_ = indice;
        cerrarSinPreguntar();
        return;
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    mensajes().mensaje(QStringLiteral("El aplicativo no se encuentra disponible hasta la publicación de los modelos "
                                      "oficiales."),
                       Botones::Aceptar, Icono::Informacion, kInformacion);
    QApplication::restoreOverrideCursor();
}

void Principal::abrirManual(bool autonomico) { AbrirManual(kOpcionManual, autonomico); }

void Principal::CambiarColorApli() {
    VentanaColores chooser(this);
    chooser.exec();
    const int nuevo = RetornaColorAPL();
    if (nuevo == NumeroColor()) return;
    AsignaColorAPL(nuevo);
    aplicarColores();
}

void Principal::CambiarDirectorioDatos() {
    RelojArena reloj;
    if (!vex::CambiarDirectorioDatos()) {
        cerrarSinPreguntar();
        return;
    }
    actualizarPathDatos();
}

void Principal::cerrarSinPreguntar() {
    sinConfirmarSalida_ = true;
    close();
}

void Principal::closeEvent(QCloseEvent* e) {
    if (terminado_) {
        e->accept();
        return;
    }
    if (!sinConfirmarSalida_) {
        const bool salir = confirmarSalida_ ? confirmarSalida_() : QdvSalir::confirmar(this);
        if (!salir) {
            e->ignore();
            return;
        }
    }
    terminado_ = true;
    AplicacionSuite alSalir;
    if (opcionAlSalir_ >= 100 && opcionAlSalir_ <= 103) alSalir = AplicacionesSuite()[opcionAlSalir_ - 100];
    Arranque::terminar(alSalir, actualizacionPendiente_);
    e->accept();
}

void Principal::keyPressEvent(QKeyEvent* e) {
    const bool sinModificadores = (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    switch (e->key()) {
    case Qt::Key_F1: AbrirAyuda(); return;
    case Qt::Key_F2:
        if (sinModificadores) LbOp_Click(111);
        return;
    case Qt::Key_F3:
        if (sinModificadores) CambiarDirectorioDatos();
        return;
    case Qt::Key_Escape: close(); return;
    default: QMainWindow::keyPressEvent(e);
    }
}

}  // namespace vex
