/*
 * Tests of the main window Okno, mostly built through NoweOkno, covering the default size rule,
 * the title, the layout of the left pane, split bar and ribbon, and the ribbon's sections and
 * pictures. The buttons' enable rules are driven by the set's state, which the test registers as
 * actions through Pomoc.h. Closing goes through the set service, and clicks on the sponsor, search
 * and form buttons must reach their pages or wizards.
 */
#include "app/GlowneOkno.h"
#include "Pomoc.h"

#include "platform/core/DpiSkala.h"
#include "platform/gui/Aplikacja.h"
#include "platform/system/Rejestr.h"

#include <gtest/gtest.h>

namespace {
// Creates the window and runs the pending events, so that a shown window has received the resize
// that builds its ribbon before the test looks at it.
std::unique_ptr<Okno> NoweOkno(bool pokaz = true) {
    auto o = std::make_unique<Okno>();
    o->create(pokaz);
    PrzetworzZdarzenia();
    return o;
}
} // namespace

// A desktop at least 1024 wide gives 1024x768 and a narrower one gives 800x600 (1024 gives
// 1024x768, 1023 gives 800x600). A given size is taken as it is, whether it is larger or smaller
// than the desktop.
TEST(OknoGlowne, DomyslnyRozmiarZaleznyOdPulpitu) {
    struct Przypadek {
        int pulpit;
        std::optional<RozmiarOkna> podany;
        RozmiarOkna oczekiwany;
    } przypadki[] = {
        {1024, std::nullopt, {1024, 768}},
        {1023, std::nullopt, {800, 600}},
        {1920, std::nullopt, {1024, 768}},
        {800, RozmiarOkna{1200, 900}, {1200, 900}},
        {1920, RozmiarOkna{640, 480}, {640, 480}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FKGlowneOkno::DomyslnyRozmiar({p.pulpit, 768}, p.podany), p.oczekiwany) << p.pulpit;
}

// A hidden window gets its title and default size, and its minimum is that size scaled by
// DPISCALE. The ribbon waits for a resize, and the two form buttons start disabled.
TEST(OknoGlowne, TworzoneUkryteMaTytulMinimumINieBudujeWstazki) {
    auto o = NoweOkno(false);
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(o->title(), "Fiskano 2024");
    RozmiarOkna r = FKGlowneOkno::DomyslnyRozmiar(RozmiarPulpitu(), std::nullopt);
    EXPECT_EQ(o->currentSize(), r);
    EXPECT_EQ(o->minSize(), DPISCALE().Scale(r));
    EXPECT_EQ(OknoAplikacji(), o.get());
    EXPECT_FALSE(o->oRibbon) << "no resize reached a hidden window";
    ASSERT_TRUE(o->oMenu && o->oSponsor && o->oSplitBar && o->aPrzycisk[0] && o->aPrzycisk[1]);
    EXPECT_FALSE(o->aPrzycisk[0]->isEnabled());
    EXPECT_FALSE(o->aPrzycisk[1]->isEnabled());
}

// The name is trimmed. An empty or blank name leaves the program name alone; anything else goes
// before it with " - " between, and Polish letters are kept.
TEST(OknoGlowne, UstawNazwe) {
    auto o = NoweOkno(false);
    struct {
        const char* nazwa;
        const char* tytul;
    } przypadki[] = {
        {"", "Fiskano 2024"},
        {"   ", "Fiskano 2024"},
        {"  Jan Kowalski - zestaw.pit  ", "Jan Kowalski - zestaw.pit - Fiskano 2024"},
        {"Żaneta Łęcka", "Żaneta Łęcka - Fiskano 2024"},
    };
    for (const auto& p : przypadki) {
        o->ustawNazwe(p.nazwa);
        EXPECT_EQ(o->title(), p.tytul);
    }
}

// The page view is 100 pixels shorter than the window, with the ribbon below it. The pane is 200
// wide and the view starts 12 further on, at 212. The picture sits 110 pixels and the two buttons
// 188 pixels above the pane's bottom, and the tree fills the rest.
TEST(OknoGlowne, UkladLewegoPaneluIWstazki) {
    auto o = NoweOkno(true);
    ASSERT_TRUE(o->oRibbon) << "the first resize builds the ribbon";
    const RIBBON* wstazka = o->oRibbon.get();
    // Two more resizes must reuse the ribbon rather than build another.
    o->resize();
    o->resize();
    EXPECT_EQ(o->oRibbon.get(), wstazka) << "built once";

    const RozmiarOkna okno = o->currentSize();
    const int h = o->drawingAreaCurrentSize().wysokosc;
    EXPECT_EQ(h, okno.wysokosc - 100);
    EXPECT_EQ(o->oRibbon->currentPos().y, h) << "the ribbon sits on the page view";
    EXPECT_EQ(o->oPanel->currentSize(), (RozmiarOkna{200, h}));
    EXPECT_EQ(o->drawingArea().currentPos(), (PunktOkna{212, 0}));
    EXPECT_EQ(o->drawingArea().currentSize().szerokosc, okno.szerokosc - 212);
    EXPECT_EQ(o->oSponsor->currentPos(), (PunktOkna{0, h - 110}));
    EXPECT_EQ(o->aPrzycisk[0]->currentPos(), (PunktOkna{0, h - 188}));
    EXPECT_EQ(o->aPrzycisk[1]->currentPos(), (PunktOkna{100, h - 188}));
    EXPECT_EQ(o->oMenu->currentSize(), (RozmiarOkna{200, h - 188}));
    EXPECT_EQ(o->oMenu->currentPos(), (PunktOkna{0, 0}));

    // The bar moved right widens the pane and its tree; the page view shrinks by as much.
    o->oSplitBar->przesunDo(260);
    EXPECT_EQ(o->oPanel->currentSize().szerokosc, 260);
    EXPECT_EQ(o->oMenu->currentSize().szerokosc, 260);
    EXPECT_EQ(o->drawingArea().currentPos().x, 272);
    EXPECT_EQ(o->drawingArea().currentSize().szerokosc, okno.szerokosc - 272);
    // The 60 extra pixels are split evenly, so the picture and the first button move from 0 to 30
    // and the second button from 100 to 130.
    EXPECT_EQ(o->oSponsor->currentPos().x, 30) << "the picture stays centred";
    EXPECT_EQ(o->aPrzycisk[0]->currentPos().x, 30);
    EXPECT_EQ(o->aPrzycisk[1]->currentPos().x, 130);
}

// The one tab holds four sections. The Plik section leaves compactable unset, and E-Deklaracje has
// a single button with an empty name.
TEST(OknoGlowne, SekcjeIPrzyciskiWstazki) {
    auto o = NoweOkno(true);
    ASSERT_TRUE(o->oRibbon);
    ASSERT_EQ(o->oRibbon->zakladki().size(), 1u);
    const auto& sekcje = o->oRibbon->zakladki()[0]->sekcje();
    struct Sekcja {
        const char* nazwa;
        std::optional<bool> compactable;
        std::vector<std::string> przyciski;
    } oczekiwane[] = {
        {"Plik", std::nullopt, {"Nowy", "Otwórz", "Zapisz", "Drukuj", "Korekta", "Opcje"}},
        {"Dane", true, {"Dane osobowe", "Urzędy skarbowe", "PIT-11, PIT-40A/11A", "Importuj", "Dzieci"}},
        {"1,5% podatku", true, {"Wybierz", "Wyszukaj"}},
        {"E-Deklaracje", false, {""}},
    };
    ASSERT_EQ(sekcje.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sekcje[i]->name, oczekiwane[i].nazwa);
        EXPECT_EQ(sekcje[i]->compactable, oczekiwane[i].compactable) << oczekiwane[i].nazwa;
        std::vector<std::string> nazwy;
        for (auto& b : sekcje[i]->przyciski()) nazwy.push_back(b->name);
        EXPECT_EQ(nazwy, oczekiwane[i].przyciski);
    }
    struct Obraz {
        const char* nazwa;
        int obraz, wylaczony;
    } obrazy[] = {
        {"Nowy", 6, 0}, {"Otwórz", 170, 0}, {"Zapisz", 48, 173}, {"Drukuj", 4, 174}, {"Korekta", 163, 132},
        {"Opcje", 157, 0}, {"Dane osobowe", 79, 175}, {"Urzędy skarbowe", 121, 176},
        {"PIT-11, PIT-40A/11A", 50, 177}, {"Importuj", 23, 178}, {"Dzieci", 172, 184}, {"Wybierz", 171, 181},
        {"Wyszukaj", 182, 0}, {"", 116, 183},
    };
    for (const auto& p : obrazy) {
        RIBBONBUTTON* b = o->oRibbon->przycisk(p.nazwa);
        ASSERT_TRUE(b) << p.nazwa;
        EXPECT_EQ(b->image, p.obraz) << p.nazwa;
        EXPECT_EQ(b->imageDisabled, p.wylaczony) << p.nazwa;
        // Every picture must exist in the core image set; a disabled picture of 0 means none and
        // is not looked up.
        EXPECT_TRUE(ObrazIstnieje(p.obraz, ZbiorObrazow::Rdzen)) << p.obraz;
        if (p.wylaczony) {
            EXPECT_TRUE(ObrazIstnieje(p.wylaczony, ZbiorObrazow::Rdzen)) << p.wylaczony;
        }
    }
}

