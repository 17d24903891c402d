#include "Generador.h"

#include "base/Nif.h"
#include "datamodel/CodigosContribuyente.h"
#include "datamodel/ValoresNuevos.h"
#include "db/BaseDatos.h"

#include <QDate>
#include <QVariant>

#include <functional>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vex::bench {

namespace {

using Valores = std::vector<std::pair<QString, QVariant>>;

// The generator's own draws: the same seed gives the same sequence on any
// standard library (no std::*_distribution, whose results are not fixed).
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : g_(semilla) {}
    int entre(int desde, int hasta) {
        return desde + static_cast<int>(g_() % static_cast<std::uint64_t>(hasta - desde + 1));
    }
    bool veces(int porCien) { return entre(1, 100) <= porCien; }
    // An amount in whole euros and cents.
    QVariant importe(int desde, int hasta) {
        const qint64 centimos = static_cast<qint64>(entre(desde, hasta)) * 100 + entre(0, 99);
        return QVariant::fromValue(Moneda::desdeRaw(centimos * 100));
    }
    QDate fecha(int anoDesde, int anoHasta) { return QDate(entre(anoDesde, anoHasta), entre(1, 12), entre(1, 28)); }
    // A person's NIF with its control letter, never drawn before: no two
    // persons of the folder share one.
    QString nif() {
        int n = 0;
        do n = entre(10000000, 99999999);
        while (!nifs_.insert(n).second);
        return QString::number(n) + LetraControlNif(QString::number(n));
    }
    // A company's NIF of kind `letra` with its control character.
    QString nifEntidad(char letra) { return NifEntidad(letra, QString::number(entre(1000000, 9999999))); }
    // An entity's NIF: its kind, seven digits and the control, a letter for
    // public bodies (P, Q, S) and a digit for companies. The control is what
    // the digits' sum lacks to the next ten: the digits in even places
    // added, those in odd places doubled and their digits added.
    static QString NifEntidad(char letra, const QString& siete) {
        int suma = 0;
        for (int i = 0; i < 7; ++i) {
            const int d = siete.at(i).digitValue();
            suma += i % 2 == 1 ? d : (2 * d) / 10 + (2 * d) % 10;
        }
        const int control = (10 - suma % 10) % 10;
        const bool conLetra = letra == 'P' || letra == 'Q' || letra == 'S';
        return QLatin1Char(letra) + siete + (conLetra ? QChar(QLatin1Char("JABCDEFGHI"[control])) : QChar(u'0' + control));
    }
    // A Spanish account: entity, office, control digits and number, and
    // the IBAN's country and check digits, as the taxpayer screen fills them.
    struct Cuenta {
        QString iban, entidad, oficina, dc, numero;
    };
    Cuenta cuenta() {
        Cuenta c{{}, QString::number(entre(1000, 9999)), QString::number(entre(1000, 9999)), {},
                 QString::number(entre(1000000000, 1999999999))};
        c.dc = ValidarDCBanco(c.entidad, c.oficina, QString(), c.numero, false);
        c.iban = ValidarIBAN(QStringLiteral("ES"), c.entidad + c.oficina + c.dc + c.numero);
        return c;
    }
    template <class T, std::size_t N>
    const T& uno(const T (&lista)[N]) { return lista[entre(0, static_cast<int>(N) - 1)]; }

private:
    std::mt19937_64 g_;
    std::set<int> nifs_;
};

QString texto(const char* utf8) { return QString::fromUtf8(utf8); }
QVariant euros(double v) { return QVariant::fromValue(Moneda(v)); }

const char* const kNombres[] = {"ANA", "LUIS", "MARIA", "JOSE", "CARMEN", "JAVIER", "LUCIA", "PABLO"};
const char* const kApellidos[] = {"GARCIA", "MARTINEZ", "LOPEZ", "SANCHEZ", "PEREZ", "GOMEZ", "NUÑEZ", "IBAÑEZ"};

// --- the makers of rows of the category tables --------------------------------

