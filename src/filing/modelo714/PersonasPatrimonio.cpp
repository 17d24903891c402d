// The person rows of a modelo 714 file: the identification of the filer and
// of the filer's partner, each read through a query that gives the same set
// of result columns whoever the person is. A taxpayer whose address changed
// (CambioDomicilio "Sí") gives the address in the columns ending in
// "Extranjero" and leaves the home-address columns empty, for every person
// of the file. Every person lives in the household's community, the
// declarant's: a family row keeps none of its own that a screen fills.
#include "calc/common/CodigoPersona.h"
#include "datamodel/EstadoCivil.h"
#include "datamodel/Esquema.h"
#include "filing/modelo714/Patrimonio714Int.h"

#include <QStringList>

namespace vex::presentacion::patrimonio {

namespace {

// The six ways a person row is read: the declarant from Contribuyentes, the
// spouse or a member from MiembrosUF, each with the home address or with the
// changed one.
enum Variante { D, Dc, S, Sc, M, Mc, Variantes };

// How a result column is read in each variant: nullptr leaves it out of the
// query, kIgual reads the source column of the same name; anything else is
// the SQL expression of the column.
constexpr const char* kIgual = "=";
constexpr const char* kVacio = "''";
constexpr const char* kComunidadHogar = "?";  // bound to the declarant's before the row's keys

struct ColumnaPersona {
    const char* nombre;
    std::array<const char*, Variantes> origen;
};

#define VEX_APE_NOMBRE(sep)                                                                               \
    "ifnull(\"Apellido1\", '') || ' ' || ifnull(\"Apellido2\", '') || '" sep "' || ifnull(\"Nombre\", '')"
constexpr const char* kApeNombreDeclarante = VEX_APE_NOMBRE(" ");
constexpr const char* kApeNombreMiembro = VEX_APE_NOMBRE(", ");
#undef VEX_APE_NOMBRE
constexpr const char* kProvinciaPostal = "substr(\"CodigoPostal\", 1, 2)";
constexpr const char* kRepresentante =
    "trim(ifnull(\"RepresentanteApellido1\", '')) || ' ' || trim(ifnull(\"RepresentanteApellido2\", '')) || ' ' || "
    "trim(ifnull(\"RepresentanteNombre\", ''))";

// Columns read the same by every variant.
constexpr const char* kComunes[] = {"Solicitud", "Sexo", "CambioDomicilio", "Nif", "Apellido1", "Apellido2",
                                    "Nombre", "FechaNacimiento", "Discapacidad"};
// Home-address columns: the same, or empty once the address changed.
constexpr const char* kDomicilio[] = {"Numero", "Escalera", "Piso", "Puerta", "Telefono", "Movil",
                                      "Calificador", "Bloque", "Portal", "TipoNumeracion", "TipoVia"};
constexpr const char* kBanco[] = {"IBAN", "Entidad", "Oficina", "DC", "Cuenta"};

const ColumnaPersona kColumnas[] = {
    //                                 D                      D*                    S                      S*                    M                      M*
    {"ComunidadAutonoma", {kIgual, kIgual, kComunidadHogar, kComunidadHogar, kComunidadHogar, kComunidadHogar}},
    {"CodigoProvincia", {kProvinciaPostal, kVacio, kProvinciaPostal, kVacio, kProvinciaPostal, kVacio}},
    {"PaisResidencia", {kIgual, kIgual, kVacio, kVacio, kVacio, kVacio}},
    {"ApeNombre", {kApeNombreDeclarante, kApeNombreDeclarante, kApeNombreMiembro, kApeNombreMiembro, kApeNombreMiembro, kApeNombreMiembro}},
    {"DomicilioX", {"\"Domicilio\"", kVacio, "\"Domicilio\"", kVacio, "\"Domicilio\"", nullptr}},
    {"CodigoPostal", {kIgual, kVacio, kIgual, kVacio, kIgual, kIgual}},
    {"PoblacionX", {"\"Poblacion\"", kVacio, "\"Poblacion\"", kVacio, "\"Poblacion\"", "\"Poblacion\""}},
    {"ProvinciaX", {"\"Provincia\"", kVacio, "\"Provincia\"", kVacio, "\"Provincia\"", "\"Provincia\""}},
    {"RepresentanteNif", {kIgual, kIgual, kVacio, kVacio, kVacio, kVacio}},
    {"RepresentanteApeNombre", {kRepresentante, kRepresentante, kVacio, kVacio, kVacio, kVacio}},
    {"DomicilioExtranjero", {kVacio, "\"Domicilio\"", kVacio, "\"Domicilio\"", kVacio, "\"Domicilio\""}},
    {"OtrosDatosExtranjero", {kVacio, "\"OtrosDatosHabitual\"", kVacio, "\"OtrosDatosHabitual\"", kVacio, "\"OtrosDatosHabitual\""}},
    {"PoblacionExtranjero", {kVacio, "\"Poblacion\"", kVacio, "\"Poblacion\"", kVacio, "\"Poblacion\""}},
    {"ProvinciaExtranjero", {kVacio, "\"Provincia\"", kVacio, kVacio, kVacio, "\"Provincia\""}},
    {"PaisExtranjero", {kVacio, "\"PaisRentaExtranjero\"", kVacio, kVacio, kVacio, kVacio}},
    {"CodigoPostalExtranjero", {kVacio, kVacio, kVacio, kVacio, kVacio, kVacio}},
    {"TelefonoExtranjero", {kVacio, kVacio, kVacio, kVacio, kVacio, kVacio}},
    {"MovilExtranjero", {kVacio, kVacio, kVacio, kVacio, kVacio, kVacio}},
    {"MunicipioX", {"\"Municipio\"", kVacio, "\"Municipio\"", kVacio, "\"Municipio\"", nullptr}},
    {"OtrosDatosHabitualX", {"\"OtrosDatosHabitual\"", kVacio, "\"OtrosDatosHabitual\"", kVacio, "\"OtrosDatosHabitual\"", nullptr}},
    {"PaisResidenciaUE", {kIgual, kIgual, kVacio, kIgual, kVacio, kIgual}},
    {"Nacionalidad1", {"letra_valor(\"Nacionalidad\")", "letra_valor(\"Nacionalidad\")", kVacio, kVacio, kVacio, kVacio}},
    {"EMail", {kVacio, kVacio, nullptr, kVacio, nullptr, nullptr}},
    {"EstadoCivil", {nullptr, nullptr, nullptr, nullptr, "'S'", "'S'"}},
    {"Domicilio", {nullptr, nullptr, nullptr, nullptr, nullptr, kIgual}},
    {"Municipio", {nullptr, nullptr, nullptr, nullptr, nullptr, kIgual}},
    {"OtrosDatosHabitual", {nullptr, nullptr, nullptr, nullptr, nullptr, kVacio}},
};

QString citado(const char* columna) { return db::BaseDatos::citar(QString::fromUtf8(columna)); }

QString columna(const char* origen, const char* nombre) {
    if (origen == kIgual) return citado(nombre);
    return QString::fromUtf8(origen) + QStringLiteral(" AS ") + citado(nombre);
}

// The SELECT list of a variant.
QString columnasDe(Variante v) {
    const bool cambiada = v == Dc || v == Sc || v == Mc;
    QStringList c;
    for (const char* n : kComunes) c << citado(n);
    for (const char* n : kDomicilio) c << (cambiada ? columna(kVacio, n) : citado(n));
    // The declarant's account is the taxpayer record's second one; the
    // family rows keep theirs under the plain names.
    for (const char* n : kBanco) {
        const QString destino = QStringLiteral("Banco%1%2").arg(QString::fromLatin1(n), QStringLiteral("2"));
        c << ((v == D || v == Dc) ? db::BaseDatos::citar(destino)
                                  : db::BaseDatos::citar(QStringLiteral("Banco") + QString::fromLatin1(n)) +
                                        QStringLiteral(" AS ") + db::BaseDatos::citar(destino));
    }
    for (const ColumnaPersona& col : kColumnas)
        if (const char* o = col.origen[static_cast<std::size_t>(v)]) c << columna(o, col.nombre);
    return c.join(QStringLiteral(", "));
}

// The person of variant `v` from `desde` (its WHERE bound to `claves`),
// living in the household's community `comunidad`.
db::Recordset consultar(db::BaseDatos* bd, Variante v, const QString& desde, QVariantList claves,
                        const QString& comunidad) {
    if (!bd) throw db::ErrorBD(db::ErrorBD::Clase::Otro, 91, QStringLiteral("La base de datos no está abierta."));
    if (v != D && v != Dc) claves.prepend(comunidad);
    return db::abrirDynaset(*bd, QStringLiteral("SELECT ") + columnasDe(v) + QStringLiteral(" FROM ") + desde +
                                     QStringLiteral(" ORDER BY \"Contador\""),
                            claves);
}

// The query of a person; an empty result becomes nullopt.
std::optional<db::Recordset> fila(db::Recordset rs) {
    if (rs.eof() && rs.bof()) return std::nullopt;
    return rs;
}

const QString kConyuge = QStringLiteral("Cónyuge");
const QString kDeclarante = QStringLiteral("\"Contribuyentes\" WHERE \"Codigo\" = ?");
const QString kConyuges = QStringLiteral("\"MiembrosUF\" WHERE \"Codigo\" = ? AND letra_valor(\"Parentesco\") = 'C'");
const QString kMiembro = QStringLiteral("\"MiembrosUF\" WHERE \"Codigo\" = ? AND \"Contador\" = ?");

}  // namespace

const db::Recordset* PersonasFichero::fila(int slot) const {
    if (!tiene(slot)) return nullptr;
    const std::optional<db::Recordset>& f = filas[static_cast<std::size_t>(slot)];
    return f ? &*f : nullptr;
}

const db::Recordset* PersonasFichero::filaCuenta(int slot) const {
    // A row without the bank's number has no account, as the calculation
    // decides how the return is paid.
    const auto conCuenta = [](const db::Recordset* rs) {
        return rs && !rs->texto(QStringLiteral("BancoEntidad2")).trimmed().isEmpty() ? rs : nullptr;
    };
    if (const db::Recordset* propia = conCuenta(fila(slot))) return propia;
    return slot == 0 && pareja == 1 ? conCuenta(fila(1)) : nullptr;
}

bool AbrirPersonas(TablasDeclaracion& tablas, const QString& codigo, const calc::TitularDeclaracion& titular,
                   const std::vector<Moneda>& casillas, PersonasFichero& personas, QString* motivo) {
    const auto falta = [&](const QString& texto) {
        if (motivo) *motivo = texto;
        return false;
    };
    personas = {};
    db::Recordset& contribuyentes = tablas[slot::Contribuyentes];
    db::Recordset& conyuges = tablas[slot::ConyugeMiembros];
    db::Recordset& miembros = tablas[slot::Miembros];
    const calc::BasesCalculo& bases = tablas.bases();
    if (!contribuyentes.seek(QStringLiteral("="), {codigo}))
        return falta(QStringLiteral("El contribuyente %1 no existe.").arg(codigo));
    const bool cambiada = contribuyentes.texto(QStringLiteral("CambioDomicilio")) == u"Sí";
    const Variante declarante = cambiada ? Dc : D, conyuge = cambiada ? Sc : S, miembro = cambiada ? Mc : M;
    const QString comunidad = contribuyentes.texto(QStringLiteral("ComunidadAutonoma"));

    // The spouse's community of residence: the one her member row names (the
    // fiscal-data import fills it), else the household's (art. 28.1.2º of
    // Ley 22/2009 takes the income tax's residence).
    const auto comunidadConyuge = [&](bool situada) {
        const QString suya = situada ? conyuges.texto(QStringLiteral("ComunidadAutonoma")).trimmed() : QString();
        const int n = suya.left(2).toInt();
        return n >= 1 && n <= kComunidades ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : comunidad;
    };

    if (titular.conjunta() || titular == calc::Persona::Declarante) {
        personas.nif = contribuyentes.texto(QStringLiteral("Nif"));
        const bool hayConyuge = conyuges.seek(QStringLiteral("="), {codigo, kConyuge});
        personas.pareja = hayConyuge && conyuges.texto(QStringLiteral("Calcular")) != u"No" ? 1 : 0;
        // A spouse row beside a declarant who is not married gives no partner row.
        const bool sinPareja = hayConyuge && LeerEstadoCivil(contribuyentes.texto(QStringLiteral("EstadoCivil"))) != EstadoCivil::Casado;
        personas.filas.push_back(fila(consultar(bases.general, declarante, kDeclarante, {codigo}, comunidad)));
        personas.filas.push_back(sinPareja ? std::nullopt
                                           : fila(consultar(bases.aplicacion, conyuge, kConyuges, {codigo},
                                                            comunidadConyuge(hayConyuge))));
        return true;
    }
    if (titular == calc::Persona::Conyuge) {
        personas.pareja = 1;
        if (!conyuges.seek(QStringLiteral("="), {codigo, kConyuge}))
            return falta(QStringLiteral("No existe el cónyuge del contribuyente %1.").arg(codigo));
        personas.nif = conyuges.texto(QStringLiteral("Nif"));
        personas.filas.push_back(fila(consultar(bases.aplicacion, conyuge, kConyuges, {codigo}, comunidadConyuge(true))));
        personas.filas.push_back(fila(consultar(bases.general, declarante, kDeclarante, {codigo}, comunidad)));
        return true;
    }
    const qint64 contador = std::llround(casillas.at(1000).d());
    if (!miembros.seek(QStringLiteral("="), {codigo, contador}))
        return falta(QStringLiteral("No existe el miembro de la familia %1 del contribuyente %2.")
                         .arg(calc::CodigoPersona(titular), codigo));
    personas.nif = miembros.texto(QStringLiteral("Nif"));
    personas.filas.push_back(fila(consultar(bases.aplicacion, miembro, kMiembro, {codigo, contador}, comunidad)));
    return true;
}

}  // namespace vex::presentacion::patrimonio
