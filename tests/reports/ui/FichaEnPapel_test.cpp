// The record card laid out with the fonts it is painted in: every caption
// is one a person reads on the screens, never a column's name, and every
// text stands inside its box on the sheet, however long the value.
#include "reports/Ficha.h"
#include "reports/Maquetacion.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::ficha {

namespace {

// A note of several lines and long words, an address of 75 characters and
// the longest label of the property kinds.
const QString kNotas = QStringLiteral(
    "Cliente desde 2015. Aporta cada año las facturas de la reforma del piso alquilado y los recibos del IBI.\r\n"
    "Teléfono de la gestoría: 912345678; correo: administracion.fincas.madrid.centro@ejemplo-de-dominio.es\r\n"
    "SINESPACIOSNIPAUSASESTAPALABRANOCABEENNINGUNACAJADELAFICHADELCONTRIBUYENTE");
const QString kDomicilio =
    QStringLiteral("CALLE DEL GENERAL RICARDOS ESQUINA CON LA AVENIDA DE NUESTRA SEÑORA DE FATIMA");

struct Cliente {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    MensajesGuionizados mensajes;

    Cliente() {
        prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        prueba::insertarFila(general, QStringLiteral("Contribuyentes"),
                             {{QStringLiteral("Codigo"), QStringLiteral("F1")},
                              {QStringLiteral("Nif"), QStringLiteral("12345678Z")},
                              {QStringLiteral("Apellido1"), QStringLiteral("FERNANDEZ-CASTELLANOS")},
                              {QStringLiteral("Apellido2"), QStringLiteral("DE LA TORRE")},
                              {QStringLiteral("Nombre"), QStringLiteral("MARIA DE LOS ANGELES")},
                              {QStringLiteral("Notas"), kNotas},
                              {QStringLiteral("Domicilio"), kDomicilio},
                              {QStringLiteral("ComunidadAutonoma"), QStringLiteral("12")},
                              {QStringLiteral("Apl2"), 1}});
        prueba::insertarFila(aplicacion, QStringLiteral("Capital Inmobiliario"),
                             {{QStringLiteral("Codigo"), QStringLiteral("F1")},
                              {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                              {QStringLiteral("TipoInmueble"), QStringLiteral("LA-Local / Vivienda arrendada sin reducción")},
                              {QStringLiteral("Domicilio"), kDomicilio},
                              {QStringLiteral("IngresoIntegro"), QVariant::fromValue(Moneda(99999999.99))},
                              {QStringLiteral("TipoAdquisicionAmor"), QStringLiteral("O-Onerosa")},
                              {QStringLiteral("FechaAdquisicionAmor"), QDate(2010, 3, 15)},
                              {QStringLiteral("NIFMejora11Acce"), QStringLiteral("B12345674")},
                              {QStringLiteral("Calcular"), QStringLiteral("Sí")}});
        // A row in every other table, so that every section prints its
        // block, with the long address as its description where it has one.
        QStringList tablas = {QStringLiteral("MiembrosUF"), QStringLiteral("Rendimientos Trabajo"),
                              QStringLiteral("Capital Mobiliario"), QStringLiteral("Actividades Directas"),
                              QStringLiteral("Actividades Estimacion Objetiva"), QStringLiteral("Actividades Agrarias"),
                              QStringLiteral("Transparencia Fiscal"), QStringLiteral("Ganancias Patrimoniales"),
                              QStringLiteral("Reducciones Base"), QStringLiteral("Deducciones Cuota"),
                              QStringLiteral("Datos Patrimoniales"), QStringLiteral("Importes Pendientes")};
        for (int c = 1; c <= 19; ++c) tablas << QStringLiteral("Autonomicas%1").arg(c, 2, 10, QLatin1Char('0'));
        for (const QString& t : tablas) {
            prueba::ColumnasFila fila = {{QStringLiteral("Codigo"), QStringLiteral("F1")}};
            for (const db::ColumnaInfo& col : aplicacion.columnas(t))
                if (col.nombre == QLatin1String("Descripcion")) fila.push_back({col.nombre, kDomicilio});
            prueba::insertarFila(aplicacion, t, fila);
        }
    }

    // Every section of the card, section 12 once per community.
    std::vector<InformeFicha> secciones() {
        std::vector<InformeFicha> r;
        for (int s = 0; s < NumeroApartados; ++s) {
            const int comunidades = s == 12 ? 19 : 1;
            for (int c = 1; c <= comunidades; ++c) {
                std::optional<InformeFicha> f =
                    ListarSubFicha(general, aplicacion, s, QStringLiteral("F1"), QStringLiteral("F1 - FERNANDEZ"),
                                   QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')));
                EXPECT_TRUE(f.has_value()) << s << " " << c;
                if (f) r.push_back(std::move(*f));
            }
        }
        return r;
    }
};

// A column's name: words run together ("TipoAdquisicionAmor"), letters and
// digits together ("Nif2", "P6_Indice").
bool pareceColumna(const QString& t) {
    static const QRegularExpression nombre(QStringLiteral("[a-z][A-Z]|[A-Za-z][0-9]|_"));
    return nombre.match(t).hasMatch();
}

}  // namespace

// The captions of every section (and of every community's block) are those
// of the screens, of the sub-screens where the hidden values are typed (the
// amortisation and its improvements), of the check boxes, or the words of
// the name of a column no screen shows; two columns that share a caption
// are told apart by where each is typed.
TEST(FichaEnPapel, NingunRotuloEsElNombreDeUnaColumna) {
    Cliente c;
    QStringList rotulos;
    for (const InformeFicha& f : c.secciones()) {
        QStringList deEsta;
        for (const informes::Control& k : f.informe.seccion(informes::Seccion::Detalle).controles) {
            if (k.nombre != QLatin1String("Label")) continue;
            EXPECT_FALSE(pareceColumna(k.texto)) << f.informe.titulo.toStdString() << ": " << k.texto.toStdString();
            // The employment block repeats "Entidad" and "Valor" under the headings that tell them apart.
            if (f.informe.titulo != QLatin1String("Ficha - Rendimientos del Trabajo")) {
                EXPECT_FALSE(deEsta.contains(k.texto)) << f.informe.titulo.toStdString() << ": " << k.texto.toStdString();
            }
            deEsta << k.texto;
        }
        rotulos << deEsta;
    }
    // Captions of values typed outside the screens' own fields: in the
    // amortisation window, the improvements of accessory 1, the further
    // tenants, and a check box of the pending amounts.
    for (const char* r : {"Tipo de adquisición - Inmueble", "Base de amortización - Accesorio 1º",
                          "Mejoras realizadas en el inmueble accesorio 1 - NIF de la mejora 1",
                          "NIF del 2º arrendatario", "108 - Por atrasos trabajo"})
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(r))) << r;
}

