// The PIT-11 wizard: its sums carried into PIT-37 and a stand-in PIT-36, its steps driven as the
// user drives them, its grid and the two windows of an information form.

#include "tests/returns/pit37/PomocPit37.h"

#include "app/globalne/Uslugi.h"
#include "platform/runtime/Tekst.h"
#include "wizards/filling/Rejestracja.h"
#include "wizards/filling/KreatorPit11.h"
#include "wizards/filling/PrzegladarkaPit11.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {
using Komorki = std::map<std::tuple<int, int, int>, double>; // (section, row, cell) -> amount

// A form's data as its window leaves it (section 1 zero, the other sections empty), then the
// cells given.
Wartosc Dane(void (*uzupelnij)(Wartosc&), const Komorki& k) {
    // The data starts as an empty array so that the fill function builds every section itself. The
    // loop then turns each 1-based (section, row, cell) key into 0-based Elementy indices, so {1,
    // 1, 5} lands at [0][0][4]. A key must lie inside the shape the fill function built.
    Wartosc d = Tablica{};
    uzupelnij(d);
    for (const auto& [a, x] : k) {
        const auto [n, r, c] = a;
        d.Elementy()[n - 1].Elementy()[r - 1].Elementy()[c - 1] = x;
    }
    return d;
}
// Used for a PIT-11 row: the PIT-11 window's shape, with section 1 zero, plus the given cells.
Wartosc Pit11(const Komorki& k) { return Dane(UzupelnijDanePit11, k); }
// Used for a PIT-40A/11A row: that window's shape, with two sections, plus the given cells.
Wartosc Pit40A(const Komorki& k) { return Dane(UzupelnijDanePit40A11A, k); }
// A grid row holds description, kind, PIT-11 data and PIT-40A/11A data. The cases below show that
// kind 1 sums only the PIT-11 data and kind 2 only the PIT-40A/11A data.
Wartosc Wiersz(int nRodzaj, Wartosc d11, Wartosc d40 = Tablica{}, const std::string& opis = "Formularz PIT-11") {
    return Tablica{opis, nRodzaj, std::move(d11), std::move(d40)};
}

// No transfer produces this value, so a position still holding it was never written. A position
// the wizard wrote as 0 is told apart from one it skipped.
constexpr double Wartownik = 7.77; // what the user had typed before the wizard

// Every position a transfer may write: the taxpayer's, and in a joint return the spouse's too (a
// return of one person keeps no spouse's amounts).
std::set<int> Kandydaci(const std::string& kod, bool lWspolnie = false) {
    // The positions are gathered as a set, so a position shared by several source rows counts
    // once.
    std::set<int> p;
    for (bool malzonek : {false, true}) {
        if (malzonek && !lWspolnie) continue;
        // Zero entries in aPozycjeSum mark a column with no position and are dropped below. The
        // spouse's sums sit nPrzesuniecie further on.
        KreatorPit11::TablicePozycji t = KreatorPit11::PozycjeDlaFormularza(kod);
        for (const auto& w : t.aPozycjeSum)
            for (int x : w)
                if (x) p.insert(x + (malzonek ? t.nPrzesuniecie : 0));
        // An exempt position of the spouse is the taxpayer's plus one (42/43 in PIT-37, 67/68 in
        // PIT-36), not the block shift used for sums.
        for (const auto& w : t.aPozycjeZwolnionych) p.insert(w[0] + (malzonek ? 1 : 0));
    }
    return p;
}

class KreatorPit11Test : public Pit37Test {
protected:
    // SetUp makes this set the active one, so the wizard and every service below read and write
    // it.
    ZestawPit37 z;
    // The modal-window observer in force before the test, put back in TearDown.
    std::function<void(OknoModalne&)> poprzedni;

    void SetUp() override {
        Pit37Test::SetUp();
        // PIT-36 is not built yet: a stand-in with its positions, 200 and 201 with their sheet rows.
        WpisFormularza w = *WpisStandardowy("PIT36");
        // The form gets 210 positions, each a single field on page 1. Positions 200 and 201 get
        // three fields each, so WSub(200, 3) and WSub(201, 3), which take social contributions in
        // ZapiszOsobieIZwrotowi, exist.
        w.InicjalizujFormularzDane = [](FormularzDane& fd) {
            fd.UstalLiczbePol(210);
            for (int i = 1; i <= 210; ++i) {
                fd.DodajPole(i, 1, i);
                if (i == 200 || i == 201) fd.DodajPole(i, 1, i).DodajPole(i, 1, i);
            }
        };
        RejestrujFormularz(std::move(w));
        oAktywneZestawienie = &z;
        // An empty observer is set, and the one it replaces is kept for TearDown.
        poprzedni = UstawObserwatoraOknaModalnego({});
    }
    void TearDown() override {
        UstawObserwatoraOknaModalnego(poprzedni);
        // The PIT-36 registration is removed so that it does not outlive this test.
        WyrejestrujFormularz("PIT36");
        Pit37Test::TearDown();
    }
    // A return with the user's own amounts in every position the transfer may write.
    FormularzDane& Zwrot(int kto, const std::string& kod) {
        // Adding the form alone is not enough: the flag set next tells the wizard which return
        // this person files. ZapiszOdmawiaBezZmian shows that a flag naming a return the set lacks
        // makes the write fail.
        FormularzDane& fd = z.Dodaj(kto, kod);
        (kod == "PIT36" ? z.lPit36 : z.lPit37)[kto] = true;
        // Kandydaci is called with lWspolnie true, so the spouse's columns also get the marker,
        // whatever the filing mode.
        for (int p : Kandydaci(kod, true)) fd.P(p, Wartownik);
        return fd;
    }
};

// ---------------------------------------------------------------- the sums

struct PrzypadekSum {
    const char* opis;
    // Grid rows as Wiersz builds them, passed to ZapiszWiersze as one list.
    std::vector<Wartosc> wiersze;
    std::map<int, double> oczekiwane; // position -> value; every other candidate keeps its value
    double nSkladki;                  // 122 part 3
};

