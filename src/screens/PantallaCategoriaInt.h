// Internals of the category screen shared with its tests: the hooks with the
// rules and the rows that refuse to be stored once the derived columns failed.
#pragma once

#include "base/Moneda.h"
#include "records/Reglas.h"
#include "records/CicloRegistro.h"
#include "screens/PantallaCategoria.h"

#include <functional>
#include <memory>
#include <vector>

namespace vex {

// The screen's rows as the cycle sees them. Once a save has been refused
// (anular) every further write step of that save throws, so the cycle rolls
// the whole transaction back and keeps the user's edits and the mark; the
// next transaction starts clean.
class FilasCategoria final : public FilasPantalla {
public:
    explicit FilasCategoria(std::unique_ptr<FilasPantalla> filas) : f_(std::move(filas)) {}
    void anular(const QString& motivo) { motivo_ = motivo; }
    bool anulada() const { return !motivo_.isEmpty(); }

    qint64 numeroRegistros() const override { return f_->numeroRegistros(); }
    bool eof() const override { return f_->eof(); }
    bool bof() const override { return f_->bof(); }
    void moverPrimero() override { f_->moverPrimero(); }
    void moverUltimo() override { f_->moverUltimo(); }
    void moverSiguiente() override { f_->moverSiguiente(); }
    void moverAnterior() override { f_->moverAnterior(); }
    QStringList columnas() const override { return f_->columnas(); }
    QVariant valor(const QString& c) const override { return f_->valor(c); }
    void establecer(const QString& c, const QVariant& v) override { comprobar(); f_->establecer(c, v); }
    void agregarNuevo() override { f_->agregarNuevo(); }
    void editar() override { f_->editar(); }
    void actualizar() override { comprobar(); f_->actualizar(); }
    void cancelarEdicion() noexcept override { motivo_.clear(); f_->cancelarEdicion(); }
    void eliminar() override { f_->eliminar(); }
    void quitarNulos() override { comprobar(); f_->quitarNulos(); }
    QByteArray marcador() const override { return f_->marcador(); }
    void irAMarcador(const QByteArray& m) override { f_->irAMarcador(m); }
    QByteArray ultimoModificado() const override { return f_->ultimoModificado(); }
    bool seek(const QString& op, const QVariantList& claves) override { return f_->seek(op, claves); }
    // The screen reads its rows again in its order (SesionCategoria).
    void ponerOrdenar(std::function<void()> f) { ordenar_ = std::move(f); }
    void ordenar() override {
        if (ordenar_) ordenar_();
    }
    void releer() override { f_->releer(); }
    void iniciarTransaccion() override { motivo_.clear(); f_->iniciarTransaccion(); }
    void confirmarTransaccion() override { comprobar(); f_->confirmarTransaccion(); }
    void deshacerTransaccion() noexcept override { motivo_.clear(); f_->deshacerTransaccion(); }

private:
    void comprobar() const;

    std::unique_ptr<FilasPantalla> f_;
    QString motivo_;
    std::function<void()> ordenar_;
};

// What the screen knows of the world around it: the taxpayer screen beneath
// (as the rules read it too), the application database, the code and the
// record cycle.
class ContextoCategoria final : public ContextoReglas {
public:
    explicit ContextoCategoria(CampoContribuyente campo) : campo_(std::move(campo)) {}
    std::optional<QString> campoContribuyente(int indice) const override {
        return campo_ ? campo_(indice) : std::nullopt;
    }
    bool imagenVisible(const QString& control) const override;
    // The taxpayer screen's field as shown; "" when it cannot be read.
    QString texto(int indice) const { return campoContribuyente(indice).value_or(QString()); }

    // ContextoReglas: the rules read the screen's check boxes.
    bool casillaMarcada(const QString& control, int indice) const override;
    // ContextoReglas: the stored rows of the code read again by the screen's
    // own query, the row shown in place of its stored self.
    QString filaEntreLasDeLaPantalla(const QString& tabla, const LectorFilaGuardada& mostrada) const override;

    db::BaseDatos* aplicacion = nullptr;
    db::BaseDatos* referencia = nullptr;  // the reference database (module parameters)
    QString codigo;
    QString comunidad;            // the regional screen's community ("07"); "" on the others
    QString titulo;               // the window's caption, for failure reports
    CicloRegistro* ciclo = nullptr;
    QString consulta;                     // the screen's query of its rows, the code bound
    const FilasPantalla* filas = nullptr;  // the screen's rows, the one shown current
    Buscador buscador;            // the browse window; empty finds nothing
    QString nombreCasillas;       // the control name of the check boxes ("ChComple")
    const std::vector<CasillaPantalla>* casillas = nullptr;
    const std::vector<ImagenPantalla>* imagenes = nullptr;  // the screen's images

private:
    CampoContribuyente campo_;
};

// The hooks of every category screen: the rules before the save and the
// derived activity columns inside it. A row whose derived columns cannot be
// written is not stored at all. Screens with work of their own derive from
// it (chosen by number, crearGanchos) and add their images, keys, clicks,
// totals and enabling.
class GanchosCategoria : public GanchosConReglas {
public:
    GanchosCategoria(ContextoCategoria* contexto, FilasCategoria* filas)
        : GanchosConReglas(contexto), contexto_(contexto), filas_(filas) {}
    void columnasExtra(ModeloPantalla& pantalla, const LectorFila& leer, const EscritorFila& escribir) override;
    // The shell's duplication (RegDuplicar).
    void opDuplicarReg(ModeloPantalla& pantalla) override;

