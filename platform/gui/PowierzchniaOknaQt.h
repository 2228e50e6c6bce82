#pragma once
// For platform code only: a window's paint event lends its painter to the page view's surface.

#include "platform/gui/Powierzchnia.h"

#include <QPainter>
#include <QRect>

// While it lives, every copy of a PowierzchniaOkna goes onto this painter of a window of the
// given height (pixels).
class MalowanieOkna {
public:
    MalowanieOkna(QPainter& malarz, int wysokosc);
    ~MalowanieOkna();
    MalowanieOkna(const MalowanieOkna&) = delete;
    MalowanieOkna& operator=(const MalowanieOkna&) = delete;

private:
    QPainter* poprzedni_;
    int poprzedniaWysokosc_;
};

// The source rectangle of a copy (y up, corners of the low edges inside) as Qt's rectangle of the
// image, clipped to it.
QRect ObszarZrodla(const QImage& obraz, ProstokatUrz o);
