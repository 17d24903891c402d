// The layout the program ships (datos/2025/714_pdf, made from the agency's
// record design DR714_2024) over stored returns whose boxes the test
// chooses: the fields of pages 1, 10 and 11 that come from the boxes the
// wealth-tax calculation keeps and from the people of the household, and the
// listed shares of page 5 with their continuation record, at the design's
// positions (sheets 714-01, 714-05, 714-10 and "Ingreso o Devolución").
#include "Patrimonio714Prueba.h"

#include <QFile>

#include <cmath>

#include <gtest/gtest.h>

using namespace vex;

namespace {

struct DisenoPrograma : prueba::Patrimonio714 {
    DisenoPrograma() {
        QFile f(qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/714_pdf"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        carpeta.escribir(QStringLiteral("programa/2025/714_pdf"), f.readAll());
    }
    // Page `p` of the file of T1's return `persona` with `casillas` (its
    // 714 due), written as `nombre`; "" when the run wrote no file.
    QString pagina(const QString& persona, prueba::Casillas casillas, int p,
                   const QString& nombre = QStringLiteral("12345678Z1.714")) {
        const QStringList rs = registrosPagina(persona, std::move(casillas), p, nombre);
        return rs.isEmpty() ? QString() : rs.front();
    }
    // Every record of page `p` (the first, then its continuation records).
    QStringList registrosPagina(const QString& persona, prueba::Casillas casillas, int p,
                                const QString& nombre = QStringLiteral("12345678Z1.714")) {
        casillas[136] = Moneda(1);
        const presentacion::ResultadoGeneracion r = presentar(persona, casillas);
        EXPECT_TRUE(r.problemas.isEmpty()) << r.problemas.join(u'\n').toStdString();
        QStringList rs;
        for (const prueba::RegistroPagina& reg : prueba::registros(AnsiATexto(fichero(nombre))))
            if (reg.pagina == p) rs << reg.texto;
        return rs;
    }
    // T1 married, and the spouse, with `conyuge` on the spouse's row.
    void matrimonio(std::map<QString, QVariant> titular, std::map<QString, QVariant> conyuge) {
        titular.emplace("EstadoCivil", "C-Casado");
        this->titular(titular);
        conyuge.insert({{"Parentesco", "Cónyuge"}, {"Nif", "87654321X"}, {"Apellido1", "RUIZ"}, {"Nombre", "LUIS"},
                        {"Sexo", "H-Hombre"}});
        familiar(conyuge);
    }
};

// The field of `registro` at `posicion` (from 1), `n` long.
std::string en(const QString& registro, int posicion, int n) { return registro.mid(posicion - 1, n).toStdString(); }

// Page 1, [1] to [4] at 663 to 667 and [12] at 816 ("1" or "0"; [3] a
// community or zeros, sheet 714-01), from the wealth-tax obligation the
// calculation of the personal situation keeps: box 140 its digit (1 real
// obligation, 2 personal obligation of art. 5.Uno.a, 4 real obligation
// under the special regime), box 138 1 when the special regime chose the
// regional rules, box 655 the community whose rules a real or personal
// obligation chose.
TEST(DisenoPrograma714, ModalidadesEspeciales) {
    const struct {
        int obligacion, regional, comunidad;
        const char* modalidades;  // 663 to 667
        const char* opcion;       // 816
    } casos[] = {
        {0, 0, 0, "00000", "0"},   // a resident
        {1, 0, 12, "10120", "0"},  // real obligation under the rules of community 12
        {2, 0, 0, "01000", "0"},   // personal obligation, state rules
        {4, 1, 0, "00001", "1"},   // special regime, regional rules
        {4, 0, 0, "00001", "0"},
    };
    for (const auto& c : casos) {
        DisenoPrograma d;
        d.titular();
        const QString p1 = d.pagina(QStringLiteral("A "),
                                    {{140, Moneda(c.obligacion)}, {138, Moneda(c.regional)}, {655, Moneda(c.comunidad)}}, 1);
        EXPECT_EQ(en(p1, 663, 5), c.modalidades) << c.obligacion << "/" << c.comunidad;
        EXPECT_EQ(en(p1, 816, 1), c.opcion) << c.obligacion << "/" << c.regional;
    }
}

// Page 10 from [45] (251) to [55] (303), each 13 digits with two decimals:
// the reduced quota 572; the regional deductions [48] and [49], the item
// bonuses of Cataluña (627) and Galicia (1904); the regional bonus [50]
// (1905); the quota to pay 235, which the calculation leaves as 572 - 627 -
// 1904 - 1905, so that the file's own [45] - [49] - [50] = [55] holds.
TEST(DisenoPrograma714, DeduccionesYBonificacionAutonomicas) {
    const struct {
        const char* caso;
        double c572, c627, c1904, c1905, c235;
        const char* esperado;  // [45], [48], [49], [50], [55]
    } casos[] = {
        // 10000 - (600 + 400) - 3000 = 6000.
        {"deducciones y bonificación", 10000, 600, 400, 3000, 6000,
         "0000001000000" "0000000100000" "0000000100000" "0000000300000" "0000000600000"},
        // A community that bonuses the whole quota: 10000 - 0 - 10000 = 0.
        {"bonificación de toda la cuota", 10000, 0, 0, 10000, 0,
         "0000001000000" "0000000000000" "0000000000000" "0000001000000" "0000000000000"},
    };
    for (const auto& c : casos) {
        DisenoPrograma d;
        d.titular();
        const QString p10 = d.pagina(QStringLiteral("A "),
                                     {{572, Moneda(c.c572)}, {627, Moneda(c.c627)}, {1904, Moneda(c.c1904)},
                                      {1905, Moneda(c.c1905)}, {235, Moneda(c.c235)}},
                                     10);
        EXPECT_EQ(en(p10, 251, 65), c.esperado) << c.caso;
    }
}

// Page 11: the way of paying at 104 ("0" not stated, "2" charged to an
// account, "3" direct debit) and the account at 105 (34 places), which both
// 2 and 3 need; page 1 says "U" at 13 for a direct debit. Without an account
// of the filer's, or of the declarant's standing in on the spouse's return,
// nothing can be charged: "0" and no account.
TEST(DisenoPrograma714, FormaDePagoYCuenta) {
    const QString cuentaDeclarante = QStringLiteral("ES9121000418450200051332") + QString(10, u' ');
    const QString cuentaConyuge = QStringLiteral("ES7620770024003102575766") + QString(10, u' ');
    const QString sinCuenta(34, u' ');
    const struct {
        const char* persona;
        bool declaranteConCuenta, conyugeConCuenta;
        int formaPago;  // box 1210
        const char* esperada;
        const QString& cuenta;
        const char* tipo;  // page 1, 13
    } casos[] = {
        {"A ", true, false, 2, "2", cuentaDeclarante, "I"},
        {"A ", true, false, 3, "3", cuentaDeclarante, "U"},
        {"A ", false, false, 0, "0", sinCuenta, "I"},
        {"B ", false, true, 3, "3", cuentaConyuge, "U"},
        // The spouse's own account is charged, not the declarant's.
        {"B ", true, true, 2, "2", cuentaConyuge, "I"},
        // The spouse without an account: the declarant's stands in.
        {"B ", true, false, 2, "2", cuentaDeclarante, "I"},
        // Nobody's account: not stated, and no direct debit.
        {"B ", false, false, 2, "0", sinCuenta, "I"},
        {"B ", false, false, 3, "0", sinCuenta, "I"},
    };
    for (const auto& c : casos) {
        DisenoPrograma d;
        std::map<QString, QVariant> titular, conyuge;
        if (c.declaranteConCuenta)
            titular = {{"BancoIBAN2", "ES91"}, {"BancoEntidad2", "2100"}, {"BancoOficina2", "0418"}, {"BancoDC2", "45"},
                       {"BancoCuenta2", "0200051332"}};
        if (c.conyugeConCuenta)
            conyuge = {{"BancoIBAN", "ES76"}, {"BancoEntidad", "2077"}, {"BancoOficina", "0024"}, {"BancoDC", "00"},
                       {"BancoCuenta", "3102575766"}};
        d.matrimonio(titular, conyuge);
        const QString persona = QString::fromLatin1(c.persona);
        const QString nombre = persona == u"A " ? QStringLiteral("12345678Z1.714") : QStringLiteral("87654321X1.714");
        const prueba::Casillas casillas = {{628, Moneda(500)}, {1210, Moneda(c.formaPago)}};
        const QString p11 = d.pagina(persona, casillas, 11, nombre);
        const std::string caso = std::string(c.persona) + std::to_string(c.formaPago) + (c.declaranteConCuenta ? "D" : "") +
                                 (c.conyugeConCuenta ? "C" : "");
        EXPECT_EQ(en(p11, 104, 1), c.esperada) << caso;
        EXPECT_EQ(en(p11, 105, 34), c.cuenta.toStdString()) << caso;
        EXPECT_EQ(en(prueba::registros(AnsiATexto(d.fichero(nombre))).front().texto, 13, 1), c.tipo)
            << caso;
    }
}

// Page 5 as the agency's record design lays it out (DR714_2024, sheet
// 714-05): the sections G1 and G2 of seven rows of 138 places from 14 and
// 993, G3 and G4 of four rows of 115 from 1972 and 2445, each followed by its
// total of 13 ([08] 980, [09] 1959, [10] 2432, [11] 2905); a row is Clave
// (1), % Titularidad (5: 3 whole digits and 2 decimals, as the design's
// percentages of sheet 714-08 say), Nº Valores (13: 9 and 4), ISIN (20, G1
// and G2 only), NIF/NIE entidad emisora (20), NIF otro país (1), Código país
// (3, G1 and G2 only), Descripción (62) and Valor (13: 11 and 2).
enum class Tipo { Texto, Numero };
struct CampoFila {
    const char* nombre;
    int longitud;
    Tipo tipo;
};
struct Seccion {
    const char* nombre;
    int desde;
    int filas;
    bool conIsinYPais;
    int total;
};
std::vector<CampoFila> camposFila(bool conIsinYPais) {
    std::vector<CampoFila> c = {{"Clave", 1, Tipo::Texto}, {"% Titularidad", 5, Tipo::Numero}, {"Nº Valores", 13, Tipo::Numero}};
    if (conIsinYPais) c.push_back({"ISIN", 20, Tipo::Texto});
    c.insert(c.end(), {{"NIF emisora", 20, Tipo::Texto}, {"NIF otro país", 1, Tipo::Texto}});
    if (conIsinYPais) c.push_back({"Código país", 3, Tipo::Texto});
    c.insert(c.end(), {{"Descripción", 62, Tipo::Texto}, {"Valor", 13, Tipo::Numero}});
    return c;
}
const Seccion kPagina5[] = {{"G1", 14, 7, true, 980}, {"G2", 993, 7, true, 1959}, {"G3", 1972, 4, false, 2432},
                            {"G4", 2445, 4, false, 2905}};

// Twelve listed shares (section G1) of the declarant, single or married,
// without the number of shares: the first record of page 5 holds shares 1
// to 7 and one continuation record shares 8 to 12. Decoded field by field
// at the design's positions, every row of both records carries its key and
// percentage; position 12 is blank, then "C"; 13, numeric and reserved for
// the agency, "0" on both; the continuation record's totals are zeros.
TEST(DisenoPrograma714, AccionesQueDesbordanSinNumeroDeTitulos) {
    const struct {
        const char* caso;
        bool casado;
        double porcentaje;        // PorcentajePatrimonio of every share
        const char* titularidad;  // the file's % Titularidad
        double valorPorMil;       // the value of each 1000 of year-end balance
    } casos[] = {
        // The declarant's alone: share 1, 100 %, the whole balance.
        {"soltera", false, 100, "10000", 1000},
        // Held by both spouses: share 0.5 of 60 %, 30,00; 1000 x 0.5 x 0.6 = 300.
        {"casada", true, 60, "03000", 300},
    };
    for (const auto& c : casos) {
        DisenoPrograma d;
        if (c.casado) d.matrimonio({}, {});
        else d.titular();
        // Share i: key P (odd) or N (even), ISIN ES and 10 digits, issuer
        // A and 8 digits, "EMPRESA i", year-end balance 1000 x i.
        for (int i = 1; i <= 12; ++i)
            d.dato("Capital Mobiliario",
                   {{"ClaseActivoPatrimonio", "G1-Acciones y part.,fondos inver.(negociados)"},
                    {"Titular", i % 2 ? "P-Propietario" : "N-Nudo propietario"}, {"Perceptor1", "D-Declarante"},
                    {"Perceptor2", c.casado ? "C-Cónyuge" : ""}, {"PorcentajePatrimonio", prueba::cantidad(c.porcentaje)},
                    {"NumeroCuenta", QStringLiteral("ES%1").arg(i, 10, 10, QChar(u'0'))},
                    {"NifEmisora", QStringLiteral("A%1").arg(i, 8, 10, QChar(u'0'))},
                    {"Entidad", QStringLiteral("EMPRESA %1").arg(i)}, {"Saldo3112", prueba::cantidad(1000.0 * i)}});
        // Box 207, the total [08]: the values of shares 1 to 12 (1 + ... + 12 = 78).
        const double total = c.valorPorMil * 78;
        const QStringList rs = d.registrosPagina(QStringLiteral("A "), {{207, Moneda(total)}}, 5);
        ASSERT_EQ(rs.size(), 2) << c.caso;
        // An amount of 13 places: 11 whole digits and 2 decimals.
        const auto importe = [](double v) { return QString::number(std::llround(v * 100)).rightJustified(13, u'0'); };
        // The fields of share `i`, or of an empty row (0), by the field's name.
        const auto esperado = [&](int i, const CampoFila& f) -> QString {
            const QString vacio = f.tipo == Tipo::Texto ? QString(f.longitud, u' ') : QString(f.longitud, u'0');
            const QString n = QString::fromUtf8(f.nombre);
            if (i == 0 || n == u"Nº Valores" || n == u"NIF otro país" || n == u"Código país") return vacio;
            if (n == u"Clave") return i % 2 ? QStringLiteral("P") : QStringLiteral("N");
            if (n == u"% Titularidad") return QString::fromLatin1(c.titularidad);
            if (n == u"ISIN") return QStringLiteral("ES%1").arg(i, 10, 10, QChar(u'0')).leftJustified(20);
            if (n == u"NIF emisora") return QStringLiteral("A%1").arg(i, 8, 10, QChar(u'0')).leftJustified(20);
            if (n == u"Descripción") return QStringLiteral("EMPRESA %1").arg(i).leftJustified(62);
            return importe(c.valorPorMil * i);
        };
        for (int k = 0; k < 2; ++k) {
            const QString& r = rs[k];
            const std::string registro = std::string(c.caso) + (k ? ", continuación" : ", primero");
            ASSERT_EQ(r.size(), 3100) << registro;
            EXPECT_EQ(en(r, 1, 13), k ? "<T71405000>C0" : "<T71405000> 0") << registro;
            for (const Seccion& s : kPagina5) {
                int posicion = s.desde;
                for (int fila = 1; fila <= s.filas; ++fila) {
                    // Shares 1 to 7 in the first record, 8 to 12 in the continuation.
                    const int accion = QString::fromLatin1(s.nombre) == u"G1" && 7 * k + fila <= 12 ? 7 * k + fila : 0;
                    for (const CampoFila& f : camposFila(s.conIsinYPais)) {
                        EXPECT_EQ(en(r, posicion, f.longitud), esperado(accion, f).toStdString())
                            << registro << ", " << s.nombre << " fila " << fila << ", " << f.nombre << " en " << posicion;
                        posicion += f.longitud;
                    }
                }
                ASSERT_EQ(posicion, s.total) << s.nombre;
                const QString t = QString::fromLatin1(s.nombre) == u"G1" && k == 0 ? importe(total) : QString(13, u'0');
                EXPECT_EQ(en(r, s.total, 13), t.toStdString()) << registro << ", total de " << s.nombre;
            }
            // Reserved for the agency (171 blanks), then the closing tag.
            EXPECT_EQ(en(r, 2918, 171), std::string(171, ' ')) << registro;
            EXPECT_EQ(en(r, 3089, 12), "</T71405000>") << registro;
        }
    }
}

// Page 1, the community of residence at 702: a member lives in the
// household's community, the declarant's (07), whatever his own family row
// holds; the spouse in the one her member row names, which the fiscal-data
// import fills (Manual práctico de Renta 2024, Parte 1, p. 156).
TEST(DisenoPrograma714, ComunidadDelHogar) {
    for (const char* persona : {"B ", "H1"}) {
        DisenoPrograma d;
        d.matrimonio({}, {{"ComunidadAutonoma", "01"}});
        const qint64 hijo =
            d.familiar({{"Parentesco", "Hijo/a"}, {"Nif", "11111111H"}, {"Apellido1", "RUIZ"}, {"ComunidadAutonoma", "01"},
                        {"Sexo", "H-Hombre"}});
        const QString nombre = QString::fromLatin1(persona) == u"B " ? QStringLiteral("87654321X1.714")
                                                                      : QStringLiteral("11111111H1.714");
        const QString p1 = d.pagina(QString::fromLatin1(persona), {{1000, Moneda(hijo)}}, 1, nombre);
        EXPECT_EQ(en(p1, 702, 2), QString::fromLatin1(persona) == u"B " ? "01" : "07") << persona;
    }
}

// The shipped layout gives every list of pages 2 to 8 the limit of rows of
// the agency's design (DR714_2024.xls, sheet 714-00, "LÍMITE DE INMUEBLES O
// ELEMENTOS POR APARTADO"), read by hand for a few: A1 (habitual dwelling,
// list F0) 8, A2 (urban real estate, F5) 102, G2 (F14) 78, J (annuities,
// F19) 21, Q (virtual currencies, F30) 24, Deudas (F27) 11.
TEST(DisenoPrograma714, LimitesDeLasListas) {
    presentacion::DisenoImpreso d;
    QString error;
    ASSERT_TRUE(presentacion::CargarDisenoImpreso(qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/714_pdf"),
                                                  presentacion::PaginasDiseno714, presentacion::Modelo::Patrimonio714, d,
                                                  &error))
        << error.toStdString();
    const struct {
        const char* codigo;
        int filas;
    } casos[] = {{"F0", 8}, {"F5", 102}, {"F14", 78}, {"F19", 21}, {"F30", 24}, {"F27", 11}};
    for (const auto& c : casos) EXPECT_EQ(d.limiteLista(QString::fromLatin1(c.codigo)), c.filas) << c.codigo;
    int listas = 0;
    for (int p = 2; p <= 8; ++p)
        for (const presentacion::LineaDiseno& l : d.pagina(p))
            if (l.Repeticiones > 0 && !l.ValorComparar.isEmpty()) {
                EXPECT_GT(d.limiteLista(l.ValorComparar), 0) << l.ValorComparar.toStdString();
                ++listas;
            }
    EXPECT_EQ(listas, 2 * 26);  // the first and last line of each of the design's 26 sections
}

}  // namespace
