// Moneda: the fixed-point currency of every amount, box and running total.
// A 64-bit integer holding the amount times 10000, with the conversions and the
// mixed arithmetic of the platform currency type:
//   - a double becomes a Moneda rounded to four decimals, halves to even;
//   - Moneda +/- Moneda (or an integer) stays exact;
//   - an amount beyond what it holds (about 922 billion euros), from a double,
//     an integer or a sum, throws FueraDeRango instead of wrapping round;
//   - Moneda * or / a double gives a double, rounded only when stored back.
// Redondear2 and Truncar2 are the two cent roundings of the calculation.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace vex {

// An amount that the currency cannot hold: the calculation of the code stops.
class FueraDeRango : public std::overflow_error {
public:
    FueraDeRango() : std::overflow_error("Importe fuera del intervalo que admite el programa.") {}
};

class Moneda {
public:
    static constexpr std::int64_t Escala = 10000;

    constexpr Moneda() = default;
    // Implicit on purpose: amounts are assigned from doubles all over the
    // calculation and must round exactly as the currency type does.
    Moneda(double valor);  // NOLINT(google-explicit-constructor)
    template <std::integral I>
    constexpr Moneda(I entero) : raw_(escalar(entero)) {}  // NOLINT

    static constexpr Moneda desdeRaw(std::int64_t raw) { Moneda m; m.raw_ = raw; return m; }
    constexpr std::int64_t raw() const { return raw_; }
    double d() const { return static_cast<double>(raw_) / Escala; }
    constexpr bool esCero() const { return raw_ == 0; }

    constexpr Moneda operator-() const { return desdeRaw(0) - *this; }
    constexpr Moneda& operator+=(Moneda o) { return *this = *this + o; }
    constexpr Moneda& operator-=(Moneda o) { return *this = *this - o; }
    friend constexpr Moneda operator+(Moneda a, Moneda b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a.raw_, b.raw_, &r)) throw FueraDeRango();
        return desdeRaw(r);
    }
    friend constexpr Moneda operator-(Moneda a, Moneda b) {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a.raw_, b.raw_, &r)) throw FueraDeRango();
        return desdeRaw(r);
    }
    template <std::integral I> friend constexpr Moneda operator+(Moneda a, I b) { return a + Moneda(b); }
    template <std::integral I> friend constexpr Moneda operator-(Moneda a, I b) { return a - Moneda(b); }
    template <std::integral I> friend constexpr Moneda operator+(I a, Moneda b) { return Moneda(a) + b; }
    template <std::integral I> friend constexpr Moneda operator-(I a, Moneda b) { return Moneda(a) - b; }

    friend double operator+(Moneda a, double b) { return a.d() + b; }
    friend double operator+(double a, Moneda b) { return a + b.d(); }
    friend double operator-(Moneda a, double b) { return a.d() - b; }
    friend double operator-(double a, Moneda b) { return a - b.d(); }
    friend double operator*(Moneda a, Moneda b) { return a.d() * b.d(); }
    friend double operator*(Moneda a, double b) { return a.d() * b; }
    friend double operator*(double a, Moneda b) { return a * b.d(); }
    friend double operator/(Moneda a, Moneda b) { return a.d() / b.d(); }
    friend double operator/(Moneda a, double b) { return a.d() / b; }
    friend double operator/(double a, Moneda b) { return a / b.d(); }

    friend constexpr bool operator==(Moneda a, Moneda b) = default;
    friend constexpr auto operator<=>(Moneda a, Moneda b) = default;
    friend bool operator==(Moneda a, double b) { return a == Moneda(b); }
    friend auto operator<=>(Moneda a, double b) { return a.d() <=> b; }
    template <std::integral I> friend constexpr bool operator==(Moneda a, I b) { return a == Moneda(b); }
    template <std::integral I> friend constexpr auto operator<=>(Moneda a, I b) { return a <=> Moneda(b); }

private:
    template <std::integral I>
    static constexpr std::int64_t escalar(I entero) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(entero, Escala, &r)) throw FueraDeRango();
        return r;
    }
    std::int64_t raw_ = 0;
};

// The value's decimal form with 15 significant digits, rounded at the second
// decimal with halves away from zero: 2.675 -> 2.68, -2.675 -> -2.68, 1.005 -> 1.01.
Moneda Redondear2(double valor);
inline Moneda Redondear2(Moneda valor) { return Redondear2(valor.d()); }

// Single precision, times 100, cut down to the whole number, divided by 100:
// 0.29 -> 0.28 and -1.234 -> -1.24, as the currency routines always gave.
Moneda Truncar2(double valor);
inline Moneda Truncar2(Moneda valor) { return Truncar2(valor.d()); }

// The smaller of two amounts, and an amount whose negative value counts as 0:
// the two limits every stage of the calculation applies.
inline Moneda minimo(Moneda a, Moneda b) { return a < b ? a : b; }
inline Moneda noNegativo(Moneda a) { return a < 0 ? Moneda() : a; }

}  // namespace vex
