#include "PomocStron.h"

#include "forms/page/Mapowanie.h"
#include "forms/page/PasekZakladek.h"
#include "forms/page/WidokOkna.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PowierzchniaOkna.h"
#include "platform/runtime/Akcje.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A main window stand-in whose drawing area is the strips' place, with the page view in windows
// for one test; the framework's own defaults after it.
struct Okno {
    explicit Okno(RozmiarOkna r = {1000, 700}) : dialog({0, 0}, r) {
        dialog.show();
        PrzetworzZdarzenia();
        ZainstalujWidokOkna();
        MiejsceStron = [this] { return &obszar(); };
    }
    ~Okno() {
        ZwolnijGrupyZakladek();
            UtworzPowierzchnieWidoku = nullptr;
        UtworzSuwak = nullptr;
    }
    Kontrolka& obszar() { return dialog.drawingArea(); }
    XbpDialogScalable dialog;
};

// Pages of a form opened as an opening function opens it, on the strip in ZFormularz.
void ZbudujStrony(int nStron, const std::string& nazwa = "PIT/B") {
    ZFormularz->formularz(nazwa, nStron);
    for (int i = 1; i <= nStron; ++i) {
        auto s = std::make_unique<Formularz>(3, 2100, 2950, 800, 1123, ZFormularz, ZFormularz->zakladka(i), "rys");
        s->Tlo = [i](Formularz& f) {
            // A black band across the top of the page and one along its left edge tell where the
            // view stands.
            f.ProstW({0, 2850}, {2100, 2950}, Kolor(-1));
            f.ProstW({0, 0}, {60, 2950}, Kolor(i == 1 ? 2 : 4));
        };
        s->Pole[1] = std::make_unique<CPole>(Punkt{200, 2000}, Rozmiar{900, 50}, Punkt{195, 1995}, Rozmiar{910, 60},
                                             "Jan Kowalski", PoleTekst, 40, false, true, 0);
        F[static_cast<size_t>(i)] = std::move(s);
    }
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
}

long Uniewaznienia() { return static_cast<PowierzchniaOkna*>(::oPSForm)->Uniewaznienia(); }

PlotnoStrony& Plotno(int n) { return static_cast<KanwaStronyOkna*>(ZFormularz->zakladka(n))->Okno(); }

} // namespace

// ---- the arithmetic

