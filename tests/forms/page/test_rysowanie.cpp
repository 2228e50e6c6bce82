/*
 * Tests of the drawing calls of Formularz against a PowierzchniaZapisu that records every
 * primitive. Each test reads back kinds, coordinates, colours, fonts and texts instead of pixels.
 * The Strona fixture makes a form whose page and device sizes match, so recorded values are form
 * units unless a test changes wX and wY or builds another Formularz. The cases cover unit
 * conversion, boxes and their colour primitives, page number and header blocks, and text fitting,
 * wrapping and alignment. They also cover choice boxes, struck-out options and per-character cells
 * for text, dates and months.
 */
#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlowaStrony.h"

#include <gtest/gtest.h>

#include <cmath>

using R = Prymityw::Rodzaj;

namespace {

// A page drawn into a recording; 1:1 means device units equal form units, easy to read.
struct Strona : ::testing::Test {
    // The first pair is the page size in form units and the second the device size; tests that
    // zoom change wX and wY instead.
    Formularz f{2100, 2950, 2100, 2950};
    PowierzchniaZapisu z;
    // Drawing calls of f go to z through oPSForm, unless oDruk redirects them as
    // CelRysowaniaPodczasDruku shows.
    void SetUp() override { f.oPSForm = &z; }
    // Keeps only lines, boxes and texts and drops colour and font primitives, so a test can assert
    // that nothing visible was drawn.
    std::vector<Prymityw> Rysowane() const {
        std::vector<Prymityw> w;
        for (const auto& p : z.Prymitywy())
            if (p.rodzaj == R::Linia || p.rodzaj == R::Prostokat || p.rodzaj == R::Tekst) w.push_back(p);
        return w;
    }
    // The texts drawn that are not empty.
    std::vector<Prymityw> Napisy() const {
        // TekstPola draws empty strings in unused cells; filtering them keeps the text counts to
        // what is readable.
        std::vector<Prymityw> w;
        for (const auto& p : z.Tylko(R::Tekst))
            if (!p.tekst.empty()) w.push_back(p);
        return w;
    }
};

} // namespace

// PoliczProst scales both corners by device size over page size, then subtracts the device-unit
// offsets X and Y. With X = 62.857142857142854, form x 165 scales to that same value and lands on
// 0.
TEST_F(Strona, PrzeliczenieNaJednostkiUrzadzenia) {
    Formularz ekran(2100, 2950, 800, 1123);
    struct {
        double X, Y;
        std::array<double, 4> we, wy;
    } przypadki[] = {
        {0, 0, {2100, 0, 165, 2950}, {800, 0, 165 * 800 / 2100.0, 1123}},
        {62.857142857142854, 1123, {165, 2950, 0, 0}, {0, 0, -62.857142857142854, -1123}},
    };
    for (const auto& p : przypadki) {
        ekran.X = p.X, ekran.Y = p.Y;
        auto w = ekran.PoliczProst(p.we);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(w[i], p.wy[i], 1e-9) << i;
    }
    // NaUrzadzenie and XZUrzadzenia undo each other, so a round trip with offset 10 returns 1234.
    ekran.X = 10;
    EXPECT_NEAR(ekran.XZUrzadzenia(ekran.NaUrzadzenie({1234, 0}).x), 1234, 1e-9);

    // The landscape page has its own size; nothing assumes portrait.
    Formularz poziomy(2950, 2100, 1123 * 1.5, 800 * 1.5);
    // The device here is 1684.5 by 1200, so the landscape page corner 2950, 2100 lands exactly
    // there.
    auto w = poziomy.PoliczProst({2950, 2100, 165, 0});
    EXPECT_NEAR(w[0], 1684.5, 1e-9);
    EXPECT_NEAR(w[1], 1200, 1e-9);
    EXPECT_NEAR(w[2], 165 * 1684.5 / 2950, 1e-9);
}

