#include "records/CicloRegistro.h"

#include "records/Reglas.h"

#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "datamodel/ValoresNuevos.h"
#include "platform/ServicioMensajes.h"

namespace vex {

namespace {

const QString kModulo = QStringLiteral("Rutinas de Mantenimiento");
const QString kInformacion = QStringLiteral("Información");

bool contieneColumna(const QStringList& columnas, const QString& columna) {
    return columnas.contains(columna, Qt::CaseInsensitive);
}

// A read of the screen's rows: a failure is reported (a lock may be retried)
// and the caller goes on with what it had.
bool leerConAviso(const QString& procedimiento, const QString& detalle, const std::function<void()>& lectura) {
    return conReintento(kModulo, procedimiento, detalle, lectura);
}

class FilasRecordset final : public FilasPantalla {
public:
    FilasRecordset(db::BaseDatos& bd, db::Recordset& rs) : bd_(bd), rs_(rs) {}
    qint64 numeroRegistros() const override { return rs_.numeroRegistros(); }
    bool eof() const override { return rs_.eof(); }
    bool bof() const override { return rs_.bof(); }
    void moverPrimero() override { rs_.moverPrimero(); }
    void moverUltimo() override { rs_.moverUltimo(); }
    void moverSiguiente() override { rs_.moverSiguiente(); }
    void moverAnterior() override { rs_.moverAnterior(); }
    QStringList columnas() const override { return rs_.columnas(); }
    QVariant valor(const QString& c) const override { return rs_.valor(c); }
    void establecer(const QString& c, const QVariant& v) override { rs_.establecer(c, v); }
    void agregarNuevo() override { rs_.agregarNuevo(); }
    void editar() override { rs_.editar(); }
    void actualizar() override { rs_.actualizar(); }
    void cancelarEdicion() noexcept override {
        if (rs_.abierto()) rs_.cancelarEdicion();
    }
    void eliminar() override { rs_.eliminar(); }
    void quitarNulos() override { QuitarNulos(rs_); }
    QByteArray marcador() const override { return rs_.marcador(); }
    void irAMarcador(const QByteArray& m) override { rs_.irAMarcador(m); }
    QByteArray ultimoModificado() const override { return rs_.ultimoModificado(); }
    bool seek(const QString& op, const QVariantList& claves) override { return rs_.seek(op, claves); }
    void releer() override { rs_.releer(); }
    void iniciarTransaccion() override { bd_.iniciarTransaccionEscritura(); }
    void confirmarTransaccion() override { bd_.confirmarTransaccion(); }
    void deshacerTransaccion() noexcept override { bd_.deshacerTransaccion(); }

private:
    db::BaseDatos& bd_;
    db::Recordset& rs_;
};

}  // namespace

std::unique_ptr<FilasPantalla> filasDeRecordset(db::BaseDatos& bd, db::Recordset& rs) {
    return std::make_unique<FilasRecordset>(bd, rs);
}

CicloRegistro::CicloRegistro(ModeloPantalla& modelo, FilasPantalla* filas, QString codigo)
    : modelo_(modelo), filas_(filas), codigo_(std::move(codigo)) {}

qint64 CicloRegistro::numero() const {
    qint64 n = 0;
    if (filas_) leerConAviso(QStringLiteral("NumeroRegistros()"), nombreTabla(), [&] { n = filas_->numeroRegistros(); });
    return n;
}

bool CicloRegistro::tieneColumna(const QString& columna) const {
    QStringList columnas;
    if (filas_) leerConAviso(QStringLiteral("Columnas()"), nombreTabla(), [&] { columnas = filas_->columnas(); });
    return contieneColumna(columnas, columna);
}

QString CicloRegistro::codigoFilaActual() const {
    QString codigo = codigo_;
    if (filas_ && numero() > 0)
        leerConAviso(QStringLiteral("Codigo()"), nombreTabla(), [&] {
            if (!filas_->eof() && !filas_->bof()) codigo = filas_->valor(QStringLiteral("Codigo")).toString();
        });
    return codigo;
}

LectorFila CicloRegistro::lector() const {
    QStringList columnas;
    if (filas_) leerConAviso(QStringLiteral("Columnas()"), nombreTabla(), [&] { columnas = filas_->columnas(); });
    FilasPantalla* filas = filas_;
    return [filas, columnas](const QString& col) -> std::optional<QVariant> {
        if (!filas || !contieneColumna(columnas, col)) return std::nullopt;
        try {
            if (filas->eof() || filas->bof()) return std::nullopt;
            return filas->valor(col);
        } catch (const std::exception&) {
            return std::nullopt;  // the field is left as it is
        }
    };
}

QString CicloRegistro::nombreTabla() const {
    return modelo_.nombre() == QLatin1String("EntradaDatos") ? QStringLiteral("Contribuyentes") : QString();
}

void CicloRegistro::primerCampo() {
    const QString& n = modelo_.nombre();
    modelo_.pedirFoco(n == QLatin1String("Agrarias") ? 2 : n == QLatin1String("Directa") ? 1 : 0);
}

void CicloRegistro::focoUltimoCampo(bool exigirVisible) {
    if (modelo_.ultimoCampo() < 0) modelo_.ponerUltimoCampo(1);
    const CampoPantalla* c = modelo_.campo(modelo_.ultimoCampo());
    if (c && c->habilitado && (!exigirVisible || c->visible)) modelo_.pedirFoco(c->indice);
}

void CicloRegistro::numeroRegistros() {
    modelo_.numeroRegistros(static_cast<int>(numero()));
}

void CicloRegistro::regMostrar() {
    if (!filas_) return;
    // What is shown now is what the next save compares with; when it cannot
    // be read again, the fields show what can be read and the save reads the
    // row itself.
    leerConAviso(QStringLiteral("RegMostrar%()"), nombreTabla(), [&] {
        if (!filas_->eof() && !filas_->bof()) filas_->releer();
    });
    modelo_.mostrarFila(lector());
}

bool CicloRegistro::regMostrarInicial(const QString& tag) {
    numeroRegistros();
    if (numero() == 0) {
        modelo_.ponerMarcaAeat(false);
        if (!preguntarSiNo(QStringLiteral("No existen registros. ¿Crear un registro ahora?"), QStringLiteral("Nuevo")))
            return false;
        operacionRegistro(3);
        if (modelo_.nombre() == QLatin1String("Agrarias")) {
            modelo_.entrarCampo(1);
            modelo_.pedirFoco(1);
        } else if (modelo_.nombre() == QLatin1String("Modulos")) {
            modelo_.ganchos().cmpGotFocus(modelo_, 0);
        }
    } else {
        leerConAviso(QStringLiteral("RegMostrarInicial%()"), nombreTabla(), [&] {
            bool encontrado = false;
            if (!tag.trimmed().isEmpty()) {
                const qint64 contador = tag.trimmed().toLongLong();
                for (filas_->moverPrimero(); !filas_->eof(); filas_->moverSiguiente())
                    if (filas_->valor(QStringLiteral("Contador")).toLongLong() == contador) {
                        encontrado = true;
                        break;
                    }
            }
            if (!encontrado) filas_->moverPrimero();
        });
        regMostrar();
        modelo_.pedirFoco(modelo_.nombre() == QLatin1String("Agrarias") ? 1 : 0);
    }
    if (presentaHayReg_) presentaHayReg_(codigoFilaActual());
    return true;
}

namespace {

// The row was changed by someone else between reading and writing it.
constexpr int kConflictoDatos = 3197;
const QString kAvisoConflicto = QStringLiteral(
    "Se ha detectado una incidencia en el contenido de\r\n"
    "la información de este código de contribuyente.\r\n"
    "\r\n"
    "Para que la información ya existente no se pierda\r\n"
    "se recomienda duplicar el código utilizando la opción\r\n"
    "de menú:\r\n"
    "\r\n"
    "Utilidades - Gestión de códigos - Duplicar\r\n"
    "\r\n"
    "Una vez duplicado trabaje con el nuevo el código.");

}  // namespace

// A date column takes a real date or nothing: a text such as "31-02-2024"
// would fail inside the save's transaction after the rest of the row went
// in. Every date field of the row is checked before it opens, also those
// that have no rule of their own; the first wrong one takes the focus.
bool CicloRegistro::fechasAdmitidas() {
    QStringList columnas;
    try {
        columnas = filas_->columnas();
    } catch (const std::exception&) {
        return true;  // the save reports what cannot be read
    }
    QString lista;
    int foco = -1;
    for (int i : modelo_.indices()) {
        const CampoPantalla* c = modelo_.campo(i);
        if (!EsCampoFecha(c->tag) || !contieneColumna(columnas, c->columna) || FechaAdmitida(c->texto)) continue;
        lista += QStringLiteral("=> ") + MsgFechaIncorrecta(modelo_.tituloCampo(i)) + QLatin1Char('\n');
        modelo_.marcarError(i, true);
        if (foco < 0) foco = i;
    }
    if (foco < 0) return true;
    avisar(QStringLiteral("Verificar los siguientes datos:\n\n") + lista, QStringLiteral("Validaciones"),
           Icono::Informacion);
    modelo_.pedirFoco(foco);
    return false;
}

bool CicloRegistro::regGrabar() {
    if (!filas_ || numero() == 0) return true;
    // The field that still has the focus is checked and completed as leaving
    // it would (a NIF typed, a date typed as digits): a save's button takes
    // no focus.
    if (!modelo_.nifsAdmitidos()) return false;
    modelo_.completarCampoConFoco();
    if (!modelo_.ganchos().validacionesRegistro(modelo_)) return false;
    if (!fechasAdmitidas()) return false;

    const QString proc = QStringLiteral("RegGrabar%()");
    const QString detalle = nombreTabla();
    auto paso = [&](const std::function<void()>& f) { return conReintento(kModulo, proc, detalle, f); };
    auto deshacer = [this] {
        filas_->cancelarEdicion();
        filas_->deshacerTransaccion();
        return false;
    };

    if (!paso([&] { filas_->iniciarTransaccion(); })) return deshacer();
    if (!paso([&] { filas_->editar(); })) return deshacer();

    QStringList columnas;
    if (!paso([&] { columnas = filas_->columnas(); })) return deshacer();
    // Fields: a failing field is reported and skipped (CampoToFichero).
    modelo_.escribirCampos([&](const QString& col, const QVariant& v) {
        if (!contieneColumna(columnas, col)) return false;
        conReintento(kModulo, QStringLiteral("CampoToFichero"), col, [&] { filas_->establecer(col, v); });
        return true;
    });
    // The screen's own columns: a failure not retried undoes the save.
    bool fallo = false;
    modelo_.ganchos().columnasExtra(modelo_, lector(), [&](const QString& col, const QVariant& v) {
        if (fallo || !contieneColumna(columnas, col)) return false;
        if (!paso([&] { filas_->establecer(col, v); })) fallo = true;
        return !fallo;
    });
    if (fallo) return deshacer();
    if (!paso([&] { filas_->quitarNulos(); })) return deshacer();
    // Another user changed the row since it was read: writing would undo
    // their change. Nothing is written; the edits stay on screen, unsaved.
    QString columnaEnConflicto;
    if (!paso([&] {
            try {
                filas_->actualizar();
            } catch (const db::ErrorBD& e) {
                if (e.codigo() != kConflictoDatos) throw;
                columnaEnConflicto = e.mensaje();
            }
        }))
        return deshacer();
    if (!columnaEnConflicto.isNull()) {
        deshacer();
        mensajes().mensaje(kAvisoConflicto, Botones::Aceptar, Icono::Critico,
                           QStringLiteral("Incidencia 3197 en el campo:  ") + columnaEnConflicto);
        return false;
    }
    if (!paso([&] { filas_->confirmarTransaccion(); })) return deshacer();

    // Only now is the row safe: the mark goes, the focus returns.
    filaNueva_.clear();
    modelo_.limpiarMarca();
    focoUltimoCampo(false);
    return true;
}

bool CicloRegistro::cambiosSinGrabar() {
    if (!filas_ || numero() == 0) return false;
    // What was typed into the field with the focus marks the row, as leaving it would.
    modelo_.completarCampoConFoco();
    return modelo_.sinGrabar();
}

bool CicloRegistro::grabarAntesDeSalir() {
    if (!cambiosSinGrabar()) return false;
    const Respuesta r = mensajes().mensaje(QStringLiteral("¿ Grabar antes de Salir ?"), Botones::SiNoCancelar,
                                           Icono::Pregunta, QStringLiteral("Salir"));
    if (r == Respuesta::Si) return !regGrabar();
    if (r == Respuesta::No) {
        quitarFilaNueva();
        return false;
    }
    return true;
}

// A new row is stored at once with its defaults; when the user declines to
// save it, it goes again, so that no row nobody wanted is left behind.
void CicloRegistro::quitarFilaNueva() {
    if (filaNueva_.isEmpty()) return;
    const QByteArray fila = filaNueva_;
    filaNueva_.clear();
    if (conReintento(kModulo, QStringLiteral("GrabarAntesDeSalir%()"), nombreTabla(), [&] {
            filas_->irAMarcador(fila);
            filas_->eliminar();
        }))
        numeroRegistros();
}

bool CicloRegistro::regEliminar() {
    if (!filas_) return false;
    if (!preguntarSiNo(QStringLiteral("¿Desea eliminar el registro?"), QStringLiteral("Eliminar"))) {
        focoUltimoCampo(false);
        return true;
    }
    try {
        filas_->eliminar();
        filaNueva_.clear();
        numeroRegistros();
        if (numero() == 0) {
            modelo_.limpiarCampos();
            avisar(QStringLiteral("Se han eliminado todos los registros."), kInformacion);
            return false;
        }
        filas_->moverSiguiente();
        if (filas_->eof()) filas_->moverUltimo();
    } catch (const std::exception& e) {
        ReportarError(kModulo, QStringLiteral("RegEliminar%()"), QString(), e);
        return false;
    }
    regMostrar();
    primerCampo();
    return true;
}

bool CicloRegistro::regNuevoD() {
    if (!filas_) return false;
    if (numero() > 0 && !regGrabar()) return false;

    const QString proc = QStringLiteral("RegNuevoD");
    const QString detalle = nombreTabla();
    auto paso = [&](const std::function<void()>& f) { return conReintento(kModulo, proc, detalle, f); };
    QStringList columnas;
    if (!paso([&] { columnas = filas_->columnas(); })) return false;
    auto cancelar = [this] {
        filas_->cancelarEdicion();
        return false;
    };
    if (!paso([&] { filas_->agregarNuevo(); })) return cancelar();
    if (contieneColumna(columnas, QStringLiteral("Codigo")) &&
        !paso([&] { filas_->establecer(QStringLiteral("Codigo"), codigo_); }))
        return cancelar();
    if (!paso([&] { filas_->quitarNulos(); })) return cancelar();
    for (const ValorNuevo& v : IniValoresRegNuevo(modelo_.nombre(), columnas))
        if (!paso([&] { filas_->establecer(v.columna, v.valor); })) return cancelar();
    if (!paso([&] { filas_->actualizar(); })) return cancelar();
    paso([&] {
        filas_->irAMarcador(filas_->ultimoModificado());
        filaNueva_ = filas_->marcador();
    });

    numeroRegistros();
    modelo_.habilitarCampos(true);
    regMostrar();
    modelo_.habilitarOperaciones(true);
    modelo_.marcarSinGrabar();  // leaving asks to save the defaults
    primerCampo();
    return true;
}

void CicloRegistro::regDuplicar() {
    if (!filas_ || numero() == 0) return;
    if (!preguntarSiNo(QStringLiteral("¿Desea duplicar este registro?"), QStringLiteral("Duplicar"))) return;

    // The stored row is copied, not what the screen shows unsaved.
    const QString proc = QStringLiteral("RegDuplicar()");
    auto paso = [&](const std::function<void()>& f) { return conReintento(kModulo, proc, nombreTabla(), f); };
    QStringList columnas;
    QVariantList valores;
    if (!paso([&] {
            columnas = filas_->columnas();
            valores.clear();
            for (const QString& c : columnas) valores << filas_->valor(c);
        }))
        return;
    auto cancelar = [this] { filas_->cancelarEdicion(); };
    if (!paso([&] { filas_->agregarNuevo(); })) return cancelar();
    for (int i = 0; i < columnas.size(); ++i) {
        const QString& c = columnas[i];
        if (c.compare(QLatin1String("Contador"), Qt::CaseInsensitive) == 0) continue;
        const QVariant v = c.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0 ? QVariant(codigo_) : valores[i];
        if (!paso([&] { filas_->establecer(c, v); })) return cancelar();
    }
    if (!paso([&] { filas_->quitarNulos(); })) return cancelar();
    if (!paso([&] { filas_->actualizar(); })) return cancelar();

    numeroRegistros();
    avisar(QStringLiteral("El registro se ha duplicado correctamente."), kInformacion);
    primerCampo();
}

void CicloRegistro::moverRegistro(int mov) {
    if (!modelo_.movimientoHabilitado(mov)) return;
    if (!regGrabar()) return;
    regSituar(mov);
    regMostrar();
    focoUltimoCampo(true);
}

void CicloRegistro::regSituar(int mov) {
    if (!filas_) return;
    try {
        if (mov != 2) filas_->ordenar();
        switch (mov) {
        case 0:
            filas_->moverPrimero();
            break;
        case 1:
            filas_->moverAnterior();
            if (filas_->bof() && filas_->numeroRegistros() > 0) filas_->moverPrimero();
            break;
        case 2:
            regBuscar();
            break;
        case 3:
            filas_->moverSiguiente();
            if (filas_->eof() && filas_->numeroRegistros() > 0) filas_->moverUltimo();
            break;
        case 4:
            filas_->moverUltimo();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        ReportarError(kModulo, QStringLiteral("RegSituar()"), QString(), e);
    }
}

void CicloRegistro::regBuscar() {
    if (numero() == 0) {
        avisar(QStringLiteral("No existen registros para seleccionar."), kInformacion);
        return;
    }
    const QString codigoFila = filas_->valor(QStringLiteral("Codigo")).toString();
    const QString clave = buscador_ ? buscador_(modelo_.nombre(), codigoFila) : QString();
    if (clave.isEmpty()) return;
    const QByteArray recordado = filas_->marcador();
    bool encontrado = false;
    const QString& n = modelo_.nombre();
    if (n == QLatin1String("EntradaDatos") || n == QLatin1String("EntradaDatosT")) {
        encontrado = filas_->seek(QStringLiteral("="), {clave});
    } else {
        bool ok = false;
        const qint64 contador = clave.trimmed().toLongLong(&ok);
        if (ok)
            for (filas_->moverPrimero(); !filas_->eof(); filas_->moverSiguiente())
                if (filas_->valor(QStringLiteral("Contador")).toLongLong() == contador &&
                    filas_->valor(QStringLiteral("Codigo")).toString().compare(codigoFila, Qt::CaseInsensitive) == 0) {
                    encontrado = true;
                    break;
                }
    }
    if (!encontrado) filas_->irAMarcador(recordado);
}

ResultadoOperacion CicloRegistro::operacionRegistro(int op) {
    if (!modelo_.operacionHabilitada(op)) return ResultadoOperacion::Nada;
    switch (op) {
    case 0: return grabarAntesDeSalir() ? ResultadoOperacion::Nada : ResultadoOperacion::Cerrar;
    case 1: return regEliminar() ? ResultadoOperacion::Nada : ResultadoOperacion::Cerrar;
    case 2: return regGrabar() ? ResultadoOperacion::AvisoActualizando : ResultadoOperacion::Nada;
    case 3: regNuevoD(); return ResultadoOperacion::Nada;
    case 4: return regGrabar() ? ResultadoOperacion::ImprimirFicha : ResultadoOperacion::Nada;
    case 5:
        if (!regGrabar() || desdePrecalculo_) return ResultadoOperacion::Nada;
        return ResultadoOperacion::SolicitarCalculo;
    case 6: return regGrabar() ? ResultadoOperacion::VistaPrevia : ResultadoOperacion::Nada;
    default: return ResultadoOperacion::Nada;
    }
}

QString CicloRegistro::buscarCarpeta(int carpeta, const QString& codigo) {
    const QString pantalla = PantallaDeCarpeta(carpeta);
    if (pantalla.isEmpty() || !buscador_) return {};
    return buscador_(pantalla, codigo);
}

CambioCarpeta CicloRegistro::cambiarCarpeta(int carpeta, int boton) {
    if (desdePrecalculo_ || !modelo_.carpetaHabilitada(carpeta)) return {};
    bool ok = false;
    if (textoPaso_.trimmed().toInt(&ok) == carpeta && ok) return {};
    CambioCarpeta r;
    if (boton == 1) {
        if (carpeta == 14) {
            r.menuDatosFiscales = true;
            return r;
        }
    } else if (boton == 2) {
        r.clave = buscarCarpeta(carpeta, codigoFilaActual());
        if (r.clave.isEmpty()) return {};
    } else {
        return {};
    }
    if (!regGrabar()) return {};
    r.cerrar = true;
    r.carpeta = carpeta;
    return r;
}

void CicloRegistro::modoPrecalculo() {
    if (!desdePrecalculo_) return;
    modelo_.habilitarOperacion(5, false);
    modelo_.habilitarOperacion(6, false);
    for (int t = 0; t < 15; ++t) modelo_.habilitarCarpeta(t, false);
}

QString NombreOperacion(int indice) {
    static const char* const nombres[] = {"PRIMERO", "ANTERIOR ", "BUSCAR", "SIGUIENTE", "ULTIMO",
                                          "SALIR", "ELIMINAR", "GRABAR", "NUEVO", "CALCULO"};
    return indice >= 0 && indice < 10 ? QString::fromLatin1(nombres[indice]) : QString();
}

QString PantallaDeCarpeta(int carpeta) {
    static const char* const pantallas[] = {"MiembrosUF", "Trabajo", "Inmobiliario", "Mobiliario", "Directa",
                                            "Modulos", "Agrarias", "TransFis", "IncrePat", "Reducciones",
                                            "DedCuota", "DedAuto", "OtrosDatos", "Pendientes"};
    return carpeta >= 0 && carpeta < 14 ? QString::fromLatin1(pantallas[carpeta]) : QString();
}

}  // namespace vex
