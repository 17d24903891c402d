// The one reader of the stored returns: the boxes of a code and holder, the
// returns of a code and of a range, and a damaged row named in every way it
// can be damaged, never passed over.
#include "results/LecturaResultados.h"

#include "calc/common/CodigoPersona.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/BloquesPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/HogarPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using calc::TitularDeclaracion;
using prueba::importe;

namespace vex::resultados {

namespace {

struct Base {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos temporal, anterior;
    Base() {
        prueba::crearBase(temporal, carpeta, QStringLiteral("QDVTemp25.Mdb"), BaseEsquema::Temporal);
        prueba::crearBase(anterior, carpeta, QStringLiteral("QDVTEMP24.MDB"), BaseEsquema::Temporal);
    }
    static void fila(db::BaseDatos& bd, const QString& codigo, const QString& persona, const QVariant& bloque) {
        bd.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES (?, ?, ?)"),
                    {codigo, persona, bloque});
    }
    // A sheet line of `OtrosResultados`: sheet, line and its pairs (box, amount;
    // an invalid amount is stored as Null).
    static void linea(db::BaseDatos& bd, const QString& codigo, const QString& persona, int hoja, int numero,
                      const std::vector<std::pair<int, QVariant>>& pares) {
        prueba::ColumnasFila c = {{QStringLiteral("ClaveRenta"), codigo},
                                  {QStringLiteral("Persona"), persona},
                                  {QStringLiteral("Campo1"), hoja},
                                  {QStringLiteral("Campo2"), numero}};
        for (std::size_t i = 0; i < pares.size(); ++i) {
            c.emplace_back(QStringLiteral("Casilla%1").arg(i + 1), pares[i].first);
            c.emplace_back(QStringLiteral("Cantidad%1").arg(i + 1), pares[i].second);
        }
        prueba::insertarFila(bd, QStringLiteral("OtrosResultados"), c);
    }
    // A whole block of this year with box 98 holding `importe`.
    static QByteArray bloque(double importe) { return prueba::bloque(CasillasBloque, {{98, Moneda(importe)}}); }
};

// The message of a damaged read, or "" when it read.
template <typename F>
std::string mensaje(F&& leer) {
    try {
        leer();
    } catch (const DeclaracionDanada& e) {
        return e.what();
    }
    return {};
}

// Keys as the calculation writes them ("  ", "A ", "B ", "H" + digit:
// CodigoPersona) come back as its holders, in key order; each holder's boxes
// are its own.
TEST(LecturaResultados, DeclaracionesDeUnCodigoYDeUnTitular) {
    Base b;
    Base::fila(b.temporal, QStringLiteral("C1"), QStringLiteral("H2"), Base::bloque(40));
    Base::fila(b.temporal, QStringLiteral("C1"), QStringLiteral("B "), Base::bloque(30));
    Base::fila(b.temporal, QStringLiteral("C1"), QStringLiteral("  "), Base::bloque(10));
    Base::fila(b.temporal, QStringLiteral("C1"), QStringLiteral("A "), Base::bloque(20));
    Base::fila(b.temporal, QStringLiteral("C2"), QStringLiteral("A "), Base::bloque(50));

    const std::vector<DeclaracionGuardada> v = DeclaracionesCodigo(b.temporal, QStringLiteral("C1"));
    const struct {
        TitularDeclaracion titular;
        double importe;
    } esperadas[] = {{TitularDeclaracion(), 10},
                     {TitularDeclaracion::declarante(), 20},
                     {TitularDeclaracion::conyuge(), 30},
                     {TitularDeclaracion::miembro(2), 40}};
    ASSERT_EQ(v.size(), std::size(esperadas));
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].codigo(), QStringLiteral("C1"));
        EXPECT_EQ(v[i].titular(), esperadas[i].titular) << i;
        EXPECT_EQ(v[i].casillas()[98], Moneda(esperadas[i].importe)) << i;
        const std::optional<Casillas> c = CasillasDeclaracion(b.temporal, QStringLiteral("C1"), esperadas[i].titular);
        ASSERT_TRUE(c.has_value()) << i;
        EXPECT_EQ((*c)[98], Moneda(esperadas[i].importe)) << i;
    }
    // Nothing stored: no boxes, no returns.
    EXPECT_FALSE(CasillasDeclaracion(b.temporal, QStringLiteral("C2"), TitularDeclaracion::conyuge()).has_value());
    EXPECT_TRUE(DeclaracionesCodigo(b.temporal, QStringLiteral("C9")).empty());
}

