// The mouse on a page: clicks into fields, choices, double clicks, the caret at the clicked
// character, dragging the page.

#include "PomocWejscia.h"

#include "forms/page/Widok.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

TEST(Myszka, KlikWchodziIZatwierdzaPoprzednie) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klik(1, fw.Srodek(1, P1::Kwota1));
    EXPECT_EQ(s.aktPole, P1::Kwota1);
    fw.Pisz("30");
    fw.Klik(1, fw.Srodek(1, P1::Kwota2));
    EXPECT_EQ(s.aktPole, P1::Kwota2);
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "30.00");
    // A click on empty paper leaves the field.
    fw.Pisz("5");
    fw.Klik(1, {1000, 1300});
    EXPECT_EQ(s.aktPole, 0);
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "35.00");
}

TEST(Myszka, KrawedzIPolaNakladajaceSie) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    // Field 3 lies over field 2 and has the higher number.
    s.Pole[P1::Kwota2] = FormularzWejscia::Pole({1200, 2500}, {500, 50}, "", PoleKwota, -1.0);
    fw.Klik(1, fw.Srodek(1, P1::Kwota1));
    EXPECT_EQ(s.aktPole, P1::Kwota2);
    const CPole& p = fw.Pole(1, P1::Imie);
    fw.Klik(1, {p._pos.x + 1, p._pos.y + 1});
    EXPECT_EQ(s.aktPole, P1::Imie);
}

TEST(Myszka, WyborITakNie) {
    FormularzWejscia fw;
    const CPole& w = fw.Pole(1, P1::Wybor);
    // Option i of three lies at the left edge, the middle and the right edge of the box.
    auto opcja = [&](int i) { return Punkt{w.pos.x + w.size.szer * (i - 1) / 2, w.pos.y + 10}; };
    struct {
        int opcja;
        std::string po;
    } const kliki[] = {{2, "2"}, {2, "-1"}, {3, "3"}, {1, "1"}};
    for (const auto& k : kliki) {
        fw.Klik(1, opcja(k.opcja));
        EXPECT_EQ(fw.Pole(1, P1::Wybor).tresc, k.po) << k.opcja;
    }
    EXPECT_EQ(fw.dane->Pole(7), "1");
    // The click that enters a yes/no box ticks it; the next one clears it.
    fw.Klik(1, fw.Srodek(1, P1::TakNie));
    EXPECT_EQ(fw.Pole(1, P1::TakNie).tresc, "1");
    fw.Klik(1, fw.Srodek(1, P1::TakNie));
    EXPECT_EQ(fw.Pole(1, P1::TakNie).tresc, "0");
    EXPECT_EQ(fw.dane->Pole(6), "0");
}

TEST(Myszka, PodwojnyKlik) {
    struct {
        double odstep;
        int akcje;
    } const przypadki[] = {{0.25, 1}, {0.3, 0}, {1.0, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odstep);
        FormularzWejscia fw;
        double czas = 1000;
        CzasDnia = [&] { return czas; };
        fw.Klik(1, fw.Srodek(1, P1::Urzad));
        EXPECT_EQ(fw.akcje, 0) << "pierwszy klik po starcie nie jest podwójny";
        czas += p.odstep;
        fw.Klik(1, fw.Srodek(1, P1::Urzad));
        EXPECT_EQ(fw.akcje, p.akcje);
        EXPECT_EQ(fw.Strona(1).aktPole, P1::Urzad);
    }
    // A double click on a yes/no box toggles it twice.
    FormularzWejscia fw;
    double czas = 500;
    CzasDnia = [&] { return czas; };
    fw.Klik(1, fw.Srodek(1, P1::TakNie));
    czas += 0.1;
    fw.Klik(1, fw.Srodek(1, P1::TakNie));
    EXPECT_EQ(fw.Pole(1, P1::TakNie).tresc, "0");
}

