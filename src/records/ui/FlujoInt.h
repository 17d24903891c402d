// Internal to the entry windows: a layout that places its items left to
// right and starts a new line when the next one does not fit, so that the
// groups of a form and the tabs fill the width of the window and never make
// it wider than the screen.
#pragma once

#include <QLayout>
#include <QList>

namespace vex {

class Flujo : public QLayout {
public:
    explicit Flujo(QWidget* padre = nullptr, int margen = 0, int espacioH = 6, int espacioV = 6);
    ~Flujo() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return items_.value(i); }
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override { return colocar(QRect(0, 0, ancho, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;

private:
    int colocar(const QRect& r, bool aplicar) const;

    QList<QLayoutItem*> items_;
    int espacioH_;
    int espacioV_;
};

}  // namespace vex