TEST(Widok, GeometriaSuwakowIWidoku) {
    struct Przypadek {
        Rozmiar kanwa;
        double skala; // FormSkala: the page is 800 x 1123 times it
        double t;
        double W, H, maxH, maxV;
    } przypadki[] = {
        {{1000, 800}, 1.0, 20, 978, 778, 0, 345},            // wider than the page: no horizontal range
        {{700, 600}, 1.2, 20, 678, 578, 282, 770},           // 960 x 1347.6: both bars have a range
        {{1600, 1400}, 1.2, 20, 1578, 1378, 0, 0},           // the whole page in view
        {{800, 700}, 3.0, 40, 758, 658, 1642, 2711},         // the largest zoom, bars twice as thick
        {{22, 22}, 1.0, 20, 0, 0, 800, 1123},                // nothing left for the view
    };
    for (const auto& p : przypadki) {
        const double wX = 800 * p.skala, wY = 1123 * p.skala;
        GeometriaWidoku g = ObliczGeometrieWidoku(p.kanwa, wX, wY, p.t);
        SCOPED_TRACE(testing::Message() << p.kanwa.szer << "x" << p.kanwa.wys << " @" << p.skala);
        EXPECT_DOUBLE_EQ(g.W, p.W);
        EXPECT_DOUBLE_EQ(g.H, p.H);
        EXPECT_DOUBLE_EQ(g.maxH, p.maxH);
        EXPECT_DOUBLE_EQ(g.maxV, p.maxV);
        EXPECT_EQ(g.posH, (Punkt{1, 1}));
        EXPECT_EQ(g.rozmiarH, (Rozmiar{p.W + 1, p.t}));
        EXPECT_EQ(g.posV, (Punkt{p.kanwa.szer - 1 - p.t, 1 + p.t}));
        EXPECT_EQ(g.rozmiarV, (Rozmiar{p.t, p.H + 1}));
        EXPECT_EQ(g.widok, (ProstokatUrz{1, 1 + p.t, p.kanwa.szer - 1 - p.t, p.kanwa.wys - 1}));
        // The vertical bar starts where the horizontal one's thickness ends.
        EXPECT_DOUBLE_EQ(g.posH.y + g.rozmiarH.wys, g.posV.y);
        // A new page stands at its top (Y starts at the page's height in form units) and, on a
        // canvas narrower than the page, with the left margin scrolled away.
        const double poz = PozycjaSuwakaPionowego(wY, 2950, p.H);
        EXPECT_EQ(poz, 0);
        EXPECT_DOUBLE_EQ(YZSuwakaPionowego(wY, poz, p.H), std::max(0.0, wY - p.H));
        const double X = PoczatkoweX(p.kanwa.szer, wX, 2100, p.t);
        EXPECT_GE(X, 0);
        EXPECT_LE(X, std::max(0.0, 165 * wX / 2100));
        EXPECT_EQ(X > 0, p.W < wX);
        // At the end of its range the bar shows the page's bottom edge.
        EXPECT_EQ(YZSuwakaPionowego(wY, g.maxV, p.H), 0);
    }
    EXPECT_EQ(YZSuwakaPionowego(1123, 200, 778), 145);
    EXPECT_EQ(PozycjaSuwakaPionowego(1123, 145, 778), 200);
    EXPECT_NEAR(ObliczFormSkala(1, 1280) * 1123, 1347.6, 1e-9);
}

// The bars' commands as they arrive from the bars: a page step, the end of a drag and the release
// after an arrow or groove click show the page where the bar now stands; a single arrow step,
// the drag itself and the track do not.
TEST(Widok, PoleceniaPrzewijania) {
    OtwartyFormularz o;
    o.Zbuduj(1);
    o.grupa.rozmiar = {400, 300}; // smaller than the page both ways: both bars move
    Formularz& s = o.Strona(1);
    s.Aktywuj(&o.grupa, o.grupa.zakladka(1));
    ASSERT_TRUE(oScrH && oScrV && oScrH->scroll && oScrV->scroll);
    const struct {
        int polecenie;
        bool pokazuje;
    } przypadki[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, false}, {6, true}, {7, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.polecenie);
        s.X = s.Y = -1;
        oScrH->setData(40);
        oScrH->scroll(40, p.polecenie);
        EXPECT_EQ(s.X == 40, p.pokazuje);
        s.X = s.Y = -1;
        oScrV->setData(30);
        oScrV->scroll(30, p.polecenie);
        EXPECT_EQ(s.Y == YZSuwakaPionowego(s.wY, 30, oScrV->RozmiarSuwaka()), p.pokazuje);
    }
}

// ---- the strip without windows: pages and navigation