// The whole row of a return: the code as stored, its own block, the blocks
// kept beside it (one not kept reads as zeros) and the members the joint
// row carries.
TEST(LecturaResultados, FilaDeUnaDeclaracion) {
    Base b;
    prueba::insertarFila(b.temporal, QStringLiteral("Resultados"),
                         {{QStringLiteral("ClaveRenta"), QStringLiteral("c1")},
                          {QStringLiteral("Persona"), QStringLiteral("  ")},
                          {QStringLiteral("Cantidad"), Base::bloque(10)},
                          {QStringLiteral("Cantidad2"), Base::bloque(20)},
                          {QStringLiteral("CantidadH1"), Base::bloque(40)},
                          {QStringLiteral("NumHijo1"), QStringLiteral("H3")},
                          {QStringLiteral("NifHijo1"), QStringLiteral("12345678Z")}});
    const std::optional<FilaDeclaracion> f = LeerFilaDeclaracion(b.temporal, QStringLiteral("C1"), TitularDeclaracion());
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->codigo(), QStringLiteral("c1"));
    EXPECT_EQ(f->titular(), TitularDeclaracion());
    const struct {
        BloqueFila bloque;
        double importe;
    } bloques[] = {{BloqueFila::Propio, 10}, {BloqueFila::Segundo, 20}, {BloqueFila::Tercero, 0},
                   {BloqueFila::Miembro1, 40}, {BloqueFila::Miembro2, 0}};
    for (const auto& c : bloques) {
        ASSERT_EQ(f->bloque(c.bloque).size(), static_cast<std::size_t>(CasillasBloque));
        EXPECT_EQ(f->bloque(c.bloque)[98], Moneda(c.importe)) << static_cast<int>(c.bloque);
    }
    EXPECT_EQ(f->miembro(1).numero, QStringLiteral("H3"));
    EXPECT_EQ(f->miembro(1).nif, QStringLiteral("12345678Z"));
    EXPECT_TRUE(f->miembro(2).numero.isEmpty() && f->miembro(2).nif.isEmpty());
    EXPECT_FALSE(LeerFilaDeclaracion(b.temporal, QStringLiteral("C1"), TitularDeclaracion::conyuge()).has_value());
}

// A damaged block kept beside the return is named with its column when it
// is asked for; the return's own boxes still read. A damaged own block
// fails the read as CasillasDeclaracion does.
TEST(LecturaResultados, UnBloqueDanadoDeLaFilaSeNombra) {
    const char* const recalcular = " Calcule el código de nuevo.";
    const struct Caso {
        const char* columna;
        QVariant valor;
        BloqueFila bloque;
        std::string mensaje;
    } casos[] = {
        {"Cantidad2", prueba::bloque(1), BloqueFila::Segundo,
         std::string("La declaración del declarante del código C1 está dañada: el bloque de casillas tiene 8 bytes en "
                     "lugar de 30408 (columna Cantidad2).") + recalcular},
        {"CantidadH2", QVariant(qlonglong(7)), BloqueFila::Miembro2,
         std::string("La declaración del declarante del código C1 está dañada: lo guardado en la columna CantidadH2 no "
                     "es un bloque de casillas.") + recalcular},
    };
    for (const Caso& c : casos) {
        Base b;
        prueba::insertarFila(b.temporal, QStringLiteral("Resultados"),
                             {{QStringLiteral("ClaveRenta"), QStringLiteral("C1")},
                              {QStringLiteral("Persona"), QStringLiteral("A ")},
                              {QStringLiteral("Cantidad"), Base::bloque(10)},
                              {QString::fromLatin1(c.columna), c.valor}});
        const std::optional<FilaDeclaracion> f =
            LeerFilaDeclaracion(b.temporal, QStringLiteral("C1"), TitularDeclaracion::declarante());
        ASSERT_TRUE(f.has_value()) << c.columna;
        EXPECT_EQ(f->bloque(BloqueFila::Propio)[98], Moneda(10)) << c.columna;
        EXPECT_EQ(mensaje([&] { f->bloque(c.bloque); }), c.mensaje);
    }
    Base b;
    Base::fila(b.temporal, QStringLiteral("C1"), QStringLiteral("B "), prueba::bloque(1));
    EXPECT_EQ(mensaje([&] { LeerFilaDeclaracion(b.temporal, QStringLiteral("C1"), TitularDeclaracion::conyuge()); }),
              std::string("La declaración del cónyuge del código C1 está dañada: el bloque de casillas tiene 8 bytes en "
                          "lugar de 30408.") + recalcular);
}

