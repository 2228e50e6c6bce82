// Page 1: the identifiers, the title and instructions, section A and part B (deductions from
// income) with its totals.

#include "attachments/pito/PitO.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "platform/system/MagazynUstawien.h"
#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/NipPesel.h"

#include <memory>

namespace {

// The fourteen amount rows of part B above row 11: top of the row, its label lines (each 25
// below the previous, from 30 below the top; an empty line keeps its place).
struct WierszBPitO {
    double nGora;
    const char* cNumer; // nullptr: a sub-row of row 1
    std::vector<const char*> aLinie;
};

// Built once, on the first call, and shared by the builder and the painter. Its fourteen rows make
// fourteen taxpayer/spouse amount pairs, positions 11 to 38. Position 27 and 28 is the internet
// row. Adding or removing a row shifts every later field unless Pozycje.cpp's table changes with
// it.
const std::vector<WierszBPitO>& WierszeBPitO() {
    static const std::vector<WierszBPitO> w = {
        {1705, nullptr,
         {"- organizacjom na prowadzoną przez nie działalność pożytku publicznego",
          "  w sferze zadań publicznych, o których mowa w art. 26", "  ust. 1 pkt 9 lit. a ustawy 3)"}},
        {1625, nullptr, {"- na cele kultu religijnego (art. 26 ust. 1 pkt 9 lit. b ustawy)"}},
        {1545, nullptr, {"- na cele krwiodawstwa (w art. 26 ust. 1 pkt 9 lit. c ustawy)"}},
        {1465, nullptr, {"- na cele kształcenia zawodowego (art. 26 ust. 1 pkt 9 lit. d ustawy)"}},
        {1385, nullptr,
         {"- na cele odbudowy Pałacu Saskiego, Pałacu Bruhla oraz kamienic przy ulicy Królewskiej",
          "  w Warszawie (art. 26 ust. 1 pkt 9 lit. e  ustawy)"}},
        {1305, "2.", {"Darowizny wynikające z odrębnych ustaw 2)"}},
        {1225, "3.", {"Ulga rehabilitacyjna (art. 26 ust. 1 pkt 6 ustawy)"}},
        {1145, "4.",
         {"Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększały dochód podlegający opodatkowaniu",
          "(w kwotach uwzględniających podatek), jeżeli nie zostały one potrącone przez płatnika (art. 26 ust. 1",
          "pkt 5 ustawy)"}},
        {1065, "5.",
         {"Ulga internetowa (art. 26 ust. 1 pkt 6a ustawy)", "",
          "Odliczenie przysługuje wyłącznie w kolejno po sobie następujących dwóch latach podatkowych."}},
        {985, "6.", {"Ulga termomodernizacyjna (art. 26h ustawy)"}},
        {905, "7.", {"Wpłaty na IKZE (art. 26 ust. 1 pkt 2b ustawy)"}},
        {825, "8.", {"Składki członkowskie na rzecz związków zawodowych (art. 26 ust. 1 pkt 2c ustawy)"}},
        {745, "9.", {"Ulga na zabytki (art. 26hb ustawy)"}},
        {665, "10.", {"Wydatki poniesione na nabycie lub objęcie udziałów/akcji (art. 26hc ustawy)"}},
    };
    return w;
}

} // namespace

// Read from the options file on the first call only, falling back to podatki.gov.pl. The static
// keeps that first value for the rest of the run, so a later change to the setting is not seen.
std::string AdresPortaluPitO() {
    static const std::string adres =
        MagazynUstawien(PlikOpcji()).Czytaj("Formularze", "AdresPortaluPodatkowego", "podatki.gov.pl");
    return adres;
}

void NaZmianePolaPitO(int, int, int, FKGrupaZakladek*) {}

