/*
 * Tests the platform's controls one feature at a time. The menu tests cover parsing captions with
 * key letters and key hints, numbering, picking and scripted popups. The window tests cover
 * positioning from the lower-left corner and DPI scaling. The tree tests cover ownership of items
 * and how a marked item shows. The ribbon tests cover conditions on buttons and compacting on a
 * narrow window. The waiting-window test covers its open count. Tests that set a shared setting,
 * such as the scale factor, a scripted menu pick or an observer, put it back before they end.
 */
#include "platform/core/Drzewo.h"
#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/core/MenuRdzenia.h"
#include "platform/core/OknoOczekiwania.h"
#include "platform/core/Wstazka.h"
#include "platform/gui/Aplikacja.h"

#include <gtest/gtest.h>

TEST(MenuRdzenia, PodpisyZKlawiszemIPodpowiedzia) {
    struct {
        const char* caption;
        const char* tekst;
        const char* klawisz;
        const char* podpowiedz;
        const char* qt;
    } przypadki[] = {
        {"~Otwórz\tCtrl+O", "Otwórz", "O", "Ctrl+O", "&Otwórz\tCtrl+O"},
        {"Z~apisz jako...", "Zapisz jako...", "a", "", "Z&apisz jako..."},
        {"~Żółw", "Żółw", "Ż", "", "&Żółw"},
        {"Wybrany formularz", "Wybrany formularz", "", "", "Wybrany formularz"},
        {"Druk & UPO\tF5", "Druk & UPO", "", "F5", "Druk && UPO\tF5"},
    };
    XBPCUSTOMMENU m;
    // Items are numbered from 1 in the order they are added.
    for (const auto& p : przypadki) m.addItem(p.caption);
    for (int i = 0; i < m.numItems(); ++i) {
        const auto& p = przypadki[i];
        EXPECT_EQ(m.tekst(i + 1), p.tekst);
        EXPECT_EQ(m.klawisz(i + 1), p.klawisz) << p.caption;
        EXPECT_EQ(m.podpowiedzKlawisza(i + 1), p.podpowiedz);
        // For the Qt form, a tilde becomes an ampersand and a literal ampersand is doubled. A
        // multi-byte letter such as Ż stays whole as the key.
        EXPECT_EQ(TekstMenuQt(p.caption), p.qt);
    }
}

TEST(MenuRdzenia, NumeracjaSeparatoryZaznaczeniaIWylaczone) {
    XBPCUSTOMMENU m;
    std::vector<std::string> zdarzenia;
    m.addItem("~Pierwsza", [&] { zdarzenia.push_back("akcja 1"); });
    m.addSeparator();
    m.addItem("Druga");
    // The last argument sets the starting state; the zero before it is passed as it stands.
    m.addItem("Trzecia", nullptr, 0, PozycjaZaznaczona);
    m.addItem("Czwarta", nullptr, 0, PozycjaWylaczona);
    m.itemSelected = [&](int n) { zdarzenia.push_back("wybrana " + std::to_string(n)); };
    ASSERT_EQ(m.numItems(), 5);
    EXPECT_TRUE(m.isSeparator(2));
    EXPECT_TRUE(m.isItemChecked(4));
    EXPECT_FALSE(m.isItemEnabled(5));
    m.checkItem(4, false);
    EXPECT_FALSE(m.isItemChecked(4));
    // The separator (2), the disabled item (5) and the number past the end (9) do nothing. Item 1
    // runs its own action instead of itemSelected. Clearing the check on item 4 does not stop it
    // from being picked.
    for (int n : {1, 2, 3, 4, 5, 9}) m.wybierz(n);
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"akcja 1", "wybrana 3", "wybrana 4"}));
    m.enableItem(5);
    m.wybierz(5);
    EXPECT_EQ(zdarzenia.back(), "wybrana 5");

    // Popped up at a control, a scripted pick runs as a pick of the user does.
    XbpDialogScalable okno({0, 0}, {200, 100});
    // The scripted pick answers 3 for this five-item menu, so the popup returns without the user.
    testy::UstawWyborMenu([](XBPCUSTOMMENU& menu) { return menu.numItems() == 5 ? 3 : 0; });
    m.popUp(okno);
    // Clears the script so later menus wait for the user again.
    testy::UstawWyborMenu(nullptr);
    EXPECT_EQ(zdarzenia.back(), "wybrana 3");
}

