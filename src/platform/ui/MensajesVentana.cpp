#include "platform/ui/MensajesVentana.h"

#include "platform/ui/AnchoTitulo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace vex {

namespace {

// Qt's own file dialog writes the dates of its list in the machine's locale
// ("15 Dec 2024"); here they are day, month and year in figures.
class FechasEnCifras : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int rol) const override {
        constexpr int kColumnaFecha = 3;
        const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rol == Qt::DisplayRole && indice.column() == kColumnaFecha && ficheros)
            return ficheros->lastModified(mapToSource(indice)).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        return QIdentityProxyModel::data(indice, rol);
    }
};

// A file dialog of the program: its dates as above, the rest in the
// language of the translations installed.
QString elegirFichero(QWidget* padre, const QString& titulo, const QString& inicio, const QString& filtro,
                      QFileDialog::FileMode modo, QFileDialog::AcceptMode aceptar) {
    QFileDialog d(padre, titulo, inicio, filtro);
    d.setFileMode(modo);
    d.setAcceptMode(aceptar);
    if (modo == QFileDialog::Directory) d.setOption(QFileDialog::ShowDirsOnly);
    d.setProxyModel(new FechasEnCifras(&d));
    if (d.exec() != QDialog::Accepted) return {};
    return d.selectedFiles().value(0);
}

// One line asked in a dialog as wide as its title.
QString pedirLinea(QWidget* padre, const QString& titulo, const QString& etiqueta, QLineEdit::EchoMode modo,
                   const QString& inicial, bool& aceptado) {
    QInputDialog d(padre);
    d.setWindowTitle(titulo);
    d.setLabelText(etiqueta);
    d.setTextEchoMode(modo);
    d.setTextValue(inicial);
    // An input dialog lays itself out the first time its size is asked.
    d.adjustSize();
    AjustarAnchoAlTitulo(d);
    aceptado = d.exec() == QDialog::Accepted;
    return aceptado ? d.textValue() : QString();
}

// A box whose text is taller than the screen (the warnings of many codes
// at once) shows it in a scrolled area, so that the box, and its buttons,
// fit the screen. The box sets its own size as it shows, wrapping the text
// to the screen's width: the text is moved into the area after that.
class CajaMensaje : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evento) override {
        QMessageBox::showEvent(evento);
        desplazarSiNoCabe();
    }

private:
    void desplazarSiNoCabe() {
        auto* texto = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* rejilla = qobject_cast<QGridLayout*>(layout());
        const QScreen* pantalla = screen();
        if (!texto || !rejilla || !pantalla || texto->parentWidget() != this) return;
        // The frame's title bar and borders take part of the screen too.
        constexpr int kMarco = 60;
        const QRect zona = pantalla->availableGeometry();
        const int disponible = zona.height() - kMarco;
        if (height() <= disponible) return;
        const int resto = height() - texto->height();  // the margins and the buttons
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        rejilla->getItemPosition(rejilla->indexOf(texto), &fila, &columna, &filas, &columnas);
        rejilla->removeWidget(texto);
        auto* area = new QScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidgetResizable(true);
        // As wide as the text was wrapped, as high as the screen leaves: the
        // box lays itself out again from these.
        area->setMinimumWidth(texto->width() + area->verticalScrollBar()->sizeHint().width());
        area->setFixedHeight(std::max(disponible - resto, texto->fontMetrics().height() * 4));
        area->setWidget(texto);
        rejilla->addWidget(area, fila, columna, filas, columnas);
        area->show();  // made after the box showed
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        if (height() > disponible) setFixedHeight(disponible);
        move(zona.left() + std::max(0, (zona.width() - width()) / 2), zona.top() + std::max(0, (zona.height() - height()) / 2));
    }
};

}  // namespace

MensajesVentana::MensajesVentana(QWidget* padre) : padre_(padre) {}

void MensajesVentana::establecerPadre(QWidget* padre) { padre_ = padre; }
void MensajesVentana::establecerVentanaInforme(VentanaInforme ventana) { ventanaInforme_ = std::move(ventana); }

QWidget* MensajesVentana::padre() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (padre_) return padre_;
    return QApplication::activeWindow();
}

