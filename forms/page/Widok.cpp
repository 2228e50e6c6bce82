// The page view: a page, or one field, shown from the back buffer; the two scroll bars placed on
// the shown canvas and set from the page; the bars' scroll messages.

#include "forms/page/Widok.h"

#include "forms/page/GlobalneStron.h"
#include "platform/core/DpiSkala.h"
#include "platform/gui/Ekran.h"

#include <algorithm>
#include <cmath>

std::function<void()> NaFocusOknaGlownego;

ObslugaWejsciaStrony& WejscieStrony() {
    static ObslugaWejsciaStrony o;
    return o;
}

double SCROLLGRUBOSC() { return DPISCALE().Scale(20); }

GeometriaWidoku ObliczGeometrieWidoku(Rozmiar r, double wX, double wY, double t) {
    const double w = r.szer, h = r.wys;
    GeometriaWidoku g;
    g.W = w - 2 - t;
    g.H = h - 2 - t;
    g.posH = {1, 1};
    g.rozmiarH = {g.W + 1, t};
    g.posV = {w - 1 - t, 1 + t};
    g.rozmiarV = {t, g.H + 1};
    // Whole pixels, rounded up, so that the last part of the page can always be brought into view.
    g.maxH = std::max(0.0, std::ceil(wX - g.W));
    g.maxV = std::max(0.0, std::ceil(wY - g.H));
    g.widok = {1, 1 + t, w - 1 - t, h - 1};
    return g;
}

double PozycjaSuwakaPionowego(double wY, double Y, double nSuwak) { return std::max(0.0, wY - Y - nSuwak); }

double YZSuwakaPionowego(double wY, double nPozycja, double nSuwak) { return std::max(0.0, wY - nPozycja - nSuwak); }

bool PolecenieOdswieza(int n) { return n == 3 || n == 4 || n == 6 || n == 7; }

namespace {
bool Pokazana(FKGrupaZakladek* Z, KanwaStrony* Zz) { return Z && Zz && Z->wybrana == Zz; }

// The page's offsets from the bars' positions.
void OffsetyZSuwakow(Formularz& s) {
    if (oScrH) s.X = oScrH->getData();
    if (oScrV) s.Y = YZSuwakaPionowego(s.wY, oScrV->getData(), oScrV->RozmiarSuwaka());
}
} // namespace

void POKAZ(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lRysuj) {
    if (!oF || !Pokazana(Z, Zz)) return;
    Formularz* strona = oF;
    if (oF->JestSum) {
        // A summing sheet is shown through the page it lies over.
        if (oF->nrglowny <= 0 || !F.Zawiera(oF->nrglowny)) return;
        strona = F[static_cast<size_t>(oF->nrglowny)].get();
        if (!strona) return;
    }
    OffsetyZSuwakow(*strona);
    strona->Rysuj(oForm, ::oPSForm, false, true, {0, 0}, Z->RealSize(), lRysuj);
}

void POKAZPOLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, int nPole, bool lAktywne) {
    // Field repaints wait while a print job uses the pages.
    if (!oF || WTrakcieDrukowania || !Pokazana(Z, Zz) || nPole < 1 || nPole > oF->ilPole) return;
    if (!oF->JestSum) {
        oF->oPSForm = oForm;
        oF->RysujPole(oForm, ::oPSForm, {0, 0}, Z->RealSize(), nPole, lAktywne);
        return;
    }
    oF->oPSForm = oFormSum;
    oF->RysujPole(oFormSum, oForm, {oF->XX, oF->YY}, {oF->wXX, oF->wYY}, nPole, lAktywne, true);
    if (!F.Zawiera(oF->nrglowny)) return;
    Formularz* P = F[static_cast<size_t>(oF->nrglowny)].get();
    if (!P) return;
    OffsetyZSuwakow(*P);
    // Only the copy of the owning page: its buffer already holds the sheet.
    P->Rysuj(oForm, ::oPSForm, false, false, {0, 0}, Z->RealSize(), false);
}

void SCROLLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    if (!oF || !Pokazana(Z, Zz)) return;
    if (!oScrH || !oScrV) UtworzSuwakiFormularza();
    const GeometriaWidoku g = ObliczGeometrieWidoku(Z->RealSize(), oF->wX, oF->wY, SCROLLGRUBOSC());
    oScrH->Umiesc(Zz, g.posH, g.rozmiarH, 0, g.maxH, g.W);
    oScrH->scroll = [oF, Z](double poz, int pol) { SCROLLH(poz, pol, oF, Z); };
    oScrV->Umiesc(Zz, g.posV, g.rozmiarV, 0, g.maxV, g.H);
    oScrV->scroll = [oF, Z](double poz, int pol) { SCROLLV(poz, pol, oF, Z); };
}

void SCROLLEUSTAW(Formularz* oF) {
    if (!oF) return;
    if (oScrH) oScrH->setData(oF->X);
    if (oScrV) oScrV->setData(PozycjaSuwakaPionowego(oF->wY, oF->Y, oScrV->RozmiarSuwaka()));
    oF->wcisniety = false;
}

void POKAZCZEKANIE(FKGrupaZakladek*, KanwaStrony*) {}

void SCROLLH(double, int nPolecenie, Formularz* oF, FKGrupaZakladek* Z) {
    if (Z && PolecenieOdswieza(nPolecenie)) POKAZ(oF, Z, Z->wybrana, false);
}

void SCROLLV(double, int nPolecenie, Formularz* oF, FKGrupaZakladek* Z) {
    if (Z && PolecenieOdswieza(nPolecenie)) POKAZ(oF, Z, Z->wybrana, false);
}
