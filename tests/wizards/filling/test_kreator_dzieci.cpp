// The children wizard over its PIT/O base: which returns can be chosen, the children written into
// the set and laid out over the PIT/O copies, the grid's cells and the window of one child's months
// and limits. PIT-37 and PIT/O are the real ones; PIT-36, PIT-36L, PIT-28, PIT-38 and PIT-39 are
// stand-ins with positions only.

#include "tests/attachments/pito/PomocPitO.h"

#include "app/globalne/Uslugi.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/core/OknoModalne.h"
#include "platform/runtime/FormatDaty.h"
#include "wizards/filling/KreatorDzieci.h"
#include "wizards/filling/PrzegladarkaDzieci.h"
#include "wizards/filling/Rejestracja.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {
// Scans the elements of the step now shown and returns the first one whose dynamic type is T, or
// nullptr if there is none. Tests use it to find the spinner, the choice list or the children grid
// without relying on their position in the step.
template <typename T> T* Kontrolka_(Kreator& k) {
    for (const auto& e : k.oKrok->elementy())
        if (auto* o = dynamic_cast<T*>(e.get())) return o;
    return nullptr;
}

// A valid PESEL of 5 March 2018 (month 23: the 2000s), and the same with a wrong check digit.
const char* const PeselPoprawny = "18230512349";

// Fixture over the PIT/O base. Tests that loop over cases call TearDown and then SetUp before each
// case, so every case starts from the same registrations, observer and date format.
class KreatorDzieciTest : public PitOTest {
protected:
    // The modal-window observer that was installed before SetUp, put back in TearDown.
    std::function<void(OknoModalne&)> poprzedni;
    // The date format in force before SetUp, restored in TearDown so later tests see it unchanged.
    std::string formatDaty;

    void SetUp() override {
        PitOTest::SetUp();
        // PIT-38 and PIT-39 are registered from their standard entries, each with form data of 10
        // fields. TearDown unregisters them under the same codes.
        for (const char* kod : {"PIT38", "PIT39"}) {
            WpisFormularza w = *WpisStandardowy(kod);
            w.InicjalizujFormularzDane = [](FormularzDane& fd) { fd.UstalLiczbePol(10); };
            RejestrujFormularz(std::move(w));
        }
        // An empty observer replaces the current one, so modal windows opened outside OtworzOkno
        // reach no test code.
        poprzedni = UstawObserwatoraOknaModalnego({});
        formatDaty = FormatDaty();
        // Expected texts such as "DD-MM-RRRR" and "05-03-2018" depend on this dash-separated
        // day-month-year format.
        SETDATEFORMAT("dd-mm-yyyy");
        // KomorkiSiatki expects image 9 for a set disability flag and image 0 for an unset one,
        // which are the first members given here.
        XbpBitmapYes = {9, 0.75};
        XbpBitmapNo = {0, 1.0};
    }
    // Undoes SetUp in reverse order: date format, observer, the two registrations, then the base.
    void TearDown() override {
        SETDATEFORMAT(formatDaty);
        UstawObserwatoraOknaModalnego(poprzedni);
        WyrejestrujFormularz("PIT38");
        WyrejestrujFormularz("PIT39");
        PitOTest::TearDown();
    }
    // The set of nSklada with the returns of each person.
    void Sklad(int nSklada, const std::vector<std::string>& podatnik, const std::vector<std::string>& malzonek = {}) {
        // Clears the forms, the children, every per-return flag and every PIT/O counter, so the
        // returns added below are the only ones in the set. Person 1 gets the taxpayer's codes and
        // person 2 the spouse's. nSklada is 1 for one person, 2 for spouses filing jointly and 3
        // for spouses filing separately, as the case descriptions in StronyWyboruZwrotu show.
        z.Wyczysc();
        z.aFormularzDane.clear();
        z.aDzieci.clear();
        z.lPit28 = z.lPit36 = z.lPit36L = z.lPit37 = z.lPit38 = z.lPit39 = {};
        z.nPit28PitO = z.nPit36PitO = z.nPit36LPitO = z.nPit37PitO = {};
        z.nSklada = nSklada;
        z.lInicjalizacja = false;
        for (const auto& k : podatnik) z.DodajFormularz(1, k);
        for (const auto& k : malzonek) z.DodajFormularz(2, k);
    }
    // A PIT-37 with income and a tax the child relief can use.
    void Pit37ZPodatkiem(int kto = 1) {
        // Writes into fields 52 and 132 of the chosen person's return; kto 1 is the taxpayer and 2
        // the spouse.
        FormularzDane& p = Zwrot(kto);
        p.P(52, 300000);
        p.P(132, 60000);
    }
    // Resizing drops any children past n and adds default records, then names them "Dziecko1" to
    // "Dziecko<n>".
    void Nazwij(int n) {
        z.aDzieci.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) z.aDzieci[static_cast<size_t>(i)].cImie = "Dziecko" + std::to_string(i + 1);
    }
    // Drives the wizard from its count step: n children, the grid given to f, then to the end.
    std::vector<std::string> Przeprowadz(int n, std::function<void(PrzegladarkaDzieci&)> f = {}) {
        // Runs the wizard through exactly three steps: count, data, end. With zero children the
        // data step has no grid and a single line of text. The callback is registered with
        // PoprowadzKreator first and runs once KreatorDzieci().init() shows the wizard. The end
        // step's lines are returned for the caller to check.
        std::vector<std::string> linie;
        testy::PoprowadzKreator([&](Kreator& k) {
            ASSERT_EQ(k.krokPokazany(), "LiczbaDzieci");
            auto* licznik = Kontrolka_<POLEOBROTOWE>(k);
            ASSERT_TRUE(licznik);
            licznik->wypelnij(n);
            ASSERT_TRUE(k.nacisnijDalej());
            ASSERT_EQ(k.krokPokazany(), "DaneDzieci");
            auto* g = Kontrolka_<PrzegladarkaDzieci>(k);
            if (n == 0) {
                EXPECT_FALSE(g);
                EXPECT_EQ(k.oKrok->linie(), std::vector<std::string>{"Nie wybrano dzieci."});
            } else {
                ASSERT_TRUE(g);
                EXPECT_EQ(g->liczbaWierszy(), n);
                if (f) f(*g);
            }
            ASSERT_TRUE(k.nacisnijDalej());
            EXPECT_EQ(k.krokPokazany(), "Koniec");
            linie = k.oKrok->linie();
            // Button 1 is disabled on the end step, leaving finishing as the way out.
            EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
            EXPECT_TRUE(k.nacisnijZakoncz());
        });
        EXPECT_TRUE(KreatorDzieci().init());
        return linie;
    }
    void Wpisz(PrzegladarkaDzieci& g, int r, int c, const Wartosc& x) {
        // Selecting a cell opens its editor in oXbp. Closing the cell is what writes the value
        // into the grid, as the changed cell texts in KomorkiSiatki show.
        g.wybierzKomorke(r, c);
        ASSERT_TRUE(g.oXbp);
        g.oXbp->kontrolka().wypelnij(x);
        g.zamknijKomorke();
    }
};

