// The exchange of a form's stored values with its open pages and its open summing sheet, and the
// change path every committed field goes through.

#include "forms/data/FormularzDane.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/core/Diagnostyka.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"

namespace {
// Numbers are shown through StrTrim of a double, as the diagnostics expect whole numbers without
// padding.
std::string N(long long n) { return StrTrim(static_cast<double>(n)); }

bool Ekspert(const FormularzDane& d) { return d.oFormularzZestawienie && d.oFormularzZestawienie->lTrybEksperta; }

// One stored value taken from its page field; a missing field leaves it as it is.
void Wez(InterfejsStron& s, FormularzDanePole& p, bool ekspert) {
    TekstyPolaEkranu t = s.Teksty(p.nStrona, p.nPole);
    if (!t) return;
    // In expert mode the stored restriction is kept, and only the field's text is taken from the
    // page.
    if (!ekspert) p.cOgraniczenie = *t.ograniczenie;
    p.cZawartosc = *t.tresc;
}

// The reverse of Wez. In expert mode the page keeps its own restriction, and a missing page field
// is skipped silently.
void Daj(InterfejsStron& s, int nStrona, int nPole, const FormularzDanePole& p, bool ekspert) {
    TekstyPolaEkranu t = s.Teksty(nStrona, nPole);
    if (!t) return;
    if (!ekspert) *t.ograniczenie = p.cOgraniczenie;
    *t.tresc = p.cZawartosc;
}
} // namespace

// Only the active form reads its pages, and only with a page engine present; otherwise nothing is
// read. A valid nPoz reads just that position. Any other value, including 0, reads every position
// with full range checks.
FormularzDane& FormularzDane::ZFormularza(int nPoz) {
    InterfejsStron* s = SilnikStron();
    if (this != oAktywnyFormularzDane || !s) return *this;
    const bool ekspert = Ekspert(*this);
    if (aPole.Zawiera(nPoz)) {
        for (FormularzDanePole& p : aPole[static_cast<size_t>(nPoz)])
            if (p.nSumator == 0 && p.nStrona >= 1) Wez(*s, p, ekspert);
        return *this;
    }
    const int strony = s->LiczbaStron();
    for (size_t i = 1; i <= aPole.size(); ++i) {
        Pozycja& poz = aPole[i];
        for (size_t j = 1; j <= poz.size(); ++j) {
            FormularzDanePole& p = poz[j];
            if (p.nSumator != 0) continue;
            // Example: a field mapped to page 4 when the engine has 3 pages is never read and is
            // only traced when diagnostics are on.
            if (p.nStrona >= 1 && p.nStrona <= strony && p.nPole >= 1 && p.nPole <= s->LiczbaSlotow(p.nStrona)) {
                if (s->Teksty(p.nStrona, p.nPole))
                    Wez(*s, p, ekspert);
                else if (Diagnostyka().wlaczona())
                    Diagnostyka().trace("Pole nie mapowane?");
            } else if (Diagnostyka().wlaczona()) {
                Diagnostyka().trace("Błąd mapowania " + cFormularz + " " + N(static_cast<long long>(i)) + "." +
                                    N(static_cast<long long>(j)) + ": strona " + N(p.nStrona) + " pole " +
                                    N(p.nPole));
            }
        }
    }
    return *this;
}

// Unlike ZFormularza this writes for any form. With nStrona >= 1 it writes only that page's fields
// without range checks. With the default, each bad mapping raises a failure message, is skipped,
// and the loop goes on.
FormularzDane& FormularzDane::DoFormularza(int nStrona) {
    InterfejsStron* s = SilnikStron();
    if (!s) return *this;
    const bool ekspert = Ekspert(*this);
    const int strony = s->LiczbaStron();
    for (size_t i = 1; i <= aPole.size(); ++i) {
        const Pozycja& poz = aPole[i];
        for (size_t j = 1; j <= poz.size(); ++j) {
            const FormularzDanePole& p = poz[j];
            if (p.nSumator != 0) continue;
            if (nStrona >= 1) {
                if (p.nStrona == nStrona) Daj(*s, p.nStrona, p.nPole, p, ekspert);
                continue;
            }
            const std::string ij = N(static_cast<long long>(i)) + "." + N(static_cast<long long>(j)) + ": ";
            if (p.nStrona > strony) {
                NIEPOWODZENIE(ij + N(p.nStrona) + " przekroczyło zakres F (" + N(strony) + ")");
                continue;
            }
            if (p.nPole < 1) {
                NIEPOWODZENIE(ij + N(p.nPole) + " jest mniejsze od 1?");
                continue;
            }
            const int sloty = s->LiczbaSlotow(p.nStrona);
            if (p.nPole > sloty) {
                NIEPOWODZENIE(ij + N(p.nPole) + " przekroczyło zakres " + N(sloty) + " dla pola " + N(p.nPole) +
                              " w F[" + N(p.nStrona) + "]");
                continue;
            }
            if (!s->Teksty(p.nStrona, p.nPole)) {
                NIEPOWODZENIE(ij + "na stronie " + N(p.nStrona) + " pole " + N(p.nPole) + " nie istnieje?");
                continue;
            }
            Daj(*s, p.nStrona, p.nPole, p, ekspert);
        }
    }
    return *this;
}

