// The agency's schema as the modelo 100 writer uses it: the documents it
// takes, the ones it refuses (the reason names the element, its value and the
// line, or the element missing), and schema files that cannot be used.
#include "filing/EsquemaXML.h"

#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

// A schema of the shape of the agency's: a NIF of nine letters or digits, an
// optional group that requires its amount of at most two decimals, and an
// attribute holding an amount, then an optional note.
const char kEsquema[] =
    "<?xml version=\"1.0\"?>\n"
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    " <xs:simpleType name=\"tipo_Nif\"><xs:restriction base=\"xs:string\"><xs:length value=\"9\"/>"
    "<xs:pattern value=\"([A-Z]|[0-9]){9}\"/></xs:restriction></xs:simpleType>\n"
    " <xs:simpleType name=\"tipo_Imp\"><xs:restriction base=\"xs:decimal\"><xs:fractionDigits value=\"2\"/>"
    "</xs:restriction></xs:simpleType>\n"
    " <xs:element name=\"Declaracion\"><xs:complexType><xs:sequence>\n"
    "  <xs:element name=\"NIF\" type=\"tipo_Nif\"/>\n"
    "  <xs:element name=\"Grupo\" minOccurs=\"0\"><xs:complexType><xs:sequence>"
    "<xs:element name=\"IMPORTE\" type=\"tipo_Imp\"/></xs:sequence>"
    "<xs:attribute name=\"valor\" type=\"tipo_Imp\"/></xs:complexType></xs:element>\n"
    "  <xs:element name=\"Nota\" type=\"xs:string\" minOccurs=\"0\"/>\n"
    " </xs:sequence></xs:complexType></xs:element>\n"
    "</xs:schema>\n";

std::unique_ptr<EsquemaXML> esquema(const prueba::CarpetaPrueba& carpeta) {
    QString error;
    std::unique_ptr<EsquemaXML> e = EsquemaXML::Cargar(carpeta.escribir(QStringLiteral("e.xsd"), kEsquema), &error);
    EXPECT_TRUE(e) << error.toStdString();
    return e;
}

TEST(EsquemaXML, DocumentosQueTomaYQueRechaza) {
    prueba::CarpetaPrueba carpeta;
    const std::unique_ptr<EsquemaXML> e = esquema(carpeta);
    ASSERT_TRUE(e);
    const struct {
        const char* documento;
        const char* motivo;  // what the reason says; nullptr: the schema takes it
    } casos[] = {
        {"<Declaracion><NIF>00000000T</NIF>\n<Grupo valor=\"1.5\"><IMPORTE>12.50</IMPORTE></Grupo></Declaracion>", nullptr},
        {"<Declaracion><NIF>00000000T</NIF></Declaracion>", nullptr},
        // A NIF of eight characters, on the document's second line: libxml2's
        // words on the facet in Spanish.
        {"<Declaracion>\n<NIF>0000000T</NIF></Declaracion>", "el elemento NIF, con el valor «0000000T», no cumple el "
         "esquema de la Agencia (línea 2: tiene 8 caracteres y ha de tener 9)"},
        // Three decimals in an element and in an attribute.
        {"<Declaracion><NIF>00000000T</NIF><Grupo><IMPORTE>12.505</IMPORTE></Grupo></Declaracion>",
         "el elemento IMPORTE, con el valor «12.505», no cumple el esquema de la Agencia (línea 1: tiene más de 2 decimales)"},
        {"<Declaracion><NIF>00000000T</NIF><Grupo valor=\"0.125\"><IMPORTE>1</IMPORTE></Grupo></Declaracion>",
         "el elemento Grupo/@valor, con el valor «0.125», no cumple"},
        // A required element missing: it is named, not the element met next
        // nor the group, with the group's name element when it has one.
        {"<Declaracion><NIF>00000000T</NIF><Grupo></Grupo></Declaracion>",
         "falta el elemento IMPORTE en Grupo, que el esquema de la Agencia exige (línea 1)"},
        {"<Declaracion><Grupo><IMPORTE>1</IMPORTE></Grupo></Declaracion>",
         "falta el elemento NIF en Declaracion, que el esquema de la Agencia exige"},
        // An element where the schema takes one of several: the one met is
        // named, with those the schema takes there.
        {"<Declaracion><NIF>00000000T</NIF><Otro/></Declaracion>",
         "el elemento Otro no cabe en ese lugar de Declaracion según el esquema de la Agencia, que espera uno de "
         "estos: Grupo, Nota (línea 1)"},
        {"<Declaracion><NIF>00000000T</NIF>", "línea 1: "},
    };
    for (const auto& k : casos) {
        EsquemaXML::Fallo fallo;
        const QString motivo = e->Comprobar(QByteArray(k.documento), &fallo);
        if (!k.motivo) {
            EXPECT_TRUE(motivo.isEmpty()) << k.documento << ": " << motivo.toStdString();
            continue;
        }
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(k.motivo))) << k.documento << ": " << motivo.toStdString();
    }

    // What the writer is told to look for: the element refused, or missing.
    EsquemaXML::Fallo fallo;
    e->Comprobar("<Declaracion><NIF>00000000T</NIF><Grupo valor=\"0.125\"><IMPORTE>1</IMPORTE></Grupo></Declaracion>", &fallo);
    EXPECT_EQ(fallo.elemento, QStringLiteral("Grupo/@valor"));
    EXPECT_EQ(fallo.falta, QString());
    fallo = {};
    e->Comprobar("<Declaracion><NIF>00000000T</NIF><Grupo></Grupo></Declaracion>", &fallo);
    EXPECT_EQ(fallo.falta, QStringLiteral("IMPORTE"));
}