TEST_F(KreatorPit11Test, ZapiszDoPit37) {
    // Rows 1 and 2 both sum into 52, giving 1000 + 500 = 1500. Only row 1 has a cost (250 to 53)
    // and an advance (100 to 56).
    const Komorki praca = {{{1, 1, 1}, 1000}, {{1, 1, 2}, 250}, {{1, 1, 5}, 100}, {{1, 2, 1}, 500}};
    // The rows 1-15 of one PIT-11 that its window wrote as zeros: written as 0.
    std::map<int, double> zera;
    // This list is the union of rows 1-15 in the PIT-37 table of KazdaKomorkaTrafiaWSwojaPozycje.
    // Positions 59 and 61 are absent because only PIT-40A/11A rows reach them.
    for (int p : {52, 53, 56, 57, 58, 62, 63, 66, 69, 73, 74, 75, 76, 77, 80, 81, 82}) zera[p] = 0;
    // emplace does not overwrite, so a value the case gives wins over the zero: for the first
    // case, 52 stays 1500.
    auto z_ = [&](std::map<int, double> m) {
        for (const auto& [p, x] : zera) m.emplace(p, x);
        return m;
    };
    // In the "other sources" case, 76 = 100 + 1000 + 300 = 1400 and 80 = 10 + 20 + 30 + 40 + 50 =
    // 150. Also 81 = 200 + 5 = 205 and 82 = 600 + 7 + 9 = 616. The exempt case puts 400 from 3.1.1
    // into 42 and 40 from 3.4.1 into 48.
    const std::vector<PrzypadekSum> przypadki{
        {"one PIT-11: employment and under-26 merged; 67, 68, 70 and the exempt revenue kept",
         {Wiersz(1, Pit11(praca))}, z_({{52, 1500}, {53, 250}, {56, 100}}), 0},
        {"the same PIT-11 twice doubles", {Wiersz(1, Pit11(praca)), Wiersz(1, Pit11(praca))},
         z_({{52, 3000}, {53, 500}, {56, 200}}), 0},
        {"PIT-40A/11A alone: pensions, benefits and contributions; nothing else touched",
         {Wiersz(2, Tablica{}, Pit40A({{{1, 1, 1}, 2000}, {{1, 1, 2}, 200}, {{1, 2, 1}, 300}, {{1, 2, 2}, 30},
                                       {{2, 1, 1}, 150}, {{2, 2, 1}, 90}}))},
         {{59, 2000}, {61, 200}, {76, 300}, {80, 30}}, 150},
        {"kind 2 with only PIT-11 data sums nothing", {Wiersz(2, Pit11(praca))}, {}, 0},
        {"a row never opened is stored and sums nothing", {Wiersz(1, Tablica{})}, {}, 0},
        {"exempt revenue and social contributions; health written nowhere",
         {Wiersz(1, Pit11({{{3, 1, 1}, 400}, {{3, 4, 1}, 40}, {{2, 1, 1}, 120}, {{2, 2, 1}, 90}}))},
         z_({{42, 400}, {48, 40}}), 120},
        {"other sources: advances of 4, 10, 12, 15 and the benefits all in 80",
         {Wiersz(1, Pit11({{{1, 4, 1}, 100}, {{1, 4, 5}, 10}, {{1, 10, 1}, 200}, {{1, 10, 5}, 20}, {{1, 11, 1}, 5},
                           {{1, 12, 1}, 600}, {{1, 12, 5}, 30}, {{1, 13, 1}, 7}, {{1, 14, 1}, 9}, {{1, 15, 1}, 1000},
                           {{1, 15, 5}, 40}})),
          Wiersz(2, Tablica{}, Pit40A({{{1, 2, 1}, 300}, {{1, 2, 2}, 50}}))},
         z_({{76, 1400}, {80, 150}, {81, 205}, {82, 616}, {59, 0}, {61, 0}}), 0},
        {"second pairs of employment and authors' rights; income and exempt income nowhere",
         {Wiersz(1, Pit11({{{1, 1, 6}, 700}, {{1, 1, 7}, 350}, {{1, 9, 1}, 800}, {{1, 9, 6}, 100}, {{1, 9, 7}, 50},
                           {{1, 1, 3}, 999}, {{1, 1, 4}, 888}, {{1, 15, 3}, 777}}))},
         z_({{57, 700}, {58, 350}, {69, 800}, {74, 100}, {75, 50}}), 0},
    };
    // Each case starts from a set holding one fresh PIT-37, so no sums carry over from the case
    // before.
    for (const auto& p : przypadki) {
        z.aFormularzDane.clear();
        FormularzDane& fd = Zwrot(1, "PIT37");
        // Part 3 of 122 is not among Kandydaci, so it gets its own marker and check. The cases
        // expect 0 there even when every other position is untouched, so a save that succeeds
        // writes it.
        fd.PSub(122, 3, Wartownik);
        ASSERT_TRUE(KreatorPit11::ZapiszWiersze(z, 1, Wartosc(Tablica(p.wiersze)))) << p.opis;
        // Only the taxpayer's positions are checked, since this return is of one person.
        for (int poz : Kandydaci("PIT37")) {
            auto it = p.oczekiwane.find(poz);
            EXPECT_DOUBLE_EQ(fd.W(poz), it == p.oczekiwane.end() ? Wartownik : it->second) << p.opis << ": " << poz;
        }
        EXPECT_DOUBLE_EQ(fd.WSub(122, 3), p.nSkladki) << p.opis;
        // Every grid row is stored, including one whose window was never opened.
        ASSERT_EQ(z.aPit11[1].size(), p.wiersze.size()) << p.opis;
        // The rows are taken over, not copied.
        for (size_t i = 0; i < p.wiersze.size(); ++i)
            EXPECT_EQ(z.aPit11[1][i][2].TablicaWspolna(), p.wiersze[i][3].TablicaWspolna()) << p.opis;
    }
}

struct PrzypadekOsoby {
    const char* opis;
    // The filing mode: 1 for one person, 2 for a joint return, 3 for spouses filing separately.
    int nSklada;
    const char* kod;
    // nKto is the person whose PIT-11 rows are saved; nWlasciciel is the person whose return
    // receives them.
    int nKto;
    int nWlasciciel;
    int nPraca, nZaliczka, nSkladki, nZwolniony; // where employment revenue, its advance, social, exempt go
};