TEST(Kontrolki, PolozenieOdLewegoDolnegoRoguRodzica) {
    XbpDialogScalable okno({0, 0}, {400, 300});
    XbpStatic panel(okno, {10, 20}, {30, 40});
    EXPECT_EQ(panel.currentPos(), (PunktOkna{10, 20}));
    EXPECT_EQ(panel.currentSize(), (RozmiarOkna{30, 40}));
    panel.setSize({50, 60});
    // Size changes grow the control upward and rightward from a fixed lower-left corner.
    EXPECT_EQ(panel.currentPos(), (PunktOkna{10, 20})) << "the lower-left corner stays";

    // The DPI-aware classes take logical pixels; the factor is DPISCALE's.
    DPISCALE().nScale = 1.5;
    // Made while the factor is 1.5, so its 100 by 40 becomes 150 by 60 physical pixels.
    XbpStaticScalable skalowany(okno, {10, 20}, {100, 40});
    XbpStatic zwykly(okno, {10, 20}, {100, 40});
    DpiScale kopia = DPISCALE();
    // Restores the shared factor so that later tests see 1.
    DPISCALE().nScale = 1.0;
    // 100 × 1.5 = 150 and 40 × 1.5 = 60, and descale reverses this: 150 / 1.5 = 100.
    EXPECT_EQ(kopia.Scale(RozmiarOkna{100, 40}), (RozmiarOkna{150, 60}));
    EXPECT_EQ(kopia.descale(150), 100);
    EXPECT_EQ(skalowany.currentSize(), (RozmiarOkna{150, 60})) << "read back at the factor 1 now in force";
    EXPECT_EQ(zwykly.currentSize(), (RozmiarOkna{100, 40}));
}

TEST(Drzewo, DodawanieUsuwanieIZaznaczenie) {
    XbpDialogScalable okno({0, 0}, {300, 300});
    XbpTreeViewScalable drzewo(okno, {0, 0}, {200, 300});
    std::vector<std::string> zaznaczone;
    drzewo.itemMarked = [&](ElementDrzewa& e) { zaznaczone.push_back(e.caption); };
    auto Element = [](const char* c) {
        auto e = std::make_shared<ElementDrzewa>();
        e->caption = c;
        e->image = 4;
        return e;
    };
    auto grupa = Element("Pit-36");
    auto pit = Element("PIT-36");
    auto zal = Element("PIT/B");
    drzewo.rootItem().addItem(grupa);
    grupa->addItem(zal);
    // Position 1 inserts in front of the existing child, so the children read PIT-36 then PIT/B.
    grupa->insertItem(1, pit);
    ASSERT_EQ(grupa->getChildItems().size(), 2u);
    EXPECT_EQ(grupa->getChildItems()[0]->caption, "PIT-36");
    EXPECT_EQ(pit->getParentItem(), grupa.get());
    grupa->expand();
    EXPECT_TRUE(grupa->isExpanded());
    // Marking from code calls itemMarked once.
    drzewo.zaznacz(*zal);
    EXPECT_EQ(drzewo.zaznaczony(), zal.get());
    EXPECT_EQ(zaznaczone, (std::vector<std::string>{"PIT/B"}));

    // The weak pointer shows whether the subtree is freed once no strong reference remains.
    std::weak_ptr<ElementDrzewa> slabyZal = zal;
    zal.reset();
    drzewo.rootItem().delItem(*grupa);
    EXPECT_TRUE(drzewo.rootItem().getChildItems().empty());
    // Dropping the test's last reference to the group frees it and its child, and the tree forgets
    // the selection it held.
    grupa.reset();
    EXPECT_TRUE(slabyZal.expired()) << "a removed subtree goes with its group";
    EXPECT_EQ(drzewo.zaznaczony(), nullptr);
}

