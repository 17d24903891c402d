// The entries typed into the sample taxpayer's screens for the pictures:
// through key and mouse events on the windows' own controls, so that what
// ends in the data folder is what a person typing them would store. Every
// sub-screen met on the way is pictured.
#include "app/ui/Capturas.h"

#include "app/ui/CapturasInt.h"
#include "app/ui/GuionInt.h"
#include "db/BaseDatos.h"
#include "platform/ServicioInterpuesto.h"
#include "records/ui/VentanaSeleccion.h"
#include "screens/ContribuyentesSesion.h"
#include "screens/PantallaCategoria.h"
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaAmortizacion.h"
#include "screens/ui/VentanaCategoria.h"
#include "screens/ui/VentanaCotizaciones.h"
#include "screens/ui/VentanaCotizacionesMat.h"
#include "screens/ui/VentanaInteresesDemora.h"
#include "screens/ui/VentanaMesesValencia.h"
#include "screens/ui/VentanaPantallaCategoria.h"
#include "screens/ui/VentanaRegularizacion.h"
#include "screens/ui/VentanaSubPantalla.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>

namespace vex {

namespace {

using capturas::campoMuestra;
using capturas::kCodigo;
using capturas::mostrarA;
using guion::activar;
using guion::conVentana;
using guion::intro;
using guion::pulsar;
using guion::rellenar;
using guion::tecla;

// Answers every box as the service it stands in for does (the silent one:
// Yes to "¿ Grabar antes de Salir ?"), and tells on standard error what
// refused an entry.
class MensajesGuion final : public ServicioInterpuesto {
public:
    Respuesta mensaje(const QString& texto, Botones b, Icono icono, const QString& titulo, int defecto) override {
        if (titulo == QLatin1String("Validaciones") || icono == Icono::Critico)
            fprintf(stderr, "vexcapturas: %s: %s\n", qPrintable(titulo), qPrintable(texto));
        return ServicioInterpuesto::mensaje(texto, b, icono, titulo, defecto);
    }
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override {
        fprintf(stderr, "vexcapturas: %s\n", qPrintable(informe.texto));
        return ServicioInterpuesto::mostrarInformeError(informe);
    }
};

// Picks `etiqueta` in the drop-down of a list field: into the list with
// Down, to the label with the arrows, Enter.
void elegir(QLineEdit* campo, QListWidget* lista, const QString& etiqueta) {
    pulsar(campo);
    tecla(campo, Qt::Key_Down);
    int destino = -1;
    for (int r = 0; r < lista->count(); ++r)
        if (lista->item(r)->text() == etiqueta) destino = r;
    if (destino < 0) return;
    for (int r = lista->currentRow(); r < destino; ++r) tecla(lista, Qt::Key_Down);
    for (int r = lista->currentRow(); r > destino; --r) tecla(lista, Qt::Key_Up);
    intro(lista);
}

// Opens category screen `numero` as the taxpayer screen does, runs `guion`
// on its window once it shows its first row (a new one when it has none),
// and leaves it (unsaved changes saved) when the script has not.
// `tributacion` stands for the taxpayer screen's taxation when given.
void teclearEnPantalla(const EntornoCaptura& e, int numero, const QString& comunidad,
                       const std::function<void(VentanaPantallaCategoria&)>& guion, const QString& tributacion = {}) {
    OpcionesCategoria o;
    o.contribuyente = [comunidad, tributacion](int i) {
        return i == 31 && !tributacion.isEmpty() ? std::optional<QString>(tributacion) : campoMuestra(i, comunidad);
    };
    o.bases.legal = e.legal;
    o.trasActivar = [&](VentanaEntrada& v, SesionCategoria&) {
        mostrarA(v, e.tamano);
        activar(&v);
        QPointer<VentanaEntrada> ventana(&v);
        guion(static_cast<VentanaPantallaCategoria&>(v));
        if (ventana && ventana->isVisible()) pulsar(ventana->botonOperacion(0));
        // A row its rules refuse keeps the screen open: it goes unsaved.
        if (ventana && ventana->isVisible()) ventana->done(QDialog::Rejected);
    };
    abrirPantallaCategoria(numero, kCodigo, e.aplicacion, o);
}

// Pictures a sub-screen and closes it with "&Cancelar".
auto fotoYCancelar(const EntornoCaptura& e, const QString& nombre, QStringList& fotos) {
    return [&e, nombre, &fotos](MarcoSubPantalla& s) {
        fotos << e.guardar(s, nombre);
        pulsar(s.botonCancelar());
    };
}

// The taxpayer screen: a large family of general category with its title
// (number, start and two ascendants), and the spouse's disability window.
void contribuyente(const EntornoCaptura& e, QStringList& fotos) {
    SesionContribuyente sesion;
    if (!sesion.abrir(e.general, db::abrirTabla(e.general, QStringLiteral("Contribuyentes")), e.aplicacion)) return;
    PantallaContribuyente v(sesion);
    InstalarSubpantallasContribuyente(v, sesion, &e.aplicacion);
    v.resize(e.tamano);
    v.show();
    if (!v.activar()) return;
    mostrarA(v, e.tamano);
    activar(&v);
    elegir(v.campo(61), v.lista(), QStringLiteral("General"));
    conVentana<MarcoSubPantalla>([&] { pulsar(v.findChild<QToolButton*>(QStringLiteral("ImSel"))); },
                                 [&](MarcoSubPantalla& s) {
                                     rellenar(s.campo(0), QStringLiteral("28/123456/2023"));
                                     rellenar(s.campo(1), QStringLiteral("01-01-2023"));
                                     rellenar(s.campo(3), QStringLiteral("2"));
                                     fotos << e.guardar(s, QStringLiteral("00-EntradaDatos-MasDatosFamiliaNum"));
                                     pulsar(s.botonAceptar());
                                 });
    conVentana<MarcoSubPantalla>([&] { pulsar(v.findChild<QToolButton*>(QStringLiteral("ImSel2"))); },
                                 fotoYCancelar(e, QStringLiteral("00-EntradaDatos-MasDatosGradoMinConyuge"), fotos));
    pulsar(v.botonContribuyente(2));  // "Grabar"
    v.hide();
}

// The maternity window of the child shown: with the benefit box as `presta`
// says, the month and year of the contributions, the nursery expenses and
// their months.
void mesesMaternidad(const EntornoCaptura& e, VentanaPantallaCategoria& v, QStringList& fotos, const QString& foto,
                     bool presta, const QString& mes, const QString& ano, const QString& guarderia,
                     std::initializer_list<int> mesesGuarderia) {
    conVentana<VentanaCotizacionesMat>([&] { pulsar(v.imagen(QStringLiteral("ImCot"))); },
                                       [&](VentanaCotizacionesMat& s) {
                                           if (presta) pulsar(s.casillaPrestacion());
                                           if (!mes.isEmpty()) rellenar(s.campo(1), mes);
                                           if (!ano.isEmpty()) {
                                               rellenar(s.campo(28), ano);
                                               intro(s.campo(28));
                                           }
                                           if (!guarderia.isEmpty()) {
                                               rellenar(s.campo(32), guarderia);
                                               intro(s.campo(32));
                                           }
                                           for (int m : mesesGuarderia) pulsar(s.casillaGuarderia(m));
                                           if (!foto.isEmpty()) fotos << e.guardar(s, foto);
                                           pulsar(s.botonAceptar());
                                       });
}

// The family unit: the spouse, a child of 2024 with its maternity,
// disability and contributions windows, and a child of 2023 in a nursery.
void miembros(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 0, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        // The spouse, on the row offered for a first member.
        rellenar(v.campo(0), QStringLiteral("00000000T"));
        rellenar(v.campo(1), QStringLiteral("PEREZ"));
        rellenar(v.campo(3), QStringLiteral("LUIS"));
        elegir(v.campo(4), v.lista(), QStringLiteral("Cónyuge"));
        elegir(v.campo(35), v.lista(), QStringLiteral("Hombre"));
        rellenar(v.campo(5), QStringLiteral("01-01-1980"));
        pulsar(v.botonOperacion(2));
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel"))); },
                                     fotoYCancelar(e, QStringLiteral("01-MiembrosUF-MasDatosGradoMinConyuge"), fotos));