// Each button's service is registered as a recorder first, so that only the set's state decides
// what is enabled.
TEST(OknoGlowne, WarunkiWlaczeniaPrzyciskow) {
    for (const auto& p : PrzyciskiWstazki())
        if (!p.usluga.empty()) Zapisujaca(p.usluga);
    auto o = NoweOkno(true);
    ASSERT_TRUE(o->oRibbon);

    const std::vector<std::string> nazwy = {"Nowy", "Otwórz", "Zapisz", "Drukuj", "Korekta", "Opcje",
                                            "Dane osobowe", "Urzędy skarbowe", "PIT-11, PIT-40A/11A",
                                            "Importuj", "Dzieci", "Wybierz", "Wyszukaj", ""};
    struct Stan {
        const char* opis;
        Wartosc zainicjalizowany;
        bool numer;
        std::string wlaczone; // one letter per button above: 1 enabled, 0 disabled
    } stany[] = {
        {"no set", Wartosc(), false, "11000100000010"},
        {"set being initialised", Wartosc(false), false, "11000100000010"},
        {"set ready", Wartosc(true), false, "11110111111111"},
        {"set filed", Wartosc(true), true, "11111100000011"},
        {"no set, filed flag left", Wartosc(), true, "11000100000010"},
    };
    // With no set, or with a set still initialising (false), only Nowy, Otwórz, Opcje and Wyszukaj
    // work. A ready set enables everything but Korekta. A filed set turns Korekta on and the data
    // buttons and Wybierz off. The filed flag alone, with no set, changes nothing.
    for (const auto& s : stany) {
        UstawZestawienie(s.zainicjalizowany, s.numer);
        o->oRibbon->odswiez();
        for (size_t i = 0; i < nazwy.size(); ++i)
            EXPECT_EQ(o->oRibbon->przycisk(nazwy[i])->isEnabled(), s.wlaczone[i] == '1') << s.opis << ": " << nazwy[i];
    }
    EXPECT_TRUE(SpelnionyWarunek(WarunekWstazki::B, {true, true, true}));
    EXPECT_FALSE(SpelnionyWarunek(WarunekWstazki::C, {true, true, true}));
}

