// The page of a form: construction with its canvas callbacks, activation, checks, the labelled
// box, the value accessors and the repaint of changed fields.

#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Mapowanie.h"
#include "forms/page/Widok.h"

#include "forms/data/GlobalneDanych.h"
#include "platform/runtime/Liczby.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"

#include <algorithm>

namespace {
// The key handler left in place while a page has no focus: it swallows every key and returns 1, as
// the live handler does.
int Ignoruj(int) { return 1; }
} // namespace

// Only the page size is scaled by FormSkala; pX and pY are kept as given. The canvas callbacks
// capture this, so each one checks zyje_ before touching the page.
Formularz::Formularz(int ilPole_, double pX_, double pY_, double wX_, double wY_, FKGrupaZakladek* Z, KanwaStrony* Zz,
                     std::string bitmapa_)
    : wX(wX_ * FormSkala), wY(wY_ * FormSkala), pX(pX_), pY(pY_), bitmapa(std::move(bitmapa_)) {
    // The horizontal offset starts from the strip's width; with no strip it is 0.
    X = Z ? PoczatkoweX(Z->RealSize().szer, wX, pX, SCROLLGRUBOSC()) : 0;
    Y = pY;
    ilPole = ilPole_;
    if (ilPole > 0) Pole.resize(static_cast<size_t>(ilPole));

    std::weak_ptr<int> zywaK = zyje_;
    // This handler is also stored in the shared ObslugaKlawiatury, outside the guarded canvas
    // callbacks, so it checks on its own that the page still lives. It returns 1 whatever the
    // installed handler returns.
    auto klawiatura = [this, Z, Zz, zywaK](int nKlawisz) {
        if (!zywaK.expired() && WejscieStrony().Klawiatura) WejscieStrony().Klawiatura(*this, nKlawisz, Z, Zz);
        return 1;
    };
    // Needs no liveness check of its own: it is only reached through canvas callbacks wrapped by
    // strzez.
    auto myszka = [this, Z, Zz](int nZdarzenie, Punkt pos) {
        if (WejscieStrony().Myszka) WejscieStrony().Myszka(*this, nZdarzenie, pos, Z, Zz);
    };
    // A click on a canvas without the focus gives it the focus without entering the pending field.
    auto focusDlaMyszy = [Zz] {
        if (!Zz->MaFocus()) {
            // Read once by setInputFocus, which clears it instead of entering the page, so the
            // click's own field selection is not overridden.
            TylkoUstawFocus = true;
            Zz->UstawFocus();
        }
    };
    std::weak_ptr<int> zywa = zyje_;
    // Each callback of the canvas runs only while its page lives.
    auto strzez = [zywa](auto f) {
        return [zywa, f](auto... a) {
            if (!zywa.expired()) f(a...);
        };
    };
    if (Zz) {
        Zz->wlasciciel = this;
        // Entering normally re-places the bars, takes the pending field and paints the page.
        // Either way the page then gets the keys and its active field is drawn as active.
        Zz->setInputFocus = strzez([this, Z, Zz, klawiatura] {
            if (!TylkoUstawFocus) {
                WejdzNaStrone(Z, Zz);
            } else {
                TylkoUstawFocus = false;
            }
            ObslugaKlawiatury = klawiatura;
            POKAZPOLE(this, Z, Zz, aktPole, true);
        });
        // The order matters: keys are dropped first, an open summing sheet is closed, the active
        // field is committed with a check of all fields, and only then is the field change
        // reported.
        Zz->killInputFocus = strzez([this, Z, Zz] {
            ObslugaKlawiatury = Ignoruj;
            if (WejscieStrony().ZakonczSumatorJakJest) WejscieStrony().ZakonczSumatorJakJest(*this, Z, Zz);
            ZatwierdzAktywnePole(Z, Zz, true);
            NaZmianePolaPrzyUtracieFocusu(Z, Zz);
        });
        // Mouse events go to the input code as 1 click, 2 press, 3 move, 4 release; a double click
        // is passed on as a release.
        Zz->lbClick = strzez([focusDlaMyszy, myszka](Punkt pos) {
            focusDlaMyszy();
            myszka(1, pos);
        });
        Zz->lbDown = strzez([focusDlaMyszy, myszka, klawiatura](Punkt pos) {
            focusDlaMyszy();
            myszka(2, pos);
            ObslugaKlawiatury = klawiatura;
        });
        // A right press only gives the keys back to this page.
        Zz->rbDown = strzez([klawiatura](Punkt) { ObslugaKlawiatury = klawiatura; });
        Zz->motion = strzez([myszka](Punkt pos) { myszka(3, pos); });
        Zz->lbUp = strzez([myszka](Punkt pos) { myszka(4, pos); });
        Zz->lbDblClick = strzez([myszka](Punkt pos) { myszka(4, pos); });
        Zz->resize = strzez([this, Z, Zz] { SCROLLE(this, Z, Zz); });
        // lRysuj false: the page is shown from its back buffer without being drawn again.
        Zz->paint = strzez([this, Z, Zz] { POKAZ(this, Z, Zz, false); });
        // Acts only while this page's canvas is the one shown in the open form's strip.
        NaFocusOknaGlownego = strzez([Zz] {
            if (ZFormularz && ZFormularz->wybrana == Zz && Zz->setInputFocus) Zz->setInputFocus();
        });
    }
    // Field k is drawn as active when it is the current field.
    bPrzerysujPole = [this, Z, Zz](int k) { POKAZPOLE(this, Z, Zz, k, k == aktPole); };

}

