/*
 * Exercises PomocnikKreatoraZestawienia, a tree of clickable rows that lists a tax set's forms and
 * edits a FormularzZestawienie through them. Each test builds a Drzewo fixture, which shows a
 * dialog, creates the helper over the dialog's drawing area and fills it once with Uaktualnij.
 * Tests then either change the set's fields and call Uaktualnij again, or click rows and press
 * keys. They compare the flattened captions from Pokazane, the set's flags and item identity
 * against expectations. Clicks and keys are followed by PrzetworzZdarzenia before anything is
 * checked.
 */
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include "platform/gui/Aplikacja.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// The shown items as "caption" lines, indented by depth.
void Opisz(const ElementDrzewa& e, int glebokosc, std::vector<std::string>& w) {
    // Each child of e becomes one line, indented by two spaces per depth level, and its own
    // children follow before the next sibling, so the vector is a pre-order listing: a child of
    // the root gets no indent, a grandchild two spaces, a great-grandchild four.
    for (const auto& d : e.getChildItems()) {
        w.push_back(std::string(static_cast<size_t>(2 * glebokosc), ' ') + d->caption);
        Opisz(*d, glebokosc + 1, w);
    }
}
// The root item itself is not listed; the listing starts with its children at depth zero.
std::vector<std::string> Pokazane(PomocnikKreatoraZestawienia& d) {
    std::vector<std::string> w;
    Opisz(d.rootItem(), 0, w);
    return w;
}

struct Drzewo {
    FormularzZestawienie z;
    XbpDialogScalable okno{{0, 0}, {545, 500}};
    // Members are built in declaration order, so the set and the window exist before the helper
    // receives the set's address and the window's drawing area.
    PomocnikKreatoraZestawienia d{&z, okno.drawingArea(), nullptr, {10, 30}, {520, 353}, nullptr, true};
    // The window is shown before the helper is created, and rows appear only after the first
    // Uaktualnij reads the set.
    Drzewo() {
        okno.show();
        d.create();
        d.Uaktualnij();
    }
    // Each id in the path is looked up under the item found for the previous one, starting at the
    // top level with a null parent; a missing item fails the test, reporting the last id, and
    // returns before anything is clicked.
    void Kliknij(std::vector<std::string> sciezka) {
        WierszPomocnikaKreatoraZestawienia* e = nullptr;
        for (const auto& id : sciezka) e = d.element(id, e);
        ASSERT_NE(e, nullptr) << sciezka.back();
        d.kliknij(*e);
        // Events are processed before returning so the click's effect on the set and the tree is
        // visible to the checks that follow.
        PrzetworzZdarzenia();
    }
};
} // namespace

// Each value of nSklada gives its own layout: 1 lists every form at top level, 2 keeps PIT-36 and
// PIT-37 at top level and groups the rest under each spouse, 3 groups all forms under each spouse,
// and 4 shows no rows at all.
TEST(PomocnikKreatoraZestawienia, WierszeDlaKazdegoSposobuSkladania) {
    struct {
        int nSklada;
        std::vector<std::string> wiersze;
    } przypadki[] = {
        {1,
         {"Zestawienie składane przez jedną osobę [zmień]", "  Osoba nie wychowująca samotnie dzieci [zmień]",
          "PIT-28 [dodaj]", "PIT-36 [dodaj]", "PIT-37 [dodaj]", "PIT-36L [dodaj]", "PIT-38 [dodaj]", "PIT-39 [dodaj]",
          "DSF-1 [dodaj]"}},
        {2,
         {"Zestawienie składane przez małżeństwo wspólnie [zmień]",
          "  Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy. [zmień]", "PIT-36 [dodaj]", "PIT-37 [dodaj]",
          "Podatnik", "  PIT-28 [dodaj]", "  PIT-36L [dodaj]", "  PIT-38 [dodaj]", "  PIT-39 [dodaj]", "  DSF-1 [dodaj]",
          "Małżonek", "  PIT-28 [dodaj]", "  PIT-36L [dodaj]", "  PIT-38 [dodaj]", "  PIT-39 [dodaj]",
          "  DSF-1 [dodaj]"}},
        {3,
         {"Zestawienie składane przez małżeństwo indywidualnie [zmień]", "Podatnik", "  PIT-28 [dodaj]",
          "  PIT-36 [dodaj]", "  PIT-37 [dodaj]", "  PIT-36L [dodaj]", "  PIT-38 [dodaj]", "  PIT-39 [dodaj]",
          "  DSF-1 [dodaj]", "Małżonek", "  PIT-28 [dodaj]", "  PIT-36 [dodaj]", "  PIT-37 [dodaj]", "  PIT-36L [dodaj]",
          "  PIT-38 [dodaj]", "  PIT-39 [dodaj]", "  DSF-1 [dodaj]"}},
        {4, {}},
    };
    for (const auto& p : przypadki) {
        // A fresh fixture per case; the new nSklada takes effect only after the explicit
        // Uaktualnij.
        Drzewo t;
        t.z.nSklada = p.nSklada;
        t.d.Uaktualnij();
        EXPECT_EQ(Pokazane(t.d), p.wiersze) << p.nSklada;
    }
}