TEST_F(KreatorPit11Test, ZapiszOsobieIZwrotowi) {
    const std::vector<PrzypadekOsoby> przypadki{
        {"taxpayer, PIT-36", 1, "PIT36", 1, 1, 77, 81, 200, 67},
        {"spouse in a joint PIT-36", 2, "PIT36", 2, 1, 135, 139, 201, 68},
        {"taxpayer in a joint PIT-37", 2, "PIT37", 1, 1, 52, 56, 122, 42},
        {"spouse in a joint PIT-37", 2, "PIT37", 2, 1, 87, 91, 123, 43},
        {"spouse filing separately: own return, no shift", 3, "PIT37", 2, 2, 52, 56, 122, 42},
    };
    // Revenue 1000 and advance 100 go to source 1, social contributions 120 to 2.1.1, and exempt
    // revenue 400 to 3.1.1.
    const Komorki k = {{{1, 1, 1}, 1000}, {{1, 1, 5}, 100}, {{2, 1, 1}, 120}, {{3, 1, 1}, 400}};
    for (const auto& p : przypadki) {
        z.aFormularzDane.clear();
        // The flags and stored rows are reset too, since each case adds returns for other persons.
        z.lPit36 = {};
        z.lPit37 = {};
        z.aPit11 = {};
        z.nSklada = p.nSklada;
        // The other person's return is filled with markers. Checked at the end of the loop, it
        // shows the write reaches only the owner's return.
        FormularzDane& cudzy = Zwrot(p.nWlasciciel == 1 ? 2 : 1, p.kod);
        FormularzDane& fd = Zwrot(p.nWlasciciel, p.kod);
        ASSERT_TRUE(KreatorPit11::ZapiszWiersze(z, p.nKto, Wartosc(Tablica{Wiersz(1, Pit11(k))}))) << p.opis;
        EXPECT_DOUBLE_EQ(fd.W(p.nPraca), 1000) << p.opis;
        EXPECT_DOUBLE_EQ(fd.W(p.nZaliczka), 100) << p.opis;
        EXPECT_DOUBLE_EQ(fd.WSub(p.nSkladki, 3), 120) << p.opis;
        EXPECT_DOUBLE_EQ(fd.W(p.nZwolniony), 400) << p.opis;
        EXPECT_EQ(z.aPit11[p.nKto].size(), 1u) << p.opis;
        // 3 - nKto is the other person (1 and 2 swap), whose stored rows must stay empty.
        EXPECT_TRUE(z.aPit11[3 - p.nKto].empty()) << p.opis;
        if (p.nSklada == 2) {
            // The other spouse's columns of the joint return keep their amounts.
            const int drugi = p.nKto == 1 ? p.nPraca + (std::string(p.kod) == "PIT36" ? 58 : 35)
                                          : p.nPraca - (std::string(p.kod) == "PIT36" ? 58 : 35);
            EXPECT_DOUBLE_EQ(fd.W(drugi), Wartownik) << p.opis;
        }
        // The spouse's columns are checked too only when the return is joint.
        for (int poz : Kandydaci(p.kod, p.nSklada == 2))
            EXPECT_DOUBLE_EQ(cudzy.W(poz), Wartownik) << p.opis << ": the other return";
    }
}

// Every cell of the window, alone on an otherwise zero form, lands in one position.
TEST_F(KreatorPit11Test, KazdaKomorkaTrafiaWSwojaPozycje) {
    // Source row -> positions of revenue, costs, advance, second revenue, second costs (0 none).
    using Wiersze = std::vector<std::array<int, 5>>;
    // There are 17 rows: PIT-11 sources 1-15, then rows 1 and 2 of the PIT-40A/11A. The columns
    // are revenue, costs, advance, second revenue and second costs, and 0 marks a column with no
    // field.
    const Wiersze pit37 = {{52, 53, 56, 57, 58}, {52, 53, 56, 57, 58}, {52, 53, 56, 57, 58}, {76, 0, 80, 0, 0},
                           {62, 63, 66, 0, 0},   {62, 63, 66, 0, 0},   {62, 63, 66, 0, 0},   {62, 63, 66, 0, 0},
                           {69, 0, 73, 74, 75},  {81, 0, 80, 0, 0},    {81, 0, 80, 0, 0},    {82, 0, 80, 0, 0},
                           {82, 0, 80, 0, 0},    {82, 0, 80, 0, 0},    {76, 77, 80, 0, 0},   {59, 0, 61, 0, 0},
                           {76, 0, 80, 0, 0}};
    const Wiersze pit36 = {{77, 78, 81, 82, 83},   {77, 78, 81, 82, 83},   {77, 78, 81, 82, 83}, {124, 0, 128, 0, 0},
                           {98, 99, 102, 0, 0},    {98, 99, 102, 0, 0},    {98, 99, 102, 0, 0},  {98, 99, 102, 0, 0},
                           {105, 0, 109, 110, 111}, {129, 0, 128, 0, 0},   {129, 0, 128, 0, 0},  {130, 0, 128, 0, 0},
                           {130, 0, 128, 0, 0},    {130, 0, 128, 0, 0},    {124, 125, 128, 0, 0}, {84, 0, 86, 0, 0},
                           {124, 0, 128, 0, 0}};
    // These map a table column to a window cell. Cells 3 and 4 take no part, since the sum cases
    // show they are written nowhere.
    const int kolumny[5] = {1, 2, 5, 6, 7};
    struct Zwrot_ {
        const char* kod;
        const Wiersze* w;
        int nPrzesuniecie;
    };
    // The shifts are the same ones Kandydaci adds for the spouse.
    for (const Zwrot_& r : {Zwrot_{"PIT37", &pit37, 35}, Zwrot_{"PIT36", &pit36, 58}})
        for (int nKto : {1, 2}) {
            // Person 2 is saved into a joint return, so their amounts land shifted in the
            // taxpayer's return.
            z.nSklada = nKto == 2 ? 2 : 1;
            for (int k = 1; k <= 17; ++k)
                for (int c = 0; c < 5; ++c) {
                    const int j = kolumny[c];
                    const int oczekiwana = (*r.w)[static_cast<size_t>(k - 1)][static_cast<size_t>(c)];
                    Wartosc wiersz;
                    if (k <= 15) {
                        // A cell the PIT-11 window has no field for is skipped, so only typeable
                        // cells are traced.
                        if (!PoleZrodlaPit11(k, j)) continue;
                        wiersz = Wiersz(1, Pit11({{{1, k, j}, 1000}}));
                    } else {
                        // PIT-40A/11A rows have two cells: table column 1 (cell 1) is revenue and
                        // column 5 is the advance in cell 2. Table rows 16 and 17 are its rows 1
                        // and 2.
                        if (j != 1 && j != 5) continue;
                        wiersz = Wiersz(2, Tablica{}, Pit40A({{{1, k - 15, j == 1 ? 1 : 2}, 1000}}));
                    }
                    // A field that exists but has a 0 in the table fails here, so every field must
                    // lead to some position.
                    ASSERT_NE(oczekiwana, 0) << r.kod << " row " << k << " column " << j << " has a field";
                    z.aFormularzDane.clear();
                    z.lPit36 = {};
                    z.lPit37 = {};
                    // The return is always person 1's. For person 2 the joint filing sends the
                    // amount there, shifted.
                    FormularzDane& fd = Zwrot(1, r.kod);
                    ASSERT_TRUE(KreatorPit11::ZapiszWiersze(z, nKto, Wartosc(Tablica{wiersz})));
                    std::vector<int> trafione;
                    // Every other candidate holds the marker or a written 0, so exactly one
                    // position may hold 1000. For PIT-36, person 2, row 9, column 6 that is 110 +
                    // 58 = 168.
                    for (int poz : Kandydaci(r.kod, true))
                        if (fd.W(poz) == 1000) trafione.push_back(poz);
                    EXPECT_EQ(trafione, std::vector<int>{oczekiwana + (nKto == 2 ? r.nPrzesuniecie : 0)})
                        << r.kod << " person " << nKto << " row " << k << " column " << j;
                }
        }
}

