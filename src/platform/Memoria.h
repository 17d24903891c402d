// Memoria: how the program's memory allocator behaves.
#pragma once

namespace vex {

// A run over many codes frees and asks again for some megabytes with every
// code (blocks of boxes, pages of the databases). The allocator keeps what is
// freed, up to some megabytes, instead of handing it back to the system and
// taking it again page by page. Called once, at the start of a program.
void ConservarMemoriaLiberada();

}  // namespace vex
