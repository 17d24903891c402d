// The modelo 100 document writer. Until it is built, a due document is
// named as not written.
#include "filing/Escritores.h"

namespace vex::presentacion {

bool GenerarXML100(EncargoFichero& encargo) {
    encargo.motivo = QStringLiteral("esta versión del programa aún no genera el documento del modelo 100.");
    return false;
}

}  // namespace vex::presentacion
