#include "platform/runtime/Liczby.h"

#include <cmath>
#include <cstdio>

namespace {
double Potega10(int n) {
    double p = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) p *= 10.0;
    return n < 0 ? 1.0 / p : p;
}
// A product that lies a few units in the last place off a half (2.675 * 100 = 267.49999999999997)
// is meant to be the half. Fifteen significant digits are all a double carries of a decimal
// amount, so reading the product back at that precision drops the representation error and
// nothing else, whatever the magnitude.
double BezBleduReprezentacji(double s) {
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", s);
    return std::strtod(b, nullptr);
}
} // namespace

double ZaokraglijDziesietnie(double n, int miejsca) {
    if (!std::isfinite(n)) return n;
    double p = Potega10(miejsca);
    double w = std::round(BezBleduReprezentacji(n * p)) / p;
    return w == 0.0 ? 0.0 : w; // never a negative zero in a text
}

double ZaokraglijDziesietnieWDol(double n, int miejsca) {
    if (!std::isfinite(n)) return n;
    double p = Potega10(miejsca);
    double w = std::trunc(BezBleduReprezentacji(n * p)) / p;
    return w == 0.0 ? 0.0 : w;
}

double VAL(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool ujemna = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        ujemna = t[i] == '-';
        ++i;
    }
    double w = 0.0;
    bool kropka = false;
    std::string cyfry;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            cyfry.push_back(c);
        } else if (c == '.' && !kropka) {
            kropka = true;
            cyfry.push_back('.');
        } else {
            break;
        }
    }
    if (cyfry.empty() || cyfry == ".") return 0.0;
    // strtod on the collected digits reads exactly as a literal would, without locale surprises.
    w = std::strtod(cyfry.c_str(), nullptr);
    return ujemna ? -w : w;
}

std::string LiczbaNaTekst(double n, int miejsca) {
    if (miejsca < 0) miejsca = 0;
    double z = ZaokraglijDziesietnie(n, miejsca);
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", miejsca, z);
    std::string w = b;
    if (w[0] == '-') { // "-0.00" after rounding a tiny negative
        bool zero = true;
        for (char c : w)
            if (c >= '1' && c <= '9') zero = false;
        if (zero) w.erase(0, 1);
    }
    return w;
}

std::string STR(double n, int dlugosc, int miejsca) {
    std::string w = LiczbaNaTekst(n, miejsca);
    if (dlugosc <= 0) return w;
    if (static_cast<int>(w.size()) > dlugosc) return std::string(static_cast<size_t>(dlugosc), '*');
    return std::string(static_cast<size_t>(dlugosc) - w.size(), ' ') + w;
}

std::string STRZERO(double n, int dlugosc, int miejsca) {
    std::string w = STR(n, dlugosc, miejsca);
    if (!w.empty() && w[0] == '*') return w;
    bool ujemna = w.find('-') != std::string::npos;
    for (char& c : w)
        if (c == ' ' || c == '-') c = '0';
    if (ujemna) w[0] = '-';
    return w;
}
