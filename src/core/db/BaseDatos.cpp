#include "core/db/BaseDatos.h"

// Provisional bodies while the SQLite implementation is written.
namespace vex::db {
namespace detalle { struct Conexion {}; struct Conjunto {}; }
namespace { [[noreturn]] void pendiente() { throw ErrorBD(ErrorBD::Clase::Otro, 0, QStringLiteral("No disponible")); } }
ErrorBD::ErrorBD(Clase c, int codigo, const QString& m) : clase_(c), codigo_(codigo), mensaje_(m), utf8_(m.toUtf8()) {}
ErrorBD ErrorBD::desdeCodigo(int codigo, const QString& m) { int p = codigo & 0xff; return ErrorBD(p==5||p==6?Clase::Bloqueo:(p==11||p==26?Clase::Danada:Clase::Otro), codigo, m); }
BaseDatos::BaseDatos() = default; BaseDatos::~BaseDatos() = default; BaseDatos::BaseDatos(BaseDatos&&) noexcept = default; BaseDatos& BaseDatos::operator=(BaseDatos&&) noexcept = default;
Recordset::Recordset() = default; Recordset::~Recordset() = default; Recordset::Recordset(Recordset&&) noexcept = default; Recordset& Recordset::operator=(Recordset&&) noexcept = default;
bool BaseDatos::abrir(const QString& ruta, Modo modo) { pendiente(); }
bool BaseDatos::crear(const QString& ruta) { pendiente(); }
bool BaseDatos::abierta() const { pendiente(); }
QString BaseDatos::ruta() const { pendiente(); }
Modo BaseDatos::modo() const { pendiente(); }
qint64 BaseDatos::ejecutar(const QString& sql, const QVariantList& params) { pendiente(); }
QVariant BaseDatos::valorEscalar(const QString& sql, const QVariantList& params) { pendiente(); }
void BaseDatos::adjuntar(const QString& ruta, const QString& alias) { pendiente(); }
void BaseDatos::separar(const QString& alias) { pendiente(); }
void BaseDatos::iniciarTransaccion() { pendiente(); }
void BaseDatos::confirmarTransaccion() { pendiente(); }
void BaseDatos::deshacerTransaccion() { pendiente(); }
bool BaseDatos::enTransaccion() const { pendiente(); }
bool BaseDatos::existeTabla(const QString& tabla) const { pendiente(); }
QStringList BaseDatos::tablas() const { pendiente(); }
bool BaseDatos::existeColumna(const QString& tabla, const QString& columna) const { pendiente(); }
void BaseDatos::crearTabla(const QString& tabla, const std::vector<ColumnaInfo>& columnas) { pendiente(); }
void BaseDatos::crearIndice(const QString& tabla, const IndiceInfo& indice) { pendiente(); }
void BaseDatos::eliminarTabla(const QString& tabla) { pendiente(); }
void BaseDatos::eliminarIndice(const QString& tabla, const QString& indice) { pendiente(); }
void BaseDatos::agregarColumna(const QString& tabla, const ColumnaInfo& columna) { pendiente(); }
void BaseDatos::renombrarColumna(const QString& tabla, const QString& viejo, const QString& nuevo) { pendiente(); }
void BaseDatos::cambiarTipoColumna(const QString& tabla, const QString& columna, const ColumnaInfo& nueva) { pendiente(); }
void BaseDatos::compactarEn(const QString& destino) { pendiente(); }
void BaseDatos::compactar(const QString& ruta) { pendiente(); }
void BaseDatos::copiaEnLinea(const QString& destino) { pendiente(); }
QString BaseDatos::citar(const QString& identificador) { pendiente(); }
Recordset Recordset::abrirDynaset(BaseDatos& bd, const QString& sql, const QVariantList& params) { pendiente(); }
bool Recordset::abierto() const { pendiente(); }
void Recordset::cerrar() { pendiente(); }
bool Recordset::eof() const { pendiente(); }
bool Recordset::bof() const { pendiente(); }
void Recordset::moverPrimero() { pendiente(); }
void Recordset::moverUltimo() { pendiente(); }
void Recordset::moverSiguiente() { pendiente(); }
void Recordset::moverAnterior() { pendiente(); }
qint64 Recordset::numeroRegistros() const { pendiente(); }
QString Recordset::indice() const { pendiente(); }
bool Recordset::seek(const QString& op, const QVariantList& claves) { pendiente(); }
bool Recordset::noEncontrado() const { pendiente(); }
QStringList Recordset::columnas() const { pendiente(); }
QVariant Recordset::valor(const QString& columna) const { pendiente(); }
QVariant Recordset::valor(int indice) const { pendiente(); }
Moneda Recordset::moneda(const QString& columna) const { pendiente(); }
QString Recordset::texto(const QString& columna) const { pendiente(); }
QDate Recordset::fecha(const QString& columna) const { pendiente(); }
qint64 Recordset::entero(const QString& columna) const { pendiente(); }
double Recordset::doble(const QString& columna) const { pendiente(); }
bool Recordset::esNulo(const QString& columna) const { pendiente(); }
void Recordset::establecer(const QString& columna, const QVariant& valor) { pendiente(); }
void Recordset::agregarNuevo() { pendiente(); }
void Recordset::editar() { pendiente(); }
void Recordset::actualizar() { pendiente(); }
void Recordset::cancelarEdicion() { pendiente(); }
Recordset::Edicion Recordset::edicion() const { pendiente(); }
void Recordset::eliminar() { pendiente(); }
QByteArray Recordset::marcador() const { pendiente(); }
void Recordset::irAMarcador(const QByteArray& marcador) { pendiente(); }
QByteArray Recordset::ultimoModificado() const { pendiente(); }
Recordset Recordset::clonar() const { pendiente(); }
qint64 BaseDatos::ultimoContador() const { pendiente(); }
std::vector<ColumnaInfo> BaseDatos::columnas(const QString&) const { pendiente(); }
std::vector<IndiceInfo> BaseDatos::indices(const QString&) const { pendiente(); }
Recordset Recordset::abrirTabla(BaseDatos&, const QString&, const QString&) { pendiente(); }
void Recordset::establecerIndice(const QString&) { pendiente(); }
QString Recordset::tipoColumna(const QString&) const { pendiente(); }
QString Recordset::tabla() const { pendiente(); }
}  // namespace vex::db
namespace vex { void QuitarNulos(db::Recordset&) {} }
