// The modelo 100 documents of households with agrarian activities, movable
// capital of the general base, entities under income attribution and the
// special regimes (groupings and joint ventures, international fiscal
// transparency, image rights, collective investment in tax havens): each is
// calculated with "vexcli calcular", filed with "vexcli presentar", accepted
// by the agency's schema, and its elements carry the stored boxes.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"

#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;
using prueba::con;
using prueba::contribuyente;
using prueba::errorEsquema;
using prueba::trabajo;

namespace {

// The households, each an employee (30000, 4000 withheld), so that no
// reduction for low incomes of the activities applies:
//   F1 a farmer with two agrarian activities: pigs (product 1) and
//      accessory work (product 14) in a municipality of the DANA;
//   F2 a saver with a rental of movable property and a life insurance under
//      the transitional reduction;
//   F3 a partner of three entities under income attribution: interest, a
//      rental of movable property and a farm;
//   F4 a partner of two joint ventures, with an international transparency
//      imputation, image rights and a fund in a tax haven;
//   F5 a partner of an entity that rents out a flat, whose row also holds
//      the tenant's NIF;
//   F7 a married couple filing jointly: the husband breeds pigs, the wife
//      is a partner of an entity that earns interest.
struct HogaresActividades {
    const QStringList codigos = {q("F1"), q("F2"), q("F3"), q("F4"), q("F5"), q("F7")};
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;
    QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';

    HogaresActividades() {
        for (const auto& [codigo, nif] : {std::pair{"F1", "31313131B"}, std::pair{"F2", "32323232K"},
                                          std::pair{"F3", "34343434H"}, std::pair{"F4", "35353535M"},
                                          std::pair{"F5", "36363636S"}}) {
            h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {}));
            trabajo(h, codigo, "D-Declarante", 30000, 4000);
        }

