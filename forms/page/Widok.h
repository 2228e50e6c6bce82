#pragma once
// The page view: the page canvas, the page strip that owns the canvases, the view's two scroll
// bars and their arithmetic, and the input handling of a page (the input code installs its
// handlers into WejscieStrony()). The windows behind canvases and bars are in WidokOkna.h.

#include "forms/page/Formularz.h"
#include "platform/core/Geometria.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Formularz;
class Kontrolka;

// One page canvas of the strip. The page installs its callbacks here when it is built. The
// defaults keep only the canvas's state (a form opened without windows, as in tests); the
// window of the page view (WidokOkna.h) is a real window.
class KanwaStrony {
public:
    virtual ~KanwaStrony() = default;
    // The canvas has the keyboard focus; give it the focus (its focus callbacks then run).
    virtual bool MaFocus() const = 0;
    virtual void UstawFocus() = 0;
    virtual void Pokaz() { widoczna_ = true; }
    virtual void Ukryj() { widoczna_ = false; }
    virtual bool Widoczna() const { return widoczna_; }
    // Pixels; the canvas lies at the strip's position.
    virtual void UstawRozmiar(RozmiarOkna r) { rozmiar_ = r; }
    virtual RozmiarOkna RozmiarKanwy() const { return rozmiar_; }
    // The rectangle {x1, y1, x2, y2} of the canvas (corners inside) is to be painted again.
    virtual void Odswiez(ProstokatUrz) {}
    // The mouse pointer over the canvas: 0 the arrow, 4 the one shown while the page is dragged.
    virtual void UstawWskaznik(int nWskaznik) { wskaznik = nWskaznik; }
    int wskaznik = 0;

    std::function<void()> setInputFocus, killInputFocus, resize, paint;
    // Mouse events with the position in pixels of the canvas.
    std::function<void(Punkt)> lbClick, lbDown, rbDown, motion, lbUp, lbDblClick;
    // The page whose callbacks are installed (not owned).
    const void* wlasciciel = nullptr;

private:
    bool widoczna_ = false;
    RozmiarOkna rozmiar_;
};

struct PasekZakladek;

// The page strip above the page view: one canvas per page of the open form, the page shown, the
// navigation between pages, and the bar with the form's name, the page counter and the
// attachment panel. The bar's controls belong to the class and are shared by every strip.
class FKGrupaZakladek {
public:
    // A strip without windows: its canvases only keep their state.
    FKGrupaZakladek();
    // A strip in the window area oMiejsce, its canvases at aPozycja, leaving aOdstep free besides
    // the bar (pixels); aOdstepPaneli the gaps before the first panel and between two panels, in
    // logical pixels, {10, 15} when not given. (The original's owner window is not used.)
    FKGrupaZakladek(Kontrolka* oMiejsce, PunktOkna aPozycja, PunktOkna aOdstep,
                    std::optional<std::array<int, 2>> aOdstepPaneli = std::nullopt);
    virtual ~FKGrupaZakladek();
    FKGrupaZakladek(const FKGrupaZakladek&) = delete;
    FKGrupaZakladek& operator=(const FKGrupaZakladek&) = delete;

    Kontrolka* Miejsce = nullptr;
    PunktOkna Pozycja;
    PunktOkna Odstep;
    std::array<int, 2> OdstepPaneli{10, 15};
    // The size of the page area in pixels (dostosuj).
    RozmiarOkna Wielkosc;
    // The canvas shown now (nothing when none) and the canvases of the pages, 1-based.
    KanwaStrony* wybrana = nullptr;
    std::vector<KanwaStrony*> zakladki;
    KanwaStrony* zakladka(int n) const {
        return n >= 1 && n <= static_cast<int>(zakladki.size()) ? zakladki[static_cast<size_t>(n - 1)] : nullptr;
    }