// A range takes its codes in either order; without one, every code.
TEST(LecturaResultados, DeclaracionesDeUnRango) {
    Base b;
    for (const char* codigo : {"C3", "C1", "C2"})
        Base::fila(b.temporal, QString::fromLatin1(codigo), QStringLiteral("A "), Base::bloque(1));
    const auto codigos = [](const std::vector<DeclaracionGuardada>& v) {
        QStringList r;
        for (const DeclaracionGuardada& d : v) r << d.codigo();
        return r;
    };
    EXPECT_EQ(codigos(DeclaracionesRango(b.temporal, RangoCodigos{QStringLiteral("C2"), QStringLiteral("C1")})),
              QStringList({QStringLiteral("C1"), QStringLiteral("C2")}));
    EXPECT_EQ(codigos(DeclaracionesRango(b.temporal, std::nullopt)),
              QStringList({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")}));
}

// Every way a stored row can be damaged, each named with its code and
// holder: in the list of the code (its neighbours still read), when its
// boxes are asked for alone and from a row the caller read. This year's block is 3801 boxes of 8 bytes,
// 30408 bytes; last year's 3401 boxes, 27208 bytes (BloquesResultados.h).
TEST(LecturaResultados, UnaDeclaracionDanadaSeNombra) {
    const char* const recalcular = " Calcule el código de nuevo.";
    const struct Caso {
        const char* persona;
        QVariant bloque;
        EjercicioBloque ejercicio;
        std::string mensaje;
    } casos[] = {
        {"B ", QVariant(QMetaType::fromType<QByteArray>()), EjercicioBloque::Actual,
         std::string("La declaración del cónyuge del código C1 está dañada: no tiene casillas guardadas.") + recalcular},
        {"A ", prueba::bloque(CasillasBloque - 1), EjercicioBloque::Actual,
         std::string("La declaración del declarante del código C1 está dañada: el bloque de casillas tiene 30400 "
                     "bytes en lugar de 30408.") + recalcular},
        {"H1", prueba::bloque(CasillasBloque + 1), EjercicioBloque::Actual,
         std::string("La declaración del hijo 1 del código C1 está dañada: el bloque de casillas tiene 30416 bytes "
                     "en lugar de 30408.") + recalcular},
        {"  ", QVariant(qlonglong(7)), EjercicioBloque::Actual,
         std::string("La declaración conjunta del código C1 está dañada: lo guardado en lugar de sus casillas no es "
                     "un bloque.") + recalcular},
        {"  ", prueba::bloque(CasillasBloqueAnterior - 1), EjercicioBloque::Anterior,
         "La declaración conjunta del código C1 del ejercicio anterior está dañada: el bloque de casillas tiene 27200 "
         "bytes en lugar de 27208."},
        {"X9", Base::bloque(1), EjercicioBloque::Actual,
         std::string("La declaración «X9» del código C1 está dañada: su persona no es la de ninguna declaración que "
                     "guarde el cálculo.") + recalcular},
    };
    for (const Caso& c : casos) {
        Base b;
        db::BaseDatos& bd = c.ejercicio == EjercicioBloque::Anterior ? b.anterior : b.temporal;
        const QString persona = QString::fromLatin1(c.persona);
        // A good neighbour of the other year's layout or key.
        const QString vecino = persona == QLatin1String("  ") ? QStringLiteral("A ") : QStringLiteral("  ");
        Base::fila(bd, QStringLiteral("C1"), vecino,
                   prueba::bloque(c.ejercicio == EjercicioBloque::Anterior ? CasillasBloqueAnterior : CasillasBloque));
        Base::fila(bd, QStringLiteral("C1"), persona, c.bloque);

        const std::vector<DeclaracionGuardada> v = DeclaracionesCodigo(bd, QStringLiteral("C1"), c.ejercicio);
        ASSERT_EQ(v.size(), 2u) << c.mensaje;
        const DeclaracionGuardada& danada = v[0].danada() ? v[0] : v[1];
        const DeclaracionGuardada& buena = v[0].danada() ? v[1] : v[0];
        EXPECT_TRUE(danada.danada()) << c.mensaje;
        EXPECT_FALSE(buena.danada()) << c.mensaje;
        EXPECT_EQ(mensaje([&] { danada.casillas(); }), c.mensaje);
        EXPECT_EQ(mensaje([&] { danada.titular(); }), c.mensaje);
        EXPECT_EQ(mensaje([&] { buena.casillas(); }), "");

        if (const std::optional<TitularDeclaracion> t = calc::TitularDeCodigoPersona(persona)) {
            EXPECT_EQ(mensaje([&] { CasillasDeclaracion(bd, QStringLiteral("C1"), *t, c.ejercicio); }), c.mensaje);
        }
    }
}

// The sheet lines of a return: only the code's and the holder's, in the order
// stored, each with its sheet and number; a line's pairs end at the first
// without a box (box 0), and a negative box is kept as stored. Last year's
// lines take boxes up to 3400, this year's up to 3800 (BloquesResultados.h).
TEST(LecturaResultados, LineasDeLasHojasAuxiliares) {
    using Pares = std::vector<std::pair<int, Moneda>>;
    Base b;
    const QString c1 = QStringLiteral("C1");
    Base::linea(b.temporal, c1, QStringLiteral("  "), 14, 2, {{260, importe(1)}, {3800, importe(-7.25)}});
    Base::linea(b.temporal, c1, QStringLiteral("A "), 14, 1, {{260, importe(2)}});
    Base::linea(b.temporal, QStringLiteral("C2"), QStringLiteral("  "), 14, 1, {{260, importe(3)}});
    Base::linea(b.temporal, c1, QStringLiteral("  "), 9, 1,
                {{45, importe(2)}, {-4, importe(9)}, {0, importe(5)}, {46, importe(6)}});
    Base::linea(b.anterior, c1, QStringLiteral("  "), 3, 1, {{3400, importe(12.5)}});

    const std::vector<LineaHojaAuxiliar> v = LineasHojasAuxiliares(b.temporal, c1, TitularDeclaracion());
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(std::pair(v[0].hoja, v[0].linea), std::pair(14, 2));
    EXPECT_EQ(v[0].pares, (Pares{{260, Moneda(1)}, {3800, Moneda(-7.25)}}));
    EXPECT_EQ(std::pair(v[1].hoja, v[1].linea), std::pair(9, 1));
    EXPECT_EQ(v[1].pares, (Pares{{45, Moneda(2)}, {-4, Moneda(9)}}));
    const std::vector<LineaHojaAuxiliar> d = LineasHojasAuxiliares(b.temporal, c1, TitularDeclaracion::declarante());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pares, (Pares{{260, Moneda(2)}}));
    EXPECT_TRUE(LineasHojasAuxiliares(b.temporal, c1, TitularDeclaracion::conyuge()).empty());

    const std::vector<LineaHojaAuxiliar> a =
        LineasHojasAuxiliares(b.anterior, c1, TitularDeclaracion(), EjercicioBloque::Anterior);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].pares, (Pares{{3400, Moneda(12.5)}}));
}

