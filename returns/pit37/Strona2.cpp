// Page 2: the reliefs of section D (the squares of D.1, the revenues of D.2) and the taxpayer's
// income table E.1.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/Konwencje.h"

#include <functional>
#include <memory>

namespace {

// The taxpayer's column of section D at x 1430, the spouse's at 1680.
void Pit37_2Para(Formularz& oF, int& n, bool lWspolnie, const std::function<std::unique_ptr<CPole>(double, bool)>& pole) {
    // The taxpayer comes first (offset 0, always editable), the spouse second (offset 250,
    // editable only on a joint return). n advances with each insert, so field numbers alternate
    // person by person.
    sekcje::WstawPole(oF, n, pole(0, true));
    sekcje::WstawPole(oF, n, pole(250, lWspolnie));
}

// A 75-high heading band: the title box up to x 1430 and the two person column heads.
void Pit37_2Naglowek(Formularz& oF, double y, const char* cTytul) {
    oF.Prost({165, y - 75}, {1430, y});
    oF.Prost({1430, y - 75}, {1680, y});
    oF.Prost({1680, y - 75}, {1930, y});
    oF.Tekst({175, y - 60}, 1195, 46, cTytul);
    oF.Tekst({1430, y - 50}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, y - 50}, 250, 36, "małżonek", false, true);
}

// One row of section D: its box, its label and the two persons' position boxes.
void Pit37_2Wiersz(Formularz& oF, double y, double wys, int& p, const char* cTekst) {
    // Each row takes two consecutive positions, taxpayer then spouse, the same order in which
    // Pit37_2Para creates the fields.
    oF.Prost({165, y - wys}, {1430, y});
    oF.Tekst({175, y - 30}, 1175, 36, cTekst);
    sekcje::RamkaNumerowana(oF, 1430, y - wys, 250, wys, p, ".");
    sekcje::RamkaNumerowana(oF, 1680, y - wys, 250, wys, p, ".");
}

} // namespace

void ZrobPit37_2(Formularz& oF, bool lWspolnie) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPit37_2(f); };

    double y = 2735;
    y -= 80;
    y -= 15;
    y -= 80;
    int n = 1;
    // These 2 shift only the squares and are given back before D.2, so D.2 starts at 2735 − 80 −
    // 15 − 80 − 320 − 80 = 2160, as in the drawing.
    y -= 2;
    for (int w = 0; w < 4; ++w) {
        // y is captured by value, so each pair is placed on the row current at that iteration.
        Pit37_2Para(oF, n, lWspolnie, [y](double dx, bool lEdyt) {
            return std::make_unique<CPole>(Punkt{1550 + dx, y - 55}, Rozmiar{20, 20}, Punkt{1440 + dx, y - 75},
                                           Rozmiar{230, 50}, "", PoleTakNie, -1.0, false, lEdyt, 0);
        });
        y -= 80;
    }
    y += 2;
    y -= 80;
    for (int w = 0; w < 4; ++w) {
        Pit37_2Para(oF, n, lWspolnie, [y](double dx, bool lEdyt) {
            return std::make_unique<CPole>(Punkt{1450 + dx, y - 75}, Rozmiar{210, 50}, Punkt{1440 + dx, y - 75},
                                           Rozmiar{230, 50}, "", PoleKwota, -1.0, false, lEdyt, 0);
        });
        y -= 80;
    }
    // The totals of D.2 are the computation's.
    Pit37_2Para(oF, n, false, [y](double dx, bool) {
        return std::make_unique<CPole>(Punkt{1450 + dx, y - 125}, Rozmiar{210, 50}, Punkt{1440 + dx, y - 125},
                                       Rozmiar{230, 100}, "", PoleKwota, -1.0, false, false, 0);
    });
    // 130 for the totals row and 80 for the section E title leave y at 1630, the same top
    // RYSUJPIT37_SEKCJAD is given in RysujPit37_2.
    y -= 130;
    y -= 80;
    // The taxpayer's table is always editable.
    ZROBPIT37_SEKCJAD(oF, 1, true, n, y);

    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPit37_2(nStrona, nPole, Z); };
    oF.NaZmianePola = [](int nStrona, int nNowe, int, FKGrupaZakladek*) { NaZmianePolaPit37(nStrona, nNowe); };
}