        const QString ganadera = q("1-Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.");
        h.fila(q("Actividades Agrarias"), {{q("Codigo"), q("F1")},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("ClaveActividad"), ganadera},
                                           {q("P1_Ingreso"), importe(30000)},
                                           {q("P1_Indice"), importe(0.13)},
                                           {q("P1_Rendimiento"), importe(3900)},
                                           {q("AmortizacionGanaderas"), importe(400)},
                                           {q("Calcular"), prueba::kSi}});
        h.fila(q("Actividades Agrarias"),
               {{q("Codigo"), q("F1")},
                {q("Perceptor"), q("D-Declarante")},
                {q("ClaveActividad"), ganadera},
                {q("P14_Ingreso"), importe(5000)},
                {q("P14_Indice"), importe(0.37)},
                {q("P14_Rendimiento"), importe(1850)},
                {q("IndicadorDANA"), q("1")},
                {q("Calcular"), prueba::kSi}});

        const auto mobiliario = [&](const char* codigo, const char* clase, const prueba::Columnas& mas) {
            h.fila(q("Capital Mobiliario"), con({{q("Codigo"), q(codigo)},
                                                               {q("ClaseActivoRenta"), q(clase)},
                                                               {q("Perceptor1"), q("D-Declarante")},
                                                               {q("Perceptor2"), q(".")},
                                                               {q("Titular"), q("P-Propietario")},
                                                               {q("Calcular"), prueba::kSi}},
                                                              mas));
        };
        const char* arrendamiento = "B-Rdtos. de arrendamiento de bienes muebles (B. General)";
        mobiliario("F2", arrendamiento, {{q("IngresosIntegros"), importe(2000)},
                                         {q("OtrosGastos"), importe(300)},
                                         {q("Retencion"), importe(380)}});
        mobiliario("F2", "8-Seguros de vida o invalidez", {{q("IngresosIntegros"), importe(5000)},
                                                          {q("ReduccionSeguro"), importe(1000)},
                                                          {q("ImporteDT4Actual"), importe(20000)}});

        mobiliario("F3", "1-Intereses de cuentas y depósitos", {{q("Nif"), q("E12345678")},
                                                                {q("PorcentajeParticipacion"), importe(50)},
                                                                {q("IngresosIntegros"), importe(1000)},
                                                                {q("Retencion"), importe(190)}});
        mobiliario("F3", arrendamiento, {{q("Nif"), q("J87654321")},
                                         {q("PorcentajeParticipacion"), importe(100)},
                                         {q("IngresosIntegros"), importe(1000)},
                                         {q("OtrosGastos"), importe(200)}});
        h.fila(q("Actividades Agrarias"), {{q("Codigo"), q("F3")},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("ClaveActividad"), ganadera},
                                           {q("Nif"), q("E11223344")},
                                           {q("PorcentajeParticipacion"), importe(50)},
                                           {q("NetoAtribucion"), importe(4000)},
                                           {q("RetencionesAtribucion"), importe(200)},
                                           {q("Calcular"), prueba::kSi}});

        const auto especial = [&](const prueba::Columnas& mas) {
            h.fila(q("Transparencia Fiscal"),
                   con({{q("Codigo"), q("F4")}, {q("Perceptor"), q("D-Declarante")}, {q("Calcular"), prueba::kSi}},
                                     mas));
        };
        especial({{q("Nif"), q("U12345678")},
                  {q("PeriodoImpositivo"), q("2-Ejer. cierre")},
                  {q("BaseImponible"), importe(3000)},
                  {q("Retencion"), importe(150)}});
        especial({{q("Nif"), q("U87654321")},
                  {q("PeriodoImpositivo"), q("1-Ejer. siguiente")},
                  {q("BaseImponible"), importe(1000)},
                  {q("Retencion"), importe(50)}});
        especial({{q("EntidadInternacional"), q("OFFSHORE LTD")},
                  {q("RentasPositivas"), importe(1000)},
                  {q("ImpuestosAnalogos"), importe(200)}});
        especial({{q("EntidadInternacional"), q("FONDO CAIMAN")},
                  {q("ValorLiquidativo"), importe(5000)},
                  {q("ValorAdquisicion"), importe(4000)}});
        especial({{q("PrimeraCesionaria"), q("IMAGEN SL")},
                  {q("RelacionLaboral"), q("CLUB SA")},
                  {q("ImporteDerechosImagen"), importe(2500)}});
        h.fila(q("Capital Inmobiliario"), {{q("Codigo"), q("F5")},
                                           {q("TipoInmueble"), q("VA-Vivienda arrendada (con reducción)")},
                                           {q("Perceptor1"), q("D-Declarante")},
                                           {q("Perceptor2"), q(".")},
                                           {q("Titular"), q("P-Propietario")},
                                           {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                                           {q("ReferenciaCatastral"), q("3333333VK1234S0001JK")},
                                           {q("Nif"), q("12345678Z")},
                                           {q("NifAtribucion"), q("E99887766")},
                                           {q("PorcentajeAtribucion"), importe(50)},
                                           {q("NetoAtribucion"), importe(10000)},
                                           {q("RetencionesAtribucion"), importe(500)},
                                           {q("Calcular"), prueba::kSi}});
        h.fila(q("Contribuyentes"), contribuyente("F7", "38383838N", {{q("Nombre"), q("Pedro")},
                                                                      {q("Sexo"), q("H-Hombre")},
                                                                      {q("EstadoCivil"), q("C-Casado")},
                                                                      {q("TributacionIRPF"), q("C-Conjunta")}}));
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("F7")},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("Nif"), q("39393939E")},
                                 {q("Apellido1"), q("Sanz")},
                                 {q("Nombre"), q("Eva")},
                                 {q("Sexo"), q("M-Mujer")},
                                 {q("FechaNacimiento"), q("1972-03-04")},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
        trabajo(h, "F7", "D-Declarante", 30000, 4000);
        trabajo(h, "F7", "C-Cónyuge", 20000, 2000);
        h.fila(q("Actividades Agrarias"), {{q("Codigo"), q("F7")},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("ClaveActividad"), ganadera},
                                           {q("P1_Ingreso"), importe(30000)},
                                           {q("P1_Indice"), importe(0.13)},
                                           {q("P1_Rendimiento"), importe(3900)},
                                           {q("Calcular"), prueba::kSi}});
        h.fila(q("Capital Mobiliario"), {{q("Codigo"), q("F7")},
                                         {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                         {q("Perceptor1"), q("C-Cónyuge")},
                                         {q("Perceptor2"), q(".")},
                                         {q("Titular"), q("P-Propietario")},
                                         {q("Nif"), q("E55566677")},
                                         {q("PorcentajeParticipacion"), importe(50)},
                                         {q("IngresosIntegros"), importe(1000)},
                                         {q("Retencion"), importe(190)},
                                         {q("Calcular"), prueba::kSi}});
        calculo = h.calcular(codigos);
    }

    QString documento(const char* nif) const { return prueba::documento100(salida, nif); }
};