// Closing asks the Serializator:Zamknij action. A false answer, as after Cancel, leaves the window
// shown and skips poZamknieciu; true hides the window and runs the callback once.
TEST(OknoGlowne, ZamkniecieProsiUslugeZestawu) {
    auto o = NoweOkno(true);
    bool wynik = false;
    RejestrujAkcje("Serializator:Zamknij", [&](const Tablica&) { return Wartosc(wynik); });
    int poZamknieciu = 0;
    o->poZamknieciu = [&] { ++poZamknieciu; };
    EXPECT_FALSE(o->zamknij()) << "Cancel at the save question";
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(poZamknieciu, 0);
    wynik = true;
    EXPECT_TRUE(o->zamknij());
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(poZamknieciu, 1);
}

// A click on a disabled button reaches no wizard. Once enabled, the left button calls
// DolaczFormularz and the right one calls OdlaczFormularz.
TEST(OknoGlowne, PrzyciskiDolaczOdlaczWywolujaKreatory) {
    auto o = NoweOkno(false);
    Wywolania().clear();
    Zapisujaca("DolaczFormularz");
    Zapisujaca("OdlaczFormularz");
    o->aPrzycisk[0]->lbClick();
    EXPECT_TRUE(Wywolania().empty()) << "disabled until a set is open";
    o->aPrzycisk[0]->enable();
    o->aPrzycisk[1]->enable();
    o->aPrzycisk[0]->lbClick();
    o->aPrzycisk[1]->lbClick();
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"DolaczFormularz", "OdlaczFormularz"}));
}

