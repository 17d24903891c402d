#include "records/ui/VentanaEntrada.h"

#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "platform/Escritorio.h"
#include "records/FormatoCampo.h"
#include "records/Marco.h"
#include "records/Teclado.h"
#include "records/ui/CamposVentana.h"
#include "records/ui/FlujoInt.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vex {

namespace {

const char* const kOperaciones[] = {"SALIR", "Eliminar", "Grabar", "Nuevo", "Ficha", "Calcular", " V.Previa "};
const char* const kOperacionesContribuyente[] = {"SALIR",    "Eliminar",   "Grabar", "Nuevo",   "Resumen",
                                                 "Calcular", " V.Previa ", "Anotar", "Exportar"};
const char* const kMovimientos[] = {"Primero", "Anterior", "Buscar", "Siguiente", "Ultimo"};

// Captions longer than this wrap onto a second line instead of widening
// their column.
constexpr int kAnchoMaxEtiqueta = 230;
// The widest a group may be to fit a 1366-pixel screen beside the window's
// margins and the scroll bar.
constexpr int kAnchoMaxGrupo = 1300;
// The widest a value-list field grows to show its labels whole.
constexpr int kAnchoMaxLista = 460;

QPushButton* botonSinFoco(const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    // Enter belongs to the fields (it moves on), never to a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

int filaDe(QGridLayout* rejilla, QWidget* w) {
    int fila = 0, columna = 0, filas = 0, columnas = 0;
    rejilla->getItemPosition(rejilla->indexOf(w), &fila, &columna, &filas, &columnas);
    return fila;
}

// Every item of `rejilla` from row `fila` on moves one row down.
void abrirFila(QGridLayout* rejilla, int fila) {
    struct Puesto {
        QLayoutItem* item;
        int fila, columna, filas, columnas;
    };
    std::vector<Puesto> bajan;
    for (int k = rejilla->count() - 1; k >= 0; --k) {
        Puesto p{nullptr, 0, 0, 0, 0};
        rejilla->getItemPosition(k, &p.fila, &p.columna, &p.filas, &p.columnas);
        if (p.fila < fila) continue;
        p.item = rejilla->takeAt(k);
        bajan.push_back(p);
    }
    for (const Puesto& p : bajan) rejilla->addItem(p.item, p.fila + 1, p.columna, p.filas, p.columnas);
}

// A layout for a screen that has none: its fields in index order.
DisposicionPantalla disposicionSimple(const ModeloPantalla& modelo, const std::map<int, VentanaEntrada::Etiqueta>& porIndice) {
    DisposicionPantalla d;
    d.nombre = modelo.nombre();
    GrupoDispuesto g;
    g.titulo = QStringLiteral("Datos");
    for (int i : modelo.indices()) {
        auto it = porIndice.find(i);
        if (it != porIndice.end() && it->second.fuera) continue;
        g.campos.push_back({i, it != porIndice.end() ? it->second.titulo : QString()});
    }
    d.grupos.push_back(std::move(g));
    return d;
}

}  // namespace

VentanaEntrada::VentanaEntrada(ModeloPantalla& modelo, CicloRegistro& ciclo, const std::vector<Etiqueta>& etiquetas,
                               bool pantallaContribuyente, QWidget* padre)
    : QDialog(padre), modelo_(modelo), ciclo_(ciclo), contribuyente_(pantallaContribuyente) {
    setObjectName(modelo.nombre());
    setSizeGripEnabled(true);
    auto* principal = new QVBoxLayout(this);
    principal->setSpacing(6);

    auto* cabecera = new QHBoxLayout;
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("LbCod"));
    QFont fuenteTitulo = titulo_->font();
    fuenteTitulo.setPointSizeF(fuenteTitulo.pointSizeF() * 1.15);
    fuenteTitulo.setBold(true);
    titulo_->setFont(fuenteTitulo);
    marcaAeat_ = new QLabel(QStringLiteral("AEAT"), this);
    marcaAeat_->setObjectName(QStringLiteral("LbManAeat"));
    marcaAeat_->setToolTip(QStringLiteral(" Datos traspasados desde la AEAT "));
    marcaAeat_->hide();
    auto* banner = new QLabel(BannerEjercicio(), this);
    banner->setObjectName(QStringLiteral("LbQDV"));
    banner->setFont(fuenteTitulo);
    cabecera->addWidget(titulo_);
    cabecera->addWidget(marcaAeat_);
    cabecera->addStretch();
    cabecera->addWidget(banner);
    principal->addLayout(cabecera);

    // The tabs wrap onto a second line on a narrow screen.
    auto* filaPestanas = new QWidget(this);
    auto* flujoPestanas = new Flujo(filaPestanas, 0, 3, 3);
    for (int t = 0; t < 15; ++t) {
        auto* l = new QLabel(TituloCarpeta(t, contribuyente_), filaPestanas);
        l->setObjectName(QStringLiteral("LbMnt%1").arg(t));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
        l->setMargin(3);
        l->setCursor(Qt::WhatsThisCursor);
        if (t == 14) l->setToolTip(AyudaCarpetaAeat(contribuyente_));
        l->installEventFilter(this);
        pestanas_[t] = l;
        flujoPestanas->addWidget(l);
    }
    principal->addWidget(filaPestanas);