// Each call records a colour primitive before its shape, giving eight primitives for four calls.
// The first sets pen Kolor(1) on background -2; ProstW uses its colour for pen and background and
// draws a fill with no outline; ProstK takes the given pen and outlines. At wX 800 and wY 1123 the
// full page box maps onto the device size.
TEST_F(Strona, LinieIProstokaty) {
    f.wX = 800, f.wY = 1123;
    f.Linia({165, 405}, {1930, 405});
    f.Prost({0, 0}, {2100, 2950});
    f.ProstW({0, 0}, {2100, 2950}, Kolor::RGB(217, 217, 217));
    f.ProstK({0, 0}, {2100, 2950}, Kolor(3));
    auto p = z.Prymitywy();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].rodzaj, R::Kolory);
    EXPECT_EQ(p[0].pierwszy, Kolor(1));
    EXPECT_EQ(p[0].tlo, Kolor(-2));
    EXPECT_EQ(p[1].rodzaj, R::Linia);
    EXPECT_NEAR(p[1].x1, 62.857142857, 1e-6);
    EXPECT_NEAR(p[1].y1, 405 * 1123 / 2950.0, 1e-9);
    EXPECT_NEAR(p[1].x2, 1930 * 800 / 2100.0, 1e-9);
    EXPECT_EQ(p[3].tryb, TrybProstokata::Obrys);
    EXPECT_EQ(p[3].x2, 800);
    EXPECT_EQ(p[3].y2, 1123);
    EXPECT_EQ(p[4].pierwszy, Kolor::RGB(217, 217, 217));
    EXPECT_EQ(p[4].tlo, Kolor::RGB(217, 217, 217));
    EXPECT_EQ(p[5].tryb, TrybProstokata::Wypelnienie); // no outline of a filled box
    EXPECT_EQ(p[6].pierwszy, Kolor(3));
    EXPECT_EQ(p[6].tlo, Kolor(-2));
    EXPECT_EQ(p[7].tryb, TrybProstokata::Obrys);
}

// With no colour ProstR records nothing; with one it fills in that colour, then outlines with pen
// Kolor(1), four primitives in all.
TEST_F(Strona, ProstRBezKoloruNicNieRysuje) {
    f.ProstR({10, 10}, {20, 20}, std::nullopt);
    EXPECT_TRUE(z.Prymitywy().empty());
    f.ProstR({10, 10}, {20, 20}, Kolor(0));
    auto p = z.Prymitywy();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].pierwszy, Kolor(0));
    EXPECT_EQ(p[0].tlo, Kolor(0));
    EXPECT_EQ(p[1].tryb, TrybProstokata::Wypelnienie);
    EXPECT_EQ(p[2].pierwszy, Kolor(1));
    EXPECT_EQ(p[3].tryb, TrybProstokata::Obrys);
    EXPECT_EQ(p[3].pierwszy, Kolor(1));
}

// At twice the page size the box 100,100 to 200,150 becomes 200,200 to 400,300. The four filled
// strips, left, right, top and bottom in that order, lie just inside its edges.
TEST_F(Strona, ProstGRamkaJednostkowa) {
    f.wX = 4200, f.wY = 5900; // twice the zoom: the strips stay one unit across
    f.ProstG({100, 100}, {200, 150});
    auto p = z.Tylko(R::Prostokat);
    ASSERT_EQ(p.size(), 4u);
    struct {
        double x1, y1, x2, y2;
    } paski[] = {{200, 200, 201, 300}, {399, 200, 400, 300}, {200, 200, 400, 201}, {200, 299, 400, 300}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].tryb, TrybProstokata::Wypelnienie);
        EXPECT_EQ((std::array{p[i].x1, p[i].y1, p[i].x2, p[i].y2}),
                  (std::array{paski[i].x1, paski[i].y1, paski[i].x2, paski[i].y2}));
    }
}

// oDruk is not part of the fixture and outlives the test. When it points at a recording, f draws
// there and z stays empty; with a PDF printer, f draws to z again. Resetting it to nullptr keeps
// later tests drawing to z.
TEST_F(Strona, CelRysowaniaPodczasDruku) {
    PowierzchniaZapisu podglad;
    auto drukarka = PowierzchniaDruku::Pdf("/dev/null");
    oDruk = &podglad;
    f.Linia({0, 0}, {10, 10});
    EXPECT_TRUE(z.Prymitywy().empty());
    EXPECT_EQ(podglad.Tylko(R::Linia).size(), 1u);
    oDruk = drukarka.get();
    f.Linia({0, 0}, {10, 10});
    EXPECT_EQ(z.Tylko(R::Linia).size(), 1u);
    oDruk = nullptr;
}

