/*
 * Tests the scrollable list by joining it to an in-memory record source through its navigation
 * callbacks. The list reads records only by moving the source's cursor, so every check compares
 * the shown rows and the marked row with that cursor. The fixture fills 40 records and shows the
 * window before each test builds a list on it. The tests cover keyboard paging, an empty list, a
 * short list, the default look and the start and end hooks of a worker thread.
 */
#include "platform/core/ListaPrzegladania.h"
#include "platform/core/Watek.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"

#include <gtest/gtest.h>

namespace {
// A data source of numbered records reached only through the list's navigation callbacks.
struct Zrodlo {
    std::vector<std::string> rekordy;
    long biezacy = 0; // 0-based; rekordy.size() is past the end

    // Connects every navigation callback of the list to this source; it must run before create,
    // which reads rows through them.
    void Podlacz(XbpBrowseScalable& l) {
        // Clamps the move to the records present and returns the distance actually moved. For
        // example, with the cursor at 38 of 40, a request of 5 goes to 39 and returns 1.
        l.skipBlock = [this](long n) {
            // With no records, returns before the clamp, whose upper bound would otherwise fall
            // below its lower bound.
            if (rekordy.empty()) return 0L;
            long cel = std::clamp(biezacy + n, 0L, static_cast<long>(rekordy.size()) - 1);
            long zrobione = cel - biezacy;
            biezacy = cel;
            return zrobione;
        };
        l.goTopBlock = [this] { biezacy = 0; };
        // The max keeps the cursor at 0 for an empty source.
        l.goBottomBlock = [this] { biezacy = std::max(0L, static_cast<long>(rekordy.size()) - 1); };
        // The list counts positions from 1 while the cursor counts from 0.
        l.posBlock = [this] { return biezacy + 1; };
        l.phyPosBlock = l.posBlock;
        l.firstPosBlock = [] { return 1L; };
        l.lastPosBlock = [this] { return static_cast<long>(rekordy.size()); };
        l.phantomBlock = [this] { return biezacy >= static_cast<long>(rekordy.size()); };
        // The only column shows the record under the cursor, so it reads whatever record the list
        // has just moved to.
        l.addColumn([this] { return rekordy[static_cast<size_t>(biezacy)]; }, 20, "");
    }
};

// Returns the first column of the top row, or an empty string when no rows are shown.
std::string Pierwsza(const XbpBrowseScalable& l) { return l.wiersze().empty() ? "" : l.wiersze().front()[0]; }

class Lista : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 40; ++i) zrodlo.rekordy.push_back("Rekord " + std::to_string(i));
        okno.show();
    }
    XbpDialogScalable okno{{0, 0}, {400, 300}};
    Zrodlo zrodlo;
};
} // namespace