        // A child of 2024, stored without whom the deduction applies to.
        pulsar(v.botonOperacion(3));
        rellenar(v.campo(0), QStringLiteral("11111111H"));
        rellenar(v.campo(1), QStringLiteral("PEREZ"));
        rellenar(v.campo(3), QStringLiteral("LUCIA"));
        rellenar(v.campo(5), QStringLiteral("10-03-2024"));
        pulsar(v.campo(52));
        tecla(v.campo(52), Qt::Key_Delete);
        pulsar(v.botonOperacion(2));
        // Shown again, it goes to the declarant, a woman; "Grabar" stores it.
        pulsar(v.botonMovimiento(1));
        pulsar(v.botonMovimiento(3));
        pulsar(v.botonOperacion(2));
        mesesMaternidad(e, v, fotos, QStringLiteral("01-MiembrosUF-CotizacionesMat"), false, QStringLiteral("5"),
                        QStringLiteral("2024"), {}, {});
        conVentana<MarcoSubPantalla>(
            [&] { pulsar(v.imagen(QStringLiteral("ImSel"))); },
            [&](MarcoSubPantalla& s) {
                rellenar(s.campo(6), QStringLiteral("1200"));
                pulsar(s.campo(7));
                fotos << e.guardar(s, QStringLiteral("01-MiembrosUF-MasDatosGradoMin"));
                conVentana<VentanaCotizaciones>([&] { pulsar(s.botonCotizaciones()); },
                                                [&](VentanaCotizaciones& c) {
                                                    elegir(c.campo(1), c.lista(), QStringLiteral("No"));
                                                    rellenar(c.campo(2), QStringLiteral("120"));
                                                    rellenar(c.campo(3), QStringLiteral("90"));
                                                    elegir(c.campo(28), c.lista(), QStringLiteral("No"));
                                                    pulsar(c.casillaActividad(SesionCotizaciones::Declarante, 3));
                                                    pulsar(c.casillaActividad(SesionCotizaciones::Declarante, 4));
                                                    fotos << e.guardar(c, QStringLiteral("01-MiembrosUF-Cotizaciones"));
                                                    pulsar(c.botonAceptar());
                                                });
                pulsar(s.botonAceptar());
            });

