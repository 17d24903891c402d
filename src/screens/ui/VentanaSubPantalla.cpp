#include "screens/ui/VentanaSubPantalla.h"

#include "screens/ContribuyentesSesion.h"
#include "screens/CotizacionesMat.h"
#include "screens/DeduccionesAutonomicas.h"
#include "screens/InteresesDemora.h"
#include "screens/Regularizacion.h"
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaAmortizacion.h"
#include "screens/ui/VentanaCotizaciones.h"
#include "screens/ui/VentanaCotizacionesMat.h"
#include "screens/ui/VentanaInteresesDemora.h"
#include "screens/ui/VentanaMesesValencia.h"
#include "screens/ui/VentanaRegularizacion.h"

#include <QApplication>
#include <QLineEdit>

namespace vex {

VentanaSubPantalla::VentanaSubPantalla(SesionSubPantalla& sesion, const EntornoSubPantalla& entorno, QWidget* padre)
    : MarcoSubPantalla(sesion.modelo(), sesion.definicion(), padre), sesion_(sesion), entorno_(entorno) {
    connect(this, &MarcoSubPantalla::cotizacionesPedidas, this, [this, entorno] { AbrirCotizaciones(entorno, this); });
}

void VentanaSubPantalla::activar() { sesion_.activar(); }
bool VentanaSubPantalla::aceptar() { return sesion_.aceptar(); }
void VentanaSubPantalla::intro(int indice) { sesion_.intro(indice); }
void VentanaSubPantalla::salir(int indice) { sesion_.salir(indice); }
int VentanaSubPantalla::desviarFoco(int indice) { return sesion_.desviarFoco(indice); }
int VentanaSubPantalla::campoInicial() { return sesion_.campoInicial(); }

void AbrirSubPantalla(const PeticionPantalla& peticion, ModeloPantalla& padre, const EntornoSubPantalla& entorno,
                      QLineEdit* campoMarcado, QWidget* ventanaPadre) {
    const QPalette paleta = campoMarcado ? campoMarcado->palette() : QPalette();
    if (campoMarcado) {
        QPalette marcada = paleta;
        marcada.setColor(QPalette::Base, QColor(255, 255, 160));
        campoMarcado->setPalette(marcada);
    }
    const QString codigo = entorno.contribuyente ? entorno.contribuyente(0).value_or(QString()).trimmed() : QString();
    if (peticion.nombre == QLatin1String("CotizacionesMat")) {
        SesionCotizacionesMat sesion(padre, peticion.etiqueta, entorno.contribuyente, entorno.aplicacion, codigo);
        VentanaCotizacionesMat ventana(sesion, ventanaPadre);
        ventana.exec();
    } else if (peticion.nombre == QLatin1String("InteresesDemora")) {
        SesionInteresesDemora sesion(padre, peticion.etiqueta.toInt());
        VentanaInteresesDemora ventana(sesion, ventanaPadre);
        ventana.exec();
    } else if (peticion.nombre == QLatin1String("MasDatosInm_Amortizacion")) {
        SesionAmortizacion sesion(padre, entorno.buscador, codigo);
        VentanaAmortizacion ventana(sesion, entorno, ventanaPadre);
        ventana.exec();
    } else if (peticion.nombre == QLatin1String("RegulaPerAsa")) {
        SesionRegulaPerAsa sesion(padre, peticion.etiqueta.toInt());
        VentanaRegulaPerAsa ventana(sesion, ventanaPadre);
        ventana.exec();
    } else if (peticion.nombre == QLatin1String("RegulaMesas")) {
        SesionRegulaMesas sesion(padre);
        VentanaRegulaMesas ventana(sesion, ventanaPadre);
        ventana.exec();
    } else if (peticion.nombre == QLatin1String("MesesCotizacionesValencia")) {
        SesionMesesValencia sesion(padre);
        VentanaMesesValencia ventana(sesion, ventanaPadre);
        ventana.exec();
    } else if (auto definicion = DefinicionSubpantalla(peticion.nombre, peticion.etiqueta)) {
        SesionSubPantalla sesion(*definicion, padre);
        VentanaSubPantalla ventana(sesion, entorno, ventanaPadre);
        ventana.exec();
    }
    if (campoMarcado) {
        campoMarcado->setPalette(paleta);
        if (campoMarcado->isEnabled()) campoMarcado->setFocus();
    }
}

void AbrirCotizaciones(const EntornoSubPantalla& entorno, QWidget* ventanaPadre) {
    if (!entorno.aplicacion) return;
    SesionCotizaciones sesion(*entorno.aplicacion, entorno.contribuyente);
    // A table that cannot be opened has been reported: nothing shows.
    if (!sesion.abrir()) return;
    VentanaCotizaciones ventana(sesion, ventanaPadre);
    ventana.exec();
}

void InstalarSubpantallasContribuyente(PantallaContribuyente& ventana, SesionContribuyente& sesion,
                                       db::BaseDatos* aplicacion) {
    const EntornoSubPantalla entorno{aplicacion, [&sesion](int i) -> std::optional<QString> {
                                         if (!sesion.modelo().existe(i)) return std::nullopt;
                                         return sesion.modelo().texto(i);
                                     },
                                     {}};
    const auto abrir = [&ventana, &sesion, entorno](const QString& nombre, int campo, const QString& etiqueta) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const PeticionPantalla p = PeticionPantalla::subPantalla(nombre, campo, etiqueta);
        QApplication::restoreOverrideCursor();
        AbrirSubPantalla(p, sesion.modelo(), entorno, ventana.campo(campo), &ventana);
    };
    QObject::connect(&ventana, &PantallaContribuyente::familiaNumerosaPedida, &ventana,
                     [abrir] { abrir(QStringLiteral("MasDatosFamiliaNum"), 61, {}); });
    QObject::connect(&ventana, &PantallaContribuyente::discapacidadPedida, &ventana,
                     [abrir] { abrir(QStringLiteral("MasDatosGradoMinConyuge"), 21, QStringLiteral("Declarante")); });
}

}  // namespace vex

// The meta-object code of VentanaSubPantalla.h, compiled with this source instead of apart.
#include "moc_VentanaSubPantalla.cpp"
