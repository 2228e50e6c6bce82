/*
 * Builds a form's stored values from its registry entry and offers lookups over them and the hooks
 * that run its computations. The constructor runs the entry's initialiser, which gives the form
 * its positions and callbacks through UstalLiczbePol, DodajPole and KorzystajZ, and then applies
 * the entry's after-initialisation flags. Positions and values are addressed from 1 through
 * Lista1's Zawiera and indexing; any address outside them yields null, 0 or the empty text rather
 * than failing. Each hook calls a copy of its callback.
 */
#include "forms/data/FormularzDane.h"

#include "forms/data/InterfejsStron.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <algorithm>

namespace {
// Pole returns a reference, so a missing cell needs an empty text that outlives the call.
const std::string Pusty;
}

// ---------------------------------------------------------------- FormularzDanePole

FormularzDanePole::FormularzDanePole(int strona, int pole, std::optional<int> miejsca, std::optional<int> sumator)
    : nStrona(strona), nPole(pole), nIlMPPrzecinku(miejsca.value_or(2)), nSumator(sumator.value_or(0)) {}

std::string FormularzDanePole::ZawartoscWidoczna() const {
    // Both texts are converted again on each call. For example, content "1500" with cap "1000"
    // shows "1000", and with cap "2000" shows "1500".
    if (!cOgraniczenie.empty() && VAL(cOgraniczenie) < VAL(cZawartosc)) return cOgraniczenie;
    return cZawartosc;
}

CPole* FormularzDanePole::Kontrolka() const {
    // Null while no page engine is installed.
    InterfejsStron* s = SilnikStron();
    return s ? s->Kontrolka(nStrona, nPole) : nullptr;
}

// ---------------------------------------------------------------- construction

FormularzDane::FormularzDane(FormularzZestawienieBaza* zestawienie, std::optional<int> sklada, std::string formularz,
                             std::optional<int> zalacznikNr, std::optional<std::string> zalacznikDo)
    : nSklada(sklada), cFormularz(std::move(formularz)), oFormularzZestawienie(zestawienie) {
    const WpisFormularza* wpis = ZnajdzWpisFormularza(cFormularz);
    // An unregistered code keeps aPole empty, and lNieobslugiwany_ makes import and export keep
    // the record's values raw.
    if (!wpis || !wpis->InicjalizujFormularzDane) {
        lNieobslugiwany_ = true;
        NIEPOWODZENIE("Nieobsługiwany formularz " + cFormularz + " dla danych formularza");
        return;
    }
    // The flags decide which constructor arguments survive the initialiser.
    // ZalacznikDoPrzedInicjalizacja sets cZalacznikDo before the initialiser runs, so the
    // initialiser sees it. The other flags act after it and override whatever the initialiser set.
    const unsigned po = wpis->nPoInicjalizacji;
    if (po & ZalacznikDoPrzedInicjalizacja) cZalacznikDo = zalacznikDo;
    // The entry is copied: an initialiser may register forms itself and move the registry's nodes.
    auto inicjalizuj = wpis->InicjalizujFormularzDane;
    inicjalizuj(*this);
    if (po & UstawNrZalacznika) nZalacznikNr = zalacznikNr;
    if (po & UstawZalacznikDo) cZalacznikDo = zalacznikDo;
    if (po & BezOsoby) nSklada.reset();
    if (po & PusteInfo) cInfo.clear();
}

FormularzDane& FormularzDane::KorzystajZ(FunkcjaOblicz oblicz, FunkcjaUruchom uruchom, FunkcjaSumatory sumatory) {
    bOblicz = std::move(oblicz);
    bUruchom = std::move(uruchom);
    bZmienionoDodatkoweSumatory = std::move(sumatory);
    return *this;
}

FormularzDane& FormularzDane::UstalLiczbePol(int n) {
    // Drops any earlier positions with their values; a negative count gives none.
    aPole.clear();
    aPole.resize(static_cast<size_t>(std::max(n, 0)));
    return *this;
}

FormularzDane& FormularzDane::DodajPole(int nPoz, int strona, int pole, std::optional<int> miejsca,
                                        std::optional<int> sumator) {
    // A position outside the form would be a fault of the form's own table; it is ignored rather
    // than growing the form behind its initialiser's back.
    if (aPole.Zawiera(nPoz)) aPole[nPoz].push_back(FormularzDanePole(strona, pole, miejsca, sumator));
    return *this;
}

// ---------------------------------------------------------------- lookups

FormularzDanePole* FormularzDane::Komorka(int nPoz, int nSub) {
    // Both indexes are checked, so position 0, value 0 or any index past the end gives null. Every
    // accessor relies on this for its empty result.
    if (!aPole.Zawiera(nPoz)) return nullptr;
    Pozycja& p = aPole[nPoz];
    return p.Zawiera(nSub) ? &p[nSub] : nullptr;
}