        // A child of 2023, its parent working at the birth, in a nursery from September.
        pulsar(v.botonOperacion(3));
        rellenar(v.campo(0), QStringLiteral("22222222J"));
        rellenar(v.campo(1), QStringLiteral("PEREZ"));
        rellenar(v.campo(3), QStringLiteral("PABLO"));
        rellenar(v.campo(5), QStringLiteral("01-05-2023"));
        pulsar(v.botonOperacion(2));
        mesesMaternidad(e, v, fotos, {}, true, {}, {}, QStringLiteral("1500"), {9, 10, 11, 12});
        pulsar(v.botonOperacion(0));  // "SALIR": "¿ Grabar antes de Salir ?" Sí
    });
    // The regional nursery expenses have their window in Castilla-La Mancha.
    teclearEnPantalla(e, 0, QStringLiteral("07"), [&](VentanaPantallaCategoria& v) {
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel2"))); },
                                     fotoYCancelar(e, QStringLiteral("01-MiembrosUF-MasDatosUF_Guarderias"), fotos));
    });
}

// An activity in direct estimation: typing in "Otros ingresos" opens its
// detail, with 1.000,00 financial and 500,00 other income.
void directa(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 4, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(7), QStringLiteral("COMERCIO MENOR"));
        conVentana<MarcoSubPantalla>([&] { rellenar(v.campo(11), QStringLiteral("1")); },
                                     [&](MarcoSubPantalla& s) {
                                         rellenar(s.campo(0), QStringLiteral("1000"));
                                         rellenar(s.campo(5), QStringLiteral("500"));
                                         pulsar(s.campo(0));
                                         fotos << e.guardar(s, QStringLiteral("05-Directa-MasDatosAD_OtrosIngresos"));
                                         pulsar(s.botonAceptar());
                                     });
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel0"))); },
                                     fotoYCancelar(e, QStringLiteral("05-Directa-MasDatosAD_GastosPersonal"), fotos));
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel2"))); },
                                     fotoYCancelar(e, QStringLiteral("05-Directa-MasDatosAD_OtrosGastos"), fotos));
        pulsar(v.botonOperacion(2));
    });
}

