#include "platform/core/DpiSkala.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int DpiScale::Scale(int n) const { return static_cast<int>(std::lround(n * nScale)); }
double DpiScale::Scale(double n) const { return n * nScale; }
Punkt DpiScale::Scale(Punkt p) const { return {Scale(p.x), Scale(p.y)}; }
Rozmiar DpiScale::Scale(Rozmiar r) const { return {Scale(r.szerokosc), Scale(r.wysokosc)}; }
int DpiScale::descale(int n) const {
    return nScale > 0 ? static_cast<int>(std::lround(n / nScale)) : n;
}
Punkt DpiScale::descale(Punkt p) const { return {descale(p.x), descale(p.y)}; }
Rozmiar DpiScale::descale(Rozmiar r) const { return {descale(r.szerokosc), descale(r.wysokosc)}; }

double DpiScale::SystemScale() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

DpiScale& DPISCALE() {
    static DpiScale d;
    return d;
}