TEST_F(KreatorPit11Test, ZapiszOdmawiaBezZmian) {
    FormularzDane& fd = Zwrot(1, "PIT37");
    // A stored row that both refused writes must leave in place.
    z.aPit11[1].push_back(Tablica{"Stary", 1, Tablica{}, Tablica{}});
    // The rows are no list; then the return the flags name is missing.
    EXPECT_FALSE(KreatorPit11::ZapiszWiersze(z, 1, Wartosc("x")));
    // With the PIT-36 flag set beside the PIT-37 one, the write fails although the set holds a
    // PIT-37.
    z.lPit36[1] = true;
    EXPECT_FALSE(KreatorPit11::ZapiszWiersze(z, 1, Wartosc(Tablica{Wiersz(1, Pit11({{{1, 1, 1}, 5}}))})));
    // A refused write changes neither the stored rows nor the return's positions.
    ASSERT_EQ(z.aPit11[1].size(), 1u);
    EXPECT_EQ(z.aPit11[1][0][0], Wartosc("Stary"));
    EXPECT_DOUBLE_EQ(fd.W(52), Wartownik);
}

TEST_F(KreatorPit11Test, TablicaInnegoKsztaltuJestUzupelniana) {
    FormularzDane& fd = Zwrot(1, "PIT37");
    // An old or damaged set: a short section 1, a text in a cell, a row that is no array, no
    // sections 2 and 3; a PIT-40A/11A with one row only.
    Tablica s1{Tablica{1000.0, "abc", 0.0, 0.0, 100.0}, Wartosc("zły"), Tablica{500.0}};
    Wartosc d11 = Tablica{Wartosc(s1)};
    Wartosc d40 = Tablica{Tablica{Tablica{2000.0}}};
    ASSERT_TRUE(KreatorPit11::ZapiszWiersze(z, 1, Wartosc(Tablica{Wiersz(1, d11), Wiersz(2, Tablica{}, d40)})));
    // The revenue of row 1 and row 3 both go to 52: 1000 + 500 = 1500.
    EXPECT_DOUBLE_EQ(fd.W(52), 1500);
    // The emptied cost of source 1 stops the merge of the completed rows' zero costs into it.
    EXPECT_DOUBLE_EQ(fd.W(53), Wartownik);
    EXPECT_DOUBLE_EQ(fd.W(56), 100);
    EXPECT_DOUBLE_EQ(fd.W(59), 2000);
    // Section 3 is added empty, and empty cells write nothing, so the exempt position keeps its
    // marker.
    EXPECT_DOUBLE_EQ(fd.W(42), Wartownik);
    // The arrays are completed in place, so a window opens on the same shape.
    ASSERT_EQ(d11.Dlugosc(), 3u);
    EXPECT_EQ(d11[1].Dlugosc(), 15u);
    EXPECT_TRUE(d11[1][1][2].JestNil());
    EXPECT_EQ(d11[1][2][1], Wartosc(0.0));
    EXPECT_EQ(d11[3].Dlugosc(), 4u);
    EXPECT_EQ(d40[1].Dlugosc(), 2u);
    PrzegladarkaPit11Zrodla okno("Stary", d11, 1000);
    // A window on the completed data still builds all 72 fields.
    EXPECT_EQ(okno.pola().size(), 72u);
}

// ---------------------------------------------------------------- the wizard

template <typename T> T* Kontrolka_(Kreator& k) {
    // Only the step now shown is searched; it returns the first control of type T, or nullptr.
    for (const auto& e : k.oKrok->elementy())
        if (auto* o = dynamic_cast<T*>(e.get())) return o;
    return nullptr;
}

// Opens the "Dane" window of grid row n and lets f fill it, then accepts it (or closes it).
template <typename Okno>
void WypelnijOkno(PrzegladarkaPit11& g, int n, std::function<void(Okno&)> f, bool akceptuj = true) {
    // The observer catches the modal window that a click on column 4 opens. The ASSERT inside it
    // leaves only the lambda, so otwarte is checked afterwards.
    bool otwarte = false;
    auto stary = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        auto* okno = dynamic_cast<Okno*>(&o);
        ASSERT_TRUE(okno);
        otwarte = true;
        f(*okno);
        // Accepting carries the window's fields into the row; cancelling drops them.
        akceptuj ? okno->akceptuj() : okno->anuluj();
    });
    // Column 4 is the grid's "Dane" column, the one that opens the row's window.
    g.wybierzKomorke(n, 4);
    // The previous observer is put back before checking, so a failed check does not leave this one
    // installed.
    UstawObserwatoraOknaModalnego(stary);
    EXPECT_TRUE(otwarte);
}

void Wpisz(PrzegladarkaKreatorOkno& o, const std::string& id, double x) {
    // Field ids have the form section.row.cell, as idPola builds them.
    PoleOkna* p = o.znajdzPole(id);
    ASSERT_TRUE(p) << id;
    p->oPole->wypelnij(x);
}