QString valor(const QString& xml, const char* elemento) { return presentacion::LeerValorXML(xml, q(elemento)); }

// Every element of `etiqueta` with its attribute `atributo`, in order.
QStringList atributos(const QString& xml, const char* etiqueta, const char* atributo) {
    QStringList r;
    const QRegularExpression re(q("<%1 [^>]*%2=\"([^\"]*)\"").arg(q(etiqueta), q(atributo)));
    for (auto it = re.globalMatch(xml); it.hasNext();) r << it.next().captured(1);
    return r;
}

TEST(Modelo100Actividades, DocumentosQueElEsquemaAcepta) {
    HogaresActividades c;
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = prueba::presentar100(c.h.datos(), c.codigos, c.salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();

    // The results' elements of each household carry the stored boxes (the
    // mapping table names them): [1558]/[1560] boxes 555/121, [0060] box 12,
    // [1601] to [1605] boxes 19, 130, 411, 35, 40, [0592] to [0594] boxes
    // 802, 680, 406, [0265] box 23, [0270] box 119, [0275] box 497, [0280]
    // box 7, [0601] box 93, [0609] box 97, and the result [0610] box 11.
    const struct {
        const char* codigo;
        const char* nif;
        const char* persona;  // the return the document files
    } casos[] = {{"F1", "31313131B", "A_"}, {"F2", "32323232K", "A_"}, {"F3", "34343434H", "A_"},
                 {"F4", "35353535M", "A_"}, {"F5", "36363636S", "A_"}, {"F7", "38383838N", "__"}};
    const struct {
        const char* elemento;
        int casilla;
    } claves[] = {{"E5SUMA", 555},  {"E5TOTAL", 121}, {"SUMB2RNR", 12}, {"F1CMG", 19},    {"F1CMAH", 130},
                  {"F1PFT", 411},   {"F1CIM", 35},    {"F1AAEE", 40},   {"RET5A", 802},   {"RET5B", 680},
                  {"RET5C", 406},   {"F2TOTAL", 23},  {"F3TOTAL", 119}, {"F4TOTAL", 497}, {"F5TOTAL", 7},
                  {"RET6", 93},     {"PAGOS", 97},    {"CDIF", 11}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        for (const auto& e : claves)
            EXPECT_EQ(valor(xml, e.elemento), c.calculo.casilla(q(k.codigo), q(k.persona), e.casilla)) << e.elemento;
    }

    // F1, by hand from the agrarian yield: pigs 3900 less the livestock
    // amortisation 400 is 3500 before the indices; 5 % general reduction 175
    // leaves 3325. The accessory work 1850 (5000 x 0.37) less 5 % (92.50) is
    // 1757.50; the DANA takes 25 % of it (439.375, 439.38) and leaves
    // 1318.12. Together 4643.12; with a salary of 28000 net no activity
    // reduction for low incomes applies.
    const QString f1 = c.documento("31313131B");
    EXPECT_EQ(f1.count(q("<ActividadAgr>")), 2);
    EXPECT_EQ(atributos(f1, "InformacionAdicionalAgr", "clave"), QStringList({q("1"), q("1")}));
    EXPECT_EQ(atributos(f1, "Producto1", "ingresosIntegros"), QStringList{q("30000.00")});
    EXPECT_EQ(atributos(f1, "Producto1", "indice"), QStringList{q("0.13")});
    EXPECT_EQ(atributos(f1, "Producto1", "rendimiento"), QStringList{q("3900.00")});
    EXPECT_EQ(atributos(f1, "Producto14", "rendimiento"), QStringList{q("1850.00")});
    EXPECT_EQ(atributos(f1, "E5AB", "valor"), QStringList{q("400.00")});
    EXPECT_EQ(prueba::ContenidosXML(f1, q("E5II")), QStringList({q("30000.00"), q("5000.00")}));
    EXPECT_EQ(prueba::ContenidosXML(f1, q("E5AC")), QStringList({q("3500.00"), q("1850.00")}));
    EXPECT_EQ(prueba::ContenidosXML(f1, q("E5AE")), QStringList({q("175.00"), q("92.50")}));
    EXPECT_EQ(prueba::ContenidosXML(f1, q("DANAVAAG")), QStringList{q("439.38")});
    EXPECT_EQ(prueba::ContenidosXML(f1, q("E5AF")), QStringList({q("3325.00"), q("1318.12")}));
    EXPECT_EQ(prueba::ContenidosXML(f1, q("T5AM")), QStringList({q("3325.00"), q("1318.12")}));
    EXPECT_EQ(valor(f1, "E5SUMA"), q("4643.12"));
    EXPECT_EQ(valor(f1, "E5REDU"), QString());
    EXPECT_EQ(valor(f1, "E5TOTAL"), q("4643.12"));

    // F2: the rental of movable property 2000 less 300 of expenses; the
    // insurance 5000 less its transitional reduction of 1000.
    const QString f2 = c.documento("32323232K");
    EXPECT_EQ(atributos(f2, "B21", "valor"), QStringList{q("2000.00")});
    EXPECT_EQ(valor(f2, "B2GD"), q("300.00"));
    EXPECT_EQ(valor(f2, "B2RNR"), q("1700.00"));
    EXPECT_EQ(valor(f2, "SUMB2RNR"), q("1700.00"));
    EXPECT_EQ(atributos(f2, "B16", "valor"), QStringList{q("5000.00")});
    EXPECT_EQ(valor(f2, "B1RED"), q("1000.00"));
    EXPECT_EQ(valor(f2, "B1RNR"), q("4000.00"));

    // F3: one ENTIDADAR per entity, in the order of registration, each with
    // its NIF: half of the interest (500, 95 withheld), the whole rental
    // (1000 - 200), and the farm's net 4000 attributed as it was entered
    // (200 withheld).
    const QString f3 = c.documento("34343434H");
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1NIFAR")), QStringList({q("E12345678"), q("J87654321"), q("E11223344")}));
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1PCT")), QStringList({q("50.00"), q("100.00"), q("50.00")}));
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1ED")), QStringList{q("500.00")});
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1EO")), QStringList{q("95.00")});
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1EC")), QStringList{q("800.00")});
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1EH")), QStringList{q("4000.00")});
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1EJ")), QStringList{q("4000.00")});
    EXPECT_EQ(prueba::ContenidosXML(f3, q("F1EQ")), QStringList{q("200.00")});
    EXPECT_EQ(valor(f3, "F1CMAH"), q("500.00"));
    EXPECT_EQ(valor(f3, "F1CMG"), q("800.00"));
    EXPECT_EQ(valor(f3, "F1AAEE"), q("4000.00"));
    EXPECT_EQ(valor(f3, "RET5A"), q("95.00"));
    EXPECT_EQ(valor(f3, "RET5C"), q("200.00"));

    // F4: both joint ventures, the second one a line of the annex, and their
    // withholdings (150 + 50) among the payments on account, not among the
    // withholdings of the directive (none here).
    const QString f4 = c.documento("35353535M");
    EXPECT_EQ(prueba::ContenidosXML(f4, q("F2EN")), QStringList({q("U12345678"), q("U87654321")}));
    EXPECT_EQ(prueba::ContenidosXML(f4, q("F2PIMP")), QStringList({q("2"), q("1")}));
    EXPECT_EQ(prueba::ContenidosXML(f4, q("F2EA")), QStringList({q("3000.00"), q("1000.00")}));
    EXPECT_EQ(prueba::ContenidosXML(f4, q("F2EG")), QStringList({q("150.00"), q("50.00")}));
    EXPECT_EQ(valor(f4, "F2TOTAL"), q("4000.00"));
    EXPECT_EQ(valor(f4, "RET6"), q("200.00"));
    EXPECT_EQ(valor(f4, "RET11"), QString());
    EXPECT_EQ(valor(f4, "F3ED"), q("OFFSHORE LTD"));
    EXPECT_EQ(valor(f4, "F3EA"), q("800.00"));
    EXPECT_EQ(valor(f4, "F4PC"), q("IMAGEN SL"));
    EXPECT_EQ(valor(f4, "F4PL"), q("CLUB SA"));
    EXPECT_EQ(atributos(f4, "F4PA", "valor"), QStringList{q("2500.00")});
    EXPECT_EQ(valor(f4, "F5ED"), q("FONDO CAIMAN"));
    EXPECT_EQ(valor(f4, "F5EA"), q("1000.00"));
    EXPECT_EQ(f4.count(q("<RegimenesEspeciales>")), 1);

    // F5: the entity is the one that attributes the rent, not the tenant;
    // its net 10000 less the 60 % reduction of dwelling rentals (6000).
    const QString f5 = c.documento("36363636S");
    EXPECT_EQ(valor(f5, "F1NIFAR"), q("E99887766"));
    EXPECT_EQ(valor(f5, "F1NIFNACDLG"), q("E99887766"));
    EXPECT_EQ(valor(f5, "F1EE"), q("10000.00"));
    EXPECT_EQ(valor(f5, "F1EFR"), q("6000.00"));
    EXPECT_EQ(valor(f5, "F1EG"), q("4000.00"));
    EXPECT_EQ(valor(f5, "F1EP"), q("500.00"));
    EXPECT_EQ(valor(f5, "F1CIM"), q("4000.00"));
    EXPECT_EQ(valor(f5, "RET5B"), q("500.00"));

    // F7: each spouse's item in that spouse's block of the joint return: the
    // pigs (3900 less 5 %, 3705) in the husband's, half of the interest
    // (500) in the wife's.
    const QStringList f7 = c.documento("38383838N").split(q("<TomaDatosAmpliada "));
    ASSERT_EQ(f7.size(), 3);
    EXPECT_EQ(prueba::ContenidosXML(f7[1], q("T5AM")), QStringList{q("3705.00")});
    EXPECT_EQ(prueba::ContenidosXML(f7[1], q("F1NIFAR")), QStringList());
    EXPECT_EQ(prueba::ContenidosXML(f7[2], q("T5AM")), QStringList());
    EXPECT_EQ(prueba::ContenidosXML(f7[2], q("F1NIFAR")), QStringList{q("E55566677")});
    EXPECT_EQ(prueba::ContenidosXML(f7[2], q("F1ED")), QStringList{q("500.00")});
}

// A catastrophe reduction of a modules activity whose box does not say
// which catastrophe it is for (Lorca, the DANA) refuses the return also
// when it is the return's second activity, kept as a line of its sheet.
TEST(Modelo100Actividades, ReduccionSinElementoEnUnaLineaDeHoja) {
    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"), contribuyente("F6", "37373737W", {}));
    for (const QString& lorca : {q("No"), prueba::kSi})
        h.fila(q("Actividades Estimacion Objetiva"), {{q("Codigo"), q("F6")},
                                                      {q("Perceptor"), q("D-Declarante")},
                                                      {q("Epigrafe"), q("6441")},
                                                      {q("NumeroUnidades3"), importe(1)},
                                                      {q("NetoModulo3"), importe(14530.89)},
                                                      {q("IncrePerAsa"), q("NO")},
                                                      {q("UnSoloLocal"), q("SI")},
                                                      {q("ReduccionLorca"), lorca},
                                                      {q("Calcular"), prueba::kSi}});
    const prueba::SalidaCalculo calculo = h.calcular({q("F6")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    ASSERT_EQ(calculo.casilla(q("F6"), q("A_"), 543), QString());  // the first activity has none
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("F6")}, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.err.contains(q("F6: No se ha generado el fichero de renta individual del declarante: la declaración "
                                 "tiene importe en la casilla 543 («Est. Objetiva Empresarial»)")))
        << s.err.toStdString();
    EXPECT_EQ(QDir(salida).entryList(QDir::Files), QStringList());
}

}  // namespace
