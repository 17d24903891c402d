// Guarded fixed-size and growable tables of the calculation state.
// Every index is checked. Read through a const table, an index outside the
// table gives the empty value; reached through a writable table it stops the
// code's calculation with an ErrorCalculo (EscrituraFueraDeTabla), so a stray
// box or slot number never touches another value, memory outside the table,
// or a figure of the return.
#pragma once

#include "calc/common/ErrorCalculo.h"

#include <QString>

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace vex::calc {

namespace detalle {
template <class T>
const T& vacio() {
    static const T v{};
    return v;
}
inline QString rango(int n) { return QStringLiteral("0..%1").arg(n - 1); }
// Every value emptied. A value that holds a list (the employment income by
// payer) takes an empty one moved in, giving its list up, instead of a copy
// of an empty one, which every pass of every code would pay for.
template <class A>
void vaciarValores(A& valores) {
    using T = typename A::value_type;
    if constexpr (std::is_trivially_copyable_v<T>) {
        valores.fill(T{});
    } else {
        for (T& x : valores) x = T{};
    }
}
}  // namespace detalle

// One-dimensional list with indexes 0..N-1.
template <class T, int N>
class Lista {
public:
    static constexpr int tamano() { return N; }
    const T& operator[](int i) const { return dentro(i) ? v_[static_cast<std::size_t>(i)] : detalle::vacio<T>(); }
    T& operator[](int i) {
        if (!dentro(i)) EscrituraFueraDeTabla(QString::number(i), detalle::rango(N));
        return v_[static_cast<std::size_t>(i)];
    }
    void vaciar() { detalle::vaciarValores(v_); }
    static constexpr bool dentro(int i) { return i >= 0 && i < N; }

private:
    std::array<T, N> v_{};
};

// Two indexes (i 0..F-1, j 0..C-1), stored flat.
template <class T, int F, int C>
class Tabla2 {
public:
    const T& operator()(int i, int j) const { return dentro(i, j) ? v_[pos(i, j)] : detalle::vacio<T>(); }
    T& operator()(int i, int j) {
        if (!dentro(i, j))
            EscrituraFueraDeTabla(QStringLiteral("%1, %2").arg(i).arg(j),
                                  detalle::rango(F) + QStringLiteral(", ") + detalle::rango(C));
        return v_[pos(i, j)];
    }
    void vaciar() { detalle::vaciarValores(v_); }
    static constexpr bool dentro(int i, int j) { return i >= 0 && i < F && j >= 0 && j < C; }

private:
    static constexpr std::size_t pos(int i, int j) { return static_cast<std::size_t>(i) * C + static_cast<std::size_t>(j); }
    std::array<T, static_cast<std::size_t>(F) * C> v_{};
};

// Three indexes (k 0..K-1, i 0..F-1, j 0..C-1).
template <class T, int K, int F, int C>
class Tabla3 {
public:
    const T& operator()(int k, int i, int j) const { return dentro(k, i, j) ? v_[pos(k, i, j)] : detalle::vacio<T>(); }
    T& operator()(int k, int i, int j) {
        if (!dentro(k, i, j))
            EscrituraFueraDeTabla(QStringLiteral("%1, %2, %3").arg(k).arg(i).arg(j),
                                  detalle::rango(K) + QStringLiteral(", ") + detalle::rango(F) + QStringLiteral(", ") +
                                      detalle::rango(C));
        return v_[pos(k, i, j)];
    }
    void vaciar() { detalle::vaciarValores(v_); }
    static constexpr bool dentro(int k, int i, int j) {
        return k >= 0 && k < K && i >= 0 && i < F && j >= 0 && j < C;
    }

private:
    static constexpr std::size_t pos(int k, int i, int j) {
        return (static_cast<std::size_t>(k) * F + static_cast<std::size_t>(i)) * C + static_cast<std::size_t>(j);
    }
    std::array<T, static_cast<std::size_t>(K) * F * C> v_{};
};

// Rows 0..filas()-1 by slot 0..S-1; the rows grow for all slots at once,
// keeping their contents (the lists that the workers extend as they fill them).
template <class T, int S>
class TablaCreciente {
public:
    explicit TablaCreciente(int filas = 1) { dimensionar(filas); }
    int filas() const { return filas_; }
    // Empties the table and gives it rows 0..ultimaFila. Every pass of every
    // code starts so, and most passes never write to most lists: a table of
    // that size that nobody could have changed since it was emptied is
    // left as it is.
    void dimensionar(int ultimaFila) {
        const int filas = ultimaFila < 0 ? 0 : ultimaFila + 1;
        if (filas == filas_ && static_cast<std::size_t>(filas) * S == v_.size()) {
            if (!tocada_) return;
            for (T& x : v_) x = T{};
        } else {
            v_.assign(static_cast<std::size_t>(filas) * S, T{});
        }
        filas_ = filas;
        tocada_ = false;
    }
    // Grows to rows 0..ultimaFila, contents kept (never shrinks).
    void crecer(int ultimaFila) {
        if (ultimaFila + 1 <= filas_) return;
        std::vector<T> n(static_cast<std::size_t>(ultimaFila + 1) * S);
        for (int f = 0; f < filas_; ++f)
            for (int s = 0; s < S; ++s) n[pos(f, s)] = std::move(v_[pos(f, s)]);
        v_ = std::move(n);
        filas_ = ultimaFila + 1;
    }
    const T& operator()(int fila, int slot) const { return dentro(fila, slot) ? v_[pos(fila, slot)] : detalle::vacio<T>(); }
    // Whoever holds the reference may change the row.
    T& operator()(int fila, int slot) {
        if (!dentro(fila, slot))
            EscrituraFueraDeTabla(QStringLiteral("%1, %2").arg(fila).arg(slot),
                                  detalle::rango(filas_) + QStringLiteral(", ") + detalle::rango(S));
        tocada_ = true;
        return v_[pos(fila, slot)];
    }
    bool dentro(int fila, int slot) const { return fila >= 0 && fila < filas_ && slot >= 0 && slot < S; }

private:
    static std::size_t pos(int f, int s) { return static_cast<std::size_t>(f) * S + static_cast<std::size_t>(s); }
    std::vector<T> v_;
    int filas_ = 0;
    bool tocada_ = false;  // a row was handed out for writing since the table was emptied
};

}  // namespace vex::calc
