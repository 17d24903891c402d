#include "online/ui/VentanasReferencia.h"

#include "base/Textos.h"
#include "datamodel/ConsultasContribuyente.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "online/ui/VentanasAEATInt.h"
#include "records/DialogosCodigo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <functional>

namespace vex::aeat {

namespace {

const QString kValidaciones = QStringLiteral("Validaciones");
const QString kBuscaValores = QStringLiteral("Busca valores calculo()");

std::size_t posicion(Persona p) { return p == Persona::Declarante ? 0 : 1; }

// The fields of one person, laid out in `grupo`. `indices`: the numbers of
// the NIF, surname, reference, amount, date, support and IBAN fields in the
// window (-1 when the window has no such field).
struct Indices {
    int nif, apellido, referencia, importe, fecha, soporte, digitos;
};

CamposPersonaVentana grupoPersona(QGroupBox* grupo, Persona p, const Indices& n, const QString& textoEnviar) {
    CamposPersonaVentana c;
    auto* r = new QGridLayout(grupo);
    int fila = 0;
    const auto poner = [&](int indice, int longitud, const QString& etiqueta, const QString& nombre) -> QLineEdit* {
        if (indice < 0) return nullptr;
        QLineEdit* e = campoAEAT(nombre.isEmpty() ? QStringLiteral("Cmp%1").arg(indice) : nombre, longitud, grupo);
        QLabel* l = etiquetaAEAT(etiqueta, grupo, e);
        r->addWidget(l, fila, 0);
        r->addWidget(e, fila, 1, Qt::AlignLeft);
        if (indice == n.importe) c.etiquetaImporte = l;
        ++fila;
        return e;
    };
    const QString letra = p == Persona::Declarante ? QStringLiteral("D") : QStringLiteral("C");
    c.tituloNif = n.apellido >= 0 ? QStringLiteral("N I F") : QStringLiteral("NIF / NIE");
    c.nif = poner(n.nif, 9, c.tituloNif, {});
    QObject::connect(c.nif, &QLineEdit::returnPressed, grupo, [e = c.nif, t = c.tituloNif] { IntroNifAEAT(e, t); });
    c.apellido = poner(n.apellido, 20, QStringLiteral("Primer apellido"), {});
    c.referencia = poner(n.referencia, 25, QStringLiteral("Referencia"), {});
    c.fecha = poner(n.fecha, 10, n.apellido >= 0 ? QStringLiteral("Fecha de validez") : QStringLiteral("Fecha validez"),
                    QStringLiteral("Fechavalidez") + letra);
    c.permanente = new QCheckBox(QStringLiteral("Permanente"), grupo);
    c.permanente->setObjectName(QStringLiteral("ChOpPermanente%1").arg(posicion(p)));
    r->addWidget(c.permanente, fila - 1, 2);
    c.soporte = poner(n.soporte, 9, QStringLiteral("Número soporte"), QStringLiteral("Soporte") + letra);
    c.importe = poner(n.importe, 16, QStringLiteral("Casilla 505 "), QStringLiteral("Casilla") + letra);
    if (c.importe) c.importe->setAlignment(Qt::AlignRight);
    c.digitos = poner(n.digitos, 5, QStringLiteral("Últimos 5 dígitos IBAN"), QStringLiteral("Digitos") + letra);
    c.noPresento = new QCheckBox(QStringLiteral("No presentó declaración"), grupo);
    c.noPresento->setObjectName(QStringLiteral("ChOp%1").arg(posicion(p)));
    r->addWidget(c.noPresento, fila++, 1);
    c.enviar = botonAEAT(textoEnviar, QStringLiteral("CmOp%1").arg(posicion(p)), grupo);
    r->addWidget(c.enviar, fila, 1, 1, 2, Qt::AlignRight);
    r->setColumnStretch(1, 1);
    // "Permanente" stands for the date: one empties the other.
    QObject::connect(c.permanente, &QCheckBox::toggled, grupo, [f = c.fecha](bool marcado) {
        if (marcado) f->clear();
    });
    QObject::connect(c.fecha, &QLineEdit::textEdited, grupo, [ch = c.permanente] { ch->setChecked(false); });
    return c;
}

// Both persons' groups side by side; a person's "Enviar >>" runs `enviar`.
// The reference request's buttons have their access keys.
QHBoxLayout* gruposPersonas(QWidget* padre, const std::array<Indices, 2>& indices, bool teclas,
                            std::array<CamposPersonaVentana, 2>& personas, const std::function<void(Persona)>& enviar) {
    const QString amp = teclas ? QStringLiteral("&") : QString();
    const QString textos[] = {amp + QStringLiteral("DECLARANTE                   Enviar >>"),
                              amp + QStringLiteral("CÓNYUGE                          Enviar >>")};
    auto* grupos = new QHBoxLayout;
    for (Persona p : {Persona::Declarante, Persona::Conyuge}) {
        const std::size_t i = posicion(p);
        auto* g = new QGroupBox(i == 0 ? QStringLiteral("Declarante") : QStringLiteral("Cónyuge"), padre);
        personas[i] = grupoPersona(g, p, indices[i], textos[i]);
        QObject::connect(personas[i].enviar, &QPushButton::clicked, padre, [enviar, p] { enviar(p); });
        grupos->addWidget(g);
    }
    return grupos;
}

QToolButton* inicioAgencia(QWidget* padre) {
    QToolButton* b = iconoAEAT(QStyle::SP_DriveNetIcon, QStringLiteral("Image1"), QStringLiteral("Página de la AEAT"), padre);
    QObject::connect(b, &QToolButton::clicked, padre, [] { AbrirPagina(QString::fromLatin1(kRutaInicio)); });
    return b;
}

QHBoxLayout* filaWeb(DireccionWeb* web, QWidget* padre) {
    auto* f = new QHBoxLayout;
    f->addWidget(web, 1);
    f->addWidget(inicioAgencia(padre));
    return f;
}

bool existeCodigo(db::BaseDatos& general, const QString& codigo) {
    bool existe = false;
    conReintento(QStringLiteral("Rutinas Generales"), QStringLiteral("SituarContribuyente()"), QString(), [&] {
        db::Recordset rs = db::abrirTabla(general, QStringLiteral("Contribuyentes"));
        existe = SituarContribuyente(rs, codigo);
    });
    return existe;
}

void enfocar(QWidget* w) {
    if (w && w->isEnabled()) w->setFocus();
}

}  // namespace

// ---------------------------------------------------------------------------
// NumRefAEAT

NumRefAEAT::NumRefAEAT(EntornoVentanasAEAT entorno, QWidget* padre) : QDialog(padre), entorno_(std::move(entorno)) {
    setObjectName(QStringLiteral("NumRefAEAT"));
    setWindowTitle(QStringLiteral("Solicitar Número de Referencia"));
    if (padre) setWindowIcon(padre->windowIcon());
    codigo_ = campoAEAT(QStringLiteral("Cmp10"), 9, this);
    codigo_->installEventFilter(this);
    auto* buscar = iconoAEAT(QStyle::SP_FileDialogContentsView, QStringLiteral("ImBuscar"), QStringLiteral("Buscar...."), this);
    connect(buscar, &QToolButton::clicked, this, &NumRefAEAT::buscarCodigo);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(etiquetaAEAT(QStringLiteral("Código declaración"), this, codigo_));
    cabecera->addWidget(codigo_);
    cabecera->addWidget(buscar);
    cabecera->addStretch();

    QHBoxLayout* grupos = gruposPersonas(this, {{{0, -1, -1, 3, 8, 13, 11}, {4, -1, -1, 7, 9, 14, 12}}}, true, personas_,
                                         [this](Persona p) { enviar(p); });
    web_ = new DireccionWeb(windowTitle(), this);
    web_->poner(TextoDireccion(Servidor::Servicios, QString::fromLatin1(kRutaNumeroReferencia)));
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addLayout(grupos);
    todo->addStretch();
    todo->addLayout(filaWeb(web_, this));
    resize(900, 420);
    activarCampos(false);
}

void NumRefAEAT::activarCampos(bool activos) {
    for (CamposPersonaVentana& c : personas_) {
        for (QLineEdit* e : {c.nif, c.importe, c.fecha, c.soporte, c.digitos}) {
            e->setEnabled(activos);
            if (!activos) e->clear();
        }
        for (QCheckBox* ch : {c.permanente, c.noPresento}) {
            ch->setEnabled(activos);
            if (!activos) ch->setChecked(false);
        }
        c.enviar->setEnabled(activos);
    }
}

void NumRefAEAT::cargarCodigo() {
    const QString codigo = Recortar(codigo_->text());
    activarCampos(false);
    if (!existeCodigo(*entorno_.general, codigo)) {
        avisar(QStringLiteral("El código de declaración no existe."), kInformacion);
        return;
    }
    DatosReferencia d;
    if (!conReintento(windowTitle(), kBuscaValores, QString(), [&] {
            d = CargarDatosNumRef(*entorno_.general, *entorno_.aplicacion, codigo, entorno_.carpetaDatos,
                                  entorno_.carpetaTemporal);
        }))
        return;
    activarCampos(true);
    for (Persona p : {Persona::Declarante, Persona::Conyuge}) {
        CamposPersonaVentana& c = personas_[posicion(p)];
        const CamposReferencia& v = d.personas[posicion(p)];
        c.nif->setText(v.nif);
        c.fecha->setText(v.fechaValidez);
        c.importe->setText(v.importe);
        c.digitos->setText(v.digitos);
        const bool dni = EsDni(v.nif);
        c.fecha->setEnabled(dni);
        c.permanente->setEnabled(dni);
        c.soporte->setEnabled(!dni);
        if (dni) c.soporte->clear();
        if (p == Persona::Conyuge && !d.hayConyuge)
            for (QWidget* w : std::initializer_list<QWidget*>{c.enviar, c.nif, c.importe, c.fecha, c.soporte, c.digitos,
                                                              c.permanente, c.noPresento})
                w->setEnabled(false);
    }
    const CamposPersonaVentana& dec = personas_[0];
    enfocar(dec.fecha->isEnabled() ? dec.fecha : dec.soporte);
}

void NumRefAEAT::buscarCodigo() {
    if (!entorno_.buscarCodigo) return;
    const QString codigo = entorno_.buscarCodigo().section(u'|', 0, 0);
    if (codigo.isEmpty()) return;
    codigo_->setText(codigo);
    if (existeCodigo(*entorno_.general, Recortar(codigo))) cargarCodigo();
}

void NumRefAEAT::enviar(Persona p) {
    CamposPersonaVentana& c = personas_[posicion(p)];
    if (!NifCampoAEAT(c.nif, c.tituloNif)) return;
    CamposReferencia v{c.nif->text(), c.fecha->text(), c.permanente->isChecked(), c.soporte->text(), c.importe->text(),
                       c.digitos->text()};
    const ComprobacionPersona r = ValidarReferencia(p, v);
    if (c.soporte->isEnabled()) c.soporte->setText(v.soporte);
    if (!r.mensaje.isEmpty()) {
        avisar(r.mensaje, kValidaciones);
        enfocar(r.foco == CampoPersona::Nif       ? c.nif
                : r.foco == CampoPersona::Fecha   ? c.fecha
                : r.foco == CampoPersona::Soporte ? c.soporte
                                                  : c.digitos);
        return;
    }
    RelojAEAT reloj;
    SolicitarNumRef(p, v, codigo_->text(), *entorno_.general, *entorno_.aplicacion, entorno_.carpetaPrograma);
}

QString NumRefAEAT::pagina() const { return web_->direccion(); }

bool NumRefAEAT::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == codigo_ && evento->type() == QEvent::FocusIn) activarCampos(false);
    if (objeto == codigo_ && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            cargarCodigo();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// ConsultasAEAT

ConsultasAEAT::ConsultasAEAT(EntornoVentanasAEAT entorno, const QString& titulo, QWidget* padre, TipoConsulta tipo)
    : QDialog(padre), entorno_(std::move(entorno)), tipo_(tipo) {
    setObjectName(QStringLiteral("ConsultasAEAT"));
    setWindowTitle(titulo);
    if (padre) setWindowIcon(padre->windowIcon());
    QPushButton* buscar = botonAEAT(QStringLiteral("Buscar...."), QStringLiteral("ImBuscar"), this);
    buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(buscar, &QPushButton::clicked, this, &ConsultasAEAT::buscarCodigo);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(buscar);
    cabecera->addStretch();

    QHBoxLayout* grupos = gruposPersonas(this, {{{0, 1, 2, 3, 8, -1, -1}, {4, 5, 6, 7, 9, -1, -1}}}, false, personas_,
                                         [this](Persona p) { enviar(p); });
    web_ = new DireccionWeb(titulo, this);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addLayout(grupos);
    todo->addStretch();
    todo->addLayout(filaWeb(web_, this));
    resize(900, 420);
    aplicarTipo();
}

// Kind "D" asks no validity date and passes no amount; from kind "B" on the
// dates and "Permanente" are open, since the consultation then needs them.
void ConsultasAEAT::aplicarTipo() {
    const bool d = tipo_ == TipoConsulta::D;
    for (CamposPersonaVentana& c : personas_) {
        for (QWidget* w : std::initializer_list<QWidget*>{c.fecha, c.permanente, c.noPresento, c.importe, c.etiquetaImporte})
            w->setEnabled(!d);
    }
    web_->poner(TextoDireccion(Servidor::Servicios, PaginaConsulta(tipo_)));
}

QString ConsultasAEAT::pagina() const { return web_->direccion(); }

void ConsultasAEAT::buscarCodigo() {
    if (!entorno_.buscarCodigo) return;
    const QString codigo = Recortar(entorno_.buscarCodigo().section(u'|', 0, 0));
    if (!codigo.isEmpty() && existeCodigo(*entorno_.general, codigo)) cargarCodigo(codigo);
}

void ConsultasAEAT::cargarCodigo(const QString& codigo) {
    DatosConsulta d;
    if (!conReintento(windowTitle(), kBuscaValores, QString(), [&] {
            d = CargarDatosConsulta(*entorno_.general, *entorno_.aplicacion, *entorno_.temporal, codigo, tipo_,
                                    entorno_.carpetaDatos, entorno_.carpetaTemporal);
        }))
        return;
    for (Persona p : {Persona::Declarante, Persona::Conyuge}) {
        CamposPersonaVentana& c = personas_[posicion(p)];
        const CamposConsulta& v = d[posicion(p)];
        c.nif->setText(v.nif);
        c.apellido->setText(v.apellido);
        c.referencia->setText(v.referencia);
        c.importe->setText(v.importe);
        c.fecha->setText(v.fechaValidez);
        c.permanente->setChecked(v.permanente);
    }
}

void ConsultasAEAT::enviar(Persona p) {
    CamposPersonaVentana& c = personas_[posicion(p)];
    if (!NifCampoAEAT(c.nif, c.tituloNif)) return;
    const CamposConsulta v{c.nif->text(), c.apellido->text(), c.referencia->text(), c.importe->text(), c.fecha->text(),
                           c.permanente->isChecked()};
    const ComprobacionPersona r = ValidarConsulta(p, v, tipo_);
    if (!r.mensaje.isEmpty()) {
        avisar(r.mensaje, kValidaciones);
        enfocar(r.foco == CampoPersona::Fecha ? c.fecha : c.nif);
        return;
    }
    const TipoConsulta antes = tipo_;
    {
        RelojAEAT reloj;
        EnviarConsulta(p, v, tipo_, entorno_.carpetaPrograma);
    }
    if (tipo_ != antes) aplicarTipo();
}

}  // namespace vex::aeat