TEST_F(KreatorPit11Test, JednaOsobaOdLiczbyDoKonca) {
    FormularzDane& fd = Zwrot(1, "PIT37");
    // The driver is registered first and runs when init shows the wizard, below.
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(k.tytul(), "Wprowadzanie danych na podstawie PIT-11, PIT-40A/11A");
        EXPECT_EQ(k.naglowek(), "PIT-11, PIT-40A/11A");
        EXPECT_EQ(k.krokPokazany(), "LiczbaFormularzyPodatnika");
        EXPECT_EQ(k.oKrok->linie().at(0), "Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla podatnika:");
        auto* licznik = Kontrolka_<POLEOBROTOWE>(k);
        ASSERT_TRUE(licznik);
        // With no stored rows the counter starts at 1; LicznikZaczynaOdDolnejGranicy covers the
        // bound.
        EXPECT_EQ(licznik->pobierzDana(), Wartosc(1));
        // The count of 2 becomes the number of grid rows in the next step.
        licznik->wypelnij(2);
        ASSERT_TRUE(k.nacisnijDalej());
        EXPECT_EQ(k.krokPokazany(), "DaneFormularzyPodatnika");
        EXPECT_EQ(k.oKrok->linie().at(0), "Wypełnij wszystkie formularze podatnika:");
        auto* g = Kontrolka_<PrzegladarkaPit11>(k);
        ASSERT_TRUE(g);
        ASSERT_EQ(g->liczbaWierszy(), 2);
        // A new row gets the default description, the kind PIT-11, its number in column 1 and
        // image 6 in the "Dane" column.
        EXPECT_EQ(g->tekstKomorki(2, 2), "Formularz PIT-11");
        EXPECT_EQ(g->tekstKomorki(2, 3), "PIT-11");
        EXPECT_EQ(g->tekstKomorki(2, 1), "2");
        EXPECT_EQ(g->obrazKomorki(2, 4), 6);
        WypelnijOkno<PrzegladarkaPit11Zrodla>(*g, 1, [](PrzegladarkaPit11Zrodla& o) {
            EXPECT_EQ(o.title(), "Formularz PIT-11");
            Wpisz(o, "1.1.1", 1000);
            Wpisz(o, "1.1.5", 100);
        });
        // The second row becomes a PIT-40A/11A.
        g->wybierzKomorke(2, 3);
        ASSERT_TRUE(g->oXbp);
        g->oXbp->kontrolka().wypelnij(2);
        g->zamknijKomorke();
        EXPECT_EQ(g->tekstKomorki(2, 3), "PIT-40A/11A");
        WypelnijOkno<PrzegladarkaPit40A11AZrodla>(*g, 2, [](PrzegladarkaPit40A11AZrodla& o) {
            EXPECT_EQ(o.title(), "Pit-40A/11A Formularz PIT-11");
            Wpisz(o, "1.1.1", 2000);
        });
        // Next saves the rows into the set and moves to the end step.
        ASSERT_TRUE(k.nacisnijDalej());
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        EXPECT_EQ(k.oKrok->linie().at(0), "Pomyślnie wpisano dane do zestawienia formularzy.");
        // After a successful save Back is disabled; NieudanyZapiszZostawiaWstecz shows it enabled
        // after a failure.
        EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
        EXPECT_TRUE(k.nacisnijZakoncz());
    });
    EXPECT_TRUE(KreatorPit11().init());
    EXPECT_DOUBLE_EQ(fd.W(52), 1000);
    EXPECT_DOUBLE_EQ(fd.W(56), 100);
    EXPECT_DOUBLE_EQ(fd.W(59), 2000);
    ASSERT_EQ(z.aPit11[1].size(), 2u);
    // The second stored row keeps kind 2, at 0-based index 1.
    EXPECT_EQ(z.aPit11[1][1][1], Wartosc(2));
    // Every driver registered with PoprowadzKreator was used.
    EXPECT_EQ(testy::NiewykorzystaneSterownikiKreatora(), 0u);
}

struct PrzypadekKrokow {
    const char* opis;
    int nSklada;
    bool pit37Podatnika, pit37Malzonka;
    // One entry per person the wizard offers. In the joint case both entries are 1, while separate
    // filing by both gives {1, 2}.
    std::vector<int> dlaKogo;
    std::string pierwszy; // the first step shown
};

TEST_F(KreatorPit11Test, WstazkaUruchamiaKreatorPoNazwie) {
    // Registration makes the wizard reachable through the KreatorPit11 service.
    ZarejestrujKreatoryDanych();
    oAktywneZestawienie = nullptr;
    // With no active set the service runs no wizard and answers false.
    EXPECT_EQ(Usluga(NazwyUslug::KreatorPit11), Wartosc(false));
    oAktywneZestawienie = &z;
    Zwrot(1, "PIT37");
    testy::PoprowadzKreator([](Kreator& k) {
        EXPECT_EQ(k.krokPokazany(), "LiczbaFormularzyPodatnika");
        k.nacisnijAnuluj();
    });
    // The service answers true even though the driver cancelled.
    EXPECT_EQ(Usluga(NazwyUslug::KreatorPit11), Wartosc(true));
    // A filed e-declaration keeps the wizard shut, whoever starts it.
    z.aFormularzDane.front()->T(WpisRodzaju("PIT37")->nPozycjaNumeruReferencyjnego, "ABC123");
    EXPECT_EQ(Usluga(NazwyUslug::KreatorPit11), Wartosc(false));
}

TEST_F(KreatorPit11Test, KtoMozeBycWybrany) {
    const std::vector<PrzypadekKrokow> przypadki{
        {"one person", 1, true, false, {1}, "LiczbaFormularzyPodatnika"},
        {"separately, only the spouse", 3, false, true, {2}, "LiczbaFormularzyMalzonka"},
        {"separately, both", 3, true, true, {1, 2}, "DlaKogo"},
        {"jointly", 2, true, false, {1, 1}, "DlaKogo"},
        {"jointly without the taxpayer's return: the spouse's side is not looked at", 2, false, true, {}, "NieMaJak"},
        {"no PIT-36 or PIT-37", 1, false, false, {}, "NieMaJak"},
    };
    for (const auto& p : przypadki) {
        z.aFormularzDane.clear();
        z.lPit37 = {};
        z.nSklada = p.nSklada;
        // Zwrot also sets each person's PIT-37 flag, which is what the wizard reads to build
        // aDlaKogo.
        if (p.pit37Podatnika) Zwrot(1, "PIT37");
        if (p.pit37Malzonka) Zwrot(2, "PIT37");
        // The wizard is built before the driver, so the driver can read its aDlaKogo during the
        // run.
        KreatorPit11 kreator;
        testy::PoprowadzKreator([&](Kreator& k) {
            EXPECT_EQ(kreator.aDlaKogo(), p.dlaKogo) << p.opis;
            EXPECT_EQ(k.krokPokazany(), p.pierwszy) << p.opis;
            if (p.pierwszy == "NieMaJak") {
                EXPECT_EQ(k.oKrok->linie().at(0),
                          "Nie jest potrzebne wypełnianie PIT-11, PIT-40A/11A dla bieżącego zestawienia formularzy.");
                EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
                EXPECT_TRUE(k.nacisnijZakoncz());
                return;
            }
            if (p.pierwszy == "DlaKogo") {
                EXPECT_EQ(k.oKrok->linie().at(0), "Dla kogo chcesz uzupełnić formularze PIT-11, PIT-40A/11A?");
                EXPECT_EQ(k.oKrok->opisTak(), "&Podatnika");
                EXPECT_EQ(k.oKrok->opisNie(), "&Małżonka");
                // "No" answers "&Małżonka", so the wizard goes on to the spouse's counter.
                k.odpowiedz(false);
                ASSERT_TRUE(k.nacisnijDalej());
                EXPECT_EQ(k.krokPokazany(), "LiczbaFormularzyMalzonka") << p.opis;
                EXPECT_EQ(k.oKrok->linie().at(0), "Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla małżonka:")
                    << p.opis;
            }
            k.nacisnijAnuluj();
        });
        // init succeeds even when the run ends with Cancel or on the NieMaJak step.
        EXPECT_TRUE(kreator.init()) << p.opis;
    }
}