// Draws page 2 with p starting at 34. Section D's 18 frames, numbered in turn, bring the income
// table to 52, and 52 + 35 = 87 is where page 3 starts its count.
void RysujPit37_2(Formularz& oF) {
    // Grey band from 480 up to the top.
    oF.ProstR({165, 480}, {1930, 2735}, FormSzary);
    int p = 34;
    double y = 2735;
    oF.Tekst({175, y - 70}, 1700, 56,
             "D.  Informacja o uldze dla młodych, uldze na powrót, uldze dla rodzin 4+ oraz uldze dla pracujących "
             "seniorów");
    y -= 70;
    oF.Tekst({225, y - 30}, 1705, 36,
             "W części D.1. zaznacz kwadraty przy ulgach, z których korzystasz. W części D.2. wpisz przychody objęte "
             "zaznaczonymi ulgami.");
    y -= 35;

    Pit37_2Naglowek(oF, y, "D.1. Rodzaje ulgi");
    y -= 75;
    const char* ulgi[4] = {"Ulga dla młodych (art. 21 ust. 1 pkt 148 ustawy)",
                           "Ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)",
                           "Ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)",
                           "Ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)"};
    for (int w = 0; w < 4; ++w) {
        Pit37_2Wiersz(oF, y, 80, p, ulgi[w]);
        // The third relief's row carries two extra lines about attachment PIT/O within its 80
        // height.
        if (w == 2) {
            oF.Tekst({175, y - 55}, 1175, 36,
                     "Jeśli korzystasz z tej ulgi, dołącz do zeznania załącznik PIT/O. W części E załącznika wpisz "
                     "dane co najmniej");
            oF.Tekst({175, y - 80}, 1175, 36, "czworga dzieci uprawniających do skorzystania z ulgi dla rodzin 4+.");
        }
        y -= 80;
    }

    // 2630 − 75 − 4 × 80 = 2235, the point where D.1 ended.
    y = 2235;
    Pit37_2Naglowek(oF, y, "D.2. Rodzaj przychodów");
    oF.Tekst({1430, y - 75}, 230, 36, "zł,  gr", true);
    oF.Tekst({1680, y - 75}, 230, 36, "zł,  gr", true);
    y -= 75;
    const char* przychody[4] = {"1. Przychody z pracy na etacie (art. 12 ust. 1 ustawy) 4)",
                                "2. Przychody z umów zlecenia (art. 13 pkt 8 ustawy)",
                                "3. Przychody z praktyk absolwenckich i staży uczniowskich (art. 20 ust. 1 ustawy)",
                                "4. Przychody z zasiłku macierzyńskiego (art. 20 ust. 1 ustawy)"};
    for (const char* t : przychody) {
        Pit37_2Wiersz(oF, y, 80, p, t);
        y -= 80;
    }

    // The totals row is 130 high to fit its label and three lines of notes.
    Pit37_2Wiersz(oF, y, 130, p, "5. RAZEM");
    oF.Tekst({175, y - 55}, 1175, 36, "Wpisz sumę kwot z wierszy od 1 do 4.");
    oF.Tekst({175, y - 80}, 1175, 36,
             "Suma wykazanych przychodów nie może przekroczyć 85 528 zł. Limit przysługuje odrębnie podatnikowi i");
    oF.Tekst({175, y - 105}, 1175, 36,
             "małżonkowi oraz dotyczy również przychodów z pozarolniczej działalności gospodarczej korzystających z");
    oF.Tekst({175, y - 130}, 1175, 36, "tych ulg, choć nie wykazuje się ich w tym zeznaniu.");
    y -= 130;

    oF.Tekst({175, y - 70}, 1700, 56, "E. Dochody/straty ze źródeł przychodów");
    y -= 80;
    RYSUJPIT37_SEKCJAD(oF, 1, p, y);

    NUMERSTRONY(oF, "PIT-37", 30, 2, 5);
}

// Page 2 has no NIP/PESEL to sync. It only passes the change to the form data and redraws the
// changed field if the change is accepted.
void ZmianaPit37_2(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    const int nZmienione = nPole;
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nZmienione, lWymus)) return;
    if (F.Zawiera(2) && F[2]) F[2]->PrzerysujPola(lWymus, nZmienione);
}
