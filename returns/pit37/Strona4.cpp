// Page 4: the tax liability (I), the additional child-relief refund (J), income under art. 45
// ust. 3c (K), the 1.5% request (L), the attachments (M) and the refund account (N).

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/Konwencje.h"
#include "sections/WniosekOPP.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// One field's placement: a value box and a second box, each at a fixed x and an offset below the
// row cursor, plus what goes on to CPole; brace lists that stop after lEdyt leave lZero and lPuste
// false and tresc empty.
struct Pit37_4Pole {
    double x, yWartosci, szer, wys; // value box
    double xAkt, yAkt, szerAkt, wysAkt;
    int typ;
    double dl;
    bool lEdyt;
    bool lZero = false, lPuste = false;
    const char* tresc = "";
};

// The field's boxes below the cursor y.
void Pit37_4Wstaw(Formularz& oF, int& n, double y, const Pit37_4Pole& p) {
    // Both boxes hang below y, so y 2655 with yWartosci 75 puts the value box at 2580; n goes to
    // WstawPole by reference.
    sekcje::WstawPole(oF, n,
                      std::make_unique<CPole>(Punkt{p.x, y - p.yWartosci}, Rozmiar{p.szer, p.wys},
                                              Punkt{p.xAkt, y - p.yAkt}, Rozmiar{p.szerAkt, p.wysAkt}, p.tresc, p.typ,
                                              p.dl, false, p.lEdyt, 0, p.lZero, 2, false, p.lPuste));
}

// An amount of one column (x 1430, 500 wide) in a row of 80.
Pit37_4Pole Pit37_4Kwota(int typ, bool lEdyt, bool lZero = false, bool lPuste = false) {
    // The value box sits 20 inside the frame kolumna1 draws (1450 + 460 = 1910 against 1930), and
    // the second box sits 10 inside it.
    return {1450, 75, 460, 50, 1440, 75, 480, 50, typ, -1, lEdyt, lZero, lPuste};
}

// A row's caption area, outlined or dark, and its lines (an empty line keeps its place).
void Pit37_4Podpis(Formularz& oF, double y, double h, bool lCiemny, const std::vector<std::string>& linie) {
    // The caption runs from 165 to the amount column at 1430; the dark fill marks the totals.
    if (lCiemny) oF.ProstR({165, y - h}, {1430, y}, FormCiemny);
    else oF.Prost({165, y - h}, {1430, y});
    // Baselines sit 25 apart, so the fifth is 130 down, the height of the tallest row; lines past
    // the fifth are dropped, and {"title", "", "text"} puts the text 80 down.
    const double odstep[5] = {30, 55, 80, 105, 130};
    for (size_t i = 0; i < linie.size() && i < 5; ++i)
        if (!linie[i].empty()) oF.Tekst({175, y - odstep[i]}, 1245, 36, linie[i]);
}

void Pit37_4Naglowek(Formularz& oF, double y, const char* cTekst) { oF.Tekst({175, y}, 1745, 56, cTekst); }

// A box across the page labelled with its position and caption.
void Pit37_4Szeroka(Formularz& oF, double& y, int& p, const std::string& cPodpis) {
    // The frame's top is the current y; RamkaNumerowana takes p by reference, and lowering y by 80
    // lets successive calls stack.
    sekcje::RamkaNumerowana(oF, 165, y - 80, 1765, 80, p, cPodpis);
    y -= 80;
}

} // namespace

