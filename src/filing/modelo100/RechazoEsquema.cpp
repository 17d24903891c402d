// The agency's schema's refusal of a modelo 100 document in the adviser's
// words: where a screen gives what was refused or is missing, the reason
// names the person, the field and what the agency takes, without the
// schema's elements and lines; a value of the calculation's keeps the
// schema's words (nothing there is the adviser's to type).
#include "base/Normalizar.h"
#include "datamodel/Disposicion.h"
#include "filing/modelo100/Modelo100Int.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vex::presentacion::m100 {

namespace {

// Where the value of `elemento` is typed: the first layout line that writes
// it from a column of a person's or a data row; "" when none does.
QString campoDeElemento(const Documento& d, const QString& elemento) {
    if (elemento.isEmpty()) return {};
    for (int p = 1; p <= d.disenoCargado.paginas(); ++p)
        for (const LineaDiseno& l : d.disenoCargado.pagina(p))
            if (l.EtiquetaXML == elemento)
                if (const QString campo = CampoDeLinea(d, l); !campo.isEmpty()) return campo;
    return {};
}

// Whom the group of the element is about, as " del ascendiente «GARCIA
// ROSA»"; "" for a group that is no person.
QString personaDelGrupo(const EsquemaXML::Fallo& f, bool conNombre) {
    static const std::map<QString, const char*> kPersonas = {
        {QStringLiteral("Declarante"), "del declarante"},   {QStringLiteral("Conyuge"), "del cónyuge"},
        {QStringLiteral("Hijo"), "del descendiente"},       {QStringLiteral("Ascendiente"), "del ascendiente"},
        {QStringLiteral("Representante"), "del representante"}, {QStringLiteral("DatosOtroProgenitor"), "del otro progenitor"},
    };
    const auto i = kPersonas.find(f.grupo);
    if (i == kPersonas.end()) return {};
    QString r = u' ' + QString::fromUtf8(i->second);
    if (conNombre && !f.nombreGrupo.isEmpty()) r += QStringLiteral(" «%1»").arg(f.nombreGrupo);
    return r;
}

// The field whose text put `noAdmitidos` into the document's name `nombre`:
// the surnames or the name of the taxpayer's row or of a member's whose
// every part the name holds; "" when none is.
QString campoDelNombre(const Documento& d, const QString& nombre, const QString& noAdmitidos) {
    const auto campo = [&](const db::Recordset& rs, const QString& tabla) -> QString {
        const auto parte = [&](const char* columna) {
            return NormalizarTexto(rs.texto(QString::fromLatin1(columna))).trimmed().toUpper();
        };
        const QString apellido1 = parte("Apellido1"), apellido2 = parte("Apellido2"), nombrePropio = parte("Nombre");
        for (const QString& p : {apellido1, apellido2, nombrePropio})
            if (!nombre.contains(p)) return {};
        const auto lleva = [&](const QString& t) {
            return std::any_of(noAdmitidos.begin(), noAdmitidos.end(), [&](QChar c) { return t.contains(c); });
        };
        for (const auto& [texto, columna] : {std::pair{apellido1, "Apellido1"}, std::pair{apellido2, "Apellido2"},
                                             std::pair{nombrePropio, "Nombre"}})
            if (lleva(texto)) return CampoEnPantalla(tabla, QString::fromLatin1(columna));
        return {};
    };
    const QString contribuyentes = QStringLiteral("Contribuyentes"), miembrosUF = QStringLiteral("MiembrosUF");
    if (const QString c = campo(d.tablas[slot::Contribuyentes], contribuyentes); !c.isEmpty()) return c;
    db::Recordset miembros = db::abrirDynaset(*d.tablas.bases().aplicacion,
                                              QStringLiteral("SELECT \"Apellido1\", \"Apellido2\", \"Nombre\" FROM "
                                                             "\"MiembrosUF\" WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
                                              {d.fila.codigo()});
    for (; !miembros.eof(); miembros.moverSiguiente())
        if (const QString c = campo(miembros, miembrosUF); !c.isEmpty()) return c;
    return {};
}

// Whether what the schema refused is a person's name left empty: its
// element missing where the schema expects it, or holding only blanks.
bool nombreVacio(const EsquemaXML::Fallo& f) {
    const auto esNombre = [](const QString& e) { return e.contains(QLatin1String("APENOM")); };
    if (esNombre(f.falta) || std::any_of(f.esperados.begin(), f.esperados.end(), esNombre)) return true;
    return esNombre(f.elemento) && f.valor.trimmed().isEmpty();
}

// A name whose every character the agency's files drop (a name typed in
// another script) leaves its element empty, and the document goes without
// it: the reason names what was typed and where to write the name again;
// "" when no row of the code has such a name. The person's own row is looked
// at first (the taxpayer's for the declarant's group, a member's otherwise).
QString motivoNombreVacio(const Documento& d, const EsquemaXML::Fallo& f) {
    const auto motivo = [&](const db::Recordset& rs, const QString& tabla) -> QString {
        const QString tecleado = NombreFila(rs);
        if (!NormalizarTexto(tecleado).trimmed().isEmpty()) return {};
        const QString campo = CampoEnPantalla(tabla, QStringLiteral("Nombre"));
        if (tecleado.isEmpty())
            return QStringLiteral("falta el nombre%1, que la Agencia exige: rellene %2.").arg(personaDelGrupo(f, false), campo);
        return QStringLiteral("el nombre «%1»%2 no lleva ninguna letra de las que admite la Agencia, y sin ellas queda "
                              "vacío: escríbalo con letras de la A a la Z (con sus tildes, Ñ o Ç) en %3.")
            .arg(tecleado, personaDelGrupo(f, false), campo);
    };
    const auto delContribuyente = [&] { return motivo(d.tablas[slot::Contribuyentes], QStringLiteral("Contribuyentes")); };
    const auto deUnMiembro = [&]() -> QString {
        db::Recordset miembros = db::abrirDynaset(*d.tablas.bases().aplicacion,
                                                  QStringLiteral("SELECT \"Apellido1\", \"Apellido2\", \"Nombre\" FROM "
                                                                 "\"MiembrosUF\" WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
                                                  {d.fila.codigo()});
        for (; !miembros.eof(); miembros.moverSiguiente())
            if (const QString m = motivo(miembros, QStringLiteral("MiembrosUF")); !m.isEmpty()) return m;
        return {};
    };
    const bool declarante = f.grupo == QLatin1String("Declarante");
    const QString primero = declarante ? delContribuyente() : deUnMiembro();
    return !primero.isEmpty() ? primero : declarante ? deUnMiembro() : delContribuyente();
}

}  // namespace

QString MotivoEsquema(const Documento& d, const EsquemaXML::Fallo& f) {
    if (nombreVacio(f))
        if (const QString nombre = motivoNombreVacio(d, f); !nombre.isEmpty()) return nombre;
    // An element met where one of several was expected: one of those is
    // missing, and the element met is not at fault.
    if (f.falta.isEmpty() && !f.esperados.isEmpty()) {
        QStringList campos;
        for (const QString& e : f.esperados)
            if (const QString campo = campoDeElemento(d, e); !campo.isEmpty() && !campos.contains(campo)) campos << campo;
        if (campos.isEmpty()) return {};
        return QStringLiteral("falta un dato%1 que la Agencia exige: rellene %2.")
            .arg(personaDelGrupo(f, true), campos.join(QStringLiteral(" o ")));
    }
    const QString elemento = f.falta.isEmpty() ? f.elemento.section(QStringLiteral("/@"), 0, 0) : f.falta;
    if (f.falta.isEmpty() && elemento.contains(QLatin1String("APENOM")) && !f.noAdmitidos.isEmpty())
        if (const QString campo = campoDelNombre(d, f.valor, f.noAdmitidos); !campo.isEmpty())
            return QStringLiteral("el nombre «%1»%2 lleva «%3», y la Agencia sólo admite letras en los nombres y "
                                  "apellidos: corrija %4.")
                .arg(f.valor, personaDelGrupo(f, false), f.noAdmitidos, campo);
    const QString campo = campoDeElemento(d, elemento);
    if (campo.isEmpty()) return {};
    if (!f.falta.isEmpty())
        return QStringLiteral("falta un dato%1 que la Agencia exige: rellene %2.").arg(personaDelGrupo(f, true), campo);
    return QStringLiteral("el valor «%1»%2 no lo admite la Agencia (%3): corrija %4.")
        .arg(f.valor, personaDelGrupo(f, true), f.detalle, campo);
}

}  // namespace vex::presentacion::m100