// Odd pages put the 400 by 40 frame at x 1530 and even ones at x 165, with one divider 290 in. The
// four texts are the trimmed code, the variant in parentheses, the page number, and "/" with the
// page count.
TEST_F(Strona, NumerStronyNieparzystejIParzystej) {
    struct {
        std::string kod;
        int wariant, strona, stron;
        double x;
        std::vector<std::string> teksty;
    } przypadki[] = {
        {"PIT-38", 17, 3, 3, 1530, {"PIT-38", "(17)", "3", "/3"}},
        {"PIT-36", 31, 2, 11, 165, {"PIT-36", "(31)", "2", "/11"}},
        {" DSF-1 ", 1, 1, 2, 1530, {"DSF-1", "(1)", "1", "/2"}},
    };
    for (const auto& p : przypadki) {
        // Clearing the recording per row keeps each row's primitives apart.
        z.Wyczysc();
        NUMERSTRONY(f, p.kod, p.wariant, p.strona, p.stron);
        auto ramka = z.Tylko(R::Prostokat);
        ASSERT_EQ(ramka.size(), 1u);
        EXPECT_EQ(ramka[0].x1, p.x);
        EXPECT_EQ(ramka[0].x2, p.x + 400);
        EXPECT_EQ(ramka[0].y1, 200);
        EXPECT_EQ(ramka[0].y2, 240);
        auto linie = z.Tylko(R::Linia);
        ASSERT_EQ(linie.size(), 1u);
        EXPECT_EQ(linie[0].x1, p.x + 290);
        auto napisy = Napisy();
        ASSERT_EQ(napisy.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(napisy[i].tekst, p.teksty[i]);
        // The code ends at x + 200 and the page number at x + 350, both 5 lower than the rest.
        EXPECT_NEAR(napisy[0].x2, p.x + 200, 1e-6);
        EXPECT_NEAR(napisy[0].y, 195 + 10, 1e-9);
        EXPECT_NEAR(napisy[1].x, p.x + 200, 1e-9);
        EXPECT_NEAR(napisy[1].y, 200 + 6, 1e-9);
        EXPECT_NEAR(napisy[2].x2, p.x + 350, 1e-6);
        EXPECT_NEAR(napisy[3].x, p.x + 350, 1e-9);
        EXPECT_NEAR(napisy[3].czcionka.wysokosc, 27, 1e-9);
    }
}

// The rule spans 165 to 1930 at y 2740. The second text starts 200 right of the name and is kept
// within 1830 units.
TEST_F(Strona, GlowaStrony) {
    REZERE(f);
    auto linie = z.Tylko(R::Linia);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ((std::array{linie[0].x1, linie[0].y1, linie[0].x2, linie[0].y2}), (std::array{165.0, 2740.0, 1930.0, 2740.0}));
    auto napisy = Napisy();
    ASSERT_EQ(napisy.size(), 2u);
    EXPECT_EQ(napisy[0].tekst, "REZERE");
    EXPECT_EQ(napisy[0].x, 165);
    EXPECT_NEAR(napisy[0].czcionka.szerokosc, 65.0 / 3, 1e-9); // natural width, not fitted
    EXPECT_EQ(napisy[1].x, 365);
    EXPECT_LE(napisy[1].x2 - napisy[1].x, 1830 + 1e-9);
    EXPECT_NE(napisy[1].tekst.find("WYPEŁNIA URZĄD"), std::string::npos);
}

// The font is first chosen at its own width 12 and a height of 0.9 × 36, then narrowed by one unit
// per try until the text fits in 1730. One unit wider than the drawn width must overflow, so it
// stops at the first fit. The text sits a fifth of the height below the given y.
TEST_F(Strona, TekstZwezanyAzSieZmiesci) {
    const std::string przypis =
        "Przychody z działalności gospodarczej opodatkowane ryczałtem od przychodów ewidencjonowanych, z wyjątkiem "
        "przychodów wykazanych w części D.";
    f.Tekst({165, 300}, 1730, 36, przypis);
    auto fonty = z.Tylko(R::Czcionka);
    ASSERT_GE(fonty.size(), 2u);
    // First the font's own width, then narrower one unit at a time, the height unchanged.
    EXPECT_NEAR(fonty[1].czcionka.szerokosc, 12, 1e-9);
    for (size_t i = 2; i < fonty.size(); ++i) {
        EXPECT_NEAR(fonty[i].czcionka.szerokosc, fonty[i - 1].czcionka.szerokosc - 1, 1e-9);
        EXPECT_NEAR(fonty[i].czcionka.wysokosc, 0.9 * 36, 1e-9);
    }
    auto napisy = Napisy();
    ASSERT_EQ(napisy.size(), 1u);
    EXPECT_LE(napisy[0].x2 - napisy[0].x, 1730);
    EXPECT_GT(TekstSzerokosc({"Arial", 0.9 * 36, napisy[0].czcionka.szerokosc + 1}, przypis), 1730);
    EXPECT_NEAR(napisy[0].y, 300 + 36 / 5.0, 1e-9);

    // Too wide at every width: drawn at the last width tried, overflowing.
    z.Wyczysc();
    f.Tekst({165, 300}, 50, 36, przypis);
    napisy = Napisy();
    ASSERT_EQ(napisy.size(), 1u);
    EXPECT_NEAR(napisy[0].czcionka.szerokosc, 1, 1e-9);
    EXPECT_GT(napisy[0].x2 - napisy[0].x, 50);
}

// Right alignment ends the text at x + width and reports its start; centring places it midway and
// reports its right edge. Left alignment reports the start plus the width. When both flags are
// set, right wins.
TEST_F(Strona, TekstPozycjaKoncaIWyrownanie) {
    double koniec = -1;
    struct {
        bool prawo, srodek;
    } przypadki[] = {{true, false}, {false, true}, {false, false}, {true, true}};
    for (const auto& p : przypadki) {
        z.Wyczysc();
        f.Tekst({500, 100}, 100, 36, "Łódź", p.prawo, p.srodek, &koniec);
        auto n = Napisy();
        ASSERT_EQ(n.size(), 1u);
        const double szer = n[0].x2 - n[0].x;
        if (p.prawo) {
            EXPECT_NEAR(n[0].x, 600 - szer, 1e-9);
            EXPECT_NEAR(koniec, n[0].x, 1e-9);
        } else if (p.srodek) {
            EXPECT_NEAR(n[0].x, 500 + (100 - szer) / 2, 1e-9);
            EXPECT_NEAR(koniec, n[0].x2, 1e-9);
        } else {
            EXPECT_EQ(n[0].x, 500);
            EXPECT_NEAR(koniec, 500 + szer, 1e-9);
        }
    }
    // On a zoomed page the end comes back in form units.
    Formularz ekran(2100, 2950, 800, 1123);
    ekran.oPSForm = &z;
    ekran.X = 20;
    // Width 0 with left alignment reports 500 plus TekstWielkosc, which shows the end is given in
    // form units even with offset X set.
    ekran.Tekst({500, 100}, 0, 36, "abc", false, false, &koniec);
    EXPECT_NEAR(koniec, 500 + ekran.TekstWielkosc(36, "abc"), 1e-9);
}

// Empty or blank text draws nothing, not even colour or font, and leaves koniec at 7.
TEST_F(Strona, TekstPustyNicNieRysuje) {
    double koniec = 7;
    for (std::string t : {"", "   "}) f.Tekst({10, 10}, 100, 36, t, false, false, &koniec);
    EXPECT_TRUE(z.Prymitywy().empty());
    EXPECT_EQ(koniec, 7);
}

// Single-line text sits a fifth of the height down, at 1000 + 50. Wrapped text starts at 1000 +
// 251 - 40 + 8, and each next line is 45 lower in y. A carriage return stays at the end of its
// line, and wrapped text never sets koniec.
TEST_F(Strona, TekstZawijanyWSzerokosci) {
    // 250 is still one line, 251 wraps with 40-unit lines from the top of the box.
    f.Tekst({100, 1000}, 1000, 250, "jedna linia");
    ASSERT_EQ(Napisy().size(), 1u);
    EXPECT_NEAR(Napisy()[0].y, 1000 + 50, 1e-9);
    z.Wyczysc();
    double koniec = 7;
    f.Tekst({100, 1000}, 1000, 251, "ab\rc", false, false, &koniec);
    auto n = Napisy();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].tekst, "ab\r");
    EXPECT_EQ(n[1].tekst, "c");
    EXPECT_NEAR(n[0].y, 1000 + 211 + 8, 1e-9);
    EXPECT_NEAR(n[1].y, n[0].y - 45, 1e-9);
    EXPECT_EQ(koniec, 7);

    z.Wyczysc();
    const std::string dlugi =
        "Uzasadnienie przyczyn korekty zeznania: błędnie wykazano przychód ze źródła położonego za granicą, "
        "co zmieniło podstawę obliczenia podatku oraz kwotę należnej zaliczki.";
    // A long text in 400 units wraps into more than three lines, each at x 200 and no wider than
    // 400, and the lines rejoin to the original with nothing dropped.
    f.Tekst({200, 1500}, 400, 300, dlugi);
    n = Napisy();
    ASSERT_GT(n.size(), 3u);
    std::string razem;
    for (size_t i = 0; i < n.size(); ++i) {
        EXPECT_LE(n[i].x2 - n[i].x, 400 + 1e-9) << n[i].tekst;
        EXPECT_EQ(n[i].x, 200);
        razem += n[i].tekst;
    }
    EXPECT_EQ(razem, dlugi);

    // No character fits: nothing is drawn.
    z.Wyczysc();
    f.Tekst({200, 1500}, 5, 300, "Wwww");
    EXPECT_TRUE(Napisy().empty());
}

