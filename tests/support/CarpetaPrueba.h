// CarpetaPrueba: a private scratch folder for one test, with VEX_CONFIG and
// VEX_TEMP pointed inside it so that no test touches the user's own settings
// or temporary folder. Removed with everything in it at the end of the test.
#pragma once

#include "support/EntornoPrueba.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vex::prueba {

class CarpetaPrueba {
public:
    CarpetaPrueba();
    CarpetaPrueba(const CarpetaPrueba&) = delete;
    CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

    // Absolute path of `relativa` inside the folder ("" gives the folder, with
    // a trailing "/").
    QString ruta(const QString& relativa = {}) const;
    // Writes `contenido` to `relativa`, creating its folders; returns the path.
    QString escribir(const QString& relativa, const QByteArray& contenido) const;
    QByteArray leer(const QString& relativa) const;

private:
    QTemporaryDir dir_;
    VariableEntorno config_, temp_;
};

// The folder of the committed test fixtures (tests/fixtures).
QString carpetaFixtures();

}  // namespace vex::prueba
