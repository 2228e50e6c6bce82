#pragma once
// Shared helpers of the main window's tests: services of later parts stood in by recorders.

#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Akcje.h"

#include <string>
#include <vector>

inline std::vector<std::string>& Wywolania() {
    static std::vector<std::string> w;
    return w;
}

// Registers an action that records its name (and a text argument) and returns the value.
inline void Zapisujaca(const std::string& nazwa, Wartosc wynik = Wartosc()) {
    RejestrujAkcje(nazwa, [nazwa, wynik](const Tablica& a) {
        std::string z = nazwa;
        if (!a.empty() && a[0].JestTekst()) z += "(" + a[0].Tekst() + ")";
        Wywolania().push_back(z);
        return wynik;
    });
}

// The set's state as the ribbon asks it; nil for no set.
inline void UstawZestawienie(Wartosc zainicjalizowany, bool numerReferencyjny) {
    RejestrujAkcje("oAktywneZestawienie:Zainicjalizowany", [zainicjalizowany](const Tablica&) { return zainicjalizowany; });
    RejestrujAkcje("oAktywneZestawienie:JestNumerReferencyjny",
                   [numerReferencyjny](const Tablica&) { return Wartosc(numerReferencyjny); });
}

// A key pressed, as the main loop receives it (runtime key codes: 14 Ctrl+N).
inline ZdarzeniePetli Klawisz(int kod) {
    ZdarzeniePetli z;
    z.rodzaj = RodzajZdarzenia::Klawisz;
    z.klawisz = kod;
    return z;
}