const FormularzDanePole* FormularzDane::Komorka(int nPoz, int nSub) const {
    if (!aPole.Zawiera(nPoz)) return nullptr;
    const Pozycja& p = aPole[nPoz];
    return p.Zawiera(nSub) ? &p[nSub] : nullptr;
}

FormularzDanePole* FormularzDane::ZnajdzPole(int strona, int pole) {
    // When several values share a slot, the first one in position order wins.
    for (Pozycja& p : aPole)
        for (FormularzDanePole& w : p)
            if (w.nStrona == strona && w.nPole == pole) return &w;
    return nullptr;
}

int FormularzDane::ZnajdzNrPola(int strona, int pole) const {
    // 0 means not found, since positions start at 1.
    for (size_t i = 1; i <= aPole.size(); ++i)
        for (const FormularzDanePole& w : aPole[i])
            if (w.nStrona == strona && w.nPole == pole) return static_cast<int>(i);
    return 0;
}

int FormularzDane::ZnajdzNrSubPola(int strona, int pole) const {
    // Only the value's index within its position is returned; pair it with ZnajdzNrPola for the
    // position.
    for (const Pozycja& p : aPole)
        for (size_t j = 1; j <= p.size(); ++j)
            if (p[j].nStrona == strona && p[j].nPole == pole) return static_cast<int>(j);
    return 0;
}

int FormularzDane::PoleLiczbaSub(int nPoz) const {
    return aPole.Zawiera(nPoz) ? static_cast<int>(aPole[nPoz].size()) : 0;
}

std::string FormularzDane::PoleWszystkie(int nPoz) const {
    if (!aPole.Zawiera(nPoz)) return std::string();
    // Empty contents add nothing, so the parts are separated by single blanks.
    std::string w;
    // Contents are trimmed first. For example, " 12 ", "" and "A" give "12 A".
    for (const FormularzDanePole& p : aPole[nPoz]) {
        std::string t = ALLTRIM(p.cZawartosc);
        if (t.empty()) continue;
        if (!w.empty()) w += ' ';
        w += t;
    }
    return w;
}

const std::string& FormularzDane::Pole(int nPoz, int nSub) const {
    const FormularzDanePole* p = Komorka(nPoz, nSub);
    return p ? p->cZawartosc : Pusty;
}

// ---------------------------------------------------------------- hooks

FormularzDane& FormularzDane::Oblicz(int nPoz, int nSub) {
    // lUaktualniany is raised only for a whole-form run (nPoz 0). It is restored to its earlier
    // value rather than cleared, so a whole-form run nested in another leaves the outer mark
    // standing.
    const bool poprzednio = lUaktualniany;
    if (nPoz == 0) lUaktualniany = true;
    if (bOblicz) {
        const bool ekspert = oFormularzZestawienie && oFormularzZestawienie->lTrybEksperta;
        // A copy: the computation may replace the callbacks of this very form.
        FunkcjaOblicz oblicz = bOblicz;
        // The last argument asks the computation to fill values in, except while the set is in
        // expert mode.
        oblicz(*this, nPoz, nSub, !ekspert);
    }
    if (nPoz == 0) lUaktualniany = poprzednio;
    return *this;
}

FormularzDane& FormularzDane::ZmienionoDodatkoweSumatory(bool l) {
    if (bZmienionoDodatkoweSumatory) {
        FunkcjaSumatory f = bZmienionoDodatkoweSumatory;
        f(*this, l);
    }
    return *this;
}

FormularzDane& FormularzDane::Uruchom() {
    if (bUruchom) {
        FunkcjaUruchom f = bUruchom;
        f(*this);
    }
    return *this;
}

FormularzDane& FormularzDane::UruchomIDrukuj() {
    // Without a page engine, only the start hook runs and nothing is printed.
    Uruchom();
    if (InterfejsStron* s = SilnikStron()) s->DrukujFormularz(true);
    return *this;
}

FormularzDane& FormularzDane::UruchomIDodajDoWydruku(InterfejsWydruku& oWydruk) {
    Uruchom();
    oWydruk.DrukujFormularz();
    return *this;
}

FormularzDane& FormularzDane::ZamienZawartosc(int nPoz1, int nPoz2) {
    // Swapping a position with itself, or with one outside the form, does nothing.
    if (!aPole.Zawiera(nPoz1) || !aPole.Zawiera(nPoz2) || nPoz1 == nPoz2) return *this;
    Pozycja& a = aPole[nPoz1];
    Pozycja& b = aPole[nPoz2];
    // Only the texts of the values both positions have are swapped; caps and the extra values of
    // the longer position stay. For example, with 3 and 2 values, values 1 and 2 are swapped.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 1; i <= n; ++i) std::swap(a[i].cZawartosc, b[i].cZawartosc);
    return *this;
}
