// Summing sheets: the sheet's geometry, the choice of its kind's code, its painting, and a sheet
// of the test form filled and closed through the real keyboard and mouse path.

#include "PomocWejscia.h"

#include "forms/input/Sumator.h"
#include "platform/runtime/Liczby.h"
#include "platform/testing/DialogiTestowe.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The page colours as an open form has them.
struct Kolory {
    // Grey 217,217,217 is 0xD9D9D9, the value the pixel checks below take as the sheet's fill. The
    // destructor resets it so later tests find no grey set.
    Kolory() { FormSzary = Kolor::RGB(217, 217, 217); }
    ~Kolory() { FormSzary.reset(); }
};

struct Skala {
    // Holds FormSkala at s for one case and restores the old value when the case ends.
    explicit Skala(double s) : stara(FormSkala) { FormSkala = s; }
    ~Skala() { FormSkala = stara; }
    double stara;
};

} // namespace

TEST(Sumator, Geometria) {
    struct Przypadek {
        const char* opis;
        int ilSum, ilM;
        double xx, yy, addYY, wxx, wyy, skala;
        double oczX, oczY, oczSzer, oczWys; // form units
    } przypadki[] = {
        {"rozmiar domyślny", 2, 3, 280, 500, 0, 0, 0, 1, 280, 500, 1650, 270},
        {"za prawą krawędzią strony", 2, 3, 900, 500, 0, 0, 0, 1, 2100 - 1650, 500, 1650, 270},
        {"za górną krawędzią strony", 1, 3, 100, 2800, 0, 0, 0, 1, 100, 2950 - 270, 1300, 270},
        {"dodatkowa wysokość", 1, 2, 100, 100, 60, 0, 0, 1, 100, 100, 1300, 60 * 3 + 30 + 60},
        {"ujemna dodatkowa wysokość", 1, 2, 100, 100, -30, 0, 0, 1, 100, 100, 1300, 60 * 3 + 30 - 30},
        {"rozmiar podany: addYY go nie zmienia", 2, 1, 1930 - 1360, 300, 60, 1360, 250, 1, 570, 300, 1360, 250},
        {"powiększenie 1,5", 2, 3, 280, 500, 0, 0, 0, 1.5, 280, 500, 1650, 270},
        {"ujemne położenie zostaje", 3, 1, -50, -20, 0, 0, 0, 1, -50, -20, 2000, 150},
    };
    // Expected width is 950 plus 350 per sum column: 1300, 1650 and 2000 for 1 to 3 columns.
    // Expected height is 60 per row plus 90 (3 rows give 270), plus addYY when no size is given. A
    // sheet past the page edge is pulled back: 900 + 1650 passes 2100, so x becomes 450, and 2800
    // + 270 passes 2950, so y becomes 2680. Negative positions stay.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Skala skala(p.skala);
        Sumator s(p.ilSum, 2100, 2950, 800, 1123, p.xx, p.yy, p.ilM, p.addYY, p.wxx, p.wyy);
        // kx and ky turn form units into pixels: 800 pixels over 2100 units, times the zoom. At
        // zoom 1.5 the pixel values grow, but SzerJednostki and WysJednostki still give form
        // units.
        const double kx = 800.0 / 2100 * p.skala, ky = 1123.0 / 2950 * p.skala;
        EXPECT_DOUBLE_EQ(s.XX, p.oczX * kx);
        EXPECT_DOUBLE_EQ(s.YY, p.oczY * ky);
        EXPECT_DOUBLE_EQ(s.wXX, p.oczSzer * kx);
        EXPECT_DOUBLE_EQ(s.wYY, p.oczWys * ky);
        EXPECT_DOUBLE_EQ(s.wX, 800 * p.skala);
        EXPECT_DOUBLE_EQ(s.wY, 1123 * p.skala);
        EXPECT_NEAR(s.SzerJednostki(), p.oczSzer, 1e-9);
        EXPECT_NEAR(s.WysJednostki(), p.oczWys, 1e-9);
        // There is one cell per sum column per row, so 2 columns and 3 rows give 6.
        EXPECT_EQ(s.ilPole, p.ilSum * p.ilM);
        EXPECT_EQ(s.Pole.size(), static_cast<size_t>(p.ilSum * p.ilM));
    }
}