TEST(GrupaZakladek, NawigacjaBezOkien) {
    OtwartyFormularz o;
    InicjalizacjaFormularza();
    TWORZGRUPEZAKLADEK();
    FKGrupaZakladek& Z = *ZFormularz;
    // No pages: nothing moves and nothing fails.
    Z.nastepna().poprzednia().pierwsza().ostatnia();
    EXPECT_EQ(Z.wybrana, nullptr);
    EXPECT_EQ(Z.NumerWybranejZakladki(), 1);

    // A page count of 0 or none only shows the caption.
    Filosc = 7;
    Z.formularz("PIT/B", 0);
    Z.formularz("PIT/B", std::nullopt);
    EXPECT_TRUE(Z.zakladki.empty());
    EXPECT_EQ(Filosc, 7);

    ZbudujStrony(5);
    EXPECT_EQ(Filosc, 5);
    EXPECT_EQ(F.size(), 5u);
    EXPECT_EQ(Z.zakladki.size(), 5u);
    EXPECT_EQ(FormSzary, Kolor::RGB(217, 217, 217));
    EXPECT_EQ(FormCiemny, Kolor::RGB(191, 191, 191));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(F[static_cast<size_t>(i)]->nr, i);
        EXPECT_EQ(F[static_cast<size_t>(i)]->nrmin, 1);
        EXPECT_EQ(F[static_cast<size_t>(i)]->nrmax, 5);
        EXPECT_EQ(Z.zakladka(i)->Widoczna(), i == 1);
    }
    EXPECT_EQ(Z.wybrana, Z.zakladka(1));
    // As the opening function's activation of page 1 does.
    Z.zakladka(1)->UstawFocus();

    struct Krok {
        FKGrupaZakladek& (FKGrupaZakladek::*op)();
        int oczekiwana;
    } kroki[] = {
        {&FKGrupaZakladek::poprzednia, 1}, {&FKGrupaZakladek::pierwsza, 1}, {&FKGrupaZakladek::nastepna, 2},
        {&FKGrupaZakladek::nastepna, 3},   {&FKGrupaZakladek::ostatnia, 5}, {&FKGrupaZakladek::nastepna, 5},
        {&FKGrupaZakladek::ostatnia, 5},   {&FKGrupaZakladek::poprzednia, 4}, {&FKGrupaZakladek::pierwsza, 1},
    };
    for (const auto& k : kroki) {
        (Z.*k.op)();
        EXPECT_EQ(Z.NumerWybranejZakladki(), k.oczekiwana);
        // Only the shown canvas is visible, and it has the focus.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Z.zakladka(i)->Widoczna(), i == k.oczekiwana);
        EXPECT_TRUE(Z.wybrana->MaFocus());
    }

    // Choosing the page shown changes nothing: no focus callback runs again.
    int fokusy = 0;
    Z.zakladka(1)->setInputFocus = [&] { ++fokusy; };
    Z.ustawAktywna(Z.zakladka(1));
    EXPECT_EQ(fokusy, 0);

    Z.usunWszystkie();
    EXPECT_TRUE(Z.zakladki.empty());
    EXPECT_EQ(Z.wybrana, nullptr);
    EXPECT_EQ(Filosc, 5) << "the pages are not the strip's to clear";
    ZwolnijGrupyZakladek();
}

// ---- the strip in a window: bar, layout, attachment panel