TEST_F(Lista, WygladWierszaZaznaczonegoICzcionka) {
    XbpBrowseScalable l(okno.drawingArea(), nullptr, {10, 10}, {300, 200});
    EXPECT_EQ(l.rodzinaCzcionki(), "Liberation Serif");
    EXPECT_DOUBLE_EQ(l.rozmiarCzcionki(), 10);
    EXPECT_EQ(l.kolorZaznaczeniaTekstu(), 1);
    EXPECT_EQ(l.kolorZaznaczeniaTla(), KodRgb(150, 250, 150));
    KolorTla k = KolorOKodzie(l.kolorZaznaczeniaTla());
    EXPECT_EQ(k.rodzaj, KolorTla::Rodzaj::Rgb);
    EXPECT_EQ((std::vector<int>{k.r, k.g, k.b}), (std::vector<int>{150, 250, 150}));
    KolorTla niebieski = KolorOKodzie(1), szary = KolorOKodzie(8);
    EXPECT_EQ((std::vector<int>{niebieski.r, niebieski.g, niebieski.b}), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ((std::vector<int>{szary.r, szary.g, szary.b}), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(KolorOKodzie(0).rodzaj, KolorTla::Rodzaj::Domyslny);
}

TEST_F(Lista, NawigacjaKlawiszamiTrzymaBiezacyRekordNaZaznaczonymWierszu) {
    XbpBrowseScalable l(okno.drawingArea(), nullptr, {10, 10}, {300, 200});
    zrodlo.Podlacz(l);
    std::vector<std::string> zaznaczone;
    int wybrane = 0;
    l.itemMarked([&] { zaznaczone.push_back(zrodlo.rekordy[static_cast<size_t>(zrodlo.biezacy)]); });
    l.itemSelected([&] { ++wybrane; });
    l.create();
    // n is the number of rows that fit. The asserts keep it between 3 and 40 so that paging really
    // turns pages.
    const int n = l.rowCount();
    ASSERT_GT(n, 3);
    ASSERT_LT(n, 40);
    ASSERT_EQ(static_cast<int>(l.wiersze().size()), n);
    EXPECT_EQ(Pierwsza(l), "Rekord 1");

    auto klawisz = [&](const char* nazwa) { EXPECT_TRUE(l.keyboard(testy::KodKlawiszaONazwie(nazwa))) << nazwa; };
    klawisz("Down");
    klawisz("Down");
    EXPECT_EQ(l.rowPos(), 3);
    EXPECT_EQ(zaznaczone.back(), "Rekord 3");
    klawisz("Up");
    EXPECT_EQ(l.rowPos(), 2);
    // PgDn goes to the last shown row first, then turns the page.
    klawisz("PgDn");
    EXPECT_EQ(l.rowPos(), n);
    EXPECT_EQ(zaznaczone.back(), "Rekord " + std::to_string(n));
    klawisz("PgDn");
    // From record n, the next page moves by n-1 rows. With 10 rows, the first PgDn reaches record
    // 10 and the second reaches record 19.
    EXPECT_EQ(zaznaczone.back(), "Rekord " + std::to_string(2 * n - 1));
    // The current record stays on the highlighted row after the page turns.
    EXPECT_EQ(l.wiersze()[static_cast<size_t>(l.rowPos() - 1)][0], zaznaczone.back());
    klawisz("End");
    EXPECT_EQ(l.rowPos(), n);
    EXPECT_EQ(l.wiersze().back()[0], "Rekord 40");
    size_t ile = zaznaczone.size();
    klawisz("Down"); // at the end nothing moves, nothing is marked anew
    EXPECT_EQ(zaznaczone.size(), ile);
    klawisz("Home");
    EXPECT_EQ(l.rowPos(), 1);
    EXPECT_EQ(Pierwsza(l), "Rekord 1");
    // Home showed records from 1, so marking row 4 marks record 4.
    l.zaznaczWiersz(4);
    EXPECT_EQ(zaznaczone.back(), "Rekord 4");
    klawisz("Enter");
    EXPECT_EQ(wybrane, 1);
    EXPECT_FALSE(l.keyboard('a')); // characters are not the list's own keys
    // Keys typed into the window reach the list that has the focus.
    SETAPPFOCUS(okno);
    SETAPPFOCUS(l);
    // Lets the queued focus changes run before focus is checked.
    PrzetworzZdarzenia();
    ASSERT_TRUE(l.hasInputFocus());
    testy::WyslijKlawisz(okno.Uchwyt(), "Down");
    // The key typed into the window moves down from record 4.
    EXPECT_EQ(zaznaczone.back(), "Rekord 5");
}

TEST_F(Lista, PustaLubKrotkaLista) {
    XbpBrowseScalable l(okno.drawingArea(), nullptr, {10, 10}, {300, 200});
    zrodlo.rekordy.clear();
    zrodlo.Podlacz(l);
    int zaznaczenia = 0;
    l.itemMarked([&] { ++zaznaczenia; });
    l.create();
    EXPECT_TRUE(l.wiersze().empty());
    // The keys run against no records and must mark nothing.
    for (const char* k : {"Down", "PgDn", "Up", "PgUp"}) l.keyboard(testy::KodKlawiszaONazwie(k));
    EXPECT_EQ(zaznaczenia, 0);
    zrodlo.rekordy = {"A", "B", "C"};
    zrodlo.biezacy = 2;
    // Refreshing reads the new three records again from the top.
    l.refreshAll();
    // The current record keeps its row only while records above it fill the rows before it.
    EXPECT_EQ(l.wiersze(), (std::vector<std::vector<std::string>>{{"A"}, {"B"}, {"C"}}));
    EXPECT_EQ(l.rowPos(), 3);
}

// Starting a second time while running fails. Each hook runs exactly once, even when terminate is
// called twice and again from inside the end hook.
TEST(Watek, HakiStartuIKoncaNaWatkuGui) {
    EXTENDEDTHREAD w;
    std::vector<std::string> zdarzenia;
    w.atStart = [&] { zdarzenia.push_back("start"); };
    // The end hook asks the worker to terminate again: that only returns.
    w.atEnd = [&] {
        zdarzenia.push_back("koniec");
        w.terminate();
    };
    EXPECT_FALSE(w.active());
    EXPECT_TRUE(w.start());
    EXPECT_TRUE(w.active());
    EXPECT_FALSE(w.start());
    w.terminate();
    w.terminate();
    EXPECT_FALSE(w.active());
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"start", "koniec"}));
}