TEST(Sumator, StanPoczatkowyIZniszczenie) {
    // Two sum columns of three rows give six cell slots, all empty.
    Sumator s(2, 2100, 2950, 800, 1123, 280, 500, 3);
    EXPECT_TRUE(s.JestSum);
    EXPECT_FALSE(s.AktSum);
    EXPECT_EQ(s.nr, -1);
    EXPECT_EQ(s.nrmin, 0);
    EXPECT_EQ(s.nrmax, 0);
    EXPECT_EQ(s.aktPole, 0);
    EXPECT_EQ(s.X, 0);
    EXPECT_EQ(s.Y, 0);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.PoleNr(i), nullptr);
    s.Pole[2] = FormularzWejscia::Pole({960, 65}, {330, 50}, "7", PoleKwota, -1.0);
    // Bound to kind 40, page 1 and field 3. With 9 as the last argument the test expects aktPole
    // 6, the last of six cells; with 2 it expects PoleKursor 2.
    s.Powiaz(40, 1, 3, 9);
    EXPECT_EQ(s.aktPole, 6) << "pierwsza komórka w granicach arkusza";
    s.Powiaz(40, 1, 3, 2);
    EXPECT_EQ(s.PoleKursor, 2);
    EXPECT_EQ(s.wejsciowe, 3);
    EXPECT_EQ(s.nrglowny, 1);
    EXPECT_TRUE(s.Tlo && s.Zmiana);
    // After destroy empties the slots, ilPole still holds 6 and PoleNr finds no cell 2.
    s.destroy();
    EXPECT_TRUE(s.Pole.empty());
    EXPECT_EQ(s.ilPole, 6);
    EXPECT_EQ(s.PoleNr(2), nullptr);
}

namespace {

// The calculator kind 97 and the sheets of a form kind, each recording its calls.
struct Rejestry {
    std::vector<std::string> wywolania;
    std::vector<std::string> tabliceNaPoczatku;
    Rejestry() {
        SumatoryFormularza k;
        // Logs its kind and builds one row of two columns, 1360 by 250, at x 570.
        k.Zrob = [this](int nTyp, int nStrona, int nPole) {
            wywolania.push_back("kalkulator " + std::to_string(nTyp));
            auto s = std::make_shared<Sumator>(2, 2100, 2950, 800, 1123, 1930 - 1360, 300, 1, 0, 1360, 250);
            s->Powiaz(nTyp, nStrona, nPole);
            return s;
        };
        k.Zmiana = [this](Formularz&, int n) { wywolania.push_back("zmiana kalkulatora " + std::to_string(n)); };
        k.Rysuj = [this](Formularz& s, int nTyp) {
            // Drawn over the grey fill.
            const bool szary = oFormSum->Piksel(3, 3) == 0xD9D9D9;
            wywolania.push_back("rysuj kalkulator " + std::to_string(nTyp) + (szary ? " na szarym" : ""));
            (void)s;
        };
        RejestrujSumatorKalkulatora(97, k);
        WpisFormularza w = *WpisStandardowy("PIT38");
        w.Sumatory.Zrob = [this](int nTyp, int nStrona, int nPole) {
            // Logs the caption tables as found on entry, then writes into them. A later sheet can
            // then show whether the tables were cleared between sheets.
            tabliceNaPoczatku.push_back(sumatornazwy[1] + "|" + sumatornazwywierszy[14]);
            wywolania.push_back("formularz " + std::to_string(nTyp));
            sumatornazwy[1] = "Przychód";
            sumatornazwywierszy[14] = "ostatni";
            auto s = std::make_shared<Sumator>(2, 2100, 2950, 800, 1123, 100, 300, 2);
            s->Powiaz(nTyp, nStrona, nPole);
            return s;
        };
        RejestrujFormularz(std::move(w));
    }
    ~Rejestry() {
        // Both registrations are removed and TypFormularza is cleared, so no later test meets
        // these hooks.
        WyrejestrujSumatorKalkulatora(97);
        WyrejestrujFormularz("PIT38");
        TypFormularza.reset();
    }
};

} // namespace

