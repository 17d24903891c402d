// The sample entries that the pictures of the windows type into the screens
// (scripts/screenshots): typed through the windows' own keys and clicks, they
// must end in the data folder, or the pictures of the screens and a
// calculation of that folder show less than the entries claim.
#include "app/ui/Capturas.h"

#include "app/ui/CapturasInt.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

TEST(CapturasTecleadas, LasEntradasDeMuestraQuedanGuardadas) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, legal;
    ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
    ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    prueba::insertarFila(general, "Contribuyentes",
                         {{"Codigo", capturas::kCodigo}, {"Apl2", 1}, {"ComunidadAutonoma", "12"},
                          {"EstadoCivil", "C-Casado"}, {"Sexo", "M-Mujer"}});
    // The module parameters of the activity in modules come from the program folder.
    const QString rutaLegal = QDir(rutas::carpetaPrograma())
                                  .filePath(QLatin1String(CarpetaEjercicio) + u'/' + QLatin1String(FicheroBDLegal));
    const bool conLegal = QFileInfo::exists(rutaLegal) && legal.abrir(rutaLegal, db::Modo::SoloLectura);
    const EntornoCaptura entorno{general, aplicacion, conLegal ? &legal : nullptr, capturas::kCodigo,
                                 carpeta.ruta("fotos"), QSize(1366, 768)};
    QDir().mkpath(entorno.carpeta);

    CapturarEntradasTecleadas(entorno);

    const auto valor = [&](const char* sql) {
        return aplicacion.valorEscalar(QString::fromUtf8(sql)).toString().toStdString();
    };
    // Each sample row as the script types it (src/app/ui/CapturasEntradas.cpp).
    const struct Caso {
        const char* sql;
        const char* esperado;
    } casos[] = {
        // The holding of «Mobiliario», one row: its payer, its first holder
        // and the NIF of the community of property it is held through,
        // E28000008 (2800000: 2·2=4, 0, 0, 0 doubled, plus 8 + 0 + 0 = 12,
        // 10 - 2 = 8), which leaves it without a second holder.
        {"SELECT COUNT(*) FROM \"Capital Mobiliario\"", "1"},
        {"SELECT Entidad || '|' || Perceptor1 || '|' || Perceptor2 || '|' || Nif FROM \"Capital Mobiliario\"",
         "BANCO DE EJEMPLO|D-Declarante|.|E28000008"},
        // The general deductions: the vehicle, the housing whose landlord's
        // NIF got its letter on Enter (12345678 mod 23 = 14, «Z»), the double
        // taxation, and works whose certificates before and after were typed
        // in their panel.
        {"SELECT group_concat(Descripcion, '|') FROM (SELECT Descripcion FROM \"Deducciones Cuota\" ORDER BY Contador)",
         "VEHICULO|VIVIENDA|RENTAS EXTRANJERAS|OBRAS EFICIENCIA"},
        {"SELECT DniArrendador FROM \"Deducciones Cuota\" WHERE Descripcion = 'VIVIENDA'", "12345678Z"},
        {"SELECT FechaCertificadoObrasAnt || '|' || FechaCertificadoObrasPos || '|' || LetraAnt || '|' || LetraPos "
         "FROM \"Deducciones Cuota\" WHERE Descripcion = 'OBRAS EFICIENCIA'",
         "2024-01-15|2024-11-20|E|B"},
        // The spouse and two children of «Unidad Familiar».
        {"SELECT group_concat(Nif, '|') FROM (SELECT Nif FROM MiembrosUF ORDER BY Contador)",
         "00000000T|11111111H|22222222J"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(valor(c.sql), c.esperado);
    }
}