// Places page 4's fields top-down with the same spacing RysujPit37_4 uses for its frames, so each
// field lands in its frame; lWspolnie decides whether the spouse's contribution can be edited.
void ZrobPit37_4(Formularz& oF, bool lWspolnie) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPit37_4(f); };

    double y = 2735;
    int n = 1;
    y -= 80;
    // Positions 137 to 139 are whole numbers the user cannot edit; the lower two also set lZero.
    Pit37_4Wstaw(oF, n, y, Pit37_4Kwota(PoleCalkowita, false));
    y -= 80;
    Pit37_4Wstaw(oF, n, y, Pit37_4Kwota(PoleCalkowita, false, true));
    y -= 80;
    Pit37_4Wstaw(oF, n, y, Pit37_4Kwota(PoleCalkowita, false, true));

    // Moves past the last row of I (bottom 2415) and the J header cells, to 2335.
    y -= 80;
    y -= 80;
    // Positions 140 and 141 sit 20 inside the 250-wide frames at 1430 and 1680; the spouse's field
    // is editable, with lZero and lPuste set, only in a joint return.
    Pit37_4Wstaw(oF, n, y, {1450, 75, 210, 50, 1440, 75, 230, 50, PoleKwota, -1, true, true, true});
    Pit37_4Wstaw(oF, n, y, {1700, 75, 210, 50, 1690, 75, 230, 50, PoleKwota, -1, lWspolnie, lWspolnie, lWspolnie});
    y -= 80;
    // This row is 130 high, so the second box reaches 125 down and the cursor then falls 130
    // instead of 80.
    Pit37_4Wstaw(oF, n, y, {1450, 75, 210, 50, 1440, 125, 230, 100, PoleKwota, -1, false});
    Pit37_4Wstaw(oF, n, y, {1700, 75, 210, 50, 1690, 125, 230, 100, PoleKwota, -1, false});
    y -= 130;
    // Positions 144 and 145 are computed; only 144 sets lPuste.
    Pit37_4Wstaw(oF, n, y, Pit37_4Kwota(PoleKwota, false, true, true));
    y -= 80;
    Pit37_4Wstaw(oF, n, y, Pit37_4Kwota(PoleKwota, false, true));

    y -= 80;
    y -= 80;
    Pit37_4Wstaw(oF, n, y, Pit37_4Kwota(PoleKwota, true));
    y -= 80;

    // The request's fields start at 1805, the same y that RysujPit37_4 gives its frames after
    // section K.
    FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(oF, y, n, "PIT-37");

    y -= 110;
    // The counts of attachments; the residence certificates (152) are the user's to give: the
    // e-declaration reads that position and nothing else fills it.
    const double xLiczby[4] = {185, 626, 1067, 1508};
    // Each counter starts 20 right of its cell edge (165, 606, 1047, 1488) and keeps about 20 from
    // the next edge: 1067 + 401 = 1468 against 1488, and 1508 + 400 = 1908 against 1930.
    for (int i = 0; i < 4; ++i) {
        const double szer = i == 3 ? 400 : 401;
        // Only the i == 1 counter, in the residence-certificate cell, is editable.
        Pit37_4Wstaw(oF, n, y, {xLiczby[i], 135, szer, 50, xLiczby[i] - 10, 132, szer + 20, 45, PoleCalkowita, 100, i == 1});
    }
    y -= 140;
    // Positions 155 and 156: the second boxes fill the halves drawn for them (175 to 1037 and 1057
    // to 1918), and their dl values, 2 and 3, equal the counts of numbered choices drawn in each.
    Pit37_4Wstaw(oF, n, y, {325, 85, 340, 20, 175, 90, 862, 40, PoleWybor, 2, false, false, false, "-1"});
    Pit37_4Wstaw(oF, n, y, {1117, 85, 600, 20, 1057, 90, 861, 40, PoleWybor, 3, false, false, false, "-1"});
    y -= 105;
    Pit37_4Wstaw(oF, n, y, {185, 75, 1725, 50, 175, 75, 1745, 50, PoleTekst, 160, true});

    // Moves 130 + 80 + 25 + 25 + 30 = 290 down, to the two ticks of section N.
    for (double d : {130, 80, 25, 25, 30}) y -= d;
    Pit37_4Wstaw(oF, n, y, {770, 60, 20, 20, 740, 75, 400, 50, PoleTakNie, 1, true});
    Pit37_4Wstaw(oF, n, y, {1170, 60, 20, 20, 1140, 75, 400, 50, PoleTakNie, 1, true});
    // Holder, bank country and currency; only the currency field, i == 2, has length 3.
    for (int i = 0; i < 3; ++i) {
        y -= 80;
        Pit37_4Wstaw(oF, n, y, {185, 75, 1725, 50, 175, 75, 1745, 50, PoleTekst, i == 2 ? 3.0 : 160.0, true});
    }
    y -= 80;
    Pit37_4Wstaw(oF, n, y, {455, 75, 920, 50, 445, 75, 940, 50, PoleTekst, 160, true});
    Pit37_4Wstaw(oF, n, y, {1610, 75, 300, 50, 1600, 75, 320, 50, PoleTekst, 160, true});
    y -= 80;

    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPit37_4(nStrona, nPole, Z); };
}

