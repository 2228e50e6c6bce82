// The PIT-37 summing windows opened over the open form, typed into and closed through the keys.

#include "tests/returns/pit37/PomocPit37.h"

#include "forms/input/Sumator.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Tekst.h"

namespace {

std::unique_ptr<CPole> PoleKwoty(Punkt pos, int sumator) {
    return std::make_unique<CPole>(pos, Rozmiar{230, 50}, Punkt{pos.x - 5, pos.y - 5}, Rozmiar{240, 60}, "", PoleKwota,
                                   -1.0, false, true, sumator);
}

// PIT-37 open with the fields that open its sheets: poz. 52 on page 2 (sheet 10, as a page does
// with the additional sheets on) and poz. 122 and 123 on page 3 (sheet 1).
class Pit37Sumatory : public Pit37Otwarty {
protected:
    void SetUp() override {
        Pit37Otwarty::SetUp();
        WpisFormularza w = *ZnajdzWpisFormularza("PIT37");
        w.aStrony[1].Zrob = [](Formularz& f) { f.Pole[19] = PoleKwoty({700, 2000}, 10); };
        w.aStrony[2].Zrob = [this](Formularz& f) {
            f.Pole[36] = PoleKwoty({1450, 1500}, 1);
            f.Pole[37] = PoleKwoty({1700, 1500}, z.nSklada == 2 ? 1 : 0);
        };
        w.aStrony[3].Zrob = [](Formularz& f) {
            f.Pole[11] = std::make_unique<CPole>(Punkt{300, 1200}, Rozmiar{400, 50}, Punkt{295, 1195}, Rozmiar{410, 60},
                                                 "", PoleTekst, 10.0, false, true, 0);
            f.Pole[12] = PoleKwoty({1450, 1200}, 0);
        };
        RejestrujFormularz(std::move(w));
    }
    void Klawisz(const std::string& k) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(k)); }
    void Pisz(const std::string& t) {
        for (char32_t c : NaZnaki(t)) ObslugaKlawiatury(static_cast<int>(c));
    }
    Sumator& Otworz(int nStrona, int nPole) {
        Formularz& s = *F[static_cast<size_t>(nStrona)];
        ZFormularz->ustawAktywna(ZFormularz->zakladka(nStrona));
        ZFormularz->zakladka(nStrona)->UstawFocus();
        Zaznacz(s, nPole, ZFormularz, ZFormularz->zakladka(nStrona));
        Klawisz("Enter");
        EXPECT_TRUE(s.AktSum);
        return *static_cast<Sumator*>(FSum);
    }
};

TEST_F(Pit37Sumatory, SkladkiJednejOsoby) {
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 90000);
    fd.PSub(122, 6, 7); // row 5, which a window of 3 rows does not show
    ASSERT_TRUE(UruchomPit37(0));
    Sumator& s = Otworz(3, 36);
    EXPECT_EQ(s.ilSum, 1);
    EXPECT_EQ(s.ilM, 3);
    EXPECT_EQ(sumatornazwy[1], "Podatnik");
    EXPECT_EQ(sumatornazwywierszy[1], "Wprowadzone");
    EXPECT_EQ(sumatornazwywierszy[2], "PIT-11");
    EXPECT_EQ(sumatornazwywierszy[3], "Źródło 3");
    EXPECT_EQ(s.aktPole, 1);
    Pisz("100");
    Klawisz("Tab");
    Pisz("50,5");
    Klawisz("Tab");
    Klawisz("Tab");
    EXPECT_FALSE(F[3]->AktSum);
    EXPECT_EQ(fd.Pole(122, 2), "100.00");
    EXPECT_EQ(fd.Pole(122, 3), "50.50");
    EXPECT_EQ(fd.Pole(122, 4), "");
    EXPECT_EQ(fd.Pole(122, 6), "7.00");
    EXPECT_DOUBLE_EQ(fd.W(122), 157.50);
    // Back in the field that opened it, the field shows the total, not its first row.
    EXPECT_EQ(F[3]->aktPole, 36);
    EXPECT_EQ(F[3]->Pole[36]->tresc, "157.50");
    EXPECT_DOUBLE_EQ(fd.W(127), 90000 - 157.50);
}

TEST_F(Pit37Sumatory, SkladkiWspolnieIDziesiecWierszy) {
    z.nSklada = 2;
    z.lDodatkoweSumatory = true;
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 90000);
    fd.P(87, 40000);
    ASSERT_TRUE(UruchomPit37(0));
    Sumator& s = Otworz(3, 37);
    EXPECT_EQ(s.ilSum, 2);
    EXPECT_EQ(s.ilM, 10);
    EXPECT_EQ(sumatornazwy[2], "Małżonek");
    EXPECT_EQ(sumatornazwywierszy[1], "Źródło 1");
    EXPECT_EQ(sumatornazwywierszy[10], "Źródło 10");
    EXPECT_EQ(s.aktPole, 2);
    Pisz("300");
    Klawisz("Tab");
    Klawisz("Esc");
    EXPECT_FALSE(F[3]->AktSum);
    EXPECT_DOUBLE_EQ(fd.W(123), 300);
    EXPECT_DOUBLE_EQ(fd.W(127), 130000 - 300);
}

