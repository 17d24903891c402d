#include "screens/PantallaCategoria.h"

#include "base/FormatoEs.h"
#include "base/Nif.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/ColumnasDerivadas.h"
#include "datamodel/FilaEnPantalla.h"
#include "db/FilaLeida.h"
#include "platform/ServicioMensajes.h"
#include "records/Busqueda.h"
#include "records/CamposCatalogo.h"
#include "records/CasosBusqueda.h"
#include "records/FormatoCampo.h"
#include "records/Marco.h"
#include "screens/PantallaCategoriaInt.h"

namespace vex {

void FilasCategoria::comprobar() const {
    if (!motivo_.isEmpty()) throw ColumnasNoGrabadas(motivo_);
}

bool ContextoCategoria::casillaMarcada(const QString& control, int indice) const {
    if (!casillas || control != nombreCasillas || indice < 0 || indice >= static_cast<int>(casillas->size()))
        return false;
    return (*casillas)[static_cast<size_t>(indice)].marcada;
}

QString ContextoCategoria::filaEntreLasDeLaPantalla(const QString& tabla, const LectorFilaGuardada& mostrada) const {
    std::vector<db::FilaLeida> guardadas;
    QVariant propia;
    try {
        if (!aplicacion || !filas || consulta.isEmpty() || filas->eof() || filas->bof())
            return ContextoReglas::filaEntreLasDeLaPantalla(tabla, mostrada);
        propia = filas->valor(QStringLiteral("Contador"));
        guardadas = db::leerFilas(*aplicacion, consulta, {codigo});
    } catch (const db::ErrorBD&) {
        return ContextoReglas::filaEntreLasDeLaPantalla(tabla, mostrada);
    }
    const auto valor = [](const db::FilaLeida& g, const QString& c) {
        const int i = g.posicion(c);
        return i < 0 ? QVariant() : g.valor(i);
    };
    std::vector<LectorFilaGuardada> lectores;
    std::size_t lugar = guardadas.size();  // a row not stored goes after the others
    for (std::size_t i = 0; i < guardadas.size(); ++i) {
        const db::FilaLeida& g = guardadas[i];
        if (lugar == guardadas.size() && valor(g, QStringLiteral("Contador")) == propia) {
            lugar = i;
            lectores.push_back(mostrada);
            continue;
        }
        lectores.push_back({[&g, valor](const QString& c) { return valor(g, c).toString(); },
                            [&g](const QString& c) { return g.posicion(c) < 0 ? QDate() : g.fecha(g.posicion(c)); }});
    }
    if (lugar == guardadas.size()) lectores.push_back(mostrada);
    return FilaEnPantalla(tabla, lectores, lugar);
}

bool ContextoCategoria::imagenVisible(const QString& control) const {
    if (!imagenes) return false;
    for (const ImagenPantalla& im : *imagenes)
        if (im.nombre == control) return im.campo >= 0;
    return false;
}

void GanchosCategoria::columnasExtra(ModeloPantalla& pantalla, const LectorFila& leer, const EscritorFila& escribir) {
    try {
        GanchosConReglas::columnasExtra(pantalla, leer, escribir);
    } catch (const ColumnasNoGrabadas& e) {
        // The cycle goes on to its next write step, which now fails and rolls
        // the transaction back; the reason reaches the user through the report.
        if (filas_) filas_->anular(e.mensaje());
    }
}

void GanchosCategoria::opDuplicarReg(ModeloPantalla&) {
    if (contexto_ && contexto_->ciclo) contexto_->ciclo->regDuplicar();
}

void GanchosCategoria::agregarImagen(const QString& nombre, const QString& texto, const QString& ayuda,
                                     std::vector<int> junto, bool sigueAlFoco, const QString& marca) {
    ImagenPantalla im;
    im.nombre = nombre;
    im.texto = texto;
    im.ayuda = ayuda;
    im.junto = std::move(junto);
    im.sigueAlFoco = sigueAlFoco;
    im.marca = marca;
    im.campo = sigueAlFoco || im.junto.empty() ? -1 : im.junto.front();
    imagenes_.push_back(std::move(im));
}

void GanchosCategoria::situarImagen(ImagenPantalla& imagen, int campo) {
    if (imagen.campo == campo) return;
    imagen.campo = campo;
    avisarCambio();
}

void GanchosCategoria::avisarCambio() const {
    if (avisoImagenes_) avisoImagenes_();
}

LectorFila GanchosCategoria::lectorFila() const {
    FilasCategoria* filas = filas_;
    return [filas](const QString& columna) -> std::optional<QVariant> {
        try {
            if (!filas || filas->eof() || filas->bof() || !filas->columnas().contains(columna)) return std::nullopt;
            return filas->valor(columna);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
}

bool GanchosCategoria::imagenVisible(const QString& nombre) const {
    for (const ImagenPantalla& im : imagenes_)
        if (im.nombre == nombre) return im.campo >= 0;
    return false;
}

void GanchosCategoria::ponerNota(const QString& nombre, const QString& nota) {
    for (ImagenPantalla& im : imagenes_)
        if (im.nombre == nombre && im.nota != nota) {
            im.nota = nota;
            avisarCambio();
        }
}

void GanchosCategoria::agregarCasillas(const QString& control, const QString& titulo, const QStringList& casillas) {
    tituloCasillas_ = titulo;
    for (const QString& t : casillas) casillas_.push_back({t, false});
    contexto_->nombreCasillas = control;
    contexto_->casillas = &casillas_;
}

void GanchosCategoria::ponerCasilla(int indice, bool si) {
    if (indice < 0 || indice >= static_cast<int>(casillas_.size())) return;
    CasillaPantalla& c = casillas_[static_cast<size_t>(indice)];
    if (c.marcada == si) return;
    c.marcada = si;
    avisarCambio();
}

void GanchosCategoria::marcarCasilla(ModeloPantalla& pantalla, int indice, bool si) {
    if (indice < 0 || indice >= static_cast<int>(casillas_.size())) return;
    // A box is part of the row: changing it leaves the row to be saved.
    if (casillas_[static_cast<size_t>(indice)].marcada != si) pantalla.marcarSinGrabar();
    ponerCasilla(indice, si);
}

void GanchosCategoria::situarCampo(int indice, const QString& grupo, const QString& titulo) {
    for (LugarCampo& l : lugares_) {
        if (l.indice != indice) continue;
        if (l.grupo == grupo && l.titulo == titulo) return;
        l.grupo = grupo;
        l.titulo = titulo;
        avisarCambio();
        return;
    }
    lugares_.push_back({indice, grupo, titulo});
    avisarCambio();
}

void GanchosCategoria::agregarRotulo(const QString& texto, bool destacado) {
    rotulos_.push_back({texto, destacado});
    avisarCambio();
}

void GanchosCategoria::mostrarImagen(const QString& nombre, bool si) {
    for (ImagenPantalla& im : imagenes_)
        if (im.nombre == nombre && !im.junto.empty()) situarImagen(im, si ? im.junto.front() : -1);
}

void GanchosCategoria::focoCampo(ModeloPantalla&, int indice) {
    for (ImagenPantalla& im : imagenes_) {
        if (!im.sigueAlFoco) continue;
        const bool suyo = std::find(im.junto.begin(), im.junto.end(), indice) != im.junto.end();
        situarImagen(im, suyo ? indice : -1);
    }
}

std::unique_ptr<GanchosCategoria> crearGanchos(int numero, ContextoCategoria* contexto, FilasCategoria* filas) {
    switch (numero) {
    case 0: return ganchosMiembrosUF(contexto, filas);
    case 2: return ganchosInmobiliario(contexto, filas);
    case 3: return ganchosMobiliario(contexto, filas);
    case 4: return ganchosDirecta(contexto, filas);
    case 5: return ganchosModulos(contexto, filas);
    case 6: return ganchosAgrarias(contexto, filas);
    case 8: return ganchosIncrePat(contexto, filas);
    case 9: return ganchosReducciones(contexto, filas);
    case 10: return ganchosDedCuota(contexto, filas);
    case 11: return ganchosDedAuto(contexto, filas);
    case 12: return ganchosOtrosDatos(contexto, filas);
    case 13: return ganchosPendientes(contexto, filas);
    default: return std::make_unique<GanchosCategoria>(contexto, filas);
    }
}

bool esIntroSolo(const PulsacionTecla& p) {
    return (p.tecla == Qt::Key_Return || p.tecla == Qt::Key_Enter) &&
           (p.modificadores & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool esControlL(const PulsacionTecla& p) {
    return p.tecla == Qt::Key_L && (p.modificadores & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                                       Qt::ControlModifier;
}

bool tecleaAlgo(const PulsacionTecla& p) {
    if (p.modificadores & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (p.tecla == Qt::Key_Backspace) return true;
    return !p.texto.isEmpty() && p.texto.at(0).isPrint();
}

bool esDigito(const PulsacionTecla& p) {
    return p.tecla >= Qt::Key_0 && p.tecla <= Qt::Key_9 &&
           (p.modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier)) == 0;
}

void validarNifCampo(ModeloPantalla& m, int indice) {
    QString t = m.texto(indice);
    m.ponerTexto(indice, ValidarNif(t));
}

QString codigoLista(const ModeloPantalla& m, int indice) {
    const CampoPantalla* c = m.campo(indice);
    return c ? ListaCodigo(CodigoFormato::leer(c->tag).parteLista, c->texto) : QString();
}

std::optional<Moneda> importeCampo(const ModeloPantalla& m, int indice) {
    const QString t = m.texto(indice).trimmed();
    if (t.isEmpty()) return Moneda();
    Moneda v;
    if (!leerMoneda(t, &v)) return std::nullopt;
    return v;
}

QString textoImporte(Moneda importe) { return formatearImporte(importe, 2); }

struct SesionCategoria::Datos {
    db::Recordset filas;
    std::unique_ptr<FilasCategoria> adaptador;
    std::unique_ptr<ContextoCategoria> contexto;
    std::unique_ptr<GanchosCategoria> ganchos;
    std::unique_ptr<ModeloPantalla> modelo;
    std::unique_ptr<CicloRegistro> ciclo;
};

SesionCategoria::SesionCategoria() : d_(std::make_unique<Datos>()) {
    d_->modelo = std::make_unique<ModeloPantalla>(QString());
    d_->ciclo = std::make_unique<CicloRegistro>(*d_->modelo, nullptr, QString());
}

SesionCategoria::~SesionCategoria() = default;

ModeloPantalla& SesionCategoria::modelo() { return *d_->modelo; }
CicloRegistro& SesionCategoria::ciclo() { return *d_->ciclo; }

QString SesionCategoria::tituloContribuyente() const {
    auto campo = [this](int i) {
        std::optional<QString> t = contribuyente_ ? contribuyente_(i) : std::nullopt;
        return t ? *t : QString();
    };
    return TituloContribuyente(codigo_, campo(1), campo(2), campo(3));
}

bool SesionCategoria::abrir(db::BaseDatos& aplicacion, int numero, const QString& codigo,
                            CampoContribuyente contribuyente, db::BaseDatos* referencia) {
    const PantallaCatalogo* pantalla = pantallaCatalogo(PantallaDeCarpeta(numero));
    if (!pantalla) return false;
    contribuyente_ = std::move(contribuyente);

    QString comunidad;
    QString tabla = pantalla->tabla;
    if (numero == 11) {
        const std::optional<QString> campo = contribuyente_ ? contribuyente_(29) : std::nullopt;
        if (!campo || campo->trimmed().isEmpty()) {
            avisar(QStringLiteral("No se ha seleccionado ninguna Autonomía en la pantalla del Contribuyente."),
                   QStringLiteral("Información"));
            return false;
        }
        comunidad = (QStringLiteral("00") + campo->trimmed()).right(2);
        // The regional table is named only from a community number.
        tabla = TablaCarpeta(11, comunidad);
        if (tabla.isEmpty()) {
            avisar(QStringLiteral("La Autonomía de la pantalla del Contribuyente no es correcta."),
                   QStringLiteral("Información"));
            return false;
        }
    }

    // The family members come, and page, in the order their browse list
    // shows them (the spouse, the children by age, the parents...); the rows
    // of the other categories in the order they were entered.
    QString consulta = QStringLiteral("SELECT * FROM %1 WHERE Codigo = ?").arg(db::BaseDatos::citar(tabla));
    const CasoBusqueda* caso = numero == 0 ? casoBusqueda(pantalla->nombre) : nullptr;
    if (caso) consulta += QStringLiteral(" ORDER BY ") + OrdenConsulta(*caso);
    auto datos = std::make_unique<Datos>();
    const bool ok = conReintento(pantalla->titulo, QStringLiteral("AbrirTablas%()"), tabla, [&] {
        datos->filas = db::abrirDynaset(aplicacion, consulta, {codigo});
    });
    if (!ok) return false;

    datos->adaptador = std::make_unique<FilasCategoria>(filasDeRecordset(aplicacion, datos->filas));
    // A member added or changed since takes its place in that order before a move.
    if (caso)
        datos->adaptador->ponerOrdenar([filas = &datos->filas, &aplicacion, consulta, codigo] {
            const QByteArray actual = filas->eof() || filas->bof() ? QByteArray() : filas->marcador();
            *filas = db::abrirDynaset(aplicacion, consulta, {codigo});
            try {
                if (!actual.isEmpty()) filas->irAMarcador(actual);
            } catch (const db::ErrorBD&) {
                // Another user deleted the row meanwhile: the moves start from the first.
            }
        });
    datos->contexto = std::make_unique<ContextoCategoria>(contribuyente_);
    datos->contexto->aplicacion = &aplicacion;
    datos->contexto->referencia = referencia;
    datos->contexto->codigo = codigo;
    datos->contexto->consulta = consulta;
    datos->contexto->filas = datos->adaptador.get();
    datos->contexto->comunidad = comunidad;
    datos->contexto->titulo = pantalla->titulo;
    datos->ganchos = crearGanchos(numero, datos->contexto.get(), datos->adaptador.get());
    datos->contexto->imagenes = &datos->ganchos->imagenes();
    datos->modelo = std::make_unique<ModeloPantalla>(pantalla->nombre);
    datos->modelo->ponerGanchos(datos->ganchos.get());
    datos->modelo->ponerProveedorAyuda(&AyudaCampoIni);
    DefinirCamposDesdeCatalogo(*datos->modelo, *pantalla);
    if (numero == 11) {
        // Only the frame of the taxpayer's community is shown.
        const int n = comunidad.toInt();
        for (const EntradaCatalogo& e : pantalla->entradas)
            if (e.comunidad != 0 && e.comunidad != n && datos->modelo->existe(e.indice))
                datos->modelo->hacerVisible(e.indice, false);
    }
    datos->modelo->ponerTitulo(pantalla->titulo + QStringLiteral(" - Registros"));
    datos->ciclo = std::make_unique<CicloRegistro>(*datos->modelo, datos->adaptador.get(), codigo);
    datos->ciclo->ponerTextoPaso(QString::number(numero));
    datos->contexto->ciclo = datos->ciclo.get();
    if (!datos->ganchos->preparar(*datos->modelo)) return false;

    d_ = std::move(datos);
    numero_ = numero;
    codigo_ = codigo;
    comunidad_ = comunidad;
    pantalla_ = pantalla;
    aplicacion_ = &aplicacion;
    return true;
}

void SesionCategoria::ponerBuscador(Buscador buscador) {
    if (d_->contexto) d_->contexto->buscador = std::move(buscador);
}

const std::vector<ImagenPantalla>& SesionCategoria::imagenes() const {
    static const std::vector<ImagenPantalla> ninguna;
    return d_->ganchos ? d_->ganchos->imagenes() : ninguna;
}

const std::vector<CasillaPantalla>& SesionCategoria::casillas() const {
    static const std::vector<CasillaPantalla> ninguna;
    return d_->ganchos ? d_->ganchos->casillas() : ninguna;
}

QString SesionCategoria::tituloCasillas() const { return d_->ganchos ? d_->ganchos->tituloCasillas() : QString(); }

void SesionCategoria::marcarCasilla(int indice, bool si) {
    if (d_->ganchos) d_->ganchos->marcarCasilla(*d_->modelo, indice, si);
}

const std::vector<LugarCampo>& SesionCategoria::lugares() const {
    static const std::vector<LugarCampo> ninguno;
    return d_->ganchos ? d_->ganchos->lugares() : ninguno;
}

const std::vector<RotuloPantalla>& SesionCategoria::rotulos() const {
    static const std::vector<RotuloPantalla> ninguno;
    return d_->ganchos ? d_->ganchos->rotulos() : ninguno;
}

void SesionCategoria::primeraActivacion() {
    if (d_->ganchos) d_->ganchos->primeraActivacion(*d_->modelo);
}

int SesionCategoria::seleccionAlEntrar(int indice) const {
    return d_->ganchos ? d_->ganchos->seleccionAlEntrar(indice) : -1;
}

std::vector<int> SesionCategoria::camposBloqueados() const {
    return d_->ganchos ? d_->ganchos->camposBloqueados() : std::vector<int>{};
}

void SesionCategoria::ponerAvisoImagenes(std::function<void()> f) {
    if (d_->ganchos) d_->ganchos->ponerAvisoImagenes(std::move(f));
}

bool SesionCategoria::admiteFoco(int indice) {
    return !d_->ganchos || d_->ganchos->admiteFoco(*d_->modelo, indice);
}

void SesionCategoria::focoCampo(int indice) {
    if (d_->ganchos) d_->ganchos->focoCampo(*d_->modelo, indice);
}

void SesionCategoria::salirCampo(int indice) {
    if (d_->ganchos) d_->ganchos->salirCampo(*d_->modelo, indice);
}

// What the screen does on a key, an image or a choice is the user's action:
// an amount out of range leaves the row as it was (AccionEnRango).
RespuestaTecla SesionCategoria::tecla(int indice, const PulsacionTecla& p) {
    RespuestaTecla r;
    if (!d_->ganchos) return r;
    if (!AccionEnRango({d_->modelo.get()}, [&] { r = d_->ganchos->tecla(*d_->modelo, indice, p); })) return {true, {}};
    return r;
}

PeticionPantalla SesionCategoria::pulsarImagen(const QString& nombre) {
    PeticionPantalla r;
    if (d_->ganchos) AccionEnRango({d_->modelo.get()}, [&] { r = d_->ganchos->pulsarImagen(*d_->modelo, nombre); });
    return r;
}

void SesionCategoria::escribirEleccion(const PeticionPantalla& peticion, const EleccionLista& eleccion) {
    AccionEnRango({d_->modelo.get()}, [&] {
        EscribirEleccion(*d_->modelo,
                         peticion.pegar.isEmpty() ? eleccion.campos : PegarSeleccion(peticion.pegar, eleccion.retorno));
    });
}

void SesionCategoria::escribirBusqueda(const PeticionPantalla&, const QString& clave) {
    if (d_->ganchos && !clave.isEmpty())
        AccionEnRango({d_->modelo.get()}, [&] { d_->ganchos->eleccionBusqueda(*d_->modelo, clave); });
}

void SesionCategoria::duplicar() {
    if (d_->ganchos) d_->ganchos->opDuplicarReg(*d_->modelo);
}

}  // namespace vex
