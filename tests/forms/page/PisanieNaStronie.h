#pragma once
// Typing on the open form's pages as the user does: keys by name, text key by key, and a field
// clicked, its text replaced and left with Tab.

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Tekst.h"

#include <gtest/gtest.h>

#include <string>

inline void KlawiszNaStronie(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }

inline void PiszNaStronie(const std::string& tekst) {
    for (char32_t z : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(z));
}

// The page's tab clicked, the field clicked, its text replaced by what is typed, then Tab.
inline void WpiszWPoleStrony(int nStrona, int nPole, const std::string& tekst) {
    ZFormularz->ustawAktywna(ZFormularz->zakladka(nStrona));
    ZFormularz->zakladka(nStrona)->UstawFocus();
    Formularz& s = *F[static_cast<size_t>(nStrona)];
    Zaznacz(s, nPole, ZFormularz, ZFormularz->zakladka(nStrona));
    ASSERT_EQ(s.aktPole, nPole);
    const size_t n = NaZnaki(s.Pole[static_cast<size_t>(nPole)]->tresc).size();
    for (size_t i = 0; i < n; ++i) KlawiszNaStronie("Backspace");
    for (size_t i = 0; i < n; ++i) KlawiszNaStronie("Delete");
    PiszNaStronie(tekst);
    KlawiszNaStronie("Tab");
}