    // The size {width, height} in pixels of every page canvas.
    virtual Rozmiar RealSize() const {
        return {static_cast<double>(Wielkosc.szerokosc), static_cast<double>(Wielkosc.wysokosc)};
    }
    // Shows the form's name; with a page count (not 0) adds the canvases and makes F, Filosc and
    // the page colours anew.
    void formularz(const std::string& cNazwa, std::optional<int> nStron);
    FKGrupaZakladek& dodaj();
    // Numbers the pages and sets the scroll bars to page 1's offsets.
    void utworzono();
    FKGrupaZakladek& ustawAktywna(KanwaStrony* oZakladka);
    FKGrupaZakladek& pierwsza();
    FKGrupaZakladek& poprzednia();
    FKGrupaZakladek& nastepna();
    FKGrupaZakladek& ostatnia();
    // Destroys every canvas and hides the bar.
    FKGrupaZakladek& usunWszystkie();
    // The 1-based number of the page shown; 1 when none is.
    int NumerWybranejZakladki() const;
    // Lays out the bar, the canvases and the panels.
    FKGrupaZakladek& dostosuj();
    // Shows and arms the attachment panel: copy nKopia (from 0) of nKopii; the actions move to
    // the previous or next copy and attach a new one, which nMaks copies forbid.
    void deklaracja(int nKopia, int nKopii, std::function<void()> bPoprzedni, std::function<void()> bNastepny,
                    std::function<void()> bDolacz, int nMaks = 99);

    // The shared bar; nothing before the first strip in a window.
    static PasekZakladek* Pasek();
    // Destroys the shared bar (before the window it lies in goes).
    static void ZwolnijPasek();

protected:
    // A new canvas for page n: a window in Miejsce, or a plain canvas without one.
    virtual std::unique_ptr<KanwaStrony> NowaKanwa();

private:
    void UstawLicznikStron();
    std::vector<std::unique_ptr<KanwaStrony>> kanwy_;
};

// The plain canvas of a strip without windows: the focus moves among such canvases as the
// desktop moves it among windows (the one losing it hears first).
class KanwaBezOkna : public KanwaStrony {
public:
    ~KanwaBezOkna() override;
    bool MaFocus() const override;
    void UstawFocus() override;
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
        (void)rodzic, (void)pos, (void)size;
        zakresMin = min;
        zakresMax = max;
        rozmiarSuwaka = suwak;
        setData(pozycja);
    }
    virtual double getData() const { return pozycja; }
    // Kept within the range.
    virtual void setData(double n) { pozycja = std::max(zakresMin, std::min(n, std::max(zakresMin, zakresMax))); }
    virtual double RozmiarSuwaka() const { return rozmiarSuwaka; }
    double ZakresMin() const { return zakresMin; }
    double ZakresMax() const { return zakresMax; }
    // The bar's message {position, command} (commands as XbpScrollBar gives them).
    std::function<void(double pozycja, int polecenie)> scroll;

protected:
    double pozycja = 0, zakresMin = 0, zakresMax = 1e9, rozmiarSuwaka = 0;
};

// Where the bars and the page view lie on a canvas of the page area (w, h) for a page of wX by
// wY pixels, with bars t thick: W = w - 2 - t and H = h - 2 - t are the scroll boxes.
struct GeometriaWidoku {
    double W = 0, H = 0;
    Punkt posH, posV;
    Rozmiar rozmiarH, rozmiarV;
    double maxH = 0, maxV = 0; // the ranges run from 0
    ProstokatUrz widok;        // the page view, corners inside
    bool operator==(const GeometriaWidoku&) const = default;
};
GeometriaWidoku ObliczGeometrieWidoku(Rozmiar aRealSize, double wX, double wY, double t);
// The vertical bar counts from the top of the page, the page's Y from its bottom.
double PozycjaSuwakaPionowego(double wY, double Y, double nSuwak);
double YZSuwakaPionowego(double wY, double nPozycja, double nSuwak);

// A scroll command that shows the page at the bars' new place (3, 4, 6, 7); the others (a step,
// a drag in progress) repaint nothing.
bool PolecenieOdswieza(int nPolecenie);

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

// The page strip of a form being opened, in ZFormularz: in the main window's drawing area when
// there is one (MiejsceStron), else without windows.
void TWORZGRUPEZAKLADEK();
extern std::function<Kontrolka*()> MiejsceStron;
// Destroys the strips and the shared bar (the main window is about to go).
void ZwolnijGrupyZakladek();

// The page view: a whole page, or one field, shown from the back buffer; the bars placed and set.
void POKAZ(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lRysuj);
void POKAZPOLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz, int nPole, bool lAktywne);
void SCROLLE(Formularz* oF, FKGrupaZakladek* Z, KanwaStrony* Zz);
void SCROLLEUSTAW(Formularz* oF);
void POKAZCZEKANIE(FKGrupaZakladek* Z, KanwaStrony* Zz);
// The scroll callbacks of the two bars: the message {position, command}.
void SCROLLH(double nPozycja, int nPolecenie, Formularz* oF, FKGrupaZakladek* Z);
void SCROLLV(double nPozycja, int nPolecenie, Formularz* oF, FKGrupaZakladek* Z);