// The start is 1-based, and from 24 only the three remaining letters count. A carriage return ends
// a line and is included, so "ab\r" gives 3 and counting after it gives 8. Multibyte letters count
// once each, so "żółć" from the second letter gives 3.
TEST_F(Strona, IleZnakowWLinii) {
    Czcionka c = Formularz::CzcionkaLinii(30); // nominal width 10
    EXPECT_EQ(f.ileMozeSieZmiescicWLinii("abcdefghijklmnopqrstuvwxyz", 1, 55, c), 7);
    EXPECT_EQ(f.ileMozeSieZmiescicWLinii("abcdefghijklmnopqrstuvwxyz", 24, 55, c), 3);
    EXPECT_EQ(f.ileMozeSieZmiescicWLinii("ab\rcdefghij", 1, 1000, c), 3);
    EXPECT_EQ(f.ileMozeSieZmiescicWLinii("ab\rcdefghij", 4, 1000, c), 8);
    EXPECT_EQ(f.ileMozeSieZmiescicWLinii("żółć", 2, 1000, c), 3);
}

// An empty string measures the same positive width as one space.
TEST_F(Strona, SzerokoscTekstuWJednostkachFormularza) {
    Formularz ekran(2100, 2950, 800, 1123);
    ekran.oPSForm = &z;
    const double pusty = ekran.TekstWielkosc(36, "");
    EXPECT_GT(pusty, 0);
    EXPECT_NEAR(pusty, ekran.TekstWielkosc(36, " "), 1e-12);
    // The same on any zoom: measuring decides alike everywhere.
    Formularz duzy(2100, 2950, 1600, 2246);
    duzy.oPSForm = &z;
    EXPECT_NEAR(ekran.TekstWielkosc(36, "Zażółć gęślą jaźń"), duzy.TekstWielkosc(36, "Zażółć gęślą jaźń"), 1e-9);
}

