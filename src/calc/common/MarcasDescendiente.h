// MarcasDescendiente: what a descendant's own income says of him in the
// returns that list him, which the agency's form marks beside each child.
#pragma once

#include <QtGlobal>

#include <map>

namespace vex::calc {

struct MarcasDescendiente {
    bool rentasMasDe8000 = false;    // income above the 8.000 of art. 58.1 LIRPF
    bool declaracionPropia = false;  // a return of his own with income above 1.800 (art. 61.2ª LIRPF)
    bool deLaUnidad = false;         // a member of the family unit (art. 82 LIRPF)
    bool conRentas = false;          // income of any amount
};

// By the member row's Contador.
using MarcasDescendientes = std::map<qint64, MarcasDescendiente>;

}  // namespace vex::calc
