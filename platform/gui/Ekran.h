#pragma once
// The display: its DPI scale as the core library's DPISCALE gives it, and the desktop's size.
//
// Qt lays windows out in logical pixels and scales them to the device itself, so the program's
// pixel sizes are logical pixels and DPISCALE's factor is 1: a size scaled by it is the size Qt
// is given. Back buffers are painted at that logical size.

class SkalaDPI {
public:
    double nScale = 1.0;
    double Scale(double n) const { return n * nScale; }
    double descale(double n) const { return nScale != 0 ? n / nScale : n; }
};
SkalaDPI& DPISCALE();

// The width of the desktop in logical pixels (1280 when there is no screen).
int SzerokoscPulpitu();