TEST(PomocnikKreatoraZestawienia, WyborWierszaZmieniaZestawIZostawiaElementy) {
    Drzewo t;
    // Pointers are taken before the click so the rebuild can be shown to reuse, not recreate, the
    // items whose rows remain.
    ElementDrzewa* sklada = t.d.element("SKLADA");
    ElementDrzewa* pit38 = t.d.element("PIT38");
    t.Kliknij({"PIT37"});
    // Clicking the PIT-37 row while it shows [dodaj] sets the taxpayer's flag at index 1.
    EXPECT_TRUE(t.z.lPit37[1]);
    EXPECT_EQ(Pokazane(t.d), (std::vector<std::string>{
                                 "Zestawienie składane przez jedną osobę [zmień]",
                                 "  Osoba nie wychowująca samotnie dzieci [zmień]", "PIT-28 [dodaj]", "PIT-37 [usuń]",
                                 "  PIT/O [dodaj]", "PIT-36L [dodaj]", "PIT-38 [dodaj]", "PIT-39 [dodaj]",
                                 "DSF-1 [dodaj]", "PIT/D [dodaj]"}))
        << "PIT-36 is no longer offered beside PIT-37; PIT-37 carries PIT/D, but no PIT/ZG";
    EXPECT_EQ(t.d.element("SKLADA"), sklada) << "items whose rows stay are kept";
    EXPECT_EQ(t.d.element("PIT38"), pit38);
    EXPECT_EQ(t.d.element("PIT37")->image, 4);

    // A second press on the marked row runs its new action at once.
    t.Kliknij({"PIT37"});
    // The row now shows [usuń], so the second click clears the flag and PIT-36 is offered again.
    EXPECT_FALSE(t.z.lPit37[1]);
    EXPECT_EQ(t.d.element("PIT36")->caption, "PIT-36 [dodaj]");
    EXPECT_EQ(t.d.element("PIT37")->image, 8);

    // The setting row under the set-kind row; then the set-kind row itself.
    t.Kliknij({"SKLADA", "SAMOTNIEDZIECI"});
    EXPECT_TRUE(t.z.lWychowujeSamotnieDzieci);
    // Clicking the set-kind row moves nSklada from 1 to 2.
    t.Kliknij({"SKLADA"});
    EXPECT_EQ(t.z.nSklada, 2);
    EXPECT_TRUE(t.z.lWychowujeSamotnieDzieci) << "hidden with its row, not changed";
    // A group row has no action.
    t.Kliknij({"PODATNIK"});
    EXPECT_EQ(t.z.nSklada, 2);
    // The path picks PIT-39 under the spouse group, so only index 2 of the flag changes.
    t.Kliknij({"MALZONEK", "PIT39"});
    EXPECT_TRUE(t.z.lPit39[2]);
    EXPECT_FALSE(t.z.lPit39[1]);
}