TEST(GrupaZakladek, PasekIUkladWOknie) {
    OtwartyFormularz o;
    Okno okno;
    InicjalizacjaFormularza();
    TWORZGRUPEZAKLADEK();
    FKGrupaZakladek& Z = *ZFormularz;
    PasekZakladek& p = *FKGrupaZakladek::Pasek();
    const RozmiarOkna obszar = okno.obszar().currentSize();
    EXPECT_EQ(Z.Odstep, (PunktOkna{0, 31}));
    EXPECT_EQ(Z.Wielkosc, (RozmiarOkna{obszar.szerokosc, obszar.wysokosc - 31}));
    EXPECT_TRUE(p.oPasekGorny->isVisible());
    EXPECT_EQ(p.oPasekGorny->currentPos(), (PunktOkna{0, obszar.wysokosc - 31}));
    EXPECT_EQ(p.oPasekGorny->currentSize(), (RozmiarOkna{obszar.szerokosc, 31}));
    EXPECT_TRUE(p.oPanelFormularz->isVisible());
    EXPECT_EQ(p.oPanelFormularz->currentPos(), (PunktOkna{10, 1}));
    EXPECT_FALSE(p.oPanelStrona->isVisible());

    // A one-page form: the page panel stays hidden.
    ZbudujStrony(1, "PIT-37");
    EXPECT_EQ(p.oFormularz->getData(), "PIT-37");
    EXPECT_FALSE(p.oPanelStrona->isVisible());
    EXPECT_FALSE(p.aPrzycisk(1).isEnabled());
    EXPECT_FALSE(p.aPrzycisk(2).isEnabled());
    // The canvases fill the place below the bar.
    EXPECT_EQ(Z.zakladka(1)->RozmiarKanwy(), Z.Wielkosc);
    EXPECT_EQ(Plotno(1).currentPos(), (PunktOkna{0, 0}));

    // Page 3 of 5 left, a three-page form opened: page 1, first and previous off, 1/3.
    Z.usunWszystkie();
    EXPECT_FALSE(p.oPasekGorny->isVisible());
    TWORZGRUPEZAKLADEK();
    ZbudujStrony(5);
    ASSERT_EQ(FKGrupaZakladek::Pasek(), &p) << "one bar for every strip";
    ZFormularz->nastepna().nastepna();
    EXPECT_EQ(p.oStrona->getData(), "3/5");
    ZFormularz->usunWszystkie();
    TWORZGRUPEZAKLADEK();
    ZbudujStrony(3);
    EXPECT_TRUE(p.oPanelStrona->isVisible());
    EXPECT_EQ(p.oPanelStrona->currentPos(), (PunktOkna{225, 1}));
    EXPECT_EQ(p.oStrona->getData(), "1/3");
    EXPECT_FALSE(p.aPrzycisk(1).isEnabled());
    EXPECT_FALSE(p.aPrzycisk(2).isEnabled());
    EXPECT_TRUE(p.aPrzycisk(3).isEnabled());
    EXPECT_TRUE(p.aPrzycisk(4).isEnabled());
    // The buttons act on the newest strip.
    p.aPrzycisk(4).lbClick();
    EXPECT_EQ(ZFormularz->NumerWybranejZakladki(), 3);
    EXPECT_EQ(p.oStrona->getData(), "3/3");
    EXPECT_FALSE(p.aPrzycisk(3).isEnabled());
    EXPECT_FALSE(p.aPrzycisk(4).isEnabled());
    p.aPrzycisk(2).lbClick();
    EXPECT_EQ(p.oStrona->getData(), "2/3");
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(p.aPrzycisk(i).isEnabled()) << i;

    // The attachment panel sits between the form panel and the page panel, also after a resize.
    ZFormularz->deklaracja(0, 1, [] {}, [] {}, [] {});
    EXPECT_TRUE(p.oPanelDeklaracja->isVisible());
    EXPECT_EQ(p.oPanelDeklaracja->currentPos(), (PunktOkna{225, 1}));
    EXPECT_EQ(p.oPanelStrona->currentPos(), (PunktOkna{470, 1}));
    okno.obszar().setSize({900, 650});
    ZFormularz->dostosuj();
    EXPECT_EQ(ZFormularz->Wielkosc, (RozmiarOkna{900, 650 - 31}));
    EXPECT_EQ(ZFormularz->zakladka(2)->RozmiarKanwy(), ZFormularz->Wielkosc);
    EXPECT_EQ(p.oPanelFormularz->currentPos(), (PunktOkna{10, 1}));
    EXPECT_EQ(p.oPanelDeklaracja->currentPos(), (PunktOkna{225, 1}));
    EXPECT_EQ(p.oPanelStrona->currentPos(), (PunktOkna{470, 1}));
    EXPECT_TRUE(p.oPanelDeklaracja->isVisible());
    // The next form starts without it: the page panel follows the form panel again.
    ZFormularz->usunWszystkie();
    EXPECT_FALSE(p.oPanelDeklaracja->isVisible());
    TWORZGRUPEZAKLADEK();
    ZbudujStrony(2);
    EXPECT_FALSE(p.oPanelDeklaracja->isVisible());
    EXPECT_EQ(p.oPanelStrona->currentPos(), (PunktOkna{225, 1}));
}

