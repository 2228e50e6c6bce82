// Page 3: gift recipients 5 to 8, the heading of part E and child 1; and what the child pages
// share. Every child field opens the children wizard.

#include "attachments/pito/PitO.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"

// Gives the wizard to fields nOd to ilPole inclusive, skipping numbers with no field.
void PitO::DzieciOdPola(Formularz& oF, int nOd) {
    for (int k = nOd; k <= oF.ilPole; ++k)
        if (CPole* p = oF.PoleNr(k)) p->bWykonaj = OtworzKreatorDzieciPitO;
}

// Lays nDzieci child blocks from 2735, 520 each, with fields numbered from 1, and every field
// opens the wizard. Any nStrona other than 4 gets page 5's painter and change handler.
void PitO::StronaDzieci(Formularz& oF, int nStrona, int nDzieci) {
    oF.bitmapa = "rys";
    double nY = 2735;
    int n = 1;
    for (int k = 0; k < nDzieci; ++k) POLAPITO_DZIECKO(oF, nY, n);
    DzieciOdPola(oF, 1);
    oF.NaZmianePola = [](int s, int nNowe, int nPoprzednie, FKGrupaZakladek* Z) { NaZmianePolaPitO(s, nNowe, nPoprzednie, Z); };
    if (nStrona == 4) {
        oF.Tlo = [](Formularz& f) { RysujPitO_4(f); };
        oF.Zmiana = [](int s, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitO_4(s, nPole, Z); };
    } else {
        oF.Tlo = [](Formularz& f) { RysujPitO_5(f); };
        oF.Zmiana = [](int s, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitO_5(s, nPole, Z); };
    }
}

// Page 3 is the only child page with recipients (5 to 8), so only it runs the country check.
void PitO::ZmianaStrony(int nWlasna, int nStrona, int nPole, bool lWszystkie) {
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole, lWszystkie)) return;
    if (!lWszystkie && nWlasna == 3) SprawdzKodKrajuPitO(nStrona, nPole);
    if (F.Zawiera(nWlasna) && F[static_cast<size_t>(nWlasna)])
        F[static_cast<size_t>(nWlasna)]->PrzerysujPola(lWszystkie, nPole);
}


void ZrobPitO_3(Formularz& oF, bool lMalzonek) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPitO_3(f); };
    double nY = 2735;
    int n = 1;
    // Four recipient blocks take 1440, from 2735 to 1295. The 80 and four 30s below bring the
    // child block to 1095, where the painter draws its line after part E's heading and
    // instructions.
    for (int k = 5; k <= 8; ++k) POLAPITO_OBDAROWANY(oF, nY, n, lMalzonek);
    nY -= 80;
    for (int k = 0; k < 4; ++k) nY -= 30;
    POLAPITO_DZIECKO(oF, nY, n);
    // Fields 1 to 20 are the recipients, five each, so only the child block from field 21 opens
    // the wizard.
    PitO::DzieciOdPola(oF, 21);
    oF.Zmiana = [](int s, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPitO_3(s, nPole, Z); };
    oF.NaZmianePola = [](int s, int nNowe, int nPoprzednie, FKGrupaZakladek* Z) { NaZmianePolaPitO(s, nNowe, nPoprzednie, Z); };
}

void RysujPitO_3(Formularz& oF) {
    // The shaded area ends at 575, the child block's bottom (1095 less 520).
    oF.ProstR({165, 575}, {1930, 2735}, FormSzary);
    double nY = 2735;
    int nNumer = 1;
    for (int k = 5; k <= 8; ++k) RYSUJPITO_OBDAROWANY(oF, nY, nNumer, k);
    oF.Tekst({175, nY - 70}, 1745, 56,
             "E. Informacja o dzieciach uprawniających do ulgi na dzieci 7) lub ulgi dla rodzin 4+ 8)");
    nY -= 80;
    const char* instrukcje[] = {
        "Podaj numer PESEL każdego dziecka. Jeśli dziecko nie ma numeru PESEL (np. urodziło się za granicą), podaj jego "
        "imię, nazwisko i datę urodzenia. Jeśli",
        "korzystasz z ulgi dla rodzin 4+, podaj dane co najmniej czworga dzieci. Jeśli wykazujesz dziecko wyłącznie w "
        "celu skorzystania z ulgi dla rodzin 4+,",
        "nie wypełniaj poz. od 5 do 8. Jeśli dziecko uprawnia zarówno do ulgi na dzieci, jak i do ulgi dla rodzin 4+, "
        "poz. 9 lub poz. 10",
        "wypełnij łącznie z poz. 5 i poz.7 (podatnik) oraz poz. 6 i poz. 8 (małżonek).",
    };
    for (const char* linia : instrukcje) {
        oF.Tekst({235, nY - 30}, 1685, 36, linia);
        nY -= 30;
    }
    oF.Linia({165, 1095}, {1930, 1095});
    RYSUJPITO_DZIECKO(oF, nY, nNumer, 1);
    NUMERSTRONY(oF, "PIT/O", 29, 3, 5);
}

void ZmianaPitO_3(int nStrona, int nPole, FKGrupaZakladek*, bool lWszystkie) { PitO::ZmianaStrony(3, nStrona, nPole, lWszystkie); }

