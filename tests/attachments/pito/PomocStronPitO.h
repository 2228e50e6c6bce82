#pragma once
// PIT/O opened on its pages as the user drives them (keys typed, a field clicked and its text
// replaced), and its pages painted into a recording with the frames read back.

#include "tests/attachments/pito/PomocPitO.h"
#include "tests/forms/page/FormularzNaEkranie.h"
#include "tests/sections/PomocSekcji.h"

#include "forms/page/CPole.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Tekst.h"

#include <string>

class PitONaEkranie : public PitOTest {
protected:
    void SetUp() override {
        PitOTest::SetUp();
        PrzygotujFormularzNaEkranie();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        ZamknijFormularzNaEkranie();
        PitOTest::TearDown();
    }

    void Klawisz(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }
    void Pisz(const std::string& tekst) {
        for (char32_t c : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(c));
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
