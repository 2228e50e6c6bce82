#include "PomocStron.h"

#include "forms/page/Mapowanie.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

bool Zawiera(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// The pixel of the back buffer at a point of the page given in form units (page painted at 0, 0).
uint32_t PikselStrony(const Formularz& f, Punkt p) {
    return oBitmap->Piksel(static_cast<int>(p.x * f.wX / f.pX), static_cast<int>(p.y * f.wY / f.pY));
}

} // namespace

TEST(Strona, GeometriaPoKonstrukcji) {
    OtwartyFormularz o;
    FormSkala = 1.2;
    // A canvas narrower than the page scrolls the 165-unit margin away; a wide one does not.
    GrupaTestowa waska, szeroka;
    waska.rozmiar = {800, 700};
    szeroka.rozmiar = {1200, 1400};
    waska.Strony(1);
    szeroka.Strony(1);
    Formularz a(3, 2100, 2950, 800, 1123, &waska, waska.zakladka(1), "rys");
    Formularz b(0, 2100, 2950, 800, 1123, &szeroka, szeroka.zakladka(1), "rys");
    EXPECT_DOUBLE_EQ(a.wX, 960);
    EXPECT_NEAR(a.X, 75.43, 0.01);
    EXPECT_EQ(b.X, 0);
    EXPECT_EQ(a.Y, 2950);
    EXPECT_EQ(a.ilPole, 3);
    EXPECT_EQ(a.Pole.size(), 3u);
    EXPECT_EQ(a.PoleNr(1), nullptr);
    EXPECT_TRUE(b.Pole.empty());
    EXPECT_EQ(a.nrglowny, -1);
    EXPECT_EQ(a.aktPole, 0);
    // Checking, activating and painting a page without fields finds nothing to do.
    b.Sprawdz().Aktywuj(&szeroka, szeroka.zakladka(1));
    EXPECT_EQ(b.aktPole, 0);
}

TEST(Strona, DwieStronyDrukowaneDoZapisu) {
    OtwartyFormularz o;
    o.Zbuduj(2);
    o.Strona(1).Pole[2]->ograniczenie = "1000.00";
    o.Strona(1).Pole[3]->lDrukuj = false;
    o.Strona(1).aktPole = 1;
    for (int i = 1; i <= 2; ++i) {
        PowierzchniaZapisu zapis;
        Formularz& s = o.Strona(i);
        const double X = s.X, Y = s.Y, wX = s.wX;
        ASSERT_NE(s.Rysuj(&zapis, &zapis, true, false, {0, 0}, {2000, 2720}, true), nullptr);
        std::vector<std::string> t = zapis.Teksty();
        EXPECT_TRUE(Zawiera(t, "Strona " + std::to_string(i)));
        EXPECT_TRUE(Zawiera(t, "Jan Kowalski"));
        // The cap is what is shown, formatted for display.
        EXPECT_TRUE(Zawiera(t, i == 1 ? "1 000.00" : "1 234.50")) << i;
        // The page's offsets come back; no field is active after printing.
        EXPECT_EQ(s.X, X);
        EXPECT_EQ(s.Y, Y);
        EXPECT_EQ(s.wX, wX);
        EXPECT_EQ(s.aktPole, 0);
        EXPECT_EQ(s.oPSForm, &zapis);
        // Only the printed yes/no box of page 2 fills a box in ink; page 1's is not printed.
        int wypelnione = 0;
        for (const Prymityw& p : zapis.Tylko(Prymityw::Rodzaj::Prostokat))
            if (p.tryb == TrybProstokata::Wypelnienie && p.pierwszy == Kolor(KolorAtramentu)) ++wypelnione;
        EXPECT_EQ(wypelnione > 0, i == 2);
    }
    // No message box from painting: the empty slot 4 is only traced.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
}

