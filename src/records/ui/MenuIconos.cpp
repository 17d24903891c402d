#include "records/ui/MenuIconos.h"

#include "records/ui/VentanaCalculadora.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

namespace vex {

namespace {

const QString kContribuyente = QStringLiteral("EntradaDatos");

bool tieneVistaPrevia(const QString& n) {
    static const QStringList nombres{"MiembrosUF", "Trabajo",  "Inmobiliario", "Mobiliario", "Modulos",
                                     "Directa",    "Agrarias", "IncrePat",     "Reducciones", "TransFis",
                                     "DedCuota",   "DedAuto",  "Pendientes"};
    return nombres.contains(n);
}

bool tieneDuplicarRegistro(const QString& n) { return tieneVistaPrevia(n) || n == QLatin1String("OtrosDatos"); }

}  // namespace

MenuIconos::MenuIconos(QObject* padre) : QObject(padre), menu_(new QMenu) {
    menu_->setObjectName(QStringLiteral("MnuOjo"));
    auto item = [this](int indice, const char* texto) {
        QAction* a = menu_->addAction(QString::fromUtf8(texto));
        a->setObjectName(QStringLiteral("MnOp%1").arg(indice));
        connect(a, &QAction::triggered, this, [this, indice] { elegir(indice); });
        elementos_[indice] = a;
    };
    auto separador = [this](int indice) {
        QAction* a = menu_->addSeparator();
        elementos_[indice] = a;
    };
    item(0, "  Vista Previa ");
    item(10, "  Vista General");
    separador(20);
    QMenu* manual = menu_->addMenu(QStringLiteral("  Manual de la A.E.A.T."));
    elementos_[30] = manual->menuAction();
    for (const auto& [sub, texto] : {std::pair<int, const char*>{0, "Tomo 1"}, {5, "Tomo 2. Ded. Autonómicas"}}) {
        QAction* a = manual->addAction(QString::fromUtf8(texto));
        a->setObjectName(QStringLiteral("MnOpManual%1").arg(sub));
        const int indice = 300 + sub;
        connect(a, &QAction::triggered, this, [this, indice] { elegir(indice); });
        elementos_[indice] = a;
    }
    item(40, "  Manual de Ayuda");
    separador(50);
    item(60, "  Calculadora");
    item(70, "  Seleccionar un código");
    separador(80);
    item(90, "  Duplicar el Código");
    separador(95);
    item(97, "  Duplicar el Registro");

    timer_ = new QTimer(this);
    timer_->setInterval(1);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &MenuIconos::alVencer);
}

MenuIconos::~MenuIconos() { delete menu_; }

void MenuIconos::registrarPantalla(const QString& frmName, std::function<void()> vistaPrevia,
                                   std::function<void()> duplicarRegistro) {
    pantallas_[frmName] = {std::move(vistaPrevia), std::move(duplicarRegistro)};
}

void MenuIconos::quitarPantalla(const QString& frmName) { pantallas_.erase(frmName); }

QAction* MenuIconos::elemento(int indice) const {
    const auto it = elementos_.find(indice);
    return it == elementos_.end() ? nullptr : it->second;
}

void MenuIconos::preparar(const QString& frmName, const QString& codDec) {
    frmName_ = frmName;
    codDec_ = codDec;
    const bool contribuyente = frmName == kContribuyente;
    for (int i : {10, 70, 80, 90}) elementos_[i]->setVisible(contribuyente);
    for (int i : {95, 97}) elementos_[i]->setVisible(!contribuyente);
}

void MenuIconos::mostrar(QWidget*) { menu_->exec(QCursor::pos()); }

void MenuIconos::elegir(int indice) {
    switch (indice) {
    case 0: opVistaPrevia(); break;
    case 10: diferir(QStringLiteral("VG")); break;
    case 300:
    case 305:
        if (acciones_.abrirManual) acciones_.abrirManual(indice - 300);
        break;
    case 40:
        if (acciones_.abrirAyuda) acciones_.abrirAyuda();
        break;
    case 60:
        if (acciones_.calculadora) acciones_.calculadora();
        else VentanaCalculadora::abrirSinCampo();
        break;
    case 70:
        if (acciones_.seleccionarCodigo) acciones_.seleccionarCodigo();
        break;
    case 90:
        if (acciones_.hayRegistros && !acciones_.hayRegistros()) break;
        if (acciones_.duplicarCodigo) acciones_.duplicarCodigo(codDec_);
        break;
    case 97: opDuplicarReg(); break;
    default: break;
    }
}

void MenuIconos::opVistaPrevia() {
    if (frmName_ == kContribuyente) {
        diferir(QStringLiteral("VP"));
        return;
    }
    if (!tieneVistaPrevia(frmName_)) return;
    const auto it = pantallas_.find(frmName_);
    if (it != pantallas_.end() && it->second.first) it->second.first();
}

void MenuIconos::opDuplicarReg() {
    if (!tieneDuplicarRegistro(frmName_)) return;
    const auto it = pantallas_.find(frmName_);
    if (it != pantallas_.end() && it->second.second) it->second.second();
}

void MenuIconos::diferir(const QString& accion) {
    pendiente_ = accion;
    timer_->start();
}

void MenuIconos::alVencer() {
    timer_->stop();
    const QString accion = pendiente_;
    pendiente_.clear();
    if (accion == QLatin1String("VP") && acciones_.vistaPreviaContribuyente) acciones_.vistaPreviaContribuyente();
    else if (accion == QLatin1String("VG") && acciones_.vistaGeneralContribuyente) acciones_.vistaGeneralContribuyente();
}

}  // namespace vex

// The meta-object code of MenuIconos.h, compiled with this source instead of apart.
#include "moc_MenuIconos.cpp"
