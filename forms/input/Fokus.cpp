// Entering and leaving fields, action fields, the summing-sheet hooks and the wiring of the
// pages' input handling.

#include "forms/input/Pomoc.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <algorithm>

namespace wejscie {

// Without an active set, expert mode is off.
bool TrybEksperta() { return oAktywneZestawienie && oAktywneZestawienie->lTrybEksperta; }

// Fields with a negative typ cannot be entered; Zaznacz leaves no active field on them.
bool Wprowadzalne(const Formularz& f, int i) {
    const CPole* p = f.PoleNr(i);
    return p && p->typ >= 0;
}

bool Edytowalne(const CPole& p) { return p.editable || TrybEksperta(); }

// F holds the open pages and FSum the open sheet. Callers use this after handlers that may have
// closed the form they were called for.
bool StronaIstnieje(const Formularz* f) {
    if (!f) return false;
    if (f == FSum) return true;
    for (const auto& s : F)
        if (s.get() == f) return true;
    return false;
}

int Nr(const Formularz& f) { return f.nr.value_or(0); }

// przerysuj is cleared first so the handler can ask for a whole-page redraw. The handler is copied
// before the call in case it replaces f.Zmiana.
void ZmianaPola(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    f.przerysuj = false;
    if (f.Zmiana) {
        auto zmiana = f.Zmiana;
        zmiana(Nr(f), f.aktPole, Z, nullptr);
    }
    if (f.przerysuj) POKAZ(&f, Z, Zz, false);
}

// FSum is set even when no sheet is made, and the page's field is left (its check result ignored)
// before the sheet appears. The sheet is drawn at origin 0,0, then the page is shown and the
// sheet's current field entered.
void OtworzSumator(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    const CPole* p = f.PoleNr(f.aktPole);
    if (!p) return;
    f.FormSum = ZROBSUMATOR(p->sumator, Nr(f), f.aktPole);
    FSum = f.FormSum;
    Odznacz(f, f.aktPole, Z, Zz);
    Formularz* s = f.FormSum;
    if (!s) return;
    f.AktSum = true;
    s->X = 0;
    s->Y = 0;
    s->Rysuj(oFormSum, oForm, false, false, {s->XX, s->YY}, {s->wXX, s->wYY}, true, true);
    POKAZ(&f, Z, Z ? Z->wybrana : nullptr, false);
    Zaznacz(*s, s->aktPole, Z, Zz, false, std::nullopt, true);
}

// The first Odznacz refuses a bad value. With lPrzywroc the last entered text is restored and
// committed instead; without it the caller gets false.
bool ZatwierdzKomorke(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lPrzywroc) {
    // A refused value never reaches the form through the sheet's closing.
    if (!Odznacz(oSum, oSum.aktPole, Z, Zz)) {
        CPole* p = oSum.PoleNr(oSum.aktPole);
        if (!lPrzywroc || !p) return false;
        p->tresc = p->poptrescwpisana;
        if (!Odznacz(oSum, oSum.aktPole, Z, Zz)) return false;
    }
    return true;
}

// ZAKONCZSUMATOR returns the page field to enter. A 0 result leaves the page's selection as it is,
// since Zaznacz ignores field numbers below 1.
bool ZamknijArkusz(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lPrzywroc) {
    if (!ZatwierdzKomorke(oSum, Z, Zz, lPrzywroc)) return false;
    const int n = oSum.nrglowny;
    const int k = ZAKONCZSUMATOR(oSum, Z, Zz);
    if (F.Zawiera(n)) {
        Formularz& P = *F[static_cast<size_t>(n)];
        Zaznacz(P, k, Z, Zz, false, std::nullopt, true);
        POKAZ(&P, Z, Z ? Z->wybrana : nullptr, false);
    }
    return true;
}

// Excludes control codes below 32, 127 and 128 to 159, and anything from 65536 up.
bool Drukowalny(int k) { return k >= 32 && k < 65536 && k != 127 && !(k >= 128 && k < 160); }

} // namespace wejscie

using namespace wejscie;

