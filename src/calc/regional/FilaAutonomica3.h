// The per-row frame of AplicarFilaAutonomica3, the block that Aragón (02) and
// Canarias (05) share: the frame of FilaAutonomica plus the holder pair of
// the row, which both communities' rules test.
#pragma once

#include "calc/regional/FilaAutonomica.h"

namespace vex::calc::autonomicas {

class FilaAutonomica3 : public FilaAutonomica {
public:
    using FilaAutonomica::FilaAutonomica;

    // The first characters of Perceptor1 and Perceptor2, "." for a blank
    // holder: "D." the declarant alone, "C." the spouse alone.
    QString parPerceptores() const;
    // The pair is "D." or "C.": the row belongs to one spouse only.
    bool deUnTitular() const;
};

}  // namespace vex::calc::autonomicas
