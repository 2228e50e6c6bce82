// The data-entry wizards driven as the user drives them, on sets of one person, joint and separate.

#include "tests/returns/pit37/PomocPit37.h"

#include "app/przegladarka/FKProstaPrzegladarka.h"
#include "platform/company/Zbiory.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "wizards/filling/KreatorDO.h"
#include "wizards/filling/KreatorDS.h"
#include "wizards/filling/KreatorF.h"
#include "wizards/filling/KreatorOPP.h"
#include "wizards/filling/KreatorUS.h"
#include "wizards/filling/Slowniki.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
std::vector<T*> Kontrolki(Kreator& k) {
    std::vector<T*> w;
    for (const auto& e : k.oKrok->elementy())
        if (auto* o = dynamic_cast<T*>(e.get())) w.push_back(o);
    return w;
}

// Marks record n of the step's list as a click would.
void Zaznacz(Kreator& k, long n) {
    // Exactly one list is expected in the step.
    auto listy = Kontrolki<FKProstaPrzegladarka>(k);
    ASSERT_EQ(listy.size(), 1u);
    // The list's work area is selected so DbGoto moves its record and not another table's.
    DbSelectArea(listy[0]->WorkSpace);
    DbGoto(n);
    // itemMarked does what a click does, so the step reacts as to the user.
    listy[0]->itemMarked();
}

std::string Rekord(const std::string& tabela, long n, const std::string& pole) {
    // The selected area is saved and restored, so reading a table leaves the wizard's area as it
    // was.
    const int poprzedni = Select();
    OTWORZZBIOR(tabela, true, true);
    DbGoto(n);
    // Field values come back padded, so they are trimmed before comparing with the step's text.
    std::string t = ALLTRIM(FieldGet(pole).Tekst());
    ZAMKNIJZBIOR();
    DbSelectArea(poprzedni);
    return t;
}

std::string Katalog(const std::string& nazwa) {
    std::string k = PolaczSciezke(::testing::TempDir(), "kreatory_" + nazwa);
    UtworzKatalog(k);
    // The OPP.DBF left by an earlier run is removed, so each test starts without a user table.
    UsunPlik(PolaczSciezke(k, "OPP.DBF"));
    return k;
}

class Kreatory : public Pit37Test {
protected:
    ZestawPit37 z;
    std::string uzytkownika;
    // Counts calls of the PITDS calculation, to tell whether a wizard recalculated the form.
    int obliczeniaDS = 0;

    void SetUp() override {
        Pit37Test::SetUp();
        for (const char* kod : {"PIT38", "PITDS"}) {
            WpisFormularza w;
            w.cKod = kod;
            w.nRodzaj = 97;
            // Both forms get 70 single-field positions on page 1.
            w.InicjalizujFormularzDane = [this, kod = std::string(kod)](FormularzDane& fd) {
                fd.UstalLiczbePol(70);
                for (int i = 1; i <= 70; ++i) fd.DodajPole(i, 1, i);
                if (kod == "PITDS") {
                    // A second row of the branch and its size, on page 2.
                    fd.DodajPole(10, 2, 1).DodajPole(11, 2, 2);
                    // The callback only counts, so tests can see each recalculation of PITDS.
                    fd.KorzystajZ([this](FormularzDane&, int, int, bool) { ++obliczeniaDS; }, {});
                }
            };
            RejestrujFormularz(std::move(w));
        }
        uzytkownika = Katalog("uzytkownika");
        // The user's dictionaries go to a fresh temp directory, so one test's loaded list does not
        // reach another.
        UstawKatalogiSlownikow("", uzytkownika);
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        WyrejestrujFormularz("PIT38");
        WyrejestrujFormularz("PITDS");
        // The dictionary directories are reset after the test.
        UstawKatalogiSlownikow();
        Pit37Test::TearDown();
    }
    void Wykaz(const std::string& tekst) {
        const std::string plik = PolaczSciezke(uzytkownika, "wykaz.csv");
        ZapiszPlik(plik, tekst);
        // A load that does not replace the table fails the test at once.
        ASSERT_TRUE(WczytajWykazOPP(plik, PolaczSciezke(uzytkownika, "OPP.DBF")).lZastapiono);
    }
};

// ---------------------------------------------------------------- refusal and refresh