TEST(EsquemaXML, EsquemaQueNoSePuedeUsar) {
    prueba::CarpetaPrueba carpeta;
    QString error;
    EXPECT_FALSE(EsquemaXML::Cargar(carpeta.ruta(QStringLiteral("no.xsd")), &error));
    EXPECT_EQ(error, QStringLiteral("No existe."));
    EXPECT_FALSE(EsquemaXML::Cargar(carpeta.escribir(QStringLiteral("malo.xsd"), "<xs:schema>"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("No es un esquema XML válido"))) << error.toStdString();
}

// A schema read once stays for the next run of the process, but never in
// place of the file as it is now: the same path rewritten with a NIF of
// eight characters is read again, while a run still using the first keeps it.
TEST(EsquemaXML, EsquemaReescritoSeLeeDeNuevo) {
    prueba::CarpetaPrueba carpeta;
    const std::unique_ptr<EsquemaXML> nueve = esquema(carpeta);
    ASSERT_TRUE(nueve);
    const QByteArray ocho = QByteArray(kEsquema).replace("length value=\"9\"", "length value=\"8\"").replace("{9}", "{8}");
    QString error;
    const std::unique_ptr<EsquemaXML> reescrito = EsquemaXML::Cargar(carpeta.escribir(QStringLiteral("e.xsd"), ocho), &error);
    ASSERT_TRUE(reescrito) << error.toStdString();
    const std::unique_ptr<EsquemaXML> otraVez = esquema(carpeta);
    ASSERT_TRUE(otraVez);
    const QByteArray nifOcho("<Declaracion><NIF>0000000T</NIF></Declaracion>");
    const QByteArray nifNueve("<Declaracion><NIF>00000000T</NIF></Declaracion>");
    EXPECT_EQ(reescrito->Comprobar(nifOcho), QString());
    EXPECT_NE(reescrito->Comprobar(nifNueve), QString());
    for (const EsquemaXML* e : {nueve.get(), otraVez.get()}) {
        EXPECT_NE(e->Comprobar(nifOcho), QString());
        EXPECT_EQ(e->Comprobar(nifNueve), QString());
    }
}

}  // namespace

}  // namespace vex::presentacion