Respuesta MensajesVentana::mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                                   int porDefecto) {
    CajaMensaje caja(padre());
    caja.setWindowTitle(titulo);
    caja.setText(texto);
    switch (icono) {
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Critico: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
    }
    struct Boton { QMessageBox::StandardButton qt; Respuesta respuesta; QString texto; };
    std::vector<Boton> lista;
    switch (botones) {
    case Botones::Aceptar: lista = {{QMessageBox::Ok, Respuesta::Aceptar, QStringLiteral("Aceptar")}}; break;
    case Botones::AceptarCancelar:
        lista = {{QMessageBox::Ok, Respuesta::Aceptar, QStringLiteral("Aceptar")},
                 {QMessageBox::Cancel, Respuesta::Cancelar, QStringLiteral("Cancelar")}};
        break;
    case Botones::SiNo:
        lista = {{QMessageBox::Yes, Respuesta::Si, QStringLiteral("&Sí")}, {QMessageBox::No, Respuesta::No, QStringLiteral("&No")}};
        break;
    case Botones::SiNoCancelar:
        lista = {{QMessageBox::Yes, Respuesta::Si, QStringLiteral("&Sí")},
                 {QMessageBox::No, Respuesta::No, QStringLiteral("&No")},
                 {QMessageBox::Cancel, Respuesta::Cancelar, QStringLiteral("Cancelar")}};
        break;
    case Botones::ReintentarCancelar:
        lista = {{QMessageBox::Retry, Respuesta::Reintentar, QStringLiteral("&Reintentar")},
                 {QMessageBox::Cancel, Respuesta::Cancelar, QStringLiteral("Cancelar")}};
        break;
    case Botones::AbortarReintentarIgnorar:
        lista = {{QMessageBox::Abort, Respuesta::Abortar, QStringLiteral("&Anular")},
                 {QMessageBox::Retry, Respuesta::Reintentar, QStringLiteral("&Reintentar")},
                 {QMessageBox::Ignore, Respuesta::Ignorar, QStringLiteral("&Omitir")}};
        break;
    }
    QMessageBox::StandardButtons todos;
    for (const Boton& b : lista) todos |= b.qt;
    caja.setStandardButtons(todos);
    for (const Boton& b : lista) caja.button(b.qt)->setText(b.texto);
    if (porDefecto >= 0 && porDefecto < static_cast<int>(lista.size())) caja.setDefaultButton(lista[porDefecto].qt);
    AjustarAnchoAlTitulo(caja);
    // A box always shows the normal pointer, whatever the caller had set.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    caja.exec();
    QApplication::restoreOverrideCursor();
    const auto pulsado = caja.standardButton(caja.clickedButton());
    for (const Boton& b : lista)
        if (b.qt == pulsado) return b.respuesta;
    // Closed without a button: the box's way out.
    return lista.size() == 1 ? lista.front().respuesta : lista.back().respuesta;
}

QString MensajesVentana::pedirTexto(const QString& titulo, const QString& etiqueta, const QString& inicial,
                                    bool* aceptado) {
    bool ok = false;
    const QString t = pedirLinea(padre(), titulo, etiqueta, QLineEdit::Normal, inicial, ok);
    if (aceptado) *aceptado = ok;
    return ok ? t : QString();
}

QByteArray MensajesVentana::pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado) {
    bool ok = false;
    QString t = pedirLinea(padre(), titulo, etiqueta, QLineEdit::Password, QString(), ok);
    if (aceptado) *aceptado = ok;
    QByteArray r = ok ? t.toUtf8() : QByteArray();
    t.fill(u'\0');
    return r;
}

QString MensajesVentana::elegirCarpeta(const QString& titulo, const QString& inicial) {
    return elegirFichero(padre(), titulo, inicial, {}, QFileDialog::Directory, QFileDialog::AcceptOpen);
}

QString MensajesVentana::elegirFicheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) {
    return elegirFichero(padre(), titulo, carpeta, filtroQt(filtro), QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
}

QString MensajesVentana::elegirFicheroGuardar(const QString& titulo, const QString& ruta, const QString& filtro) {
    return elegirFichero(padre(), titulo, ruta, filtroQt(filtro), QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

QUrl MensajesVentana::direccion(const QString& u) {
    const QUrl url(u, QUrl::StrictMode);
    // A scheme of one letter would be a drive, not an address.
    if (url.isValid() && url.scheme().size() > 1) return url;
    return QUrl::fromLocalFile(u);
}

bool MensajesVentana::abrirEnEscritorio(const QString& urlODocumento) {
    if (urlODocumento.isEmpty()) return false;
    return QDesktopServices::openUrl(direccion(urlODocumento));
}

AccionInformeError MensajesVentana::mostrarInformeError(const InformeErrorVentana& informe) {
    if (ventanaInforme_) return ventanaInforme_(informe);
    // Without the core's window the report is still shown.
    mensaje(informe.texto, Botones::Aceptar, Icono::Critico, QStringLiteral("Información"));
    return AccionInformeError::Cerrar;
}

QString MensajesVentana::filtroQt(const QString& filtro) {
    if (!filtro.contains(QLatin1Char('|'))) return filtro;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patrones = partes[i + 1];
        patrones.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << partes[i] + QStringLiteral(" (") + patrones + QLatin1Char(')');
    }
    return r.join(QStringLiteral(";;"));
}

}  // namespace vex
