#include "results/ui/VentanaAutonomicas.h"

#include "base/Colores.h"
#include "results/CargaResultados.h"
#include "results/HojasResultados.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace vex {

namespace {

QString conPuntosAutonomicas(const QString& t) {
    return t + QLatin1Char(' ') + QString(std::max(3, 110 - static_cast<int>(t.size())), QLatin1Char('.'));
}

constexpr int kAnchoCeldaAutonomicas = 106;  // 1590 twips

// Above this heading stand the amounts of Asturias' protected housing left
// for the coming years.
constexpr int kPrimeroSiguientesAsturias = 72;

}  // namespace

VentanaAutonomicas::VentanaAutonomicas(int pagina, const resultados::DeclaracionMostrada* declaracion,
                                       QWidget* padre)
    : QDialog(padre) {
    setObjectName(QStringLiteral("PreCalDedAuto"));
    setWindowTitle(QStringLiteral("Deducciones Autonómicas"));
    const ColoresAplicacion& c = Colores();

    auto* principal = new QVBoxLayout(this);
    auto* pagina_ = new QWidget(this);
    pagina_->setObjectName(QStringLiteral("Pc%1").arg(pagina));
    pagina_->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; }").arg(pagina_->objectName()));
    auto* g = new QGridLayout(pagina_);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    titulo_ = new QLabel(pagina_);
    titulo_->setObjectName(QStringLiteral("Lb"));
    titulo_->setAutoFillBackground(true);
    titulo_->setAlignment(Qt::AlignCenter);
    QFont ft = titulo_->font();
    ft.setBold(true);
    ft.setPointSizeF(10);
    titulo_->setFont(ft);
    titulo_->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 4px;").arg(css(c.blanco), css(c.titulo)));
    g->addWidget(titulo_, 0, 0, 1, 3);

    const resultados::ComunidadAutonoma* comunidad = resultados::ComunidadDePagina(pagina);
    if (!comunidad) comunidad = resultados::ComunidadDePagina(0);
    titulo_->setText(comunidad->titulo);
    int fila = 1;
    for (const resultados::LineaAutonomica& l : resultados::LineasAutonomicas(*comunidad)) {
        if (l.valor == kPrimeroSiguientesAsturias) {
            auto* sub = new QLabel(QStringLiteral("Deducciones por inversión en vivienda habitual que tenga la "
                                                  "consideración de protegida (aplicación en ejercicios siguientes):"),
                                   pagina_);
            QFont f = sub->font();
            f.setBold(true);
            sub->setFont(f);
            g->addWidget(sub, fila++, 0, 1, 3);
        }
        auto* cap =
            new QLabel(l.interior ? QStringLiteral("      ") + l.titulo : conPuntosAutonomicas(l.titulo), pagina_);
        cap->setObjectName(QStringLiteral("Lb"));
        g->addWidget(cap, fila, 0);
        auto* cel = new QLabel(pagina_);
        cel->setObjectName(QStringLiteral("Cmp%1").arg(l.valor));
        cel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cel->setFixedWidth(kAnchoCeldaAutonomicas);
        cel->setAutoFillBackground(true);
        cel->setStyleSheet(
            QStringLiteral("color: %1; background: %2; padding: 0px 3px;").arg(css(c.negro), css(c.color[4])));
        if (declaracion)
            cel->setText(resultados::TextoCelda(declaracion->Autonomicas[static_cast<std::size_t>(l.valor)]));
        // Sub-lines stand in an inner column left of the main one.
        g->addWidget(cel, fila, l.interior ? 1 : 2);
        celdas_[l.valor] = cel;
        ++fila;
    }
    g->setColumnStretch(0, 1);

    auto* area = new QScrollArea(this);
    area->setWidget(pagina_);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    principal->addWidget(area);

    auto* salir = new QPushButton(QStringLiteral("&Salir"), this);
    salir->setObjectName(QStringLiteral("CmOp"));
    salir->setAutoDefault(false);
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(salir);
    h->addStretch();
    principal->addLayout(h);

    // As large as the page, within the screen, centred on it.
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    const QSize deseado = pagina_->sizeHint() + QSize(40, salir->sizeHint().height() + 40);
    resize(std::min(deseado.width(), pantalla.width() - 20), std::min(deseado.height(), pantalla.height() - 40));
    move(pantalla.x() + (pantalla.width() - width()) / 2, pantalla.y() + (pantalla.height() - height()) / 2);
}

QLabel* VentanaAutonomicas::celda(int valor) const {
    const auto it = celdas_.find(valor);
    return it == celdas_.end() ? nullptr : it->second;
}

}  // namespace vex

// The meta-object code of VentanaAutonomicas.h, compiled with this source instead of apart.
#include "moc_VentanaAutonomicas.cpp"
