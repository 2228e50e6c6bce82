#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include "platform/gui/Aplikacja.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

namespace {
// The shown items as "caption" lines, indented by depth.
void Opisz(const ElementDrzewa& e, int glebokosc, std::vector<std::string>& w) {
    for (const auto& d : e.getChildItems()) {
        w.push_back(std::string(static_cast<size_t>(2 * glebokosc), ' ') + d->caption);
        Opisz(*d, glebokosc + 1, w);
    }
}
std::vector<std::string> Pokazane(PomocnikKreatoraZestawienia& d) {
    std::vector<std::string> w;
    Opisz(d.rootItem(), 0, w);
    return w;
}

struct Drzewo {
    FormularzZestawienie z;
    XbpDialogScalable okno{{0, 0}, {545, 500}};
    PomocnikKreatoraZestawienia d{&z, okno.drawingArea(), nullptr, {10, 30}, {520, 353}, nullptr, true};
    Drzewo() {
        okno.show();
        d.create();
        d.Uaktualnij();
    }
    void Kliknij(std::vector<std::string> sciezka) {
        WierszPomocnikaKreatoraZestawienia* e = nullptr;
        for (const auto& id : sciezka) e = d.element(id, e);
        ASSERT_NE(e, nullptr) << sciezka.back();
        d.kliknij(*e);
        PrzetworzZdarzenia();
    }
};
} // namespace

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
          "  Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy. [zmień]", "PIT-28 [dodaj]", "PIT-36 [dodaj]",
          "PIT-37 [dodaj]", "Podatnik", "  PIT-38 [dodaj]", "  PIT-39 [dodaj]", "  DSF-1 [dodaj]", "Małżonek",
          "  PIT-38 [dodaj]", "  PIT-39 [dodaj]", "  DSF-1 [dodaj]"}},
        {4, {}},
    };
    for (const auto& p : przypadki) {
        Drzewo t;
        t.z.nSklada = p.nSklada;
        t.d.Uaktualnij();
        EXPECT_EQ(Pokazane(t.d), p.wiersze) << p.nSklada;
    }
}

TEST(PomocnikKreatoraZestawienia, WyborWierszaZmieniaZestawIZostawiaElementy) {
    Drzewo t;
    ElementDrzewa* sklada = t.d.element("SKLADA");
    ElementDrzewa* pit38 = t.d.element("PIT38");
    t.Kliknij({"PIT37"});
    EXPECT_TRUE(t.z.lPit37[1]);
    EXPECT_EQ(Pokazane(t.d), (std::vector<std::string>{
                                 "Zestawienie składane przez jedną osobę [zmień]",
                                 "  Osoba nie wychowująca samotnie dzieci [zmień]", "PIT-28 [dodaj]", "PIT-37 [usuń]",
                                 "PIT-36L [dodaj]", "PIT-38 [dodaj]", "PIT-39 [dodaj]", "DSF-1 [dodaj]"}))
        << "PIT-36 is no longer offered beside PIT-37";
    EXPECT_EQ(t.d.element("SKLADA"), sklada) << "items whose rows stay are kept";
    EXPECT_EQ(t.d.element("PIT38"), pit38);
    EXPECT_EQ(t.d.element("PIT37")->image, 4);

    // A second press on the marked row runs its new action at once.
    t.Kliknij({"PIT37"});
    EXPECT_FALSE(t.z.lPit37[1]);
    EXPECT_EQ(t.d.element("PIT36")->caption, "PIT-36 [dodaj]");
    EXPECT_EQ(t.d.element("PIT37")->image, 8);

    // The setting row under the set-kind row; then the set-kind row itself.
    t.Kliknij({"SKLADA", "SAMOTNIEDZIECI"});
    EXPECT_TRUE(t.z.lWychowujeSamotnieDzieci);
    t.Kliknij({"SKLADA"});
    EXPECT_EQ(t.z.nSklada, 2);
    EXPECT_TRUE(t.z.lWychowujeSamotnieDzieci) << "hidden with its row, not changed";
    // A group row has no action.
    t.Kliknij({"PODATNIK"});
    EXPECT_EQ(t.z.nSklada, 2);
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
    t.d.zaznacz(*t.d.element("PIT28"));
    PrzetworzZdarzenia();
    t.d.wcisnijKlawisz(65576); // down: marks the next row, runs nothing
    PrzetworzZdarzenia();
    EXPECT_FALSE(t.z.lPit28[1]);
    EXPECT_FALSE(t.z.lPit36[1]);
    t.d.wcisnijKlawisz(32);
    PrzetworzZdarzenia();
    EXPECT_TRUE(t.z.lPit36[1]) << "space runs the marked row, PIT-36 after PIT-28";
    EXPECT_TRUE(t.d.getData().JestNil());
    t.z.lPit36[1] = false;
    t.d.setData(Wartosc(7));
    EXPECT_EQ(t.d.element("PIT36")->caption, "PIT-36 [dodaj]") << "setData refreshes from the set";
}
