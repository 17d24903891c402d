// A variable of this process's environment set while an object lives, and
// put back as it was (or removed) when it goes.
#pragma once

#include <QByteArray>

namespace vex::prueba {

class VariableEntorno {
public:
    VariableEntorno(const char* nombre, const QByteArray& valor)
        : nombre_(nombre), anterior_(qgetenv(nombre)), habia_(qEnvironmentVariableIsSet(nombre)) {
        qputenv(nombre_, valor);
    }
    ~VariableEntorno() {
        if (habia_) qputenv(nombre_, anterior_);
        else qunsetenv(nombre_);
    }
    VariableEntorno(const VariableEntorno&) = delete;
    VariableEntorno& operator=(const VariableEntorno&) = delete;

private:
    const char* nombre_;
    QByteArray anterior_;
    bool habia_;
};

}  // namespace vex::prueba
