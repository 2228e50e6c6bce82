#pragma once
// The controls of the page view and of the strip above it: the page canvas (a plain window that
// shows a page and takes the page's keyboard focus and mouse), the scroll bar, and the read-only
// text field of the strip. Sizes and positions are pixels from the lower-left corner, as for
// every plain control; the text field is DPI-aware (logical pixels).

#include "platform/core/Kontrolki.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A page canvas: created invisible, without a tab stop. Qt paints a window only inside its paint
// event, so the paint callback runs there, and the page view's surface (PowierzchniaOkna) copies
// onto the canvas while it runs.
class PlotnoStrony : public Kontrolka {
public:
    PlotnoStrony(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~PlotnoStrony() override;

    std::function<void()> paint, resize, setInputFocus, killInputFocus;
    // The pointer's position in pixels of the canvas, from its lower-left pixel.
    std::function<void(PunktOkna)> lbClick, lbDown, rbDown, motion, lbUp, lbDblClick;

    bool hasInputFocus() const;
    // Asks the desktop for the keyboard focus; false when the window is not active and the focus
    // could not be given now (the focus callback has not run then).
    bool setInputFocusTo();
    // Marks the rectangle {x1, y1, x2, y2} (corners inside, y up) to be painted again.
    void invalidateRect(int x1, int y1, int x2, int y2);
    using Kontrolka::invalidateRect;
    // Paints the canvas now, as the desktop would for an uncovered window (tests, benchmarks).
    void paintNow();
};

// The scroll bar: kind 1 horizontal, 2 vertical. The position runs over the whole range
// {min, max}; the scroll box is scrollBoxSize long in the units of the range. The scroll
// callback gets the message {position, command}: 1 one step back, 2 one step forward, 3 one
// page back, 4 one page forward, 5 the box is being dragged, 6 the drag has ended, 7 scrolling
// has ended.
class XbpScrollBar : public Kontrolka {
public:
    XbpScrollBar(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int typ);
    ~XbpScrollBar() override;

    int type() const { return typ_; }
    void setRange(int min, int max);
    int rangeMin() const;
    int rangeMax() const;
    void setScrollBoxSize(int n);
    int scrollBoxSize() const;
    // Kept inside the range; false when the bar is gone.
    bool setData(int n);
    int getData() const;
    std::function<void(int pozycja, int polecenie)> scroll;
    // What a user's action on the bar does: the position moved as the command says, then the
    // command reported (tests drive the bar with it).
    void wykonaj(int polecenie);

private:
    int typ_;
};

// POLETEKSTOWE of the strip: a one-line text field. Alignment 3 centres the text.
class POLETEKSTOWE : public Kontrolka {
public:
    POLETEKSTOWE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nMaksDlugosc, int nWyrownanie = 0);
    ~POLETEKSTOWE() override;
    void setData(const std::string& tekst);
    std::string getData() const;
    // A disabled field only shows its text.
    void disable();
    void enable();
    bool isEnabled() const;
    // The library's mark of a required value (a red frame), also of a value that failed its check.
    void wymagane(bool tak = true);
    bool czyWymagane() const;
};

// What a control shows, painted as the desktop would paint it (its paint events run): for tests,
// the screenshot tool and benchmarks.
struct ObrazKontrolki {
    int szerokosc = 0, wysokosc = 0;
    std::vector<uint32_t> piksele; // 0xRRGGBB, rows from the top
    // Column x, row y counted from the bottom.
    uint32_t Piksel(int x, int y) const;
    bool ZapiszPng(const std::string& sciezka) const;
};
ObrazKontrolki ZrzutKontrolki(const Kontrolka& k);