// ---------------------------------------------------------------- the base

struct PrzypadekWyboru {
    // Shown through SCOPED_TRACE so that a failure names its case.
    const char* opis;
    // 1 for one person, 2 jointly, 3 separately, as in Sklad.
    int nSklada;
    std::vector<std::string> podatnik, malzonek;
    std::vector<std::string> kroki;        // the steps shown before the count, or "NieMaJakOdliczyc"
    std::vector<std::string> zdania;       // their sentences
    std::vector<std::string> pozycjePierwszej; // the first choice's entries
};

// Checks the choice pages shown before the count step. A lone PIT-37 shows none. Spouses filing
// separately get one page per person, but only if that person has more than one return. Filing
// jointly offers only the taxpayer's returns. A set that has only PIT-38 and PIT-39 reaches a dead
// end.
TEST_F(KreatorDzieciTest, StronyWyboruZwrotu) {
    const std::string w = "Wybierz formularz podatkowy, do którego ma być zastosowane odliczenie";
    const std::vector<PrzypadekWyboru> przypadki{
        {"one person, PIT-37 alone: no choice", 1, {"PIT37"}, {}, {}, {}, {}},
        {"PIT-28 and PIT-36: PIT-28 first", 1, {"PIT36", "PIT28"}, {}, {"PitODoKtoregoFormularzaDlaPodatnika"},
         {w + "."}, {"Pit-28", "Pit-36"}},
        {"separately: a page per person", 3, {"PIT36", "PIT37"}, {"PIT28", "PIT37"},
         {"PitODoKtoregoFormularzaDlaPodatnika", "PitODoKtoregoFormularzaDlaMalzonka"},
         {w + " dla podatnika.", w + " dla małżonka."}, {"Pit-36 podatnika", "Pit-37 podatnika"}},
        {"separately, the spouse with one return: no spouse page", 3, {"PIT36", "PIT37"}, {"PIT37"},
         {"PitODoKtoregoFormularzaDlaPodatnika"}, {w + " dla podatnika."}, {"Pit-36 podatnika", "Pit-37 podatnika"}},
        {"jointly: the taxpayer's returns only", 2, {"PIT36", "PIT37"}, {}, {"PitODoKtoregoFormularzaDlaPodatnika"},
         {w + "."}, {"Pit-36", "Pit-37"}},
        {"PIT-38 and PIT-39 only", 1, {"PIT38", "PIT39"}, {}, {"NieMaJakOdliczyc"},
         {"Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy."}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Resets the fixture so each case starts from fresh registrations and an empty set.
        TearDown();
        SetUp();
        Sklad(p.nSklada, p.podatnik, p.malzonek);
        testy::PoprowadzKreator([&](Kreator& k) {
            for (size_t i = 0; i < p.kroki.size(); ++i) {
                ASSERT_EQ(k.krokPokazany(), p.kroki[i]);
                // Only the first line of each page is compared with the expected sentence.
                EXPECT_EQ(k.oKrok->linie().at(0), p.zdania[i]);
                if (i == 0 && !p.pozycjePierwszej.empty()) {
                    auto* lista = Kontrolka_<POLEWYBORUNUMERU>(k);
                    ASSERT_TRUE(lista);
                    std::vector<std::string> pozycje;
                    // List entries are numbered from 1 up to liczbaPozycji().
                    for (int n = 1; n <= lista->liczbaPozycji(); ++n) pozycje.push_back(lista->pozycja(n));
                    EXPECT_EQ(pozycje, p.pozycjePierwszej);
                    // The first entry is preselected on entry to the page.
                    EXPECT_EQ(lista->pobierzDana(), Wartosc(1));
                }
                // On the dead-end page button 1 is disabled, so the test finishes there and skips
                // the count step.
                if (p.kroki[i] == "NieMaJakOdliczyc") {
                    EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
                    EXPECT_TRUE(k.nacisnijZakoncz());
                    return;
                }
                ASSERT_TRUE(k.nacisnijDalej());
            }
            EXPECT_EQ(k.krokPokazany(), "LiczbaDzieci");
            // Cancelling at the count step means no PIT/O may be created, which the check after
            // init confirms.
            k.nacisnijAnuluj();
        });
        EXPECT_TRUE(KreatorDzieci().init());
        // Whether the run ends by cancelling or by finishing at the dead end, no PIT/O copy may
        // have been counted for the taxpayer.
        EXPECT_EQ(z.nPit28PitO[1] + z.nPit36PitO[1] + z.nPit37PitO[1], 0) << "nothing added before the end";
    }
}

// Calls WybierzPitO without the wizard. With false it returns nullptr and adds nothing. With true
// it creates attachment number 1 once, and later calls return that same form.
TEST_F(KreatorDzieciTest, WybierzPitOBezKreatora) {
    Sklad(1, {"PIT37"});
    KreatorDzieci k;
    k.lOsobno = true;
    EXPECT_EQ(k.WybierzPitO(false), nullptr);
    EXPECT_EQ(z.nPit37PitO[1], 0);
    // The second argument picks the person. The spouse has no returns in this set, so no PIT/O can
    // be chosen or made for them.
    EXPECT_EQ(k.WybierzPitO(true, 2), nullptr) << "the spouse's list is empty";
    FormularzDane* o = k.WybierzPitO(true);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->nZalacznikNr, 1);
    EXPECT_EQ(z.nPit37PitO[1], 1);
    EXPECT_EQ(k.WybierzPitO(true), o) << "an existing PIT/O gets no further copy";
    // A second PIT/O is added by hand to the PIT-37, which raises the counter to 2. Asking for
    // copy 3 then gives nullptr and leaves the counter at 2.
    z.DodajFormularz(1, "PITO", "PIT37");
    EXPECT_EQ(k.WybierzPitO(true, 1, 3), nullptr);
    EXPECT_EQ(z.nPit37PitO[1], 2);
}