    // The fields, in the groups of the screen's layout.
    std::map<int, Etiqueta> porIndice;
    for (const Etiqueta& e : etiquetas) porIndice[e.indice] = e;
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("AreaCampos"));
    area_->setWidgetResizable(true);
    area_->setFrameShape(QFrame::NoFrame);
    // Enter on the last field goes round to the first, never to the area itself.
    area_->setFocusPolicy(Qt::NoFocus);
    contenido_ = new QWidget(area_);
    contenido_->setObjectName(QStringLiteral("Campos"));
    if (const DisposicionPantalla* d = disposicionPantalla(modelo_.nombre()))
        construirCampos(*d, porIndice);
    else
        construirCampos(disposicionSimple(modelo_, porIndice), porIndice);
    area_->setWidget(contenido_);
    principal->addWidget(area_, 1);
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { situarLista(); });
    connect(area_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { situarLista(); });

    auto* filaAyuda = new QHBoxLayout;
    iconoAyuda_ = new QLabel(QStringLiteral("(i)"), this);
    iconoAyuda_->setObjectName(QStringLiteral("ImInfo"));
    iconoAyuda_->hide();
    ayuda_ = new QLabel(this);
    ayuda_->setObjectName(QStringLiteral("LbAyuda"));
    ayuda_->setWordWrap(true);
    actualizando_ = new QLabel(QStringLiteral("Actualizando ..."), this);
    actualizando_->hide();
    filaAyuda->addWidget(iconoAyuda_);
    filaAyuda->addWidget(ayuda_, 1);
    filaAyuda->addWidget(actualizando_);
    principal->addLayout(filaAyuda);

    auto* filaBotones = new QHBoxLayout;
    filaBotones->setSpacing(4);
    for (int m = 0; m < 5; ++m) {
        movimientos_[m] = botonSinFoco(QString::fromLatin1(kMovimientos[m]), this);
        movimientos_[m]->setObjectName(QStringLiteral("LbMov%1").arg(m));
        connect(movimientos_[m], &QPushButton::clicked, this, [this, m] { mover(m); });
        filaBotones->addWidget(movimientos_[m]);
    }
    filaBotones->addStretch();
    const int numOperaciones = contribuyente_ ? 9 : 7;
    for (int o = 0; o < numOperaciones; ++o) {
        const char* texto = contribuyente_ ? kOperacionesContribuyente[o] : kOperaciones[o];
        auto* b = botonSinFoco(QString::fromUtf8(texto), this);
        b->setObjectName(QStringLiteral("LbOp%1").arg(o));
        connect(b, &QPushButton::clicked, this, [this, o] { operacion(o); });
        operaciones_.push_back(b);
        filaBotones->addWidget(b);
    }
    principal->addLayout(filaBotones);

    // The one drop-down of the screen, moved under whichever list field has focus.
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LsCmp"));
    lista_->hide();
    lista_->installEventFilter(this);
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int f) {
        if (!poblandoLista_) modelo_.seleccionarEnLista(f);
    });
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { elegirDeLista(); });
    ElegirConUnClic(lista_, [this] { elegirDeLista(); });
    CerrarListaAlPulsarFuera(
        lista_, [this]() -> QWidget* { return campo(modelo_.listaCampo()); }, [this] { modelo_.ocultarLista(); });

    modelo_.agregarObservador(this);
    for (int i : modelo_.indices()) {
        textoCambiado(i);
        estadoCambiado(i);
    }
    construida_ = true;
    tituloCambiado();
    operacionesCambiadas();
}

VentanaEntrada::~VentanaEntrada() { modelo_.quitarObservador(this); }

QLabel* VentanaEntrada::crearEtiqueta(const QString& texto, QWidget* padre) const {
    auto* l = new QLabel(texto, padre);
    if (l->fontMetrics().horizontalAdvance(texto) > kAnchoMaxEtiqueta) {
        l->setWordWrap(true);
        l->setFixedWidth(kAnchoMaxEtiqueta);
    }
    return l;
}

QWidget* VentanaEntrada::crearCelda(int indice, QWidget* padre) {
    const CampoPantalla* c = modelo_.campo(indice);
    auto* celda = new QWidget(padre);
    auto* fila = new QHBoxLayout(celda);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(4);
    auto* edit = new QLineEdit(celda);
    edit->setObjectName(QStringLiteral("Cmp%1").arg(indice));
    if (EsCampoNumerico(c->tag)) edit->setAlignment(Qt::AlignRight);
    // As wide as the format code asks for, never as wide as the window; a
    // value list as its longest label, up to kAnchoMaxLista (a longer label
    // shows whole in the field's tooltip).
    const int caracteres = AnchoCaracteres(c->tag.left(5), c->tag.mid(5));
    int ancho = edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * caracteres + 14;
    if (c->tag.startsWith(u'L'))
        for (const QString& etiqueta : EtiquetasLista(CodigoFormato::leer(c->tag).parteLista))
            ancho = std::max(ancho, std::min(kAnchoMaxLista, edit->fontMetrics().horizontalAdvance(etiqueta) + 14));
    if (modelo_.tieneLista(indice)) {
        ancho += AnchoFlechaLista(edit);
        PonerFlechaLista(edit, [this, indice, edit] { AlternarLista(modelo_, indice, edit); });
    }
    edit->setReadOnly(SaltarCampoCalculado(modelo_.nombre(), indice));
    edit->setFixedWidth(ancho);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, indice](const QString& t) {
        if (modelo_.cambiarTexto(indice, t)) avisarCampo(indice, t);
    });
    fila->addWidget(edit);
    fila->addStretch();
    campos_[indice] = edit;
    indicePorCampo_[edit] = indice;
    celdas_[indice] = celda;
    return celda;
}

