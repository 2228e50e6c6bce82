// The program's page view: the test form shown in the main window, the page strip moved by PgDn
// and PgUp through the main loop, the wheel on the vertical bar.

#include "FormularzTestowy.h"

#include "app/GlowneOkno.h"
#include "app/Moduly.h"
#include "app/PetlaGlowna.h"
#include "app/Start.h"
#include "app/globalne/Uslugi.h"
#include "forms/page/PasekZakladek.h"
#include "forms/page/WidokOkna.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"

#include <gtest/gtest.h>

namespace {

struct ProgramZFormularzem {
    ProgramZFormularzem() {
        ZarejestrujModulyProgramu();
        UtworzOknoGlowne(true);
        PrzetworzZdarzenia();
        OtworzFormularzTestowy(3);
        PrzetworzZdarzenia();
    }
    ~ProgramZFormularzem() {
        ZakonczenieFormularza();
        ZniszczOknoGlowne();
        UtworzPowierzchnieWidoku = nullptr;
        UtworzSuwak = nullptr;
        MiejsceStron = nullptr;
    }
    OtwartyFormularz dane; // the form's data and registry entry, made before the window
};

KanwaStronyOkna& Pokazana() { return *static_cast<KanwaStronyOkna*>(ZFormularz->wybrana); }

// The view shows the back buffer 1:1 from the page's offsets: compare a grid of points.
int RozneOdBufora(const Formularz& s) {
    const ObrazKontrolki z = ZrzutKontrolki(Pokazana().Okno());
    const GeometriaWidoku g = ObliczGeometrieWidoku(ZFormularz->RealSize(), s.wX, s.wY, SCROLLGRUBOSC());
    int rozne = 0;
    for (int x = static_cast<int>(g.widok.x1); x < std::min(g.widok.x2, s.wX) - 1; x += 7)
        for (int y = static_cast<int>(g.widok.y1); y < g.widok.y2 - 1; y += 5) {
            const int bx = static_cast<int>(s.X) + x - 1, by = static_cast<int>(s.Y) + y - 1 - static_cast<int>(SCROLLGRUBOSC());
            if (by >= s.wY) continue;
            if (z.Piksel(x, y) != oBitmap->Piksel(bx, by)) ++rozne;
        }
    return rozne;
}

int Atrament(const ObrazKontrolki& z) {
    int n = 0;
    for (uint32_t p : z.piksele) n += p == Kolor(KolorAtramentu).Rgb();
    return n;
}

} // namespace

TEST(WidokStronProgramu, PokazujeFormularzTestowyWOknieGlownym) {
    ProgramZFormularzem p;
    ASSERT_TRUE(ZFormularz);
    ASSERT_EQ(ZFormularz->zakladki.size(), 3u);
    Okno& o = *OknoGlowne();
    // The strip lies in the main window's drawing area and fills it below its bar.
    EXPECT_EQ(ZFormularz->Miejsce, &o.drawingArea());
    const RozmiarOkna obszar = o.drawingArea().currentSize();
    EXPECT_EQ(ZFormularz->Wielkosc, (RozmiarOkna{obszar.szerokosc, obszar.wysokosc - 31}));
    PasekZakladek& pasek = *FKGrupaZakladek::Pasek();
    EXPECT_EQ(pasek.oFormularz->getData(), "PIT-37");
    EXPECT_EQ(pasek.oStrona->getData(), "1/3");

    EXPECT_EQ(RozneOdBufora(*F[1]), 0);
    const ObrazKontrolki z = ZrzutKontrolki(Pokazana().Okno());
    EXPECT_GT(Atrament(z), 200) << "the page's lines and texts are in view";

    // The main window's resize lays the strip out again.
    o.setSize({1100, 800});
    PrzetworzZdarzenia();
    EXPECT_EQ(ZFormularz->Wielkosc.szerokosc, o.drawingArea().currentSize().szerokosc);
    EXPECT_EQ(Pokazana().RozmiarKanwy(), ZFormularz->Wielkosc);
}