// Entry 2 on the choice page is "Pit-36", because PIT-28 is listed first. The PIT/O therefore goes
// to PIT-36, and PIT-28 gets none.
TEST_F(KreatorDzieciTest, WybranaPozycjaNazywaZwrot) {
    Sklad(1, {"PIT28", "PIT36"});
    testy::PoprowadzKreator([&](Kreator& k) {
        ASSERT_EQ(k.krokPokazany(), "PitODoKtoregoFormularzaDlaPodatnika");
        Kontrolka_<POLEWYBORUNUMERU>(k)->wypelnij(2);
        ASSERT_TRUE(k.nacisnijDalej());
        // Zero children, then Next through the data step and the end step.
        Kontrolka_<POLEOBROTOWE>(k)->wypelnij(0);
        ASSERT_TRUE(k.nacisnijDalej());
        ASSERT_TRUE(k.nacisnijDalej());
        k.nacisnijZakoncz();
    });
    KreatorDzieci().init();
    EXPECT_EQ(z.nPit36PitO[1], 1);
    EXPECT_EQ(z.nPit28PitO[1], 0);
}

// ---------------------------------------------------------------- the wizard

TEST_F(KreatorDzieciTest, LiczbaDzieciKopieIWiersze) {
    // n children and the number of PIT/O copies expected for them.
    struct P {
        int n, kopie;
    };
    // Each copy holds 8 children, and there is always at least one copy. So 0 and 3 children need
    // 1 copy, 9 need 2, and 17 need 3.
    for (const P p : {P{0, 1}, P{3, 1}, P{9, 2}, P{17, 3}}) {
        SCOPED_TRACE(p.n);
        TearDown();
        SetUp();
        Sklad(1, {"PIT37"});
        Pit37ZPodatkiem();
        Przeprowadz(p.n, [&](PrzegladarkaDzieci& g) {
            for (int r = 1; r <= p.n; ++r) Wpisz(g, r, 2, "Dziecko" + std::to_string(r));
        });
        ASSERT_EQ(z.aDzieci.size(), static_cast<size_t>(p.n));
        ASSERT_EQ(z.nPit37PitO[1], p.kopie);
        for (int i = 1; i <= 8 * p.kopie; ++i) {
            // Child i goes to copy (i-1)/8+1 at position 70+(i-1)%8. For example, child 9 is at
            // position 70 of copy 2, and child 17 is at position 70 of copy 3. Slots with no child
            // stay empty.
            const FormularzDane& k = Kopia((i - 1) / 8 + 1);
            const int poz = 70 + (i - 1) % 8;
            EXPECT_EQ(k.Pole(poz, 2), i <= p.n ? "Dziecko" + std::to_string(i) : "") << i;
        }
        // 12 months each: 92.67, 92.67, 166.67, then 225 a month.
        double ulga = 0;
        // For 3 children the sum is 12*(92.67+92.67+166.67) = 4224.12.
        for (int i = 1; i <= p.n; ++i) ulga += 12 * (i <= 2 ? 92.67 : i == 3 ? 166.67 : 225.0);
        // The first copy's field 50 holds the relief for all children, even those written on later
        // copies, and field 51 stays 0.
        EXPECT_NEAR(Kopia().W(50), ulga, 0.005);
        EXPECT_DOUBLE_EQ(Kopia().W(51), 0);
    }
}

