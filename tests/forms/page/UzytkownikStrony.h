#pragma once
// What the form tests share when they drive an open form as a user does: keys typed, a field
// clicked and its text replaced, what a field shows; a page painted with its fields into a PNG;
// the open form printed into a PDF whose text is read back.

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/gui/Powierzchnia.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/PlikiTestowe.h"

#include <gtest/gtest.h>

#include <string>

struct UzytkownikStrony {
    static void Klawisz(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }
    static void Pisz(const std::string& tekst) {
        for (char32_t z : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(z));
    }
    // The page's tab clicked, the field clicked, its text replaced by what is typed, then Tab.
    static void Wpisz(int nStrona, int nPole, const std::string& tekst) {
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
    static CPole& Pole(int nStrona, int n) { return *F[static_cast<size_t>(nStrona)]->Pole[static_cast<size_t>(n)]; }
    static std::string Pokazane(int nStrona, int n) { return Pole(nStrona, n).trescwidoczna(); }
};

// The page painted at zoom 1.5 with its fields into a PNG.
inline bool ZapiszStroneDoPng(Formularz& f, const std::string& png) {
    const double wX = f.wX, wY = f.wY, X = f.X, Y = f.Y;
    PowierzchniaRysunku* cel = f.oPSForm;
    f.wX = 1200;
    f.wY = 1684.5;
    f.X = f.Y = 0;
    PowierzchniaObrazu bufor(1200, 1685);
    bufor.Wyczysc(Kolor(KolorBialy));
    f.oPSForm = &bufor;
    f.Tlo(f);
    for (int k = 1; k <= f.ilPole; ++k) f.RysujPoleEx(k, false, false);
    f.oPSForm = cel;
    f.wX = wX;
    f.wY = wY;
    f.X = X;
    f.Y = Y;
    return bufor.ZapiszPng(png);
}

// The open form printed into katalog/<nazwa>.pdf: the job's page count and the PDF's text.
inline std::pair<int, std::string> DrukujOtwartyDoPdf(const std::string& katalog, const std::string& nazwa) {
    WymusWydrukDoPlikuPDF = katalog + "/" + nazwa + ".pit";
    if (!WYBORDRUKARKI(false, true, true)) return {0, ""};
    FormularzWydruk druk;
    if (!druk.Rozpocznij(true)) return {0, ""};
    EXPECT_TRUE(druk.DrukujFormularz());
    EXPECT_TRUE(druk.Zakoncz());
    return {druk.nStrona, TekstPlikuPdf(katalog + "/" + nazwa + ".pdf")};
}
