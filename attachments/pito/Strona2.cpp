// Page 2: part C (deductions from tax) with its total, and the first four gift recipients of
// part D. The child relief row opens the children wizard.

#include "attachments/pito/PitO.h"

#include "app/globalne/Uslugi.h"
#include "edeclaration/Konwersje.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "sections/Konwencje.h"

#include <memory>

namespace {

// A label box of part C with its number and lines (one every 25 from 30 below the top).
void PitO2Etykieta(Formularz& oF, double nGora, double nDol, double xPrawa, const char* cNumer, double nSzerNumeru,
                   std::initializer_list<std::pair<const char*, double>> linie) {
    // The box runs from x 165 to xPrawa; row 5 passes 580 to leave room for its kind frame. Each
    // pair gives one line's text and width.
    oF.Prost({165, nDol}, {xPrawa, nGora});
    oF.Tekst({175, nGora - 30}, nSzerNumeru, 36, cNumer);
    double y = nGora - 30;
    for (const auto& [tekst, szer] : linie) {
        oF.Tekst({205, y}, szer, 36, tekst);
        y -= 25;
    }
}

} // namespace

// The three field arguments are ignored: every child field opens the same wizard.
void OtworzKreatorDzieciPitO(int, int, int) { UslugaPolecenia(NazwyUslug::KreatorDzieci); }

void SprawdzKodKrajuPitO(int nStrona, int nPole) {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd) return;
    const int nPoz = fd->ZnajdzNrPola(nStrona, nPole);
    // Recipients are positions 59 to 66, eight blocks over pages 2 and 3. Any other position
    // returns at once.
    if (nPoz < PitO::PierwszyObdarowany || nPoz >= PitO::PierwszyObdarowany + 8) return;
    // Only the country code, part 3 of the recipient.
    if (fd->PoleLiczbaSub(nPoz) < 3) return;
    const FormularzDanePole& kod3 = fd->aPole[static_cast<size_t>(nPoz)][3];
    // Compares the committed field with where the code's value sits. Only the country-code field
    // triggers the check, not the block's other four.
    if (kod3.nStrona != nStrona || kod3.nPole != nPole) return;
    const std::string kod = UPPER(ALLTRIM(fd->Pole(nPoz, 3)));
    // An empty code passes, leaving room for a country's name. A typed "xx " becomes "XX" before
    // the lookup, and it is reported only when the dictionary decodes it to nothing.
    if (kod.empty() || !EDeklaracjaKonwersje::ZdekodujKodKraju(kod).empty()) return;
    POWIADOMIENIE("Kod kraju \"" + kod + "\" nie występuje w słowniku krajów.\r\n\r\n"
                  "Wpisz dwuliterowy kod kraju obdarowanego albo pozostaw pole puste i podaj nazwę kraju.");
}

// Builds 36 fields in position order: rows 1 and 2 (44 to 47), the number of children (48), the
// disability square (49) and row 3's amounts (50, 51). Then row 4 (52, 53), row 5's kind in two
// lines (54), its amounts (55, 56), the totals (57, 58), and four recipient blocks of five fields.
void ZrobPitO_2(Formularz& oF, bool lMalzonek) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPitO_2(f); };

    double nY = 2735;
    int n = 1;
    for (double d : {80, 30, 60}) nY -= d;
    // One above the painter's row 1 top of 2565; the matching drop before part D restores the
    // grid.
    nY += 1; // 2566
    PitO::KwotyWiersza(oF, n, nY - 75, nY - 75, 50, true, lMalzonek);
    nY -= 80;
    PitO::KwotyWiersza(oF, n, nY - 75, nY - 75, 50, true, lMalzonek);
    nY -= 80;
    // Row 3, the child relief: the number of children, the one-disabled-child square, the amounts.
    sekcje::WstawPole(oF, n, PitO::Pole({1090, nY - 100}, {140, 50}, {1080, nY - 100}, {160, 75}, PoleCalkowita, 2, true, false));
    // The disability square, unlike the count, takes typing; it has no cell length (-1).
    sekcje::WstawPole(oF, n, PitO::Pole({1340, nY - 90}, {20, 20}, {1260, nY - 100}, {160, 75}, PoleTakNie, -1, false, true));
    PitO::KwotyWiersza(oF, n, nY - 100, nY - 100, 75, true, lMalzonek);
    nY -= 105;
    PitO::KwotyWiersza(oF, n, nY - 75, nY - 75, 50, true, lMalzonek);
    nY -= 80;
    PitO::WierszInnejUlgi(oF, n, nY, lMalzonek);
    // The totals are not typed. At nY 2091 the 125-high frame runs from 1941, inside the painter's
    // box from 1935 to 2090.
    PitO::KwotyWiersza(oF, n, nY - 75, nY - 150, 125, false, false);
    nY -= 155;

    // Fields 5 to 7 are the count, the square and the taxpayer's child relief. Field 8, the
    // spouse's amount, gets the wizard only when it takes typing.
    for (int k = 5; k <= 7; ++k) oF.Pole[static_cast<size_t>(k)]->bWykonaj = OtworzKreatorDzieciPitO;
    if (lMalzonek) oF.Pole[8]->bWykonaj = OtworzKreatorDzieciPitO;

    nY -= 80;
    // Back to 1855, the line the painter draws above part D. Each recipient block then lowers nY
    // by 360.
    nY -= 1; // 1855
    for (int k = 1; k <= 4; ++k) POLAPITO_OBDAROWANY(oF, nY, n, lMalzonek);

    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitO_2(nStrona, nPole, Z); };
    oF.NaZmianePola = [](int nStrona, int nNowe, int nPoprzednie, FKGrupaZakladek* Z) {
        NaZmianePolaPitO(nStrona, nNowe, nPoprzednie, Z);
    };
}

