#pragma once
// PIT-37 opened on its pages as the user drives them: the page engine and the page input
// installed, keys typed, a field clicked and its text replaced, what a field shows.

#include "tests/returns/pit37/PomocPit37.h"

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Tekst.h"

#include <string>

class OtwartyPit37Test : public Pit37Otwarty {
protected:
    void TearDown() override {
        WymusWydrukDoPlikuPDF.reset();
        Pit37Otwarty::TearDown();
        UstawAktywneZestawienie(nullptr);
    }

    void Klawisz(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }
    void Pisz(const std::string& tekst) {
        for (char32_t z : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(z));
    }
    // The page's tab clicked, the field clicked, its text replaced by what is typed, then Tab.
    void Wpisz(int nStrona, int nPole, const std::string& tekst) {
        ZFormularz->ustawAktywna(ZFormularz->zakladka(nStrona));
        ZFormularz->zakladka(nStrona)->UstawFocus();
        Formularz& s = *F[static_cast<size_t>(nStrona)];
        Zaznacz(s, nPole, ZFormularz, ZFormularz->zakladka(nStrona));
        ASSERT_EQ(s.aktPole, nPole);
        const size_t n = NaZnaki(s.Pole[static_cast<size_t>(nPole)]->tresc).size();
        for (size_t i = 0; i < n; ++i) Klawisz("Backspace");
        for (size_t i = 0; i < n; ++i) Klawisz("Delete");
        Pisz(tekst);
        Klawisz("Tab");
    }
    CPole& Pole(int nStrona, int n) { return *F[static_cast<size_t>(nStrona)]->Pole[static_cast<size_t>(n)]; }
    std::string Pokazane(int nStrona, int n) { return Pole(nStrona, n).trescwidoczna(); }
};
