#include "base/Moneda.h"

#include <array>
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

namespace {

// The 15 significant digits of the decimal form of `absoluto` (> 0) as
// "%.14e" prints them: the mantissa from 10^14 to 10^15 - 1 and the power of
// ten of its first digit.
void quinceCifras(double absoluto, std::int64_t& mantisa, int& exponente) {
    char buf[40];
    // d.dddddddddddddde+XX
    std::snprintf(buf, sizeof buf, "%.14e", absoluto);
    mantisa = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantisa = mantisa * 10 + (*p - '0');
    exponente = std::atoi(p + 1);
}

// The same digits without printing, for the usual magnitudes: the value
// times the power of ten that gives it 15 whole digits, in extended
// precision (its error is below 10^-4), rounds to the printed mantissa
// whenever it is not within 10^-3 of a half; false when it is, or when the
// power is not exact in extended precision or the digits could carry into a
// sixteenth, and the caller prints.
bool quinceCifrasSinImprimir(double absoluto, std::int64_t& mantisa, int& exponente) {
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return false;
    } else {
        // 10^0..10^27: 5^27 < 2^63, so each is exact in 64 bits of mantissa.
        static constexpr auto potencias = [] {
            std::array<long double, 28> p{};
            p[0] = 1.0L;
            for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0L;
            return p;
        }();
        const int e = static_cast<int>(std::floor(std::log10(absoluto)));
        const int k = 14 - e;
        if (k < 0 || k >= static_cast<int>(potencias.size())) return false;
        const long double x = static_cast<long double>(absoluto) * potencias[static_cast<std::size_t>(k)];
        const long double entera = std::floor(x);
        const long double fraccion = x - entera;
        if (std::fabs(fraccion - 0.5L) < 1e-3L) return false;
        // Strictly inside the 15 digits: the exponent is the value's own and
        // rounding up cannot reach 10^15.
        if (entera < 1e14L + 1 || entera > 1e15L - 2) return false;
        mantisa = static_cast<std::int64_t>(entera) + (fraccion > 0.5L ? 1 : 0);
        exponente = e;
        return true;
    }
}

}  // namespace

Moneda Redondear2(double valor) {
    if (!std::isfinite(valor) || valor == 0.0) return Moneda();
    std::int64_t mantisa = 0;
    int exponente = 0;
    if (!quinceCifrasSinImprimir(std::fabs(valor), mantisa, exponente)) quinceCifras(std::fabs(valor), mantisa, exponente);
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