TEST_F(KreatorPit11Test, LicznikZaczynaOdDolnejGranicy) {
    Zwrot(1, "PIT37");
    for (size_t n : {0u, 3u}) {
        // The counter's lower bound is the number of stored rows, or 1 when there are none.
        z.aPit11[1].assign(n, Tablica{"F", 1, Tablica{}, Tablica{}});
        testy::PoprowadzKreator([&](Kreator& k) {
            auto* licznik = Kontrolka_<POLEOBROTOWE>(k);
            ASSERT_TRUE(licznik);
            const int dolna = n ? static_cast<int>(n) : 1;
            EXPECT_EQ(licznik->pobierzDana(), Wartosc(dolna)) << n;
            // Values below the bound fall back to it, and values above 99 fall to 99.
            licznik->ustawDana(0);
            EXPECT_EQ(licznik->pobierzDana(), Wartosc(dolna)) << n;
            licznik->ustawDana(500);
            EXPECT_EQ(licznik->pobierzDana(), Wartosc(99)) << n;
            k.nacisnijAnuluj();
        });
        KreatorPit11().init();
    }
}

TEST_F(KreatorPit11Test, NieudanyZapiszZostawiaWstecz) {
    // The flags name a PIT-37 that the set does not hold.
    z.lPit37[1] = true;
    z.aPit11[1].push_back(Tablica{"Stary", 1, Tablica{}, Tablica{}});
    testy::PoprowadzKreator([&](Kreator& k) {
        // The counter's default equals the one stored row, so the first Next goes to the grid and
        // the second saves.
        ASSERT_TRUE(k.nacisnijDalej());
        ASSERT_TRUE(k.nacisnijDalej());
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        EXPECT_EQ(k.oKrok->linie().at(0), "Nie udało się wprowadzić danych do zestawienia formularzy.");
        // After a failure Back stays enabled and returns to the grid with the rows as entered.
        EXPECT_TRUE(k.aPrzycisk(1).isEnabled());
        ASSERT_TRUE(k.nacisnijWstecz());
        EXPECT_EQ(k.krokPokazany(), "DaneFormularzyPodatnika");
        k.nacisnijAnuluj();
    });
    KreatorPit11().init();
    // The stored row survives the failed save unchanged.
    ASSERT_EQ(z.aPit11[1].size(), 1u);
    EXPECT_EQ(z.aPit11[1][0][0], Wartosc("Stary"));
}

TEST_F(KreatorPit11Test, ZamknietyPrzedKoncemNieZmieniaZestawu) {
    FormularzDane& fd = Zwrot(1, "PIT37");
    z.aPit11[1].push_back(Tablica{"Pracodawca", 1, Pit11({{{1, 1, 1}, 300}}), Tablica{}});
    // Kopia takes a deep snapshot to compare with after the run.
    const Wartosc przed = Wartosc(z.aPit11[1][0]).Kopia();
    testy::PoprowadzKreator([&](Kreator& k) {
        ASSERT_TRUE(k.nacisnijDalej());
        auto* g = Kontrolka_<PrzegladarkaPit11>(k);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->tekstKomorki(1, 2), "Pracodawca");
        WypelnijOkno<PrzegladarkaPit11Zrodla>(*g, 1, [](PrzegladarkaPit11Zrodla& o) {
            // The window opens on the stored amount of 300.
            EXPECT_EQ(o.znajdzPole("1.1.1")->oPole->pobierzDana(), Wartosc(300.0));
            Wpisz(o, "1.1.1", 999);
        });
        g->wybierzKomorke(1, 2);
        g->oXbp->kontrolka().wypelnij("Inny");
        k.nacisnijAnuluj();
    });
    KreatorPit11().init();
    // Edits in the window and the renamed description reach neither the stored row nor the return
    // when the wizard is cancelled.
    EXPECT_EQ(Wartosc(z.aPit11[1][0]), przed);
    EXPECT_DOUBLE_EQ(fd.W(52), Wartownik);
}

TEST_F(KreatorPit11Test, WprowadzoneFormularzeWracajaZPliku) {
    Zwrot(1, "PIT37");
    testy::PoprowadzKreator([&](Kreator& k) {
        ASSERT_TRUE(k.nacisnijDalej());
        auto* g = Kontrolka_<PrzegladarkaPit11>(k);
        ASSERT_TRUE(g);
        WypelnijOkno<PrzegladarkaPit11Zrodla>(*g, 1, [](PrzegladarkaPit11Zrodla& o) {
            Wpisz(o, "1.9.6", 123.45);
            Wpisz(o, "2.1.1", 12);
        });
        g->wybierzKomorke(1, 2);
        g->oXbp->kontrolka().wypelnij("Zakład");
        g->zamknijKomorke();
        ASSERT_TRUE(k.nacisnijDalej());
        k.nacisnijZakoncz();
    });
    KreatorPit11().init();
    ASSERT_EQ(z.aPit11[1].size(), 1u);
    FormularzZestawienie odczytany;
    // A round trip through Eksportuj and Importuj must give back the same rows.
    ASSERT_TRUE(odczytany.Importuj(Wartosc(z.Eksportuj()), ""));
    EXPECT_EQ(odczytany.aPit11[1], z.aPit11[1]);
    EXPECT_EQ(odczytany.aPit11[1][0][0], Wartosc("Zakład"));
    // The path is row, then PIT-11 data, then section 1, row 9, cell 6.
    EXPECT_EQ(odczytany.aPit11[1][0][2][1][9][6], Wartosc(123.45));
    EXPECT_EQ(odczytany.aPit11[1][0][2][2][1][1], Wartosc(12.0));
    // A cell never typed stays nil through the file; it is not turned into 0.
    EXPECT_TRUE(odczytany.aPit11[1][0][2][2][2][1].JestNil());
}