// The n boxes are centred evenly from the given x to x + width, so the end boxes centre on the
// edges: 400, 700 and 1000 for three, and 400 and 1000 for two. Only a value from 1 to n marks a
// box; empty, 0, negative or larger values mark none.
TEST_F(Strona, WiersOkienekWyboru) {
    struct {
        std::string wartosc;
        int zaznaczone; // 0: none
    } przypadki[] = {{"2", 2}, {"", 0}, {"0", 0}, {"-1", 0}, {"4", 0}, {"3", 3}};
    for (const auto& p : przypadki) {
        z.Wyczysc();
        f.Wybor({400, 100}, {600, 40}, p.wartosc, 3);
        auto pr = z.Tylko(R::Prostokat);
        // A marked box is one filled square; the others are filled white and outlined.
        ASSERT_EQ(pr.size(), p.zaznaczone ? 5u : 6u) << p.wartosc;
        double srodki[3] = {400, 700, 1000};
        size_t k = 0;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR((pr[k].x1 + pr[k].x2) / 2, srodki[i - 1], 1e-9);
            EXPECT_EQ(pr[k].x2 - pr[k].x1, 40);
            EXPECT_EQ(pr[k].y1, 100);
            EXPECT_EQ(pr[k].y2, 140);
            if (i == p.zaznaczone) {
                EXPECT_EQ(pr[k].pierwszy, Kolor(1));
                EXPECT_EQ(pr[k].tryb, TrybProstokata::Wypelnienie);
                ++k;
            } else {
                EXPECT_EQ(pr[k].pierwszy, Kolor(0));
                EXPECT_EQ(pr[k].tryb, TrybProstokata::Wypelnienie);
                EXPECT_EQ(pr[k + 1].pierwszy, Kolor(1));
                EXPECT_EQ(pr[k + 1].tryb, TrybProstokata::Obrys);
                k += 2;
            }
        }
    }
    z.Wyczysc();
    f.Wybor({400, 100}, {600, 40}, "", 2);
    auto pr = z.Tylko(R::Prostokat);
    EXPECT_NEAR((pr[0].x1 + pr[0].x2) / 2, 400, 1e-9);
    EXPECT_NEAR((pr[2].x1 + pr[2].x2) / 2, 1000, 1e-9);
}