TEST(Strona, EkranDoBuforaIPng) {
    OtwartyFormularz o;
    auto widok = std::make_unique<PowierzchniaZapisu>();
    PowierzchniaZapisu* zapisWidoku = widok.get();
    UtworzPowierzchnieWidoku = [&widok]() -> std::unique_ptr<PowierzchniaRysunku> { return std::move(widok); };
    o.Zbuduj(2);
    UtworzPowierzchnieWidoku = nullptr;
    Formularz& s = o.Strona(1);
    s.Aktywuj(&o.grupa, o.grupa.zakladka(1));
    // The view starts at the top of the page.
    const double SB = SCROLLGRUBOSC();
    EXPECT_DOUBLE_EQ(oScrV->getData(), 0);
    ASSERT_FALSE(zapisWidoku->Tylko(Prymityw::Rodzaj::Kopia).empty());
    Prymityw kopia = zapisWidoku->Tylko(Prymityw::Rodzaj::Kopia).back();
    EXPECT_DOUBLE_EQ(kopia.y2 - kopia.y1, o.grupa.rozmiar.wys - 2 - SB);
    EXPECT_DOUBLE_EQ(kopia.y2, s.wY);
    EXPECT_DOUBLE_EQ(kopia.x, 1);
    EXPECT_DOUBLE_EQ(kopia.y, 1 + SB);
    // Ink in the yes/no box, white outside the page's frame.
    EXPECT_EQ(PikselStrony(s, {200, 1525}), 0x0000FFu);
    EXPECT_EQ(PikselStrony(s, {100, 100}), 0xFFFFFFu);
    const std::string png = KatalogTymczasowyTestu() + "/strona1.png";
    ASSERT_TRUE(oBitmap->ZapiszPng(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // The landscape page paints across the buffer's width.
    Formularz& s2 = o.Strona(2);
    o.grupa.wybrana = o.grupa.zakladka(2);
    POKAZ(&s2, &o.grupa, o.grupa.zakladka(2), true);
    EXPECT_GT(s2.wX, s2.wY);
    EXPECT_EQ(PikselStrony(s2, {200, 1525}), 0x0000FFu);
    ASSERT_TRUE(oBitmap->ZapiszPng(KatalogTymczasowyTestu() + "/strona2.png"));
}

TEST(Strona, PrzerysujPolaTylkoZmienione) {
    OtwartyFormularz o;
    o.Zbuduj(2);
    Formularz& s = o.Strona(1);
    POKAZ(&s, &o.grupa, o.grupa.zakladka(1), true);
    s.PrzerysujPola();
    EXPECT_TRUE(s.przerysuj);
    EXPECT_EQ(s.Pole[2]->poptresc, "1234.50");
    ASSERT_EQ(PikselStrony(s, {200, 1525}), 0x0000FFu);

    // Only the changed yes/no box is painted again, with its background first.
    s.Pole[3]->tresc = "0";
    oBitmap->Wyczysc(Kolor(2)); // red everywhere, to see what is painted
    s.przerysuj = false;
    s.PrzerysujPola();
    EXPECT_TRUE(s.przerysuj);
    EXPECT_EQ(PikselStrony(s, {200, 1525}), 0xFFFFFFu);
    EXPECT_EQ(PikselStrony(s, {600, 2025}), 0xFF0000u) << "an unchanged field is not painted";
    EXPECT_EQ(s.X, s.oX);

    // Forced field, page not shown, print job, only-mark.
    oBitmap->Wyczysc(Kolor(2));
    o.grupa.wybrana = o.grupa.zakladka(2);
    s.przerysuj = false;
    s.PrzerysujPola(false, 3);
    EXPECT_FALSE(s.przerysuj);
    s.PrzerysujPola(false, 3, true);
    EXPECT_EQ(PikselStrony(s, {200, 1525}), 0xFFFFFFu);
    WTrakcieDrukowania = true;
    s.przerysuj = false;
    s.PrzerysujPola(false, 1, true);
    EXPECT_FALSE(s.przerysuj);
    WTrakcieDrukowania = false;
}

TEST(Strona, RamkaAktywnegoPola) {
    struct Przypadek {
        bool aktywne, edytowalne;
        int sumator;
        bool blokuj, akcja;
        uint32_t kolor;
    } przypadki[] = {
        {true, false, 0, false, false, 0xFF00FF}, {true, true, 0, false, false, 0x00FFFF},
        {true, true, 3, false, false, 0xFF0000},  {true, true, 3, true, false, 0x00FFFF},
        {true, false, 3, false, true, 0x00FF00},  {false, true, 0, false, true, 0xFFFFFF},
    };
    OtwartyFormularz o;
    o.Zbuduj(1);
    Formularz& s = o.Strona(1);
    PowierzchniaZapisu widok;
    s.X = 0;
    s.Y = 0;
    for (const Przypadek& p : przypadki) {
        CPole& pole = *s.Pole[1];
        pole.editable = p.edytowalne;
        pole.sumator = p.sumator;
        pole.blokujSumator = p.blokuj;
        pole.bWykonaj = p.akcja ? [](int, int, int) {} : std::function<void(int, int, int)>();
        widok.Wyczysc();
        s.RysujPole(oForm, &widok, {0, 0}, o.grupa.RealSize(), 1, p.aktywne);
        EXPECT_EQ(PikselStrony(s, {195, 2020}), p.kolor) << p.edytowalne << p.sumator << p.akcja;
        // Only the field's frame rectangle is copied to the view.
        auto kopie = widok.Tylko(Prymityw::Rodzaj::Kopia);
        ASSERT_EQ(kopie.size(), 1u);
        EXPECT_NEAR(kopie[0].x2 - kopie[0].x1, 910 * s.wX / s.pX + 1, 1.0);
    }
    // A slot without a field is traced, not reported in a box.
    s.RysujPole(oForm, &widok, {0, 0}, o.grupa.RealSize(), 4, true);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
}

TEST(Strona, Akcesory) {
    OtwartyFormularz o;
    o.Zbuduj(1);
    Formularz& s = o.Strona(1);
    struct {
        std::string tresc, ogr;
        double w, wnogr;
    } przypadki[] = {{"150.00", "100.00", 100, 150}, {"150.00", "", 150, 150}, {"150.00", "200.00", 150, 150}};
    for (const auto& p : przypadki) {
        s.Pole[2]->tresc = p.tresc;
        s.Pole[2]->ograniczenie = p.ogr;
        EXPECT_EQ(s.w(2), p.w);
        EXPECT_EQ(s.WNOgr(2), p.wnogr);
    }
    s.p(2, -12.5);
    EXPECT_EQ(s.Pole[2]->tresc, "-12.50");
    s.nzero(2, -12.5).ogr(2, -12.5);
    EXPECT_EQ(s.Pole[2]->tresc, "0.00");
    EXPECT_EQ(s.Pole[2]->ograniczenie, "0.00");
    s.Pole[1]->ilMPprzecinku = 0;
    s.p(1, 7);
    EXPECT_EQ(s.Pole[1]->tresc, "7");

    s.Pole[2]->ograniczenie = "";
    s.Pole[2]->tresc = "1000.01";
    s.ogrinfo(2, 1000.004, "Za dużo");
    s.Pole[2]->tresc = "1000.00";
    s.ogrinfo(2, 999.996, "Nie");
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
              std::vector<std::string>{"Za dużo\r\n\r\nInformację tę możesz wyłączyć w menu Opcje."});
    POKAZUJ_INFORMACJE = false;
    s.info("cicho");
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).size(), 1u);
}

