#include "results/ui/HojaResultadosInt.h"

#include "base/Colores.h"
#include "results/HojasResultados.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace vex {

namespace {

// Columns of the sheet's grid.
constexpr int kTitulo = 0;
constexpr int kInterior = 1;
constexpr int kUltimaIzquierda = 4;  // left amounts end here (2 to 4)
constexpr int kHueco = 5;
constexpr int kTituloDerecha = 6;
constexpr int kImporteDerecha = 7;
constexpr int kAnchoCeldaHoja = 87;       // 1305 twips

}  // namespace

HojaResultados::HojaResultados(const std::vector<resultados::SeccionHoja>& secciones, const QString& prefijo,
                               const std::vector<int>& ocultos, QWidget* padre)
    : QWidget(padre) {
    const ColoresAplicacion& c = Colores();
    setObjectName(QStringLiteral("Hoja") + prefijo);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#%8 { background: white; }"
                                 "QLabel#LbCmp { color: %1; }"
                                 "QLabel[celda=\"true\"] { color: %2; background: %3; border-bottom: 1px solid %4; "
                                 "padding: 0px 3px; }"
                                 "QLabel[resaltada=\"true\"], QLabel#LbCmp[resaltada=\"true\"] { color: %5; background: %6; }"
                                 "QLabel[encabezado=\"true\"] { color: %7; }"
                                 "QLabel[columna=\"true\"] { color: %7; }")
                      .arg(css(c.negro), css(c.negro), css(c.color[4]), css(c.color[3]), css(c.blanco),
                           css(c.resaltado), css(c.seccion), objectName()));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(12, 8, 12, 12);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    g->setColumnStretch(kTitulo, 3);
    g->setColumnStretch(kTituloDerecha, 2);
    g->setColumnMinimumWidth(kHueco, 18);

    QFont fuente = font();
    fuente.setPointSizeF(9);
    QFont negrita = fuente;
    negrita.setBold(true);
    QFont fuenteEncabezado = negrita;
    fuenteEncabezado.setPointSizeF(8.25);

    const auto titulo = [&](const QString& texto, bool enNegrita) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QStringLiteral("LbCmp"));
        l->setFont(enNegrita ? negrita : fuente);
        titulos_.push_back(l);
        return l;
    };
    const auto colocarCeldas = [&](const std::vector<resultados::CeldaHoja>& celdas, int fila, int ultima, bool resaltada) {
        int col = ultima - static_cast<int>(celdas.size()) + 1;
        for (const resultados::CeldaHoja& ch : celdas) {
            if (ch.valor >= 0) {
                const bool oculta = std::find(ocultos.begin(), ocultos.end(), ch.valor) != ocultos.end();
                QLabel* cel = nuevaCelda(ch.valor, prefijo, oculta);
                if (resaltada) cel->setProperty("resaltada", true);
                if (ch.antes.isEmpty() && ch.despues.isEmpty()) {
                    g->addWidget(cel, fila, col);
                } else {
                    // A narrow cell between its words ("al" ... "%").
                    cel->setFixedWidth(kAnchoCeldaHoja / 2);
                    auto* caja = new QWidget(this);
                    auto* h = new QHBoxLayout(caja);
                    h->setContentsMargins(0, 0, 0, 0);
                    h->setSpacing(3);
                    h->addStretch();
                    h->addWidget(titulo(ch.antes, false));
                    h->addWidget(cel);
                    h->addWidget(titulo(ch.despues, false));
                    g->addWidget(caja, fila, col);
                }
            }
            ++col;
        }
    };

    int fila = 0;
    for (const resultados::SeccionHoja& s : secciones) {
        if (fila > 0) g->setRowMinimumHeight(fila++, 8);
        const bool conFilaTitulo = !s.titulo.isEmpty() || !s.columnas.isEmpty() || s.valorTitulo >= 0;
        if (!s.titulo.isEmpty()) {
            auto* h = new QLabel(s.titulo, this);
            h->setFont(s.apartado >= 0 ? fuenteEncabezado : negrita);
            if (s.apartado >= 0) {
                h->setObjectName(QStringLiteral("LbMnt%1").arg(s.apartado));
                h->setProperty("encabezado", true);
                pulsable(h, s.apartado);
                encabezados_[s.apartado] = h;
            } else {
                h->setObjectName(QStringLiteral("LbCmp"));
            }
            titulos_.push_back(h);
            g->addWidget(h, fila, kTitulo, 1, kInterior - kTitulo + 1);
        }
        int col = kUltimaIzquierda - static_cast<int>(s.columnas.size()) + 1;
        for (const QString& t : s.columnas) {
            auto* l = new QLabel(t, this);
            l->setObjectName(QStringLiteral("LbCmp"));
            l->setProperty("columna", true);
            l->setFont(negrita);
            l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            titulos_.push_back(l);
            g->addWidget(l, fila, col++);
        }
        if (s.valorTitulo >= 0) colocarCeldas({s.valorTitulo}, fila, kUltimaIzquierda, false);
        if (conFilaTitulo) ++fila;

        int izquierda = fila;
        int derecha = fila;
        for (const resultados::LineaHoja& l : s.lineas) {
            int& f = l.derecha ? derecha : izquierda;
            QLabel* cap = titulo(l.titulo, l.negrita);
            if (l.resaltada) {
                cap->setProperty("resaltada", true);
                cap->setAutoFillBackground(true);
            }
            if (l.apartado >= 0) pulsable(cap, l.apartado);
            if (l.derecha) {
                g->addWidget(cap, f, kTituloDerecha);
                colocarCeldas(l.celdas, f, kImporteDerecha, l.resaltada);
            } else {
                g->addWidget(cap, f, kTitulo);
                colocarCeldas(l.celdas, f, l.interior ? kInterior : kUltimaIzquierda, l.resaltada);
            }
            if (l.apartado >= 0)
                for (const resultados::CeldaHoja& ch : l.celdas)
                    if (QLabel* cel = celda(ch.valor)) pulsable(cel, l.apartado);
            ++f;
        }
        fila = std::max(izquierda, derecha);
    }
    // Hidden cells without a line of their own still exist, empty.
    for (int v : ocultos)
        if (!celda(v)) nuevaCelda(v, prefijo, true);
    g->setRowStretch(fila, 1);
}