// The values of a property typed into the real-estate screen's fields.
void inmueble(VentanaPantallaCategoria& v, const QString& tipo,
              std::initializer_list<std::pair<int, const char*>> valores) {
    // Back from the windows opened over it.
    activar(&v);
    elegir(v.campo(3), v.lista(), tipo);
    rellenar(v.campo(0), QStringLiteral("CALLE MAYOR 1"));
    elegir(v.campo(29), v.lista(), QStringLiteral("Inmueble ref.catastral en España excepto P.Vasco o Navarra"));
    rellenar(v.campo(17), QStringLiteral("1234567AB1234C0001XY"));
    for (const auto& [i, texto] : valores) rellenar(v.campo(i), QString::fromUtf8(texto));
}

// Two let properties: premises whose income of 1.000,00 pays the interest
// and repairs pending from earlier years, with its tenants, repairs and
// legal defence, and an amortisation window left with "&Cancelar"; and a
// dwelling amortised with an improvement of the year.
void inmobiliario(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 2, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        inmueble(v, QStringLiteral("Local / Vivienda arrendada sin reducción"),
                 {{11, "200000"}, {12, "120000"}, {14, "150000"}, {18, "1000"}, {31, "300"}, {16, "500"},
                  {7, "400"}, {41, "0"}, {21, "200"}});
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel1"))); },
                                     [&](MarcoSubPantalla& s) {
                                         rellenar(s.campo(0), QStringLiteral("12345678Z"));
                                         rellenar(s.campo(5), QStringLiteral("100"));
                                         pulsar(s.campo(0));
                                         fotos << e.guardar(s, QStringLiteral("03-Inmobiliario-MasDatosInm_Reparacion"));
                                         pulsar(s.botonAceptar());
                                     });
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel0"))); },
                                     [&](MarcoSubPantalla& s) {
                                         rellenar(s.campo(0), QStringLiteral("12345678"));
                                         intro(s.campo(0));
                                         fotos << e.guardar(s, QStringLiteral("03-Inmobiliario-MasDatosInm_Arrendatarios"));
                                         pulsar(s.botonAceptar());
                                     });
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel5"))); },
                                     [&](MarcoSubPantalla& s) {
                                         rellenar(s.campo(0), QStringLiteral("12345678Z"));
                                         rellenar(s.campo(1), QStringLiteral("00000000T"));
                                         rellenar(s.campo(2), QStringLiteral("120"));
                                         rellenar(s.campo(3), QStringLiteral("30"));
                                         rellenar(s.campo(4), QStringLiteral("10"));
                                         pulsar(s.campo(0));
                                         fotos << e.guardar(s, QStringLiteral("03-Inmobiliario-MasDatosInm_Otros"));
                                         pulsar(s.botonAceptar());
                                     });
        conVentana<VentanaAmortizacion>([&] { pulsar(v.imagen(QStringLiteral("ImSel3"))); },
                                        [&](VentanaAmortizacion& s) {
                                            rellenar(s.campo(4), QStringLiteral("60000"));
                                            intro(s.campo(4));
                                            pulsar(s.botonCancelar());
                                        });
        pulsar(v.botonOperacion(2));

        pulsar(v.botonOperacion(3));
        inmueble(v, QStringLiteral("Vivienda arrendada (con reducción)"),
                 {{11, "100000"}, {12, "80000"}, {15, "48000"}, {60, "366"}, {57, "01-01-2020"}, {27, "00000000T"},
                  {18, "6000"}});
        conVentana<VentanaAmortizacion>(
            [&] { pulsar(v.imagen(QStringLiteral("ImSel3"))); },
            [&](VentanaAmortizacion& s) {
                elegir(s.campo(0), s.lista(), QStringLiteral("Onerosa"));
                rellenar(s.campo(1), QStringLiteral("15-03-2010"));
                rellenar(s.campo(6), QStringLiteral("10000"));
                intro(s.campo(6));
                conVentana<MarcoSubPantalla>([&] { pulsar(s.imagenMejoras(0)); },
                                             [&](MarcoSubPantalla& m) {
                                                 rellenar(m.campo(0), QStringLiteral("01-07-2024"));
                                                 rellenar(m.campo(2), QStringLiteral("12000"));
                                                 pulsar(m.campo(0));
                                                 fotos << e.guardar(
                                                     m, QStringLiteral("03-Inmobiliario-MasDatosInm_AmortizacionM"));
                                                 pulsar(m.botonAceptar());
                                             });
                fotos << e.guardar(s, QStringLiteral("03-Inmobiliario-MasDatosInm_Amortizacion"));
                pulsar(s.botonAceptar());
            });
        pulsar(v.botonOperacion(2));
    });
}

