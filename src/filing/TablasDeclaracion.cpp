#include "filing/TablasDeclaracion.h"

#include "db/ReportarError.h"

namespace vex::presentacion {

namespace {

const QString kTituloApertura = QStringLiteral("Rutina Abrir Tablas ");

struct Apertura {
    int numero;
    db::BaseDatos* calc::BasesCalculo::*base;
    const char* tabla;
    const char* indice;
};

// In the order they are opened.
const Apertura kAperturas[] = {
    {slot::Contribuyentes, &calc::BasesCalculo::general, "Contribuyentes", "Principal"},
    {slot::ConyugeMiembros, &calc::BasesCalculo::aplicacion, "MiembrosUF", "CodigoPar"},
    {slot::Miembros, &calc::BasesCalculo::aplicacion, "MiembrosUF", "Principal"},
    {slot::RendimientosTrabajo, &calc::BasesCalculo::aplicacion, "Rendimientos Trabajo", "Principal"},
    {slot::CapitalInmobiliario, &calc::BasesCalculo::aplicacion, "Capital Inmobiliario", "Principal"},
    {slot::CapitalMobiliario, &calc::BasesCalculo::aplicacion, "Capital Mobiliario", "Principal"},
    {slot::TransparenciaFiscal, &calc::BasesCalculo::aplicacion, "Transparencia Fiscal", "Principal"},
    {slot::ActividadesDirectas, &calc::BasesCalculo::aplicacion, "Actividades Directas", "Principal"},
    {slot::ActividadesModulos, &calc::BasesCalculo::aplicacion, "Actividades Estimacion Objetiva", "Principal"},
    {slot::ActividadesAgrarias, &calc::BasesCalculo::aplicacion, "Actividades Agrarias", "Principal"},
    {slot::GananciasPatrimoniales, &calc::BasesCalculo::aplicacion, "Ganancias Patrimoniales", "Principal"},
    {slot::DeduccionesCuota, &calc::BasesCalculo::aplicacion, "Deducciones Cuota", "Principal"},
    {slot::DatosPatrimoniales, &calc::BasesCalculo::aplicacion, "Datos Patrimoniales", "Principal"},
    {slot::ReduccionesBase, &calc::BasesCalculo::aplicacion, "Reducciones Base", "Principal"},
    {slot::ImportesPendientes, &calc::BasesCalculo::aplicacion, "Importes Pendientes", "Principal"},
    {slot::LegalRenta, &calc::BasesCalculo::legal, "LegalRenta", "Principal"},
};

}  // namespace

QString TablasDeclaracion::Tabla(int numero) {
    if (numero == slot::Autonomicas) return QStringLiteral("Autonomicas");
    for (const Apertura& a : kAperturas)
        if (a.numero == numero) return QString::fromLatin1(a.tabla);
    return {};
}

bool TablasDeclaracion::abrir() {
    for (const Apertura& a : kAperturas) {
        db::BaseDatos* bd = bases_.*(a.base);
        const QString tabla = QString::fromLatin1(a.tabla);
        const bool ok = bd && conReintento(QString(), kTituloApertura, tabla, [&] {
                            slots_[static_cast<std::size_t>(a.numero)] =
                                db::abrirTabla(*bd, tabla, QString::fromLatin1(a.indice));
                        });
        if (!ok) {
            cerrar();
            return false;
        }
    }
    return true;
}

bool TablasDeclaracion::abrirAutonomicas(int comunidad) {
    cerrarAutonomicas();
    // The table's name comes from the community number alone.
    if (comunidad < 1 || comunidad > 20 || !bases_.aplicacion) return false;
    std::optional<db::Recordset>& abierta = autonomicas_[static_cast<std::size_t>(comunidad)];
    if (!abierta) {
        const QString tabla = QStringLiteral("Autonomicas%1").arg(comunidad, 2, 10, QLatin1Char('0'));
        if (!conReintento(QString(), kTituloApertura, tabla, [&] { abierta = db::abrirTabla(*bases_.aplicacion, tabla); }))
            return false;
    }
    slots_[slot::Autonomicas] = std::move(abierta);
    abierta.reset();
    comunidad_ = comunidad;
    return true;
}

void TablasDeclaracion::cerrarAutonomicas() {
    std::optional<db::Recordset>& actual = slots_[slot::Autonomicas];
    if (actual && comunidad_ > 0) autonomicas_[static_cast<std::size_t>(comunidad_)] = std::move(actual);
    actual.reset();
    comunidad_ = 0;
}

void TablasDeclaracion::cerrar() {
    for (auto& s : slots_) s.reset();
    for (auto& s : autonomicas_) s.reset();
    comunidad_ = 0;
}

bool TablasDeclaracion::abierta(int numero) const {
    return numero >= 0 && numero < slot::Numero && slots_[static_cast<std::size_t>(numero)].has_value();
}

db::Recordset& TablasDeclaracion::operator[](int numero) {
    if (!abierta(numero))
        throw db::ErrorBD(db::ErrorBD::Clase::Otro, 91,
                          QStringLiteral("La tabla %1 de la declaración no está abierta.").arg(numero));
    return *slots_[static_cast<std::size_t>(numero)];
}

QString NombreFila(const db::Recordset& rs) {
    return QStringLiteral("%1 %2 %3")
        .arg(rs.texto(QStringLiteral("Apellido1")), rs.texto(QStringLiteral("Apellido2")), rs.texto(QStringLiteral("Nombre")))
        .simplified();
}

QString QuienConNombre(const QString& quien, const QString& nombre) {
    const QString n = nombre.trimmed();
    return n.isEmpty() ? quien : quien + QStringLiteral(" «%1»").arg(n);
}

}  // namespace vex::presentacion