TEST_F(Kreatory, BezZestawuZadnegoOkna) {
    // Without an active set every wizard refuses to open.
    oAktywneZestawienie = nullptr;
    EXPECT_FALSE(KreatorUS().init());
    EXPECT_FALSE(KreatorOPP().init());
    EXPECT_FALSE(KreatorDO().init());
    EXPECT_FALSE(KreatorDS().init(1, 10));
}

TEST_F(Kreatory, OdswiezFormularzBezAktywnegoINiepokazanego) {
    FormularzDane& ds = z.Dodaj(1, "PITDS");
    KreatorUS k;
    // Neither an active form nor a shown one is set yet, so nothing is recalculated.
    k.OdswiezFormularz();
    EXPECT_EQ(obliczeniaDS, 0);
    oAktywnyFormularzDane = &ds;
    // An active form that is not shown is still recalculated.
    JestFormularz = false;
    k.OdswiezFormularz();
    EXPECT_GT(obliczeniaDS, 0);
}

// ---------------------------------------------------------------- tax office

struct PrzypadekUS {
    const char* opis;
    int nSklada;
    bool odznaczPodatnika, odznaczMalzonka;
    bool podatnik, malzonek; // written
    // An empty text means the wizard closed right after Next.
    const char* krok;        // the step left shown, "" when the wizard closed at once
};

const std::vector<PrzypadekUS> PrzypadkiUS = {
    {"jedna osoba", 1, false, false, true, false, ""},
    {"wspolnie", 2, false, false, true, true, ""},
    {"osobno, oboje", 3, false, false, true, true, ""},
    {"osobno, tylko malzonek", 3, true, false, false, true, ""},
    {"osobno, nikt", 3, true, true, false, false, "BrakDlaKogo"},
};

class KreatorUSTest : public Kreatory, public ::testing::WithParamInterface<PrzypadekUS> {};

TEST_P(KreatorUSTest, UrzadDlaWybranych) {
    const auto& p = GetParam();
    z.nSklada = p.nSklada;
    // The PIT-37 flag and return of person 1 are set whatever the filing mode.
    z.lPit37[1] = true;
    FormularzDane& fd = z.Dodaj(1);
    oAktywnyFormularzDane = &fd;
    // Record 2 of KODUS holds the office the test marks and expects written.
    const std::string urzad = Rekord("KODUS", 2, "WARTOSC");
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(k.krokPokazany(), "WyborUS");
        auto pola = Kontrolki<POLEZAZNACZENIA>(k);
        // Only separate filing shows a tick box for each person; the other modes show none.
        ASSERT_EQ(pola.size(), p.nSklada == 3 ? 2u : 0u);
        if (p.odznaczPodatnika) pola[0]->selected(false);
        if (p.odznaczMalzonka) pola[1]->selected(false);
        Zaznacz(k, 2);
        EXPECT_EQ(ALLTRIM(Kontrolki<POLEOPISU>(k)[0]->pobierzDana().Tekst()), urzad);
        k.nacisnijDalej();
        // Unticking both leads to BrakDlaKogo. Back stays enabled there so a person can be ticked
        // again, and nothing is written.
        if (*p.krok) {
            EXPECT_EQ(k.krokPokazany(), p.krok);
            EXPECT_TRUE(k.aPrzycisk(1).isEnabled());
            k.nacisnijZakoncz();
        }
    });
    EXPECT_TRUE(KreatorUS().init());
    // Personal item 2 holds the office of each person written; the others stay empty.
    EXPECT_EQ(z.DanaOsobowa(1, 2), p.podatnik ? urzad : "");
    EXPECT_EQ(z.DanaOsobowa(2, 2), p.malzonek ? urzad : "");
    // The open return shows the office at once.
    EXPECT_EQ(fd.Pole(6), p.podatnik ? urzad : "");
}
INSTANTIATE_TEST_SUITE_P(US, KreatorUSTest, ::testing::ValuesIn(PrzypadkiUS));

