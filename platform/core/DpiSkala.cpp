/*
 * Converts lengths, points and sizes between logical pixels and scaled pixels by multiplying or
 * dividing by nScale, rounding integers to the nearest value. DPISCALE returns the single shared
 * instance.
 */
#include "platform/core/DpiSkala.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int DpiScale::Scale(int n) const { return static_cast<int>(std::lround(n * nScale)); }
double DpiScale::Scale(double n) const { return n * nScale; }
PunktOkna DpiScale::Scale(PunktOkna p) const { return {Scale(p.x), Scale(p.y)}; }
RozmiarOkna DpiScale::Scale(RozmiarOkna r) const { return {Scale(r.szerokosc), Scale(r.wysokosc)}; }
int DpiScale::descale(int n) const {
    // A non-positive factor leaves the value as is; with nScale 1.5, 30 descales to 20.
    return nScale > 0 ? static_cast<int>(std::lround(n / nScale)) : n;
}
PunktOkna DpiScale::descale(PunktOkna p) const { return {descale(p.x), descale(p.y)}; }
RozmiarOkna DpiScale::descale(RozmiarOkna r) const { return {descale(r.szerokosc), descale(r.wysokosc)}; }

double DpiScale::SystemScale() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

DpiScale& DPISCALE() {
    static DpiScale d;
    return d;
}