void RysujPitO_2(Formularz& oF) {
    oF.ProstR({165, 415}, {1930, 2735}, FormSzary);
    oF.Tekst({175, 2665}, 1745, 56, "C. Odliczenia od podatku");
    oF.Tekst({235, 2625}, 1685, 36,
             "Suma kwot z wierszy od 1 do 5 w kolumnie \"podatnik\" oraz w kolumnie \"małżonek\" nie może przekroczyć "
             "wysokości podatku, od którego jest odliczana.");
    oF.Prost({1430, 2565}, {1680, 2625});
    oF.Prost({1680, 2565}, {1930, 2625});
    oF.Tekst({1430, 2585}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, 2585}, 250, 36, "małżonek", false, true);

    // Part C's boxes are numbered as their positions, from 44.
    int nPoz = 44;
    auto kwoty = [&](double nDol, double nWys) {
        sekcje::RamkaNumerowana(oF, 1430, nDol, 250, nWys, nPoz, ".");
        sekcje::RamkaNumerowana(oF, 1680, nDol, 250, nWys, nPoz, ".");
    };
    PitO2Etykieta(oF, 2565, 2485, 1430, "1.", 1245,
                  {{"Ulga uczniowska przyznana na podstawie decyzji (prawa nabyte)", 1215}});
    kwoty(2485, 80);
    PitO2Etykieta(oF, 2485, 2405, 1430, "2.", 1245,
                  {{"Składki na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe z tytułu", 1215},
                   {"zawarcia umowy aktywizacyjnej z osobą bezrobotną (prawa nabyte)", 1215}});
    kwoty(2405, 80);
    PitO2Etykieta(oF, 2405, 2300, 1430, "3.", 1245,
                  {{"Ulga na dzieci (art. 27f ustawy) 5)", 1215},
                   {"W poz. 48 wpisz liczbę dzieci. Jeśli wpisałeś jedno dziecko,", 860},
                   {"a dziecko to ma orzeczoną niepełnosprawność, zaznacz kwadrat", 860},
                   {"w poz. 49.", 860}});
    sekcje::RamkaNumerowana(oF, 1070, 2300, 180, 105, nPoz, ". Liczba dzieci");
    sekcje::RamkaNumerowana(oF, 1250, 2300, 180, 105, nPoz, ".");
    kwoty(2300, 105);
    PitO2Etykieta(oF, 2300, 2220, 1430, "4.", 1245, {{"Ulga abolicyjna (art. 27g ustawy)", 1215}});
    kwoty(2220, 80);
    PitO2Etykieta(oF, 2220, 2090, 580, "5.", 395, {{"Inne ulgi, niewymienione", 365}, {"w wierszach od 1 do 4 4)", 365}});
    sekcje::RamkaNumerowana(oF, 580, 2090, 850, 130, nPoz, ". Podaj rodzaj :");
    kwoty(2090, 130);

    oF.Prost({165, 1935}, {1430, 2090});
    const char* razem[] = {
        "Razem odliczenia od podatku",
        "Wpisz sumę kwot z wierszy od 1 do 5.",
        "Kwotę z kolumny \"podatnik\" wpisz do poz. \"podatnik\" w wierszu \"Odliczenia - wykazane w części C załącznika",
        "PIT/O\" zeznania PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS lub PIT-37.",
        "Kwotę z kolumny \"małżonek\" wpisz do poz. \"małżonek\" w wierszu \"Odliczenia - wykazane w części C załącznika",
        "PIT/O\" zeznania PIT-36 lub PIT-37.",
    };
    double y = 2060;
    for (const char* linia : razem) {
        oF.Tekst({175, y}, 1245, 36, linia);
        y -= 25;
    }
    kwoty(1935, 155);

    oF.Tekst({175, 1865}, 1745, 56, "D. Informacja o przekazanych darowiznach oraz o obdarowanych 6)");
    oF.Linia({165, 1855}, {1930, 1855});
    double nY = 1855;
    // A counter of its own, not part C's nPoz, which has reached 59 here.
    int nNumer = 1;
    for (int k = 1; k <= 4; ++k) RYSUJPITO_OBDAROWANY(oF, nY, nNumer, k);

    NUMERSTRONY(oF, "PIT/O", 29, 2, 5);
}

void ZmianaPitO_2(int nStrona, int nPole, FKGrupaZakladek*, bool lWszystkie) {
    // The data comes first: a field it reports unchanged is neither checked nor repainted. The
    // country check runs only for a single field, not when lWszystkie takes every field.
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole, lWszystkie)) return;
    if (!lWszystkie) SprawdzKodKrajuPitO(nStrona, nPole);
    // Page 2 is repainted only when it is open.
    if (F.Zawiera(2) && F[2]) F[2]->PrzerysujPola(lWszystkie, nPole);
}
