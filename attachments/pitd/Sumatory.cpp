// The interest calculator, summing sheet 1 of PIT/D: the loan and the interest paid in the year
// give the deduction, limited to the interest on the first 374 290 zł of the loan. Its rows are
// parts 2 to 4 of position 10; on closing the deduction becomes position 10 itself.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/input/Sumator.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"

#include <memory>

namespace {

const char* const WierszeKalkulatoraPitD[] = {"Kwota zaciągniętego kredytu", "Kwota zapłaconych odsetek",
                                              "Przysługujące odliczenie"};

// A negative loan or interest is a typing slip, never a deduction below nothing.
double OdliczenieOdsetekPitD(double nKredyt, double nOdsetki) {
    if (nKredyt == 0) return 0.0;
    const double d = PitD::LimitKredytu / nKredyt > 1 ? nOdsetki : nOdsetki * PitD::LimitKredytu / nKredyt;
    return d < 0 ? 0.0 : d;
}

void PoliczKalkulatorPitD(Sumator& s) { s.p(3, OdliczenieOdsetekPitD(s.w(1), s.w(2))); }

void ZapiszWierszePitD(Sumator& s, FormularzDane& fd) {
    for (int r = 1; r <= 3; ++r)
        if (const CPole* c = s.PoleNr(r)) fd.TSub(10, r + 1, c->trescwidoczna());
}

} // namespace

std::shared_ptr<Formularz> ZrobSumatorPitD(int nSumator, int nStrona, int nPole) {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (nSumator != 1 || !fd) return nullptr;
    const Formularz* strona = F.Zawiera(nStrona) ? F[static_cast<size_t>(nStrona)].get() : nullptr;
    const CPole* pole = strona ? strona->PoleNr(nPole) : nullptr;
    // The sheet covers the row of the field, from 125 units below its text box upwards.
    const double y = (pole ? pole->pos.y : 0) - 5 - 120;
    auto s = std::make_shared<Sumator>(1, 2100, 2950, 800, 1123, 680, y, 3);
    for (auto& t : sumatornazwywierszy) t.clear();
    sumatornazwy[1] = "Kwota";
    for (int r = 1; r <= 3; ++r) {
        sumatornazwywierszy[static_cast<size_t>(r)] = WierszeKalkulatoraPitD[r - 1];
        sumatortypy[1] = PoleKwotaZeZnakiem;
        const double yk = 60.0 * (3 - r) + 5;
        s->Pole[static_cast<size_t>(r)] =
            std::make_unique<CPole>(Punkt{970, yk}, Rozmiar{310, 50}, Punkt{960, yk}, Rozmiar{330, 50},
                                    fd->Pole(10, r + 1), PoleKwotaZeZnakiem, -1.0, false, r != 3, 0, false);
    }
    PoliczKalkulatorPitD(*s);
    s->Powiaz(nSumator, nStrona, nPole, 1);
    return s;
}

void ZMIANASUMATORPITD(Formularz& oSum, int nPole) {
    auto* s = dynamic_cast<Sumator*>(&oSum);
    if (!s || nPole <= 0) return;
    s->przerysuj = false;
    CPole* c = s->PoleNr(nPole);
    if (!c || c->trescwidoczna() == c->poptresc) return;
    c->poptresc = c->trescwidoczna();
    if (s->TypSum == 1) {
        PoliczKalkulatorPitD(*s);
        if (FormularzDane* fd = oAktywnyFormularzDane) ZapiszWierszePitD(*s, *fd);
    }
    s->PrzerysujPola(true, nPole);
}

int ZAKONCZSUMATORPITD(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    auto& s = static_cast<Sumator&>(oSum);
    Formularz* strona = F.Zawiera(s.nrglowny) ? F[static_cast<size_t>(s.nrglowny)].get() : nullptr;
    if (strona) strona->AktSum = false;
    if (FormularzDane* fd = oAktywnyFormularzDane) {
        if (s.TypSum == 1) {
            PoliczKalkulatorPitD(s);
            ZapiszWierszePitD(s, *fd);
            if (const CPole* c = s.PoleNr(3)) fd->TSub(10, 1, c->trescwidoczna());
        }
        fd->DoFormularza();
        ZmianaPitD(s.nrglowny, 1, Z, true);
    }
    s.destroy();
    if (strona) POKAZ(strona, Z, Zz, true);
    return s.wejsciowe;
}

SumatoryFormularza SumatoryPitD() {
    SumatoryFormularza o;
    o.Zrob = ZrobSumatorPitD;
    o.Zmiana = ZMIANASUMATORPITD;
    o.Zakoncz = ZAKONCZSUMATORPITD;
    return o;
}