// The browser hook records addresses instead of opening them. The sponsor address comes from the
// registry value written here; the search button's address only has to contain the search path.
TEST(OknoGlowne, SponsorIWyszukiwarkaOtwierajaStrony) {
    std::vector<std::string> strony;
    UstawPrzegladarke([&](const std::string& a) { strony.push_back(a); return true; });
    ZapiszRejestr(GalazRejestru::BiezacyUzytkownik, "Software\\Fiskano\\Fiskano 2024\\Adresy", "Sponsor",
                  "https://example.org/fundacja");
    auto o = NoweOkno(true);
    o->oSponsor->lbClick();
    o->oRibbon->przycisk("Wyszukaj")->kliknij();
    UstawPrzegladarke(nullptr);
    ASSERT_EQ(strony.size(), 2u);
    EXPECT_EQ(strony[0], "https://example.org/fundacja");
    EXPECT_NE(strony[1].find("/pp/wyszukiwarki/wyszukiwarka-opp"), std::string::npos);
}

// The ribbon is made once, as wide as the window or the desktop; in whatever width the window
// then shows, every button of the four sections lies inside it with at least its picture.
TEST(OknoGlowne, WstazkaMiesciSieWOknie) {
    // The window is made hidden at 1600 pixels and then shown, so the ribbon is built at that
    // width before the loop narrows the window.
    auto o = std::make_unique<Okno>();
    o->create(false);
    o->setSize({1600, 768});
    o->show();
    PrzetworzZdarzenia();
    ASSERT_TRUE(o->oRibbon);
    for (int szerokosc : {1600, 1024, 900, 800}) {
        SCOPED_TRACE(szerokosc);
        o->setSize({szerokosc, 768});
        PrzetworzZdarzenia();
        const int okno = o->currentSize().szerokosc;
        ASSERT_EQ(okno, szerokosc);
        // At each width the ribbon's occupied width must fit the window, and every button must be
        // visible, end inside the window and stay at least 24 pixels wide.
        EXPECT_LE(o->oRibbon->zajetaSzerokosc(), okno);
        for (const auto& s : o->oRibbon->zakladki()[0]->sekcje())
            for (const auto& b : s->przyciski()) {
                Kontrolka& k = b->kontrolka();
                EXPECT_TRUE(k.isVisible()) << b->name;
                EXPECT_LE(k.currentPos().x + k.currentSize().szerokosc, okno) << b->name;
                EXPECT_GE(k.currentSize().szerokosc, 24) << b->name;
            }
        // At 1024 pixels tighter buttons and gaps are enough: the captions stay under the pictures.
        if (szerokosc >= 1024) {
            EXPECT_FALSE(o->oRibbon->zakladki()[0]->sekcje()[1]->skompaktowana());
        }
    }
}