TEST_F(KreatorDzieciTest, MniejWierszyObcinaListe) {
    Sklad(1, {"PIT37"});
    Pit37ZPodatkiem();
    Nazwij(5);
    // The grid starts from the first two of the five stored children, and row 2 keeps its stored
    // name.
    Przeprowadz(2, [](PrzegladarkaDzieci& g) { EXPECT_EQ(g.tekstKomorki(2, 2), "Dziecko2"); });
    ASSERT_EQ(z.aDzieci.size(), 2u);
    EXPECT_EQ(z.aDzieci[1].cImie, "Dziecko2");
    // Position 72 would hold a third child. It is empty because the list was cut to two.
    EXPECT_TRUE(Kopia().Pole(72, 2).empty());
    // 2 children × 12 months × 92.67 = 2224.08.
    EXPECT_NEAR(Kopia().W(50), 2 * 12 * 92.67, 0.005);
}

TEST_F(KreatorDzieciTest, MalzonkowieOsobnoJedenBezMiesiecy) {
    Sklad(3, {"PIT37"}, {"PIT37"});
    Pit37ZPodatkiem(1);
    Pit37ZPodatkiem(2);
    Przeprowadz(1, [&](PrzegladarkaDzieci& g) {
        Wpisz(g, 1, 2, "Ala");
        // The spouse claims no month.
        Tablica& m = g.aArray[0].Elementy()[5].Elementy();
        for (auto& x : m) x = false;
    });
    EXPECT_EQ(z.nPit37PitO[1], 1);
    // A person who claims no month gets no PIT/O, even with a PIT-37 and tax to reduce.
    EXPECT_EQ(z.nPit37PitO[2], 0) << "no month: no PIT/O for the spouse";
    EXPECT_EQ(Kopia(1, "PIT37", 1).Pole(70, 2), "Ala");
    EXPECT_GT(Kopia(1, "PIT37", 1).W(50), 0);
}

TEST_F(KreatorDzieciTest, Pit28IPit36LBezUlgi) {
    for (const char* kod : {"PIT28", "PIT36L"}) {
        SCOPED_TRACE(kod);
        TearDown();
        SetUp();
        Sklad(1, {kod});
        // The name of the return as it appears in the end step's note.
        const std::string nazwa = kod == std::string("PIT28") ? "PIT-28" : "PIT-36L";
        const auto linie = Przeprowadz(1, [&](PrzegladarkaDzieci& g) { Wpisz(g, 1, 4, PeselPoprawny); });
        const std::vector<std::string> oczekiwane{
            "Pomyślnie wpisano dane dzieci do zestawienia.", "",
            "Proszę pamiętać że dla " + nazwa + " nie można zastosować ulgi na dzieci",
            "Dane dzieci wprowadzamy jedynie w celu udzielenia informacji o dzieciach uprawnionych",
            "do ulgi dla rodzin 4+"};
        EXPECT_EQ(linie, oczekiwane);
        // On these returns the PESEL is written into column 1 of position 70, whereas
        // LiczbaDzieciKopieIWiersze finds names in column 2.
        EXPECT_EQ(Kopia(1, kod).Pole(70, 1), PeselPoprawny);
    }
}

