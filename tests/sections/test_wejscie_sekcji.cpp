// The identifier box on an open form, driven through the page's input as the user drives it: the
// choice flipped by a click or the space bar, Tab passing over the identifier that is switched
// off, and the typed PESEL landing in the form's data.

#include "sections/DaneIdentyfikacyjne.h"
#include "sections/NipPesel.h"

#include "tests/forms/input/PomocWejscia.h"

#include <gtest/gtest.h>

namespace {

// A one-page form: the identifier box (position 1: choice, NIP, PESEL; fields 1 to 3) and the
// short identification (positions 2 to 4, fields 4 to 6), change handler and fill as a form's
// page code has them.
class FormularzZIdentyfikatorem {
public:
    FormularzZIdentyfikatorem() {
        WpisFormularza w = *WpisStandardowy(kod_);
        w.InicjalizujFormularzDane = [](FormularzDane& fd) {
            fd.UstalLiczbePol(4);
            for (int j = 1; j <= 3; ++j) fd.DodajPole(1, 1, j);
            for (int i = 2; i <= 4; ++i) fd.DodajPole(i, 1, i + 2);
            fd.KorzystajZ([](FormularzDane&, int, int, bool) {}, {});
        };
        RejestrujFormularz(std::move(w));
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        oAktywneZestawienie = &zestaw;
        dane = std::make_unique<FormularzDane>(&zestaw, 1, kod_);
        oAktywnyFormularzDane = dane.get();
        ZFormularz = &grupa;
        POKAZUJ_INFORMACJE = false;

        InicjalizacjaFormularza();
        grupa.formularz("Test", 1);
        auto s = std::make_unique<Formularz>(6, 2100, 2950, 800, 1123, &grupa, grupa.zakladka(1), "rys");
        s->Tlo = [](Formularz& f) {
            double y = 2735;
            int poz = 1;
            FORMULARZWYSWIETLNIPPESEL_1(f, y, poz);
            FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, poz);
        };
        s->Zmiana = [this](int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
            Formularz& f = *F[static_cast<size_t>(nStrona)];
            ZMIANAFORMULARZNIPPESEL_1(f, nPole);
            if (!oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
            f.PrzerysujPola(false, nPole);
        };
        s->nr = 1;
        s->nrmin = 1;
        s->nrmax = 1;
        double y = 2735;
        int pole = 1;
        FORMULARZDODAJPOLADANYCHNIPPESEL_1(*s, y, pole);
        FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(*s, y, pole);
        F[1] = std::move(s);
        dane->DoFormularza();
        UZUPELNIJFORMULARZNIPPESEL_1(Strona());
        Strona().Aktywuj(&grupa, grupa.zakladka(1));
        grupa.zakladka(1)->UstawFocus();
    }
    ~FormularzZIdentyfikatorem() {
        ZakonczenieFormularza();
        F.clear();
        Filosc = 0;
        ZFormularz = nullptr;
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
        WyrejestrujFormularz(kod_);
    }

    Formularz& Strona() { return *F[1]; }
    CPole& Pole(int n) { return *Strona().Pole[static_cast<size_t>(n)]; }
    void Klawisz(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }
    void Pisz(const std::string& tekst) {
        for (char32_t z : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(z));
    }
    // A click in the middle of a field's active rectangle, in the canvas's pixels.
    void Klik(int n) {
        Formularz& f = Strona();
        const CPole& p = Pole(n);
        const Punkt u{p._pos.x + p._size.szer / 2, p._pos.y + p._size.wys / 2};
        const Punkt k{u.x * f.wX / f.pX - f.X + 1, u.y * f.wY / f.pY - f.Y + 1 + SCROLLGRUBOSC()};
        KanwaStrony& kanwa = *grupa.zakladka(1);
        kanwa.lbDown(k);
        kanwa.lbUp(k);
        kanwa.lbClick(k);
    }

    GrupaWejscia grupa;
    ZestawWejscia zestaw;
    std::unique_ptr<FormularzDane> dane;

private:
    std::string kod_ = "PIT37";
};

TEST(WejscieSekcji, WyborIdentyfikatoraPrzelaczaPolaITabNieWchodziWWylaczone) {
    FormularzZIdentyfikatorem o;
    EXPECT_EQ(o.Pole(1).tresc, "0");
    EXPECT_EQ(o.Pole(2).typ, PoleNip);
    EXPECT_EQ(o.Pole(3).typ, -2);

    // A click on the choice flips it: the PESEL is live and Tab passes over the NIP.
    o.Klik(1);
    ASSERT_EQ(o.Strona().aktPole, 1);
    EXPECT_EQ(o.Pole(1).tresc, "1");
    EXPECT_EQ(o.Pole(2).typ, -2);
    EXPECT_EQ(o.Pole(3).typ, PolePesel);
    o.Klawisz("Tab");
    EXPECT_EQ(o.Strona().aktPole, 3);
    o.Pisz("44051401359");
    o.Klawisz("Tab");
    EXPECT_EQ(o.Strona().aktPole, 4);
    EXPECT_EQ(o.dane->Pole(1, 1), "1");
    EXPECT_EQ(o.dane->Pole(1, 3), "44051401359");
    o.Klawisz("Shift+Tab");
    EXPECT_EQ(o.Strona().aktPole, 3);
    o.Klawisz("Shift+Tab");
    ASSERT_EQ(o.Strona().aktPole, 1);

    // The space bar flips it back: the NIP is live, the PESEL keeps what was typed.
    o.Klawisz("Space");
    EXPECT_EQ(o.Pole(1).tresc, "0");
    EXPECT_EQ(o.Pole(2).typ, PoleNip);
    EXPECT_EQ(o.Pole(3).typ, -2);
    o.Klawisz("Tab");
    EXPECT_EQ(o.Strona().aktPole, 2);
    o.Pisz("1234563218");
    o.Klawisz("Tab");
    EXPECT_EQ(o.Strona().aktPole, 4);
    EXPECT_EQ(o.dane->Pole(1, 1), "0");
    EXPECT_EQ(o.dane->Pole(1, 2), "1234563218");
    EXPECT_EQ(o.dane->Pole(1, 3), "44051401359");
}

} // namespace
