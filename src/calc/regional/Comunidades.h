// The communities of the regional deductions: each is a set of optional
// blocks registered under its community in one table, and the regional worker
// reaches a community only through that table.
//
//   per row   one block in a per-row frame (FilaAutonomica.h): called for
//             every row of the community's Autonomicas table and every slot
//             in which the row has a share. conFila takes the frame of
//             AplicarFilaAutonomica, conFila2 that of AplicarFilaAutonomica2,
//             conFilaEnMarco<M> any other frame M derived from FilaAutonomica
//             with its constructor (a later frame lives in files of its own);
//   previo    CalcularAutonomiasPrevio: after the block that Cantabria,
//             Murcia and La Rioja share (boxes 1470 to 1472); the
//             liquidation runs this step for those three, Extremadura and
//             the Comunitat Valenciana only;
//   final     the community's rules in its final-stage routine
//             (RutinaFinalDe), after the clearing of the other communities'
//             boxes, LiquidacionAutonomica.h.
//
// A block left empty adds nothing; a community without a registration adds
// nothing and its final stage only clears. A community lives in a folder of
// its own (calc/regional/andalucia/) whose header gives its registration,
// and takes one line in the table of Comunidades.cpp:
//
//   namespace vex::calc::autonomicas {
//   BloquesComunidad Cantabria() {
//       return BloquesComunidad(Comunidad::Cantabria)
//           .conFila(&filaCantabria).conPrevio(&previoCantabria).conFinal(&finalCantabria);
//   }
//   }
#pragma once

#include "calc/regional/FilaAutonomica.h"
#include "calc/regional/LiquidacionAutonomica.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vex::calc::autonomicas {

using BloqueFila = std::function<void(FilaAutonomica&)>;
using BloqueFila2 = std::function<void(FilaAutonomica2&)>;
using BloqueLiquidacion = std::function<void(LiquidacionAutonomica&)>;
// A per-row block with the arguments the dispatcher hands it: the slot, the
// row, its share, the community and the modality.
using BloqueFilaGenerico =
    std::function<void(ContextoCalculo&, int, const Fila&, double, Comunidad, Modalidad)>;

// The blocks of one community.
struct BloquesComunidad {
    explicit BloquesComunidad(Comunidad comunidad) : comunidad(comunidad) {}

    BloquesComunidad& conFila(BloqueFila bloque) { return conFilaEnMarco<FilaAutonomica>(std::move(bloque)); }
    BloquesComunidad& conFila2(BloqueFila2 bloque) { return conFilaEnMarco<FilaAutonomica2>(std::move(bloque)); }
    // The per-row block in frame M, built for every call from the five
    // arguments. A community has one per-row block: a second one is a fault
    // of the program (std::logic_error).
    template <class Marco>
    BloquesComunidad& conFilaEnMarco(std::function<void(Marco&)> bloque) {
        if (fila) dosBloquesPorFila();
        fila = [b = std::move(bloque)](ContextoCalculo& ctx, int slot, const Fila& f, double coeficiente,
                                       Comunidad comunidad, Modalidad modalidad) {
            Marco marco(ctx, slot, f, coeficiente, comunidad, modalidad);
            b(marco);
        };
        return *this;
    }
    BloquesComunidad& conPrevio(BloqueLiquidacion bloque) {
        previo = std::move(bloque);
        return *this;
    }
    BloquesComunidad& conFinal(BloqueLiquidacion bloque) {
        final = std::move(bloque);
        return *this;
    }

    Comunidad comunidad;
    BloqueFilaGenerico fila;
    BloqueLiquidacion previo;
    BloqueLiquidacion final;

private:
    [[noreturn]] void dosBloquesPorFila() const;
};

class RegistroComunidades {
public:
    RegistroComunidades() = default;
    RegistroComunidades(std::initializer_list<BloquesComunidad> comunidades);

    // Registers a community. A code outside 1 to 20 or a community registered
    // twice is a fault of the program: std::logic_error.
    void registrar(BloquesComunidad bloques);
    // The registration of `comunidad`; nullptr when there is none.
    const BloquesComunidad* buscar(Comunidad comunidad) const;

private:
    std::vector<BloquesComunidad> comunidades_;
};

// The communities of the program.
const RegistroComunidades& ComunidadesRegistradas();

// The final-stage routine of the liquidation that holds a community's rules.
enum class RutinaFinal { General, Andalucia, IllesBalears, AragonAsturiasCanarias };
RutinaFinal RutinaFinalDe(Comunidad comunidad);

}  // namespace vex::calc::autonomicas
