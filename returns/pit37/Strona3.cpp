// Page 3: the spouse's income table E.2, the deductions from income (F), the tax (G) and the
// deductions from tax (H).

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/Konwencje.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The frames of one row: x and width of each; the field boxes lie 20 inside them.
struct Pit37_3Ramka {
    double x, szer;
};

// A field of page 3 in the frame {x, szer} of the row whose top is y.
std::unique_ptr<CPole> Pit37_3Pole(Pit37_3Ramka r, double y, int typ, bool lEdyt, int nSumator = 0,
                                   double yAkt = 75, double wysAkt = 50, bool lZero = false) {
    // The value box sits 20 inside the frame on each side and is 50 high at y − 75. The clickable
    // area sits 10 inside and is wysAkt high at y − yAkt. For Pit37_3Podatnik {1430, 250}, the
    // value spans 1450 to 1660 and the clickable area 1440 to 1670.
    return std::make_unique<CPole>(Punkt{r.x + 20, y - 75}, Rozmiar{r.szer - 40, 50}, Punkt{r.x + 10, y - yAkt},
                                   Rozmiar{r.szer - 20, wysAkt}, "", typ, -1.0, false, lEdyt, nSumator, lZero);
}

// Podatnik and Malzonek are the two 250-wide person columns, and Oboje spans both at 500. Tytul is
// the 800-wide text frame from 630 to where the person columns begin.
constexpr Pit37_3Ramka Pit37_3Podatnik{1430, 250}, Pit37_3Malzonek{1680, 250}, Pit37_3Oboje{1430, 500},
    Pit37_3Tytul{630, 800};

// The column head of sections F and H on the heading's band.
void Pit37_3Kolumny(Formularz& oF, double y) {
    // Drawn on the section title's own band, so the caller steps y only afterwards.
    oF.Prost({1430, y - 80}, {1680, y});
    oF.Prost({1680, y - 80}, {1930, y});
    oF.Tekst({1430, y - 55}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, y - 55}, 250, 36, "małżonek", false, true);
    oF.Tekst({1430, y - 80}, 230, 36, "zł,  gr", true);
    oF.Tekst({1680, y - 80}, 230, 36, "zł,  gr", true);
}

// One row: its label box and lines (an empty line is skipped, keeping its place), its frames.
void Pit37_3Wiersz(Formularz& oF, double& y, double h, int& p, const std::vector<std::string>& linie,
                   const std::vector<std::pair<Pit37_3Ramka, std::string>>& ramki) {
    // Line i sits at y − 30 − 25·i, so an 80-high row fits three lines and a 130-high row five.
    oF.Prost({165, y - h}, {1430, y});
    for (size_t i = 0; i < linie.size(); ++i)
        if (!linie[i].empty()) oF.Tekst({175, y - 30 - 25.0 * static_cast<double>(i)}, 1245, 36, linie[i]);
    // Every frame spans the full row height and takes the next position with its caption.
    for (const auto& [r, podpis] : ramki) sekcje::RamkaNumerowana(oF, r.x, y - h, r.szer, h, p, podpis);
    // y is advanced for the caller, which is why it is taken by reference.
    y -= h;
}

} // namespace