// The box is centred on the given x; "1" draws one filled box in pen Kolor(1), while "0" or empty
// adds an outline to a fill.
TEST_F(Strona, OkienkoTakNie) {
    f.WyborO({400, 100}, {40, 40}, "1");
    auto pr = z.Tylko(R::Prostokat);
    ASSERT_EQ(pr.size(), 1u);
    EXPECT_EQ(pr[0].x1, 380);
    EXPECT_EQ(pr[0].x2, 420);
    EXPECT_EQ(pr[0].pierwszy, Kolor(1));
    for (std::string w : {"0", ""}) {
        z.Wyczysc();
        f.WyborO({400, 100}, {40, 40}, w);
        pr = z.Tylko(R::Prostokat);
        ASSERT_EQ(pr.size(), 2u);
        EXPECT_EQ(pr[1].tryb, TrybProstokata::Obrys);
    }
}

// Items are drawn in a row, each starting where the previous ended, and a strike line sits 0.45 of
// the height down. "0" or empty strikes PESEL, "1" strikes NIP, and "7" strikes both. A
// non-editable field strikes none, a one-item list draws only that item, and no list draws nothing
// visible.
TEST_F(Strona, NiepotrzebneSkreslic) {
    const std::vector<std::string> lista = {"1. ", "NIP", " / ", "PESEL", " (niepotrzebne skreślić)"};
    struct {
        std::string wartosc;
        bool edytowalne;
        std::vector<std::string> skreslone;
    } przypadki[] = {
        {"0", true, {"PESEL"}}, {"1", true, {"NIP"}}, {"", true, {"PESEL"}},
        {"7", true, {"NIP", "PESEL"}}, {"1", false, {}},
    };
    for (const auto& p : przypadki) {
        z.Wyczysc();
        f.WyborNP({200, 500}, 800, 40, p.wartosc, lista, p.edytowalne);
        auto napisy = z.Tylko(R::Tekst);
        ASSERT_EQ(napisy.size(), 5u);
        for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(napisy[i].x, napisy[i - 1].x2, 1e-9);
        auto linie = z.Tylko(R::Linia);
        ASSERT_EQ(linie.size(), p.skreslone.size()) << p.wartosc;
        for (size_t i = 0; i < linie.size(); ++i) {
            const Prymityw* opcja = nullptr;
            for (const auto& n : napisy)
                if (n.tekst == p.skreslone[i]) opcja = &n;
            ASSERT_TRUE(opcja);
            EXPECT_NEAR(linie[i].x1, opcja->x, 1e-9);
            EXPECT_NEAR(linie[i].x2, opcja->x2, 1e-9);
            EXPECT_NEAR(linie[i].y1, 500 + 0.45 * 40, 1e-9);
        }
    }
    z.Wyczysc();
    f.WyborNP({200, 500}, 800, 40, "0", std::vector<std::string>{"5."}, true);
    EXPECT_EQ(z.Teksty(), std::vector<std::string>{"5."});
    z.Wyczysc();
    f.WyborNP({200, 500}, 800, 40, "0", std::nullopt, true);
    EXPECT_TRUE(Rysowane().empty());
}