TEST(Strona, MapowanieWydruku) {
    struct {
        Rozmiar obszar;
        double pX, pY;
        MapowanieStrony m;
    } przypadki[] = {
        // A4 less the printer's strip: the page's proportion within 20 percent, area used as it is.
        {{2000, 2720}, 2100, 2950, {165 * 2000 / 2100.0, 200 * 2720 / 2950.0, 2000 + 335 * 2000 / 2100.0, 2720 + 350 * 2720 / 2950.0}},
        // Letter, printable 2099 x 2734.
        {{2099, 2734}, 2100, 2950, {165 * 2099 / 2100.0, 200 * 2734 / 2950.0, 2099 + 335 * 2099 / 2100.0, 2734 + 350 * 2734 / 2950.0}},
        // Too wide: the width is narrowed to the page's proportion.
        {{2000, 1000}, 2100, 2950, {165 * (1000 * 2100 / 2950.0) / 2100, 200 * 1000 / 2950.0, (1000 * 2100 / 2950.0) * (1 + 335 / 2100.0), 1000 + 350 * 1000 / 2950.0}},
        // Too tall for a landscape page: the height is lowered.
        {{2000, 2720}, 2950, 2100, {165 * 2000 / 2950.0, 200 * (2000 * 2100 / 2950.0) / 2100, 2000 + 335 * 2000 / 2950.0, (2000 * 2100 / 2950.0) * (1 + 350 / 2100.0)}},
    };
    for (const auto& p : przypadki) {
        MapowanieStrony m = MapowanieWydruku({0, 0}, p.obszar, p.pX, p.pY);
        EXPECT_NEAR(m.X, p.m.X, 1e-9);
        EXPECT_NEAR(m.Y, p.m.Y, 1e-9);
        EXPECT_NEAR(m.wX, p.m.wX, 1e-9);
        EXPECT_NEAR(m.wY, p.m.wY, 1e-9);
    }
    EXPECT_DOUBLE_EQ(MapowanieWydruku({10, 20}, {2000, 2720}, 2100, 2950).X, 165 * 2000 / 2100.0 + 10);

    // The view copy never goes beyond the page; a field cut by the view's edges is clipped.
    KopiaObrazu k = KopiaWidoku(0, 0, 960, 1347.6, {0, 0}, {1200, 800}, 20);
    EXPECT_DOUBLE_EQ(k.zrodlo.x2 - k.zrodlo.x1, 959);
    EXPECT_DOUBLE_EQ(k.cel.x, 1);
    EXPECT_DOUBLE_EQ(k.zrodlo.y2 - k.zrodlo.y1, 800 - 22);
    EXPECT_FALSE(KopiaPola({900, 10}, {950, 40}, 0, 0, {0, 0}, {800, 600}, 20).lKopiuj);
    KopiaObrazu p = KopiaPola({-5, 10}, {900, 40}, 30, 40, {0, 0}, {800, 600}, 20);
    ASSERT_TRUE(p.lKopiuj);
    EXPECT_DOUBLE_EQ(p.zrodlo.x1, 30);
    EXPECT_DOUBLE_EQ(p.zrodlo.x2, 800 - 2 - 20 - 1 + 1 + 30);
    EXPECT_DOUBLE_EQ(p.cel.y, 10 + 1 + 20);
}

