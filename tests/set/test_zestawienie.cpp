/*
 * Checks the set object on its own, without any file: its starting values, what each reset clears
 * and what it keeps, the friendly form names, the suggested name, which forms count as joint,
 * expert mode, copying the address to the spouse, the list of form codes, and the single active
 * set with its active form. Person arrays and per-person flags are indexed 1 and 2 for the
 * taxpayer and the spouse. Every test that creates forms declares a FormularzeTestowe before its
 * set.
 */
#include "PomocZestawu.h"

#include "forms/data/GlobalneDanych.h"

#include <gtest/gtest.h>

namespace {

TEST(Zestawienie, NowyZestawMaWartosciPoczatkowe) {
    FormularzZestawienie z;
    EXPECT_EQ(z.nSklada, 1);
    EXPECT_EQ(z.cRok, "2024");
    EXPECT_EQ(z.nOpcjaWspolnegoRozliczania, 1);
    EXPECT_EQ(z.nPitDKogo, 1);
    EXPECT_EQ(z.nPitDGdzie, 1);
    EXPECT_FALSE(z.Zainicjalizowany());
    EXPECT_TRUE(z.aFormularzDane.empty());
    for (int p = 1; p <= 2; ++p) {
        // Fields 1 to 30 of each person start empty, except field 14, which starts as "0". The
        // streamed person and field numbers make a failure point at the exact cell.
        for (int i = 1; i <= 30; ++i) EXPECT_EQ(z.aDaneOsobowe[p][i], i == 14 ? "0" : "") << p << "/" << i;
        EXPECT_FALSE(z.lPit37[p]);
        EXPECT_EQ(z.nPit36PitB[p], 0);
        EXPECT_TRUE(z.aPit11[p].empty());
    }
    // The child-relief results start in a fixed seven-element shape: numeric pairs at zero, two
    // pairs of empty values, and an empty last element. Comparing the whole value catches any
    // element that is added, dropped or reordered.
    EXPECT_EQ(z.aDzieciUZ.Tablica(), Wartosc(Tablica{Tablica{0, 0}, Tablica{Wartosc(), Wartosc()}, Tablica{0, 0},
                                                     Tablica{0, 0}, Tablica{Wartosc(), Wartosc()}, Tablica{0, 0},
                                                     Wartosc()}));
}

TEST(Zestawienie, WyczyscWracaDoStanuNowegoZestawu) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.nSklada = 3;
    z.lPit37 = {true, true};
    z.aDaneOsobowe[2][3] = "Nowak";
    z.cTXUID = "x";
    z.StworzFormularze();
    // The pointer is taken before Wyczysc so that it can be read after the reset. This checks that
    // clearing the set's form list does not destroy a form that a caller still points at.
    FormularzDane* pit37 = z.ZnajdzFormularz(1, "PIT37");
    z.Wyczysc();
    EXPECT_EQ(z.nSklada, 1);
    EXPECT_FALSE(z.lPit37[2]);
    EXPECT_EQ(z.aDaneOsobowe[2][3], "");
    // Wyczysc puts field 14 back to its starting "0" rather than leaving it empty like the other
    // fields.
    EXPECT_EQ(z.aDaneOsobowe[2][14], "0");
    EXPECT_EQ(z.cTXUID, "");
    EXPECT_TRUE(z.aFormularzDane.empty());
    EXPECT_FALSE(z.Zainicjalizowany());
    EXPECT_EQ(pit37->cFormularz, "PIT37") << "a form held by a caller stays a valid object";
}

TEST(Zestawienie, NazwyPrzyjazne) {
    const std::pair<const char*, const char*> nazwy[] = {
        {"PIT36L", "Pit-36L"}, {"PIT36", "Pit-36"}, {"DSF1", "DSF-1"}, {"PIT28B", "Pit-28/B"},
        {"ORDZU", "Ord-ZU"},   {"PIT2K", "Pit-2K"}, {"pit37", "pit37"}, {"", ""}, {"PIT37 ", "PIT37 "},
    };
    // Only the exact upper-case codes are translated. A lower-case code, an empty string and a
    // code with a trailing blank all come back unchanged.
    for (const auto& [kod, nazwa] : nazwy) EXPECT_EQ(FormularzZestawienie::TlumaczNazweNaPrzyjazna(kod), nazwa) << kod;
}

TEST(Zestawienie, SugerowanaNazwa) {
    struct Przypadek {
        int sklada;
        const char *nazwisko1, *imie1, *nazwisko2, *imie2, *wynik;
    };
    // The name is the first person's surname and first name, then the spouse's two fields when
    // nSklada is 2 or 3, then the year from cRok. When every field that would be used is empty or
    // blank, the generic title with the year is used instead. For example, case 5 has nSklada 1,
    // so the named spouse is ignored and the result is "Zestawienie roczne 2024". An empty field
    // still leaves its separating space, as cases 3 and 4 show.
    const Przypadek przypadki[] = {
        {1, "Kowalski", "Jan", "Nowak", "Anna", "Kowalski Jan 2024"},
        {2, "Kowalski", "Jan", "Nowak", "Anna", "Kowalski Jan Nowak Anna 2024"},
        {3, "Kowalski", "Jan", "", "Anna", "Kowalski Jan  Anna 2024"},
        {1, "", "Jan", "", "", " Jan 2024"},
        {1, "", "", "Nowak", "Anna", "Zestawienie roczne 2024"},
        {2, "", "", "", "", "Zestawienie roczne 2024"},
        {3, " ", "", "", " ", "Zestawienie roczne 2024"},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        z.nSklada = p.sklada;
        z.aDaneOsobowe[1][3] = p.nazwisko1;
        z.aDaneOsobowe[1][4] = p.imie1;
        z.aDaneOsobowe[2][3] = p.nazwisko2;
        z.aDaneOsobowe[2][4] = p.imie2;
        EXPECT_EQ(z.SugerowanaNazwa(), p.wynik);
    }
}