TEST(PomocnikKreatoraZestawienia, KlawiszeIWartosc) {
    Drzewo t;
    // Space with nothing marked runs nothing; other keys run nothing.
    t.d.wcisnijKlawisz(32);
    PrzetworzZdarzenia();
    EXPECT_FALSE(t.z.lPit28[1]);
    // Marking PIT-28 adds nothing by itself; only space runs the marked row.
    t.d.zaznacz(*t.d.element("PIT28"));
    PrzetworzZdarzenia();
    t.d.wcisnijKlawisz(65576); // down: marks the next row, runs nothing
    PrzetworzZdarzenia();
    EXPECT_FALSE(t.z.lPit28[1]);
    EXPECT_FALSE(t.z.lPit36[1]);
    t.d.wcisnijKlawisz(32);
    PrzetworzZdarzenia();
    EXPECT_TRUE(t.z.lPit36[1]) << "space runs the marked row, PIT-36 after PIT-28";
    // The helper carries no value of its own; getData stays nil.
    EXPECT_TRUE(t.d.getData().JestNil());
    t.z.lPit36[1] = false;
    // The flag was cleared directly in the set, so the caption is stale; any setData value, here
    // 7, makes the helper reread the set and the caption returns to [dodaj].
    t.d.setData(Wartosc(7));
    EXPECT_EQ(t.d.element("PIT36")->caption, "PIT-36 [dodaj]") << "setData refreshes from the set";
}