// Builds page 3's fields: the spouse's income table, then sections F, G and H in the order
// RysujPit37_3 numbers their frames, positions 122 to 136.
void ZrobPit37_3(Formularz& oF, bool lWspolnie) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPit37_3(f); };

    double y = 2735;
    int n = 1;
    // In the spouse's table, user cells are editable only on a joint return. y leaves at 2735 −
    // 1150 = 1585.
    ZROBPIT37_SEKCJAD(oF, 2, lWspolnie, n, y);

    // Always true, so the taxpayer's social contribution field gets sumator 1, and the spouse's
    // gets it only on a joint return.
    const bool lSumatory = true;
    // Steps 75 below the table, past the F heading band that also carries the column heads.
    y -= 60;
    y -= 15;
    auto wstaw = [&](std::unique_ptr<CPole> p) { sekcje::WstawPole(oF, n, std::move(p)); };
    wstaw(Pit37_3Pole(Pit37_3Podatnik, y, PoleKwota, true, lSumatory ? 1 : 0));
    wstaw(Pit37_3Pole(Pit37_3Malzonek, y, PoleKwota, lWspolnie, lSumatory && lWspolnie ? 1 : 0));
    y -= 80;
    // The PIT/O deduction row is not editable for either person.
    wstaw(Pit37_3Pole(Pit37_3Podatnik, y, PoleKwota, false));
    wstaw(Pit37_3Pole(Pit37_3Malzonek, y, PoleKwota, false));
    y -= 80;
    // Each of these rows spans both person columns.
    for (int i = 0; i < 3; ++i) { // 126 to 128
        wstaw(Pit37_3Pole(Pit37_3Oboje, y, PoleKwota, false));
        y -= 80;
    }
    // Skips the G heading.
    y -= 80;
    // Position 129 is 105 high, with a clickable area 75 high starting 100 below the row's top.
    wstaw(Pit37_3Pole(Pit37_3Oboje, y, PoleKwota, false, 0, 100, 75));
    y -= 105;
    // A tax of 0 is shown as an amount.
    wstaw(Pit37_3Pole(Pit37_3Oboje, y, PoleKwota, false, 0, 125, 100, true));
    y -= 130;
    // Position 131 is free text for the title and 132 its amount; both are editable.
    wstaw(Pit37_3Pole(Pit37_3Tytul, y, PoleTekst, true));
    wstaw(Pit37_3Pole(Pit37_3Oboje, y, PoleKwota, true));
    // One step for the row, one for the H heading.
    y -= 80;
    y -= 80;
    // Positions 133 and 134, one per person, are not editable.
    wstaw(Pit37_3Pole(Pit37_3Podatnik, y, PoleKwota, false));
    wstaw(Pit37_3Pole(Pit37_3Malzonek, y, PoleKwota, false));
    y -= 80;
    for (int i = 0; i < 2; ++i) { // 135, 136
        wstaw(Pit37_3Pole(Pit37_3Oboje, y, PoleKwota, false));
        y -= 80;
    }

    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPit37_3(nStrona, nPole, Z); };
    oF.NaZmianePola = [](int nStrona, int nNowe, int, FKGrupaZakladek*) { NaZmianePolaPit37(nStrona, nNowe); };
}