// The sheet lines of every return of a code, by holder in key order and
// each holder's in the order stored; a line of a holder no return has is a
// damaged return.
TEST(LecturaResultados, HojasAuxiliaresDeUnCodigo) {
    Base b;
    const QString c1 = QStringLiteral("C1");
    Base::linea(b.temporal, c1, QStringLiteral("H1"), 9, 1, {{45, importe(4)}});
    Base::linea(b.temporal, c1, QStringLiteral("  "), 14, 2, {{260, importe(1)}});
    Base::linea(b.temporal, QStringLiteral("C2"), QStringLiteral("A "), 14, 1, {{260, importe(9)}});
    Base::linea(b.temporal, c1, QStringLiteral("A "), 13, 1, {{20, importe(2)}});
    Base::linea(b.temporal, c1, QStringLiteral("  "), 14, 1, {{260, importe(3)}});

    const std::vector<HojasDeclaracion> v = HojasAuxiliaresCodigo(b.temporal, c1);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].titular, TitularDeclaracion());
    ASSERT_EQ(v[0].lineas.size(), 2u);
    EXPECT_EQ(v[0].lineas[0].pares, (std::vector<std::pair<int, Moneda>>{{260, Moneda(1)}}));
    EXPECT_EQ(v[0].lineas[1].pares, (std::vector<std::pair<int, Moneda>>{{260, Moneda(3)}}));
    EXPECT_EQ(v[1].titular, TitularDeclaracion::declarante());
    ASSERT_EQ(v[1].lineas.size(), 1u);
    EXPECT_EQ(std::pair(v[1].lineas[0].hoja, v[1].lineas[0].linea), std::pair(13, 1));
    EXPECT_EQ(v[2].titular, TitularDeclaracion::miembro(1));
    EXPECT_TRUE(HojasAuxiliaresCodigo(b.temporal, QStringLiteral("C9")).empty());

    Base::linea(b.temporal, c1, QStringLiteral("X9"), 14, 1, {{260, importe(5)}});
    EXPECT_EQ(mensaje([&] { HojasAuxiliaresCodigo(b.temporal, c1); }),
              "La declaración «X9» del código C1 está dañada: su persona no es la de ninguna declaración que guarde el "
              "cálculo. Calcule el código de nuevo.");
}