    const std::vector<ImagenPantalla>& imagenes() const { return imagenes_; }
    const std::vector<CasillaPantalla>& casillas() const { return casillas_; }
    const QString& tituloCasillas() const { return tituloCasillas_; }
    const std::vector<LugarCampo>& lugares() const { return lugares_; }
    const std::vector<RotuloPantalla>& rotulos() const { return rotulos_; }
    void ponerAvisoImagenes(std::function<void()> f) { avisoImagenes_ = std::move(f); }
    // Once the fields are defined, before any row shows; false when the
    // screen cannot open (what failed has been reported).
    virtual bool preparar(ModeloPantalla&) { return true; }
    // The first activation, once the first row shows.
    virtual void primeraActivacion(ModeloPantalla&) {}
    // False when the field refuses the focus (it moves on).
    virtual bool admiteFoco(ModeloPantalla&, int /*indice*/) { return true; }
    // Moves the images that follow the focus: beside the field when it is
    // one of theirs, hidden otherwise.
    virtual void focoCampo(ModeloPantalla& pantalla, int indice);
    virtual int seleccionAlEntrar(int /*indice*/) const { return -1; }
    virtual RespuestaTecla tecla(ModeloPantalla&, int /*indice*/, const PulsacionTecla&) { return {}; }
    virtual PeticionPantalla pulsarImagen(ModeloPantalla&, const QString& /*nombre*/) { return {}; }
    // The key chosen in a browse window the screen asked for.
    virtual void eleccionBusqueda(ModeloPantalla&, const QString& /*clave*/) {}
    virtual std::vector<int> camposBloqueados() const { return {}; }
    // A box ticked or cleared: the row is unsaved.
    void marcarCasilla(ModeloPantalla& pantalla, int indice, bool si);

protected:
    ContextoCategoria& contexto() { return *contexto_; }
    // An image beside `junto`; one that follows the focus starts hidden.
    // `marca` names the label of its note, when it has one.
    void agregarImagen(const QString& nombre, const QString& texto, const QString& ayuda, std::vector<int> junto,
                       bool sigueAlFoco = false, const QString& marca = {});
    // Shows an image beside its field, or hides it.
    void mostrarImagen(const QString& nombre, bool si);
    bool imagenVisible(const QString& nombre) const;
    // The note after an image ("" hides it).
    void ponerNota(const QString& nombre, const QString& nota);
    // The screen's check boxes, under the caption of their group; the rules
    // know them as `control` (0, 1 ...).
    void agregarCasillas(const QString& control, const QString& titulo, const QStringList& casillas);
    // Sets the boxes as a shown row has them (no unsaved mark).
    void ponerCasilla(int indice, bool si);
    // Tells the window that what it shows beside the fields changed.
    void avisarCambio() const;
    // The columns of the row the screen shows, as stored.
    LectorFila lectorFila() const;
    // Moves a field into the group titled `grupo`, captioned `titulo`.
    void situarCampo(int indice, const QString& grupo, const QString& titulo);
    void agregarRotulo(const QString& texto, bool destacado);

private:
    void situarImagen(ImagenPantalla& imagen, int campo);

    ContextoCategoria* contexto_;
    FilasCategoria* filas_;
    std::vector<ImagenPantalla> imagenes_;
    std::vector<CasillaPantalla> casillas_;
    QString tituloCasillas_;
    std::vector<LugarCampo> lugares_;
    std::vector<RotuloPantalla> rotulos_;
    std::function<void()> avisoImagenes_;
};

// The hooks of screen `numero` (the shell's own for a screen without work of its own).
std::unique_ptr<GanchosCategoria> crearGanchos(int numero, ContextoCategoria* contexto, FilasCategoria* filas);

// Per screen (one source each).
std::unique_ptr<GanchosCategoria> ganchosMiembrosUF(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosMobiliario(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosOtrosDatos(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosDirecta(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosReducciones(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosInmobiliario(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosIncrePat(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosPendientes(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosModulos(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosAgrarias(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosDedCuota(ContextoCategoria* contexto, FilasCategoria* filas);
std::unique_ptr<GanchosCategoria> ganchosDedAuto(ContextoCategoria* contexto, FilasCategoria* filas);

// ExisteConyugeHijos: whether the family unit of `codigo` has a spouse or a
// child. A failure is reported under `titulo` (a lock offers to retry) and
// answers false.
bool ExisteConyugeHijos(db::BaseDatos& aplicacion, const QString& codigo, const QString& titulo);

// Shared by the screens' hooks.
// Enter without Shift, Ctrl or Alt.
bool esIntroSolo(const PulsacionTecla& p);
// Ctrl+L (and no other modifier).
bool esControlL(const PulsacionTecla& p);
// A key that types something (a character or Backspace), as a field's key
// press sees it; Enter excluded.
bool tecleaAlgo(const PulsacionTecla& p);
// A digit of the main keyboard.
bool esDigito(const PulsacionTecla& p);
// The field's text replaced by its NIF with the control letter (ValidarNif).
void validarNifCampo(ModeloPantalla& m, int indice);
// The stored value of the label a list field shows ("VA-Vivienda ..." for
// "Vivienda arrendada (con reducción)"); "" when none.
QString codigoLista(const ModeloPantalla& m, int indice);
// A field's text read as an amount: 0 when blank; nullopt when it is no amount.
std::optional<Moneda> importeCampo(const ModeloPantalla& m, int indice);
// "#,##0.00" ("1.234,50").
QString textoImporte(Moneda importe);

}  // namespace vex