// Who a row is about: the holder letter of the income tables and the
// person's own data for the family-member rows.
struct Persona {
    QString perceptor;  // "D-Declarante", "C-Cónyuge", "1-Hijo"
    QDate nacimiento;
    int discapacidad = 0;
    QString perceptor2 = QStringLiteral(".");  // the second holder of a row of two
    QString imprime = QStringLiteral(".");     // a member's own return: "1-Hijo"
};

void trabajo(Azar& a, const Persona& p, Valores& v) {
    const QVariant ingresos = a.importe(12000, 85000);
    const double bruto = ingresos.value<Moneda>().d();
    v = {{texto("Perceptor"), p.perceptor},
         {texto("EntidadPagadora"), texto(a.uno(kApellidos)) + QStringLiteral(" SL")},
         {texto("NifEmpleador"), a.nifEntidad('B')},
         {texto("Ingresos"), ingresos},
         {texto("SeguridadSocial"), euros(bruto * 0.0647)},
         {texto("Retencion"), euros(bruto * a.entre(8, 24) / 100.0)}};
    if (a.veces(15)) v.emplace_back(texto("CuotaSindical"), a.importe(60, 300));
    if (a.veces(10)) v.emplace_back(texto("PlanesPensionEmpresarial"), a.importe(300, 1500));
}

void pension(Azar& a, const Persona& p, Valores& v) {
    const QVariant ingresos = a.importe(9000, 42000);
    v = {{texto("Perceptor"), p.perceptor},
         {texto("EntidadPagadora"), QStringLiteral("PENSIONES PUBLICAS")},
         {texto("NifEmpleador"), Azar::NifEntidad('Q', QStringLiteral("2800000"))},
         {texto("Ingresos"), ingresos},
         {texto("Retencion"), euros(ingresos.value<Moneda>().d() * a.entre(2, 16) / 100.0)}};
    if (p.discapacidad >= 33) v.emplace_back(texto("ClasesPasivas"), texto("0-Sí aplica"));
}

void conyuge(Azar& a, const Persona& p, Valores& v) {
    v = {{texto("Parentesco"), texto("Cónyuge")},
         {texto("Nif"), a.nif()},
         {texto("Nombre"), texto(a.uno(kNombres))},
         {texto("Apellido1"), texto(a.uno(kApellidos))},
         {texto("FechaNacimiento"), p.nacimiento},
         {texto("Sexo"), a.veces(50) ? texto("M-Mujer") : texto("H-Hombre")},
         {texto("Discapacidad"), euros(p.discapacidad)}};
}

// The sex typed for the children and ascendants: the one a new member row
// was given before the family screen left it to be chosen, so that the
// generated households stay those of the stored reference.
const char* const kSexoMiembro = "M-Mujer";

// A child living with the household alone: no Convivencia (the persons
// who share its minimum) is typed.
void hijo(Azar& a, const Persona& p, Valores& v) {
    v = {{texto("Parentesco"), texto("Hijo/a")},
         {texto("Nombre"), texto(a.uno(kNombres))},
         {texto("FechaNacimiento"), p.nacimiento},
         {texto("Sexo"), texto(kSexoMiembro)},
         {texto("Discapacidad"), euros(p.discapacidad)}};
    if (p.nacimiento.year() <= 2010) v.emplace_back(texto("Nif"), a.nif());
}

// A parent living with the declarant, sometimes shared with a brother or
// sister of the declarant (Convivencia 2).
void ascendiente(Azar& a, const Persona& p, Valores& v) {
    v = {{texto("Parentesco"), a.veces(60) ? texto("Madre") : texto("Padre")},
         {texto("Nif"), a.nif()},
         {texto("Nombre"), texto(a.uno(kNombres))},
         {texto("FechaNacimiento"), p.nacimiento},
         {texto("Convivencia"), euros(a.veces(20) ? 2 : 1)},
         {texto("RentasAnuales"), a.importe(0, 7900)},
         {texto("Sexo"), texto(kSexoMiembro)},
         {texto("Discapacidad"), euros(p.discapacidad)}};
}

