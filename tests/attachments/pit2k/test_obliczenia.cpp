// The PIT-2K computation: one kind of investment marked, the three years held within their
// bounds (with a notice while hints are on), the identification mirrored to the set's rows 1 and
// 2 whoever owns the PIT/D, and expert mode leaving the values alone.

#include "tests/attachments/pit2k/PomocPit2K.h"

namespace {

struct WartoscPit2K {
    int nPoz, nSub;
    const char* cTekst;
};

struct PrzypadekObliczenia {
    const char* opis;
    int nSklada, nKogo;
    bool lEkspert;
    std::vector<WartoscPit2K> wpisane; // stored before the computation
    int nPoz, nSub;                    // the position the computation is told of (0: full)
    std::vector<WartoscPit2K> oczekiwane;
    size_t nPowiadomien; // notices with hints on
};

const std::vector<PrzypadekObliczenia> PrzypadkiObliczenia = {
    {"no square marked", 1, 1, false, {}, 0, 1, {{9, 1, "1"}, {9, 2, ""}, {9, 3, ""}, {9, 4, ""}}, 0},
    {"square 3 stays alone", 1, 1, false, {{9, 3, "1"}}, 9, 3, {{9, 1, ""}, {9, 3, "1"}}, 0},
    {"start 1985", 1, 1, false, {{12, 1, "1985"}}, 12, 1, {{12, 1, "1990"}}, 1},
    {"start 0", 1, 1, false, {{12, 1, "0"}}, 12, 1, {{12, 1, "0"}}, 0},
    {"start empty", 1, 1, false, {}, 12, 1, {{12, 1, ""}, {13, 1, ""}}, 0},
    {"start 2003, end 2001", 1, 1, false, {{12, 1, "2003"}, {13, 1, "2001"}}, 13, 1, {{12, 1, "2003"}, {13, 1, "2003"}}, 1},
    {"start 1995, end 1999", 1, 1, false, {{12, 1, "1995"}, {13, 1, "1999"}}, 13, 1, {{13, 1, "2002"}}, 1},
    {"start 1995, end empty", 1, 1, false, {{12, 1, "1995"}}, 12, 1, {{12, 1, "1995"}, {13, 1, ""}}, 0},
    {"start 1985, end 1989: both moved", 1, 1, false, {{12, 1, "1985"}, {13, 1, "1989"}}, 0, 1,
     {{12, 1, "1990"}, {13, 1, "2002"}}, 3},
    {"loan 2001", 1, 1, false, {{14, 1, "2001"}}, 14, 1, {{14, 1, "2002"}}, 1},
    {"loan 2008", 1, 1, false, {{14, 1, "2008"}}, 14, 1, {{14, 1, "2006"}}, 1},
    {"loan 2004", 1, 1, false, {{14, 1, "2004"}}, 14, 1, {{14, 1, "2004"}}, 0},
    {"loan empty", 1, 1, false, {}, 14, 1, {{14, 1, ""}}, 0},
    {"expert mode, start 1985", 1, 1, true, {{12, 1, "1985"}, {14, 1, "2008"}}, 12, 1,
     {{12, 1, "1985"}, {14, 1, "2008"}, {9, 1, ""}}, 0},
    {"PIT/D of the spouse: A.1 the taxpayer, A.2 the spouse", 2, 2, false, {}, 0, 1,
     {{1, 3, "80031512349"}, {3, 1, "Kowalski"}, {5, 1, "15031980"}, {2, 3, "85070212348"}, {6, 1, "Kowalska"},
      {7, 1, "Anna"}, {8, 1, "02071985"}},
     0},
    {"one person: the spouse's positions emptied", 1, 1, false,
     {{2, 1, "1"}, {2, 3, "85070212348"}, {6, 1, "Kowalska"}, {7, 1, "Anna"}, {8, 1, "02071985"}}, 0, 1,
     {{2, 1, ""}, {2, 3, ""}, {6, 1, ""}, {7, 1, ""}, {8, 1, ""}, {3, 1, "Kowalski"}},
     0},
    {"PESEL typed with the PESEL choice", 1, 1, false, {{1, 1, "1"}, {1, 3, "44051401359"}, {5, 1, "01011970"}}, 1, 3,
     {{5, 1, "14051944"}}, 0},
    {"PESEL typed in expert mode", 1, 1, true, {{1, 1, "1"}, {1, 3, "44051401359"}, {5, 1, "01011970"}}, 1, 3,
     {{5, 1, "14051944"}}, 0},
    {"a PESEL that is no PESEL is checked", 1, 1, false, {{1, 1, "1"}, {1, 3, "44051401358"}, {5, 1, "01011970"}}, 1,
     3, {{5, 1, "01011970"}}, 1},
};

TEST_F(Pit2KTest, ObliczenieWgPozycji) {
    for (const auto& c : PrzypadkiObliczenia) {
        SCOPED_TRACE(c.opis);
        Zestaw(c.nSklada, c.nKogo);
        z.lTrybEksperta = c.lEkspert;
        for (const auto& w : c.wpisane) K().TSub(w.nPoz, w.nSub, w.cTekst);
        POKAZUJ_INFORMACJE = true;
        DialogiTestu().Wyczysc();
        K().Oblicz(c.nPoz, c.nSub);
        POKAZUJ_INFORMACJE = false;
        for (const auto& w : c.oczekiwane) EXPECT_EQ(K().Pole(w.nPoz, w.nSub), w.cTekst) << "poz. " << w.nPoz << "/" << w.nSub;
        EXPECT_EQ(DialogiTestu().Pokazane().size(), c.nPowiadomien);
        // A moved year names its bound and is a hint the user can switch off.
        if (c.nPoz != 1) {
            for (const auto& d : DialogiTestu().Pokazane())
                EXPECT_NE(d.tekst.find("Informację tę możesz wyłączyć w menu Opcje."), std::string::npos) << d.tekst;
        }
    }
}

// Hints off: the bounds still hold, silently.
TEST_F(Pit2KTest, GraniceBezPodpowiedzi) {
    Zestaw(1);
    K().TSub(12, 1, "1985");
    K().TSub(14, 1, "2010");
    K().Oblicz(0);
    EXPECT_EQ(K().Pole(12), "1990");
    EXPECT_EQ(K().Pole(14), "2006");
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
}

// Every edit, also of an amount, sends the statement's identification and the representative to
// row 1; the spouse's row takes only edits of the spouse's own positions, and only with a spouse.
TEST_F(Pit2KTest, EdycjaKopiujeIdentyfikacjeDoZestawu) {
    Zestaw(3, 2);
    K().Oblicz(0);
    K().T(3, "Nowak");
    K().T(16, "Adam Pełnomocnik");
    K().P(10, 1000);
    K().Oblicz(10);
    EXPECT_EQ(z.aDaneOsobowe[1][3], "Nowak");
    EXPECT_EQ(z.aDaneOsobowe[1][26], "Adam Pełnomocnik");
    K().T(6, "Nowakowa");
    K().Oblicz(10);
    EXPECT_EQ(z.aDaneOsobowe[2][3], "Kowalska");
    K().Oblicz(6);
    EXPECT_EQ(z.aDaneOsobowe[2][3], "Nowakowa");

    Zestaw(1);
    K().T(6, "Nowakowa");
    K().Oblicz(6);
    EXPECT_EQ(z.aDaneOsobowe[2][3], "");
}

// PIT-2K answers the PIT/D's owner and keeps no person of its own.
TEST_F(Pit2KTest, OsobaToWlascicielPitD) {
    Zestaw(3, 2);
    EXPECT_FALSE(K().nSklada.has_value());
    EXPECT_EQ(K().KtoSklada(), 2);
    const WpisFormularza* w = ZnajdzWpisFormularza("PIT2K");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->nRodzaj, 7);
    EXPECT_EQ(K().LiczbaPol(), 38);
    EXPECT_EQ(K().PoleLiczbaSub(9), 4);
    EXPECT_EQ(K().PoleLiczbaSub(17), 0);
}

} // namespace
