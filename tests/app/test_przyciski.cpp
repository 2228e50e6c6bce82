/*
 * Checks two button kinds placed on a hidden scalable dialog. PrzyciskGrafika shows the first
 * picture number of its pair while enabled and the second while disabled, and it counts how often
 * it sets its picture. PrzyciskPrzezroczystyZIkona carries an icon, and with two numbers it also
 * carries a second, hidden icon for the disabled state. Each test toggles enable and disable,
 * sends clicks and then reads the caption number, the change count, the icons' visibility and what
 * the activate callback got.
 */
#include "app/PrzyciskGrafika.h"

#include <gtest/gtest.h>

namespace {
// A parent for the buttons: a hidden window.
struct Rodzic {
    XbpDialogScalable okno{{0, 0}, {300, 200}};
};
} // namespace

TEST(PrzyciskGrafika, StanIObrazZmieniajaSieTylkoPrzyZmianie) {
    Rodzic r;
    // One case with different pictures (13, 11) and one with the same number twice (29, 29); both
    // expect one change after the double disable, so the count follows state changes and not
    // visible differences.
    struct {
        std::pair<int, int> obrazy;
    } przypadki[] = {{{13, 11}}, {{29, 29}}};
    for (const auto& p : przypadki) {
        PrzyciskGrafika b(r.okno, {0, 0}, {100, 78}, p.obrazy);
        int klikniecia = 0;
        b.activate = [&] { ++klikniecia; };
        EXPECT_TRUE(b.isEnabled());
        // The base XbpStatic caption holds the picture number now shown.
        EXPECT_EQ(b.XbpStatic::caption().numer(), p.obrazy.first);
        b.enable();
        EXPECT_EQ(b.zmianyObrazu(), 0) << "enable on an enabled button sets nothing";
        b.disable();
        b.disable();
        EXPECT_EQ(b.zmianyObrazu(), 1) << "disable twice sets the picture once";
        EXPECT_EQ(b.XbpStatic::caption().numer(), p.obrazy.second);
        b.lbClick();
        // lbClick is dropped while disabled, so the counter stays at zero.
        EXPECT_EQ(klikniecia, 0) << "ignored while disabled";
        b.enable();
        b.lbClick();
        EXPECT_EQ(klikniecia, 1);
        EXPECT_EQ(b.XbpStatic::caption().numer(), p.obrazy.first);
    }
}

TEST(PrzyciskGrafika, BezAkcjiKlikniecieNicNieRobi) {
    Rodzic r;
    // No activate is assigned here, so the click must complete without a callback and leave the
    // button enabled.
    PrzyciskGrafika b(r.okno, {0, 0}, {20, 20}, {30, 30});
    b.lbClick();
    EXPECT_TRUE(b.isEnabled());
}

TEST(PrzyciskPrzezroczystyZIkona, JedenLubDwaObrazy) {
    Rodzic r;
    // With one picture and no offset given, the icon lands at (5, 5).
    PrzyciskPrzezroczystyZIkona jeden(r.okno, {0, 0}, {40, 40}, 113);
    PrzyciskPrzezroczystyZIkona dwa(r.okno, {50, 0}, {40, 40}, std::pair{48, 173}, PunktOkna{2, 3});
    r.okno.show();
    EXPECT_EQ(jeden.ikona().currentPos(), (PunktOkna{5, 5}));
    EXPECT_EQ(dwa.ikona().currentPos(), (PunktOkna{2, 3}));
    // A single picture makes no disabled icon at all, so the pointer is null.
    EXPECT_EQ(jeden.ikonaWylaczona(), nullptr);
    ASSERT_NE(dwa.ikonaWylaczona(), nullptr);
    EXPECT_FALSE(dwa.ikonaWylaczona()->isVisible());

    std::vector<PrzyciskPrzezroczystyZIkona*> otrzymane;
    jeden.activate = [&](PrzyciskPrzezroczystyZIkona& b) { otrzymane.push_back(&b); };
    // Each callback gets the button itself, so one shared lambda records which button fired.
    dwa.activate = jeden.activate;
    jeden.disable();
    dwa.disable();
    EXPECT_TRUE(jeden.ikona().isVisible()) << "a single picture stays when disabled";
    EXPECT_FALSE(dwa.ikona().isVisible());
    EXPECT_TRUE(dwa.ikonaWylaczona()->isVisible());
    // While disabled, neither clicked() nor a press on the icon reaches activate.
    jeden.clicked();
    jeden.ikona().lbDown();
    EXPECT_TRUE(otrzymane.empty());
    jeden.enable();
    dwa.enable();
    EXPECT_TRUE(dwa.ikona().isVisible());
    jeden.ikona().lbDown(); // a press on the picture
    dwa.lbClick();          // a click beside it
    // Both a press on the icon and a click beside it fire activate, in order.
    EXPECT_EQ(otrzymane, (std::vector<PrzyciskPrzezroczystyZIkona*>{&jeden, &dwa}));
}