void VentanaEntrada::construirCampos(const DisposicionPantalla& disposicion, const std::map<int, Etiqueta>& porIndice) {
    auto* flujo = new Flujo(contenido_, 6, 8, 8);
    flujo_ = flujo;
    std::vector<int> orden;
    auto yaColocado = [this](int i) { return campos_.count(i) != 0; };

    const auto crearGrupo = [&](const GrupoDispuesto& g) {
        auto* caja = new QGroupBox(g.titulo, contenido_);
        auto* rejilla = new QGridLayout(caja);
        rejilla->setHorizontalSpacing(8);
        rejilla->setVerticalSpacing(4);
        std::vector<int>& suyos = camposDe_[caja];
        // A caption per column, a line per row.
        const auto llenarTabla = [&](QGridLayout* tabla) {
            for (int c = 0; c < g.cabeceras.size(); ++c) {
                QLabel* cab = crearEtiqueta(g.cabeceras.at(c), caja);
                cab->setAlignment(Qt::AlignCenter);
                tabla->addWidget(cab, 0, c + 1);
            }
            int fila = 1;
            for (const FilaTablaDispuesta& f : g.filas) {
                QLabel* l = crearEtiqueta(f.titulo, caja);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabla->addWidget(l, fila, 0);
                for (size_t c = 0; c < f.celdas.size(); ++c) {
                    const int i = f.celdas[c];
                    if (i < 0 || !modelo_.existe(i) || yaColocado(i)) continue;
                    tabla->addWidget(crearCelda(i, caja), fila, static_cast<int>(c) + 1);
                    titulos_[i] = TituloDispuesto(disposicion, i);
                    lineasTabla_[i] = l;
                    suyos.push_back(i);
                    orden.push_back(i);
                }
                ++fila;
            }
        };
        if (g.esTabla()) {
            llenarTabla(rejilla);
        } else {
            struct Par {
                QLabel* subtitulo;  // over this field, when its sub-caption starts here
                QLabel* etiqueta;
                QWidget* celda;
                bool corte;         // the first field after a sub-caption's
                QGridLayout* tabla = nullptr;  // in place of a field: the group's table, on lines of its own
            };
            std::vector<Par> pares;
            QString subtituloAnterior;
            QLabel* subtituloActual = nullptr;
            for (size_t k = 0; k <= g.campos.size(); ++k) {
                if (k == g.tablaTras && !g.cabeceras.isEmpty()) {
                    auto* tabla = new QGridLayout;
                    tabla->setHorizontalSpacing(8);
                    tabla->setVerticalSpacing(4);
                    llenarTabla(tabla);
                    tabla->setColumnStretch(static_cast<int>(g.cabeceras.size()) + 1, 1);
                    pares.push_back({nullptr, nullptr, nullptr, false, tabla});
                }
                if (k == g.campos.size()) break;
                const CampoDispuesto& cd = g.campos[k];
                if (!modelo_.existe(cd.indice) || yaColocado(cd.indice)) continue;
                QLabel* sub = nullptr;
                if (!cd.subtitulo.isEmpty() && cd.subtitulo != subtituloAnterior) {
                    sub = new QLabel(cd.subtitulo, caja);
                    sub->setObjectName(QStringLiteral("SubtituloGrupo"));
                    QFont negrita = sub->font();
                    negrita.setBold(true);
                    sub->setFont(negrita);
                }
                // The fields after a sub-caption's own start a line of their own.
                const bool corte = cd.subtitulo.isEmpty() && !subtituloAnterior.isEmpty();
                if (sub) subtituloActual = sub;
                if (cd.subtitulo.isEmpty()) subtituloActual = nullptr;
                if (subtituloActual) subtitulos_[cd.indice] = subtituloActual;
                subtituloAnterior = cd.subtitulo;
                QWidget* celda = crearCelda(cd.indice, caja);
                QLabel* l = crearEtiqueta(cd.titulo, caja);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                l->setBuddy(campos_[cd.indice]);
                pares.push_back({sub, l, celda, corte});
                etiquetas_[cd.indice] = l;
                titulos_[cd.indice] = cd.titulo;
                suyos.push_back(cd.indice);
                orden.push_back(cd.indice);
            }
            // The layout's columns, fewer when they would not fit a 1366-pixel
            // screen; a sub-caption and a table start a line of their own.
            for (int columnas = g.columnas; columnas >= 1; --columnas) {
                int fila = 0, col = 0;
                for (const Par& p : pares) {
                    if ((p.subtitulo || p.corte || p.tabla) && col != 0) {
                        ++fila;
                        col = 0;
                    }
                    if (p.tabla) {
                        rejilla->addLayout(p.tabla, fila++, 0, 1, columnas * 2);
                        continue;
                    }
                    if (p.subtitulo) rejilla->addWidget(p.subtitulo, fila++, 0, 1, columnas * 2);
                    rejilla->addWidget(p.etiqueta, fila, col * 2);
                    rejilla->addWidget(p.celda, fila, col * 2 + 1);
                    if (++col == columnas) {
                        col = 0;
                        ++fila;
                    }
                }
                if (columnas == 1 || caja->sizeHint().width() <= kAnchoMaxGrupo) break;
                for (const Par& p : pares) {
                    if (p.tabla) rejilla->removeItem(p.tabla);
                    for (QWidget* w : {static_cast<QWidget*>(p.subtitulo), static_cast<QWidget*>(p.etiqueta), p.celda})
                        if (w) rejilla->removeWidget(w);
                }
            }
        }
        // The group's fixed notes, under its fields.
        for (const QString& texto : g.notas) {
            auto* nota = new QLabel(texto, caja);
            nota->setObjectName(QStringLiteral("NotaGrupo"));
            nota->setWordWrap(true);
            rejilla->addWidget(nota, rejilla->rowCount(), 0, 1, -1);
        }
        for (int i : suyos) grupoDe_[i] = caja;
        flujo->addWidget(caja);
    };

    for (const GrupoDispuesto& g : disposicion.grupos) crearGrupo(g);

    // A field the layout forgot still shows, in a last group; the fields kept
    // outside the window, and those its sub-screens edit, exist without a place.
    GrupoDispuesto resto;
    resto.titulo = QStringLiteral("Otros datos");
    const auto deSubpantalla = [&disposicion](int i) {
        return std::find(disposicion.deSubpantallas.begin(), disposicion.deSubpantallas.end(), i) !=
               disposicion.deSubpantallas.end();
    };
    for (int i : modelo_.indices()) {
        if (yaColocado(i)) continue;
        auto it = porIndice.find(i);
        if ((it != porIndice.end() && it->second.fuera) || deSubpantalla(i)) {
            QWidget* celda = crearCelda(i, contenido_);
            celda->hide();
            fuera_[i] = true;
            orden.push_back(i);
            continue;
        }
        resto.campos.push_back({i, it != porIndice.end() && !it->second.titulo.isEmpty() ? it->second.titulo
                                                                                          : QStringLiteral("Campo %1").arg(i)});
    }
    if (!resto.campos.empty()) crearGrupo(resto);

    // Focus moves in the layout's order.
    for (size_t k = 1; k < orden.size(); ++k) setTabOrder(campos_[orden[k - 1]], campos_[orden[k]]);

    for (const auto& [i, e] : porIndice)
        if (e.oculto && modelo_.existe(i)) modelo_.hacerVisible(i, false);
}