Formularz::~Formularz() = default;

// Null both for a number outside Pole and for an empty slot.
CPole* Formularz::PoleNr(int k) const { return Pole.Zawiera(k) ? Pole[static_cast<size_t>(k)].get() : nullptr; }

void Formularz::WejdzNaStrone(FKGrupaZakladek* Z, KanwaStrony* Zz) {
    POKAZCZEKANIE(Z, Zz);
    SCROLLE(this, Z, Zz);
    SCROLLEUSTAW(this);
    // The pending field is used up: the next entry starts from field 0 unless one is set again.
    aktPole = aktPoleP;
    aktPoleP = 0;
    if (WejscieStrony().Zaznacz) WejscieStrony().Zaznacz(*this, aktPole, Z, Zz, false, std::nullopt, false);
    POKAZ(this, Z, Zz, true);
}

Formularz& Formularz::Aktywuj(FKGrupaZakladek* Z, KanwaStrony* Zz) {
    WejdzNaStrone(Z, Zz);
    POKAZPOLE(this, Z, Zz, aktPole, true);
    return *this;
}

Formularz& Formularz::Sprawdz() {
    // Skipped while a field waits for the next entry to the page.
    if (aktPoleP > 0) return *this;
    for (int k = 1; k <= ilPole; ++k)
        if (CPole* pole = PoleNr(k)) pole->Sprawdz(true);
    return *this;
}

Formularz& Formularz::MakeAllEditable() {
    for (int k = 1; k <= ilPole; ++k)
        if (CPole* pole = PoleNr(k)) pole->editable = true;
    return *this;
}

Formularz& Formularz::FPole(Punkt pos, Rozmiar size, std::string_view etykieta) {
    ProstR(pos, {pos.x + size.szer, pos.y + size.wys}, Kolor(KolorTlaStrony));
    Tekst({pos.x + 10, pos.y + size.wys - 30}, size.szer - 10, 36, etykieta);
    return *this;
}

bool Formularz::PrzywrocOdrzuconaWartosc() {
    CPole* pole = PoleNr(aktPole);
    // True only when the active field exists, has typ >= 0 and fails its check; its text then goes
    // back to what was entered at the last repaint.
    if (!pole || pole->typ < 0 || pole->Sprawdz(false)) return false;
    pole->tresc = pole->poptrescwpisana;
    return true;
}