// A child with a return of its own (born by 2010, so with a NIF), whose
// rows name it by its digit.
void hijoConRenta(Azar& a, const Persona& p, Valores& v) {
    hijo(a, p, v);
    v.emplace_back(texto("ImprimeRenta"), p.imprime);
}

// A row of movable capital of the class `clase`: its holders, its income
// and the withholding at 19 %.
void mobiliario(const Persona& p, const char* clase, const QVariant& ingresos, Valores& v) {
    v = {{texto("ClaseActivoRenta"), texto(clase)},
         {texto("Perceptor1"), p.perceptor},
         {texto("Perceptor2"), p.perceptor2},
         {texto("Titular"), texto("P-Propietario")},
         {texto("IngresosIntegros"), ingresos},
         {texto("Retencion"), euros(ingresos.value<Moneda>().d() * 0.19)}};
}

// A deposit, dividends or a transfer of financial assets (savings base),
// sometimes with administration expenses.
void ahorro(Azar& a, const Persona& p, Valores& v) {
    const char* const clases[] = {"1-Intereses de cuentas y depósitos",
                                  "F-Dividendos y demás rdtos. por la partipación en fondos propios",
                                  "4-Transmisión o amortización de otros activos financieros"};
    mobiliario(p, a.uno(clases), a.importe(50, 6000), v);
    v.emplace_back(texto("Entidad"), texto(a.uno(kApellidos)) + QStringLiteral(" BANCO"));
    if (a.veces(50)) v.emplace_back(texto("GastosAdministracion"), a.importe(0, 40));
}

// Interest of bonified financial assets, whose retention not withheld the
// quota deducts as if it had been withheld: at times more than a small
// quota can take.
void bonificados(Azar& a, const Persona& p, Valores& v) {
    mobiliario(p, "A-Intereses de activos financieros bonificados", a.importe(500, 9000), v);
    v.emplace_back(texto("Entidad"), texto(a.uno(kApellidos)) + QStringLiteral(" BANCO"));
    v.emplace_back(texto("RetencionNoPracticada"), a.importe(200, 6000));
}

// Movable capital of the general base (movable property let, technical
// assistance, other yields), with administration and other expenses.
void capitalGeneral(Azar& a, const Persona& p, Valores& v) {
    const char* const clases[] = {"B-Rdtos. de arrendamiento de bienes muebles (B. General)",
                                  "C-Rdtos. prestación asistencia técnica (B. General)",
                                  "5-Otros rendimientos del capital mobiliario (B. General)"};
    mobiliario(p, a.uno(clases), a.importe(500, 9000), v);
    v.emplace_back(texto("GastosAdministracion"), a.importe(0, 120));
    v.emplace_back(texto("OtrosGastos"), a.importe(0, 300));
}

// A cadastral reference of the form the agency's checks take.
QString referenciaCatastral(Azar& a) {
    return QString::number(a.entre(1000000, 9999999)) + QStringLiteral("VK") + QString::number(a.entre(1000, 9999)) +
           QStringLiteral("S0001") + QLatin1Char(static_cast<char>('A' + a.entre(0, 25))) +
           QLatin1Char(static_cast<char>('A' + a.entre(0, 25)));
}