// A detail sub-screen of the capital-gains screen: its values typed, pictured, accepted.
void detalleGanancia(const EntornoCaptura& e, QStringList& fotos, QToolButton* imagen, const QString& foto,
                     std::initializer_list<std::pair<int, const char*>> valores) {
    conVentana<MarcoSubPantalla>([&] { pulsar(imagen); },
                                 [&](MarcoSubPantalla& s) {
                                     for (const auto& [i, texto] : valores) rellenar(s.campo(i), QString::fromUtf8(texto));
                                     if (QLineEdit* primero = s.campo(0)) pulsar(primero);
                                     fotos << e.guardar(s, foto);
                                     pulsar(s.botonAceptar());
                                 });
}

// The sale of a property with the detail of both values and 500,00 still to
// collect in 2025; and an aid of 3.000,00 of 2024 applying 1.000,00.
void increPat(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 8, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        elegir(v.campo(1), v.lista(), QStringLiteral("Bienes inmuebles"));
        rellenar(v.campo(0), QStringLiteral("PISO CALLE MAYOR"));
        rellenar(v.campo(8), QStringLiteral("15-03-2010"));
        rellenar(v.campo(9), QStringLiteral("10-06-2024"));
        elegir(v.campo(31), v.lista(), QStringLiteral("Inmueble ref.catastral en España excepto P.Vasco o Navarra"));
        rellenar(v.campo(30), QStringLiteral("1234567AB1234C0001XY"));
        detalleGanancia(e, fotos, v.imagen(QStringLiteral("ImSel2")), QStringLiteral("09-IncrePat-MasDatosGP_Adqui"),
                        {{0, "100000"}, {1, "8000"}, {2, "5000"}});
        detalleGanancia(e, fotos, v.imagen(QStringLiteral("ImSel3")), QStringLiteral("09-IncrePat-MasDatosGP_Trans"),
                        {{0, "300000"}, {1, "10000"}});
        detalleGanancia(e, fotos, v.imagen(QStringLiteral("ImSel1")), QStringLiteral("09-IncrePat-MasDatosGP_Pendientes"),
                        {{0, "2025"}, {4, "500"}});
        activar(&v);
        pulsar(v.botonOperacion(2));

        // A merger's detail, pictured; then the row is an aid.
        pulsar(v.botonOperacion(3));
        activar(&v);
        rellenar(v.campo(0), QStringLiteral("AYUDA VIVIENDA"));
        elegir(v.campo(1), v.lista(), QStringLiteral("Régimen especial de fusiones"));
        conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel4"))); },
                                     fotoYCancelar(e, QStringLiteral("09-IncrePat-MasDatosGP_Fusion"), fotos));
        activar(&v);
        elegir(v.campo(1), v.lista(), QStringLiteral("Subvenciones públicas adq. vivienda"));
        pulsar(v.campo(11));
        detalleGanancia(e, fotos, v.imagen(QStringLiteral("ImBrw")), QStringLiteral("09-IncrePat-MasDatosGP_Subvenciones"),
                        {{0, "2024"}, {1, "3000"}, {2, "1000"}});
        activar(&v);
        pulsar(v.botonOperacion(2));
    });
}