// Adds page 1's 48 fields in the order Pozycje.cpp numbers them. First the identifiers (positions
// 1 and 2, three values each), then the year and copy number, and A.1 and A.2. Then the fourteen
// part B pairs, row 11's kind and amounts, and the totals. Each y follows where RysujPitO draws
// the matching box.
void ZrobPitO(Formularz& oF, bool lMalzonek) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPitO(f); };

    double nY = 2735;
    int n = 1;
    // Side by side: the taxpayer's box leaves the running y where it was.
    double nYKopia = nY;
    FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nYKopia, n, true, 1, "podatnika", UlozenieNipPesel{165, 883}, "");
    FORMULARZDODAJPOLADANYCHNIPPESEL(oF, nY, n, std::nullopt, 2, "małżonka", UlozenieNipPesel{1048, 882}, "");

    nY = 2575;
    nY = 2535;
    // The year's frame starts inside its box (970), not left of it.
    sekcje::WstawPole(oF, n, PitO::Pole({1040, nY - 75}, {260, 50}, {980, nY - 75}, {330, 50}, PoleCalkowita, 4, true, false));
    // Like the year, the copy number (2 cells) is shown but not typed, since lEdyt is false.
    sekcje::WstawPole(oF, n, PitO::Pole({1700, nY - 75}, {210, 50}, {1690, nY - 75}, {230, 50}, PoleCalkowita, 2, true, false));

    // The steps total 420, taking nY from 2535 to 2115, where the painter draws A.1's boxes.
    for (double d : {80, 20, 180, 80, 60}) nY -= d;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(oF, nY, n, "PIT/O");
    // The painter puts A.2 at 1975, 140 below A.1. This 60 and the A.1 block's own step must make
    // up that gap.
    nY -= 60;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(oF, nY, n, "PIT/O");

    // Down to part B's first row, which the painter tops at 1705.
    for (double d : {80, 80, 30}) nY -= d;
    for (size_t k = 0; k < WierszeBPitO().size(); ++k) {
        // Value area and frame share nY-75, with frames 50 high inside the painter's 80-high
        // boxes. Both columns are editable, the spouse's only in a two-person set.
        PitO::KwotyWiersza(oF, n, nY - 75, nY - 75, 50, true, lMalzonek);
        nY -= 80;
    }

    // Row 11: the kind of relief in two lines, the amounts in a frame of both lines.
    PitO::WierszInnejUlgi(oF, n, nY, lMalzonek);

    // The totals are not typed. At nY 455 their 100-high frame runs from 330 to 430, inside the
    // painter's totals box from 300 to 455.
    PitO::KwotyWiersza(oF, n, nY - 75, nY - 125, 100, false, false);
    nY -= 155;

    // The page's own callback drops the canvas and always passes lWszystkie false. Only the
    // registry's handler forwards a true flag.
    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitO(nStrona, nPole, Z); };
    oF.NaZmianePola = [](int nStrona, int nNowe, int nPoprzednie, FKGrupaZakladek* Z) {
        NaZmianePolaPitO(nStrona, nNowe, nPoprzednie, Z);
    };
}

