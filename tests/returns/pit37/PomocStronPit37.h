#pragma once
// PIT-37 opened on its pages as the user drives them: the page engine and the page input
// installed, keys typed, a field clicked and its text replaced, what a field shows.

#include "tests/forms/page/PisanieNaStronie.h"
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

    void Klawisz(const std::string& nazwa) { KlawiszNaStronie(nazwa); }
    void Pisz(const std::string& tekst) { PiszNaStronie(tekst); }
    void Wpisz(int nStrona, int nPole, const std::string& tekst) { WpiszWPoleStrony(nStrona, nPole, tekst); }
    CPole& Pole(int nStrona, int n) { return *F[static_cast<size_t>(nStrona)]->Pole[static_cast<size_t>(n)]; }
    std::string Pokazane(int nStrona, int n) { return Pole(nStrona, n).trescwidoczna(); }
};