std::vector<VentanaEntrada::Etiqueta> VentanaEntrada::etiquetasDe(const PantallaCatalogo& pantalla) {
    std::vector<Etiqueta> r;
    r.reserve(pantalla.entradas.size());
    for (const EntradaCatalogo& e : pantalla.entradas) r.push_back({e.indice, e.titulo, e.oculto, e.fuera});
    return r;
}

bool VentanaEntrada::mostrarInicial(const QString& tag) {
    const bool seguir = ciclo_.regMostrarInicial(tag);
    refrescarMarcaAeat();
    if (!seguir) {
        cerrarDesdeDentro();
        return false;
    }
    ciclo_.modoPrecalculo();
    return true;
}

void VentanaEntrada::ponerTituloContribuyente(const QString& titulo) { titulo_->setText(titulo); }

void VentanaEntrada::marcarPestanas(const std::array<std::optional<bool>, 14>& conFilas) {
    for (int t = 0; t < 14; ++t) {
        if (!conFilas[t]) continue;
        QFont f = pestanas_[t]->font();
        f.setUnderline(*conFilas[t]);
        pestanas_[t]->setFont(f);
    }
}

void VentanaEntrada::operacion(int op) {
    if (op < 0 || op >= 7 || !modelo_.operacionHabilitada(op) || !operacionDisponible(op)) return;
    const ResultadoOperacion r = ciclo_.operacionRegistro(op);
    refrescarMarcaAeat();
    switch (r) {
    case ResultadoOperacion::Nada: break;
    case ResultadoOperacion::Cerrar: cerrarDesdeDentro(); break;
    case ResultadoOperacion::AvisoActualizando:
        actualizando_->show();
        QTimer::singleShot(400, actualizando_, &QLabel::hide);
        break;
    case ResultadoOperacion::ImprimirFicha: emit imprimirFichaPedida(); break;
    case ResultadoOperacion::SolicitarCalculo:
        siguiente_ = 99;
        cerrarDesdeDentro();
        break;
    case ResultadoOperacion::VistaPrevia: emit menuVistaPedido(); break;
    }
}

