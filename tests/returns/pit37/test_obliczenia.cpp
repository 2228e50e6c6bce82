// The PIT-37 computation by official position numbers.

#include "tests/returns/pit37/PomocPit37.h"

#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"

#include <gmock/gmock.h>

namespace {

// One amount at one form position and part, used both as an input written with PSub and as an
// expected value read back with WSub.
struct Wartosc3 {
    int poz, sub;
    double kwota;
};

// One parameterised case; the fields after oczekiwane have defaults so short initialisers can stop
// early, which makes their order binding: "wdowa" passes only nOpcja = 2, and "samotny rodzic"
// passes nOpcja 1 and lSamotnie true.
struct Przypadek {
    const char* opis;
    int nSklada;
    std::vector<Wartosc3> wejscie;  // the taxpayer's (the joint) PIT-37
    std::vector<Wartosc3> oczekiwane; // read as the form reads them, caps applied
    int nOpcja = 1;
    bool lSamotnie = false;
    // Written into position 147 as text in every case, so the 1,5% cases check both the expected
    // amount and how the number was typed.
    const char* krs = "";
    // Copied into the fixture's pitO before the form is added; the PIT/O cases key it by pairs
    // such as {1,0}, {1,1} and {2,1}.
    std::map<std::pair<int, int>, double> pitO = {};
    int dzieci = 0;        // children of the set, every month the taxpayer's
    bool lPitO = false;    // the PIT-37 has its PIT/O
    // Makes gtest print the case by its opis instead of dumping the struct's bytes.
    friend void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }
};

