/*
 * Unit tests for a form field built through the local Pole helper. They check the length and bound
 * it derives from its kind and seventh argument, its defaults after construction, and how a cap
 * changes the visible text. They also check what Sprawdz reports and repairs, and how Pisz and the
 * two MAGICZNALICZBA macros format text for display. Each test runs a table of cases through one
 * call and tags every failure with the kind and input, so the failing row can be found.
 */
#include "forms/page/CPole.h"

#include <gtest/gtest.h>

namespace {
// Every field gets the same geometry; the third and fourth points are what WartosciPoKonstrukcji
// expects back as _pos and _size, and the last argument is always 0.
CPole Pole(int typ, std::optional<double> siodmy, std::string tresc = "", bool pola = false, bool editable = true) {
    return CPole({100, 100}, {300, 40}, {95, 95}, {310, 50}, std::move(tresc), typ, siodmy, pola, editable, 0);
}
} // namespace

// For PoleKwota a missing seventh value gives length 1 and bound 1, -1 gives length 100, and a
// larger bound gives a shorter length (100 gives 18, 99999 gives 5). Text-like kinds such as
// PoleNip, PoleData and PolePesel keep zakres 0 whatever value is passed.
TEST(CPole, DlugoscIZakresWedlugRodzaju) {
    struct {
        int typ;
        std::optional<double> siodmy;
        int dl;
        double zakres;
    } przypadki[] = {
        {PoleTekst, std::nullopt, 1, 0},
        {PoleTekst, 40, 40, 0},
        {PoleKwota, std::nullopt, 1, 1},
        {PoleKwota, -1, 100, -1},
        {PoleKwota, 100, 18, 100},
        {PoleKwota, 99999, 5, 99999},
        {PoleKwotaZeZnakiem, 99999999999.0, 11, 99999999999.0},
        {PoleUlamek, 5, 100, 5},
        {PoleOgraniczone, std::nullopt, 1, 1},
        {PoleDwucyfroweOd1, 12, 2, 12},
        {PoleCzterocyfrowe, 9999, 4, 9999},
        {PoleNip, 5, 13, 0},
        {PoleData, 100, 8, 0},
        {PoleMiesiac, 100, 6, 0},
        {PolePesel, 3, 11, 0},
        {PoleWybor, 1, 2, 0},
        {PoleWybor, 4, 4, 0},
        {PoleWyborStrony, std::nullopt, 1, 0},
    };
    // A fresh field per row keeps the rows independent.
    for (const auto& p : przypadki) {
        CPole f = Pole(p.typ, p.siodmy);
        EXPECT_EQ(f.dl, p.dl) << "typ " << p.typ;
        EXPECT_EQ(f.zakres, p.zakres) << "typ " << p.typ;
    }
}

// Pins every default a new field must have, so a constructor change that alters one of them fails
// here; an amount field with text gets ".-." in both popup texts, while an empty text field gets
// empty strings.
TEST(CPole, WartosciPoKonstrukcji) {
    CPole f = Pole(PoleKwota, 1000, "1");
    EXPECT_EQ(f.poptresc, ".-.");
    EXPECT_EQ(f.poptrescwpisana, ".-.");
    EXPECT_EQ(f.ilMPprzecinku, 2);
    EXPECT_FALSE(f.zerowpis);
    EXPECT_FALSE(f.zachowajPuste);
    EXPECT_FALSE(f.pozwalajWpisacPustePole);
    EXPECT_TRUE(f.lDrukuj);
    EXPECT_EQ(f.kolorTla, Kolor(0));
    EXPECT_EQ(f.ograniczenie, "");
    EXPECT_FALSE(f.aNiepotrzebneSkreslic.has_value());
    EXPECT_FALSE(f.bWykonaj);
    EXPECT_FALSE(f.blokujSumator);
    EXPECT_EQ(f.nrPolaGlownego, 0);
    EXPECT_EQ(f.nDzielDlaPolaGlownego, 0);
    EXPECT_EQ(f._pos, (Punkt{95, 95}));
    EXPECT_EQ(f._size, (Rozmiar{310, 50}));

    CPole pusty = Pole(PoleTekst, 10);
    EXPECT_EQ(pusty.poptresc, "");
    EXPECT_EQ(pusty.poptrescwpisana, "");

    // UstalPoleGlowne returns the field itself, so the chained read sees the new number; without a
    // second argument the divisor becomes 100, and a given one replaces it.
    EXPECT_EQ(pusty.UstalPoleGlowne(5).nrPolaGlownego, 5);
    EXPECT_EQ(pusty.nDzielDlaPolaGlownego, 100);
    pusty.UstalPoleGlowne(5, 80);
    EXPECT_EQ(pusty.nDzielDlaPolaGlownego, 80);
}