TEST_F(KreatorDzieciTest, JednoDzieckoINiekompletne) {
    Sklad(1, {"PIT37"});
    Pit37ZPodatkiem();
    // A first name and a surname without a date: incomplete.
    auto linie = Przeprowadz(1, [&](PrzegladarkaDzieci& g) {
        Wpisz(g, 1, 2, "Ala");
        Wpisz(g, 1, 3, "Nowak");
    });
    // Lines: the success line, a blank, seven lines of the one-child note, a blank, then three
    // lines that start with the incomplete-data message at index 10.
    ASSERT_EQ(linie.size(), 1u + 1 + 7 + 1 + 3);
    EXPECT_EQ(linie[2], "Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za 2024 r. przysługuje,");
    EXPECT_EQ(linie[5], "                         (łączne dochody podatnika i jego małżonka),");
    EXPECT_EQ(linie[10], "Dane dotyczące dzieci są niekompletne.");
    // A PESEL alone is complete; two children: no income note.
    linie = Przeprowadz(2, [&](PrzegladarkaDzieci& g) {
        // The second child's PESEL differs from PeselPoprawny, yet the end step still shows only
        // the success line.
        Wpisz(g, 1, 4, PeselPoprawny);
        Wpisz(g, 2, 4, "12345678901");
    });
    EXPECT_EQ(linie, std::vector<std::string>{"Pomyślnie wpisano dane dzieci do zestawienia."});
}

TEST_F(KreatorDzieciTest, ZamkniecieNaKazdymKrokuNicNieZmienia) {
    // The taxpayer has two returns, so a choice page comes first. The spouse has one, so no spouse
    // page is shown. The steps are therefore the choice page, the count and the data. krok 0, 1
    // and 2 cancel on each of them in turn.
    Sklad(3, {"PIT28", "PIT37"}, {"PIT37"});
    Nazwij(2);
    z.aDzieci[0].cDataUrodzenia = "05032018";
    // A copy of the children taken before any run, compared with the set after each cancelled run.
    const std::vector<WierszDzieci> przed = z.aDzieci;
    for (int krok = 0; krok < 3; ++krok) {
        SCOPED_TRACE(krok);
        testy::PoprowadzKreator([&](Kreator& k) {
            for (int i = 0; i < krok; ++i) {
                if (k.krokPokazany() == "DaneDzieci") {
                    auto* g = Kontrolka_<PrzegladarkaDzieci>(k);
                    ASSERT_TRUE(g);
                    Wpisz(*g, 1, 2, "Inne");
                    Wpisz(*g, 1, 5, Data::Z(2020, 1, 1));
                }
                ASSERT_TRUE(k.nacisnijDalej());
            }
            // Edits the grid on the step where the run is cancelled, so that a change exists which
            // must not be saved.
            if (k.krokPokazany() == "DaneDzieci") Wpisz(*Kontrolka_<PrzegladarkaDzieci>(k), 1, 2, "Inne");
            k.nacisnijAnuluj();
        });
        KreatorDzieci().init();
        EXPECT_EQ(z.aDzieci, przed);
        EXPECT_EQ(z.nPit28PitO[1] + z.nPit37PitO[1] + z.nPit37PitO[2], 0);
    }
}

TEST_F(KreatorDzieciTest, DatyPrzezDzienMiesiacIRok) {
    // The stored date "05032018" (spaces around it are trimmed) must become the same date value
    // whatever the separator of the format is.
    for (const char* format : {"dd-mm-yyyy", "dd.mm.yyyy", "dd mm yyyy"}) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(SETDATEFORMAT(format));
        const Wartosc d = KreatorDzieci::SkopiujDziecko(
            Wartosc(Tablica{"A", "B", "", " 05032018 ", Tablica{}, Tablica{}, Tablica{0, Wartosc()}}));
        ASSERT_TRUE(d[4].JestData());
        EXPECT_EQ(d[4].DataW(), Data::Z(2018, 3, 5));
        // DzieckoDoZestawu turns the date value back into the eight-digit stored text.
        EXPECT_EQ(DzieckoDoZestawu(d).cDataUrodzenia, "05032018");
        const std::string s = SeparatorFormatuDaty();
        EXPECT_EQ(PrzegladarkaDzieci::DToC(d[4]), "05" + s + "03" + s + "2018");
        // An empty value is shown as the placeholder, written with the current separator.
        EXPECT_EQ(PrzegladarkaDzieci::DToC(Wartosc("")), "DD" + s + "MM" + s + "RRRR");
    }
    // Short, empty and impossible dates come in as no date or the empty date and go back empty.
    for (const char* t : {"", "0503", "31022018"}) {
        // Starts from the empty row in grid form, then replaces the date text, which is read back
        // as k[4] in one-based access.
        const Wartosc d = KreatorDzieci::SkopiujDziecko(FormularzZestawienie::PustyWierszDzieci().Tablica());
        Wartosc e = d;
        e.Elementy()[3] = t;
        const Wartosc k = KreatorDzieci::SkopiujDziecko(e);
        EXPECT_TRUE(k[4].JestNil() || (k[4].JestData() && k[4].DataW().Pusta())) << t;
        EXPECT_EQ(DzieckoDoZestawu(k).cDataUrodzenia, "") << t;
    }
}