TEST(WidokStronProgramu, PgDnIPgUpPrzesuwajaStrony) {
    ProgramZFormularzem p;
    Okno& o = *OknoGlowne();
    UstawObslugeZdarzenGlownych(ObsluzZdarzenieGlowne);
    UstawOknoGlowneAplikacji(o.Uchwyt());
    std::vector<int> strony;
    std::vector<std::string> liczniki;
    auto notuj = [&] {
        strony.push_back(ZFormularz->NumerWybranejZakladki());
        liczniki.push_back(FKGrupaZakladek::Pasek()->oStrona->getData());
    };
    WyslijDoPetli([&] {
        for (const char* k : {"PgDn", "PgDn", "PgDn", "PgUp"}) {
            testy::WyslijKlawisz(o.Uchwyt(), k);
            PrzetworzZdarzenia();
            notuj();
        }
        o.hide();
    });
    UruchomPetleDoUkryciaOkna(o.Uchwyt());
    UstawObslugeZdarzenGlownych(nullptr);
    UstawOknoGlowneAplikacji(nullptr);
    EXPECT_EQ(strony, (std::vector<int>{2, 3, 3, 2}));
    EXPECT_EQ(liczniki, (std::vector<std::string>{"2/3", "3/3", "3/3", "2/3"}));
    EXPECT_EQ(ZFormularz->wybrana, ZFormularz->zakladka(2));
    // The landscape page 2 was painted into the buffer when it took the focus, and is in view.
    EXPECT_EQ(RozneOdBufora(*F[2]), 0);
}

TEST(WidokStronProgramu, KolkoPrzewijaPionowyPasek) {
    ProgramZFormularzem p;
    ASSERT_TRUE(UslugaDostepna(NazwyUslug::SuwakIstnieje));
    EXPECT_TRUE(Usluga(NazwyUslug::SuwakIstnieje).Logiczna());
    EXPECT_EQ(Usluga(NazwyUslug::SuwakGetData).Liczba(), 0);
    // What the main loop does for one notch towards the user.
    ZdarzeniePetli z;
    z.rodzaj = RodzajZdarzenia::Kolko;
    z.odleglosc = -120;
    ObsluzZdarzenieGlowne(z);
    EXPECT_EQ(Usluga(NazwyUslug::SuwakGetData).Liczba(), 120);
    // The view shows the page from the new place once the canvas paints.
    const Formularz& s = *F[1];
    EXPECT_DOUBLE_EQ(s.Y, YZSuwakaPionowego(s.wY, 120, oScrV->RozmiarSuwaka()));
    EXPECT_EQ(RozneOdBufora(s), 0);
}

// Repainting the open form: every page's change callback with field 0, then the page shown,
// painted anew; with no form open nothing happens.
TEST(WidokStronProgramu, OdrysujBiezacyFormularz) {
    ProgramZFormularzem p;
    std::vector<std::pair<int, int>> zmiany;
    std::vector<int> tla;
    for (int i = 1; i <= 3; ++i) {
        Formularz& s = *F[static_cast<size_t>(i)];
        s.Zmiana = [&zmiany](int n, int k, FKGrupaZakladek*, KanwaStrony*) { zmiany.push_back({n, k}); };
        s.Tlo = [&tla, i, tlo = s.Tlo](Formularz& f) {
            tla.push_back(i);
            tlo(f);
        };
    }
    ZFormularz->nastepna();
    PrzetworzZdarzenia();
    zmiany.clear();
    tla.clear();
    ODRYSUJBIEAZACYFORMULARZ();
    EXPECT_EQ(zmiany, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(tla, std::vector<int>{2});
    EXPECT_EQ(RozneOdBufora(*F[2]), 0);
    ZakonczenieFormularza();
    zmiany.clear();
    tla.clear();
    ODRYSUJBIEAZACYFORMULARZ();
    EXPECT_TRUE(zmiany.empty());
    EXPECT_TRUE(tla.empty());
}
