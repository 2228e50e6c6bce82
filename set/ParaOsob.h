#pragma once
// Fixed arrays indexed from 1, as the set addresses its persons (lPit37[2] is the spouse's flag)
// and the fields of a personal-data row (aDaneOsobowe[1][3] is the taxpayer's surname). An index
// outside the array is a fault of the caller and throws instead of touching a neighbour.

#include <array>
#include <cstddef>
#include <stdexcept>

template <typename T, size_t N>
struct Tablica1 {
    std::array<T, N> v{};

    T& operator[](long long i) { return v[Indeks(i)]; }
    const T& operator[](long long i) const { return v[Indeks(i)]; }
    static constexpr size_t size() { return N; }
    auto begin() { return v.begin(); }
    auto end() { return v.end(); }
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }
    friend bool operator==(const Tablica1&, const Tablica1&) = default;

private:
    static size_t Indeks(long long i) {
        if (i < 1 || i > static_cast<long long>(N)) throw std::out_of_range("indeks poza tablicą");
        return static_cast<size_t>(i - 1);
    }
};

// One value per person: [1] the taxpayer, [2] the spouse.
template <typename T>
using ParaOsob = Tablica1<T, 2>;
