// CambiosSinGrabar: a window that keeps what the user typed until it is
// saved (an entry screen, a sub-screen, an auxiliary form). When the
// program must end with nobody to answer its question (the end of the
// user's session), it is asked whether it holds such changes and then told
// to drop them as the answer «No» would.
#pragma once

namespace vex {

class CambiosSinGrabar {
public:
    virtual ~CambiosSinGrabar() = default;
    // True when the window holds changes not saved yet (what was typed into
    // the field with the focus counts).
    virtual bool cambiosSinGrabar() = 0;
    // Drops them without asking, as «No» to its question does.
    virtual void descartarCambios() = 0;
};

}  // namespace vex