// WyborS narrows the font as Tekst does, ending at height 0.9 × 45. With empty text and a last
// argument of 1, it draws a single space underlined at y + 9 + 45/4 for exactly the space's width.
TEST_F(Strona, TekstDopasowanyPrzezStrone) {
    f.WyborS({200, 500}, 300, 45, "Urząd Skarbowy Warszawa-Śródmieście", 0);
    auto fonty = z.Tylko(R::Czcionka);
    ASSERT_GE(fonty.size(), 3u);
    EXPECT_NEAR(fonty.back().czcionka.wysokosc, 0.9 * 45, 1e-9);
    auto n = z.Tylko(R::Tekst);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_LE(n[0].x2 - n[0].x, 300);
    EXPECT_TRUE(z.Tylko(R::Linia).empty());

    z.Wyczysc();
    f.WyborS({200, 500}, 300, 45, "", 1);
    n = z.Tylko(R::Tekst);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].tekst, " ");
    auto l = z.Tylko(R::Linia);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].x2 - l[0].x1, TekstSzerokosc(n[0].czcionka, " "), 1e-9);
    EXPECT_NEAR(l[0].y1, 500 + 9 + 45 / 4.0, 1e-9);
}

namespace {
// One cell as its base line spans it, left to right.
struct Komorka {
    double l, r;
};
// The cells as their base lines show them, and the texts drawn in them.
std::vector<Komorka> Komorki(const PowierzchniaZapisu& z) {
    std::vector<Komorka> w;
    auto linie = z.Tylko(R::Linia);
    // Each cell draws three lines, base line first, so every third line gives a cell; the bound
    // skips an incomplete last group.
    for (size_t i = 0; i + 2 < linie.size(); i += 3) w.push_back({linie[i].x1, linie[i].x2});
    return w;
}
} // namespace