// The expected 1,5% in 148 is 1.5% of 137 taken down to ten grosze: 1001 gives 15.015, so 15.0;
// 999 gives 14.985, so 14.9. In the child cases 144 is the lesser of 142 and the sum of 140 and
// 141: 500 + 300 = 800 under 1112.04, while 5000 leaves 1112.04; 145 then adds the 100 of 139.
// Contributions in 122 above income are read as the income: 12000 against 9000 gives 9000.
const std::vector<Przypadek> Przypadki = {
    // The form's own worked example: 127 = 40 000.50 is rounded to a base of 40 001, taxed 40 001 * 12% - 3 600.
    {"jedna osoba", 1, {{52, 1, 40000.50}, {56, 1, 1000}},
     {{9, 1, 1}, {9, 2, 0}, {54, 1, 40000.50}, {55, 1, 0}, {83, 1, 40000.50}, {84, 1, 0}, {85, 1, 40000.50},
      {86, 1, 1000}, {120, 1, 0}, {127, 1, 40000.50}, {129, 1, 40001}, {130, 1, 1200.12}, {135, 1, 1200.12},
      {137, 1, 1200}, {138, 1, 200}, {139, 1, 0}, {145, 1, 0}, {148, 1, 0}}},
    // As the official form computes it: 129 is half the joint base in whole złoty, 130 twice its tax.
    {"wspolnie z malzonkiem", 2, {{52, 1, 50000}, {56, 1, 3000}, {87, 1, 30001}},
     {{9, 1, 0}, {9, 2, 1}, {9, 3, 0}, {85, 1, 50000}, {118, 1, 30001}, {120, 1, 30001}, {127, 1, 80001},
      {129, 1, 40001}, {130, 1, 2400.24}, {137, 1, 2400}, {138, 1, 0}, {139, 1, 600}}},
    {"wspolnie, prog skali", 2, {{52, 1, 140000}, {87, 1, 100000}}, {{127, 1, 240000}, {129, 1, 120000}, {130, 1, 21600}}},
    {"wdowa", 2, {{52, 1, 80001}}, {{9, 2, 0}, {9, 3, 1}, {129, 1, 40001}, {130, 1, 2400.24}}, 2},
    {"samotny rodzic", 1, {{52, 1, 80001}}, {{9, 1, 0}, {9, 4, 1}, {129, 1, 40001}, {130, 1, 2400.24}}, 1, true},
    // The single-parent box belongs to a set of one person only.
    {"samotny rodzic w zestawie wspolnym", 2, {{52, 1, 80001}}, {{9, 2, 1}, {9, 4, 0}, {129, 1, 40001}}, 1, true},
    {"samotny rodzic, malzonkowie osobno", 3, {{52, 1, 80001}},
     {{9, 1, 1}, {9, 4, 0}, {129, 1, 80001}, {130, 1, 6000.12}}, 1, true},
    {"koszty 50% na limicie", 1, {{57, 1, 200000}, {58, 1, 120000}},
     {{54, 1, 80000}, {84, 1, 120000}, {85, 1, 80000}, {127, 1, 80000}, {129, 1, 80000}, {130, 1, 6000}}},
    {"drugi wiersz pracy", 1, {{52, 1, 1000}, {53, 1, 3000}, {57, 1, 5000}, {58, 1, 2500}},
     {{54, 1, 500}, {55, 1, 0}, {83, 1, 6000}, {84, 1, 5500}}},
    {"strata nie pomniejsza dochodu", 1, {{52, 1, 10000}, {62, 1, 800}, {63, 1, 1000}},
     {{64, 1, 0}, {65, 1, 200}, {85, 1, 10000}}},
    {"skladki wyzsze niz dochod", 1, {{52, 1, 9000}, {122, 2, 12000}},
     {{122, 1, 9000}, {127, 1, 0}, {129, 1, 0}, {130, 1, 0}}},
    {"PIT/O czesc B ponad dochod", 1, {{52, 1, 10000}, {122, 2, 1000}},
     {{122, 1, 1000}, {124, 1, 9000}, {127, 1, 0}}, 1, false, "", {{{1, 0}, 15000.0}}},
    // One child all year: 12 * 92.67 due, none of it deducted from a tax of 0.
    {"zwrot na dzieci ograniczony skladkami", 1, {{52, 1, 30000}, {56, 1, 100}, {140, 1, 500}, {141, 1, 300}},
     {{130, 1, 0}, {139, 1, 100}, {142, 1, 1112.04}, {143, 1, 0}, {144, 1, 800}, {145, 1, 900}}, 1, false, "", {}, 1,
     true},
    {"zwrot na dzieci ponizej skladek", 1, {{52, 1, 30000}, {140, 1, 5000}},
     {{142, 1, 1112.04}, {144, 1, 1112.04}, {145, 1, 1112.04}}, 1, false, "", {}, 1, true},
    {"bez PIT/O brak zwrotu na dzieci", 1, {{52, 1, 30000}, {140, 1, 1500}}, {{142, 1, 0}, {144, 1, 0}}, 1, false, "", {},
     1, false},
    {"1,5% przy podatku 1001", 1, {{52, 1, 38340}}, {{130, 1, 1000.80}, {137, 1, 1001}, {148, 1, 15.0}}, 1, false, "12345"},
    {"1,5% przy podatku 999", 1, {{52, 1, 38325}}, {{130, 1, 999}, {137, 1, 999}, {148, 1, 14.9}}, 1, false, "12345"},
    {"1,5% wpisane ponizej maksimum", 1, {{52, 1, 38340}, {148, 2, 10}}, {{148, 1, 10}}, 1, false, "0 000 012 345"},
    {"1,5% wpisane ponad maksimum", 1, {{52, 1, 38340}, {148, 2, 100}}, {{148, 1, 15.0}}, 1, false, "12345"},
    {"1,5% bez KRS", 1, {{52, 1, 38340}, {148, 2, 10}}, {{148, 1, 0}}},
    {"1,5% KRS dluzszy niz 10 cyfr", 1, {{52, 1, 38340}}, {{148, 1, 0}}, 1, false, "123456789012"},
    {"1,5% KRS z litera", 1, {{52, 1, 38340}}, {{148, 1, 0}}, 1, false, "12A45"},
    // The limit is on the sum of one person's exempt revenues.
    {"ulgi czesci D na sumie", 1, {{42, 1, 85528}, {44, 1, 85528}, {43, 1, 50000}, {45, 1, 50000}},
     {{42, 1, 85528}, {44, 1, 0}, {50, 1, 85528}, {43, 1, 50000}, {45, 1, 35528}, {51, 1, 85528}}},
    {"ulgi czesci D ponizej limitu", 1, {{42, 1, 30000}, {48, 1, 5000}}, {{42, 1, 30000}, {48, 1, 5000}, {50, 1, 35000}}},
    {"jedna osoba bez tabeli malzonka", 1, {{52, 1, 10000}, {87, 1, 5000}, {91, 1, 500}, {123, 2, 100}},
     {{118, 1, 0}, {120, 1, 0}, {121, 1, 0}, {127, 1, 10000}, {138, 1, 0}, {139, 1, 0}}},
    {"malzonkowie osobno bez tabeli malzonka", 3, {{52, 1, 40001}, {87, 1, 5000}, {91, 1, 500}},
     {{120, 1, 0}, {127, 1, 40001}, {137, 1, 1200}, {138, 1, 1200}, {139, 1, 0}}},
    {"podatek rowny zaliczkom", 1, {{52, 1, 40001}, {56, 1, 1200}}, {{137, 1, 1200}, {138, 1, 0}, {139, 1, 0}}},
    // The spouse's column is capped first on a full recomputation.
    {"PIT/O czesc C wspolnie", 2, {{52, 1, 68340}},
     {{130, 1, 1000.80}, {133, 1, 500.80}, {134, 1, 500}, {135, 1, 0}}, 1, false, "", {{{1, 1}, 800.0}, {{2, 1}, 500.0}}},
};