TEST(Strona, SkalaFormularza) {
    EXPECT_DOUBLE_EQ(ObliczFormSkala(1, 1280), 1.2);
    EXPECT_DOUBLE_EQ(ObliczFormSkala(1, 1024), 1.0);
    EXPECT_DOUBLE_EQ(ObliczFormSkala(3, 1920), 3.0);
}

TEST(CyklZycia, OtwarcieIZakonczenie) {
    OtwartyFormularz o;
    FormularzDane* dane = oAktywnyFormularzDane;
    oAktywnyFormularzDane = nullptr;
    EXPECT_FALSE(InicjalizacjaFormularza());
    EXPECT_FALSE(JestFormularz);
    oAktywnyFormularzDane = dane;
    o.Zbuduj(2);
    EXPECT_TRUE(JestFormularz);
    EXPECT_NE(oPSForm, nullptr);
    EXPECT_EQ(Filosc, 2);
    EXPECT_EQ(FormSzary, Kolor::RGB(217, 217, 217));
    int zakonczenia = 0;
    ZakonczIZapiszForm = [&] { ++zakonczenia; };
    o.Strona(2).aktPole = 2;
    // Ending commits only the active field of the page shown; page 1, shown, has none.
    ZakonczenieFormularza();
    ZakonczenieFormularza();
    EXPECT_EQ(zakonczenia, 1);
    EXPECT_TRUE(o.zmiany.empty());
    EXPECT_FALSE(JestFormularz);
    EXPECT_EQ(oPSForm, nullptr);
}

TEST(CyklZycia, UruchomFormularzAktualny) {
    OtwartyFormularz o("PIT36");
    int otwarcia = 0;
    WpisFormularza w = *ZnajdzWpisFormularza("PIT36");
    w.Uruchom = [&] { ++otwarcia; };
    RejestrujFormularz(w);
    UruchomFormularzAktualny();
    EXPECT_EQ(otwarcia, 0);
    TypFormularza = 9;
    UruchomFormularzAktualny();
    EXPECT_EQ(otwarcia, 0);
    TypFormularza = 1;
    UruchomFormularzAktualny();
    EXPECT_EQ(otwarcia, 1);
}

TEST(CyklZycia, FocusKanwy) {
    OtwartyFormularz o;
    o.Zbuduj(2);
    Formularz& s = o.Strona(1);
    std::vector<int> zaznaczone;
    WejscieStrony().Zaznacz = [&](Formularz&, int n, FKGrupaZakladek*, KanwaStrony*, bool, std::optional<Punkt>, bool) {
        zaznaczone.push_back(n);
    };
    s.aktPoleP = 2;
    KanwaTestowa& k = *o.grupa.kanwy[0];
    k.UstawFocus();
    EXPECT_EQ(s.aktPole, 2);
    EXPECT_EQ(s.aktPoleP, 0);
    EXPECT_EQ(zaznaczone, std::vector<int>{2});
    ASSERT_TRUE(ObslugaKlawiatury);
    // Losing the focus commits through the change callback.
    k.focus = false;
    k.killInputFocus();
    EXPECT_EQ(o.zmiany.back(), (std::pair<int, int>{1, 2}));
    EXPECT_EQ(ObslugaKlawiatury(65), 1);
    // A click on a canvas without the focus does not enter the pending field.
    s.aktPoleP = 3;
    k.lbClick({10, 10});
    EXPECT_EQ(zaznaczone.size(), 1u);
    EXPECT_FALSE(TylkoUstawFocus);
    WejscieStrony() = {};
    o.zmiany.clear();
}