TEST_F(KreatorDzieciTest, ZapisaneZZestawemWracajaTakieSame) {
    Sklad(1, {"PIT37"});
    Pit37ZPodatkiem();
    Przeprowadz(2, [&](PrzegladarkaDzieci& g) {
        Wpisz(g, 1, 2, "Ala");
        Wpisz(g, 1, 3, "Nowak");
        Wpisz(g, 1, 5, Data::Z(2019, 12, 31));
        Wpisz(g, 2, 4, PeselPoprawny);
        // Column 6 is the disability flag, set here for the second child.
        Wpisz(g, 2, 6, true);
    });
    EXPECT_EQ(z.aDzieci[0].cDataUrodzenia, "31122019");
    // The second child got no typed date, so the date is taken from its PESEL.
    EXPECT_EQ(z.aDzieci[1].cDataUrodzenia, "05032018") << "from the PESEL";
    EXPECT_TRUE(z.aDzieci[1].lNiepelnosprawne);
    FormularzZestawienie odczytany;
    // Exports the set and imports it into a new one; the children must compare equal.
    ASSERT_TRUE(odczytany.Importuj(Wartosc(z.Eksportuj()), ""));
    EXPECT_EQ(odczytany.aDzieci, z.aDzieci);
}

TEST_F(KreatorDzieciTest, RekordInnegoKsztaltuJestUzupelniany) {
    // A seven-element record with values of other types than the grid's row uses.
    Wartosc r = Tablica{"Ala", 5, Wartosc(), "01012020", Tablica{false}, "x", 3};
    const Wartosc k = KreatorDzieci::SkopiujDziecko(r);
    // The copy is padded to 14 elements. A nil surname becomes "". Both month arrays get 12
    // entries: the given false is kept and the added entries are true, while the non-array "x"
    // becomes 12 entries as well. The number 3 at element 7 becomes {0, nil}. Element 14 becomes
    // false.
    ASSERT_EQ(k.Dlugosc(), 14u);
    EXPECT_EQ(k[2], Wartosc(""));
    EXPECT_EQ(k[5].Dlugosc(), 12u);
    EXPECT_EQ(k[5][1], Wartosc(false));
    EXPECT_EQ(k[5][2], Wartosc(true));
    EXPECT_EQ(k[6].Dlugosc(), 12u);
    EXPECT_EQ(k[7], Wartosc(Tablica{0, Wartosc()}));
    EXPECT_EQ(k[14], Wartosc(false));
    EXPECT_EQ(r.Dlugosc(), 7u) << "the source is not changed";
}

TEST_F(KreatorDzieciTest, WstazkaUruchamiaKreatorPoNazwie) {
    // The wizard is run through its service name. Without an active set the service returns false.
    // With a set it returns true, even though the wizard is cancelled.
    ZarejestrujKreatoryDanych();
    oAktywneZestawienie = nullptr;
    EXPECT_EQ(Usluga(NazwyUslug::KreatorDzieci), Wartosc(false));
    oAktywneZestawienie = &z;
    Sklad(1, {"PIT37"});
    testy::PoprowadzKreator([](Kreator& k) {
        EXPECT_EQ(k.tytul(), "Kreator wprowadzania danych dotyczących dzieci");
        EXPECT_EQ(k.naglowek(), "Odliczenia dotyczące dzieci");
        k.nacisnijAnuluj();
    });
    EXPECT_EQ(Usluga(NazwyUslug::KreatorDzieci), Wartosc(true));
}

// ---------------------------------------------------------------- the grid