// Pit37Test supplies pitO, DialogiTestu and ordzu; the parameter is one Przypadek.
class Pit37Obliczenie : public Pit37Test, public ::testing::WithParamInterface<Przypadek> {};

// Set-level options are fixed before Dodaj(1) adds the form, inputs are written, and one full
// recomputation runs before any value is read.
TEST_P(Pit37Obliczenie, Pozycje) {
    const Przypadek& c = GetParam();
    ZestawPit37 z;
    z.nSklada = c.nSklada;
    z.nOpcjaWspolnegoRozliczania = c.nOpcja;
    z.lWychowujeSamotnieDzieci = c.lSamotnie;
    z.lPit37[1] = true;
    // Children of the set; the refund in 142 of the child cases follows from one child and from
    // lPitO.
    z.UstalLiczbeDzieci(c.dzieci);
    pitO = c.pitO;
    FormularzDane& fd = z.Dodaj(1);
    // Without this second form the child refund stays 0 ("bez PIT/O brak zwrotu na dzieci").
    if (c.lPitO) z.Dodaj(1, "PITO", 1, "PIT37");
    for (const Wartosc3& w : c.wejscie) fd.PSub(w.poz, w.sub, w.kwota);
    fd.T(147, c.krs);
    // Called with no arguments this is a full recomputation, which UwagiOKosztach shows never
    // raises the cost notices.
    fd.Oblicz();
    for (const Wartosc3& w : c.oczekiwane)
        EXPECT_DOUBLE_EQ(fd.WSub(w.poz, w.sub), w.kwota) << c.opis << ": poz. " << w.poz << " część " << w.sub;
    // A full recomputation shows nothing.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << c.opis;
}

// One test per table entry, reported under its opis through PrintTo.
INSTANTIATE_TEST_SUITE_P(Przypadki, Pit37Obliczenie, ::testing::ValuesIn(Przypadki));

// Expected forms: spaces go, leading zeros of a long number go ("00123456789012" becomes
// "123456789012"), and short numbers are padded with zeros to 10 digits ("0" becomes
// "0000000000").
TEST_F(Pit37Test, KRSZapisanyWPostaciPelnej) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    for (auto [wpisany, zapisany] : std::vector<std::pair<const char*, const char*>>{
             {"0 000 012 345", "0000012345"}, {"12345", "0000012345"}, {"0", "0000000000"},
             {"00123456789012", "123456789012"}}) {
        fd.T(147, wpisany);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(147), zapisany) << wpisany;
    }
}

// Oblicz(147, 1) is the change of 147 itself, so the 12-digit KRS raises one notice, and 148 stays
// 0 though income 38340 yields a tax of about 1000.80.
TEST_F(Pit37Test, KRSNieprawidlowyOstrzegaPoZmianie) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 38340);
    fd.T(147, "123456789012");
    fd.Oblicz(147, 1);
    EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
                ::testing::ElementsAre("Wprowadzony numer KRS jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."));
    EXPECT_EQ(fd.W(148), 0);
}

// Pole shows the typed sum of parts 2 and 3, while W returns the value the computation uses.
TEST_F(Pit37Test, SkladkiWpisaneIZSumatora) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 50000);
    fd.PSub(122, 2, 100);
    fd.PSub(122, 3, 50);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(122), "150.00");
    // Contributions above the income are read as the income and keep their own amount.
    fd.PSub(122, 2, 70000);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(122), "70050.00");
    EXPECT_DOUBLE_EQ(fd.W(122), 50000);
}