TEST(Sumator, WyborKodu) {
    FORMULARZEINIT();
    STWORZBITMAPYFORMULARZY();
    Kolory kolory;
    Rejestry r;
    // The form kind number that the PIT38 entry carries.
    const int pit38 = WpisStandardowy("PIT38")->nRodzaj;
    struct Przypadek {
        int nTypFormularza, nTyp;
        const char* oczekiwane; // nullptr: no sheet
    } przypadki[] = {
        {8, 97, "kalkulator 97"},       // a form with no sheets of its own
        {pit38, 97, "kalkulator 97"},   // the calculator wins over the form
        {8, 5, nullptr},
        {pit38, 5, "formularz 5"},
        {pit38, 98, nullptr},           // a calculator kind nobody registered
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.nTypFormularza) + "/" + std::to_string(p.nTyp));
        TypFormularza = p.nTypFormularza;
        r.wywolania.clear();
        // Each case sets the open form kind and asks for sheet kind nTyp on page 1, field 4. The
        // logged line names which Zrob ran.
        Formularz* s = ZROBSUMATOR(p.nTyp, 1, 4);
        // No sheet: ZROBSUMATOR returns nullptr and no registered hook was called.
        if (!p.oczekiwane) {
            EXPECT_EQ(s, nullptr);
            EXPECT_TRUE(r.wywolania.empty());
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_THAT(r.wywolania, ElementsAre(p.oczekiwane));
        EXPECT_EQ(static_cast<Sumator*>(s)->TypSum, p.nTyp);
        // After any sheet is made, sumatornazwy and sumatortypy hold 8 entries and
        // sumatornazwywierszy holds 14.
        EXPECT_EQ(sumatornazwy.size(), 8u);
        EXPECT_EQ(sumatortypy.size(), 8u);
        EXPECT_EQ(sumatornazwywierszy.size(), 14u);
    }
    // Every sheet starts from empty tables; the captions of the one before do not remain.
    EXPECT_THAT(r.tabliceNaPoczatku, ElementsAre("|"));
    TypFormularza = pit38;
    ZROBSUMATOR(5, 1, 4);
    EXPECT_THAT(r.tabliceNaPoczatku, ElementsAre("|", "|"));

    // The calculator's change and painting follow its kind whatever the open form.
    TypFormularza = 8;
    Formularz* k = ZROBSUMATOR(97, 1, 4);
    ASSERT_NE(k, nullptr);
    r.wywolania.clear();
    // The change and the paint reach the calculator's hooks because its kind is 97, though the
    // open form is kind 8. FormBegin and FormEnd wrap the paint.
    ZmianaSumator(*k, 2);
    k->FormBegin();
    k->Tlo(*k);
    k->FormEnd();
    EXPECT_THAT(r.wywolania, ElementsAre("zmiana kalkulatora 2", "rysuj kalkulator 97 na szarym"));
    ZakonczenieFormularza();
}

namespace {

// The sheet's buffer at a point in form units of the sheet.
uint32_t PikselArkusza(const Sumator& s, double x, double y) {
    // Converts form units of the sheet into pixels of oFormSum using the ratios wX/pX and wY/pY.
    return oFormSum->Piksel(static_cast<int>(x * s.wX / s.pX), static_cast<int>(y * s.wY / s.pY));
}

// Ink: neither the sheet's grey nor the cells' white.
bool Ciemny(uint32_t k) { return k != 0xD9D9D9u && k != 0xFFFFFFu; }

// Is there ink along the vertical line x between the heights y1 and y2 (form units)?
bool PionowaLinia(const Sumator& s, double x, double y1, double y2) {
    // Samples every 5 units down the line, counting ink if any of the three pixels around x is
    // dark, and needs 90% of samples. From 5 to 175 that is 35 samples, so at least 32 must be
    // ink.
    const int px = static_cast<int>(x * s.wX / s.pX);
    int ile = 0, razem = 0;
    for (double y = y1; y <= y2; y += 5) {
        const int py = static_cast<int>(y * s.wY / s.pY);
        bool jest = false;
        for (int dx = -1; dx <= 1; ++dx) jest = jest || Ciemny(oFormSum->Piksel(px + dx, py));
        ile += jest;
        ++razem;
    }
    return ile * 10 >= razem * 9;
}

} // namespace