TEST_F(KreatorDzieciTest, KomorkiSiatki) {
    // One stored child, who has the disability flag, while the count is raised to 2, so row 2 is a
    // new blank child.
    Sklad(1, {"PIT37"});
    Nazwij(1);
    z.aDzieci[0].lNiepelnosprawne = true;
    testy::PoprowadzKreator([&](Kreator& k) {
        Kontrolka_<POLEOBROTOWE>(k)->wypelnij(2);
        ASSERT_TRUE(k.nacisnijDalej());
        auto* g = Kontrolka_<PrzegladarkaDzieci>(k);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->tekstKomorki(1, 2), "Dziecko1");
        // The first child's stored date is empty, so the cell shows the placeholder.
        EXPECT_EQ(g->tekstKomorki(1, 5), "DD-MM-RRRR") << "an empty stored date comes in as no date";
        EXPECT_EQ(g->obrazKomorki(1, 6), 9);
        EXPECT_EQ(g->tekstKomorki(2, 1), "2");
        EXPECT_EQ(g->tekstKomorki(2, 5), "DD-MM-RRRR");
        EXPECT_EQ(g->obrazKomorki(2, 6), 0);
        // Column 7, the one OtworzOkno selects to open the deductions window, shows image 6
        // instead of text.
        EXPECT_EQ(g->obrazKomorki(2, 7), 6);
        // Lp is read-only; the deductions column has no cell.
        g->wybierzKomorke(2, 1);
        ASSERT_TRUE(g->oXbp);
        EXPECT_FALSE(g->oXbp->kontrolka().isEnabled());
        g->zamknijKomorke();
        // A typed date, then a PESEL: the PESEL's date; an invalid PESEL leaves it.
        Wpisz(*g, 2, 5, Data::Z(2020, 1, 1));
        EXPECT_EQ(g->tekstKomorki(2, 5), "01-01-2020");
        // This PESEL does not pass the check, and "1823" is too short; neither changes the typed
        // date. PeselPoprawny replaces it with 05-03-2018.
        Wpisz(*g, 2, 4, "18230512341");
        EXPECT_EQ(g->tekstKomorki(2, 5), "01-01-2020");
        Wpisz(*g, 2, 4, PeselPoprawny);
        EXPECT_EQ(g->tekstKomorki(2, 5), "05-03-2018");
        Wpisz(*g, 2, 4, "1823");
        EXPECT_EQ(g->tekstKomorki(2, 5), "05-03-2018");
        k.nacisnijAnuluj();
    });
    KreatorDzieci().init();
}

// ---------------------------------------------------------------- the window

struct Okno {
    // Runs on the deductions window while it is open.
    std::function<void(PrzegladarkaDzieciOdliczenia&)> f;
    // Whether the window is closed by accepting or by cancelling.
    bool akceptuj = true;
};

// Installs an observer just for the time it takes to select cell (n, 7). The window is modal, so
// the observer runs before wybierzKomorke returns, and `otwarte` shows afterwards that it ran. The
// previous observer is then put back.
void OtworzOkno(PrzegladarkaDzieci& g, int n, const Okno& o) {
    bool otwarte = false;
    auto stary = UstawObserwatoraOknaModalnego([&](OknoModalne& m) {
        auto* w = dynamic_cast<PrzegladarkaDzieciOdliczenia*>(&m);
        ASSERT_TRUE(w);
        otwarte = true;
        o.f(*w);
        o.akceptuj ? w->akceptuj() : w->anuluj();
    });
    g.wybierzKomorke(n, 7);
    UstawObserwatoraOknaModalnego(stary);
    EXPECT_TRUE(otwarte);
}

