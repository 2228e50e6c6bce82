#pragma once
// What several benchmarks share: the application object offscreen, and the body of a full page.

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlowaStrony.h"
#include "platform/gui/Aplikacja.h"

#include <cstdlib>

// Creates the application object once, offscreen unless a display was asked for.
inline void AplikacjaBenchmarku(const char* nazwa) {
    static bool jest = false;
    if (jest) return;
    jest = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(nazwa), nullptr};
    UtworzAplikacje(argc, argv);
}

// Six shaded sections of six rows of text, rules and amounts, as a dense return page has them.
inline void SekcjeStronyWzorcowej(Formularz& f) {
    const Kolor szary = Kolor::RGB(217, 217, 217);
    REZERE(f);
    double y = 2650;
    for (int sekcja = 0; sekcja < 6; ++sekcja) {
        f.ProstR({165, y - 380}, {1930, y}, szary);
        f.Tekst({180, y - 50}, 0, 36, "E. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO");
        for (int wiersz = 0; wiersz < 6; ++wiersz) {
            const double yw = y - 100 - wiersz * 45;
            f.Tekst({200, yw}, 900, 36, "Dochód po odliczeniu składek na ubezpieczenia społeczne (od 1 do 4)");
            f.Linia({1120, yw - 5}, {1120, yw + 40});
            f.Tekst({1300, yw}, 600, 36, MAGICZNALICZBAWYSWIETLANIA(123456.78 * (wiersz + 1)), true);
        }
        y -= 400;
    }
}