// The field-change hook is told the new field and the previous one before aktPole changes. The
// cursor goes after the last character. PoleKursor is LEN + 1, so "12,50" puts it at 6.
Formularz& Zaznacz(Formularz& f, int ktore, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lMysz, std::optional<Punkt> aPos,
                   bool lPokaz) {
    if (ktore < 1 || ktore > f.ilPole) return f;
    CPole* p = f.PoleNr(ktore);
    if (!p) return f;
    if (p->typ < 0) {
        if (lPokaz) POKAZPOLE(&f, Z, Zz, ktore, false);
        f.aktPole = 0;
        return f;
    }
    if (f.NaZmianePola) {
        auto na = f.NaZmianePola;
        na(Nr(f), ktore, f.aktPoleP, Z);
    }
    f.PoleKursor = static_cast<int>(LEN(p->tresc)) + 1;
    f.aktPole = ktore;
    if (lMysz && aPos) {
        MyszkaKlik(f, *aPos, p->typ != PoleTekst, Z, Zz);
        if (ZSumatora(*p)) return f;
    }
    const int t = p->typ;
    const bool liczbowe = t == PoleKwota || t == PoleCalkowita || t == PoleCalkowitaZeZnakiem ||
                          t == PoleKwotaZeZnakiem || t == PoleUlamek;
    // An editable numeric field showing zero is emptied for typing unless it is marked to keep its
    // text.
    if (liczbowe && !p->zachowajPuste && VAL(p->tresc) == 0 && Edytowalne(*p)) {
        p->tresc.clear();
        f.PoleKursor = 1;
    }
    // Both snapshots are taken after any clearing: poptresc detects an unchanged exit, and
    // poptrescwpisana is what a refused value is restored to.
    p->poptresc = p->tresc;
    p->poptrescwpisana = p->tresc;
    if (lPokaz) POKAZPOLE(&f, Z, Zz, ktore, true);

    // Scrolling the field into view, in pixels of the page.
    if (!Z || !oScrH || !oScrV) return f;
    // Page units are scaled to pixels by wX/pX and wY/pY; a sheet's fields are further shifted by
    // the sheet's XX, YY offset.
    double a1x = p->_pos.x * f.wX / f.pX, a1y = p->_pos.y * f.wY / f.pY;
    double a2x = (p->_pos.x + p->_size.szer) * f.wX / f.pX, a2y = (p->_pos.y + p->_size.wys) * f.wY / f.pY;
    if (f.JestSum) {
        a1x += f.XX;
        a2x += f.XX;
        a1y += f.YY;
        a2y += f.YY;
    }
    const double sx = oScrH->getData();
    // The vertical bar's value runs from the bottom, so the visible top is wY minus its value
    // minus the thumb size, never below 0.
    const double sy = std::max(0.0, f.wY - oScrV->getData() - oScrV->RozmiarSuwaka());
    const Rozmiar r = Z->RealSize();
    const double w = r.szer, h = r.wys, g = SCROLLGRUBOSC();
    // A field wholly inside the view, less 2 pixels and the scrollbar thickness on each far side,
    // needs no scrolling.
    if (a1y >= sy && a2y <= sy + h - 2 - g && a1x >= sx && a2x <= sx + w - 2 - g) return f;
    // Margin kept around a scrolled-to field: with g 16 and wX/pX 1 it is 18, so a field above the
    // view ends with its top 21 pixels below the view's top.
    const double m = (2 + g) * f.wX / f.pX;
    double X = sx, Y = sy;
    if (a1y < sy + m) {
        Y = std::max(0.0, a1y - m - 3);
    } else if (a2y > sy + h - (2 + g) - m) {
        Y = a2y - h + (2 + g) + m + 3;
    }
    if (a1x < sx) {
        X = a1x - 3;
    } else if (a2x > sx + w - (2 + g)) {
        // A field narrower than the view is right-aligned with a 3-pixel gap; a wider one is shown
        // from its left edge.
        X = a2x - a1x < w - (2 + g) ? a2x - w + (2 + g) + 3 : a1x - 3;
    }
    oScrH->setData(X);
    oScrV->setData(std::max(0.0, f.wY - Y - oScrV->RozmiarSuwaka()));
    if (lPokaz) {
        POKAZ(&f, Z, Zz, false);
        POKAZPOLE(&f, Z, Zz, ktore, true);
    }
    return f;
}

// Returns true when there is nothing to leave. On a refused value the field stays active, is
// remembered in aktPoleP and a message is shown. Otherwise the second check runs with true before
// the change handler, which may ask for a full redraw.
bool Odznacz(Formularz& f, int ktore, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    if (ktore < 1 || ktore > f.ilPole) return true;
    CPole* p = f.PoleNr(ktore);
    if (!p) return true;
    if (!p->Sprawdz(false)) {
        f.aktPoleP = f.aktPole;
        NIEPOWODZENIE("Wartość nieprawidłowa");
        return false;
    }
    f.aktPole = 0;
    p->Sprawdz(true);
    f.przerysuj = false;
    if (f.Zmiana) {
        auto zmiana = f.Zmiana;
        zmiana(Nr(f), ktore, Z, nullptr);
    }
    if (f.przerysuj) POKAZ(&f, Z, Zz, false);
    else POKAZPOLE(&f, Z, Zz, ktore, false);
    return true;
}