// A damaged sheet line is named with its code, holder, sheet and line, never
// passed over: a box past the year's block (this year's 3800, last year's
// 3400) or a box without an amount.
TEST(LecturaResultados, UnaLineaDeHojaDanadaSeNombra) {
    const char* const recalcular = " Calcule el código de nuevo.";
    const struct Caso {
        const char* persona;
        std::vector<std::pair<int, QVariant>> pares;
        EjercicioBloque ejercicio;
        std::string mensaje;
    } casos[] = {
        {"  ", {{260, importe(1)}, {3801, importe(2)}}, EjercicioBloque::Actual,
         std::string("La declaración conjunta del código C1 está dañada: la línea 3 de su hoja auxiliar 14 tiene la "
                     "casilla 3801, que no existe en el modelo.") + recalcular},
        {"B ", {{5000, importe(2)}}, EjercicioBloque::Actual,
         std::string("La declaración del cónyuge del código C1 está dañada: la línea 3 de su hoja auxiliar 14 tiene "
                     "la casilla 5000, que no existe en el modelo.") + recalcular},
        {"H1", {{98, QVariant()}}, EjercicioBloque::Actual,
         std::string("La declaración del hijo 1 del código C1 está dañada: la línea 3 de su hoja auxiliar 14 no tiene "
                     "importe en la casilla 98.") + recalcular},
        {"  ", {{3401, importe(2)}}, EjercicioBloque::Anterior,
         "La declaración conjunta del código C1 del ejercicio anterior está dañada: la línea 3 de su hoja auxiliar 14 "
         "tiene la casilla 3401, que no existe en el modelo."},
    };
    for (const Caso& c : casos) {
        Base b;
        db::BaseDatos& bd = c.ejercicio == EjercicioBloque::Anterior ? b.anterior : b.temporal;
        const QString persona = QString::fromLatin1(c.persona);
        Base::linea(bd, QStringLiteral("C1"), persona, 14, 2, {{260, importe(1)}});
        Base::linea(bd, QStringLiteral("C1"), persona, 14, 3, c.pares);
        const TitularDeclaracion titular = *calc::TitularDeCodigoPersona(persona);
        EXPECT_EQ(mensaje([&] { LineasHojasAuxiliares(bd, QStringLiteral("C1"), titular, c.ejercicio); }), c.mensaje);
    }
}

}  // namespace

}  // namespace vex::resultados