TEST_F(Pit37Sumatory, ArkuszDochodowLiczyDochodIStrate) {
    FormularzDane& fd = z.Dodaj(1);
    ASSERT_TRUE(UruchomPit37(0));
    Sumator& s = Otworz(2, 19);
    ASSERT_EQ(s.ilSum, 5);
    EXPECT_EQ(sumatornazwy[3], "Dochód");
    EXPECT_FALSE(s.Pole[3]->editable);
    Pisz("1000");
    Klawisz("Tab");
    Pisz("1500");
    Klawisz("Tab");
    EXPECT_EQ(s.Pole[3]->tresc, "0.00");
    EXPECT_EQ(s.Pole[4]->tresc, "500.00");
    Klawisz("Esc");
    EXPECT_DOUBLE_EQ(fd.W(52), 1000);
    EXPECT_DOUBLE_EQ(fd.W(53), 1500);
    EXPECT_DOUBLE_EQ(fd.W(55), 500);
}

TEST_F(Pit37Sumatory, KwotaWpisanaPrzyWlaczonychArkuszach) {
    // Typed into the income table while the sheets are on: the refresh keeps it as row 1.
    z.lDodatkoweSumatory = true;
    FormularzDane& fd = z.Dodaj(1);
    fd.PSub(53, 2, 100);
    fd.PSub(53, 3, 200);
    ASSERT_TRUE(UruchomPit37(0));
    EXPECT_DOUBLE_EQ(fd.W(53), 300);
    fd.P(52, 7000);
    // Over rows of its own a typed amount gives way to their total.
    fd.P(53, 50);
    UZUPELNIJPIT37();
    EXPECT_DOUBLE_EQ(fd.W(52), 7000);
    EXPECT_EQ(fd.Pole(52, 2), "7000.00");
    EXPECT_DOUBLE_EQ(fd.W(54), 6700);
}

TEST_F(Pit37Sumatory, KwotaWpisanaPrzetrwaPrzelaczenie) {
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 5000);
    ASSERT_TRUE(UruchomPit37(0));
    z.lDodatkoweSumatory = true;
    fd.ZmienionoDodatkoweSumatory(true);
    UZUPELNIJPIT37();
    EXPECT_DOUBLE_EQ(fd.W(52), 5000);
    EXPECT_EQ(fd.Pole(52, 2), "5000.00");
    EXPECT_EQ(F[2]->Pole[19]->tresc, "5000.00");
}

} // namespace

namespace {

TEST_F(Pit37Sumatory, SkladkiWpisaneWprostDoPola) {
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 90000);
    ASSERT_TRUE(UruchomPit37(0));
    Formularz& s = *F[3];
    ZFormularz->ustawAktywna(ZFormularz->zakladka(3));
    ZFormularz->zakladka(3)->UstawFocus();
    // Nothing in the sheet: the field takes the amount itself.
    ASSERT_TRUE(s.Pole[36]->blokujSumator);
    Zaznacz(s, 36, ZFormularz, ZFormularz->zakladka(3));
    Pisz("250");
    Klawisz("Tab");
    EXPECT_FALSE(s.AktSum);
    EXPECT_EQ(fd.Pole(122, 2), "250.00");
    EXPECT_DOUBLE_EQ(fd.W(122), 250);
    EXPECT_DOUBLE_EQ(fd.W(127), 89750);
    // A second row from the PIT-11 forms: the field now opens the sheet, whose row 1 is the amount typed.
    fd.PSub(122, 3, 100);
    fd.UaktualnijFormularz();
    EXPECT_FALSE(s.Pole[36]->blokujSumator);
    Sumator& a = Otworz(3, 36);
    EXPECT_EQ(a.Pole[1]->tresc, "250.00");
    EXPECT_EQ(a.Pole[2]->tresc, "100.00");
    Klawisz("Esc");
    EXPECT_DOUBLE_EQ(fd.W(122), 350);
}

} // namespace

namespace {

TEST_F(Pit37Sumatory, KwotaOPPWpisanaNaStronie) {
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 38340); // tax due 1001, at most 15.0
    fd.T(147, "12345");
    ASSERT_TRUE(UruchomPit37(0));
    Formularz& s = *F[4];
    ZFormularz->ustawAktywna(ZFormularz->zakladka(4));
    ZFormularz->zakladka(4)->UstawFocus();
    EXPECT_EQ(s.Pole[12]->trescwidoczna(), "15.00");
    Zaznacz(s, 12, ZFormularz, ZFormularz->zakladka(4));
    s.Pole[12]->tresc.clear();
    s.PoleKursor = 1;
    Pisz("10");
    Klawisz("Tab");
    EXPECT_EQ(fd.Pole(148, 2), "10.00");
    EXPECT_DOUBLE_EQ(fd.W(148), 10);
    // Above the maximum it is kept as typed and read as the maximum.
    ZFormularz->ustawAktywna(ZFormularz->zakladka(4));
    Zaznacz(s, 12, ZFormularz, ZFormularz->zakladka(4));
    s.Pole[12]->tresc.clear();
    s.PoleKursor = 1;
    Pisz("99");
    Klawisz("Tab");
    EXPECT_EQ(fd.Pole(148, 2), "99.00");
    EXPECT_DOUBLE_EQ(fd.W(148), 15);
    EXPECT_EQ(s.Pole[12]->trescwidoczna(), "15.00");
}

} // namespace