// A cap lowers the visible text only when it is set and below the typed amount: 1000.00 shows over
// 1500.00, while an empty cap or 2000.00 leaves 1500.00. In every row trescwpisana still returns
// what was typed.
TEST(CPole, TrescWidocznaZOgraniczeniem) {
    struct {
        std::string ograniczenie, widoczna;
    } przypadki[] = {{"1000.00", "1000.00"}, {"", "1500.00"}, {"2000.00", "1500.00"}};
    for (const auto& p : przypadki) {
        CPole f = Pole(PoleKwota, -1, "1500.00");
        f.ograniczenie = p.ograniczenie;
        EXPECT_EQ(f.trescwidoczna(), p.widoczna) << p.ograniczenie;
        EXPECT_EQ(f.trescwpisana(), "1500.00");
    }
}

// Rows to note: repair clamps 31022024 to 29022024 in a leap year; 29021900 fails while 29022000
// passes; month 13 repairs to 12 and day 00 to 01. An amount 0.004 over bound 1000 passes, but
// 1000.01 fails even after repair trims it to 1000.00. A non-editable field passes 5000 against
// bound 1000.
TEST(CPole, SprawdzINaprawa) {
    struct {
        int typ;
        std::optional<double> siodmy;
        std::string tresc;
        bool napraw;
        bool wynik;
        std::string po;
        bool pola = false;
        bool editable = true;
        bool pozwalajPuste = false;
    } przypadki[] = {
        // dates DDMMYYYY
        {PoleData, {}, "31022024", false, false, "31022024"},
        {PoleData, {}, "31022024", true, true, "29022024"},
        {PoleData, {}, "29021900", false, false, "29021900"},
        {PoleData, {}, "29022000", false, true, "29022000"},
        {PoleData, {}, "15132024", false, false, "15132024"},
        {PoleData, {}, "15132024", true, true, "15122024"},
        {PoleData, {}, "00052024", true, true, "01052024"},
        {PoleData, {}, "", false, true, ""},
        {PoleData, {}, "   ", false, true, "   ", false, true, true},
        // months MMYYYY
        {PoleMiesiac, {}, "132024", false, false, "132024"},
        {PoleMiesiac, {}, "132024", true, true, "122024"},
        {PoleMiesiac, {}, "5", false, true, "050000"},
        {PoleMiesiac, {}, "", false, true, ""},
        // amounts at and past their bound
        {PoleKwota, 1000, "1000.004", false, true, "1000.004"},
        {PoleKwota, 1000, "1000.004", true, true, "1000.00"},
        {PoleKwota, 1000, "1000.01", false, false, "1000.01"},
        {PoleKwota, 1000, "1000.01", true, false, "1000.00"},
        {PoleKwota, -1, "99999999", true, true, "99999999.00"},
        {PoleKwota, 1000, "5000", true, true, "5000.00", false, false},
        {PoleKwotaZeZnakiem, 1000, "-12.345", true, true, "-12.35"},
        // whole numbers, three right-aligned boxes
        {PoleCalkowita, 3, "7", false, true, "  7", true},
        {PoleCalkowita, 3, "42", true, true, " 42", true},
        {PoleCalkowita, 3, "0012", true, true, " 12", true},
        {PoleCalkowita, 10, "0012", true, true, "12"},
        {PoleCalkowitaZeZnakiem, 3, "-7", true, true, "-7", true},
        // decimal fractions
        {PoleUlamek, 1, "1.250", true, true, "1.25"},
        {PoleUlamek, 1, "2.000", true, true, "2"},
        {PoleUlamek, 1, "0", true, true, "0"},
        {PoleUlamek, 1, "-0.00000000000001", true, true, "0"},
        {PoleUlamek, 1, "0.1234567890123456", true, true, "0.1234567890123"},
        // bounded numbers
        {PoleDwucyfroweOd1, 12, "7", false, true, "07"},
        {PoleDwucyfroweOd1, 12, "13", true, false, "12"},
        {PoleDwucyfroweOd1, 12, "00", true, false, "1"},
        {PoleDwucyfroweOd1, 12, "", false, true, ""},
        {PoleDwucyfrowe, 99, "", true, true, ""},
        {PoleCzterocyfrowe, 9999, "", false, true, ""},
        {PoleCzterocyfrowe, 9999, "5", false, true, "0005"},
        {PoleOgraniczoneOd1, 99, "0", true, true, "0"},
        {PoleOgraniczoneOd1, 99, "00", true, false, "1"},
        {PoleOgraniczone, 50, "51", false, false, "51"},
        {PoleOgraniczone, 50, "51", false, true, "51", false, false},
        {PoleOgraniczone, -1, "123456", true, true, "123456"},
        // kinds without a check
        {PoleTekst, 5, "Łódź ", true, true, "Łódź "},
        {PoleNip, 13, "123-45", true, true, "123-45"},
    };
    for (const auto& p : przypadki) {
        CPole f = Pole(p.typ, p.siodmy, p.tresc, p.pola, p.editable);
        f.pozwalajWpisacPustePole = p.pozwalajPuste;
        // pozwalajWpisacPustePole is set after construction because the helper has no parameter
        // for it; Sprawdz may rewrite tresc, so both its result and the text are checked.
        EXPECT_EQ(f.Sprawdz(p.napraw), p.wynik) << "typ " << p.typ << " \"" << p.tresc << "\" napraw " << p.napraw;
        EXPECT_EQ(f.tresc, p.po) << "typ " << p.typ << " \"" << p.tresc << "\" napraw " << p.napraw;
    }
}

