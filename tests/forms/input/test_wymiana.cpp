// The exchange of a form's stored values with its open pages and summing sheet, and the change
// path of a committed field.

#include "PomocWejscia.h"

#include "platform/testing/DialogiTestowe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// Each case sets the value stored at the field's data position, the field's text and its poptresc,
// then checks three things: whether ZmianaWFormularzu reports a change, which positions it handed
// to the computation, and whether the stored value was replaced. The cases show that equal text,
// poptresc and stored value count as no change unless wymus is set, and that a bad date is
// refused.
TEST(ZmianaWFormularzu, DecydujeCzyLiczyc) {
    struct {
        const char* opis;
        int pole;
        std::string tresc, poptresc, zapisana;
        bool wymus;
        bool wynik;
        std::vector<int> obliczenia; // positions the computation was told of
    } const przypadki[] = {
        {"nowa kwota", P1::Kwota1, "100", "", "", false, true, {2}},
        {"bez zmiany", P1::Kwota1, "100", "100", "100", false, false, {}},
        {"pokazana inna niż wpisana (ograniczenie)", P1::Kwota1, "100", "50", "100", false, true, {2}},
        {"zła data", P1::Data, "31022024", "", "", false, false, {}},
        {"wymuszona bez zmiany", P1::Kwota1, "100", "100", "100", true, true, {2}},
        {"pole bez pozycji: cały formularz", P1::Opis, "inny", "opis", "", false, true, {0}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzWejscia fw;
        // No field is active on page 1 when the change is examined.
        fw.Strona(1).aktPole = 0;
        // Opis has no data position, so poz is not above zero. No stored value is set for it, the
        // last check is skipped, and the whole form is computed (position 0).
        const int poz = fw.dane->ZnajdzNrPola(1, p.pole);
        if (poz > 0) fw.dane->T(poz, p.zapisana);
        CPole& pole = fw.Pole(1, p.pole);
        pole.tresc = p.tresc;
        pole.poptresc = p.poptresc;
        // Only the computations made by this call are compared.
        fw.obliczenia.clear();
        EXPECT_EQ(fw.dane->ZmianaWFormularzu(1, p.pole, p.wymus), p.wynik);
        EXPECT_EQ(fw.obliczenia, p.obliczenia);
        if (poz > 0) {
            // An accepted change leaves the field's text in the data; a refused one keeps the
            // earlier stored value.
            EXPECT_EQ(fw.dane->Pole(poz), p.wynik ? p.tresc : p.zapisana) << "odrzucona wartość nie trafia do danych";
        }
    }
}

TEST(ZmianaWFormularzu, WynikiWracajaNaWszystkieStrony) {
    FormularzWejscia fw;
    fw.Pole(1, P1::Kwota1).tresc = "100.50";
    fw.Pole(1, P1::Kwota2).tresc = "20";
    fw.Pole(2, 1).tresc = "na stronie 2";
    // Kwota1 is position 2 and Kwota2 is position 3; position 4 is the sum shown in Suma.
    EXPECT_TRUE(fw.dane->ZmianaWFormularzu(1, P1::Kwota1));
    // Only the changed position is taken from the pages; everything is written back.
    EXPECT_EQ(fw.dane->Pole(4), "100.50");
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "100.50");
    // The sum is 100.50 + 0 = 100.50, because position 3 was never taken from the page and stays
    // empty. Writing back then clears the "20" on the page.
    EXPECT_EQ(fw.Pole(1, P1::Kwota2).tresc, "") << "pozycja 2 nie była zmieniona, więc wraca z danych";
    EXPECT_EQ(fw.Pole(2, 1).tresc, "");
    // Page 0 or a field outside the page takes all positions and computes the whole form.
    fw.Pole(1, P1::Kwota2).tresc = "20";
    fw.obliczenia.clear();
    // Both calls compute the whole form once each, and so record 0 twice. With Kwota2 taken in
    // again, the sum becomes 100.50 + 20 = 120.50.
    EXPECT_TRUE(fw.dane->ZmianaWFormularzu(0, 0));
    EXPECT_TRUE(fw.dane->ZmianaWFormularzu(1, 99));
    EXPECT_THAT(fw.obliczenia, ElementsAre(0, 0));
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "120.50");
}

// In expert mode, limits (cOgraniczenie) are neither read from the page nor written to it.
// Otherwise they travel both ways with the value.
TEST(WymianaZFormularzem, TrybEksperta) {
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert);
        FormularzWejscia fw;
        fw.zestaw.lTrybEksperta = ekspert;
        // Position 3 is shown in Kwota2, so this limit appears there after DoFormularza.
        fw.dane->aPole[3][1].cOgraniczenie = "10";
        fw.Pole(1, P1::Kwota1).ograniczenie = "500";
        fw.Pole(1, P1::Kwota1).tresc = "700";
        fw.dane->ZFormularza(2);
        EXPECT_EQ(fw.dane->aPole[2][1].cZawartosc, "700");
        EXPECT_EQ(fw.dane->aPole[2][1].cOgraniczenie, ekspert ? "" : "500");
        fw.dane->DoFormularza(1);
        EXPECT_EQ(fw.Pole(1, P1::Kwota2).ograniczenie, ekspert ? "" : "10");
    }
}