QLabel* HojaResultados::nuevaCelda(int valor, const QString& prefijo, bool oculta) {
    auto* l = new QLabel(this);
    l->setObjectName(prefijo + QString::number(valor));
    l->setProperty("celda", true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(kAnchoCeldaHoja);
    QFont f = l->font();
    f.setPointSizeF(9);
    l->setFont(f);
    if (oculta) l->hide();
    celdas_[valor] = l;
    return l;
}

void HojaResultados::pulsable(QLabel* l, int apartado) {
    l->setToolTip(resultados::AyudaApartado(apartado));
    l->setCursor(Qt::WhatsThisCursor);
    l->setProperty("apartado", apartado);
    l->installEventFilter(this);
}

QLabel* HojaResultados::celda(int valor) const {
    const auto it = celdas_.find(valor);
    return it == celdas_.end() ? nullptr : it->second;
}

QLabel* HojaResultados::encabezado(int apartado) const {
    const auto it = encabezados_.find(apartado);
    return it == encabezados_.end() ? nullptr : it->second;
}

void HojaResultados::rellenar(const std::function<QString(int valor)>& texto) {
    for (auto& [valor, l] : celdas_) l->setText(texto(valor));
}

bool HojaResultados::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        const QVariant a = objeto->property("apartado");
        if (a.isValid()) {
            emit apartadoPulsado(a.toInt());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void HojaResultados::contextMenuEvent(QContextMenuEvent* evento) { emit menuPedido(evento->globalPos()); }

}  // namespace vex

// The meta-object code of HojaResultadosInt.h, compiled with this source instead of apart.
#include "moc_HojaResultadosInt.cpp"
