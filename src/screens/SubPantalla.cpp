#include "screens/SubPantalla.h"

#include "base/FormatoEs.h"
#include "base/Nif.h"
#include "datamodel/Catalogo.h"
#include "platform/ServicioMensajes.h"
#include "records/Marco.h"
#include "records/Reglas.h"
#include "screens/AmortizacionInmueble.h"
#include "screens/SubPantallaInt.h"

namespace vex {

void LineasValidacion::agregar(const QString& mensaje, int campo) {
    lineas_ << QStringLiteral("=> ") + mensaje;
    if (foco_ < 0) foco_ = campo;
}

void LineasValidacion::fechaIncorrecta(const QString& nombre, int campo) { agregar(MsgFechaIncorrecta(nombre), campo); }

void LineasValidacion::descartar() {
    lineas_.clear();
    foco_ = -1;
}

bool LineasValidacion::mostrar(ModeloPantalla& m) const {
    if (lineas_.isEmpty()) return true;
    avisar(QStringLiteral("Verificar los siguientes datos:\n\n") + lineas_.join(u'\n') + u'\n',
           QStringLiteral("Validaciones"), Icono::Informacion);
    if (foco_ >= 0) m.pedirFoco(foco_);  // only when enabled
    return false;
}

const CampoSubPantalla* DefinicionSubPantalla::campo(int indice) const {
    for (const CampoSubPantalla& c : campos)
        if (c.indice == indice) return &c;
    return nullptr;
}

std::optional<DefinicionSubPantalla> DefinicionSubpantalla(const QString& nombre, const QString& etiqueta) {
    if (auto d = subpantallas::directa(nombre)) return d;
    if (auto d = subpantallas::deInmobiliario(nombre, etiqueta)) return d;
    if (auto d = subpantallas::increPat(nombre, etiqueta)) return d;
    if (auto d = subpantallas::dePendientes(nombre, etiqueta)) return d;
    return subpantallas::familia(nombre, etiqueta);
}

std::vector<std::pair<QString, QString>> SubpantallasDe(const QString& pantalla) {
    if (pantalla == QLatin1String("Directa"))
        return {{QStringLiteral("MasDatosAD_GastosPersonal"), {}},
                {QStringLiteral("MasDatosAD_OtrosIngresos"), {}},
                {QStringLiteral("MasDatosAD_OtrosGastos"), {}}};
    if (pantalla == QLatin1String("MiembrosUF"))
        return {{QStringLiteral("MasDatosGradoMin"), {}},
                {QStringLiteral("MasDatosGradoMinConyuge"), QStringLiteral("Otros")},
                {QStringLiteral("MasDatosUF_Guarderias"), {}}};
    if (pantalla == QLatin1String("EntradaDatos"))
        return {{QStringLiteral("MasDatosFamiliaNum"), {}},
                {QStringLiteral("MasDatosGradoMinConyuge"), QStringLiteral("Declarante")}};
    if (pantalla == QLatin1String("Inmobiliario"))
        return {{QStringLiteral("MasDatosInm_Arrendatarios"), {}},
                {QStringLiteral("MasDatosInm_Reparacion"), {}},
                {QStringLiteral("MasDatosInm_Otros"), QStringLiteral("P")},
                {QStringLiteral("MasDatosInm_Otros"), QStringLiteral("C")},
                {QStringLiteral("MasDatosInm_Otros"), QStringLiteral("J")}};
    if (pantalla == QLatin1String("IncrePat"))
        return {{QStringLiteral("MasDatosGP_Adqui"), {}},
                {QStringLiteral("MasDatosGP_Trans"), {}},
                {QStringLiteral("MasDatosGP_Pendientes"), {}},
                {QStringLiteral("MasDatosGP_Fusion"), {}},
                {QStringLiteral("MasDatosGP_Subvenciones"), QStringLiteral("11")}};
    if (pantalla == QLatin1String("Pendientes"))
        return {{QStringLiteral("MasDatosPendientes"), {}},
                {QStringLiteral("MasDatosPendientesConjAInd"), QStringLiteral("N")},
                {QStringLiteral("MasDatosPendientesIndAConj"), QStringLiteral("N")}};
    return {};
}

std::optional<CampoDeSubpantalla> CampoEnSubpantallas(const QString& pantalla, int indice) {
    std::vector<DefinicionSubPantalla> ventanas;
    for (const auto& [nombre, etiqueta] : SubpantallasDe(pantalla))
        if (auto d = DefinicionSubpantalla(nombre, etiqueta)) ventanas.push_back(std::move(*d));
    // The amortisation window has a window of its own, and opens the
    // improvements of each block, whose values it keeps hidden.
    std::vector<DefinicionSubPantalla> mejoras;
    if (pantalla == QLatin1String("Inmobiliario")) {
        ventanas.push_back(DefinicionAmortizacion());
        for (const char* bloque : {"I", "A1", "A2", "A3"})
            if (auto d = DefinicionMejorasAmortizacion(QLatin1String(bloque))) mejoras.push_back(std::move(*d));
    }
    for (const DefinicionSubPantalla& d : ventanas)
        for (const CampoSubPantalla& c : d.campos) {
            if (c.padre != indice) continue;
            if (d.nombre == QLatin1String("MasDatosInm_Amortizacion"))
                for (const DefinicionSubPantalla& m : mejoras)
                    for (const CampoSubPantalla& mc : m.campos)
                        if (mc.padre == c.indice) return CampoDeSubpantalla{m.titulo, mc.titulo};
            return CampoDeSubpantalla{d.titulo.trimmed(), c.titulo};
        }
    return std::nullopt;
}

// The sub-screen's own model tells it of every change of a field.
struct SesionSubPantalla::Ganchos final : GanchosPantalla {
    explicit Ganchos(SesionSubPantalla& s) : sesion(s) {}
    void cmpChange(ModeloPantalla&, int indice) override {
        if (!sesion.copiando_ || sesion.definicion_.cambiosAlCopiar) sesion.cambio(indice);
    }
    void salirCampo(ModeloPantalla&, int indice) override { sesion.salir(indice); }
    SesionSubPantalla& sesion;
};

SesionSubPantalla::SesionSubPantalla(DefinicionSubPantalla definicion, ModeloPantalla& padre)
    : definicion_(std::move(definicion)), padre_(padre), ganchos_(std::make_unique<Ganchos>(*this)),
      modelo_(std::make_unique<ModeloPantalla>(definicion_.nombre)) {
    // A text field keeps what was typed: the parent normalises it on its own save.
    modelo_->ponerNormalizador({});
    modelo_->ponerGanchos(ganchos_.get());
    if (definicion_.variantes.ayuda) modelo_->ponerProveedorAyuda(&AyudaCampoIni);
    for (const CampoSubPantalla& c : definicion_.campos) {
        // Without the list variant the field keeps its format but drops no list.
        const QString lista = definicion_.variantes.conLista ? c.lista : QStringLiteral("@");
        // A field without a name of its own is the parent's field it copies
        // to, and holds what that one holds (a percentage up to 100).
        const CampoPantalla* delPadre = c.columna.isEmpty() ? padre_.campo(c.padre) : nullptr;
        const QString columna = delPadre ? delPadre->columna : c.columna;
        modelo_->definirCampo(DefinirCampo(c.indice, c.indice, columna, c.formato, lista));
        modelo_->ponerTituloCampo(c.indice, c.titulo);
        // What goes back into a field that takes no negative takes none either.
        if (const CampoPantalla* destino = padre_.campo(c.padre))
            modelo_->ponerSinNegativos(c.indice, destino->sinNegativos);
    }
}

SesionSubPantalla::~SesionSubPantalla() = default;

void SesionSubPantalla::activar() {
    if (!primera_) return;
    primera_ = false;
    copiando_ = true;
    for (const CampoSubPantalla& c : definicion_.campos)
        if (c.padre >= 0) modelo_->ponerTexto(c.indice, padre_.texto(c.padre));
    copiando_ = false;
    alCopiar_ = modelo_->textos();
    if (definicion_.trasCopiar) definicion_.trasCopiar(*modelo_, padre_);
}

bool SesionSubPantalla::intacta() const {
    if (primera_) return false;  // nothing was copied in
    for (const auto& [indice, texto] : alCopiar_) {
        const QString& tag = modelo_->campo(indice)->tag;
        if (FormatearCampo(tag, modelo_->texto(indice), ModoFormato::Mostrar) !=
            FormatearCampo(tag, texto, ModoFormato::Mostrar))
            return false;
    }
    return true;
}

bool SesionSubPantalla::aceptar() {
    ModeloPantalla& m = *modelo_;
    // The field being edited is checked (a NIF typed must be one) and
    // completed as leaving it would, before the rules read it.
    if (!m.nifsAdmitidos()) return false;
    m.completarCampoConFoco();
    // The rules are for what is typed: the values as they were copied in
    // go back as they are, whatever the rules would say of them (the
    // spouse's disability data of a taxpayer who has no spouse, say), with
    // what the rules fill in (a forced amount left empty is 0).
    const bool tecleada = !intacta();
    LineasValidacion lineas;
    if (definicion_.validar) definicion_.validar(m, lineas);
    if (tecleada && !lineas.mostrar(m)) return false;
    // What goes back is what the field shows once left ("0,00" for an
    // emptied amount). A total the parent cannot hold leaves the parent as
    // it was, and the focus where it was.
    const int foco = m.campoConFoco();
    if (foco >= 0) m.salirCampo(foco);
    if (AccionEnRango({&padre_}, [this] { devolver(); })) return true;
    if (foco >= 0) m.entrarCampo(foco);
    return false;
}

void SesionSubPantalla::devolver() {
    for (const CampoSubPantalla& c : definicion_.campos)
        if (c.padre >= 0) padre_.ponerTexto(c.padre, modelo_->texto(c.indice));
    if (definicion_.total) padre_.ganchos().total(padre_, *definicion_.total);
    if (definicion_.trasAceptar) definicion_.trasAceptar(*modelo_, padre_);
    if (definicion_.variantes.marcaPadre) padre_.marcarSinGrabar();
}

void SesionSubPantalla::cambio(int indice) {
    if (definicion_.alCambiar && (!primera_ || copiando_)) definicion_.alCambiar(*modelo_, indice);
}

void SesionSubPantalla::salir(int indice) {
    if (definicion_.alSalir) definicion_.alSalir(*modelo_, indice);
}

void SesionSubPantalla::intro(int indice) {
    const auto& nif = definicion_.variantes.nifConIntro;
    if (std::find(nif.begin(), nif.end(), indice) == nif.end()) return;
    QString t = modelo_->texto(indice);
    modelo_->ponerTexto(indice, ValidarNif(t));
}

double ImporteCampo(const QString& texto) {
    double v = 0;
    return leerImporte(texto.trimmed(), &v) ? v : 0;
}

Moneda MonedaCampo(const QString& texto) {
    Moneda m;
    return leerMoneda(texto.trimmed(), &m) ? m : Moneda();
}

int EnteroCampo(const QString& texto) {
    int n = 0;
    for (QChar c : texto.trimmed()) {
        if (!c.isDigit() || n > 99999999) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QDate FechaCampo(const QString& texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() ? QDate() : leerFecha(t);
}

namespace subpantallas {

DefinicionSubPantalla deImportes(const char* nombre, const char* titulo, TotalPantalla total,
                                 std::vector<CampoSubPantalla> campos) {
    DefinicionSubPantalla d;
    d.nombre = QString::fromLatin1(nombre);
    d.titulo = QString::fromUtf8(titulo);
    d.total = total;
    for (CampoSubPantalla& c : campos) {
        c.formato = kFmtImporte;
        c.lista = kSinLista;
    }
    d.campos = std::move(campos);
    GrupoDispuesto g;
    g.titulo = d.titulo;
    for (const CampoSubPantalla& c : d.campos) g.campos.push_back({c.indice, c.titulo});
    d.disposicion = {d.nombre, {g}, {}};
    return d;
}

GrupoDispuesto tabla(const DefinicionSubPantalla& d, const QString& titulo, const QStringList& cabeceras,
                     std::vector<FilaTablaDispuesta> filas) {
    GrupoDispuesto g;
    g.titulo = titulo;
    g.cabeceras = cabeceras;
    g.columnas = static_cast<int>(cabeceras.size());
    for (FilaTablaDispuesta& f : filas)
        for (int& i : f.celdas)
            if (i >= 0 && !d.campo(i)) i = -1;
    g.filas = std::move(filas);
    return g;
}

GrupoDispuesto grupo(const DefinicionSubPantalla& d, const QString& titulo, std::initializer_list<int> campos,
                     int columnas) {
    GrupoDispuesto g;
    g.titulo = titulo;
    g.columnas = columnas;
    for (int i : campos)
        if (const CampoSubPantalla* c = d.campo(i)) g.campos.push_back({i, c->titulo});
    return g;
}

}  // namespace subpantallas

}  // namespace vex