// A sub-screen of the pending-amounts screen: its values typed, pictured, accepted.
void detallePendientes(const EntornoCaptura& e, QStringList& fotos, QToolButton* imagen, const QString& foto,
                       std::initializer_list<std::pair<int, const char*>> valores) {
    conVentana<MarcoSubPantalla>([&] { pulsar(imagen); },
                                 [&](MarcoSubPantalla& s) {
                                     for (const auto& [i, texto] : valores) rellenar(s.campo(i), QString::fromUtf8(texto));
                                     pulsar(s.campo(0));
                                     fotos << e.guardar(s, foto);
                                     pulsar(s.botonAceptar());
                                 });
}

// The debt left of the return of 2023 (1.000,00 to pay, 400,00 paid), a
// supplementary return because the agency did not refund, 300,00 of
// relatives' plans and the interest of 1.000,00 of undue deductions to
// 31-07-2025; and the rectification of 2022 by the change to the joint
// taxation (500,00 to pay, 200,00 paid), a row of its own: a row with a
// receipt of its own takes no rectification of another taxation.
void pendientes(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 13, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(0), QStringLiteral("DECLARACION 2023"));
        rellenar(v.campo(2), QStringLiteral("2023"));
        rellenar(v.campo(11), QStringLiteral("1009876543210"));
        rellenar(v.campo(33), QStringLiteral("1000"));
        rellenar(v.campo(12), QStringLiteral("400"));
        pulsar(v.campo(0));
        pulsar(v.casilla(0));
        detallePendientes(e, fotos, v.imagen(QStringLiteral("ImSel")), QStringLiteral("14-Pendientes-MasDatosPendientes"),
                          {{0, "300"}});
        activar(&v);
        conVentana<VentanaInteresesDemora>([&] { pulsar(v.imagen(QStringLiteral("ImDemora0"))); },
                                           [&](VentanaInteresesDemora& c) {
                                               rellenar(c.campo(1), QStringLiteral("1000"));
                                               rellenar(c.campo(0), QStringLiteral("31-07-2025"));
                                               pulsar(c.campo(2));
                                               fotos << e.guardar(c, QStringLiteral("14-Pendientes-InteresesDemora"));
                                               pulsar(c.botonAceptar());
                                           });
        activar(&v);
        pulsar(v.botonOperacion(2));

        pulsar(v.botonOperacion(3));
        activar(&v);
        rellenar(v.campo(0), QStringLiteral("RECTIFICATIVA 2022"));
        rellenar(v.campo(2), QStringLiteral("2022"));
        detallePendientes(e, fotos, v.imagen(QStringLiteral("ImSel2")),
                          QStringLiteral("14-Pendientes-MasDatosPendientesIndAConj"),
                          {{0, "1001234567890"}, {1, "500"}, {2, "200"}});
        activar(&v);
        pulsar(v.botonOperacion(0));  // "SALIR": "¿ Grabar antes de Salir ?" Sí
    });
    // With the individual taxation the rectification is the other one.
    teclearEnPantalla(
        e, 13, QStringLiteral("12"),
        [&](VentanaPantallaCategoria& v) {
            conVentana<MarcoSubPantalla>([&] { pulsar(v.imagen(QStringLiteral("ImSel2"))); },
                                         fotoYCancelar(e, QStringLiteral("14-Pendientes-MasDatosPendientesConjAInd"), fotos));
        },
        QStringLiteral("Individual"));
}