TEST_F(KreatorPit11Test, UszkodzonyZapisanyZestawOtwieraOkna) {
    Zwrot(1, "PIT37");
    // A set written with arrays of another shape: a section that is a text, a PIT-40A/11A that is
    // a number.
    z.aPit11[1] = {Tablica{"Stary", 1, Tablica{Wartosc("zły"), Tablica{}}, 5}};
    FormularzZestawienie odczytany;
    ASSERT_TRUE(odczytany.Importuj(Wartosc(z.Eksportuj()), ""));
    oAktywneZestawienie = &odczytany;
    // These checks hold before the run: the import keeps the flag and the return, and the set can
    // be written.
    ASSERT_TRUE(odczytany.lPit37[1]);
    ASSERT_TRUE(odczytany.ZnajdzFormularz(1, std::string("PIT37")));
    ASSERT_TRUE(KreatorF::ZestawDoZapisu());
    int okna = 0;
    testy::PoprowadzKreator([&](Kreator& k) {
        ASSERT_TRUE(k.nacisnijDalej());
        auto* g = Kontrolka_<PrzegladarkaPit11>(k);
        ASSERT_TRUE(g);
        WypelnijOkno<PrzegladarkaPit11Zrodla>(*g, 1, [&](PrzegladarkaPit11Zrodla& o) {
            ++okna;
            // The window is built in full on the damaged data.
            EXPECT_EQ(o.pola().size(), 72u);
            Wpisz(o, "1.1.1", 10);
        });
        // The row switches to kind 2 before its PIT-40A/11A window is opened.
        g->wybierzKomorke(1, 3);
        g->oXbp->kontrolka().wypelnij(2);
        WypelnijOkno<PrzegladarkaPit40A11AZrodla>(*g, 1, [&](PrzegladarkaPit40A11AZrodla& o) {
            ++okna;
            Wpisz(o, "1.1.1", 20);
        });
        ASSERT_TRUE(k.nacisnijDalej());
        EXPECT_EQ(k.oKrok->linie().at(0), "Pomyślnie wpisano dane do zestawienia formularzy.");
        k.nacisnijZakoncz();
    });
    KreatorPit11().init();
    EXPECT_EQ(okna, 2);
    ASSERT_EQ(odczytany.aPit11[1].size(), 1u);
    // The row keeps both arrays: the PIT-11 cell 10 and the PIT-40A/11A cell 20.
    EXPECT_EQ(odczytany.aPit11[1][0][2][1][1][1], Wartosc(10.0));
    EXPECT_EQ(odczytany.aPit11[1][0][3][1][1][1], Wartosc(20.0));
    // Kind 2 sums only the PIT-40A/11A data, so 59 receives 20.
    EXPECT_DOUBLE_EQ(odczytany.ZnajdzFormularz(1, std::string("PIT37"))->W(59), 20);
}

// ---------------------------------------------------------------- the windows

TEST(OknoPit11, SzescdziesiatDwaPolaIIchSasiedzi) {
    // The empty array is completed by the window when it opens.
    Wartosc d = Tablica{};
    PrzegladarkaPit11Zrodla o("Formularz PIT-11", d, 1000);
    EXPECT_EQ(o.pola().size(), 72u);
    EXPECT_EQ(o.title(), "Formularz PIT-11");
    EXPECT_EQ(PrzegladarkaPit11Zrodla::idPola(1, 9, 6), "1.9.6");
    // A new form: its sections at once, section 1 zero, the others empty.
    ASSERT_EQ(d.Dlugosc(), 3u);
    EXPECT_EQ(o.znajdzPole("1.1.1")->oPole->pobierzDana(), Wartosc(0.0));
    EXPECT_TRUE(o.znajdzPole("2.1.1")->oPole->pobierzDana().JestNil());
    // 1.9.2, 1.4.2 and 3.1.2 have no field, so no cost can be typed on those lines.
    EXPECT_FALSE(o.znajdzPole("1.9.2"));
    EXPECT_FALSE(o.znajdzPole("1.4.2"));
    EXPECT_FALSE(o.znajdzPole("3.1.2"));
    // Income fields take no typing and no link leads to them.
    PoleOkna* przychod = o.znajdzPole("1.1.1");
    // The income field 1.1.3 is disabled. Right of 1.1.2 the link skips it to 1.1.4.
    EXPECT_FALSE(o.znajdzPole("1.1.3")->oPole->isEnabled());
    EXPECT_EQ(przychod->oPrawo, o.znajdzPole("1.1.2"));
    EXPECT_EQ(o.znajdzPole("1.1.2")->oPrawo, o.znajdzPole("1.1.4"));
    // Down from revenue 1.1.1 leads to 1.1.6, the second pair of source 1.
    EXPECT_EQ(przychod->oDol, o.znajdzPole("1.1.6"));
    EXPECT_EQ(o.znajdzPole("1.4.1")->oPrawo, o.znajdzPole("1.4.4"));
    // The last row of section 1 leads down into section 2, and the last exempt line leads nowhere.
    EXPECT_EQ(o.znajdzPole("1.15.1")->oDol, o.znajdzPole("2.1.1"));
    EXPECT_EQ(o.znajdzPole("3.4.1")->oDol, nullptr);
    EXPECT_EQ(o.znajdzPole("1.1.5")->oPrawo, nullptr);
    // Source 9's advance field links up to source 8's advance field.
    EXPECT_EQ(o.znajdzPole("1.9.5")->oGora, o.znajdzPole("1.8.5"));
}