TEST(Sumator, SiatkaWedlugFormularza) {
    FORMULARZEINIT();
    STWORZBITMAPYFORMULARZY();
    Kolory kolory;
    struct Przypadek {
        const char* opis;
        int nTypFormularza, nTypSum, ilSum, ilM;
        double liniaKolumny; // the line between columns 1 and 2
        bool bialeKomorki;   // the cell area is filled white
    } przypadki[] = {
        {"PIT-38: kolumny po 500", 13, 5, 2, 2, 950 + 500, true},
        {"PIT/D: kolumny po 350", 3, 1, 2, 2, 950 + 350, true},
        {"PIT-37: mała siatka", 2, 4, 2, 2, 400 + 250, true},
        {"PIT-36 tabela dochodów: mała siatka", 1, 12, 2, 2, 400 + 250, true},
        {"PIT-36 rodzaj 3: mała siatka", 1, 3, 2, 2, 400 + 250, true},
        {"PIT-36 rodzaj 1: siatka ogólna", 1, 1, 2, 2, 950 + 350, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TypFormularza = p.nTypFormularza;
        // The sheet is 2000 by 400 at (100,100). liniaKolumny is the first column plus one sum
        // column: 950 + 500 for PIT-38, 950 + 350 for PIT/D and the general grid, 400 + 250 for
        // the small grid.
        Sumator s(p.ilSum, 2100, 2950, 800, 1123, 100, 100, p.ilM, 0, 2000, 400);
        s.Powiaz(p.nTypSum, 1, 1);
        s.FormBegin();
        oFormSum->Wyczysc();
        s.Tlo(s);
        s.FormEnd();
        // The far corner, outside the grid, stays grey.
        EXPECT_EQ(PikselArkusza(s, 1990, 390), 0xD9D9D9u) << "reszta arkusza szara";
        // The line must span 60 units for each of ilM+1 rows, less 5 at each end: from 5 to 175
        // when ilM is 2.
        EXPECT_TRUE(PionowaLinia(s, p.liniaKolumny, 5, 60.0 * (p.ilM + 1) - 5));
        // At 60 units left of the line, inside the first sum column, the cell fill is expected to
        // be white.
        EXPECT_EQ(PikselArkusza(s, p.liniaKolumny - 60, 30) == 0xFFFFFFu, p.bialeKomorki);
    }
    // PIT-36 kind 7: one text line per person, the taxpayer above the spouse.
    auto napis = [](const Sumator& s, double y) {
        // Looks for ink in a box 100 wide and 36 high at the left edge, starting at height y.
        for (double x = 10; x < 110; x += 2)
            for (double dy = 0; dy < 36; dy += 2)
                if (Ciemny(PikselArkusza(s, x, y + dy))) return true;
        return false;
    };
    TypFormularza = 1;
    for (int ilM : {1, 2}) {
        SCOPED_TRACE(ilM);
        // One column, 1195 wide and 60 per person high. Kind 7 of form 1 draws one caption line
        // per person.
        Sumator s(1, 2100, 2950, 800, 1123, 100, 100, ilM, 0, 1195, 60.0 * ilM);
        s.Powiaz(7, 1, 1);
        s.FormBegin();
        oFormSum->Wyczysc();
        s.Tlo(s);
        s.FormEnd();
        EXPECT_TRUE(napis(s, 10));
        // The second line, 60 units lower, appears only with two persons.
        EXPECT_EQ(napis(s, 70), ilM == 2);
        EXPECT_EQ(PikselArkusza(s, 600, 30), 0xFFFFFFu);
    }

    // Any other form paints only the grey.
    TypFormularza = 8;
    Sumator s(2, 2100, 2950, 800, 1123, 100, 100, 2, 0, 2000, 400);
    s.Powiaz(5, 1, 1);
    s.FormBegin();
    oFormSum->Wyczysc();
    s.Tlo(s);
    s.FormEnd();
    // Form kind 8 has no grid of its own, so the middle stays grey and no column line is drawn.
    EXPECT_EQ(PikselArkusza(s, 1000, 30), 0xD9D9D9u);
    EXPECT_FALSE(PionowaLinia(s, 950 + 350, 5, 175));
    TypFormularza.reset();
    ZakonczenieFormularza();
}

namespace {

constexpr int ArkuszKwot = 5;

// A sheet of three rows over position 2 (the first amount of page 1): two amounts typed by the
// user and their total, computed on every change; closing puts the total into the position.
struct ArkuszFormularza {
    FormularzWejscia& fw;
    int zmiany = 0, zamkniecia = 0;
    explicit ArkuszFormularza(FormularzWejscia& f) : fw(f) {
        // Three data entries for rows 1 to 3 under position 2, all of sheet kind 5. They are read
        // back as aPole[2][2] to aPole[2][4].
        for (int k = 1; k <= 3; ++k) fw.dane->DodajPole(2, 0, k, std::nullopt, ArkuszKwot);
        fw.Pole(1, P1::Kwota1).sumator = ArkuszKwot;
        TypFormularza = WpisStandardowy("PIT37")->nRodzaj;
        WpisFormularza w = *ZnajdzWpisFormularza("PIT37");
        w.Sumatory.Zrob = [this](int nTyp, int nStrona, int nPole) {
            sumatornazwy[1] = "Kwota";
            sumatornazwywierszy[1] = "Pierwsza";
            sumatornazwywierszy[2] = "Druga";
            sumatornazwywierszy[3] = "Razem";
            // The small grid of this form; opened beside the field, the sheet would pass the
            // page's right edge.
            auto s = std::make_shared<Sumator>(1, 2100, 2950, 800, 1123, 1700, 2200, 3, 0, 650);
            for (int r = 1; r <= 3; ++r)
                s->Pole[static_cast<size_t>(r)] =
                    FormularzWejscia::Pole({410, 60.0 * (3 - r) + 5}, {230, 50},
                                           fw.dane->aPole[2][static_cast<size_t>(r + 1)].cZawartosc, PoleKwota,
                                           100000.0, r < 3);
            s->Powiaz(nTyp, nStrona, nPole);
            return s;
        };
        w.Sumatory.Zmiana = [this](Formularz& a, int nPole) {
            // A value of zero or less names no cell and is ignored.
            if (nPole <= 0) return;
            ++zmiany;
            a.Pole[static_cast<size_t>(nPole)]->poptresc = a.Pole[static_cast<size_t>(nPole)]->trescwidoczna();
            // Row 3 becomes row 1 plus row 2, read as numbers: 12 and 30.5 give 42.50.
            a.p(3, a.w(1) + a.w(2));
            a.PrzerysujPola();
        };
        w.Sumatory.Zakoncz = [this](Formularz& a, FKGrupaZakladek* Z, KanwaStrony* Zz) {
            auto& s = static_cast<Sumator&>(a);
            ++zamkniecia;
            Formularz& strona = fw.Strona(s.nrglowny);
            strona.AktSum = false;
            // Moves the cells into the data, then sets position 2 from the total row aPole[2][4].
            // After that the form is recomputed, the cells are destroyed and the page is redrawn
            // without the sheet.
            fw.dane->ZSumatora(ArkuszKwot);
            fw.dane->P(2, VAL(fw.dane->aPole[2][4].cZawartosc));
            fw.dane->UaktualnijFormularz();
            s.destroy();
            POKAZ(&strona, Z, Zz, true);
            // Returns the opening field, which the form enters again.
            return s.wejsciowe;
        };
        RejestrujFormularz(std::move(w));
    }
    ~ArkuszFormularza() { TypFormularza.reset(); }

    // FSum is the open sheet. This cast is valid only while a sheet made by this fixture is open.
    Sumator& Arkusz() { return *static_cast<Sumator*>(FSum); }
    void Otworz() {
        Zaznacz(fw.Strona(1), P1::Kwota1, &fw.grupa, fw.grupa.zakladka(1));
        fw.Klawisz("Enter");
    }
    // The page's back buffer at a point in form units of the sheet.
    uint32_t PikselStrony(double x, double y) {
        Sumator& s = Arkusz();
        // Adds the sheet's pixel offset XX, YY to reach the same point on the page's back buffer.
        return oForm->Piksel(static_cast<int>(s.XX + x * s.wX / s.pX), static_cast<int>(s.YY + y * s.wY / s.pY));
    }
};

} // namespace

TEST(SumatorWFormularzu, KwotySumowaneDoPozycji) {
    FormularzWejscia fw;
    ArkuszFormularza af(fw);
    af.Otworz();
    Formularz& strona = fw.Strona(1);
    ASSERT_TRUE(strona.AktSum);
    ASSERT_NE(FSum, nullptr);
    Sumator& s = af.Arkusz();
    EXPECT_EQ(strona.FormSum, FSum);
    EXPECT_DOUBLE_EQ(s.XX, (2100 - 650) * 800.0 / 2100) << "arkusz kończy się na prawej krawędzi strony";
    EXPECT_EQ(s.aktPole, 1);
    // The sheet lies over the page: grey in its caption column, white in its cells.
    EXPECT_EQ(af.PikselStrony(200, 150), 0xD9D9D9u);
    EXPECT_EQ(af.PikselStrony(630, 100), 0xFFFFFFu);

    fw.Pisz("12");
    // Tab from row 1 commits "12" as "12.00", fires Zmiana and moves to row 2.
    fw.Klawisz("Tab");
    EXPECT_EQ(s.Pole[1]->tresc, "12.00");
    EXPECT_EQ(s.Pole[3]->tresc, "12.00") << "suma liczona przy każdej zmianie";
    EXPECT_EQ(s.aktPole, 2);
    fw.Pisz("30,5");
    fw.Klawisz("Tab");
    EXPECT_EQ(s.Pole[3]->tresc, "42.50");
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "") << "do zamknięcia forma nie zmieniona";
    // Row 3 takes no input, so row 2 is the last cell and Tab forward closes the sheet.
    fw.Klawisz("Tab");
    EXPECT_EQ(af.zamkniecia, 1) << "naprzód z ostatniej komórki zamyka arkusz";
    EXPECT_FALSE(strona.AktSum);
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "42.50");
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "42.50") << "forma przeliczona";
    EXPECT_EQ(fw.dane->aPole[2][2].cZawartosc, "12.00");
    EXPECT_EQ(fw.dane->aPole[2][3].cZawartosc, "30.50");
    EXPECT_EQ(strona.aktPole, P1::Kwota1) << "wraca do pola, które otworzyło arkusz";
    EXPECT_TRUE(s.Pole.empty()) << "komórki zniszczone, obiekt żyje do następnego arkusza";
    EXPECT_EQ(af.PikselStrony(200, 150), 0xFFFFFFu) << "strona przerysowana bez arkusza";

    // Opened again with the mouse, the sheet shows the amounts the form keeps; a click enters a cell.
    fw.Klik(1, fw.Srodek(1, P1::Kwota1));
    ASSERT_TRUE(strona.AktSum);
    EXPECT_EQ(af.Arkusz().Pole[2]->tresc, "30.50");
    {
        Sumator& a = af.Arkusz();
        const CPole& k = *a.Pole[2];
        // A click in page units: the sheet offset converted back with pX/wX and pY/wY, plus the
        // cell's position and a few units inside it.
        fw.Klik(1, {a.XX * a.pX / a.wX + k.pos.x + 20, a.YY * a.pY / a.wY + k.pos.y + 25});
        EXPECT_EQ(a.aktPole, 2);
        EXPECT_TRUE(strona.AktSum);
        fw.Klik(1, {a.XX * a.pX / a.wX + a.Pole[1]->pos.x + 20, a.YY * a.pY / a.wY + a.Pole[1]->pos.y + 25});
        EXPECT_EQ(a.aktPole, 1);
    }
    af.Arkusz().Pole[1]->tresc.clear();
    af.Arkusz().PoleKursor = 1;
    fw.Pisz("8");
    EXPECT_EQ(af.Arkusz().Pole[1]->tresc, "8");
    // Leaving the page closes the sheet with the cell being typed in.
    fw.grupa.ustawAktywna(fw.grupa.zakladka(2));
    EXPECT_FALSE(strona.AktSum);
    EXPECT_EQ(fw.dane->aPole[2][2].cZawartosc, "8.00");
    EXPECT_EQ(fw.dane->W(2), 38.5);
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "38.50");
}

