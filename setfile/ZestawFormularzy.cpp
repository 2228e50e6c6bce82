/*
 * Turns the set's header into a seven-value array tagged with a kind and a version and back again,
 * rejecting any other shape, and gives the header's time stamp as local time, or as a fixed time
 * set by tests.
 */
#include "setfile/ZestawFormularzy.h"

#include <ctime>

namespace {
// The first element names the shape, not a class: nothing is created from it.
const char* const Rodzaj = "FKZestawFormularzy";
constexpr int Wersja = 1;
} // namespace

Wartosc FKZestawFormularzy::Zapis() const {
    return Tablica{Rodzaj, Wersja, Nazwa, Plik, dataModyfikacji, dataUtworzenia, lAutomatycznyZapisTX};
}

std::optional<FKZestawFormularzy> FKZestawFormularzy::ZZapisu(const Wartosc& w) {
    // Wartosc is 1-based: exactly seven values, with the tag and version 1 first; any other
    // version is rejected.
    if (!w.JestTablica() || w.Dlugosc() != 7 || w[1] != Wartosc(Rodzaj) || w[2] != Wartosc(Wersja)) return std::nullopt;
    for (size_t i = 3; i <= 6; ++i)
        if (!w[i].JestTekst()) return std::nullopt;
    if (!w[7].JestLogiczna()) return std::nullopt;
    FKZestawFormularzy n;
    n.Nazwa = w[3].Tekst();
    n.Plik = w[4].Tekst();
    n.dataModyfikacji = w[5].Tekst();
    n.dataUtworzenia = w[6].Tekst();
    n.lAutomatycznyZapisTX = w[7].Logiczna();
    return n;
}

namespace {
std::optional<std::string>& CzasStaly() {
    static std::optional<std::string> c;
    return c;
}
} // namespace

// nullopt goes back to the clock.
void testy::UstawCzasNaglowka(std::optional<std::string> czas) { CzasStaly() = std::move(czas); }

std::string CzasNaglowka() {
    if (CzasStaly()) return *CzasStaly();
    const std::time_t t = std::time(nullptr);
    std::tm czas{};
    localtime_r(&t, &czas);
    char bufor[32];
    // Year.month.day hour:minute:second, zero-padded, from localtime_r; 32 bytes hold it.
    std::strftime(bufor, sizeof bufor, "%Y.%m.%d %H:%M:%S", &czas);
    return bufor;
}