TEST(OknoPit11, DochodPoUtracieFokusu) {
    struct Przypadek {
        const char* opis;
        int zrodlo;
        Komorki wpisane; // fields typed (section 1 cells)
        std::vector<int> opuszczone; // cells whose field then loses the focus
        double dochod;
    };
    // Income is revenue minus costs over both pairs. Source 9 has no first cost, so 1000 + 500 -
    // 200 = 1300; source 1 gives 100 - 300 + 50 - 0 = -150.
    const std::vector<Przypadek> przypadki{
        {"source 9: no cost field on its first line", 9, {{{1, 9, 1}, 1000}, {{1, 9, 6}, 500}, {{1, 9, 7}, 200}}, {7}, 1300},
        {"source 1: both pairs", 1, {{{1, 1, 1}, 100}, {{1, 1, 2}, 300}, {{1, 1, 6}, 50}, {{1, 1, 7}, 0}}, {2}, -150},
        {"source 4: the revenue alone", 4, {{{1, 4, 1}, 800}}, {1}, 800},
        {"source 10", 10, {{{1, 10, 1}, 10}}, {1}, 10},
        {"source 14", 14, {{{1, 14, 1}, 14.5}}, {1}, 14.5},
        {"no focus lost: the stored income stays", 5, {{{1, 5, 1}, 10}}, {}, 0},
    };
    for (const auto& p : przypadki) {
        Wartosc d = Tablica{};
        PrzegladarkaPit11Zrodla o("F", d, 1000);
        // Typing alone does not recompute the income; only the focus loss below does.
        for (const auto& [a, x] : p.wpisane) {
            const auto [n, k, w] = a;
            Wpisz(o, PrzegladarkaPit11Zrodla::idPola(n, k, w), x);
        }
        for (int w : p.opuszczone)
            dynamic_cast<POLEZLOTOWKI&>(*o.znajdzPole(PrzegladarkaPit11Zrodla::idPola(1, p.zrodlo, w))->oPole).utracFokus();
        const std::string dochod = PrzegladarkaPit11Zrodla::idPola(1, p.zrodlo, 3);
        EXPECT_EQ(o.znajdzPole(dochod)->oPole->pobierzDana(), Wartosc(p.dochod)) << p.opis;
        // The cell only learns it on acceptance, through the income field's own callback.
        EXPECT_EQ(d[1][static_cast<size_t>(p.zrodlo)][3], Wartosc(0.0)) << p.opis;
        o.akceptuj();
        EXPECT_EQ(d[1][static_cast<size_t>(p.zrodlo)][3], Wartosc(p.dochod)) << p.opis;
    }
}

TEST(OknoPit11, EmptiedRevenueCountsAsZeroAndIsStoredAsNil) {
    Wartosc d = Tablica{};
    PrzegladarkaPit11Zrodla o("F", d, 1000);
    Wpisz(o, "1.5.2", 40);
    // The emptied revenue counts as 0 in the income, 0 - 40 = -40, but is stored as nil.
    o.znajdzPole("1.5.1")->oPole->wypelnij(Wartosc());
    dynamic_cast<POLEZLOTOWKI&>(*o.znajdzPole("1.5.1")->oPole).utracFokus();
    EXPECT_EQ(o.znajdzPole("1.5.3")->oPole->pobierzDana(), Wartosc(-40.0));
    o.akceptuj();
    EXPECT_TRUE(d[1][5][1].JestNil());
    EXPECT_EQ(d[1][5][2], Wartosc(40.0));
}

TEST(OknoPit11, ZamknieteBezAkceptacjiNicNieZmienia) {
    Wartosc d = Tablica{};
    UzupelnijDanePit11(d);
    // Elementy is 0-based, so this is the revenue at 1.1.1.
    d.Elementy()[0].Elementy()[0].Elementy()[0] = 10.0;
    const Wartosc przed = d.Kopia();
    PrzegladarkaPit11Zrodla o("F", d, 1000);
    Wpisz(o, "1.1.1", 55);
    Wpisz(o, "3.2.1", 5);
    // Cancel drops both the typed revenue and the exempt entry, so the data equals the copy.
    o.anuluj();
    EXPECT_EQ(d, przed);
}

TEST(OknoPit11, RozmiarNaNiskimPulpicie) {
    struct Przypadek {
        int pulpit;
        int wysokosc, skok;
    };
    // From a 815-pixel desktop up, the height stays 765 with a step of 25. Below that both shrink.
    // The width is 720 in every case.
    for (const auto& p : std::vector<Przypadek>{{1080, 765, 25}, {815, 765, 25}, {814, 740, 24}, {768, 715, 23},
                                                {600, 540, 16}}) {
        const UkladOknaPit11 u = UkladOknaPit11NaPulpicie(p.pulpit);
        EXPECT_EQ(u.rozmiar, (RozmiarOkna{720, p.wysokosc})) << p.pulpit;
        EXPECT_EQ(u.nSkok, p.skok) << p.pulpit;
    }
    Wartosc d = Tablica{};
    PrzegladarkaPit11Zrodla o("F", d, 768);
    EXPECT_EQ(o.nSkok, 23);
    // The drawing area is the window height less the button strip.
    EXPECT_EQ(o.drawingAreaCurrentSize().wysokosc, 715 - PrzegladarkaKreatorOkno::WysokoscPrzyciskow);
    // The last exempt line still stands inside the window.
    EXPECT_GE(o.znajdzPole("3.4.1")->oPole->currentPos().y, 0);
}

TEST(OknoPit40A11A, PolaStrzalkiIZera) {
    Wartosc d = Tablica{};
    PrzegladarkaPit40A11AZrodla o("Formularz PIT-11", d);
    EXPECT_EQ(o.title(), "Pit-40A/11A Formularz PIT-11");
    // There are six fields: two cells in each row of section 1, and one cell in each row of
    // section 2.
    ASSERT_EQ(o.pola().size(), 6u);
    ASSERT_EQ(d.Dlugosc(), 2u);
    EXPECT_EQ(o.znajdzPole("1.2.2")->oPole->pobierzDana(), Wartosc(0.0));
    EXPECT_TRUE(o.znajdzPole("2.2.1")->oPole->pobierzDana().JestNil());
    // Down links run through column 1 across both sections. Column 2 ends at 1.2.2, and section 2
    // has no right neighbour.
    EXPECT_EQ(o.znajdzPole("1.1.1")->oDol, o.znajdzPole("1.2.1"));
    EXPECT_EQ(o.znajdzPole("1.2.1")->oDol, o.znajdzPole("2.1.1"));
    EXPECT_EQ(o.znajdzPole("2.1.1")->oDol, o.znajdzPole("2.2.1"));
    EXPECT_EQ(o.znajdzPole("1.1.2")->oDol, o.znajdzPole("1.2.2"));
    EXPECT_EQ(o.znajdzPole("1.2.2")->oDol, nullptr);
    EXPECT_EQ(o.znajdzPole("2.1.1")->oPrawo, nullptr);
    EXPECT_EQ(o.znajdzPole("1.1.1")->oPrawo, o.znajdzPole("1.1.2"));
    Wpisz(o, "2.1.1", 77);
    o.akceptuj();
    EXPECT_EQ(d[2][1][1], Wartosc(77.0));
    // The second cell of a section-2 row has no field and stays nil after acceptance.
    EXPECT_TRUE(d[2][1][2].JestNil());
}
} // namespace