TEST_F(Kreatory, BrakTabeliKazdegoKreatora) {
    const std::string pusty = Katalog("pusty");
    // The empty directory holds no dictionary tables, so each wizard falls to its one-line end
    // step.
    UstawKatalogiSlownikow(pusty, uzytkownika);
    z.lPit37[1] = true;
    FormularzDane& ds = z.Dodaj(1, "PITDS");
    z.Dodaj(1);
    oAktywnyFormularzDane = &ds;
    const std::vector<std::pair<std::function<bool()>, std::string>> kreatory = {
        {[] { return KreatorUS().init(); }, "Niestety, ale nie odnaleziono informacji o Urzędach Skarbowych."},
        {[] { return KreatorOPP().init(); }, "Niestety, ale nie odnaleziono informacji o Organizacjach Pożytku Publicznego."},
        {[] { return KreatorDS().init(1, 10); }, "Niestety, ale nie odnaleziono informacji o Działach Specjalnych Produkcji Rolnej."},
    };
    for (const auto& [uruchom, linia] : kreatory) {
        testy::PoprowadzKreator([&](Kreator& k) {
            ASSERT_EQ(k.oKrok->linie().size(), 1u);
            EXPECT_EQ(k.oKrok->linie()[0], linia);
            EXPECT_TRUE(k.oKrok->jestKoncowy());
            k.nacisnijZakoncz();
        });
        // init still succeeds, but no office is written and PITDS is not recalculated.
        EXPECT_TRUE(uruchom());
    }
    EXPECT_EQ(z.DanaOsobowa(1, 2), "");
    EXPECT_EQ(obliczeniaDS, 0);
}

// ---------------------------------------------------------------- public-benefit organisation

TEST_F(Kreatory, OPPPustaTabelaIWczytanieWykazu) {
    // The shipped table holds no organisation: the load button brings the list in.
    z.lPit37[1] = true;
    FormularzDane& fd = z.Dodaj(1);
    const std::string plik = PolaczSciezke(uzytkownika, "opublikowany.csv");
    // The row with KRS "x" is skipped, so one organisation loads and one row is skipped. The KRS
    // 12345 is stored padded to ten digits.
    ZapiszPlik(plik, "Wykaz\nLP;KRS;Nazwa OPP;Miejscowość\n1;12345;Fundacja A;Kraków\n2;x;Zła;\n");
    // The test's dialog answers the file prompt with this file.
    DialogiTestu().OdpowiedzPlik(plik);
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(k.krokPokazany(), "BrakOPP");
        auto przyciski = Kontrolki<XbpPushButton>(k);
        ASSERT_EQ(przyciski.size(), 1u);
        EXPECT_EQ(przyciski[0]->caption(), "Wczytaj wykaz…");
        przyciski[0]->activate();
        EXPECT_EQ(k.krokPokazany(), "WyborOPP");
        EXPECT_EQ(dynamic_cast<KreatorOPP&>(k).KomunikatWykazu(), "Wczytano organizacji: 1, pominięto wierszy: 1.");
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorOPP().init());
    EXPECT_EQ(fd.Pole(147), "0000012345");
}

struct PrzypadekOPP {
    const char* opis;
    int nSklada;
    bool pit37Malzonka, pit38;
    std::vector<std::string> lista; // the choice offered; empty when not shown
    const char* wybor;
    std::vector<std::pair<int, std::string>> zapisane; // person and code of the returns written
};

// The choice is offered only when there are several returns, and it starts on "Do wszystkich
// formularzy".
const std::vector<PrzypadekOPP> PrzypadkiOPP = {
    {"jeden formularz", 1, false, false, {}, "", {{1, "PIT37"}}},
    {"kilka, do wszystkich", 1, false, true, {"Do wszystkich formularzy", "Formularz PIT-37", "Formularz PIT-38"},
     "Do wszystkich formularzy", {{1, "PIT37"}, {1, "PIT38"}}},
    {"kilka, jeden", 1, false, true, {"Do wszystkich formularzy", "Formularz PIT-37", "Formularz PIT-38"},
     "Formularz PIT-38", {{1, "PIT38"}}},
    {"osobno", 3, true, false, {"Do wszystkich formularzy", "Formularz PIT-37 podatnika", "Formularz PIT-37 małżonka"},
     "Formularz PIT-37 małżonka", {{2, "PIT37"}}},
};

class KreatorOPPTest : public Kreatory, public ::testing::WithParamInterface<PrzypadekOPP> {};