// The NIF of an annuity's payee gets its letter on Enter.
void reducciones(const EntornoCaptura& e) {
    teclearEnPantalla(e, 9, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(7), QStringLiteral("12345678"));
        intro(v.campo(7));
        pulsar(v.botonOperacion(2));
    });
}

// France chosen from the country list of field 34.
void otrosDatos(const EntornoCaptura& e) {
    teclearEnPantalla(e, 12, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(0), QStringLiteral("DEPOSITO EN FRANCIA"));
        pulsar(v.campo(34));
        conVentana<VentanaSeleccion>([&] { pulsar(v.imagen(QStringLiteral("ImBrw"))); },
                                     [&](VentanaSeleccion& s) {
                                         rellenar(s.cajaBusqueda(), QStringLiteral("FRANCIA"));
                                         intro(s.cajaBusqueda());
                                         intro(s.lista());
                                     });
        pulsar(v.botonOperacion(2));
    });
}

// A holding with a second holder chosen, then its percentage and the NIF
// of the entity under attribution of income, a community of property
// (E28000008: its seven digits 2800000 give the control digit 8): it has
// no second holder.
void mobiliario(const EntornoCaptura& e) {
    teclearEnPantalla(e, 3, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(0), QStringLiteral("BANCO DE EJEMPLO"));
        elegir(v.campo(5), v.lista(), QStringLiteral("Declarante"));
        elegir(v.campo(6), v.lista(), QStringLiteral("Cónyuge"));
        rellenar(v.campo(27), QStringLiteral("E28000008"));
        rellenar(v.campo(2), QStringLiteral("50"));
        pulsar(v.campo(0));
        pulsar(v.botonOperacion(2));
    });
}

// An activity in modules, epigraph 6431 (3.823,25 a salaried person):
// typing in the staff module's units opens the staff calculator, with 3600
// hours of adults, 1000 under 19, 2 persons last year and 1800 hours of
// agreement; "SALIR" saves what it wrote.
void modulos(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 5, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(0), QStringLiteral("6431"));
        intro(v.campo(0));  // "El epígrafe ha cambiado. ¿Desea inicializar los campos?" Sí
        pulsar(v.botonOperacion(2));
        conVentana<VentanaRegulaPerAsa>([&] { rellenar(v.campo(14), QStringLiteral("1")); },
                                        [&](VentanaRegulaPerAsa& s) {
                                            rellenar(s.campo(0), QStringLiteral("3600"));
                                            rellenar(s.campo(2), QStringLiteral("1000"));
                                            rellenar(s.campo(6), QStringLiteral("2"));
                                            rellenar(s.campo(7), QStringLiteral("1800"));
                                            pulsar(s.campo(0));
                                            fotos << e.guardar(s, QStringLiteral("06-Modulos-RegulaPerAsa"));
                                            pulsar(s.botonAceptar());
                                        });
        pulsar(v.botonOperacion(0));  // "SALIR": "¿ Grabar antes de Salir ?" Sí
    });
}

// An agrarian activity of the first class with products 1 and 2 (own
// land), then turned into independent livestock: product 2 is cleared.
void agrarias(const EntornoCaptura& e) {
    teclearEnPantalla(e, 6, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(1), QStringLiteral("EXPLOTACION"));
        rellenar(v.campo(23), QStringLiteral("10000"));
        rellenar(v.campo(40), QStringLiteral("0,26"));
        rellenar(v.campo(24), QStringLiteral("5000"));
        rellenar(v.campo(41), QStringLiteral("0,50"));
        elegir(v.campo(4), v.lista(), QStringLiteral("Ganadería independiente"));
        pulsar(v.botonOperacion(2));
    });
}