TEST_F(Pit37Test, OdliczeniaOdPodatkuPoZmianiePoz133) {
    ZestawPit37 z;
    z.nSklada = 2;
    pitO = {{{1, 1}, 800.0}, {{2, 1}, 500.0}};
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 68340);
    fd.Oblicz(133, 1);
    EXPECT_DOUBLE_EQ(fd.W(133), 800);
    EXPECT_DOUBLE_EQ(fd.W(134), 200.80);
    EXPECT_DOUBLE_EQ(fd.W(135), 0);
}

// The notices about cost amounts: only after a change of that very position, never on a full
// recomputation, and nothing is capped by them.
struct Uwaga {
    int poz;
    double kwota;
    bool lPokazana;
    // Expected start of the notice text; empty where lPokazana is false.
    const char* poczatek;
};

// Each entry gets a fresh two-person set: a full Oblicz must show nothing, then Oblicz(poz, 1)
// must show exactly one notice or none, and the typed amount must stay unchanged. 58 shows the
// limit is inclusive: 120000 passes, 120000.01 warns.
TEST_F(Pit37Test, UwagiOKosztach) {
    const std::vector<Uwaga> uwagi = {
        {53, 6000, true, "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 53 powinna wynosić 6000,00?\r\n\r\n"
                         "Kwota zostanie ograniczona do 5400. Jest to limit"},
        {53, 5400, false, ""},
        {88, 6000, true, "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 88 powinna wynosić 6000,00?"},
        {58, 120000, false, ""},
        {58, 120000.01, true, "Wpisana w poz.58 kwota jest wyższa niż limit 120000 zł przewidziany dla 50% kosztów"},
        {68, 130000, true, "Wpisana w poz.68 kwota"},
        {75, 130000, true, "Wpisana w poz.75 kwota"},
        {93, 130000, true, "Wpisana w poz.93 kwota"},
        {103, 130000, true, "Wpisana w poz.103 kwota"},
        {110, 130000, true, "Wpisana w poz.110 kwota"},
    };
    for (const Uwaga& u : uwagi) {
        ZestawPit37 z;
        z.nSklada = 2;
        FormularzDane& fd = z.Dodaj(1);
        fd.P(u.poz, u.kwota);
        fd.Oblicz();
        EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << u.poz;
        fd.Oblicz(u.poz, 1);
        const auto teksty = DialogiTestu().Teksty(RodzajDialogu::Powiadomienie);
        ASSERT_EQ(teksty.size(), u.lPokazana ? 1u : 0u) << u.poz << " " << u.kwota;
        if (u.lPokazana) {
            EXPECT_THAT(teksty[0], ::testing::StartsWith(u.poczatek));
        }
        EXPECT_DOUBLE_EQ(fd.W(u.poz), u.kwota) << u.poz;
        // The dialog record is cleared so the next entry's counts start at zero.
        DialogiTestu().Wyczysc();
    }
    // With revenue 10000 and costs 6000 the notice names its statute, and 54 is 10000 - 6000 =
    // 4000, still uncapped.
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.P(53, 6000);
    fd.P(52, 10000);
    fd.Oblicz(53, 1);
    EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie)[0],
                ::testing::EndsWith("art. 22 ust. 2 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych"));
    EXPECT_DOUBLE_EQ(fd.W(54), 4000);
}

// Parts 1 and 2 of 7 behave as a pair where exactly one is ticked. Ticking part 2 sets 8 part 1,
// and going back to part 1 clears both parts of 8. The four computations hand ORD-ZU false, true,
// true, false, matching which part was ticked at each call.
TEST_F(Pit37Test, KorektaIOrdZu) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(7, 1), "1");
    fd.TSub(7, 2, "1");
    fd.Oblicz(7, 2);
    EXPECT_EQ(fd.Pole(7, 1), "0");
    EXPECT_EQ(fd.Pole(8, 1), "1");
    // Clicking the ticked box leaves it ticked.
    fd.TSub(7, 2, "0");
    fd.Oblicz(7, 2);
    EXPECT_EQ(fd.Pole(7, 2), "1");
    fd.TSub(7, 1, "1");
    fd.Oblicz(7, 1);
    EXPECT_EQ(fd.Pole(7, 2), "0");
    EXPECT_EQ(fd.WSub(8, 1), 0);
    EXPECT_EQ(fd.WSub(8, 2), 0);
    // Every computation hands ORD-ZU the purpose of filing, the first full one included.
    EXPECT_EQ(ordzu, (std::vector<bool>{false, true, true, false}));
}