void VentanaEntrada::mover(int mov) {
    if (!movimientoDisponible(mov)) return;
    ciclo_.moverRegistro(mov);
    refrescarMarcaAeat();
}

void VentanaEntrada::pulsarCarpeta(int carpeta, int boton) {
    if (!carpetaDisponible(carpeta)) return;
    const CambioCarpeta c = ciclo_.cambiarCarpeta(carpeta, boton);
    if (c.menuDatosFiscales) emit menuDatosFiscalesPedido();
    if (!c.cerrar) return;
    siguiente_ = c.carpeta;
    clave_ = c.clave;
    cerrarDesdeDentro();
}

void VentanaEntrada::pedirPantalla(int pantalla, const QString& clave) {
    siguiente_ = pantalla;
    clave_ = clave;
    cerrarDesdeDentro();
}

QLineEdit* VentanaEntrada::campo(int indice) const {
    auto it = campos_.find(indice);
    return it == campos_.end() ? nullptr : it->second;
}

QString VentanaEntrada::tituloCampo(int indice) const {
    auto it = titulos_.find(indice);
    return it == titulos_.end() ? QString() : it->second;
}

QGroupBox* VentanaEntrada::grupoCampo(int indice) const {
    auto it = grupoDe_.find(indice);
    return it == grupoDe_.end() ? nullptr : it->second;
}

QWidget* VentanaEntrada::celdaCampo(int indice) const {
    auto it = celdas_.find(indice);
    return it == celdas_.end() ? nullptr : it->second;
}

QLabel* VentanaEntrada::pestana(int carpeta) const {
    return carpeta >= 0 && carpeta < 15 ? pestanas_[carpeta] : nullptr;
}

QPushButton* VentanaEntrada::botonOperacion(int op) const {
    return op >= 0 && op < static_cast<int>(operaciones_.size()) ? operaciones_[static_cast<size_t>(op)] : nullptr;
}
QPushButton* VentanaEntrada::botonMovimiento(int mov) const { return mov >= 0 && mov < 5 ? movimientos_[mov] : nullptr; }
bool VentanaEntrada::avisoActualizandoVisible() const { return actualizando_->isVisible(); }

void VentanaEntrada::reservarJunto(int indice, int ancho) {
    QWidget* celda = celdaCampo(indice);
    if (!celda) return;
    auto* fila = static_cast<QHBoxLayout*>(celda->layout());
    fila->insertSpacing(1, ancho);
}

void VentanaEntrada::moverCampo(int indice, const QString& grupo) {
    QWidget* celda = celdaCampo(indice);
    QLabel* etiqueta = etiquetas_.count(indice) ? etiquetas_.at(indice) : nullptr;
    QGroupBox* origen = grupoCampo(indice);
    QGroupBox* destino = nullptr;
    for (const auto& [caja, suyos] : camposDe_)
        if (caja->title() == grupo) destino = caja;
    if (!celda || !etiqueta || !destino || destino == origen) return;
    auto* rejilla = qobject_cast<QGridLayout*>(destino->layout());
    if (!rejilla || lineasTabla_.count(indice)) return;
    if (origen) {
        origen->layout()->removeWidget(etiqueta);
        origen->layout()->removeWidget(celda);
        auto& suyos = camposDe_[origen];
        suyos.erase(std::remove(suyos.begin(), suyos.end(), indice), suyos.end());
    }
    if (auto s = subtitulos_.find(indice); s != subtitulos_.end()) {
        QLabel* suyo = s->second;
        subtitulos_.erase(s);
        actualizarRotulo(subtitulos_, suyo);
    }
    // It goes after the group's fields that stand under no sub-caption, so
    // that it never seems to belong to a sub-caption's block.
    std::vector<int>& nuevos = camposDe_[destino];
    const auto hasta = std::find_if(nuevos.begin(), nuevos.end(), [this](int i) { return subtitulos_.count(i) != 0; });
    const int anterior = hasta == nuevos.begin() ? -1 : *std::prev(hasta);
    int fila = rejilla->rowCount();
    if (hasta != nuevos.end()) {
        fila = filaDe(rejilla, subtitulos_.at(*hasta));
        abrirFila(rejilla, fila);
    }
    rejilla->addWidget(etiqueta, fila, 0);
    rejilla->addWidget(celda, fila, 1);
    celda->show();
    nuevos.insert(hasta, indice);
    grupoDe_[indice] = destino;
    // The focus reaches it after the group's fields before it.
    if (QLineEdit* previo = campo(anterior)) setTabOrder(previo, campo(indice));
    estadoCambiado(indice);
    actualizarGrupo(origen);
}

void VentanaEntrada::ponerTituloCampo(int indice, const QString& titulo) {
    if (auto it = etiquetas_.find(indice); it != etiquetas_.end()) {
        it->second->setText(titulo);
        titulos_[indice] = titulo;
    } else if (auto linea = lineasTabla_.find(indice); linea != lineasTabla_.end()) {
        linea->second->setText(titulo);
    }
}

void VentanaEntrada::agregarSobreCampos(QWidget* w) {
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->insertWidget(principal->indexOf(area_), w);
}

