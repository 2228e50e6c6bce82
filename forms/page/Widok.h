#pragma once
// What a page needs of the window it is shown in: the page canvas, the page strip that owns the
// canvases, the view's two scroll bars, and the input handling of a page. The windows themselves
// belong to the main window and the page strip, which come later on the road; they implement
// these, and the input code installs its handlers into WejscieStrony().

#include "forms/page/Formularz.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Formularz;

// One page canvas of the strip. The page installs its callbacks here when it is built.
class KanwaStrony {
public:
    virtual ~KanwaStrony() = default;
    // The canvas has the keyboard focus; give it the focus (its focus callbacks then run).
    virtual bool MaFocus() const = 0;
    virtual void UstawFocus() = 0;
    // The mouse pointer over the canvas: 0 the arrow, 4 the one shown while the page is dragged.
    virtual void UstawWskaznik(int nWskaznik) { wskaznik = nWskaznik; }
    int wskaznik = 0;

    std::function<void()> setInputFocus, killInputFocus, resize, paint;
    // Mouse events with the position in pixels of the canvas.
    std::function<void(Punkt)> lbClick, lbDown, rbDown, motion, lbUp, lbDblClick;
    // The page whose callbacks are installed (not owned).
    const void* wlasciciel = nullptr;
};

// The page strip above the view: one canvas per page of the open form.
class FKGrupaZakladek {
public:
    virtual ~FKGrupaZakladek() = default;
    // The size {width, height} in pixels of every page canvas.
    virtual Rozmiar RealSize() const = 0;
    // The canvas shown now (nothing when none) and the canvases of the pages, 1-based.
    KanwaStrony* wybrana = nullptr;
    std::vector<KanwaStrony*> zakladki;
    // Shows canvas k in place of the one shown and gives it the input focus (the canvas that had
    // it loses it, so its page is committed and the new page enters its pending field).
    virtual void ustawAktywna(KanwaStrony* k) {
        if (!k) return;
        wybrana = k;
        k->UstawFocus();
    }
    KanwaStrony* zakladka(int n) const {
        return n >= 1 && n <= static_cast<int>(zakladki.size()) ? zakladki[static_cast<size_t>(n - 1)] : nullptr;
    }
};

// A scroll bar of the page view. The default keeps only its numbers (for a form opened without
// windows, as in tests); the page view's own bar places itself on the canvas as well.
class SuwakFormularza {
public:
    explicit SuwakFormularza(int typ) : typ(typ) {}
    virtual ~SuwakFormularza() = default;
    int typ; // 1 horizontal, 2 vertical
    // Puts the bar onto the canvas at the position with the size, range and scroll-box size.
    virtual void Umiesc(KanwaStrony* rodzic, Punkt pos, Rozmiar size, double min, double max, double suwak) {
        zakresMin = min;
        zakresMax = max;
        rozmiarSuwaka = suwak;
        setData(pozycja);
    }
    virtual double getData() const { return pozycja; }
    // Kept within the range.
    virtual void setData(double n) { pozycja = std::max(zakresMin, std::min(n, std::max(zakresMin, zakresMax))); }
    virtual double RozmiarSuwaka() const { return rozmiarSuwaka; }

protected:
    double pozycja = 0, zakresMin = 0, zakresMax = 1e9, rozmiarSuwaka = 0;
};

// The input handling of a page, installed by the input code. Unset handlers do nothing.
struct ObslugaWejsciaStrony {
    // Enters field n (0 or a number that is no field: none); lMysz with the click's position.
    std::function<void(Formularz&, int n, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lMysz, std::optional<Punkt> pos,
                       bool lKlawiatura)>
        Zaznacz;
    // Mouse event 1 click, 2 press, 3 move, 4 release.
    std::function<void(Formularz&, int nZdarzenie, Punkt pos, FKGrupaZakladek* Z, KanwaStrony* Zz)> Myszka;
    std::function<bool(Formularz&, int nKlawisz, FKGrupaZakladek* Z, KanwaStrony* Zz)> Klawiatura;
    // Closes a summing sheet open over the page, keeping its values.
    std::function<void(Formularz&, FKGrupaZakladek* Z, KanwaStrony* Zz)> ZakonczSumatorJakJest;
};
ObslugaWejsciaStrony& WejscieStrony();

// Run by the main window when it gains the focus; every page built replaces it.
extern std::function<void()> NaFocusOknaGlownego;

// The scroll-bar thickness in pixels.
double SCROLLGRUBOSC();

// The page view: a whole page, or one field, shown from the back buffer; the bars placed and set.
void POKAZ(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lRysuj);
void POKAZPOLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, int nPole, bool lAktywne);
void SCROLLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz);
void SCROLLEUSTAW(Formularz* oF);
void POKAZCZEKANIE(FKGrupaZakladek* Z, KanwaStrony* Zz);
