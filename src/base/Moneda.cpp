#include "base/Moneda.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vex {

namespace {
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();

// Out of range is refused: a clipped amount would be a wrong figure in a box.
std::int64_t saturar(long double v) {
    if (v >= static_cast<long double>(kMaxRaw) || v <= -static_cast<long double>(kMaxRaw)) throw FueraDeRango();
    return static_cast<std::int64_t>(v);
}
}  // namespace

Moneda::Moneda(double valor) {
    if (!std::isfinite(valor)) { raw_ = 0; return; }
    // nearbyint honours the default rounding mode: to nearest, halves to even.
    raw_ = saturar(std::nearbyint(static_cast<long double>(valor) * Escala));
}

Moneda Redondear2(double valor) {
    if (!std::isfinite(valor) || valor == 0.0) return Moneda();
    char buf[40];
    // d.dddddddddddddde+XX: the 15 significant digits of the decimal form.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    std::int64_t mantisa = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantisa = mantisa * 10 + (*p - '0');
    const int exponente = std::atoi(p + 1);
    // |valor| = mantisa * 10^(exponente - 14); in cents: mantisa * 10^(exponente - 12).
    const int desplazamiento = exponente - 12;
    long double centimos;
    if (desplazamiento >= 0) {
        centimos = static_cast<long double>(mantisa) * std::pow(10.0L, desplazamiento);
    } else if (desplazamiento < -18) {
        centimos = 0;
    } else {
        std::int64_t divisor = 1;
        for (int i = 0; i < -desplazamiento; ++i) divisor *= 10;
        std::int64_t q = mantisa / divisor;
        const std::int64_t r = mantisa % divisor;
        if (r >= divisor - r) ++q;  // halves away from zero
        centimos = static_cast<long double>(q);
    }
    const std::int64_t raw = saturar(centimos * (Moneda::Escala / 100));
    return Moneda::desdeRaw(valor < 0 ? -raw : raw);
}

Moneda Truncar2(double valor) {
    const float simple = static_cast<float>(valor);
    return Moneda(std::floor(static_cast<double>(simple) * 100.0) / 100.0);
}

}  // namespace vex