// Laid out in pages: every line of every text fits the width of its box,
// the lines fit its height, and every box stands on the sheet; the long
// note, address and labels wrap instead of running out.
TEST(FichaEnPapel, CadaTextoCabeEnSuCaja) {
    Cliente c;
    const QStringList lineasDomicilio = PartirTexto(kDomicilio, informes::Fuente(), 3000);
    ASSERT_GE(lineasDomicilio.size(), 2);
    for (const InformeFicha& f : c.secciones())
        for (const informes::PaginaInforme& p : informes::Maquetar(f.informe, f.datos, QDate(2025, 4, 15)))
            for (const informes::Trazo& t : p.trazos) {
                const std::string donde = f.informe.titulo.toStdString() + ": " + t.texto.left(40).toStdString();
                EXPECT_LE(t.caja.right(), informes::AnchoA4) << donde;
                EXPECT_LE(t.caja.bottom(), informes::AltoA4) << donde;
                if (t.clase != informes::Trazo::Clase::Texto || t.texto.isEmpty()) continue;
                const QFontMetricsF m(informes::FuenteQt(t.fuente));
                const QStringList lineas = t.texto.split(u'\n');
                for (const QString& l : lineas) EXPECT_LE(m.horizontalAdvance(l), t.caja.width()) << donde;
                EXPECT_LE(lineas.size() * m.lineSpacing(), t.caja.height() + 1) << donde;
            }
}

}  // namespace vex::ficha
