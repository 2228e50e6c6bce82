/*
 * Shared pieces of the filling wizards: the open set a wizard may write to, the refresh of the
 * open form after a write, and a close that hands the focus back through a callback the program
 * installs once. KrokKoncowy and OpisIRekord build step parts that several wizards reuse.
 */
#include "wizards/filling/KreatorF.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "set/FormularzZestawienie.h"

namespace {
// A function-local static, so the callback exists before any wizard runs; it stays empty until
// UstawPowrotFokusuKreatora is called, and until then restoring the focus does nothing.
std::function<void()>& PowrotFokusu() {
    static std::function<void()> b;
    return b;
}
} // namespace

void UstawPowrotFokusuKreatora(std::function<void()> b) { PowrotFokusu() = std::move(b); }
void PrzywrocFokusPoKreatorze() {
    if (PowrotFokusu()) PowrotFokusu()();
}

FormularzZestawienie* KreatorF::ZestawDoZapisu() {
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    // A set of another type, or one carrying a reference number, gives nullptr, and the wizards
    // then refuse to open.
    if (!z || z->JestNumerReferencyjny()) return nullptr;
    return z;
}

void PrzerysujWybranaStrone() {
    if (!JestFormularz || !ZFormularz) return;
    for (size_t i = 1; i <= F.size(); ++i)
        if (F[i] && ZFormularz->zakladka(static_cast<int>(i)) == ZFormularz->wybrana)
            POKAZ(F[i].get(), ZFormularz, ZFormularz->zakladka(static_cast<int>(i)), true);
}

void KreatorF::OdswiezFormularz() {
    if (!oAktywneZestawienie || !oAktywnyFormularzDane) return;
    oAktywnyFormularzDane->UaktualnijFormularz();
    if (!JestFormularz) return;
    // Pages are numbered from 1; each page with a change callback hears of the change before the
    // selected page is redrawn.
    for (size_t i = 1; i <= F.size(); ++i)
        if (F[i] && F[i]->Zmiana) F[i]->Zmiana(static_cast<int>(i), 0, ZFormularz, nullptr);
    PrzerysujWybranaStrone();
}

void KreatorF::destroy() {
    Kreator::destroy();
    PrzywrocFokusPoKreatorze();
}

void KrokKoncowy(Kreator& k, const std::string& cId, const std::vector<std::string>& aLinie, std::function<void()> bObecny) {
    k.oKrok->ustawID(cId);
    k.oKrok->ustawObecny(std::move(bObecny));
    k.oKrok->ustawKoniec();
    for (const auto& l : aLinie) k.oKrok->dodajLinie(l);
    k.oKrok->utworz();
    // k is captured by reference, so the step must not outlive the wizard; destroy is virtual, so
    // for a KreatorF it also restores the focus.
    k.oKrok->ustawDalej([&k](const Wartosc&) { k.destroy(); });
}

std::pair<std::shared_ptr<POLEOPISU>, std::shared_ptr<POLELICZBY>> OpisIRekord(Kreator& k, PunktOkna pos) {
    auto oOpis = std::make_shared<POLEOPISU>(k.drawingArea(), pos, RozmiarOkna{500, 40});
    oOpis->create();
    oOpis->disable();
    auto oNumer = std::make_shared<POLELICZBY>(k.drawingArea(), PunktOkna{10, 10}, RozmiarOkna{10, 10}, 0);
    oNumer->ustawDana(1);
    oNumer->create();
    oNumer->hide();
    k.show();
    return {oOpis, oNumer};
}