// The general deductions: an amount typed before the class of a vehicle
// forces it to 0; a housing deduction whose landlord's NIF gets its letter
// on Enter; donations of earlier years that a double taxation takes away;
// works that lower the energy consumption, pictured with their panel: the
// certificates before and after them, their consumption and rating letters.
void deduccionesCuota(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 10, QStringLiteral("12"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(0), QStringLiteral("VEHICULO"));
        rellenar(v.campo(5), QStringLiteral("1000"));
        elegir(v.campo(4), v.lista(), QStringLiteral("Adquisición de vehículos eléctricos enchufables"));
        pulsar(v.botonOperacion(2));

        pulsar(v.botonOperacion(3));
        rellenar(v.campo(0), QStringLiteral("VIVIENDA"));
        elegir(v.campo(4), v.lista(), QStringLiteral("Vivienda habitual"));
        rellenar(v.campo(8), QStringLiteral("01-06-2010"));
        rellenar(v.campo(28), QStringLiteral("PRESTAMO 1"));
        rellenar(v.campo(29), QStringLiteral("12345678"));
        intro(v.campo(29));
        pulsar(v.botonOperacion(2));

        pulsar(v.botonOperacion(3));
        rellenar(v.campo(0), QStringLiteral("RENTAS EXTRANJERAS"));
        elegir(v.campo(36), v.lista(), QStringLiteral("Sí"));
        elegir(v.campo(4), v.lista(), QStringLiteral("Doble imposición internacional"));
        pulsar(v.botonOperacion(2));

        pulsar(v.botonOperacion(3));
        rellenar(v.campo(0), QStringLiteral("OBRAS EFICIENCIA"));
        elegir(v.campo(4), v.lista(), QStringLiteral("Obras de mejora (consumo energia primaria no renovable)"));
        elegir(v.campo(9), v.lista(), QStringLiteral("Inmueble ref.catastral en España excepto P.Vasco o Navarra"));
        rellenar(v.campo(34), QStringLiteral("9872023VH5797S0001WX"));
        rellenar(v.campo(35), QStringLiteral("6000"));
        rellenar(v.campo(10), QStringLiteral("15-01-2024"));
        rellenar(v.campo(13), QStringLiteral("20-11-2024"));
        rellenar(v.campo(27), QStringLiteral("210"));
        rellenar(v.campo(15), QStringLiteral("120"));
        rellenar(v.campo(56), QStringLiteral("E"));
        rellenar(v.campo(57), QStringLiteral("B"));
        pulsar(v.campo(0));
        fotos << e.guardar(v, QStringLiteral("11-DedCuota-Obras"));
        pulsar(v.botonOperacion(2));
    });
}

// The Valencian deduction for reconciling work and family: Enter in its
// months opens them; January, February and December; "SALIR" saves them.
void deduccionesValencia(const EntornoCaptura& e, QStringList& fotos) {
    teclearEnPantalla(e, 11, QStringLiteral("17"), [&](VentanaPantallaCategoria& v) {
        rellenar(v.campo(0), QStringLiteral("CONCILIACION"));
        pulsar(v.campo(281));
        conVentana<VentanaMesesValencia>([&] { intro(v.campo(281)); },
                                         [&](VentanaMesesValencia& s) {
                                             for (int mes : {1, 2, 12}) pulsar(s.casilla(mes));
                                             fotos << e.guardar(s, QStringLiteral("12-DedAuto-MesesCotizacionesValencia"));
                                             pulsar(s.botonAceptar());
                                         });
        pulsar(v.botonOperacion(0));  // "SALIR": "¿ Grabar antes de Salir ?" Sí
    });
}

}  // namespace

QStringList CapturarEntradasTecleadas(const EntornoCaptura& e) {
    MensajesGuion mensajes;
    QStringList fotos;
    contribuyente(e, fotos);
    miembros(e, fotos);
    mobiliario(e);
    directa(e, fotos);
    inmobiliario(e, fotos);
    increPat(e, fotos);
    pendientes(e, fotos);
    reducciones(e);
    otrosDatos(e);
    modulos(e, fotos);
    agrarias(e);
    deduccionesCuota(e, fotos);
    deduccionesValencia(e, fotos);
    fotos.removeAll(QString());
    return fotos;
}

}  // namespace vex
