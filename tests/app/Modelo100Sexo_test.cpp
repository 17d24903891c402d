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

}  // namespace sexo100
