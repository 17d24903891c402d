// What the tests of the category screens' own logic share: an application
// database in a scratch folder, the taxpayer screen beneath (its code "ABC"
// and community), the scripted message service and the keys a person presses.
#pragma once

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "screens/PantallaCategoria.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

namespace vex::prueba {

inline const PulsacionTecla kTeclaIntro{Qt::Key_Return, Qt::NoModifier, "\r"};
inline const PulsacionTecla kTeclaShiftIntro{Qt::Key_Return, Qt::ShiftModifier, "\r"};
inline const PulsacionTecla kTeclaControlL{Qt::Key_L, Qt::ControlModifier, QString(QChar(12))};
inline const PulsacionTecla kTeclaF4{Qt::Key_F4, Qt::NoModifier, {}};
inline const PulsacionTecla kTeclaCinco{Qt::Key_5, Qt::NoModifier, "5"};
inline const PulsacionTecla kTeclaLetra{Qt::Key_A, Qt::NoModifier, "a"};

class PruebaCategoria : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // The taxpayer screen beneath: code "ABC" of `comunidad` (field 29 as typed).
    static CampoContribuyente contribuyente(const QString& comunidad = "12") {
        return [=](int i) -> std::optional<QString> {
            switch (i) {
            case 0: return QString("ABC");
            case 29: return comunidad;
            default: return QString();
            }
        };
    }
    static const ImagenPantalla* imagen(const SesionCategoria& s, const QString& nombre) {
        for (const ImagenPantalla& im : s.imagenes())
            if (im.nombre == nombre) return &im;
        return nullptr;
    }
    static const LugarCampo* lugar(const SesionCategoria& s, int indice) {
        for (const LugarCampo& l : s.lugares())
            if (l.indice == indice) return &l;
        return nullptr;
    }
    // Screen `numero` on its first row (a new one, the question answered
    // Yes, when the table has none), activated as its window activates it.
    void abrir(SesionCategoria& s, int numero, const QString& comunidad = "12", db::BaseDatos* referencia = nullptr) {
        ASSERT_TRUE(s.abrir(bd, numero, "ABC", contribuyente(comunidad), referencia));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        s.primeraActivacion();
    }

    CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
};

}  // namespace vex::prueba