// A nonzero cursor puts "|" after kursor - 1 characters and shows the decimal point as a comma,
// with no grouping and no cap. With kursor 0, amounts are grouped and get two decimals, and the
// cap applies. A zero shows empty unless zerowpis is set, and zachowajPuste keeps empty text empty
// even then.
TEST(CPole, PiszZKursoremIDoWyswietlenia) {
    struct {
        int typ;
        std::string tresc;
        int kursor;
        std::string wynik;
        bool zerowpis = false;
        bool zachowajPuste = false;
        std::string ograniczenie = "";
    } przypadki[] = {
        {PoleKwota, "12.5", 3, "12|,5"},
        {PoleKwota, "12.5", 1, "|12,5"},
        {PoleKwota, "12.5", 5, "12,5|"},
        {PoleTekst, "łąka", 3, "łą|ka"},
        {PoleTekst, "", 1, "|"},
        {PoleKwota, "1500", 2, "1|500", false, false, "1000"}, // the typed text, not the cap
        {PoleKwota, "1234.5", 0, "1 234.50"},
        {PoleKwota, "0", 0, ""},
        {PoleKwota, "0", 0, "0.00", true},
        {PoleKwota, "", 0, "0.00", true},
        {PoleKwota, "", 0, "", true, true},
        {PoleKwota, "1500", 0, "1 000.00", false, false, "1000"},
        {PoleKwota, "-0.001", 0, ""},
        {PoleKwota, "-0.001", 0, "-0.00", true},
        {PoleCalkowita, "1234567", 0, "1 234 567"},
        {PoleCalkowitaZeZnakiem, "-12", 0, "-12"},
        {PoleUlamek, "1.2345", 0, "1.23"},
        {PoleData, "15052024", 0, "15052024"},
        {PoleTekst, "0", 0, "0"},
    };
    for (const auto& p : przypadki) {
        // Every row passes -1 as the seventh value, so rows differ only in kind, text, cursor and
        // the three flags set below.
        CPole f = Pole(p.typ, -1, p.tresc);
        f.zerowpis = p.zerowpis;
        f.zachowajPuste = p.zachowajPuste;
        f.ograniczenie = p.ograniczenie;
        EXPECT_EQ(f.Pisz(p.kursor), p.wynik) << "typ " << p.typ << " \"" << p.tresc << "\" kursor " << p.kursor;
    }
    CPole cztery = Pole(PoleKwota, -1, "1234.5");
    // ilMPprzecinku sets the decimals shown, so 4 turns 1234.5 into 1 234.5000.
    cztery.ilMPprzecinku = 4;
    EXPECT_EQ(cztery.Pisz(), "1 234.5000");
}

// Both macros group thousands with spaces. The second argument is the decimal count, and 0 gives
// four decimals here, as 4 does. The rows expect 999.995 to show as 1 000.00, 2.675 as 2.68, and
// -0.001 to keep its sign as -0.00. The CALA form shows whole numbers, so 999.5 becomes 1 000.
TEST(CPole, FormatowanieDoWyswietlenia) {
    struct {
        std::string wynik, oczekiwany;
    } przypadki[] = {
        {MAGICZNALICZBAWYSWIETLANIA(1234.5), "1 234.50"},
        {MAGICZNALICZBAWYSWIETLANIA(0.5), "0.50"},
        {MAGICZNALICZBAWYSWIETLANIA(0), "0.00"},
        {MAGICZNALICZBAWYSWIETLANIA(-1234.5, 2), "-1 234.50"},
        {MAGICZNALICZBAWYSWIETLANIA(1234.5, 4), "1 234.5000"},
        {MAGICZNALICZBAWYSWIETLANIA(1234.5, 0), "1 234.5000"},
        {MAGICZNALICZBAWYSWIETLANIA(-0.001, 2), "-0.00"},
        {MAGICZNALICZBAWYSWIETLANIA(999.995, 2), "1 000.00"},
        {MAGICZNALICZBAWYSWIETLANIA(2.675, 2), "2.68"},
        {MAGICZNALICZBAWYSWIETLANIA(12345678901.23, 2), "12 345 678 901.23"},
        {MAGICZNALICZBAWYSWIETLANIACALA(1234567), "1 234 567"},
        {MAGICZNALICZBAWYSWIETLANIACALA(-12), "-12"},
        {MAGICZNALICZBAWYSWIETLANIACALA(999.5), "1 000"},
        {MAGICZNALICZBAWYSWIETLANIACALA(100), "100"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(p.wynik, p.oczekiwany);
}