// nPoz numbers the boxes as the data's positions. After the identifiers, year and copy number,
// section A restarts at 5 (positions 5 to 10). Part B runs 11 to 38, row 11 has 39 to 41, and the
// totals are 42 and 43.
void RysujPitO(Formularz& oF) {
    double nY = 2735;
    int nPoz = 1;
    FORMULARZWYSWIETLNIPPESEL_2_ZAL(oF, nY, nPoz);

    oF.Tekst({175, 2580}, 0, 70, "PIT/O");
    nY = 2575;
    oF.Tekst({270, 2555}, 1600, 60, "Informacja o odliczeniach od dochodu (przychodu) i od podatku", false, true);
    nY = 2535;
    oF.Tekst({320, 2475}, 580, 50, "za rok podatkowy", true);
    sekcje::RamkaNumerowana(oF, 970, 2455, 350, 80, nPoz, ". Rok");
    sekcje::RamkaNumerowana(oF, 1680, 2455, 250, 80, nPoz, ". Numer załącznika 1)");

    nY = 2455;
    nY = 2435;
    oF.ProstR({165, 300}, {1930, 2435}, FormSzary);
    const std::string instrukcje[] = {
        "PIT/O jest załącznikiem do zeznań: PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS i PIT-37.",
        "Załącznik wypełnij, jeśli korzystasz z odliczeń innych niż wykazane w załącznikach PIT/D, PIT/BR, informacjach "
        "PIT-CSR/PIT-CSRS, PIT-RB/PIT-RBS lub bezpośrednio",
        "w zeznaniach podatkowych.",
        "Małżonkowie, którzy wspólnie rozliczają podatek, składają jeden załącznik PIT/O. Jeśli małżonkowie rozliczają "
        "podatek indywidualnie i oboje korzystają z odliczeń,",
        "załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy z nich, wpisując w nim dane identyfikacyjne obojga.",
        "Informacje jak wypełnić załącznik znajdziesz na stronie: " + AdresPortaluPitO() + ".",
        "W formularzu wypełnij pola jasne. Wypełnij je czytelnie, czarnym lub niebieskim kolorem. Pola ciemne wypełni "
        "urząd skarbowy.",
    };
    // Instruction lines run 25 apart from 2405. The portal line takes its address from the
    // setting.
    double yLinii = 2405;
    for (const std::string& linia : instrukcje) {
        oF.Tekst({175, yLinii}, 1745, 36, linia);
        yLinii -= 25;
    }

    nY = 2255;
    oF.Linia({165, 2255}, {1930, 2255});
    oF.Tekst({175, 2185}, 1745, 56, "A. Dane identyfikacyjne");
    nY = 2175;
    oF.Linia({165, 2175}, {1930, 2175});
    oF.Tekst({175, 2125}, 0, 46, "A.1. Dane podatnika");
    nY = 2115;
    nPoz = 5;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(oF, nY, nPoz, "PIT/O");
    oF.Tekst({175, 1985}, 0, 46, "A.2. Dane małżonka");
    nY = 1975;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(oF, nY, nPoz, "PIT/O");

    oF.Tekst({175, 1825}, 1745, 56, "B. Odliczenia od dochodu (przychodu)");
    nY = 1815;
    oF.Tekst({235, 1785}, 1685, 36,
             "Suma kwot z wierszy od 1 do 11 w kolumnie \"podatnik\" oraz w kolumnie \"małżonek\" nie może przekroczyć "
             "wysokości dochodu (przychodu), od którego");
    oF.Tekst({235, 1760}, 1685, 36, "jest odliczana.");
    nY = 1765;
    nY = 1735;
    oF.Prost({1430, 1705}, {1680, 1765});
    oF.Prost({1680, 1705}, {1930, 1765});
    oF.Tekst({1430, 1735}, 250, 36, "podatnik", false, true);
    oF.Tekst({1680, 1735}, 250, 36, "małżonek", false, true);
    oF.Tekst({1430, 1705}, 230, 36, "zł,  gr", true);
    oF.Tekst({1680, 1705}, 230, 36, "zł,  gr", true);

    nY = 1705;
    oF.Prost({165, 1145}, {1430, 1705});
    oF.Tekst({175, 1675}, 165, 36, "1.");
    oF.Tekst({205, 1675}, 245, 36, "Darowizny");
    oF.Tekst({205, 1650}, 245, 36, "przekazane 2):");
    // Sub-rows of row 1 start their box at x 440, right of the shared "Darowizny" label at 165.
    // Numbered rows use the full width. Every row ends with two numbered frames, taxpayer then
    // spouse, and steps 80, so 14 rows take nY from 1705 to 585.
    for (const WierszBPitO& w : WierszeBPitO()) {
        const bool lPodwiersz = w.cNumer == nullptr;
        const double x = lPodwiersz ? 440 : 165;
        oF.Prost({x, nY - 80}, {1430, nY});
        if (!lPodwiersz) oF.Tekst({175, nY - 30}, 1245, 36, w.cNumer);
        double yTekstu = nY - 30;
        for (const char* linia : w.aLinie) {
            oF.Tekst({lPodwiersz ? 450.0 : 205.0, yTekstu}, lPodwiersz ? 970 : 1215, 36, linia);
            yTekstu -= 25;
        }
        sekcje::RamkaNumerowana(oF, 1430, nY - 80, 250, 80, nPoz, ".");
        sekcje::RamkaNumerowana(oF, 1680, nY - 80, 250, 80, nPoz, ".");
        nY -= 80;
    }

    // Row 11 (nY 585).
    oF.Prost({165, 455}, {580, 585});
    oF.Tekst({175, 555}, 395, 36, "11.");
    oF.Tekst({205, 555}, 365, 36, "Inne ulgi, niewymienione");
    oF.Tekst({205, 530}, 365, 36, "w wierszach od 1 do 10 4)");
    // The kind frame spans both label lines but takes one number, as position 39 holds its two
    // lines. The two amount boxes follow as 40 and 41.
    sekcje::RamkaNumerowana(oF, 580, 455, 850, 130, nPoz, ". Podaj rodzaj:");
    sekcje::RamkaNumerowana(oF, 1430, 455, 250, 130, nPoz, ".");
    sekcje::RamkaNumerowana(oF, 1680, 455, 250, 130, nPoz, ".");
    nY = 455;

    oF.Prost({165, 300}, {1430, 455});
    const char* razem[] = {
        "Razem odliczenia od dochodu (przychodu)",
        "Wpisz sumę kwot z wierszy 1 do 11.",
        "Kwotę z kolumny \"podatnik\" wpisz do poz. \"podatnik\" w wierszu \"Odliczenia - wykazane w części B załącznika",
        "PIT/O\" zeznania PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS lub PIT-37",
        "Kwotę z kolumny \"małżonek\" wpisz do poz. \"małżonek\" w wierszu \"Odliczenia - wykazane w części B załącznika",
        "PIT/O\" zeznania PIT-36 lub PIT-37.",
    };
    yLinii = 425;
    for (const char* linia : razem) {
        oF.Tekst({175, yLinii}, 1245, 36, linia);
        yLinii -= 25;
    }
    sekcje::RamkaNumerowana(oF, 1430, 300, 250, 155, nPoz, ".");
    sekcje::RamkaNumerowana(oF, 1680, 300, 250, 155, nPoz, ".");

    NUMERSTRONY(oF, "PIT/O", 29, 1, 5);
}

// Works on page 1 whatever nStrona names, and does nothing unless page 1 is open. The field goes
// to ZMIANAFORMULARZNIPPESEL_2 before the data sees it. The internet share is cleared before
// ZmianaWFormularzu, so the recomputation already sees it empty.
void ZmianaPitO(int nStrona, int nPole, FKGrupaZakladek*, bool lWszystkie) {
    if (!F.Zawiera(1) || !F[1]) return;
    ZMIANAFORMULARZNIPPESEL_2(*F[1], nPole);
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd) return;
    // A new internet amount in either column drops the share of both columns a stored set kept.
    const int nPoz = fd->ZnajdzNrPola(nStrona, nPole);
    if (nPoz == 27 || nPoz == 28) {
        const CPole* p = F[1]->PoleNr(nPole);
        // Only a real edit clears it: the visible text must differ from the previous content. An
        // unchanged field taken with lWszystkie keeps the stored share.
        if (p && p->trescwidoczna() != p->poptresc) fd->TSub(27, 2, "");
    }
    // When the data reports no change, nothing is repainted.
    if (!fd->ZmianaWFormularzu(nStrona, nPole, lWszystkie)) return;
    F[1]->PrzerysujPola(lWszystkie, nPole);
}
