/*
 * Copies of a PowierzchniaOkna go onto the painter a window's paint event lends through
 * MalowanieOkna, or else become rectangles to repaint. MalowanieOkna saves and restores the
 * previous painter and height, so lendings can nest.
 */
#include "platform/gui/PowierzchniaOkna.h"

#include "platform/gui/PowierzchniaOknaQt.h"

#include <QImage>
#include <cmath>

namespace {
QPainter* malarzOkna = nullptr;
int wysokoscOkna = 0;
} // namespace

MalowanieOkna::MalowanieOkna(QPainter& malarz, int wysokosc)
    : poprzedni_(malarzOkna), poprzedniaWysokosc_(wysokoscOkna) {
    malarzOkna = &malarz;
    wysokoscOkna = wysokosc;
}

MalowanieOkna::~MalowanieOkna() {
    malarzOkna = poprzedni_;
    wysokoscOkna = poprzedniaWysokosc_;
}

void PowierzchniaOkna::NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) {
    const QImage& obraz = zrodlo.Obraz();
    const QRect r = ObszarZrodla(obraz, obszar);
    if (r.isEmpty()) return;
    const double x0 = MapujX(x), y0 = MapujY(y);
    if (malarzOkna) {
        // Qt counts rows from the top: a copy at y0 = 10 that is 20 rows high, in a 300-pixel
        // window, starts at row 300 - 10 - 20 = 270.
        malarzOkna->drawImage(QPointF(x0, wysokoscOkna - y0 - r.height()), obraz, r);
        ++kopie_;
        return;
    }
    ++uniewaznienia_;
    if (naUniewaznienie)
        naUniewaznienie({std::floor(x0), std::floor(y0), std::floor(x0) + r.width() - 1, std::floor(y0) + r.height() - 1});
}