// Width 200 in 5 cells gives 40-unit cells. Each character is centred in its cell at y + 8 with
// height 0.9 × 40 = 36, and empty cells still get an empty text. The cursor is 1-based: 3 after
// "ab" puts "|" in the third cell, 6 goes after the fifth character, 1 before the first, and 0
// shows none. Characters past the last cell are dropped.
TEST_F(Strona, TekstWKomorkach) {
    for (std::string t : {"", "   "}) {
        f.TekstPola({100, 100}, 200, 40, t, 5, 0);
        EXPECT_TRUE(z.Prymitywy().empty());
    }
    f.TekstPola({100, 100}, 200, 40, "Żół", 5, 0);
    auto k = Komorki(z);
    ASSERT_EQ(k.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(k[i].l, 100 + 40 * i, 1e-9);
        EXPECT_NEAR(k[i].r, 140 + 40 * i, 1e-9);
    }
    auto linie = z.Tylko(R::Linia);
    EXPECT_NEAR(linie[0].y1, 104, 1e-9); // marks' base line a tenth of the height up
    EXPECT_NEAR(linie[1].y2, 108, 1e-9); // ticks up to the baseline
    EXPECT_EQ(z.Teksty(), (std::vector<std::string>{"Ż", "ó", "ł", "", ""}));
    auto n = z.Tylko(R::Tekst);
    EXPECT_NEAR(n[0].x + (n[0].x2 - n[0].x) / 2, 120, 1e-9); // centred in its cell
    EXPECT_NEAR(n[0].y, 108, 1e-9);
    EXPECT_NEAR(n[0].czcionka.wysokosc, 36, 1e-9);

    struct {
        std::string tekst;
        int kursor;
        std::vector<std::string> teksty;
    } kursory[] = {
        {"ab", 3, {"a", "b", "|", "", ""}},
        {"abcde", 6, {"a", "b", "c", "d", "e|"}},
        {"ab", 1, {"|a", "b", "", "", ""}},
        {"abcdefg", 0, {"a", "b", "c", "d", "e"}},
    };
    for (const auto& p : kursory) {
        z.Wyczysc();
        f.TekstPola({100, 100}, 200, 40, p.tekst, 5, p.kursor);
        EXPECT_EQ(z.Teksty(), p.teksty) << p.tekst << " " << p.kursor;
    }
    // A caret in an empty cell is drawn from the cell's centre.
    z.Wyczysc();
    f.TekstPola({100, 100}, 200, 40, "ab", 5, 3);
    EXPECT_NEAR(z.Tylko(R::Tekst)[2].x, 200, 1e-9);
    // A caret moves the character right by its own width.
    z.Wyczysc();
    f.TekstPola({100, 100}, 200, 40, "ab", 5, 1);
    const double a = TekstSzerokosc(Formularz::CzcionkaLinii(40), "a");
    // The caret text "|a" starts half the width of "a" left of the cell centre.
    EXPECT_NEAR(z.Tylko(R::Tekst)[0].x, 120 - a / 2, 1e-9);

    z.Wyczysc();
    // The trailing true suppresses every line but still draws one text per cell.
    f.TekstPola({100, 100}, 200, 40, "ab", 5, 0, true);
    EXPECT_TRUE(z.Tylko(R::Linia).empty());
    EXPECT_EQ(z.Teksty().size(), 5u);
}

// TekstData leaves 20-unit gaps after the day and month pairs, so its 8 cells start at 0, 40, 100,
// 140 and 200 onward. TekstDataM leaves one gap after the month. An empty date puts a space in the
// first cell, and cursor 9 puts the bar after the eighth digit.
TEST_F(Strona, DataIMiesiacWKomorkach) {
    f.TekstData({100, 100}, 360, 40, "", 0);
    auto k = Komorki(z);
    ASSERT_EQ(k.size(), 8u);
    const double data[8][2] = {{0, 40}, {40, 80}, {100, 140}, {140, 180}, {200, 240}, {240, 280}, {280, 320}, {320, 360}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(k[i].l, 100 + data[i][0], 1e-9) << i;
        EXPECT_NEAR(k[i].r, 100 + data[i][1], 1e-9) << i;
    }
    EXPECT_EQ(z.Teksty(), (std::vector<std::string>{" ", "", "", "", "", "", "", ""}));

    z.Wyczysc();
    f.TekstData({100, 100}, 360, 40, "15052024", 9);
    EXPECT_EQ(z.Teksty(), (std::vector<std::string>{"1", "5", "0", "5", "2", "0", "2", "4|"}));

    z.Wyczysc();
    // Cursor 3 puts the bar before the year's first digit, in the third cell.
    f.TekstDataM({100, 100}, 260, 40, "052024", 3);
    k = Komorki(z);
    ASSERT_EQ(k.size(), 6u);
    const double miesiac[6][2] = {{0, 40}, {40, 80}, {100, 140}, {140, 180}, {180, 220}, {220, 260}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(k[i].l, 100 + miesiac[i][0], 1e-9) << i;
        EXPECT_NEAR(k[i].r, 100 + miesiac[i][1], 1e-9) << i;
    }
    EXPECT_EQ(z.Teksty(), (std::vector<std::string>{"0", "5", "|2", "0", "2", "4"}));

    // No cells: nothing but the colour and the font.
    z.Wyczysc();
    f.TekstPola({100, 100}, 200, 40, "ab", 0, 0);
    EXPECT_TRUE(Rysowane().empty());
    EXPECT_EQ(z.Tylko(R::Czcionka).size(), 1u);
}