Formularz& Formularz::ZatwierdzAktywnePole(FKGrupaZakladek* Z, KanwaStrony* Zz, bool lNaprawWszystkie) {
    CPole* pole = PoleNr(aktPole);
    // A field with negative typ counts as no field.
    if (pole && pole->typ < 0) pole = nullptr;
    // No message box here: this runs inside a focus change or at the end of the form. The refused
    // value goes back before the page's repair could turn it into one the user never accepted.
    PrzywrocOdrzuconaWartosc();
    if (lNaprawWszystkie) Sprawdz();
    if (!pole) return *this;
    pole->Sprawdz(true);
    if (Zmiana) {
        // A copy, so the handler may replace Zmiana while it runs.
        auto zmiana = Zmiana;
        zmiana(nr.value_or(0), aktPole, Z, Zz);
    }
    return *this;
}

Formularz& Formularz::NaZmianePolaPrzyUtracieFocusu(FKGrupaZakladek* Z, KanwaStrony*) {
    // 0 stands for the field being entered: the page is left.
    if (NaZmianePola) NaZmianePola(nr.value_or(0), 0, aktPole, Z);
    return *this;
}

// ---- values ----

double Formularz::w(int n) const {
    const CPole* pole = PoleNr(n);
    if (!pole) return 0;
    double v = VAL(pole->tresc);
    // For example tresc "120" with ograniczenie "100" gives 100; an empty limit leaves 120.
    return pole->ograniczenie.empty() ? v : std::min(v, VAL(pole->ograniczenie));
}

double Formularz::WNOgr(int n) const {
    const CPole* pole = PoleNr(n);
    return pole ? VAL(pole->tresc) : 0;
}

Formularz& Formularz::p(int n, double v) {
    if (CPole* pole = PoleNr(n)) pole->tresc = StrTrim(v, pole->ilMPprzecinku);
    return *this;
}

// Negative values are stored as 0.
Formularz& Formularz::nzero(int n, double v) { return p(n, std::max(v, 0.0)); }

Formularz& Formularz::ogr(int n, double v) {
    if (CPole* pole = PoleNr(n)) pole->ograniczenie = StrTrim(std::max(v, 0.0), pole->ilMPprzecinku);
    return *this;
}

Formularz& Formularz::info(const std::string& tekst) {
    // Shown only while the information option is on.
    if (POKAZUJ_INFORMACJE) POWIADOMIENIE(tekst + "\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
    return *this;
}

Formularz& Formularz::ogrinfo(int n, double limit, const std::string& tekst) {
    // The capped value is compared with the limit rounded to 2 places: a limit of 99.999 becomes
    // 100, so a value of 100 shows nothing.
    if (w(n) > ZAOKRAGLIJ(limit, 2)) info(tekst);
    return *this;
}

// ---- repaint ----

Formularz& Formularz::PrzerysujPola(bool lTylkoZaznacz, int nPole, bool lWymus) {
    // A print job reuses the pages with the printer's mapping.
    if (WTrakcieDrukowania) return *this;
    // A page that is not shown is painted in full when it is shown again.
    // A summing sheet is shown with the page it lies over.
    if (nr && !lWymus) {
        const int n = JestSum ? nrglowny : *nr;
        // Returns before przerysuj is set.
        if (!ZFormularz || ZFormularz->wybrana != ZFormularz->zakladka(n)) return *this;
    }
    // Set even when only the selection is to be repainted.
    przerysuj = true;
    if (lTylkoZaznacz) return *this;
    FormBegin();
    for (int k = 1; k <= ilPole; ++k) {
        CPole* pole = PoleNr(k);
        if (!pole) continue;
        std::string widoczna = pole->trescwidoczna();
        // Only a field whose visible text changed, or the one forced by nPole, is drawn. Every
        // field's remembered texts are updated, so the next call compares with this state.
        if (widoczna != pole->poptresc || k == nPole) RysujPoleEx(k, false, true);
        pole->poptresc = std::move(widoczna);
        pole->poptrescwpisana = pole->trescwpisana();
    }
    FormEnd();
    return *this;
}

Formularz& Formularz::PrzerysujPole(int n) {
    // Does nothing before the constructor has set the callback.
    if (bPrzerysujPole) bPrzerysujPole(n);
    return *this;
}