TEST_P(KreatorOPPTest, ZapisDoWybranych) {
    const auto& p = GetParam();
    // Record 2 of the loaded list is the organisation with KRS 0000000022.
    Wykaz("KRS;NAZWA;MIEJSCOWOSC\n0000000011;Fundacja A;Kraków\n0000000022;Fundacja B;Gdańsk\n");
    z.nSklada = p.nSklada;
    z.lPit37[1] = true;
    z.Dodaj(1);
    // The comma operator sets the flag and adds the return in one statement.
    if (p.pit37Malzonka) z.lPit37[2] = true, z.Dodaj(2);
    if (p.pit38) z.lPit38[1] = true, z.Dodaj(1, "PIT38");
    testy::PoprowadzKreator([&](Kreator& k) {
        if (!p.lista.empty()) {
            EXPECT_EQ(k.krokPokazany(), "WyborFormularza");
            auto* lista = Kontrolki<POLEZWIJANE>(k)[0];
            std::vector<std::string> pozycje;
            for (int i = 1; i <= lista->liczbaPozycji(); ++i) pozycje.push_back(lista->pozycja(i));
            EXPECT_EQ(pozycje, p.lista);
            EXPECT_EQ(lista->pobierzDana().Tekst(), p.lista[0]);
            k.wypelnij(p.wybor);
            k.nacisnijDalej();
        }
        EXPECT_EQ(k.krokPokazany(), "WyborOPP");
        auto* cel = Kontrolki<POLETEKSTOWE>(k)[0];
        // A typed purpose stays on a click of the same row; another organisation empties it.
        cel->wypelnij("  na leczenie ");
        Zaznacz(k, 2);
        EXPECT_EQ(cel->pobierzDana().Tekst(), "");
        cel->wypelnij("  na leczenie ");
        Zaznacz(k, 2);
        EXPECT_EQ(cel->pobierzDana().Tekst(), "  na leczenie ");
        k.nacisnijDalej();
        EXPECT_EQ(k.oKrok->linie()[0], "Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego.");
        EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorOPP().init());
    for (const auto& fd : z.aFormularzDane) {
        // A count of 1 or 0 tells whether this return is among those expected written.
        const bool zapisany = std::count(p.zapisane.begin(), p.zapisane.end(), std::pair<int, std::string>{*fd->nSklada, fd->cFormularz});
        // The KRS sits at 147 in PIT-37 and at 64 in PIT-38, and the purpose two positions later.
        // The purpose is stored trimmed.
        const int krs = fd->cFormularz == "PIT37" ? 147 : 64;
        EXPECT_EQ(fd->Pole(krs), zapisany ? "0000000022" : "") << fd->cFormularz << *fd->nSklada;
        EXPECT_EQ(fd->Pole(krs + 2), zapisany ? "na leczenie" : "") << fd->cFormularz;
        EXPECT_NE(fd->Pole(krs + 1), "999999999");
    }
}
INSTANTIATE_TEST_SUITE_P(OPP, KreatorOPPTest, ::testing::ValuesIn(PrzypadkiOPP));

TEST_F(Kreatory, OPPKwotaWTrybieZwyklymIEksperta) {
    Wykaz("KRS;NAZWA;MIEJSCOWOSC\n0000000011;Fundacja A;Kraków\n");
    for (bool ekspert : {false, true}) {
        z.aFormularzDane.clear();
        z.lPit37[1] = true;
        FormularzDane& fd = z.Dodaj(1);
        // Oblicz is run so that 137 holds 1200, the base of the amount.
        fd.P(52, 40000.50);
        fd.P(56, 1000);
        fd.Oblicz();
        ASSERT_EQ(fd.W(137), 1200);
        // The amount typed in 148 part 1 is 7.
        fd.TSub(148, 1, "7");
        fd.TSub(148, 2, "");
        z.UstawTrybEksperta(ekspert);
        testy::PoprowadzKreator([](Kreator& k) {
            // Next takes the list's first organisation, the only one loaded.
            k.nacisnijDalej();
            k.nacisnijZakoncz();
        });
        EXPECT_TRUE(KreatorOPP().init());
        EXPECT_EQ(fd.Pole(147), "0000000011");
        // 1.5% of 1200 outside expert mode; what the user typed in it.
        EXPECT_EQ(fd.W(148), ekspert ? 7 : 18) << ekspert;
    }
}

TEST_F(Kreatory, OPPBezFormularzy) {
    // With no return flagged the wizard opens on BrakFormularzy; init still succeeds.
    z.lPit36L[1] = false;
    testy::PoprowadzKreator([](Kreator& k) {
        EXPECT_EQ(k.krokPokazany(), "BrakFormularzy");
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorOPP().init());
}

// ---------------------------------------------------------------- personal data

struct PrzypadekDO {
    const char* opis;
    const char* nip;
    const char* pesel;
    // The NIP and PESEL case gives "0", the PESEL-only case "1", and when neither is given the "x"
    // stays.
    const char* wybor; // element 14 after writing; it was "x"
};

const std::vector<PrzypadekDO> PrzypadkiDO = {
    {"NIP i PESEL", "123-456-32-18", "80020112345", "0"},
    {"tylko PESEL", "", "80020112345", "1"},
    {"ani jednego", "", "", "x"},
};

class KreatorDOTest : public Kreatory, public ::testing::WithParamInterface<PrzypadekDO> {};

TEST_P(KreatorDOTest, Element14) {
    const auto& p = GetParam();
    // The "x" shows whether element 14 was written at all.
    z.aDaneOsobowe[1][14] = "x";
    testy::PoprowadzKreator([&](Kreator& k) {
        k.wypelnij(p.nip, "NIP");
        k.wypelnij(p.pesel, "PESEL");
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorDO().init());
    EXPECT_EQ(z.DanaOsobowa(1, 14), p.wybor);
    // The NIP is stored as typed, dashes included.
    EXPECT_EQ(z.DanaOsobowa(1, 1), p.nip);
}
INSTANTIATE_TEST_SUITE_P(DO, KreatorDOTest, ::testing::ValuesIn(PrzypadkiDO));

TEST_F(Kreatory, DOWspolnieKopiaAdresuIDaty) {
    z.nSklada = 2;
    z.lPit37[1] = true;
    FormularzDane& fd = z.Dodaj(1);
    oAktywnyFormularzDane = &fd;
    // The stored text is day, month, year: "01021980" shows as 1 February 1980.
    z.aDaneOsobowe[1][8] = "01021980";
    z.aDaneOsobowe[2][8] = "1980";
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(k.oKrok->pole("DataUrodzenia")->pobierzDana().DataW(), Data::Z(1980, 2, 1));
        EXPECT_EQ(k.oKrok->pole("Kraj")->pobierzDana().Tekst(), "Polska");
        auto* woj = dynamic_cast<POLEZWIJANE*>(k.oKrok->pole("Wojewodztwo"));
        // Polska offers 16 voivodeships. A foreign country empties the list, and " polska " fills
        // it again, so case and spaces are ignored.
        EXPECT_EQ(woj->liczbaPozycji(), 16);
        k.wypelnij(" NIEMCY ", "Kraj");
        EXPECT_EQ(woj->liczbaPozycji(), 0);
        k.wypelnij(" polska ", "Kraj");
        EXPECT_EQ(woj->pozycja(5), "łódzkie");
        k.wypelnij("łódzkie", "Wojewodztwo");
        k.wypelnij("Łódź", "Miejscowosc");
        k.wypelnij("Jan", "Imie");
        // A PESEL being typed leaves the date; a valid one gives it.
        k.wypelnij("0221", "PESEL");
        EXPECT_EQ(k.oKrok->pole("DataUrodzenia")->pobierzDana().DataW(), Data::Z(1980, 2, 1));
        k.wypelnij("02211501235", "PESEL");
        // In the PESEL, month digits 21 give January of a year in the 2000s, so 02211501235 yields
        // 15 January 2002.
        EXPECT_EQ(k.oKrok->pole("DataUrodzenia")->pobierzDana().DataW(), Data::Z(2002, 1, 15));
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "DaneMalzonka");
        // Both stored addresses are empty, so equal: the copy is ticked, the address disabled.
        EXPECT_TRUE(k.oKrok->pole("KopiujDaneAdresowe")->pobierzDana().Logiczna());
        EXPECT_FALSE(dynamic_cast<KontrolkaPola*>(k.oKrok->pole("Miejscowosc"))->isEnabled());
        // A stored text of another length shows an empty date.
        EXPECT_TRUE(k.oKrok->pole("DataUrodzenia")->pobierzDana().DataW().Pusta());
        k.nacisnijDalej();
        EXPECT_EQ(k.oKrok->linie()[0], "Pomyślnie wpisano dane osobowe do zestawienia formularzy.");
        EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorDO().init());
    EXPECT_EQ(z.DanaOsobowa(1, 8), "15012002");
    // The empty date shown for the spouse is written as an empty text.
    EXPECT_EQ(z.DanaOsobowa(2, 8), "");
    // The ticked copy gives the spouse the taxpayer's country, voivodeship and town, the country
    // kept as typed but trimmed.
    for (int o : {1, 2}) {
        EXPECT_EQ(z.DanaOsobowa(o, 24), "polska") << o;
        EXPECT_EQ(z.DanaOsobowa(o, 15), "łódzkie") << o;
        EXPECT_EQ(z.DanaOsobowa(o, 21), "Łódź") << o;
    }
    EXPECT_EQ(z.DanaOsobowa(1, 4), "Jan");
    // The open PIT-37 shows the new data.
    EXPECT_EQ(fd.Pole(1, 3), "02211501235");
}

TEST_F(Kreatory, DOZamkniecieNaKazdymKrokuNicNieZmienia) {
    z.nSklada = 3;
    z.aDaneOsobowe[1][4] = "Anna";
    const auto przed = z.aDaneOsobowe;
    // The wizard is cancelled on its first step and after one Next; the stored data must equal the
    // copy both times.
    for (int kroki : {0, 1}) {
        testy::PoprowadzKreator([&](Kreator& k) {
            k.wypelnij("Ewa", "Imie");
            for (int i = 0; i < kroki; ++i) k.nacisnijDalej();
            k.wypelnij("Piotr", "Imie");
            k.nacisnijAnuluj();
        });
        EXPECT_TRUE(KreatorDO().init());
        EXPECT_TRUE(z.aDaneOsobowe == przed) << kroki;
    }
}

TEST_F(Kreatory, DOJednaOsobaNieDotykaMalzonka) {
    z.aDaneOsobowe[2][13] = "80020112345";
    const auto malzonek = z.aDaneOsobowe[2];
    testy::PoprowadzKreator([](Kreator& k) {
        // An emptied birth date is written as an empty text.
        k.wypelnij("", "DataUrodzenia");
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        k.nacisnijWstecz();
        EXPECT_EQ(k.krokPokazany(), "Koniec"); // Back is disabled after a write
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorDO().init());
    EXPECT_EQ(z.DanaOsobowa(1, 8), "");
    // With one person filing, the spouse's data, PESEL included, is left as it was.
    EXPECT_TRUE(z.aDaneOsobowe[2] == malzonek);
    // The default country, Polska, is written when the user does not change it.
    EXPECT_EQ(z.DanaOsobowa(1, 24), "Polska");
}

// ---------------------------------------------------------------- special branches

TEST_F(Kreatory, DSDzial7INaglowkiOdrzucone) {
    FormularzDane& ds = z.Dodaj(1, "PITDS");
    oAktywnyFormularzDane = &ds;
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(k.krokPokazany(), "WyborDS");
        // The empty branch opens on the first record, a heading: Next does nothing.
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "WyborDS");
        Zaznacz(k, 55); // the empty row "-"
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "WyborDS");
        // Record 10 is branch 07, whose size is counted in m2.
        Zaznacz(k, 10); // branch 07
        EXPECT_EQ(Kontrolki<NAPIS>(k)[0]->caption(), "m2");
        // 12.5 is written with two decimals, as "12.50".
        k.wypelnij(12.5);
        k.nacisnijDalej();
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
        k.nacisnijZakoncz();
    });
    EXPECT_TRUE(KreatorDS().init(2, 1));
    // Positions 10 and 11 are written on page 2, while page 1 of position 10 stays empty.
    EXPECT_EQ(ds.Pole(10, 2), "07");
    EXPECT_EQ(ds.Pole(11, 2), "12.50");
    EXPECT_EQ(ds.Pole(10, 1), "");
    EXPECT_GT(obliczeniaDS, 0);
    // Opened again on the row, the list stands on its branch; closing writes nothing.
    const int obliczenia = obliczeniaDS;
    // The reopened list shows branch 07's unit. Cancelling after marking another record neither
    // writes nor recalculates.
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(Kontrolki<NAPIS>(k)[0]->caption(), "m2");
        Zaznacz(k, 3);
        k.nacisnijAnuluj();
    });
    EXPECT_TRUE(KreatorDS().init(2, 1));
    EXPECT_EQ(ds.Pole(10, 2), "07");
    EXPECT_EQ(obliczeniaDS, obliczenia);
}

TEST_F(Kreatory, DSInnyFormularzNieOtwiera) {
    z.lPit37[1] = true;
    // The active form is a PIT-37, not a PITDS, so the wizard refuses to open.
    oAktywnyFormularzDane = &z.Dodaj(1);
    EXPECT_FALSE(KreatorDS().init(1, 10));
}

} // namespace
