// HojaResultados: a fixed sheet of the results screen built from its
// sections: headings, captions and amount cells on one grid, so that the
// amounts of every section stand in the same columns. Left halves take the
// first columns, right halves the last two; an inner column sits left of
// the main amounts for sub-totals.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;

namespace vex {

namespace resultados { struct SeccionHoja; }

class HojaResultados : public QWidget {
    Q_OBJECT
public:
    // `prefijo` names the amount cells ("LbImp" + value), `ocultos` the
    // values whose cells exist but never show.
    HojaResultados(const std::vector<resultados::SeccionHoja>& secciones, const QString& prefijo,
                   const std::vector<int>& ocultos, QWidget* padre = nullptr);

    QLabel* celda(int valor) const;
    // Every cell's text from `texto` (value -> text).
    void rellenar(const std::function<QString(int valor)>& texto);
    // The caption labels (LbCmp) and headings (LbMnt), for the tests.
    const std::vector<QLabel*>& titulos() const { return titulos_; }
    QLabel* encabezado(int apartado) const;

signals:
    // A left click on a heading or on a line of a click area.
    void apartadoPulsado(int apartado);
    // A right click anywhere on the sheet (screen position).
    void menuPedido(const QPoint& posicion);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    QLabel* nuevaCelda(int valor, const QString& prefijo, bool oculta);
    void pulsable(QLabel* l, int apartado);

    std::map<int, QLabel*> celdas_;
    std::map<int, QLabel*> encabezados_;
    std::vector<QLabel*> titulos_;
};

}  // namespace vex