// Draws page 4's fixed parts; its absolute y values must agree with the offsets ZrobPit37_4 uses,
// and p numbers every frame from 137 on.
void RysujPit37_4(Formularz& oF) {
    // The grey reaches below the last box (375).
    oF.ProstR({165, 375}, {1930, 2735}, FormSzary);
    double y = 2735;
    int p = 137;
    // Both lambdas take y and p by reference and draw a row of height h whose top is y, so they
    // must run before y is lowered.
    auto kolumna1 = [&](double h) { sekcje::RamkaNumerowana(oF, 1430, y - h, 500, h, p, "."); };
    auto kolumny2 = [&](double h) {
        sekcje::RamkaNumerowana(oF, 1430, y - h, 250, h, p, ".");
        sekcje::RamkaNumerowana(oF, 1680, y - h, 250, h, p, ".");
    };

    Pit37_4Naglowek(oF, 2665, "I. Obliczenie zobowiązania podatkowego");
    y = 2655;
    Pit37_4Podpis(oF, y, 80, false,
                  {"Podatek należny (po zaokrągleniu do pełnych złotych)", "Od kwoty z poz. 135 odejmij kwotę z poz. 136."});
    kolumna1(80);
    y -= 80;
    Pit37_4Podpis(oF, y, 80, true,
                  {"PODATEK DO ZAPŁATY",
                   "Tę pozycję wypełnij, jeśli podatek należny jest równy zaliczkom pobranym przez płatników lub od "
                   "nich większy.",
                   "Kwotę tę obliczysz, jeśli od kwoty z poz. 137 odejmiesz kwoty z poz. 86 i poz. 121."});
    kolumna1(80);
    y -= 80;
    Pit37_4Podpis(oF, y, 80, true,
                  {"NADPŁATA (różnica między sumą zaliczek pobranych przez płatników a podatkiem należnym)",
                   "Tę pozycję wypełnij, jeśli podatek należny jest mniejszy od zaliczek pobranych przez płatników.",
                   "Kwotę tę obliczysz, jeśli od sumy kwot z poz. 86 i poz. 121 odejmiesz kwotę z poz. 137."});
    kolumna1(80);
    y -= 80;

    Pit37_4Naglowek(oF, 2360, "J. Dodatkowy zwrot z tytułu ulgi na dzieci, jeśli ulga jest większa");
    Pit37_4Naglowek(oF, 2330, "    od podatku");
    // Header cells over the amount columns, from 2335 to 2415; ZrobPit37_4 places positions 140
    // and 141 just below them.
    oF.Prost({1430, 2335}, {1680, 2415});
    oF.Prost({1680, 2335}, {1930, 2415});
    oF.Tekst({1430, 2360}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, 2360}, 250, 36, "małżonek", false, true);
    oF.Tekst({1430, 2335}, 230, 36, "zł,  gr", true);
    oF.Tekst({1680, 2335}, 230, 36, "zł,  gr", true);
    y = 2335;
    Pit37_4Podpis(oF, y, 80, false, {"Składki na ubezpieczenia społeczne i zdrowotne 6)"});
    kolumny2(80);
    y -= 80;
    // Five lines, the most that Pit37_4Podpis draws, which is why this row is 130 high.
    Pit37_4Podpis(oF, y, 130, false,
                  {"Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 7)",
                   "Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O odejmij kwotę odliczoną w poz. 133.",
                   "Jeśli wynik jest liczbą ujemną, wpisz 0.",
                   "Małżonek - od sumy kwot z poz. 8 części E załącznika PIT/O odejmij kwotę odliczoną w poz. 134.",
                   "Jeśli wynik jest liczbą ujemną, wpisz 0."});
    kolumny2(130);
    y -= 130;
    Pit37_4Podpis(oF, y, 80, false,
                  {"Dodatkowy zwrot z tytułu ulgi na dzieci 8)", "",
                   "Wpisz sumę kwot z poz. 142 i poz. 143. Kwota nie może być większa niż suma kwot z poz. 140 i poz. "
                   "141."});
    kolumna1(80);
    y -= 80;
    Pit37_4Podpis(oF, y, 80, true, {"ŁĄCZNY ZWROT", "", "Wpisz sumę kwot z poz. 139 i poz. 144."});
    kolumna1(80);
    y -= 80;

    Pit37_4Naglowek(oF, 1895, "K. Dochody (przychody) wykazane na podstawie art. 45 ust. 3c ustawy");
    y = 1885;
    Pit37_4Podpis(oF, y, 80, false, {"Dochody (przychody)"});
    kolumna1(80);
    y -= 80;

    // p is 147 here, after positions 137 to 146 above.
    FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(oF, y, p, "L", "PIT-37", 137);

    Pit37_4Naglowek(oF, 1365, "M. Informacje o załącznikach");
    y -= 60;
    // These numbers hold only if L leaves p at 151: the counters then take 151 to 154, the
    // hand-drawn cells 155 and 156, the wide frame 157 and section N 158 to 162, so page 5 starts
    // at 163.
    oF.Tekst({225, 1335}, 1695, 36,
             "W pozycjach od 151 do 154 podaj liczbę załączników, które składasz. Poz. 155 i poz. 156 wypełnij, jeśli "
             "załącznik PIT/D dołączasz do innego zeznania.");
    oF.Tekst({225, 1310}, 1695, 36,
             "Poz. 157 wypełnij, jeśli PIT/D jest załącznikiem do zeznania, które składa małżonek.");
    y = 1310;
    const double xKomorek[5] = {165, 606, 1047, 1488, 1930};
    const char* naglowki[4] = {"PIT/O", "Certyfikat rezydencji", "PIT-2K", "PIT/D"};
    for (int i = 0; i < 4; ++i) {
        oF.Prost({xKomorek[i], 1255}, {xKomorek[i + 1], 1310});
        oF.Tekst({xKomorek[i], 1267}, xKomorek[i + 1] - xKomorek[i], 36, naglowki[i], false, true);
    }
    for (int i = 0; i < 4; ++i) sekcje::RamkaNumerowana(oF, xKomorek[i], 1170, xKomorek[i + 1] - xKomorek[i], 85, p, ".");
    y = 1170;

    // Drawn by hand, each cell taking its number with p++, so the 157 frame below keeps the count.
    oF.ProstR({165, 1065}, {1047, 1170}, Kolor(KolorTlaStrony));
    oF.Tekst({175, 1138}, 862, 36, sekcje::Numer(p++));
    oF.Tekst({225, 1138}, 812, 36, "Załącznik PIT/D dołącza do swojego zeznania (zaznacz właściwy kwadrat):");
    oF.Tekst({355, 1075}, 0, 36, "1. podatnik");
    oF.Tekst({685, 1075}, 0, 36, "2. małżonek");
    oF.ProstR({1047, 1065}, {1930, 1170}, Kolor(KolorTlaStrony));
    oF.Tekst({1057, 1138}, 862, 36, sekcje::Numer(p++));
    oF.Tekst({1107, 1138}, 812, 36, "Kod formularza, do którego został dołączony załącznik PIT/D");
    oF.Tekst({1107, 1115}, 812, 36, "(zaznacz właściwy kwadrat):");
    oF.Tekst({1137, 1075}, 0, 36, "1. PIT-28");
    oF.Tekst({1437, 1075}, 0, 36, "2. PIT-36");
    oF.Tekst({1737, 1075}, 0, 36, "3. PIT-37");
    y = 1065;
    Pit37_4Szeroka(oF, y, p,
                   ". Imię i nazwisko małżonka, jego identyfikator podatkowy i urząd skarbowy, do którego został "
                   "złożony PIT/D");

    Pit37_4Naglowek(oF, 915, "N. Informacje o rachunku do zwrotu nadpłaty");
    // Moves y from 985 to 905; the lines below go 30 under the cursor and 25 apart, with 30 after
    // the last.
    y -= 80;
    const char* wyjasnienie[5] = {
        "Jeśli z zeznania wynika nadpłata lub dodatkowy zwrot z tytułu ulgi na dzieci, urząd skarbowy zwróci je na "
        "rachunek wskazany w tej części.",
        "Jeśli go nie wskażesz, zwrot nastąpi na rachunek zgłoszony wcześniej w urzędzie skarbowym, a gdy takiego "
        "nie ma - w kasie urzędu",
        "lub przekazem pocztowym.",
        "Jeśli rozliczasz podatek wspólnie z małżonkiem, możesz wskazać rachunek każdego z was albo rachunek wspólny.",
        "Rachunek musi należeć do ciebie lub do małżonka, albo do was obojga."};
    for (int i = 0; i < 5; ++i) {
        oF.Tekst({235, y - 30}, 1685, 36, wyjasnienie[i]);
        y -= i < 4 ? 25 : 30;
    }
    // From 775 the five frames stack 80 apart down to 375, where the grey background ends.
    y = 775;
    Pit37_4Szeroka(oF, y, p,
                   ". Kto zgłasza rachunek (zaznacz właściwe kwadraty, przy czym kwadrat nr 2 możesz zaznaczyć tylko "
                   "wtedy, gdy rozliczasz podatek wspólnie z małżonkiem):");
    oF.Tekst({800, 705}, 0, 36, "1. podatnik");
    oF.Tekst({1200, 705}, 0, 36, "2. małżonek");
    Pit37_4Szeroka(oF, y, p,
                   ". Posiadacz rachunku (wskaż imię i nazwisko posiadacza, a jeśli jest to rachunek wspólny, imiona i "
                   "nazwiska wszystkich współposiadaczy)");
    Pit37_4Szeroka(oF, y, p, ". Kraj siedziby banku/oddziału (uzupełnij, jeśli wskazałeś rachunek zagraniczny)");
    Pit37_4Szeroka(oF, y, p, ". Waluta, w której prowadzony jest rachunek");
    Pit37_4Szeroka(oF, y, p, ". Pełny numer rachunku (w przypadku rachunku zagranicznego podaj kod SWIFT):");
    oF.Tekst({245, 385}, 0, 36, "1. Numer IBAN:");
    oF.Tekst({1400, 385}, 0, 36, "2. Kod SWIFT:");

    NUMERSTRONY(oF, "PIT-37", 30, 4, 5);
}

// Passes the change to the active form data. When ZmianaWFormularzu returns false,
// USTAWPOLADZIECIPIT37 serves as the test and, if it returns true, runs again below; otherwise it
// runs once. Page 4 is then redrawn if it is built.
void ZmianaPit37_4(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    if (!oAktywnyFormularzDane) return;
    if (!oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole, lWymus) && !USTAWPOLADZIECIPIT37()) return;
    USTAWPOLADZIECIPIT37();
    if (F.Zawiera(4) && F[4]) F[4]->PrzerysujPola(lWymus, nPole);
}