TEST(Zestawienie, CzySkladanyWspolnie) {
    FormularzZestawienie z;
    for (int sklada : {1, 2, 3}) {
        z.nSklada = sklada;
        // PITO and PIT37 are joint only when nSklada is 2. PITD is joint for every nSklada, and
        // PIT36L and PIT28 never are.
        EXPECT_EQ(z.CzySkladanyWspolnie("PITO"), sklada == 2);
        EXPECT_EQ(z.CzySkladanyWspolnie("PIT37"), sklada == 2);
        EXPECT_TRUE(z.CzySkladanyWspolnie("PITD"));
        EXPECT_FALSE(z.CzySkladanyWspolnie("PIT36L"));
        EXPECT_FALSE(z.CzySkladanyWspolnie("PIT28"));
    }
}

TEST(Zestawienie, WyczyscFormularzeZostawiaOsobyIFormularze) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 1;
    z.aDaneOsobowe[1][3] = "Kowalski";
    z.StworzFormularze();
    z.ZnajdzFormularz(1, "PIT37")->T(1, "100");
    z.aDzieci.resize(2);
    z.aPit11[1].push_back(Tablica{"x", 1, Tablica{}, Tablica{}});
    z.aDzieciUZ.nNalezna[1] = 5;
    // WyczyscFormularze keeps the forms and their attachment links, and it keeps the personal
    // data. It empties the field values, aDzieci, the aPit11 lists and the child-relief results.
    z.WyczyscFormularze();
    EXPECT_EQ(Opisy(z), (std::vector<std::string>{"1 PIT37 - -", "1 PITO 1 PIT37"}));
    EXPECT_EQ(z.ZnajdzFormularz(1, "PIT37")->Pole(1), "");
    EXPECT_EQ(z.aDaneOsobowe[1][3], "Kowalski");
    EXPECT_TRUE(z.aDzieci.empty());
    EXPECT_TRUE(z.aPit11[1].empty());
    EXPECT_EQ(z.aDzieciUZ, WynikiUlgiNaDzieci{});
}

TEST(Zestawienie, TrybEksperta) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.StworzFormularze();
    FormularzDane& f = *z.ZnajdzFormularz(1, "PIT37");
    f.T(1, "500");
    f.Ogr(1, 200);
    // Switching expert mode on leaves field 1 showing "200.00" with an empty cOgraniczenie.
    // Switching it back off does not restore the earlier state.
    z.UstawTrybEksperta(true);
    EXPECT_TRUE(z.lTrybEksperta);
    EXPECT_EQ(f.Pole(1), "200.00") << "the capped value is baked in";
    EXPECT_EQ(f.aPole[1][1].cOgraniczenie, "");
    z.UstawTrybEksperta(false);
    EXPECT_EQ(f.Pole(1), "200.00");
}

TEST(Zestawienie, KopiujAdresIListaKodow) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    for (int i = 1; i <= 30; ++i) z.aDaneOsobowe[1][i] = "p" + std::to_string(i);
    z.KopiujDaneAdresowePodatnikaDoMalzonka();
    // Only fields 15 to 25 are copied to the spouse. Field 14 keeps its starting "0", and every
    // other field stays empty.
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(z.aDaneOsobowe[2][i], i >= 15 && i <= 25 ? "p" + std::to_string(i) : i == 14 ? "0" : "");

    EXPECT_TRUE(z.PobierzTabliceIdFormularzy().empty());
    z.StworzFormularz(1, "PIT36");
    z.StworzFormularz(1, "PITB", 1, "PIT36");
    z.StworzFormularz(1, "PITB", 2, "PIT36");
    z.StworzFormularz(1, "PITO", 1, "PIT36");
    // Each form code appears once, so the two PITB copies give a single entry.
    EXPECT_EQ(z.PobierzTabliceIdFormularzy(), (std::vector<std::string>{"PIT36", "PITB", "PITO"}));
}

TEST(Zestawienie, AktywneZestawienieJestJednoINieZostawiaFormularza) {
    FormularzeTestowe formularze;
    auto z = std::make_unique<FormularzZestawienie>();
    z->lPit37[1] = true;
    z->StworzFormularze();
    FormularzZestawienie* wsk = z.get();
    // Ownership moves into UstawAktywneZestawienie, and the raw pointer stays usable while that
    // set is the active one.
    UstawAktywneZestawienie(std::move(z));
    EXPECT_EQ(oAktywneZestawienie, wsk);
    wsk->AktywizujFormularz(1, "PIT37");
    ASSERT_NE(oAktywnyFormularzDane, nullptr);
    // Replacing the active set also clears oAktywnyFormularzDane, so no form of the closed set is
    // left active.
    UstawAktywneZestawienie(std::make_unique<FormularzZestawienie>());
    EXPECT_EQ(oAktywnyFormularzDane, nullptr) << "the form of a closed set is not left active";
    EXPECT_EQ(oAktywneZestawienie, AktywneZestawienie());
    // ZabierzAktywneZestawienie leaves no set active, which the next line reads back through
    // oAktywneZestawienie.
    ZabierzAktywneZestawienie();
    EXPECT_EQ(oAktywneZestawienie, nullptr);
}

} // namespace