TEST(SumatorWFormularzu, OdrzuconaWartoscNieTrafiaDoFormularza) {
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzWejscia&, ArkuszFormularza&)> zamknij;
        bool otwarty; // the sheet stays open with the refused value
        bool komunikat = true;
    } przypadki[] = {
        {"Tab z ostatniej komórki", [](FormularzWejscia& fw, ArkuszFormularza&) { fw.Klawisz("Tab"); }, true},
        {"klik obok arkusza", [](FormularzWejscia& fw, ArkuszFormularza&) { fw.Klik(1, {200, 2600}); }, true},
        {"zatwierdzenie przed zapisem", [](FormularzWejscia&, ArkuszFormularza&) { EXPECT_FALSE(ZatwierdzEdytowanePole()); },
         true},
        {"Esc", [](FormularzWejscia& fw, ArkuszFormularza&) { fw.Klawisz("Esc"); }, false},
        {"utrata focusu strony", [](FormularzWejscia& fw, ArkuszFormularza&) { fw.grupa.ustawAktywna(fw.grupa.zakladka(2)); }, false,
         false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzWejscia fw;
        ArkuszFormularza af(fw);
        // Position 2 and row 2 both start at 5.00, and DoFormularza shows them on the page. The
        // checks below require both to be untouched.
        fw.dane->T(2, "5.00");
        fw.dane->aPole[2][3].cZawartosc = "5.00";
        fw.dane->DoFormularza();
        af.Otworz();
        ASSERT_TRUE(fw.Strona(1).AktSum);
        // 250000 is above the cell's limit of 100000. It is refused on Tab with one failure
        // message and fires no Zmiana.
        fw.Pisz("250000");
        DialogiTestu().Wyczysc();
        fw.Klawisz("Tab");
        EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), ElementsAre("Wartość nieprawidłowa"));
        EXPECT_EQ(af.Arkusz().aktPole, 1);
        EXPECT_EQ(af.zmiany, 0) << "odrzucona wartość nie przelicza arkusza";
        // Down to the last cell is impossible with the refused value; the close ways are tried on it.
        DialogiTestu().Wyczysc();
        p.zamknij(fw, af);
        EXPECT_EQ(fw.Strona(1).AktSum, p.otwarty);
        EXPECT_EQ(!DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).empty(), p.komunikat);
        if (!p.otwarty) {
            EXPECT_EQ(af.Arkusz().Pole.size(), 0u) << "arkusz zamknięty przez swoją obsługę";
        }
        EXPECT_EQ(fw.dane->aPole[2][2].cZawartosc, "");
        EXPECT_EQ(fw.dane->aPole[2][3].cZawartosc, "5.00");
        EXPECT_EQ(fw.dane->W(2), 5.0);
        // The refused value reaches the field neither as typed nor cut down to the limit.
        EXPECT_NE(fw.Pole(1, P1::Kwota1).tresc, "250000.00");
        EXPECT_NE(fw.Pole(1, P1::Kwota1).tresc, "100000.00");
        if (p.otwarty) {
            EXPECT_EQ(af.zamkniecia, 0);
        }
    }
}

TEST(SumatorWFormularzu, KoniecFormularzaZamykaOtwartyArkusz) {
    // Saving, printing or closing the set ends the form: an open sheet must not lose what was typed.
    FormularzWejscia fw;
    ArkuszFormularza af(fw);
    af.Otworz();
    ASSERT_TRUE(fw.Strona(1).AktSum);
    fw.Pisz("12");
    fw.Klawisz("Tab");
    fw.Pisz("7");
    // The 7 in row 2 is not yet committed. Ending the form must still close the sheet through
    // Zakoncz, giving 12 + 7 = 19.
    ZakonczenieFormularza();
    EXPECT_EQ(af.zamkniecia, 1);
    EXPECT_FALSE(fw.Strona(1).AktSum);
    EXPECT_EQ(fw.dane->aPole[2][2].cZawartosc, "12.00");
    EXPECT_EQ(fw.dane->aPole[2][3].cZawartosc, "7.00");
    EXPECT_EQ(fw.dane->W(2), 19.0);
}
