#pragma once
// A page painted at zoom 1.5 with its fields into a PNG, as the docs' pictures of the pages are made.

#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "platform/gui/Powierzchnia.h"

#include <string>

inline bool ZapiszObrazStrony(Formularz& f, const std::string& png) {
    const double wX = f.wX, wY = f.wY, X = f.X, Y = f.Y;
    PowierzchniaRysunku* cel = f.oPSForm;
    f.wX = 1200;
    f.wY = 1684.5;
    f.X = f.Y = 0;
    PowierzchniaObrazu bufor(1200, 1685);
    bufor.Wyczysc(Kolor(KolorBialy));
    f.oPSForm = &bufor;
    f.Tlo(f);
    for (int k = 1; k <= f.ilPole; ++k) f.RysujPoleEx(k, false, false);
    f.oPSForm = cel;
    f.wX = wX;
    f.wY = wY;
    f.X = X;
    f.Y = Y;
    return bufor.ZapiszPng(png);
}