TEST(Myszka, KursorWKliknietymZnaku) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    CPole& imie = fw.Pole(1, P1::Imie);
    imie.tresc = "Jan Kowalski";
    fw.Klik(1, fw.Srodek(1, P1::Imie));
    ASSERT_EQ(s.aktPole, P1::Imie);
    // The caret goes before the clicked character, measured as the text is drawn.
    const double h = imie.size.wys * s.wY / s.pY;
    const Czcionka c = Formularz::CzcionkaLinii(h);
    const double doK = TekstSzerokosc(c, "Jan ") + TekstSzerokosc(c, "K") / 2;
    const double x = imie.pos.x + doK * s.pX / s.wX;
    fw.Klik(1, {x, imie.pos.y + 20});
    EXPECT_EQ(s.PoleKursor, 5);
    fw.Klik(1, {imie.pos.x + 1, imie.pos.y + 20});
    EXPECT_EQ(s.PoleKursor, 1);
    fw.Klik(1, {imie.pos.x + imie.size.szer - 2, imie.pos.y + 20});
    EXPECT_EQ(s.PoleKursor, 13) << "za tekstem";
    // Cells: a click in cell 7 of "123" puts the caret after the text.
    CPole& pesel = fw.Pole(1, P1::Pesel);
    fw.Klik(1, fw.Srodek(1, P1::Pesel));
    pesel.tresc = "123";
    fw.Klik(1, {pesel.pos.x + pesel.size.szer * 6.5 / 11, pesel.pos.y + 20});
    EXPECT_EQ(s.PoleKursor, 4);
    fw.Klik(1, {pesel.pos.x + pesel.size.szer * 1.5 / 11, pesel.pos.y + 20});
    EXPECT_EQ(s.PoleKursor, 2);
    // An empty free text: the caret at 1; the date keeps the caret where it is.
    fw.Klik(1, fw.Srodek(1, P1::Uwagi));
    EXPECT_EQ(s.PoleKursor, 1);
}

TEST(Myszka, PrzeciaganieStrony) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.grupa.rozmiar = {500, 500};
    SCROLLE(&s, &fw.grupa, fw.grupa.zakladka(1));
    oScrH->setData(100);
    oScrV->setData(100);
    KanwaStrony& k = fw.Kanwa(1);
    const Punkt p{200, 200};
    k.motion(p);
    k.lbDown(p);
    k.motion({p.x + 30, p.y + 10});
    EXPECT_EQ(k.wskaznik, 4);
    EXPECT_DOUBLE_EQ(oScrH->getData(), 70);
    EXPECT_DOUBLE_EQ(oScrV->getData(), 110);
    EXPECT_EQ(s.X, 70) << "strona pokazana z nowych pozycji";
    // Released outside the view (the canvas holds the mouse): the drag ends all the same.
    k.lbUp({-20, 600});
    EXPECT_FALSE(s.wcisniety);
    EXPECT_EQ(k.wskaznik, 0);
    k.motion({p.x + 60, p.y});
    EXPECT_DOUBLE_EQ(oScrH->getData(), 70);
}

TEST(Myszka, PozaWidokiemNic) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klik(1, fw.Srodek(1, P1::Imie));
    const double S = SCROLLGRUBOSC();
    for (Punkt p : {Punkt{0.5, 300}, Punkt{300, S}, Punkt{fw.grupa.rozmiar.szer - S, 300}}) {
        fw.Kanwa(1).lbClick(p);
        fw.Kanwa(1).lbDown(p);
        EXPECT_EQ(s.aktPole, P1::Imie);
        EXPECT_FALSE(s.wcisniety);
    }
}

TEST(Myszka, WcisniecieObokPolaOpuszczaJe) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klik(1, fw.Srodek(1, P1::Kwota1));
    fw.Pisz("8");
    fw.Kanwa(1).lbDown(fw.PunktKanwy(1, fw.Srodek(1, P1::Kwota1)));
    EXPECT_EQ(s.aktPole, P1::Kwota1) << "wewnątrz pola zostaje";
    fw.Kanwa(1).lbDown(fw.PunktKanwy(1, {1000, 1300}));
    EXPECT_EQ(s.aktPole, 0);
    EXPECT_EQ(fw.dane->Pole(2), "8.00");
}
