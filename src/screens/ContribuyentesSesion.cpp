#include "screens/ContribuyentesSesion.h"

#include "base/Nif.h"
#include "db/ReportarError.h"
#include "datamodel/Representantes.h"
#include "db/BaseDatos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/ConsultasContribuyente.h"
#include "records/Reglas.h"
#include "platform/ServicioMensajes.h"
#include "records/CamposCatalogo.h"
#include "records/ColumnasPantalla.h"
#include "records/Marco.h"

namespace vex {

namespace {

const QString kPantalla = QStringLiteral("EntradaDatos");
const QString kModulo = QStringLiteral("Entrada de Datos");

// The taxpayer rows as the record cycle sees them: the previous and next
// moves pass over codes that only the suite's other applications use
// (Apl2 = 0; a Null Apl2 counts as not 0). Reaching either end, the cycle
// falls back to the first or last row itself.
class FilasContribuyente final : public FilasPantalla {
public:
    FilasContribuyente(db::BaseDatos& bd, db::Recordset& rs) : rs_(rs), f_(filasDeRecordset(bd, rs)) {}
    qint64 numeroRegistros() const override { return f_->numeroRegistros(); }
    bool eof() const override { return f_->eof(); }
    bool bof() const override { return f_->bof(); }
    void moverPrimero() override { f_->moverPrimero(); }
    void moverUltimo() override { f_->moverUltimo(); }
    void moverSiguiente() override {
        f_->moverSiguiente();
        while (!f_->eof() && deOtraAplicacion()) f_->moverSiguiente();
    }
    void moverAnterior() override {
        f_->moverAnterior();
        while (!f_->bof() && deOtraAplicacion()) f_->moverAnterior();
    }
    QStringList columnas() const override { return f_->columnas(); }
    QVariant valor(const QString& c) const override { return f_->valor(c); }
    void establecer(const QString& c, const QVariant& v) override { f_->establecer(c, v); }
    void agregarNuevo() override { f_->agregarNuevo(); }
    void editar() override { f_->editar(); }
    void actualizar() override { f_->actualizar(); }
    void cancelarEdicion() noexcept override { f_->cancelarEdicion(); }
    void eliminar() override { f_->eliminar(); }
    void quitarNulos() override { f_->quitarNulos(); }
    QByteArray marcador() const override { return f_->marcador(); }
    void irAMarcador(const QByteArray& m) override { f_->irAMarcador(m); }
    QByteArray ultimoModificado() const override { return f_->ultimoModificado(); }
    bool seek(const QString& op, const QVariantList& claves) override { return f_->seek(op, claves); }
    void releer() override { f_->releer(); }
    void iniciarTransaccion() override { f_->iniciarTransaccion(); }
    void confirmarTransaccion() override { f_->confirmarTransaccion(); }
    void deshacerTransaccion() noexcept override { f_->deshacerTransaccion(); }

private:
    bool deOtraAplicacion() const {
        const QVariant v = rs_.valor(QStringLiteral("Apl2"));
        return v.isValid() && !v.isNull() && v.toLongLong() == 0;
    }
    db::Recordset& rs_;
    std::unique_ptr<FilasPantalla> f_;
};

}  // namespace

struct SesionContribuyente::Datos : GanchosPantalla, ContextoReglas {
    explicit Datos(SesionContribuyente& s) : sesion(s) {}

    // GanchosPantalla: the application check boxes are columns too.
    void despuesDeMostrar(ModeloPantalla&, const LectorFila& leer) override {
        sesion.casillas_ = CasillasAplicaciones(leer);
        sesion.avisar();
    }
    bool validacionesRegistro(ModeloPantalla& m) override {
        return validacion ? validacion(m) : ValidacionesRegistro(m, ModoGrabar, *this);
    }
    void salirCampo(ModeloPantalla&, int indice) override { sesion.salirCampo(indice); }
    void columnasExtra(ModeloPantalla&, const LectorFila&, const EscritorFila& escribir) override {
        GrabarAplicaciones(sesion.casillas_, escribir);
    }
    // ContextoReglas: the rules read this application's check box.
    bool casillaMarcada(const QString& control, int indice) const override {
        return control == QLatin1String("ChInterviene") && indice >= 1 && indice <= 5 &&
               sesion.casillas_[static_cast<size_t>(indice - 1)] == 1;
    }