TEST(Wstazka, WarunkiKlikniecieIKompaktowanie) {
    // The window as wide as the ribbon: what the window shows of it is all of it.
    XbpDialogScalable okno({0, 0}, {2000, 200});
    // The ribbon's y of 100 with height 100 makes it fill the top half of the 200-high window.
    RIBBON wstazka(okno, {0, 100}, {2000, 100});
    RIBBONTAB& t = wstazka.nowaZakladka();
    RIBBONSECTION& s1 = t.nowaSekcja();
    s1.name = "Plik";
    RIBBONSECTION& s2 = t.nowaSekcja();
    s2.name = "Dane";
    s2.compactable = true;
    bool warunek = false;
    std::vector<std::string> klikniete;
    for (const char* n : {"Nowy", "Otwórz"}) {
        RIBBONBUTTON& b = s1.nowyPrzycisk();
        b.name = n;
        b.image = 6;
        b.activate = [&](RIBBONBUTTON& x) { klikniete.push_back(x.name); };
    }
    for (const char* n : {"Dane osobowe", "Urzędy skarbowe", "PIT-11, PIT-40A/11A", "Importuj", "Dzieci"}) {
        RIBBONBUTTON& b = s2.nowyPrzycisk();
        b.name = n;
        b.image = 79;
        b.imageDisabled = 175;
        // Every button of the second section can be clicked only while warunek is true.
        b.canActivate = [&] { return warunek; };
        b.activate = [&](RIBBONBUTTON& x) { klikniete.push_back(x.name); };
    }
    wstazka.create();
    wstazka.layOut();
    EXPECT_FALSE(s2.skompaktowana()) << "room enough";

    // Clicked while warunek is false, this button does nothing; the same click after warunek
    // becomes true runs.
    wstazka.przycisk("Dzieci")->kliknij();
    wstazka.przycisk("Nowy")->kliknij();
    warunek = true;
    wstazka.przycisk("Dzieci")->kliknij();
    EXPECT_EQ(klikniete, (std::vector<std::string>{"Nowy", "Dzieci"}));
    EXPECT_EQ(&wstazka.przycisk("Dzieci")->sekcja(), &s2);

    // At 200 wide, the sections no longer fit, so the compactable one shrinks.
    wstazka.setSize({200, 100});
    wstazka.layOut();
    EXPECT_TRUE(s2.skompaktowana());
    EXPECT_FALSE(s1.skompaktowana()) << "a section left at the default never shrinks";
}

// Without the focus the marked item shows only when the tree keeps its selection visible, and
// then as the focused tree shows it.
TEST(Drzewo, ZaznaczenieWidoczneBezFokusu) {
    // Runs the same steps once with the selection kept visible and once without it.
    for (bool zawsze : {false, true}) {
        SCOPED_TRACE(zawsze);
        XbpDialogScalable okno({0, 0}, {300, 300});
        XbpTreeViewScalable drzewo(okno, {0, 0}, {200, 300});
        drzewo.alwaysShowSelection(zawsze);
        auto e = std::make_shared<ElementDrzewa>();
        e->caption = "PIT-37";
        drzewo.rootItem().addItem(e);
        auto inny = std::make_shared<ElementDrzewa>();
        inny->caption = "PIT/O";
        drzewo.rootItem().addItem(inny);
        // Compares screenshots taken before and after marking, with no focus on the tree.
        const ObrazKontrolki przed = ZrzutKontrolki(drzewo);
        drzewo.zaznacz(*e);
        const ObrazKontrolki po = ZrzutKontrolki(drzewo);
        EXPECT_FALSE(drzewo.hasInputFocus());
        EXPECT_EQ(przed.piksele != po.piksele, zawsze);
    }
}

// The waiting window is up from its making until destroy or the end of its scope, nested ones
// count apart.
TEST(OknoOczekiwania, PokazaneDoZniszczenia) {
    std::vector<std::string> pokazane;
    // The observer records the text of each waiting window as it appears. The previous observer is
    // returned and restored at the end.
    auto poprzedni = UstawObserwatoraOknaOczekiwania([&](const std::string& t) { pokazane.push_back(t); });
    ASSERT_EQ(OKNOOCZEKIWANIA::Otwarte(), 0);
    {
        OKNOOCZEKIWANIA zewnetrzne;
        EXPECT_TRUE(zewnetrzne.istnieje());
        {
            OKNOOCZEKIWANIA wewnetrzne("Trwa wysyłanie");
            // Both windows count while they are alive.
            EXPECT_EQ(OKNOOCZEKIWANIA::Otwarte(), 2);
        }
        EXPECT_EQ(OKNOOCZEKIWANIA::Otwarte(), 1);
        zewnetrzne.destroy();
        zewnetrzne.destroy(); // a second destroy changes nothing
        EXPECT_FALSE(zewnetrzne.istnieje());
        EXPECT_EQ(OKNOOCZEKIWANIA::Otwarte(), 0);
    }
    // Leaving the scope after destroy does not lower the count again.
    EXPECT_EQ(OKNOOCZEKIWANIA::Otwarte(), 0);
    // Each window is reported once, when it is made, in order.
    EXPECT_EQ(pokazane, (std::vector<std::string>{"", "Trwa wysyłanie"}));
    UstawObserwatoraOknaOczekiwania(poprzedni);
}