TEST_F(KreatorDzieciTest, OknoOdliczen) {
    // nSklada 1 is one person and 2 is spouses filing jointly. The window is 205 high for one
    // person and 315 for two.
    for (int nSklada : {1, 2}) {
        SCOPED_TRACE(nSklada);
        TearDown();
        SetUp();
        Sklad(nSklada, {"PIT37"});
        // Element 4 of the taxpayer's personal data is the first name and element 3 the surname;
        // they appear together as "Jan Kowalski". The spouse has no name and is shown as
        // "Małżonek".
        z.aDaneOsobowe[1][4] = "Jan";
        z.aDaneOsobowe[1][3] = "Kowalski";
        testy::PoprowadzKreator([&](Kreator& k) {
            Kontrolka_<POLEOBROTOWE>(k)->wypelnij(5);
            ASSERT_TRUE(k.nacisnijDalej());
            auto* g = Kontrolka_<PrzegladarkaDzieci>(k);
            ASSERT_TRUE(g);
            const Wartosc przed = g->aArray[0].Kopia();
            // Proposed limits by place in the list.
            for (const auto& [n, limit] : std::vector<std::pair<int, double>>{{1, 1112.04}, {3, 2000.04}, {5, 2700.0}})
                OtworzOkno(*g, n, {[&, limit = limit](PrzegladarkaDzieciOdliczenia& o) {
                                       EXPECT_EQ(o.rozmiar().wysokosc, nSklada == 1 ? 205 : 315);
                                       EXPECT_EQ(o.nIleOsob, nSklada == 1 ? 1 : 2);
                                       EXPECT_EQ(o.cPodatnik, "Jan Kowalski");
                                       EXPECT_EQ(o.cMalzonek, "Małżonek");
                                       EXPECT_NEAR(o.aOdliczeniaKwoty[0][0]->PobierzDana().Liczba(), limit, 1e-9);
                                       if (nSklada != 1) {
                                           EXPECT_NEAR(o.aOdliczeniaKwoty[2][0]->PobierzDana().Liczba(), limit, 1e-9);
                                       }
                                   },
                                   false});
            // These windows were closed by cancelling, so the row must be exactly as it was
            // before.
            EXPECT_EQ(g->aArray[0], przed) << "closed without accept";
            OtworzOkno(*g, 1, {[&](PrzegladarkaDzieciOdliczenia& o) {
                // March unticked for the taxpayer alone.
                o.aOdliczenia[0][2]->wypelnij(false);
                // With March unticked, the taxpayer's proposal is 11*92.67 = 1019.37. For joint
                // filers the row at index 2 keeps 12 months.
                EXPECT_NEAR(o.aOdliczeniaKwoty[0][0]->PobierzDana().Liczba(), 11 * 92.67, 1e-9);
                if (nSklada != 1) {
                    EXPECT_NEAR(o.aOdliczeniaKwoty[2][0]->PobierzDana().Liczba(), 12 * 92.67, 1e-9);
                }
                o.aOdliczeniaKwoty[0][1]->wypelnij(0);
                if (nSklada != 1) o.aOdliczeniaKwoty[1][1]->wypelnij(500);
            }});
            const Wartosc& w = g->aArray[0];
            // Months are one-based in the row: w[6][3] is March and is now false, while April
            // stays true.
            EXPECT_EQ(w[5][3], Wartosc(false));
            EXPECT_EQ(w[5][4], Wartosc(true));
            // The proposal is stored in column 1 and the actual limit in column 2. An actual limit
            // of 0 is stored as 0.0, not as empty. The spouse's actual limit is in w[10].
            EXPECT_EQ(w[8][2], Wartosc(0.0)) << "0 is a limit of 0";
            EXPECT_NEAR(w[8][1].Liczba(), 11 * 92.67, 1e-9);
            if (nSklada != 1) {
                EXPECT_EQ(w[9][2], Wartosc(500.0));
            }
            // An emptied actual limit is nil.
            OtworzOkno(*g, 1, {[&](PrzegladarkaDzieciOdliczenia& o) {
                EXPECT_EQ(o.aOdliczeniaKwoty[0][1]->PobierzDana(), Wartosc(0.0));
                o.aOdliczeniaKwoty[0][1]->wypelnij(Wartosc());
            }});
            EXPECT_TRUE(g->aArray[0][8][2].JestNil());
            k.nacisnijAnuluj();
        });
        KreatorDzieci().init();
    }
}

// For spouses filing separately: a taxpayer with no name data is labelled "Podatnik", and the
// spouse is labelled with the name from personal data.
TEST_F(KreatorDzieciTest, OknoMalzonkowOsobnoPodpisyISasiedzi) {
    Sklad(3, {"PIT37"}, {"PIT37"});
    z.aDaneOsobowe[2][4] = "Anna";
    z.aDaneOsobowe[2][3] = "Nowak";
    testy::PoprowadzKreator([&](Kreator& k) {
        Kontrolka_<POLEOBROTOWE>(k)->wypelnij(1);
        ASSERT_TRUE(k.nacisnijDalej());
        auto* g = Kontrolka_<PrzegladarkaDzieci>(k);
        ASSERT_TRUE(g);
        OtworzOkno(*g, 1, {[&](PrzegladarkaDzieciOdliczenia& o) {
            EXPECT_EQ(o.cPodatnik, "Podatnik");
            EXPECT_EQ(o.cMalzonek, "Anna Nowak");
            // The links: the spouse's December down to the joint proposal, amounts in a column.
            EXPECT_EQ(o.znajdzPole(o.aOdliczenia[1][11].get())->oDol, o.znajdzPole(o.aOdliczeniaKwoty[2][0].get()));
            EXPECT_EQ(o.znajdzPole(o.aOdliczeniaKwoty[0][1].get())->oDol, o.znajdzPole(o.aOdliczeniaKwoty[1][1].get()));
            EXPECT_EQ(o.znajdzPole(o.aOdliczenia[0][5].get())->oPrawo, o.znajdzPole(o.aOdliczeniaKwoty[0][0].get()));
        }, false});
        k.nacisnijAnuluj();
    });
    KreatorDzieci().init();
}
} // namespace