TEST(GrupaZakladek, LicznikKopiiZalacznika) {
    OtwartyFormularz o;
    Okno okno;
    InicjalizacjaFormularza();
    TWORZGRUPEZAKLADEK();
    ZbudujStrony(1);
    PasekZakladek& p = *FKGrupaZakladek::Pasek();
    bool odlaczono = false;
    RejestrujAkcje("OdlaczFormularz", [&](const Tablica&) {
        odlaczono = true;
        return Wartosc();
    });

    struct Przypadek {
        int k, n;
        const char* licznik;
        bool poprzedni, nastepny, dolacz, odlacz; // enabled
    } przypadki[] = {
        {0, 1, "1/1", false, false, true, false},
        {0, 3, "1/3", false, true, true, true},
        {1, 3, "2/3", true, true, true, true},
        {2, 3, "3/3", true, false, true, true},
        {97, 98, "98/98", true, false, true, true},
        {98, 99, "99/99", true, false, false, true},
        {5, 120, "6/120", true, true, false, true},
    };
    for (const auto& c : przypadki) {
        std::vector<std::string> wywolane;
        ZFormularz->deklaracja(
            c.k, c.n, [&] { wywolane.push_back("poprzedni"); }, [&] { wywolane.push_back("nastepny"); },
            [&] { wywolane.push_back("dolacz"); });
        SCOPED_TRACE(c.licznik);
        EXPECT_EQ(p.oDeklaracja->getData(), c.licznik);
        const bool stany[] = {c.poprzedni, c.nastepny, c.dolacz, c.odlacz};
        for (int b = 5; b <= 8; ++b) {
            EXPECT_EQ(p.aPrzycisk(b).isEnabled(), stany[b - 5]) << b;
            // A disabled button has no action at all.
            EXPECT_EQ(static_cast<bool>(p.aPrzycisk(b).activate), stany[b - 5]) << b;
            p.aPrzycisk(b).lbClick();
        }
        std::vector<std::string> oczekiwane;
        if (c.poprzedni) oczekiwane.push_back("poprzedni");
        if (c.nastepny) oczekiwane.push_back("nastepny");
        if (c.dolacz) oczekiwane.push_back("dolacz");
        EXPECT_EQ(wywolane, oczekiwane);
        EXPECT_EQ(odlaczono, c.odlacz);
        odlaczono = false;
    }
    // A caller's own maximum.
    ZFormularz->deklaracja(0, 5, nullptr, nullptr, [] {}, 5);
    EXPECT_FALSE(p.aPrzycisk(7).isEnabled());
    UsunAkcje("OdlaczFormularz");
}

// ---- the page view in windows