// The action gets the form number, 0 and the previously active field; the field is then entered
// again only if the form survived.
void WykonajAktPole(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    const int n = f.aktPole;
    if (CPole* p = f.PoleNr(n); p && p->bWykonaj) {
        auto akcja = p->bWykonaj;
        akcja(Nr(f), 0, f.aktPoleP);
    }
    // The action may have closed the form, or opened another.
    if (!StronaIstnieje(&f)) return;
    f.aktPole = n;
    f.aktPoleP = n;
    POKAZPOLE(&f, Z, Z ? Z->wybrana : nullptr, n, true);
    Zaznacz(f, n, Z, Zz, false, std::nullopt, true);
}

// Empty handlers make the sheet functions below fall back to the by-kind code.
ObslugaSumatorow& Sumatory() {
    static ObslugaSumatorow o;
    return o;
}

Formularz* ZROBSUMATOR(int nTyp, int nStrona, int nPole) {
    return Sumatory().Zrob ? Sumatory().Zrob(nTyp, nStrona, nPole) : ZrobSumatorWgRodzaju(nTyp, nStrona, nPole);
}

// Order: the installed handler, then the by-kind code, then just clearing the page's sheet flag
// with 0 as the field to enter.
int ZAKONCZSUMATOR(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    if (Sumatory().Zakoncz) return Sumatory().Zakoncz(oSum, Z, Zz);
    if (std::optional<int> k = ZakonczSumatorWgRodzaju(oSum, Z, Zz)) return *k;
    // Without the sheets' own code the page under the sheet is at least freed of it.
    if (F.Zawiera(oSum.nrglowny)) F[static_cast<size_t>(oSum.nrglowny)]->AktSum = false;
    return 0;
}

void ZakonczSumatorJakJest(Formularz& oStrona, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    if (!oStrona.AktSum || !oStrona.FormSum) return;
    // The cell being edited is committed first, so that its value is in the sheet's totals; a
    // refused one goes back to its last accepted text without a message box inside the focus
    // change (the page repairs its own fields silently here too).
    Formularz& oSum = *oStrona.FormSum;
    // A refused cell is silently put back to its last accepted text, so the commit below cannot
    // show a message box inside the focus change.
    if (CPole* p = oSum.PoleNr(oSum.aktPole); p && !p->Sprawdz(false)) p->tresc = p->poptrescwpisana;
    // Committing may run handlers that close or replace the sheet, so the page is checked to still
    // hold this sheet before it is closed.
    if (!ZatwierdzKomorke(oSum, Z, Zz, false) || !oStrona.AktSum || oStrona.FormSum != &oSum) return;
    ZAKONCZSUMATOR(oSum, Z, Zz);
}

// Must run before pages take input, as the page input hooks do nothing until they are set here.
void ZainstalujWejscieStron() {
    ObslugaWejsciaStrony& w = WejscieStrony();
    w.Zaznacz = [](Formularz& f, int n, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lMysz, std::optional<Punkt> pos,
                   bool lPokaz) { Zaznacz(f, n, Z, Zz, lMysz, pos, lPokaz); };
    w.Myszka = [](Formularz& f, int nCo, Punkt pos, FKGrupaZakladek* Z, KanwaStrony* Zz) { Myszka(f, nCo, pos, Z, Zz); };
    w.Klawiatura = [](Formularz& f, int k, FKGrupaZakladek* Z, KanwaStrony* Zz) { return Klawiatura(f, k, Z, Zz); };
    w.ZakonczSumatorJakJest = [](Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz) { ZakonczSumatorJakJest(f, Z, Zz); };
}

// Returns false only when a refused value keeps focus. The page is the one whose tab is selected;
// the last match in F wins. An open sheet is closed first, then the page field is committed and
// entered again so editing goes on.
bool ZatwierdzEdytowanePole() {
    if (!JestFormularz || !ZFormularz || !ZFormularz->wybrana) return true;
    FKGrupaZakladek* Z = ZFormularz;
    KanwaStrony* Zz = Z->wybrana;
    Formularz* strona = nullptr;
    for (size_t i = 1; i <= F.size(); ++i)
        if (F[i] && Z->zakladka(static_cast<int>(i)) == Zz) strona = F[i].get();
    if (!strona) return true;
    if (strona->AktSum && strona->FormSum) {
        if (!ZamknijArkusz(*strona->FormSum, Z, Zz, false)) return false;
        if (!StronaIstnieje(strona)) return true;
    }
    const int n = strona->aktPole;
    if (n < 1 || n > strona->ilPole) return true;
    if (!Odznacz(*strona, n, Z, Zz)) return false;
    if (StronaIstnieje(strona)) Zaznacz(*strona, n, Z, Zz, false, std::nullopt, true);
    return true;
}
