// The least of the page view that a page calls: showing the page or one field from the back
// buffer, and placing and setting the two scroll bars.

#include "forms/page/Widok.h"

#include "forms/page/GlobalneStron.h"
#include "platform/core/DpiSkala.h"
#include "platform/gui/Ekran.h"

#include <algorithm>

std::function<void()> NaFocusOknaGlownego;

ObslugaWejsciaStrony& WejscieStrony() {
    static ObslugaWejsciaStrony o;
    return o;
}

double SCROLLGRUBOSC() { return DPISCALE().Scale(20); }

namespace {
bool Pokazana(FKGrupaZakladek* Z, KanwaStrony* Zz) { return Z && Zz && Z->wybrana == Zz; }
} // namespace

void POKAZ(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lRysuj) {
    if (!oF || !Pokazana(Z, Zz)) return;
    Formularz* strona = oF;
    if (oF->JestSum) {
        if (oF->nrglowny <= 0 || !F.Zawiera(oF->nrglowny)) return;
        strona = F[static_cast<size_t>(oF->nrglowny)].get();
    }
    if (oScrH) strona->X = oScrH->getData();
    if (oScrV) strona->Y = std::max(0.0, strona->wY - oScrV->getData() - oScrV->RozmiarSuwaka());
    strona->Rysuj(oForm, ::oPSForm, false, true, {0, 0}, Z->RealSize(), lRysuj);
}

void POKAZPOLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, int nPole, bool lAktywne) {
    // Field repaints wait while a print job uses the pages.
    if (!oF || WTrakcieDrukowania || !Pokazana(Z, Zz) || nPole < 1 || nPole > oF->ilPole) return;
    if (!oF->JestSum) {
        oF->RysujPole(oForm, ::oPSForm, {0, 0}, Z->RealSize(), nPole, lAktywne);
        return;
    }
    oF->RysujPole(oFormSum, oForm, {oF->XX, oF->YY}, {oF->wXX, oF->wYY}, nPole, lAktywne, true);
    if (F.Zawiera(oF->nrglowny)) POKAZ(F[static_cast<size_t>(oF->nrglowny)].get(), Z, Zz, false);
}

void SCROLLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    if (!oF || !Pokazana(Z, Zz)) return;
    if (!oScrH || !oScrV) UtworzSuwakiFormularza();
    const double S = SCROLLGRUBOSC();
    const Rozmiar r = Z->RealSize();
    const double W = r.szer, H = r.wys;
    oScrH->Umiesc(Zz, {1, 1}, {W - 2 - S + 1, S}, 0, oF->wX - W + 2 + S, W - 2 - S);
    oScrV->Umiesc(Zz, {W - 1 - S, 1 + S}, {S, H - 2 - S + 1}, 0, oF->wY - H + 2 + S, H - 2 - S);
}

void SCROLLEUSTAW(Formularz* oF) {
    if (!oF) return;
    if (oScrH) oScrH->setData(oF->X);
    if (oScrV) oScrV->setData(std::max(0.0, oF->wY - oF->Y - oScrV->RozmiarSuwaka()));
    oF->wcisniety = false;
}

void POKAZCZEKANIE(FKGrupaZakladek*, KanwaStrony*) {}
