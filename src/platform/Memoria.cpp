#include "platform/Memoria.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vex {

void ConservarMemoriaLiberada() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
#endif
}

}  // namespace vex