QLabel* VentanaEntrada::notaCampo(int indice) {
    if (auto it = notas_.find(indice); it != notas_.end()) return it->second;
    QWidget* celda = celdaCampo(indice);
    if (!celda) return nullptr;
    auto* nota = new QLabel(celda);
    nota->setObjectName(QStringLiteral("Nota%1").arg(indice));
    auto* fila = static_cast<QHBoxLayout*>(celda->layout());
    fila->insertWidget(fila->count() - 1, nota);
    notas_[indice] = nota;
    return nota;
}

void VentanaEntrada::agregarGrupo(QWidget* grupo) {
    grupo->setParent(contenido_);
    flujo_->addWidget(grupo);
}

void VentanaEntrada::asegurarVisible(QWidget* w) {
    if (!w || !contenido_->isAncestorOf(w)) return;
    // A field wholly in view leaves the form where it stands: moved, it
    // would take the next click aimed at what lay under the pointer.
    if (area_->viewport()->rect().contains(QRect(w->mapTo(area_->viewport(), QPoint(0, 0)), w->size()))) return;
    // The whole field and a margin round it (the area's own routine would
    // settle for the text cursor of a line edit).
    const QRect r(w->mapTo(contenido_, QPoint(0, 0)), w->size());
    area_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 24, r.height() / 2 + 24);
}

int VentanaEntrada::indiceDe(QObject* objeto) const {
    auto it = indicePorCampo_.find(objeto);
    return it == indicePorCampo_.end() ? -1 : it->second;
}

bool VentanaEntrada::operacionDisponible(int op) const {
    auto* yo = const_cast<VentanaEntrada*>(this);
    if (op == 4) return yo->isSignalConnected(QMetaMethod::fromSignal(&VentanaEntrada::imprimirFichaPedida));
    if (op == 6) return yo->isSignalConnected(QMetaMethod::fromSignal(&VentanaEntrada::menuVistaPedido));
    return true;
}

bool VentanaEntrada::carpetaDisponible(int carpeta) const {
    auto* yo = const_cast<VentanaEntrada*>(this);
    if (carpeta == 14) return yo->isSignalConnected(QMetaMethod::fromSignal(&VentanaEntrada::menuDatosFiscalesPedido));
    return true;
}

bool VentanaEntrada::movimientoDisponible(int mov) const { return mov != 2 || ciclo_.tieneBuscador(); }

void VentanaEntrada::connectNotify(const QMetaMethod& senal) {
    QDialog::connectNotify(senal);
    if (construida_) disponibilidadCambiada();
}

void VentanaEntrada::disconnectNotify(const QMetaMethod& senal) {
    QDialog::disconnectNotify(senal);
    if (construida_) disponibilidadCambiada();
}

void VentanaEntrada::disponibilidadCambiada() { operacionesCambiadas(); }