// In expert mode a change of 52 no longer carries on: 54 and 127 keep the 10000 computed before.
TEST_F(Pit37Test, TrybEksperta) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 10000);
    fd.Oblicz();
    z.lTrybEksperta = true;
    fd.P(52, 20000);
    fd.Oblicz(52, 1);
    EXPECT_EQ(fd.Pole(54), "10000.00");
    EXPECT_EQ(fd.Pole(127), "10000.00");
    // Identification still follows the set.
    z.UstawDanaOsobowa(1, 3, "Nowak");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(10), "Nowak");
}

// The set's personal data indices 3, 2 and 13 land in positions 10, 6, 22 and (2, 3). Editing 10
// writes back into the set, so a later full recomputation keeps "Nowak".
TEST_F(Pit37Test, IdentyfikacjaZZestawuIDoZestawu) {
    ZestawPit37 z;
    z.nSklada = 2;
    z.UstawDanaOsobowa(1, 3, "Kowalski");
    z.UstawDanaOsobowa(1, 2, "US Kraków");
    z.UstawDanaOsobowa(2, 3, "Kowalska");
    z.UstawDanaOsobowa(2, 13, "85010112345");
    FormularzDane& fd = z.Dodaj(1);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(10), "Kowalski");
    EXPECT_EQ(fd.Pole(6), "US Kraków");
    EXPECT_EQ(fd.Pole(22), "Kowalska");
    EXPECT_EQ(fd.Pole(2, 3), "85010112345");
    EXPECT_EQ(fd.Pole(5), "2024");
    fd.T(10, "Nowak");
    fd.Oblicz(10, 1);
    EXPECT_EQ(z.DanaOsobowa(1, 3), "Nowak");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(10), "Nowak");

    // Spouses filing separately: each return has no second person.
    ZestawPit37 osobno;
    osobno.nSklada = 3;
    osobno.UstawDanaOsobowa(2, 3, "Kowalska");
    osobno.UstawDanaOsobowa(2, 2, "US Gdańsk");
    // In a separate-filing set a form for person 2 takes that person's data into the taxpayer's
    // positions, and 22 is cleared even after "X" was typed.
    FormularzDane& malzonka = osobno.Dodaj(2);
    malzonka.T(22, "X");
    malzonka.Oblicz();
    EXPECT_EQ(malzonka.Pole(10), "Kowalska");
    EXPECT_EQ(malzonka.Pole(6), "US Gdańsk");
    EXPECT_EQ(malzonka.Pole(22), "");
}

// Expected counts: 151 is the sum of nPit37PitO, 1 + 2 = 3, and 154 is 1 with lPitD. Pole may
// carry padding, hence ALLTRIM.
TEST_F(Pit37Test, LiczbyZalacznikow) {
    ZestawPit37 z;
    z.nSklada = 2;
    z.nPit37PitO = {1, 2};
    z.lPitD = true;
    FormularzDane& fd = z.Dodaj(1);
    fd.Oblicz();
    EXPECT_EQ(ALLTRIM(fd.Pole(151)), "3");
    EXPECT_EQ(ALLTRIM(fd.Pole(153)), "0");
    EXPECT_EQ(ALLTRIM(fd.Pole(154)), "1");
    EXPECT_EQ(fd.Pole(152), "");
}

} // namespace

namespace {

// After the change of (1, 3) the date expected in 12 is also stored in set field 8, and the number
// typed into (1, 3) is stored in set field 13, with no dialog.
TEST_F(Pit37Test, PeselIDataUrodzeniaWZestawie) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    fd.TSub(1, 1, "1");
    fd.TSub(1, 3, "44051401359");
    fd.Oblicz(1, 3);
    EXPECT_EQ(fd.Pole(12), "14051944");
    EXPECT_EQ(z.DanaOsobowa(1, 8), "14051944");
    EXPECT_EQ(z.DanaOsobowa(1, 13), "44051401359");
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    // A wrong NIP only warns, once, after its own change, and stays as typed.
    fd.TSub(1, 1, "0");
    fd.TSub(1, 2, "1234567890");
    fd.Oblicz(1, 2);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).size(), 1u);
    EXPECT_EQ(fd.Pole(1, 2), "1234567890");
    // The full recomputation adds no second NIP notice, so the count stays 1.
    fd.Oblicz();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).size(), 1u);
}

} // namespace
