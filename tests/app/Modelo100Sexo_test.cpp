// A person's sex in the modelo 100 document is what the adviser chose: the
// agency's design takes it in every return that names the person (SEXO_D,
// SEXO_C, "Primer Declarante: Sexo", "Cónyuge: Sexo"), and nothing stands in
// for one not chosen, neither a default nor the other spouse's.
#include "Modelo100Prueba.h"

using namespace vex;
using prueba::q;

namespace sexo100 {

// S1 a single employee whose «Sexo» is blank; S2 a married one filing
// alone, «Mujer», whose husband's is blank; S3 the same with his «Hombre»:
// filed with SEXO_D "M" and SEXO_C "H" (was "H" for S1, as a new code was
// given, and S2's SEXO_C was her "M").
TEST(Modelo100Sexo, ElDocumentoLlevaElSexoElegido) {
    prueba::HogaresPresentados c;
    const auto hogar = [&](const char* codigo, const char* nif, const char* ella, const char* el) {
        c.h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, nif,
                                                             {{q("Sexo"), q(ella)},
                                                              {q("EstadoCivil"), q(el ? "C-Casado" : "S-Soltero")}}));
        prueba::trabajo(c.h, codigo, "D-Declarante", 30000, 4000);
        if (el) prueba::miembroUF(c.h, codigo, "Cónyuge", "1970-01-20", {{q("Nif"), q("22222222J")}, {q("Sexo"), q(el)}});
    };
    hogar("S1", "31313131B", "", nullptr);
    hogar("S2", "32323232K", "M-Mujer", "");
    hogar("S3", "33333333P", "M-Mujer", "H-Hombre");
    c.calculo = c.h.calcular({q("S1"), q("S2"), q("S3")});
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = prueba::presentar100(c.h.datos(), {q("S1"), q("S2"), q("S3")}, c.salida);
    EXPECT_EQ(s.estado, 1);
    const struct {
        const char* codigo;
        const char* campo;
    } rechazos[] = {{"S1", "«Sexo» de la pantalla «Entrada de Datos»"},
                    {"S2", "«Sexo» de la pantalla «Miembros de la Unidad Familiar»"}};
    for (const auto& k : rechazos) {
        SCOPED_TRACE(k.codigo);
        const QString linea = s.err.section(q(k.codigo) + q(": No se ha generado el fichero"), 1, 1).section(u'\n', 0, 0);
        EXPECT_TRUE(linea.contains(q("El sexo está en blanco y no se presume. Corrija ") + q(k.campo)))
            << s.err.toStdString();
    }
    EXPECT_TRUE(c.documento("31313131B").isEmpty());
    EXPECT_TRUE(c.documento("32323232K").isEmpty());
    const QString xml = c.documento("33333333P");
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(prueba::errorEsquema(c.salida + q("33333333P0.xml")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("SEXO_D")), q("M"));
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("SEXO_C")), q("H"));
}

// Where the document needs a sex not chosen, the calculation says so: a
// warning naming «Sexo», its screen and the person, the return calculated
// as before, for no amount of these households hangs on it. The agency's
// design takes the sex of the document's declarant and of the spouse it
// names (Renta2024.xsd: SEXO_D and SEXO_C, minOccurs="1";
// diccionarioXSD_2024.properties lines 4 and 13, «Primer Declarante: Sexo»,
// «Cónyuge: Sexo»), and a son filing his own return is its declarant. Each
// case is a salary of 30.000 of the declarant («Ana García», «Mujer»
// unless blank), married ones filing jointly with «Luis Sanz» earning 20.000.
TEST(Modelo100Sexo, ElCalculoNombraElSexoEnBlanco) {
    const char* const kCampoDeclarante =
        "«Sexo» del grupo «Identificación» de la pantalla «Entrada de Datos» está en blanco";
    const char* const kCampoMiembro =
        "«Sexo» del grupo «Identificación» de la pantalla «Miembros de la Unidad Familiar» está en blanco";
    const struct {
        const char *codigo, *declarante, *conyuge, *hijo;  // nullptr: no such person
        const char *persona, *aviso;                        // the row warned of ("" none)
    } casos[] = {
        {"BD", "", nullptr, nullptr, "el declarante «Ana García»", kCampoDeclarante},
        {"BC", "M-Mujer", "", nullptr, "el miembro de la unidad familiar «Luis Sanz»", kCampoMiembro},
        {"BH", "M-Mujer", "H-Hombre", "", "el miembro de la unidad familiar «Leo Sanz»", kCampoMiembro},
        {"EL", "M-Mujer", "H-Hombre", "H-Hombre", "", ""},
    };
    prueba::HogarPrueba h;
    QStringList codigos;
    for (const auto& k : casos) {
        const char* estado = k.conyuge ? "C-Casado" : "S-Soltero";
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "", {{q("Sexo"), q(k.declarante)},
                                                                         {q("EstadoCivil"), q(estado)},
                                                                         {q("TributacionIRPF"), q(k.conyuge ? "C-Conjunta" : "I-Individual")}}));
        prueba::trabajo(h, k.codigo, "D-Declarante", 30000, 0);
        if (k.conyuge) {
            prueba::miembroUF(h, k.codigo, "Cónyuge", "1970-01-20", {{q("Nombre"), q("Luis")}, {q("Sexo"), q(k.conyuge)}});
            prueba::trabajo(h, k.codigo, "C-Cónyuge", 20000, 0);
        }
        if (k.hijo)
            prueba::miembroUF(h, k.codigo, "Hijo/a", "2004-04-04", {{q("ImprimeRenta"), q("1-Hijo")}, {q("Sexo"), q(k.hijo)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        const QString prefijo = q(k.codigo) + q(": ATENCIÓN - En ");
        if (*k.aviso) EXPECT_TRUE(s.avisoDeFila(prefijo + q(k.persona) + q(", "), k.aviso));
        else EXPECT_FALSE(s.errores.contains(prefijo)) << s.errores.toStdString();
        // Calculated as ever: the joint return of the declarant's 30.000.
        EXPECT_FALSE(s.declaracion(q(k.codigo), q(k.conyuge ? "__" : "A_")).isEmpty());
    }
    // One warning for each blank sex, and none for another person.
    EXPECT_EQ(s.errores.count(q("«Sexo»")), 3) << s.errores.toStdString();
}

}  // namespace sexo100
