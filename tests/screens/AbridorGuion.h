// AbridorGuion: opens no window, only notes each category screen asked for;
// the k-th screen opened leaves in the mailbox the k-th screen of the script.
#pragma once

#include "screens/ContribuyentesPantallas.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace vex::prueba {

struct AbridorGuion : AbridorPantallas {
    std::vector<int> peticiones;  // what the k-th screen opened asks for next
    QStringList abiertas;         // "n:clave" of each screen opened
    void abrirCategoria(int n, const QString& clave, BuzonPantallas& buzon) override {
        abiertas << QString("%1:%2").arg(n).arg(clave);
        const std::size_t k = static_cast<std::size_t>(abiertas.size() - 1);
        if (k < peticiones.size()) buzon.pantalla = peticiones[k];
    }
};

}  // namespace vex::prueba