// lUaktualniany is true only while the computation and the full write-back run, so code reached
// from them can tell that an update is under way.
FormularzDane& FormularzDane::UaktualnijFormularz() {
    lUaktualniany = true;
    Oblicz();
    DoFormularza();
    lUaktualniany = false;
    return *this;
}

// Reads the open sheet's page. Unlike Wez, a field outside the sheet's slots, or any field when
// there is no engine (slots 0), is emptied rather than left as it was.
FormularzDane& FormularzDane::ZSumatora(int nSumator, int nPoz) {
    InterfejsStron* s = SilnikStron();
    const int sloty = s ? s->LiczbaSlotow(StronaSumatora) : 0;
    auto wez = [&](FormularzDanePole& p) {
        TekstyPolaEkranu t = p.nPole >= 1 && p.nPole <= sloty ? s->Teksty(StronaSumatora, p.nPole) : TekstyPolaEkranu{};
        p.cZawartosc = t ? *t.tresc : std::string();
    };
    if (aPole.Zawiera(nPoz)) {
        for (FormularzDanePole& p : aPole[static_cast<size_t>(nPoz)])
            if (p.nSumator == nSumator) wez(p);
        return *this;
    }
    for (Pozycja& poz : aPole)
        for (FormularzDanePole& p : poz)
            if (p.nSumator == nSumator) wez(p);
    return *this;
}

// Only the upper slot bound is checked; Daj itself skips a field missing from the sheet.
FormularzDane& FormularzDane::DoSumatora(int nSumator) {
    InterfejsStron* s = SilnikStron();
    if (!s) return *this;
    const bool ekspert = Ekspert(*this);
    const int sloty = s->LiczbaSlotow(StronaSumatora);
    for (const Pozycja& poz : aPole)
        for (const FormularzDanePole& p : poz)
            if (p.nSumator == nSumator && p.nPole <= sloty) Daj(*s, StronaSumatora, p.nPole, p, ekspert);
    return *this;
}

// Only the first position holding a field of this sheet is computed, from its first sub-field, and
// the sheet is refreshed once. A sheet with no fields computes nothing.
void FormularzDane::UaktualnijSumator(int nSumator) {
    lUaktualniany = true;
    for (size_t i = 1; i <= aPole.size(); ++i) {
        bool jest = false;
        for (const FormularzDanePole& p : aPole[i]) jest = jest || p.nSumator == nSumator;
        if (jest) {
            Oblicz(static_cast<int>(i), 1);
            DoSumatora(nSumator);
            break;
        }
    }
    lUaktualniany = false;
}

// Returns true when the form was recomputed and written back to its pages. A valid page and field
// recompute only that position; anything else, or no engine, reads and recomputes the whole form.
bool FormularzDane::ZmianaWFormularzu(int nStrona, int nPole, bool lWymus) {
    InterfejsStron* s = SilnikStron();
    if (s && nStrona >= 1 && nStrona <= s->LiczbaStron() && nPole >= 1 && nPole <= s->LiczbaSlotow(nStrona)) {
        const int nPoz = ZnajdzNrPola(nStrona, nPole);
        const int nSub = ZnajdzNrSubPola(nStrona, nPole);
        if (!lWymus) {
            s->UstawPrzerysuj(nStrona, false);
            TekstyPolaEkranu t = s->Teksty(nStrona, nPole);
            // Left without a change: nothing is computed nor written back.
            if (t && *t.tresc == *t.poptresc && nPoz > 0 && nSub > 0 && *t.tresc == Pole(nPoz, nSub)) return false;
            // A value refused by the page's own check stops here without touching the stored data.
            if (t && !s->SprawdzPole(nStrona, nPole, false)) return false;
        }
        ZFormularza(nPoz);
        Oblicz(nPoz, nSub);
    } else {
        ZFormularza();
        Oblicz();
    }
    DoFormularza();
    return true;
}
