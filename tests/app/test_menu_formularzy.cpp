// The forms tree: nodes built as the set file object builds them, selecting a node opens its form
// only while the actions are on and the set's menu answers, removal and expansion.

#include "UslugiTestowe.h"
#include "app/MenuFormularzy.h"

#include <gtest/gtest.h>

namespace {

struct Drzewo {
    Drzewo() : okno({0, 0}, {400, 500}), menu(okno.drawingArea(), {0, 0}, {200, 400}) {
        uslugi.Dodaj(NazwyUslug::SerializatorAktywneMenu, [this](const Tablica&) { return Wartosc(aktywne); });
        auto forma = [this](const std::string& caption, int obraz, const std::string& info, const std::string& wywolanie) {
            return MenuFormularzyFormularz::Utworz(
                caption, MenuFormularzyFormularz::AkcjaOtwarcia([this, wywolanie] { otwarte.push_back(wywolanie); }),
                obraz, info);
        };
        grupa36 = MenuFormularzyFormularz::Utworz("Pit-36", nullptr, 3, "");
        pit36 = forma("PIT-36", 4, "PIT360", "UruchomPit36(0)");
        pitB = forma("PIT/B", 5, "PITB000", "UruchomPitB(0,0,0)");
        grupa36->addItem(pit36);
        grupa36->addItem(pitB);
        pit37 = forma("PIT-37", 4, "PIT370", "UruchomPit37(0)");
        grupa38 = MenuFormularzyFormularz::Utworz("Pit-38", nullptr, 3, "");
        podatnik = forma("Podatnik", 6, "PIT380", "UruchomPit38(0)");
        malzonek = forma("Małżonek", 7, "PIT381", "UruchomPit38(1)");
        grupa38->addItem(podatnik);
        grupa38->addItem(malzonek);
        for (auto& w : {grupa36, pit37, grupa38}) menu.rootItem().addItem(w);
    }
    XbpDialogScalable okno;
    MenuFormularzy menu;
    UslugiTestowe uslugi;
    bool aktywne = true;
    std::vector<std::string> otwarte;
    std::shared_ptr<MenuFormularzyFormularz> grupa36, pit36, pitB, pit37, grupa38, podatnik, malzonek;
};

} // namespace

TEST(MenuFormularzy, WezlyZOpisuZestawu) {
    Drzewo d;
    EXPECT_EQ(d.menu.rootItem().getChildItems().size(), 3u);
    EXPECT_EQ(d.pitB->info, "PITB000");
    EXPECT_EQ(d.pitB->image, 5);
    EXPECT_EQ(d.pitB->markedImage, 5);
    EXPECT_EQ(d.pitB->getParentItem(), d.grupa36.get());
    EXPECT_FALSE(d.grupa36->isExpanded());
    d.menu.rozwin();
    for (auto* w : {d.grupa36.get(), d.grupa38.get()}) EXPECT_TRUE(w->isExpanded()) << w->caption;
    d.menu.rozwin(nullptr); // nothing to expand, nothing fails
    // A branch alone.
    d.grupa38->expand(false);
    d.menu.rozwin(d.grupa38.get());
    EXPECT_TRUE(d.grupa38->isExpanded());
}

TEST(MenuFormularzy, WybranyWezelOtwieraFormularz) {
    Drzewo d;
    d.menu.rozwin();
    struct Przypadek {
        MenuFormularzyFormularz* wezel;
        bool wlaczone, aktywne;
        const char* otwarty; // nothing when nullptr
    } const przypadki[] = {
        {d.pit37.get(), true, true, "UruchomPit37(0)"},
        {d.grupa36.get(), true, true, nullptr}, // a group node has no action
        {d.pitB.get(), true, true, "UruchomPitB(0,0,0)"},
        {d.malzonek.get(), true, true, "UruchomPit38(1)"},
        // While the set file object rebuilds the tree: the actions are off and its menu says no.
        {d.pit36.get(), false, false, nullptr},
        {d.pit36.get(), false, true, nullptr},
        {d.pit36.get(), true, false, nullptr},
        {d.podatnik.get(), true, true, "UruchomPit38(0)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wezel->caption);
        d.otwarte.clear();
        d.menu.wlacz(p.wlaczone);
        d.aktywne = p.aktywne;
        // Marked by the mouse or the keyboard, as the toolkit reports it.
        d.menu.zaznacz(*p.wezel);
        EXPECT_EQ(d.menu.zaznaczony(), p.wezel);
        EXPECT_EQ(d.otwarte, p.otwarty ? std::vector<std::string>{p.otwarty} : std::vector<std::string>{});
        // Leave the node so that the next case marks anew.
        d.menu.wlacz(false);
        d.menu.zaznacz(p.wezel == d.pit37.get() ? *d.grupa38 : *d.pit37);
    }
    // A node that is not the form's kind is ignored.
    auto obcy = std::make_shared<ElementDrzewa>();
    obcy->caption = "inny";
    d.menu.rootItem().addItem(obcy);
    d.menu.wlacz();
    d.otwarte.clear();
    d.menu.zaznacz(*obcy);
    EXPECT_TRUE(d.otwarte.empty());
}

TEST(MenuFormularzy, UsunWszystkieWezly) {
    Drzewo d;
    d.menu.wlacz();
    d.menu.usun();
    EXPECT_TRUE(d.menu.rootItem().getChildItems().empty());
    // An action that the toolkit still delivers for a removed node does nothing.
    ASSERT_TRUE(d.pit37->onClick);
    d.pit37->onClick();
    d.menu.itemMarked(*d.pit37);
    EXPECT_TRUE(d.otwarte.empty());
    // The children keep their actions: they went with their group.
    d.menu.usun(); // an empty tree: nothing to remove
    EXPECT_TRUE(d.menu.rootItem().getChildItems().empty());
}
