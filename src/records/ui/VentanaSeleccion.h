// VentanaSeleccion: the small pick window of a list file (TipoDeVia,
// TipoAUTONOMIA, TipoEPIGRAFE, TipoPAIS, TipoADMON, TipoMUNI,
// TipoMUNI_Rioja): a search box "&Buscar..." and the list; the
// municipalities also "&Siguiente". Enter in the search box finds the first
// entry holding the text in capitals (the municipalities the next one);
// Enter or a double-click on the list picks; Esc closes without a choice.
#pragma once

#include "records/ListasSeleccion.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vex {

class VentanaSeleccion : public QDialog {
    Q_OBJECT
public:
    // `textoPaso`: the search text put into the box (municipalities).
    VentanaSeleccion(ListaSeleccion lista, QString tag, const QString& textoPaso, QWidget* padre = nullptr);

    // Enter in the search box and "&Siguiente".
    void buscar();
    // Enter or a double-click on the list.
    void elegir();
    const std::optional<EleccionLista>& eleccion() const { return eleccion_; }

    QLineEdit* cajaBusqueda() const { return cmp_; }
    QListWidget* lista() const { return lista_; }
    QPushButton* botonSiguiente() const { return siguiente_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    ListaSeleccion datos_;
    QString tag_;
    QLineEdit* cmp_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPushButton* siguiente_ = nullptr;
    std::optional<EleccionLista> eleccion_;
};

// Loads the list from the program's "2025/" and shows its window modally;
// nothing when the list is empty (its file missing, or no line of the
// activity type). `trasMostrar` runs once the window is up (tests).
std::optional<EleccionLista> AbrirListaSeleccion(TipoListaSeleccion tipo, const QString& tag,
                                                 const QString& textoPaso = {}, QWidget* padre = nullptr,
                                                 const std::function<void(VentanaSeleccion&)>& trasMostrar = {},
                                                 const QString& carpeta = CarpetaListas());

}  // namespace vex
