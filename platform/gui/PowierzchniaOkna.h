#pragma once
// The page view's surface: back-buffer pixels copied onto the window that shows the page. Qt
// paints a window only inside its paint event, so a copy asked for outside one only marks its
// rectangle of the window to be painted again; the window's paint event then asks for the copy
// again, and inside the paint event the copy goes onto the window. Units are the window's pixels
// from its lower-left corner; only copies reach a window, nothing is drawn on it directly.

#include "platform/gui/Powierzchnia.h"

#include <functional>

class PowierzchniaOkna : public PowierzchniaRysunku {
public:
    // Outside a paint event: the rectangle {x1, y1, x2, y2} (corners inside) to paint again.
    std::function<void(ProstokatUrz)> naUniewaznienie;
    // Copies put onto a window, and rectangles marked, so far.
    long Kopie() const { return kopie_; }
    long Uniewaznienia() const { return uniewaznienia_; }

protected:
    void NaLinie(double, double, double, double) override {}
    void NaProstokat(double, double, double, double, TrybProstokata) override {}
    void NaTekst(double, double, std::string_view) override {}
    void NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) override;

private:
    long kopie_ = 0, uniewaznienia_ = 0;
};