bool VentanaEntrada::eventFilter(QObject* objeto, QEvent* evento) {
    const int indice = indiceDe(objeto);
    if (indice >= 0) {
        QLineEdit* edit = campos_.at(indice);
        if (PegarEnCampo(modelo_, indice, edit, evento, enEdicion_)) return true;
        switch (evento->type()) {
        case QEvent::FocusIn:
            if (!modelo_.entrarCampo(indice)) {
                // A computed field: the keys' focus passes over it, a click's stays.
                const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
                if (PasarCampoCalculado(razon))
                    QMetaObject::invokeMethod(
                        this, [this, razon] { focusNextPrevChild(razon != Qt::BacktabFocusReason); },
                        Qt::QueuedConnection);
                break;
            }
            // A field the keys' focus passes over is not brought into view.
            asegurarVisible(edit);
            EntrarCampo(edit, modelo_.campo(indice)->tag, static_cast<QFocusEvent*>(evento)->reason(), enEdicion_);
            ayuda_->setText(modelo_.textoAyuda());
            iconoAyuda_->setVisible(modelo_.iconoAyuda());
            break;
        case QEvent::FocusOut:
            enEdicion_ = nullptr;
            if (modelo_.campoConFoco() == indice)
                DejarCampo(modelo_, indice, edit, static_cast<QFocusEvent*>(evento)->reason());
            break;
        case QEvent::MouseButtonPress:
            // A click on a list field opens its list, or closes it open.
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && AlternarLista(modelo_, indice, edit))
                return true;
            if (ClicSeleccionaCampo(edit, modelo_.campo(indice)->tag, static_cast<QMouseEvent*>(evento), enEdicion_))
                return true;
            break;
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(evento)->text().isEmpty()) enEdicion_ = edit;
            return teclaEnCampo(indice, edit, static_cast<QKeyEvent*>(evento));
        default:
            break;
        }
        return false;
    }
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) return teclaEnLista(static_cast<QKeyEvent*>(evento));
    if (evento->type() == QEvent::MouseButtonPress) {
        for (int t = 0; t < 15; ++t)
            if (objeto == pestanas_[t]) {
                const auto b = static_cast<QMouseEvent*>(evento)->button();
                pulsarCarpeta(t, b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0);
                return true;
            }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool VentanaEntrada::teclaEnCampo(int indice, QLineEdit* edit, QKeyEvent* e) {
    const Atajo atajo = TeclasFormulario(e->key(), e->modifiers());
    if (atajo.tipo == Atajo::Tipo::Movimiento) { mover(atajo.indice); return true; }
    if (atajo.tipo == Atajo::Tipo::Operacion) { operacion(atajo.indice); return true; }

    const CampoPantalla* c = modelo_.campo(indice);
    const ListaDelCampo lista = !modelo_.tieneLista(indice)                                  ? ListaDelCampo::Ninguna
                                : lista_->isVisible() && modelo_.listaCampo() == indice ? ListaDelCampo::Abierta
                                                                                          : ListaDelCampo::Cerrada;
    switch (TeclaCampo(c->tag, e->key(), e->modifiers(), lista)) {
    case AccionTeclaCampo::IrALista:
        if (lista == ListaDelCampo::Cerrada) modelo_.abrirLista(indice);
        if (lista_->isVisible()) lista_->setFocus();
        return true;
    case AccionTeclaCampo::CerrarLista: modelo_.ocultarLista(); return true;
    // A computed field takes no amount, the calculator's either.
    case AccionTeclaCampo::Calculadora:
        if (!edit->isReadOnly()) emit calculadoraPedida(indice, true);
        return true;
    case AccionTeclaCampo::CalculadoraSinNegativos:
        if (!edit->isReadOnly()) emit calculadoraPedida(indice, false);
        return true;
    case AccionTeclaCampo::Salir: reject(); return true;
    case AccionTeclaCampo::SiguienteCampo: focusNextChild(); return true;
    case AccionTeclaCampo::CampoAnterior: focusPreviousChild(); return true;
    case AccionTeclaCampo::Ayuda: AbrirAyuda(); return true;
    case AccionTeclaCampo::Ninguna: break;
    }

    // Typed characters go through the field's typing filter.
    return TeclearCaracter(modelo_, indice, edit, e);
}

bool VentanaEntrada::teclaEnLista(QKeyEvent* e) {
    const Atajo atajo = TeclasFormulario(e->key(), e->modifiers());
    if (atajo.tipo == Atajo::Tipo::Movimiento) { mover(atajo.indice); return true; }
    if (atajo.tipo == Atajo::Tipo::Operacion) { operacion(atajo.indice); return true; }
    switch (TeclaLista(e->key(), lista_->currentRow())) {
    case AccionTeclaLista::Elegir:
        elegirDeLista();
        return true;
    case AccionTeclaLista::VolverAlCampo:
        if (QLineEdit* edit = campo(modelo_.listaCampo())) edit->setFocus();
        return true;
    case AccionTeclaLista::CerrarLista:
        if (QLineEdit* edit = campo(modelo_.listaCampo())) edit->setFocus();
        modelo_.ocultarLista();
        return true;
    case AccionTeclaLista::Ninguna:
        return false;
    }
    return false;
}

void VentanaEntrada::elegirDeLista() {
    const int indice = modelo_.listaCampo();
    if (indice < 0) return;
    modelo_.seleccionarEnLista(lista_->currentRow());
    AccionEnRango({&modelo_}, [this] { modelo_.listaSeleccionar(); });  // gives the field the focus back
    if (QLineEdit* edit = campo(indice)) {
        edit->setFocus();
        focusNextChild();
    }
}

void VentanaEntrada::keyPressEvent(QKeyEvent* e) {
    const Atajo atajo = TeclasFormulario(e->key(), e->modifiers());
    if (atajo.tipo == Atajo::Tipo::Movimiento) { mover(atajo.indice); return; }
    if (atajo.tipo == Atajo::Tipo::Operacion) { operacion(atajo.indice); return; }
    QDialog::keyPressEvent(e);
}

void VentanaEntrada::showEvent(QShowEvent* evento) {
    if (!ajustada_) {
        ajustada_ = true;
        // As large as the screen allows, unless the opener gave a size.
        if (!testAttribute(Qt::WA_Resized)) setWindowState(windowState() | Qt::WindowMaximized);
    }
    QDialog::showEvent(evento);
    operacionesCambiadas();
}

void VentanaEntrada::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // The groups flow again: the drop-down follows its field once they have.
    if (lista_->isVisible()) QTimer::singleShot(0, this, [this] { situarLista(); });
}

void VentanaEntrada::reject() {
    // Esc, the close box and "SALIR" ask about unsaved changes first.
    if (!cerrandoDesdeDentro_ && ciclo_.grabarAntesDeSalir()) return;
    cerrandoDesdeDentro_ = true;
    QDialog::reject();
}

void VentanaEntrada::done(int resultado) {
    ciclo_.cerrar();
    QDialog::done(resultado);
}

void VentanaEntrada::cerrarDesdeDentro() {
    cerrandoDesdeDentro_ = true;
    lista_->hide();
    done(QDialog::Accepted);
}

void VentanaEntrada::avisarCampo(int indice, const QString& texto) {
    // Told in the help line the first time something is typed into the field.
    const QString aviso = AvisoCampo(modelo_.nombre(), indice);
    if (aviso.isEmpty() || texto.trimmed().isEmpty() || !avisados_.insert(indice).second) return;
    ayuda_->setText(aviso);
    iconoAyuda_->show();
}