// A property of `tipo` in Spain with its reference, its address and its
// holders in full ownership.
Valores inmueble(Azar& a, const Persona& p, const QString& tipo, const QString& referencia) {
    return {{texto("TipoInmueble"), tipo},
            {texto("Domicilio"), QStringLiteral("CALLE %1 %2").arg(texto(a.uno(kApellidos))).arg(a.entre(1, 99))},
            {texto("Municipio"), QStringLiteral("TOLEDO")},
            {texto("Provincia"), QStringLiteral("TOLEDO")},
            {texto("Perceptor1"), p.perceptor},
            {texto("Perceptor2"), p.perceptor2},
            {texto("Titular"), texto("P-Propietario")},
            {texto("SituacionClave"), texto("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {texto("ReferenciaCatastral"), referencia}};
}

// The amortisation of a let property bought for a price: its cost, and
// the cadastral values from which the calculation takes the construction's
// part of the cost. The values are those of a property whose halves, when
// two hold it, round apart: 5155.85 halves into 2577.93 and 2577.92,
// 3163.37 into 1581.69 and 1581.68, whose own percentages would be 61.36
// and 61.35 where the property's is 61.35.
void amortizacionInmueble(Azar& a, Valores& v) {
    v.insert(v.end(), {{texto("AmortizacionNormal"), a.importe(600, 3000)},
                       {texto("TipoAdquisicionAmor"), texto("O-Onerosa")},
                       {texto("FechaAdquisicionAmor"), a.fecha(1995, 2020)},
                       {texto("ValorAdquisicion"), a.importe(40000, 250000)},
                       {texto("GastosAdquisicionAmor"), a.importe(1000, 9000)},
                       {texto("ValorCatastral"), euros(5155.85)},
                       {texto("ValorCatastralConstruccionAmor"), euros(3163.37)}});
}

// A dwelling let to a tenant, or premises let with withholding, of one
// holder or of two in halves, with its expenses; a third of them amortised.
void inmuebleArrendado(Azar& a, const Persona& p, Valores& v) {
    const bool local = a.veces(30);
    const QVariant ingresos = a.importe(3000, 15000);
    const QString referencia = referenciaCatastral(a);
    v = inmueble(a, p,
                 local ? texto("LA-Local / Vivienda arrendada sin reducción") : texto("VA-Vivienda arrendada (con reducción)"),
                 referencia);
    v.insert(v.end(), {{texto("IngresoIntegro"), ingresos},
                       {texto("IBI"), a.importe(150, 900)},
                       {texto("GastosComunidad"), a.importe(0, 1200)},
                       {texto("Nif"), a.nif()},
                       {texto("FechaContrato1"), a.fecha(2015, 2023)}});
    if (local) v.emplace_back(texto("Retencion"), euros(ingresos.value<Moneda>().d() * 0.19));
    if (a.veces(33)) amortizacionInmueble(a, v);
    else if (a.veces(50)) v.emplace_back(texto("ValorCatastral"), a.importe(30000, 150000));
    if (a.veces(50)) v.emplace_back(texto("Intereses"), a.importe(0, 2500));
    if (a.veces(50)) v.emplace_back(texto("Amortizacion"), a.importe(100, 1800));
}

// A flat of the couple at their disposal all year, held partly in full
// ownership and partly in usufruct (the two making up the whole of it), of
// a revised cadastral value: its imputed income counts both.
void inmuebleUsufructo(Azar& a, const Persona& p, Valores& v) {
    const int participacion = a.entre(50, 90);
    v = inmueble(a, p, texto("OV-Otros inmuebles"), referenciaCatastral(a));
    v.insert(v.end(), {{texto("PorcentajeParticipacion"), euros(participacion)},
                       {texto("PorcentajeUsufructuario"), euros(100 - participacion)},
                       {texto("ValorCatastral"), a.importe(40000, 200000)},
                       {texto("CatastroRevisado"), texto("Sí")}});
}

// The holder's own contributions to a pension plan; to the scheme of a
// person with a disability when the holder is one.
void planPensiones(Azar& a, const Persona& p, Valores& v) {
    v = {{texto("Perceptor"), p.perceptor},
         {texto("DescripcionEntidad"), texto(a.uno(kApellidos)) + QStringLiteral(" PENSIONES")},
         {texto("AportacionPersonal"), a.importe(300, p.discapacidad >= 65 ? 4000 : 1800)}};
}

enum class Clase {
    Trabajo, Pension, Conyuge, Hijo, Ascendiente, HijoConRenta, Ahorro, Bonificados, CapitalGeneral, Inmueble,
    InmuebleUsufructo, Plan
};

// The table of row makers: the category table, the entry screen whose first
// values a new row gets, and what is typed into it.
struct Fabricante {
    Clase clase;
    const char* tabla;
    const char* pantalla;
    void (*llenar)(Azar&, const Persona&, Valores&);
};

const Fabricante kFabricantes[] = {
    {Clase::Trabajo, "Rendimientos Trabajo", "Trabajo", trabajo},
    {Clase::Pension, "Rendimientos Trabajo", "Trabajo", pension},
    {Clase::Conyuge, "MiembrosUF", "MiembrosUF", conyuge},
    {Clase::Hijo, "MiembrosUF", "MiembrosUF", hijo},
    {Clase::Ascendiente, "MiembrosUF", "MiembrosUF", ascendiente},
    {Clase::HijoConRenta, "MiembrosUF", "MiembrosUF", hijoConRenta},
    {Clase::Ahorro, "Capital Mobiliario", "Mobiliario", ahorro},
    {Clase::Bonificados, "Capital Mobiliario", "Mobiliario", bonificados},
    {Clase::CapitalGeneral, "Capital Mobiliario", "Mobiliario", capitalGeneral},
    {Clase::Inmueble, "Capital Inmobiliario", "Inmobiliario", inmuebleArrendado},
    {Clase::InmuebleUsufructo, "Capital Inmobiliario", "Inmobiliario", inmuebleUsufructo},
    {Clase::Plan, "Reducciones Base", "Reducciones", planPensiones},
};

const Fabricante& fabricante(Clase c) {
    for (const Fabricante& f : kFabricantes)
        if (f.clase == c) return f;
    throw std::logic_error("clase de fila sin fabricante");
}

// --- the kinds of taxpayer ---------------------------------------------------

// A taxpayer as it is typed: the Contribuyentes row and the rows of the
// category tables.
struct Hogar {
    Valores contribuyente;
    std::vector<std::pair<Clase, Persona>> filas;
};

Persona titular(const char* perceptor, int discapacidad = 0) {
    return Persona{QString::fromUtf8(perceptor), QDate(), discapacidad};
}
Persona miembro(QDate nacimiento, int discapacidad) { return Persona{QString(), nacimiento, discapacidad}; }
const char* const kDeclarante = "D-Declarante";
const char* const kConyuge = "C-Cónyuge";

// The communities of the common regime: Navarra (14) and the Basque Country
// (15) file their income tax with their own treasuries.
QString comunidadComun(Azar& a) {
    int c = a.entre(1, 17);
    if (c >= 14) c += 2;
    return QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
}

void declarante(Azar& a, Hogar& h, int anoDesde, int anoHasta, const char* estadoCivil, const char* tributacion,
                int discapacidad) {
    const Azar::Cuenta cuenta = a.cuenta();
    h.contribuyente = {{texto("Nif"), a.nif()},
                       {texto("Nombre"), texto(a.uno(kNombres))},
                       {texto("Apellido1"), texto(a.uno(kApellidos))},
                       {texto("Apellido2"), texto(a.uno(kApellidos))},
                       {texto("FechaNacimiento"), a.fecha(anoDesde, anoHasta)},
                       {texto("Sexo"), a.veces(50) ? texto("M-Mujer") : texto("H-Hombre")},
                       {texto("EstadoCivil"), texto(estadoCivil)},
                       {texto("TributacionIRPF"), texto(tributacion)},
                       {texto("ComunidadAutonoma"), comunidadComun(a)},
                       {texto("Discapacidad"), euros(discapacidad)},
                       // The account of the payment and the refund.
                       {texto("BancoIBAN2"), cuenta.iban},
                       {texto("BancoEntidad2"), cuenta.entidad},
                       {texto("BancoOficina2"), cuenta.oficina},
                       {texto("BancoDC2"), cuenta.dc},
                       {texto("BancoCuenta2"), cuenta.numero}};
}

int discapacidadRara(Azar& a) { return a.veces(5) ? (a.veces(50) ? 33 : 65) : 0; }

void empleadoSoltero(Azar& a, Hogar& h) {
    declarante(a, h, 1960, 2005, "S-Soltero", "I-Individual", 0);
    h.filas.push_back({Clase::Trabajo, titular(kDeclarante)});
}

void pensionista(Azar& a, Hogar& h) {
    const int discapacidad = discapacidadRara(a);
    declarante(a, h, 1925, 1959, a.veces(50) ? "V-Viudo" : "S-Soltero", "I-Individual", discapacidad);
    h.filas.push_back({Clase::Pension, titular(kDeclarante, discapacidad)});
}

void hijos(Azar& a, Hogar& h, int cuantos) {
    for (int i = 0; i < cuantos; ++i) h.filas.push_back({Clase::Hijo, miembro(a.fecha(2000, 2024), discapacidadRara(a))});
}

void matrimonioConjunta(Azar& a, Hogar& h) {
    declarante(a, h, 1950, 1998, "C-Casado", "C-Conjunta", 0);
    h.filas.push_back({Clase::Conyuge, miembro(a.fecha(1950, 1998), discapacidadRara(a))});
    h.filas.push_back({Clase::Trabajo, titular(kDeclarante)});
    if (a.veces(60)) h.filas.push_back({Clase::Trabajo, titular(kConyuge)});
    hijos(a, h, a.entre(0, 3));
}

void matrimonioPensionistas(Azar& a, Hogar& h) {
    declarante(a, h, 1930, 1959, "C-Casado", "C-Conjunta", 0);
    h.filas.push_back({Clase::Conyuge, miembro(a.fecha(1930, 1962), discapacidadRara(a))});
    h.filas.push_back({Clase::Pension, titular(kDeclarante)});
    if (a.veces(50)) h.filas.push_back({Clase::Pension, titular(kConyuge)});
}

void monoparental(Azar& a, Hogar& h) {
    declarante(a, h, 1970, 1995, a.veces(70) ? "D-Divorciado" : "S-Soltero", "C-Conjunta", 0);
    h.filas.push_back({Clase::Trabajo, titular(kDeclarante)});
    hijos(a, h, a.entre(1, 3));
}

void conAscendiente(Azar& a, Hogar& h) {
    declarante(a, h, 1960, 1990, "S-Soltero", "I-Individual", 0);
    h.filas.push_back({Clase::Trabajo, titular(kDeclarante)});
    h.filas.push_back({Clase::Ascendiente, miembro(a.fecha(1925, 1955), discapacidadRara(a))});
}

// --- the households with incomes of every kind ----------------------------------

// A third each: the taxation not chosen, joint, individual.
const char* tributacionRentas(Azar& a) {
    const char* const t[] = {".", "C-Conjunta", "I-Individual"};
    return a.uno(t);
}

// Who holds a row of the couple: the declarant, the spouse, or both in
// halves (`ambos` out of a hundred).
Persona titularPareja(Azar& a, int discapacidadConyuge, int ambos) {
    if (a.veces(ambos)) {
        Persona p = titular(kDeclarante);
        p.perceptor2 = QString::fromUtf8(kConyuge);
        return p;
    }
    return a.veces(50) ? titular(kDeclarante) : titular(kConyuge, discapacidadConyuge);
}

// The incomes of `quien` beside a salary: savings, general movable capital,
// properties let (`quienInmueble`'s).
void rentasDe(Azar& a, Hogar& h, const std::function<Persona()>& quien, const std::function<Persona()>& quienInmueble) {
    for (int i = a.entre(0, 2); i > 0; --i) h.filas.push_back({Clase::Ahorro, quien()});
    if (a.veces(40)) h.filas.push_back({Clase::CapitalGeneral, quien()});
    for (int i = a.entre(0, 2); i > 0; --i) h.filas.push_back({Clase::Inmueble, quienInmueble()});
}

void ahorradorSoltero(Azar& a, Hogar& h) {
    declarante(a, h, 1940, 2000, a.veces(70) ? "S-Soltero" : "V-Viudo", tributacionRentas(a), 0);
    const bool trabaja = a.veces(70);
    h.filas.push_back({trabaja ? Clase::Trabajo : Clase::Pension, titular(kDeclarante)});
    const auto declarante = [] { return titular(kDeclarante); };
    rentasDe(a, h, declarante, declarante);
    if (a.veces(40)) h.filas.push_back({Clase::Plan, titular(kDeclarante)});
    // Old bonified assets are mostly pensioners', whose quota is small.
    if (a.veces(trabaja ? 10 : 50)) h.filas.push_back({Clase::Bonificados, titular(kDeclarante)});
}

// Children under 18: some with a NIF, and one in three of the households
// a child with a salary and a return of its own.
void hijosRentas(Azar& a, Hogar& h) {
    hijos(a, h, a.entre(0, 2));
    if (!a.veces(33)) return;
    Persona p = miembro(a.fecha(2007, 2009), 0);
    p.imprime = QStringLiteral("1-Hijo");
    h.filas.push_back({Clase::HijoConRenta, p});
    h.filas.push_back({Clase::Trabajo, titular("1-Hijo")});
    if (a.veces(50)) h.filas.push_back({Clase::Ahorro, titular("1-Hijo")});
}

void matrimonioRentas(Azar& a, Hogar& h) {
    declarante(a, h, 1950, 1995, "C-Casado", tributacionRentas(a), 0);
    const int discapacidad = a.veces(20) ? (a.veces(50) ? 65 : 80) : 0;
    h.filas.push_back({Clase::Conyuge, miembro(a.fecha(1950, 1995), discapacidad)});
    h.filas.push_back({Clase::Trabajo, titular(kDeclarante)});
    if (a.veces(70)) h.filas.push_back({Clase::Trabajo, titular(kConyuge)});
    // A couple's properties are mostly both spouses'.
    rentasDe(a, h, [&] { return titularPareja(a, discapacidad, 34); }, [&] { return titularPareja(a, discapacidad, 70); });
    if (a.veces(25)) h.filas.push_back({Clase::InmuebleUsufructo, titularPareja(a, discapacidad, 100)});
    if (a.veces(50)) h.filas.push_back({Clase::Plan, titular(kDeclarante)});
    if (discapacidad > 0 || a.veces(30)) h.filas.push_back({Clase::Plan, titular(kConyuge, discapacidad)});
    hijosRentas(a, h);
}

void monoparentalRentas(Azar& a, Hogar& h) {
    declarante(a, h, 1970, 1995, a.veces(70) ? "D-Divorciado" : "S-Soltero", tributacionRentas(a), 0);
    h.filas.push_back({Clase::Trabajo, titular(kDeclarante)});
    const auto declarante = [] { return titular(kDeclarante); };
    rentasDe(a, h, declarante, declarante);
    hijos(a, h, 1);
    hijosRentas(a, h);
}

struct Tipo {
    const char* nombre;
    int peso;  // out of the sum of the weights
    void (*hacer)(Azar&, Hogar&);
};

const Tipo kTipos[] = {
    {"empleado soltero", 40, empleadoSoltero},
    {"pensionista", 20, pensionista},
    {"matrimonio en conjunta", 20, matrimonioConjunta},
    {"matrimonio de pensionistas", 7, matrimonioPensionistas},
    {"monoparental", 8, monoparental},
    {"con ascendiente", 5, conAscendiente},
};

const Tipo kTiposRentas[] = {
    {"ahorrador", 30, ahorradorSoltero},
    {"matrimonio con rentas", 50, matrimonioRentas},
    {"monoparental con rentas", 20, monoparentalRentas},
};

template <std::size_t N>
const Tipo& elegirEntre(Azar& a, const Tipo (&tipos)[N]) {
    int total = 0;
    for (const Tipo& t : tipos) total += t.peso;
    int r = a.entre(1, total);
    for (const Tipo& t : tipos) {
        if (r <= t.peso) return t;
        r -= t.peso;
    }
    return tipos[0];
}

const Tipo& elegirTipo(Azar& a, Mezcla mezcla) {
    if (mezcla == Mezcla::Empleados) return kTipos[0];
    if (mezcla == Mezcla::Rentas) return elegirEntre(a, kTiposRentas);
    return elegirEntre(a, kTipos);
}

// --- storing ---------------------------------------------------------------------

// The amounts as an entry screen keeps what is typed: in cents (the makers'
// shares of a salary keep the four decimals of a currency column).
void enCentimos(Valores& v) {
    for (auto& [columna, valor] : v)
        if (valor.userType() == qMetaTypeId<Moneda>()) valor = QVariant::fromValue(Redondear2(valor.value<Moneda>()));
}

bool tieneColumna(const QStringList& columnas, const QString& c) {
    return columnas.contains(c, Qt::CaseInsensitive);
}

// The tables being written, each open once per batch.
class Escritor {
public:
    explicit Escritor(const QString& carpeta) {
        general_.abrir(carpeta + QStringLiteral("GEN25.MDB"));
        aplicacion_.abrir(carpeta + QStringLiteral("VEX25.MDB"));
    }

    void empezar() {
        general_.iniciarTransaccion();
        aplicacion_.iniciarTransaccion();
    }
    void terminar() {
        tablas_.clear();
        general_.confirmarTransaccion();
        aplicacion_.confirmarTransaccion();
    }

    // A new code as the taxpayer screen registers it, then what is typed.
    void contribuyente(const QString& codigo, const Valores& tecleado) {
        db::Recordset& rs = tabla(general_, QStringLiteral("Contribuyentes"));
        rs.agregarNuevo();
        rs.establecer(QStringLiteral("Codigo"), codigo);
        QuitarNulos(rs);
        for (const auto& [columna, valor] : ValoresContribuyenteNuevo())
            if (tieneColumna(columnas_[&rs], columna)) rs.establecer(columna, valor);
        for (const auto& [columna, valor] : tecleado) rs.establecer(columna, valor);
        rs.actualizar();
    }

    // A new row as the entry screen makes it ("Nuevo"), then what is typed.
    void fila(const Fabricante& f, const QString& codigo, const Valores& tecleado) {
        db::Recordset& rs = tabla(aplicacion_, QString::fromUtf8(f.tabla));
        rs.agregarNuevo();
        rs.establecer(QStringLiteral("Codigo"), codigo);
        QuitarNulos(rs);
        for (const ValorNuevo& v : IniValoresRegNuevo(QString::fromUtf8(f.pantalla), columnas_[&rs]))
            rs.establecer(v.columna, v.valor);
        for (const auto& [columna, valor] : tecleado) rs.establecer(columna, valor);
        rs.actualizar();
    }

private:
    db::Recordset& tabla(db::BaseDatos& bd, const QString& nombre) {
        auto it = tablas_.find(nombre);
        if (it == tablas_.end()) {
            auto rs = std::make_unique<db::Recordset>(db::abrirTabla(bd, nombre, QString()));
            columnas_[rs.get()] = rs->columnas();
            it = tablas_.emplace(nombre, std::move(rs)).first;
        }
        return *it->second;
    }

    db::BaseDatos general_;
    db::BaseDatos aplicacion_;
    std::map<QString, std::unique_ptr<db::Recordset>> tablas_;
    std::map<const db::Recordset*, QStringList> columnas_;
};

}  // namespace

Generados generar(const QString& carpetaDatos, int cuantos, std::uint64_t semilla, Mezcla mezcla) {
    Azar a(semilla);
    Escritor escritor(carpetaDatos.endsWith(QLatin1Char('/')) ? carpetaDatos : carpetaDatos + QLatin1Char('/'));
    Generados g;
    constexpr int kLote = 500;
    for (int i = 0; i < cuantos; ++i) {
        if (i % kLote == 0) {
            if (i > 0) escritor.terminar();
            escritor.empezar();
        }
        const QString codigo = QStringLiteral("B%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const Tipo& tipo = elegirTipo(a, mezcla);
        Hogar h;
        tipo.hacer(a, h);
        escritor.contribuyente(codigo, h.contribuyente);
        for (const auto& [clase, persona] : h.filas) {
            const Fabricante& f = fabricante(clase);
            Valores v;
            f.llenar(a, persona, v);
            if (mezcla == Mezcla::Rentas) enCentimos(v);
            escritor.fila(f, codigo, v);
        }
        g.codigos << codigo;
        if (g.primerEmpleado.isEmpty() && tipo.hacer == empleadoSoltero) g.primerEmpleado = codigo;
    }
    if (cuantos > 0) escritor.terminar();
    return g;
}

}  // namespace vex::bench
