// The members of a return slot (EstadoCalculo::MiembrosDeclaracion): the
// people whose amounts the slot keeps apart, at positions 1 to 7.
//
// The list is filled from position 1 without gaps: the pass's readers write
// positions 1 and 2 of a slot (its own person, the spouse in the joint
// return) and the members' positions in order before any row is read, and
// every row worker then goes through PosicionMiembro. So the first empty
// position ends the list, for a search as for a loop over the members.
#pragma once

namespace vex::calc {

struct EstadoCalculo;
class PersonaFila;

// The person's position among members 1 to 7 of the slot; a person not yet
// listed takes the first empty position. 0 when seven other people hold them.
int PosicionMiembro(EstadoCalculo& e, int slot, const PersonaFila& persona);

}  // namespace vex::calc