void VentanaEntrada::refrescarMarcaAeat() { marcaAeat_->setVisible(modelo_.marcaAeat()); }

void VentanaEntrada::textoCambiado(int indice) {
    QLineEdit* edit = campo(indice);
    const QString t = modelo_.texto(indice);
    if (!edit || edit->text() == t) return;
    edit->setText(t);
    // A text longer than its field shows its beginning, and whole in its tooltip.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
    TextoEnAyuda(edit);
}

void VentanaEntrada::actualizarGrupo(QGroupBox* grupo) {
    if (!grupo) return;
    bool alguno = false;
    for (int i : camposDe_[grupo]) {
        const CampoPantalla* c = modelo_.campo(i);
        if (c && c->visible) alguno = true;
    }
    // A group none of whose fields shows (another community's deductions,
    // a sub-screen's values) takes no room.
    grupo->setVisible(alguno);
}

void VentanaEntrada::actualizarRotulo(const std::map<int, QLabel*>& rotulos, QLabel* rotulo) {
    bool alguno = false;
    for (const auto& [i, r] : rotulos) {
        const CampoPantalla* c = modelo_.campo(i);
        if (r == rotulo && c && c->visible && !fuera_.count(i)) alguno = true;
    }
    // A sub-caption or a table line none of whose fields shows (another
    // class's block, the rating letters of works that lower the demand)
    // goes with them.
    rotulo->setVisible(alguno);
}

void VentanaEntrada::estadoCambiado(int indice) {
    QLineEdit* edit = campo(indice);
    const CampoPantalla* c = modelo_.campo(indice);
    if (!edit || !c) return;
    edit->setEnabled(c->habilitado);
    const bool aLaVista = c->visible && !fuera_.count(indice);
    edit->setVisible(aLaVista);
    if (QLabel* l = etiquetas_.count(indice) ? etiquetas_.at(indice) : nullptr) {
        l->setVisible(aLaVista);
        l->setEnabled(c->habilitado);
    }
    if (QLabel* n = notas_.count(indice) ? notas_.at(indice) : nullptr) n->setVisible(aLaVista);
    if (auto s = subtitulos_.find(indice); s != subtitulos_.end()) actualizarRotulo(subtitulos_, s->second);
    if (auto l = lineasTabla_.find(indice); l != lineasTabla_.end()) actualizarRotulo(lineasTabla_, l->second);
    actualizarGrupo(grupoCampo(indice));
    // Fields refused by the consistency rules are painted until the focus leaves them.
    edit->setStyleSheet(c->error ? QStringLiteral("QLineEdit { background-color: #f0b0b0; }") : QString());
}

void VentanaEntrada::ocultarLista() { OcultarLista(lista_, campo(lista_->property("campo").toInt())); }

void VentanaEntrada::listaCambiada() {
    const int indice = modelo_.listaCampo();
    if (indice < 0 || !campo(indice)) {
        ocultarLista();
        return;
    }
    poblandoLista_ = true;
    PonerElementosLista(lista_, modelo_);
    poblandoLista_ = false;
    situarLista();
}

void VentanaEntrada::situarLista() {
    const int indice = modelo_.listaCampo();
    QLineEdit* edit = campo(indice);
    if (indice < 0 || !edit || !edit->isVisible()) {
        ocultarLista();
        return;
    }
    // The drop-down goes with its field while the form scrolls, and waits
    // out of sight while the field is.
    const QRect enVista(edit->mapTo(area_->viewport(), QPoint(0, 0)), edit->size());
    if (!area_->viewport()->rect().contains(enVista)) {
        ocultarLista();
        return;
    }
    lista_->setGeometry(GeometriaLista(modelo_, indice, edit, lista_, this));
    lista_->raise();
    lista_->show();
}

void VentanaEntrada::focoPedido(int indice) {
    QLineEdit* edit = campo(indice);
    if (edit && edit->isEnabled() && !edit->isHidden()) {
        asegurarVisible(edit);
        edit->setFocus();
    }
}

void VentanaEntrada::campoRenovado(int indice) {
    if (QLineEdit* edit = campo(indice); edit && edit->hasFocus())
        EntrarCampo(edit, modelo_.campo(indice)->tag, Qt::OtherFocusReason, enEdicion_);
}

void VentanaEntrada::tituloCambiado() { setWindowTitle(modelo_.titulo()); }

void VentanaEntrada::operacionesCambiadas() {
    if (!construida_) return;
    for (int o = 0; o < static_cast<int>(operaciones_.size()); ++o)
        operaciones_[static_cast<size_t>(o)]->setEnabled(modelo_.operacionHabilitada(o) && operacionDisponible(o));
    for (int m = 0; m < 5; ++m) movimientos_[m]->setEnabled(modelo_.movimientoHabilitado(m) && movimientoDisponible(m));
    for (int t = 0; t < 15; ++t) pestanas_[t]->setEnabled(modelo_.carpetaHabilitada(t) && carpetaDisponible(t));
}

}  // namespace vex

// The meta-object code of VentanaEntrada.h, compiled with this source instead of apart.
#include "moc_VentanaEntrada.cpp"
