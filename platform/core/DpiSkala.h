#pragma once
// DPISCALE of the core library: the one factor between the logical pixels that the DPI-aware
// windows take and the pixels of the plain controls. Qt already scales every window by the
// screen's pixel ratio, so the factor is 1 while the system's setting is followed; a factor set by
// hand enlarges the DPI-aware windows on top of Qt's scaling (docs/dpi.md).

#include "platform/core/Geometria.h"

class DpiScale {
public:
    double nScale = 1.0;
    bool lUseSystemSettings = true;

    int Scale(int n) const;
    double Scale(double n) const;
    PunktOkna Scale(PunktOkna p) const;
    RozmiarOkna Scale(RozmiarOkna r) const;
    int descale(int n) const;
    PunktOkna descale(PunktOkna p) const;
    RozmiarOkna descale(RozmiarOkna r) const;
    // The screen's own ratio of device pixels to Qt's pixels; Qt applies it, nothing else does.
    double SystemScale() const;
};

DpiScale& DPISCALE();