// Draws page 3, continuing positions from 87 with the spouse's table. The texts that name
// positions 85 and 120 point to each person's total income in column d, offset 33 in each table.
void RysujPit37_3(Formularz& oF) {
    // Grey band from 390 up to the top.
    oF.ProstR({165, 390}, {1930, 2735}, FormSzary);
    double y = 2735;
    int p = 87;
    RYSUJPIT37_SEKCJAD(oF, 2, p, y);

    const std::string kropka = ".";
    oF.Tekst({175, y - 70}, 1700, 56, "F. Odliczenia od dochodu");
    Pit37_3Kolumny(oF, y);
    y -= 80;
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Składki na ubezpieczenia społeczne", "Odliczenie podatnika nie może przekroczyć kwoty z poz. 85.",
                   "Odliczenie małżonka nie może przekroczyć kwoty z poz. 120."},
                  {{Pit37_3Podatnik, kropka}, {Pit37_3Malzonek, kropka}});
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Odliczenia - wykazane w części B załącznika PIT/O",
                   "Odliczenie podatnika nie może przekroczyć kwoty, którą obliczysz, jeśli od kwoty z poz. 85 "
                   "odejmiesz poz. 122.",
                   "Odliczenie małżonka nie może przekroczyć kwoty, którą obliczysz, jeśli od kwoty z poz. 120 "
                   "odejmiesz poz. 123."},
                  {{Pit37_3Podatnik, kropka}, {Pit37_3Malzonek, kropka}});
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D",
                   "Odliczenie nie może przekroczyć kwoty, którą obliczysz, jeśli od sumy kwot z poz. 85 i poz. 120 "
                   "odejmiesz",
                   "kwoty z poz. od 122 do 125."},
                  {{Pit37_3Oboje, kropka}});
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Dochód po odliczeniach", "",
                   "Od sumy kwot z poz. 85 i poz. 120 odejmij kwoty z poz. od 122 do 126."},
                  {{Pit37_3Oboje, kropka}});
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Odliczenia mieszkaniowe - wykazane w części B.3. załącznika PIT/D",
                   "Odliczenia nie mogą być większe niż kwota w poz. 127. Jeśli są większe, w tym roku odliczasz je "
                   "w kwocie z",
                   "poz. 127, a nadwyżkę możesz odliczyć w następnych latach."},
                  {{Pit37_3Oboje, kropka}});

    oF.Tekst({175, y - 70}, 1745, 56, "G. Obliczenie podatku");
    y -= 80;
    // 105 high for four lines of notes.
    Pit37_3Wiersz(oF, y, 105, p,
                  {"Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych) 5)",
                   "Jeśli rozliczasz podatek indywidualnie, wpisz wynik odejmowania kwoty z poz. 128 od kwoty z poz. "
                   "127.",
                   "Jeśli rozliczasz podatek wspólnie z małżonkiem, jako wdowa/wdowiec lub osoba samotnie "
                   "wychowująca dzieci,",
                   "wpisz połowę tego wyniku."},
                  {{Pit37_3Oboje, kropka}});
    // 130 high for five lines.
    Pit37_3Wiersz(oF, y, 130, p,
                  {"Obliczony podatek według skali podatkowej",
                   "Jeśli rozliczasz podatek indywidualnie, wpisz podatek obliczony od kwoty z poz. 129 według skali "
                   "podatkowej.",
                   "Jeśli rozliczasz podatek wspólnie z małżonkiem, jako wdowa/wdowiec lub osoba samotnie "
                   "wychowująca dzieci,",
                   "wpisz dwukrotność podatku obliczonego od kwoty z poz. 129 według skali podatkowej.",
                   "Jeśli wynik jest liczbą ujemną, wpisz 0."},
                  {{Pit37_3Oboje, kropka}});
    // Two frames share one 80-high row: the title (131) and the amount (132).
    Pit37_3Wiersz(oF, y, 80, p, {"Doliczenia do podatku"}, {{Pit37_3Tytul, ". Tytuł (wymienić)"}, {Pit37_3Oboje, kropka}});

    oF.Tekst({175, y - 70}, 1700, 56, "H. Odliczenia od podatku");
    Pit37_3Kolumny(oF, y);
    y -= 80;
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Odliczenia - wykazane w części C załączniku PIT/O",
                   "Odliczenia nie mogą być większe niż suma kwot z poz. 130 i poz. 132."},
                  {{Pit37_3Podatnik, kropka}, {Pit37_3Malzonek, kropka}});
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Podatek po odliczeniach",
                   "Od sumy kwot z poz. 130 i poz. 132 odejmij kwoty z poz. 133 i poz. 134."},
                  {{Pit37_3Oboje, kropka}});
    Pit37_3Wiersz(oF, y, 80, p,
                  {"Odliczenia mieszkaniowe - wykazane w części C.2. załącznika PIT/D",
                   "Odliczenia nie mogą być większe niż kwota z poz. 135. Jeśli są większe, w tym roku odliczasz je "
                   "w kwocie z",
                   "poz. 135, a nadwyżkę możesz odliczyć w następnych latach."},
                  {{Pit37_3Oboje, kropka}});

    NUMERSTRONY(oF, "PIT-37", 30, 3, 5);
}

// Same as page 2: forward the change to the form data and redraw page 3's changed field if it is
// accepted.
void ZmianaPit37_3(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    const int nZmienione = nPole;
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nZmienione, lWymus)) return;
    if (F.Zawiera(3) && F[3]) F[3]->PrzerysujPola(lWymus, nZmienione);
}

// Always returns false without touching any field.
bool USTAWPOLADZIECIPIT37() { return false; }