    SesionContribuyente& sesion;
    ModeloPantalla modelo{kPantalla};
    db::BaseDatos* general = nullptr;
    db::BaseDatos* aplicacion = nullptr;
    QString rutaAplicacion;
    db::Recordset rs;
    db::Recordset representantes;
    std::unique_ptr<FilasPantalla> filas;
    std::unique_ptr<CicloRegistro> ciclo;
    std::function<bool(ModeloPantalla&)> validacion;
};

SesionContribuyente::SesionContribuyente() : d_(std::make_unique<Datos>(*this)) {
    d_->modelo.ponerGanchos(d_.get());
    d_->ciclo = std::make_unique<CicloRegistro>(d_->modelo, nullptr, QString());
}

SesionContribuyente::~SesionContribuyente() = default;

ModeloPantalla& SesionContribuyente::modelo() { return d_->modelo; }
CicloRegistro& SesionContribuyente::ciclo() { return *d_->ciclo; }
db::Recordset& SesionContribuyente::contribuyentes() { return d_->rs; }

void SesionContribuyente::ponerBuscador(std::function<QString(const QString&, const QString&)> f) {
    d_->ciclo->ponerBuscador(std::move(f));
}

void SesionContribuyente::ponerValidacion(std::function<bool(ModeloPantalla&)> f) { d_->validacion = std::move(f); }

void SesionContribuyente::avisar() const {
    if (aviso_) aviso_();
}

bool SesionContribuyente::abrir(db::BaseDatos& general, db::Recordset contribuyentes, db::BaseDatos& aplicacion) {
    buzon_ = {};
    d_->general = &general;
    d_->aplicacion = &aplicacion;
    d_->rs = std::move(contribuyentes);
    const QString proc = QStringLiteral("AbrirTablas%()");
    if (!conReintento(kModulo, proc, QStringLiteral("Contribuyentes"),
                      [&] { d_->rs.establecerIndice(QStringLiteral("Principal")); }))
        return false;
    if (!conReintento(kModulo, proc, QStringLiteral("Representantes"), [&] {
            d_->representantes = db::abrirTabla(aplicacion, QStringLiteral("Representantes"));
            d_->rutaAplicacion = aplicacion.ruta();
        }))
        return false;
    d_->filas = std::make_unique<FilasContribuyente>(general, d_->rs);
    d_->ciclo = std::make_unique<CicloRegistro>(d_->modelo, d_->filas.get(), QString());
    if (const PantallaCatalogo* p = pantallaCatalogo(kPantalla)) {
        DefinirCamposDesdeCatalogo(d_->modelo, *p);
        d_->modelo.ponerTitulo(p->titulo + SufijoTituloEjercicio());
    }
    recientes_.cargar();
    return true;
}

bool SesionContribuyente::hayFilas() const {
    try {
        return d_->rs.abierto() && d_->rs.numeroRegistros() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void SesionContribuyente::marcarCasilla(int casilla, bool si) {
    if (casilla < 1 || casilla > 5) return;
    casillas_[static_cast<size_t>(casilla - 1)] = si ? 1 : 0;
    d_->modelo.marcarSinGrabar();
}

void SesionContribuyente::mostrarCodigo() {
    lbCodigo_ = d_->modelo.texto(0);
    escribiendo_ = false;
    d_->modelo.hacerVisible(0, false);
    presentaHayReg();
    avisar();
}

void SesionContribuyente::presentaHayReg() {
    if (!d_->aplicacion || d_->modelo.texto(0).trimmed().isEmpty()) return;
    pestanas_ = PresentaHayReg(*d_->aplicacion, d_->modelo.texto(0).trimmed(), d_->modelo.texto(29));
}

void SesionContribuyente::focoUltimoCampo() {
    ModeloPantalla& m = d_->modelo;
    if (m.ultimoCampo() < 0) m.ponerUltimoCampo(1);
    m.pedirFoco(m.ultimoCampo());
}

bool SesionContribuyente::primeraActivacion() {
    if (!ofrecerNuevoContribuyente()) return false;
    abrirPantallaPendiente();
    return true;
}

bool SesionContribuyente::ofrecerNuevoContribuyente() {
    if (!hayFilas()) {
        if (!preguntarSiNo(QStringLiteral("No existen registros. ¿Crear un registro ahora?"), QStringLiteral("Nuevo")))
            return false;
        operacion(3);
        return true;
    }
    situarUltimoCodigo();
    d_->ciclo->regMostrar();
    d_->modelo.habilitarCampos(true);
    d_->modelo.habilitarOperaciones(true);
    mostrarCodigo();
    return true;
}

void SesionContribuyente::situarUltimoCodigo() {
    // When it cannot move, the screen shows whatever row it stands on.
    conReintento(kModulo, QStringLiteral("SituarUltimoCodigo()"), QStringLiteral("Contribuyentes"), [&] {
        const QString codigo = LeerUltimoCodigo();
        if (!codigo.isEmpty() && d_->rs.seek(QStringLiteral("="), {codigo})) return;
        d_->rs.moverPrimero();
    });
}

bool SesionContribuyente::grabarRepresentante() {
    const ModeloPantalla& m = d_->modelo;
    return GrabarRepresentante(d_->representantes,
                               {m.texto(campo_repre::Nif), m.texto(campo_repre::Apellido1), m.texto(campo_repre::Apellido2),
                                m.texto(campo_repre::Nombre), m.texto(campo_repre::Telefono)});
}

bool SesionContribuyente::regGrabarM() {
    if (!d_->ciclo->regGrabar()) return false;
    // The taxpayer row is stored by now: a failure of the directory has been
    // reported and does not undo it.
    grabarRepresentante();
    return true;
}

bool SesionContribuyente::grabarSiCambiada() { return !d_->modelo.cambiada() || regGrabarM(); }

bool SesionContribuyente::cambiosSinGrabar() {
    if (!hayFilas() || escribiendo_) return false;
    // What was typed into the field with the focus marks the row, as leaving it would.
    d_->modelo.completarCampoConFoco();
    return d_->modelo.sinGrabar();
}

bool SesionContribuyente::grabarAntesDeSalir() {
    if (!cambiosSinGrabar()) return false;
    const Respuesta r = mensajes().mensaje(QStringLiteral("¿ Grabar antes de Salir ?"), Botones::SiNoCancelar,
                                           Icono::Pregunta, QStringLiteral("Salir"));
    if (r == Respuesta::Si) return !regGrabarM();
    return r != Respuesta::No;
}

AccionContribuyente SesionContribuyente::operacion(int op) {
    ModeloPantalla& m = d_->modelo;
    if (!m.operacionHabilitada(op)) return AccionContribuyente::Nada;
    switch (op) {
    case 0:
        if (!grabarAntesDeSalir()) return AccionContribuyente::Cerrar;
        if (escribiendo_) m.pedirFoco(0);
        else if (const CampoPantalla* c = m.campo(1); c && c->habilitado) m.pedirFoco(1);
        return AccionContribuyente::Nada;
    case 1: return regEliminarM() ? AccionContribuyente::Nada : AccionContribuyente::Cerrar;
    case 2:
        if (!regGrabarM()) return AccionContribuyente::Nada;
        actualizarUltimosCodigos();
        return AccionContribuyente::AvisoActualizando;
    case 3: nuevoContribuyente(); return AccionContribuyente::Nada;
    case 4: return regGrabarM() ? AccionContribuyente::Resumen : AccionContribuyente::Nada;
    case 5:
        if (regGrabarM() && abridor_) AbrirResultados(buzon_, *abridor_, m.texto(0));
        return AccionContribuyente::Nada;
    case 6: return regGrabarM() ? AccionContribuyente::MenuVista : AccionContribuyente::Nada;
    case 7: return m.texto(0).trimmed().isEmpty() ? AccionContribuyente::Nada : AccionContribuyente::Anotar;
    case 8: return regGrabarM() ? AccionContribuyente::Exportar : AccionContribuyente::Nada;
    default: return AccionContribuyente::Nada;
    }
}

void SesionContribuyente::mover(int mov) {
    if (!d_->modelo.movimientoHabilitado(mov)) return;
    if (!grabarSiCambiada()) return;
    d_->ciclo->regSituar(mov);
    d_->ciclo->regMostrar();
    mostrarCodigo();
    focoUltimoCampo();
}

void SesionContribuyente::nuevoContribuyente() {
    ModeloPantalla& m = d_->modelo;
    if (hayFilas() && !grabarSiCambiada()) return;
    m.hacerVisible(0, true);
    m.habilitar(0, true);
    m.limpiarCampos();
    lbCodigo_.clear();
    m.habilitarCampos(false);
    casillas_ = {};
    m.habilitarOperaciones(false);
    m.habilitarOperacion(3, false);
    m.limpiarMarca();
    escribiendo_ = true;
    avisar();
    m.pedirFoco(0);
}

ResultadoCodigo SesionContribuyente::introCodigo() {
    const ResultadoCodigo r = RegistrarCodigo(d_->rs, d_->modelo.texto(0));
    if (r != ResultadoCodigo::Creado) return r;
    d_->ciclo->regMostrar();
    d_->modelo.habilitarCampos(true);
    d_->modelo.habilitarOperaciones(true);
    mostrarCodigo();
    return r;
}

bool SesionContribuyente::regEliminarM() {
    ModeloPantalla& m = d_->modelo;
    const QString codigo = m.texto(0);
    const bool otras = UsadoEnOtrasAplicaciones(d_->rs, kNumeroAplicacion);
    if (!preguntarSiNo(PreguntaEliminarCodigo(codigo, otras), QStringLiteral("Eliminar"), 1)) {
        focoUltimoCampo();
        return true;
    }
    if (!EliminarCodigo(*d_->general, d_->rs, d_->rutaAplicacion, codigo)) return false;
    if (!hayFilas()) {
        m.limpiarCampos();
        lbCodigo_.clear();
        ::vex::avisar(QStringLiteral("Se han eliminado todos los registros."), QStringLiteral("Información"));
        return false;
    }
    d_->ciclo->regSituar(3);
    d_->ciclo->regMostrar();
    mostrarCodigo();
    return true;
}

void SesionContribuyente::actualizarUltimosCodigos() {
    const ModeloPantalla& m = d_->modelo;
    recientes_.actualizar(m.texto(0), m.texto(1), m.texto(2), m.texto(3));
}

void SesionContribuyente::enterEnCampo(int indice) {
    if (indice != 19 && indice != campo_repre::Nif) return;
    ModeloPantalla& m = d_->modelo;
    const QString antes = m.texto(indice);
    const QString nif = ValidarNif(antes);
    if (nif != antes) {
        m.ponerTexto(indice, nif);
        m.marcarSinGrabar();
    }
    if (indice == campo_repre::Nif) presentarRepre(nif, true);
}

void SesionContribuyente::salirCampo(int indice) {
    // A representative's NIF typed and left fills in the representative, as Enter does.
    if (indice == campo_repre::Nif && d_->modelo.cambiadoEnFoco(indice))
        presentarRepre(d_->modelo.texto(indice), true);
}

void SesionContribuyente::presentarRepre(const QString& nif, bool validar) {
    ModeloPantalla& m = d_->modelo;
    // A representative already typed on the taxpayer is not overwritten.
    if (validar && !m.texto(campo_repre::Apellido1).trimmed().isEmpty()) return;
    const auto r = BuscarRepresentante(d_->representantes, nif);
    if (!r) return;
    const std::pair<int, QString> valores[] = {{campo_repre::Apellido1, r->apellido1},
                                               {campo_repre::Apellido2, r->apellido2},
                                               {campo_repre::Nombre, r->nombre},
                                               {campo_repre::Telefono, r->telefono}};
    bool cambio = false;
    for (const auto& [i, v] : valores) {
        if (m.texto(i) == v) continue;
        m.ponerTexto(i, v);
        cambio = true;
    }
    // Stored by the next save: until then the row has unsaved changes.
    if (cambio) m.marcarSinGrabar();
}

void SesionContribuyente::buscarUnCodigo() {
    if (!d_->modelo.movimientoHabilitado(2)) return;
    if (!grabarSiCambiada()) return;
    recientes_.grabar();
    const QString codigo = dialogoCodigo_ ? dialogoCodigo_() : QString();
    if (!codigo.isEmpty()) mostrarContribuyente(codigo);
    focoUltimoCampo();
}

bool SesionContribuyente::mostrarContribuyente(const QString& codigo) {
    bool hallado = false;
    try {
        const QByteArray recordado = d_->rs.marcador();
        hallado = d_->rs.seek(QStringLiteral("="), {codigo});
        if (!hallado) d_->rs.irAMarcador(recordado);
    } catch (const std::exception& e) {
        ReportarError(kModulo, QStringLiteral("BuscarUnCodigo()"), QString(), e);
    }
    d_->ciclo->regMostrar();
    mostrarCodigo();
    return hallado;
}

bool SesionContribuyente::pulsarCarpeta(int carpeta, int boton) {
    if (!d_->modelo.carpetaHabilitada(carpeta)) return false;
    QString clave;
    if (boton == 1) {
        if (carpeta == 14) return hayFilas() && grabarSiCambiada();
    } else if (boton == 2) {
        QString codigo;
        if (hayFilas())
            conReintento(kModulo, QStringLiteral("Codigo()"), QStringLiteral("Contribuyentes"), [&] {
                if (!d_->rs.eof() && !d_->rs.bof()) codigo = d_->rs.texto(QStringLiteral("Codigo"));
            });
        clave = d_->ciclo->buscarCarpeta(carpeta, codigo);
        if (clave.isEmpty()) return false;
    } else {
        return false;
    }
    if (!hayFilas() || !grabarSiCambiada()) return false;
    actualizarUltimosCodigos();
    buzon_ = {carpeta, clave};
    llamarPantalla1();
    return false;
}

void SesionContribuyente::llamarPantalla1() {
    if (!abridor_) {
        buzon_ = {};
        return;
    }
    LlamarPantalla1(buzon_, *abridor_, d_->modelo.texto(0));
    presentaHayReg();
    avisar();
}

void SesionContribuyente::abrirPantallaPendiente() {
    if (hayFilas() && buzon_.pantalla != kSinPantalla) llamarPantalla1();
}

bool SesionContribuyente::prepararImpresion() {
    ModeloPantalla& m = d_->modelo;
    const bool reglas = d_->validacion ? d_->validacion(m) : ValidacionesRegistro(m, ModoImprimir, *d_);
    if (!reglas) return false;
    const QString mensaje = d_->aplicacion ? ExisteConyugeParen(*d_->aplicacion, m.texto(0), m.texto(30)) : QString();
    if (!mensaje.isEmpty()) {
        ::vex::avisar(mensaje, QStringLiteral("Información"));
        if (const CampoPantalla* c = m.campo(30); c && c->habilitado) m.pedirFoco(30);
        return false;
    }
    return regGrabarM();
}

void SesionContribuyente::releerTrasCalculo() {
    if (!hayFilas() || escribiendo_ || d_->modelo.sinGrabar()) return;
    d_->ciclo->regMostrar();
    mostrarCodigo();
}

bool SesionContribuyente::puedeAbrirFamiliaNumerosa() {
    ModeloPantalla& m = d_->modelo;
    if (!m.texto(61).trimmed().isEmpty()) return true;
    ::vex::avisar(QStringLiteral("Para informar datos adicionales se ha de informar una categoría de Familia Numerosa."),
                  QStringLiteral("Información"));
    if (const CampoPantalla* c = m.campo(61); c && c->habilitado) m.pedirFoco(61);
    return false;
}

void SesionContribuyente::descargar() {
    GrabarUltimoCodigo(d_->modelo.texto(0));
    recientes_.grabar();
}

}  // namespace vex
