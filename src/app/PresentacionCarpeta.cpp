#include "app/PresentacionCarpeta.h"

#include "app/CalculoCarpeta.h"
#include "app/CarpetaAbierta.h"
#include "app/CarpetasPrograma.h"
#include "calc/run/CalculoCompleto.h"
#include "filing/GenerarFicheros.h"
#include "filing/SesionImprimir.h"
#include "platform/Ficheros.h"
#include "platform/Rutas.h"

#include <QDate>
#include <QFileInfo>
#include <QTextStream>

namespace vex {

int PresentarCarpeta(const PedidoPresentacion& pedido, QTextStream& out, QTextStream& err) {
    const auto terminar = [&](int estado) {
        out.flush();
        err.flush();
        return estado;
    };
    const QDate hoy = QDate::currentDate();
    if (!pedido.fechaDeclaracion.isEmpty())
        if (const QString motivo =
                presentacion::MotivoFechaDeclaracion(pedido.fechaDeclaracion, QStringLiteral("tras --fecha"), hoy);
            !motivo.isEmpty()) {
            err << motivo << '\n';
            return terminar(1);
        }
    const QString fecha = pedido.fechaDeclaracion.isEmpty()
                              ? hoy.toString(QStringLiteral("dd/MM/yyyy"))
                              : presentacion::LeerFechaDeclaracion(pedido.fechaDeclaracion);
    // A folder that cannot be made is told before the codes are calculated.
    const QString salida = rutas::conBarra(QFileInfo(pedido.carpetaSalida).absoluteFilePath());
    if (const QString motivo = MotivoCarpetaNoCreable(salida); !motivo.isEmpty()) {
        err << motivo << '\n';
        return terminar(1);
    }
    CarpetaAbierta carpeta(pedido.carpetaDatos);
    if (!carpeta.abierta()) {
        err << carpeta.problema() << '\n';
        return terminar(1);
    }

    int ok = -1;
    const std::vector<calc::ResultadoCodigo> calculados = calc::CalcularCodigos(carpeta.bases(), pedido.codigos, ok);
    bool todos = ok == -1;
    if (!todos) err << QStringLiteral("El cálculo no ha terminado correctamente.") << '\n';
    for (const calc::ResultadoCodigo& r : calculados)
        for (const QString& aviso : calc::LineasAvisos(r)) err << aviso << '\n';

    if (!CrearDirectorio(salida)) {
        err << QStringLiteral("No se ha podido crear la carpeta %1.").arg(salida) << '\n';
        return terminar(1);
    }
    presentacion::OpcionesGeneracion opciones;
    opciones.carpetaPrograma = PathAplicacion();
    opciones.carpetaSalida = salida;
    opciones.fechaDeclaracion = fecha;
    opciones.soloModelo = pedido.modelo;
    const presentacion::ResultadoGeneracion r = presentacion::GenerarFicheros(carpeta.bases(), calculados, opciones);
    for (const presentacion::FicheroGenerado& f : r.ficheros.lista())
        out << salida << f.nombreBase << presentacion::ExtensionFichero(pedido.modelo) << '\n';
    for (const QString& p : r.problemas) err << QString(p).replace(u'\n', u' ').simplified() << '\n';
    for (const QString& a : r.avisos) err << a << '\n';
    for (const QString& n : r.notas) err << n << '\n';
    for (const QString& n : r.noObligadas) err << n << '\n';
    for (const QString& s : r.sinFichero) err << s << '\n';
    // A code that was not calculated is among the problems; a code or a
    // return that owes no file of the model is no failure.
    if (!r.problemas.isEmpty()) todos = false;
    return terminar(todos ? 0 : 1);
}

}  // namespace vex
