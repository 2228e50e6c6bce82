// The stored layout of PIT-37, its opening on the pages, the check before printing and the
// totals of its summing sheets.

#include "tests/returns/pit37/PomocPit37.h"

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"

namespace {

int OstatniePole(const FormularzDane& fd, int nStrona) {
    int n = 0;
    for (const auto& p : fd.aPole)
        for (const FormularzDanePole& w : p)
            if (w.nSumator == 0 && w.nStrona == nStrona) n = std::max(n, w.nPole);
    return n;
}

TEST_F(Pit37Test, UkladPozycji) {
    for (int nSklada : {1, 2}) {
        ZestawPit37 z;
        z.nSklada = nSklada;
        FormularzDane& fd = z.Dodaj(1);
        ASSERT_EQ(fd.LiczbaPol(), 168);
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(OstatniePole(fd, s), Pit37::PolaStrony[s]) << s;
        EXPECT_EQ(fd.ZnajdzNrPola(2, 19), 52);
        EXPECT_EQ(fd.ZnajdzNrPola(3, 1), 87);
        EXPECT_EQ(fd.ZnajdzNrPola(3, 36), 122);
        EXPECT_EQ(fd.ZnajdzNrPola(4, 12), 148);
        EXPECT_EQ(fd.ZnajdzNrPola(5, 5), 168);
        EXPECT_EQ(fd.PoleLiczbaSub(7), 11);
        EXPECT_EQ(fd.PoleLiczbaSub(166), 0);
        EXPECT_EQ(fd.PoleLiczbaSub(148), 2);
        EXPECT_EQ(fd.PoleLiczbaSub(52), 11);
        EXPECT_EQ(fd.PoleLiczbaSub(122), 13);
        EXPECT_EQ(fd.PoleLiczbaSub(124), 11);
        EXPECT_EQ(fd.PoleLiczbaSub(123), nSklada == 2 ? 13 : 3);
        EXPECT_EQ(fd.PoleLiczbaSub(125), nSklada == 2 ? 11 : 1);
        // Row 1 of sheet 1 for the spouse lies in cell 2 in a joint set; row 2 of the taxpayer's
        // in a set of one person.
        if (nSklada == 2) {
            EXPECT_EQ(fd.aPole[123][2].nSumator, 1);
            EXPECT_EQ(fd.aPole[123][2].nPole, 2);
        } else {
            EXPECT_EQ(fd.aPole[122][3].nPole, 2);
        }
        // Sheet 14 (author's rights): row 2, position 70 is cell 7.
        EXPECT_EQ(fd.aPole[70][3].nSumator, 14);
        EXPECT_EQ(fd.aPole[70][3].nPole, 7);
        EXPECT_EQ(fd.aPole[105][3].nSumator, 24);
        EXPECT_EQ(fd.PoleLiczbaSub(67), 1);
        EXPECT_EQ(fd.Pole(166), "");
        fd.T(166, "x");
        EXPECT_EQ(fd.Pole(166), "");
    }
}

TEST_F(Pit37Test, PrzelaczenieSumatorowNiesieKwoteWpisana) {
    ZestawPit37 z;
    FormularzDane& otwarty = z.Dodaj(1);
    FormularzDane& drugi = z.Dodaj(2);
    for (FormularzDane* fd : {&otwarty, &drugi}) {
        fd->P(52, 5000);
        fd->Oblicz();
    }
    oAktywnyFormularzDane = &otwarty;
    // The set switches every form data; the one not open keeps its amount as well.
    z.lDodatkoweSumatory = true;
    for (FormularzDane* fd : {&otwarty, &drugi}) fd->ZmienionoDodatkoweSumatory(true);
    for (FormularzDane* fd : {&otwarty, &drugi}) {
        EXPECT_EQ(fd->Pole(52, 2), "5000.00");
        EXPECT_EQ(fd->WSub(52, 3), 0);
        PodsumujSumatorPit37(*fd, 10);
        EXPECT_DOUBLE_EQ(fd->W(52), 5000);
        EXPECT_DOUBLE_EQ(fd->W(54), 5000);
    }
    // With the sheets off again the positions take the sums of their rows.
    otwarty.PSub(52, 3, 250);
    z.lDodatkoweSumatory = false;
    otwarty.ZmienionoDodatkoweSumatory(false);
    EXPECT_DOUBLE_EQ(otwarty.W(52), 5250);
    EXPECT_DOUBLE_EQ(otwarty.W(127), 5250);
}

TEST_F(Pit37Test, PodsumowanieSumatoraDochodow) {
    ZestawPit37 z;
    FormularzDane& fd = z.Dodaj(1);
    // Sheet 10: rows of 52..56, five columns a row.
    fd.PSub(52, 2, 1000);
    fd.PSub(52, 3, 2000);
    fd.PSub(53, 2, 300);
    fd.PSub(67, 1, 400);
    PodsumujSumatorPit37(fd, 10);
    EXPECT_DOUBLE_EQ(fd.W(52), 3000);
    EXPECT_DOUBLE_EQ(fd.W(53), 300);
    EXPECT_DOUBLE_EQ(fd.W(54), 2700);
    // 67 belongs to no sheet: it stays and counts in row 3.
    EXPECT_DOUBLE_EQ(fd.W(67), 400);
    EXPECT_DOUBLE_EQ(fd.W(64), 400);
    // Sheets 2 to 9 sum nothing.
    PodsumujSumatorPit37(fd, 5);
    EXPECT_DOUBLE_EQ(fd.W(52), 3000);
}

TEST_F(Pit37Otwarty, OtwieraPiecStronIPrzelicza) {
    z.nSklada = 2;
    z.UstawDanaOsobowa(1, 3, "Kowalski");
    FormularzDane& fd = z.Dodaj(1);
    fd.P(52, 40001);
    // The spouse's PIT-37 of a joint set is the taxpayer's.
    ASSERT_TRUE(UruchomPit37(1));
    EXPECT_EQ(KtoSklada, 0);
    EXPECT_EQ(oAktywnyFormularzDane, &fd);
    EXPECT_EQ(TypFormularza, 2);
    ASSERT_EQ(F.size(), 5u);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(F[static_cast<size_t>(s)]->ilPole, Pit37::PolaStrony[s]);
    EXPECT_EQ(fd.Pole(10), "Kowalski");
    EXPECT_EQ(fd.Pole(129), "20001.00");

    // No page draws its fields yet, so both identifiers read as empty.
    FormularzPoprawny = {{"", true}};
    ASSERT_TRUE(SprawdzFormularz);
    SprawdzFormularz();
    ASSERT_EQ(FormularzPoprawny.size(), 3u);
    EXPECT_EQ(FormularzPoprawny[0].cCzesc, "PIT-37");
    EXPECT_EQ(FormularzPoprawny[1].cCzesc, "w poz.1");
    EXPECT_EQ(FormularzPoprawny[2].cCzesc, "w poz.2");
}

TEST_F(Pit37Otwarty, BezFormularzaNicNieOtwiera) {
    z.Dodaj(1);
    EXPECT_FALSE(UruchomPit37(1));
    EXPECT_EQ(oAktywnyFormularzDane, nullptr);
}

} // namespace