TEST(WidokStrony, PokazujeStroneZBuforaIPrzewija) {
    OtwartyFormularz o;
    Okno okno({900, 600});
    InicjalizacjaFormularza();
    TWORZGRUPEZAKLADEK();
    ZbudujStrony(2);
    ASSERT_NE(dynamic_cast<SuwakFormularzaOkna*>(oScrV), nullptr);
    const long przed = Uniewaznienia();
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    // Showing a page paints it into the back buffer; the window only learns what to repaint.
    EXPECT_GT(Uniewaznienia(), przed);
    auto* pow = static_cast<PowierzchniaOkna*>(::oPSForm);
    EXPECT_EQ(pow->Kopie(), 0);

    const Formularz& s = *F[1];
    const RozmiarOkna w = ZFormularz->Wielkosc;
    const GeometriaWidoku g = ObliczGeometrieWidoku(ZFormularz->RealSize(), s.wX, s.wY, SCROLLGRUBOSC());
    auto* h = static_cast<SuwakFormularzaOkna*>(oScrH);
    auto* v = static_cast<SuwakFormularzaOkna*>(oScrV);
    ASSERT_TRUE(h->Okno() && v->Okno());
    EXPECT_EQ(v->Okno()->rangeMax(), g.maxV);
    EXPECT_EQ(v->Okno()->scrollBoxSize(), g.H);
    EXPECT_EQ(h->Okno()->currentPos(), (PunktOkna{1, 1}));
    EXPECT_EQ(v->Okno()->currentPos(), (PunktOkna{w.szerokosc - 21, 21}));
    EXPECT_EQ(v->getData(), 0) << "a page opens at its top";
    EXPECT_DOUBLE_EQ(s.Y, s.wY - v->RozmiarSuwaka());

    // The canvas paints the visible part of the buffer in its paint event: the black top band
    // right under the bar's top edge, the red left band at x 1 when the margin is not scrolled.
    ObrazKontrolki z = ZrzutKontrolki(Plotno(1));
    EXPECT_GT(pow->Kopie(), 0);
    ASSERT_EQ(z.wysokosc, w.wysokosc);
    const int gora = w.wysokosc - 2;
    EXPECT_EQ(z.Piksel(400, gora), 0x000000u);
    EXPECT_EQ(z.Piksel(400, gora - 60), 0xFFFFFFu);
    EXPECT_EQ(s.X, 0) << "the canvas is wider than the page";
    EXPECT_EQ(z.Piksel(5, 300), Kolor(2).Rgb());
    EXPECT_EQ(z.Piksel(s.wX + 5, 300), z.Piksel(w.szerokosc - 30, 300)) << "beyond the page: the background";
    EXPECT_NE(z.Piksel(s.wX + 5, 300), 0xFFFFFFu);

    // A page down moves the view by one box and shows the page there; one step shows nothing new.
    const long poKopii = Uniewaznienia();
    v->Okno()->wykonaj(2);
    EXPECT_EQ(Uniewaznienia(), poKopii) << "a single step repaints nothing";
    v->Okno()->wykonaj(4);
    EXPECT_GT(Uniewaznienia(), poKopii);
    const double Y = YZSuwakaPionowego(s.wY, v->getData(), v->RozmiarSuwaka());
    EXPECT_LT(Y, s.wY - v->RozmiarSuwaka());
    z = ZrzutKontrolki(Plotno(1));
    EXPECT_EQ(z.Piksel(400, gora), 0xFFFFFFu) << "the band scrolled out of view";
    EXPECT_DOUBLE_EQ(F[1]->Y, Y);

    // The second page takes the bars with it and stands at its own top.
    ZFormularz->nastepna();
    EXPECT_EQ(v->Okno()->getData(), 0);
    z = ZrzutKontrolki(Plotno(2));
    EXPECT_EQ(z.Piksel(400, gora), 0x000000u);
    // Back on page 1 the bars return to where it was left.
    ZFormularz->poprzednia();
    EXPECT_DOUBLE_EQ(YZSuwakaPionowego(s.wY, v->getData(), v->RozmiarSuwaka()), Y);
}

TEST(WidokStrony, NicDlaStronyNiepokazanej) {
    OtwartyFormularz o;
    Okno okno;
    InicjalizacjaFormularza();
    TWORZGRUPEZAKLADEK();
    ZbudujStrony(2);
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    auto* v = static_cast<SuwakFormularzaOkna*>(oScrV);
    const long przed = Uniewaznienia();
    const int zakres = v->Okno()->rangeMax();
    // Page 2's canvas is not the shown one.
    POKAZ(F[2].get(), ZFormularz, ZFormularz->zakladka(2), true);
    POKAZPOLE(F[2].get(), ZFormularz, ZFormularz->zakladka(2), 1, true);
    F[2]->wX = 5000;
    SCROLLE(F[2].get(), ZFormularz, ZFormularz->zakladka(2));
    EXPECT_EQ(v->Okno()->rangeMax(), zakres);
    // Field numbers outside the page.
    for (int n : {0, -1, 4}) POKAZPOLE(F[1].get(), ZFormularz, ZFormularz->zakladka(1), n, true);
    // A summing sheet that lies over no page.
    Formularz arkusz(0, 2100, 2950, 800, 1123, nullptr, nullptr, "rys");
    arkusz.JestSum = true;
    arkusz.nrglowny = 0;
    POKAZ(&arkusz, ZFormularz, ZFormularz->zakladka(1), true);
    EXPECT_EQ(Uniewaznienia(), przed);
    // One field of the shown page: only its rectangle is marked.
    POKAZPOLE(F[1].get(), ZFormularz, ZFormularz->zakladka(1), 1, true);
    EXPECT_EQ(Uniewaznienia(), przed + 1);
}