TEST(PomocnikKreatoraZestawienia, ZalacznikiPitDIPitZG) {
    struct P {
        const char* opis;
        int nSklada;
        std::function<void(FormularzZestawienie&)> u;
        std::vector<std::string> wiersze;   // the shown items from the first form row on
        // Rebuilding can also adjust the set; this predicate checks the fields after Uaktualnij.
        std::function<bool(const FormularzZestawienie&)> poPrzebudowie;
    };
    const std::vector<P> przypadki = {
        {"wspólnie z PIT-36: PIT/O, potem załączniki każdego z małżonków", 2,
         [](FormularzZestawienie& z) { z.lPit36[1] = true; z.nPit36PitB[2] = 1; },
         {"PIT-36 [usuń]", "  PIT/O [dodaj]", "  Podatnik", "    PIT/B [dodaj]", "    PIT/IP [dodaj]",
          "    PIT/MIT [dodaj]", "    PIT/DS [dodaj]", "    PIT/Z [dodaj]", "    PIT/M [dodaj]", "  Małżonek",
          "    PIT/B [usuń]", "    PIT/BR [dodaj]", "    PIT/IP [dodaj]", "    PIT/MIT [dodaj]", "    PIT/DS [dodaj]",
          "    PIT/Z [dodaj]", "    PIT/M [dodaj]", "Podatnik", "  PIT-28 [dodaj]", "  PIT-36L [dodaj]",
          "  PIT-38 [dodaj]", "  PIT-39 [dodaj]", "  DSF-1 [dodaj]", "  PIT/ZG [dodaj]", "Małżonek", "  PIT-28 [dodaj]",
          "  PIT-36L [dodaj]", "  PIT-38 [dodaj]", "  PIT-39 [dodaj]", "  DSF-1 [dodaj]", "  PIT/ZG [dodaj]",
          "PIT/D [dodaj]"},
         [](const FormularzZestawienie&) { return true; }},
        {"osobno: PIT/D tylko przy PIT-37 małżonka", 3,
         [](FormularzZestawienie& z) { z.lPit37[2] = z.lPitD = true; z.nPitDKogo = 1; z.nPitDGdzie = 1; },
         {}, [](const FormularzZestawienie& z) { return z.nPitDKogo == 2 && z.nPitDGdzie == 3; }},
        {"PIT/ZG przy PIT-36L i PIT-38", 1,
         [](FormularzZestawienie& z) { z.lPit36L[1] = z.lPit38[1] = true; z.nPitZG[1] = 1; z.nPitZGGdzie = {5, 0}; },
         {}, [](const FormularzZestawienie& z) { return z.nPitZGGdzie[0] == 0; }},
        {"bez zeznania-gospodarza PIT/D i PIT-2K znikają", 1,
         [](FormularzZestawienie& z) { z.lPit38[1] = z.lPitD = z.lPit2K = true; },
         {}, [](const FormularzZestawienie& z) { return !z.lPitD && !z.lPit2K; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Drzewo t;
        t.z.nSklada = p.nSklada;
        p.u(t.z);
        t.d.Uaktualnij();
        auto w = Pokazane(t.d);
        // Drops the header rows: separate filing (3) has only the set-kind row, while 1 and 2 also
        // show the setting row under it, so one or two lines go.
        w.erase(w.begin(), w.begin() + (p.nSklada == 3 ? 1 : 2));
        // An empty expected list means the case checks only the set after the rebuild.
        if (!p.wiersze.empty()) {
            EXPECT_EQ(w, p.wiersze);
        }
        EXPECT_TRUE(p.poPrzebudowie(t.z));
    }
    // Separate, both with a host return, the taxpayer with PIT-28 and PIT-37: the host row steps
    // 28, 36 (moved past to 37 by the rebuild), 28.
    Drzewo t;
    t.z.nSklada = 3;
    t.z.lPit28[1] = t.z.lPit37[1] = t.z.lPit38[2] = t.z.lPit36[2] = t.z.lPitD = true;
    t.z.nPitDGdzie = 1;
    t.d.Uaktualnij();
    // Lookups under PITD reach its child rows; with only the taxpayer holding PIT-28 and PIT-37
    // the who-row names the taxpayer and the host row starts at PIT-28.
    EXPECT_EQ(t.d.element("PITDKOGO", t.d.element("PITD"))->caption, "Dołącz do zeznania podatnika [zmień]");
    EXPECT_EQ(t.d.element("PITDGDZIE", t.d.element("PITD"))->caption, "Dołączony do PIT-28 [zmień]");
    t.Kliknij({"PITD", "PITDGDZIE"});
    // From 1 the click lands on 3, PIT-37, and the second click wraps back to 1.
    EXPECT_EQ(t.z.nPitDGdzie, 3);
    EXPECT_EQ(t.d.element("PITDGDZIE", t.d.element("PITD"))->caption, "Dołączony do PIT-37 [zmień]");
    t.Kliknij({"PITD", "PITDGDZIE"});
    EXPECT_EQ(t.z.nPitDGdzie, 1);
    // Removing PIT/B clears its PIT/BR; the PIT/BR row goes with it.
    Drzewo b;
    b.z.lPit36[1] = true;
    b.z.nPit36PitB[1] = b.z.nPit36PitBR[1] = 1;
    b.d.Uaktualnij();
    ElementDrzewa* pit36 = b.d.element("PIT36");
    // PIT/BR starts present under PIT-36 because both counts are 1.
    ASSERT_NE(b.d.element("PITBR", b.d.element("PIT36")), nullptr);
    b.Kliknij({"PIT36", "PITB"});
    EXPECT_EQ(b.z.nPit36PitB[1], 0);
    EXPECT_EQ(b.z.nPit36PitBR[1], 0);
    EXPECT_EQ(b.d.element("PITBR", b.d.element("PIT36")), nullptr);
    // The PIT-36 item survives the rebuild that drops its PIT/BR child.
    EXPECT_EQ(b.d.element("PIT36"), pit36);
    EXPECT_EQ(b.d.element("PITB", b.d.element("PIT36"))->image, 9);
}

TEST(PomocnikKreatoraZestawienia, SpacjaPoUsunieciuZaznaczonegoNicNieRobi) {
    Drzewo t;
    t.z.lPit36[1] = true;
    t.d.Uaktualnij();
    // PIT/B is a child of PIT-36, so the parent must be given to find it.
    t.d.zaznacz(*t.d.element("PITB", t.d.element("PIT36")));
    PrzetworzZdarzenia();
    // The set loses PIT-36 elsewhere; the refresh deletes the marked PIT/B item.
    t.z.lPit36[1] = false;
    t.d.Uaktualnij();
    ASSERT_EQ(t.d.element("PITB", t.d.element("PIT36")), nullptr);
    // Space with a marked item that the refresh deleted must not run that item's action, so the
    // PIT/B count stays zero.
    t.d.wcisnijKlawisz(32);
    PrzetworzZdarzenia();
    EXPECT_EQ(t.z.nPit36PitB[1], 0) << "the deleted row's action did not run";
}