// The data object built apart from the open form reads nothing from the pages, even with the same
// form code; only the open form's data takes in "Anna".
TEST(WymianaZFormularzem, TylkoOtwartyFormularz) {
    FormularzWejscia fw;
    FormularzDane inne(&fw.zestaw, 1, "PIT37");
    fw.Pole(1, P1::Imie).tresc = "Anna";
    inne.ZFormularza();
    EXPECT_EQ(inne.Pole(1), "");
    fw.dane->ZFormularza();
    EXPECT_EQ(fw.dane->Pole(1), "Anna");
}

// Each case points position 1 at a page or field that the pages lack. DoFormularza must report
// exactly one failure with that message and still write every other position.
TEST(WymianaZFormularzem, MapowanieNiepasujaceDoStron) {
    struct {
        int strona, pole;
        std::string komunikat;
    } const przypadki[] = {
        {7, 1, "1.1: 7 przekroczyło zakres F (3)"},
        {1, 0, "1.1: 0 jest mniejsze od 1?"},
        {1, 99, "1.1: 99 przekroczyło zakres 12 dla pola 99 w F[1]"},
        {2, 2, "1.1: na stronie 2 pole 2 nie istnieje?"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komunikat);
        FormularzWejscia fw;
        // The last case needs field 2 of page 2 to be absent.
        fw.Strona(2).Pole[2].reset();
        fw.dane->aPole[12][1].nPole = 1;
        fw.dane->aPole[1][1].nStrona = p.strona;
        fw.dane->aPole[1][1].nPole = p.pole;
        fw.dane->T(3, "5.00");
        // Only the failures reported by this call are compared.
        DialogiTestu().Wyczysc();
        fw.dane->DoFormularza();
        EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), ElementsAre(p.komunikat));
        EXPECT_EQ(fw.Pole(1, P1::Kwota2).tresc, "5.00") << "pozostałe wartości są zapisane";
    }
}

TEST(WymianaZSumatorem, PolaArkusza) {
    FormularzWejscia fw;
    // The summing sheet has three amount fields. It is reached through the global FSum, which is
    // reset to null at the end because arkusz dies with the test.
    Formularz arkusz(3, 2100, 2950, 800, 1123, nullptr, nullptr, "sum");
    arkusz.JestSum = true;
    for (int i = 1; i <= 3; ++i)
        arkusz.Pole[static_cast<size_t>(i)] = FormularzWejscia::Pole({100, 100.0 * i}, {300, 50}, "", PoleKwota, -1.0);
    FSum = &arkusz;
    fw.dane->DodajPole(13, 0, 2, std::nullopt, 5);
    fw.dane->DodajPole(13, 0, 9, std::nullopt, 5);
    fw.dane->aPole[13][2].cZawartosc = "stare";
    fw.dane->aPole[13][3].cZawartosc = "poza arkuszem";
    fw.dane->aPole[13][2].cOgraniczenie = "40";

    // Sheet field 2 receives both the stored value and the limit of position 13's second entry.
    fw.dane->DoSumatora(5);
    EXPECT_EQ(arkusz.Pole[2]->tresc, "stare");
    EXPECT_EQ(arkusz.Pole[2]->ograniczenie, "40");

    arkusz.Pole[2]->tresc = "12.50";
    fw.dane->ZSumatora(5);
    EXPECT_EQ(fw.dane->aPole[13][2].cZawartosc, "12.50");
    EXPECT_EQ(fw.dane->aPole[13][3].cZawartosc, "") << "pole spoza arkusza dostaje pusty tekst";
    EXPECT_EQ(fw.dane->aPole[13][1].cZawartosc, "") << "wartość strony nie jest brana z arkusza";

    fw.obliczenia.clear();
    // The computation is told of position 13 only, and lUaktualniany is clear again afterwards. A
    // call with 77 leaves it clear too.
    fw.dane->UaktualnijSumator(5);
    EXPECT_THAT(fw.obliczenia, ElementsAre(13));
    EXPECT_FALSE(fw.dane->lUaktualniany);
    fw.dane->UaktualnijSumator(77);
    EXPECT_FALSE(fw.dane->lUaktualniany);
    FSum = nullptr;
}

TEST(WymianaZFormularzem, UaktualnijFormularzLiczyCalosc) {
    FormularzWejscia fw;
    fw.dane->T(2, "3");
    fw.dane->T(3, "4");
    bool wTrakcie = false;
    // Records whether the computation runs for the whole form (nPoz 0) while lUaktualniany is set.
    // It stores W(2) + W(3) = 3 + 4 at position 4, which Suma shows as "7.00".
    fw.dane->bOblicz = [&](FormularzDane& d, int nPoz, int, bool) {
        wTrakcie = d.lUaktualniany && nPoz == 0;
        d.P(4, d.W(2) + d.W(3));
    };
    fw.dane->UaktualnijFormularz();
    EXPECT_TRUE(wTrakcie);
    EXPECT_FALSE(fw.dane->lUaktualniany);
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "7.00");
}
