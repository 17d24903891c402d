// The mailbox loop of the taxpayer screen: one call opens every screen asked
// for, in turn, until nobody asks for another.
#include "screens/ContribuyentesPantallas.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

// Each screen opened answers from a script what it leaves in the mailbox.
struct AbridorLlamadas : AbridorPantallas {
    std::vector<std::pair<int, QString>> peticiones;  // what screen k asks for when it closes
    QStringList abiertas;
    int refrescos = 0;
    int fallos = 0;  // the next openings that throw a lock
    void abrirCategoria(int n, const QString& clave, BuzonPantallas& buzon) override {
        if (fallos > 0) {
            --fallos;
            throw db::ErrorBD(db::ErrorBD::Clase::Bloqueo, 5, "bloqueada");
        }
        abiertas << QString("%1:%2").arg(n).arg(clave);
        siguiente(buzon);
    }
    void siguiente(BuzonPantallas& buzon) {
        const size_t k = static_cast<size_t>(abiertas.size() - 1);
        if (k < peticiones.size()) {
            buzon.pantalla = peticiones[k].first;
            buzon.clave = peticiones[k].second;
        }
    }
    void refrescarPestanas() override { ++refrescos; }
};

struct AbridorConResultados : AbridorLlamadas {
    void abrirResultados(const QString& codigo, BuzonPantallas& buzon) override {
        abiertas << "99:" + codigo;
        siguiente(buzon);
    }
};

}  // namespace

TEST(LlamarPantalla1, EmpleoInmueblesYCalcularEnUnaLlamada) {
    MensajesGuionizados msg;
    AbridorLlamadas a;
    // Employment leaves through the real-estate tab (key of a row), real
    // estate through "Calcular": the results screen does not exist yet, so the
    // request ends the loop.
    a.peticiones = {{2, "17"}, {99, ""}};
    BuzonPantallas b{1, ""};
    LlamarPantalla1(b, a, " ABC ");
    EXPECT_EQ(a.abiertas, QStringList({"1:", "2:17"}));
    EXPECT_EQ(b.pantalla, kSinPantalla);
    EXPECT_EQ(a.refrescos, 1);
    EXPECT_TRUE(msg.mostrados.empty());
}

TEST(LlamarPantalla1, LosResultadosPuedenPedirOtraPantalla) {
    AbridorConResultados a;
    a.peticiones = {{99, ""}, {3, "5"}};  // employment -> results -> movable capital
    BuzonPantallas b{1, ""};
    LlamarPantalla1(b, a, " ABC ");
    EXPECT_EQ(a.abiertas, QStringList({"1:", "99:ABC", "3:5"}));

    BuzonPantallas c;
    a.abiertas.clear();
    a.peticiones.clear();
    AbrirResultados(c, a, "X");
    EXPECT_EQ(a.abiertas, QStringList({"99:X"}));
}

TEST(LlamarPantalla1, FalloReintentadoOCancelado) {
    MensajesGuionizados msg;
    AbridorLlamadas a;
    a.fallos = 1;
    msg.respuestas = {Respuesta::Reintentar};
    BuzonPantallas b{4, ""};
    LlamarPantalla1(b, a, "A");
    EXPECT_EQ(a.abiertas, QStringList({"4:"}));  // the same screen, opened again

    a.abiertas.clear();
    a.fallos = 1;
    msg.respuestas = {Respuesta::Cancelar};
    b = {4, ""};
    LlamarPantalla1(b, a, "A");
    EXPECT_TRUE(a.abiertas.isEmpty());
    EXPECT_EQ(b.pantalla, kSinPantalla);
}

TEST(ExisteConyugeParen, EstadoCivilFrenteAlConyuge) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    const auto miembro = [&](const char* codigo, const char* parentesco, const char* calcular, const QVariant& muerte) {
        bd.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, Calcular, FechaFallecimiento) VALUES (?, ?, ?, ?)",
                    {codigo, parentesco, calcular, muerte});
    };
    miembro("VIVO", "C-Cónyuge", "Sí", QVariant());          // death date never typed (Null)
    miembro("BLANCO", "C-Cónyuge", "Sí", " ");                // death date blank
    miembro("MUERTO", "C-Cónyuge", "Sí", "01-02-2024");
    miembro("NOCALC", "C-Cónyuge", "No", QVariant());
    miembro("HIJO", "H-Hijo", "Sí", QVariant());
    const QString casado = "Verificar - El estado civil es 'Casado' y no existe cónyuge.";
    struct Caso { const char* codigo; const char* estado; QString mensaje; };
    const Caso casos[] = {
        {"VIVO", "Casado", ""},
        {"BLANCO", "Casado", ""},
        {"MUERTO", "Casado", casado},   // only a spouse with a death date
        {"NOCALC", "Casado", casado},   // only one that does not take part
        {"HIJO", "Casado", casado},
        {"VIVO", "Soltero", "Verificar - El estado civil es 'Soltero' y tiene cónyuge informado."},
        {"VIVO", "Viudo", "Verificar - El estado civil es 'Viudo' y tiene cónyuge informado."},
        {"VIVO", "Divorciado", "Verificar - El estado civil es 'Divorciado' y tiene cónyuge informado."},
        {"VIVO", "Pareja de hecho", ""},  // no check applies
        {"HIJO", "Pareja de hecho", ""},
        {"HIJO", "Soltero", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ExisteConyugeParen(bd, c.codigo, c.estado), c.mensaje) << c.codigo << " " << c.estado;
    EXPECT_TRUE(msg.mostrados.empty());
}
