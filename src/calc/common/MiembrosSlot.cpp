#include "calc/common/MiembrosSlot.h"

#include "calc/common/EstadoCalculo.h"

namespace vex::calc {

int PosicionMiembro(EstadoCalculo& e, int slot, const PersonaFila& persona) {
    for (int m = 1; m <= 7; ++m) {
        PersonaFila& miembro = e.MiembrosDeclaracion(m, slot);
        if (miembro == persona) return m;
        if (miembro.vacia()) {
            miembro = persona;
            return m;
        }
    }
    return 0;
}

}  // namespace vex::calc
