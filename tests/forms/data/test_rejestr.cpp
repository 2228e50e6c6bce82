// A kind the generic layers have never heard of works from its registry entry alone: its name,
// joint filing, person and the return that locks it all come from the facts it registers.

#include "PomocDanych.h"

#include "platform/runtime/Wartosc.h"

#include <gtest/gtest.h>

namespace {

TEST(RejestrFormularzy, NowyRodzajDzialaZSamegoWpisu) {
    FormularzTestowy zwrot("ZWROT1", Pozycje({1, 1, 1, 1}), [](WpisFormularza& w) {
        w.cNazwa = "Zwrot-1";
        w.nWspolnie = Wspolnosc::GdyMalzonkowieWspolnie;
        w.nPozycjaNumeruReferencyjnego = 4;
    });
    FormularzTestowy zalacznik("ZAL1", Pozycje({1}), [](WpisFormularza& w) {
        w.cNazwa = "Zał/1";
        w.lOsobaWlasna = false;
        w.nWspolnie = Wspolnosc::Zawsze;
        w.RodzicNumeruWZestawie = [](const FormularzZestawienieBaza& z, int) {
            return z.nPitDGdzie == 7 ? std::string("ZWROT1") : std::string();
        };
    });
    ZestawTestowy z;
    z.nSklada = 3;
    z.nPitDKogo = 2;
    FormularzDane& pZwrot = z.Dodaj(2, "ZWROT1");
    FormularzDane& pZal = z.Dodaj(2, "ZAL1");

    EXPECT_EQ(FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna("ZWROT1"), "Zwrot-1");
    EXPECT_EQ(pZwrot.PobierzNazweDeklaracjiPrzyjazna(), "Zwrot-1 małżonka");
    EXPECT_EQ(pZal.PobierzNazweDeklaracjiPrzyjazna(), "Zał/1") << "a joint form names no person";
    EXPECT_FALSE(pZwrot.CzySkladanyWspolnie());
    z.nSklada = 2;
    EXPECT_TRUE(pZwrot.CzySkladanyWspolnie());
    EXPECT_EQ(pZal.KtoSklada(), 2) << "no person of its own: the set decides";

    // The attachment's return is the one the set chose, looked at in its own position.
    z.nSklada = 3;
    z.nPitDGdzie = 7;
    pZwrot.T(4, "REF-1");
    EXPECT_TRUE(pZal.JestNumerReferencyjny());
    pZwrot.T(4, "");
    pZwrot.T(2, "REF-1");
    EXPECT_FALSE(pZal.JestNumerReferencyjny()) << "the return's own position, not position 2";
    pZwrot.T(4, "REF-1");
    z.nPitDGdzie = 1;
    EXPECT_FALSE(pZal.JestNumerReferencyjny()) << "nothing chosen: the form answers for itself";
}

TEST(RejestrFormularzy, OtwarteKopieWracajaDoPierwszej) {
    Lista1<int> ktory{1, 1};
    Wartosc doKtorego;
    FormularzTestowy f("ZAL2", Pozycje({1}), [&](WpisFormularza& w) {
        w.pKtorySklada = &ktory;
        w.pDoKtoregoSklada = &doKtorego;
    });
    ktory[2] = 3;
    doKtorego = Wartosc("ZWROT1");
    KtorySkladaO[1] = 4;
    DoKtoregoSkladaO = Wartosc("PIT37");
    PrzywrocOtwarteKopie();
    EXPECT_EQ(ktory, (Lista1<int>{1, 1}));
    EXPECT_TRUE(doKtorego.JestNil());
    EXPECT_EQ(KtorySkladaO, (Lista1<int>{1, 1})) << "the program's own kinds too, registered or not";
    EXPECT_TRUE(DoKtoregoSkladaO.JestNil());
}

} // namespace
