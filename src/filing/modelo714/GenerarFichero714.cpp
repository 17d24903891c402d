// The modelo 714 file writer. Until it is built, a due file is named as not
// written.
#include "filing/Escritores.h"

namespace vex::presentacion {

bool GenerarFichero714(EncargoFichero& encargo) {
    encargo.motivo = QStringLiteral("esta versión del programa aún no genera el fichero del modelo 714.");
    return false;
}

}  // namespace vex::presentacion
