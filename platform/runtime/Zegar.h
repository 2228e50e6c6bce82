#pragma once
// The program's clock: every "today" and "now" of the program reads it, so a test can stop it at
// a chosen moment and get the same dates, times and signing times on every machine.

#include <chrono>
#include <string>

using ChwilaZegara = std::chrono::system_clock::time_point;

// Now: the system clock, or the moment a test stopped the clock at.
ChwilaZegara Teraz();

// The local calendar time of a moment (of now when none is given).
struct CzasLokalny {
    int rok = 0, miesiac = 0, dzien = 0;
    int godzina = 0, minuta = 0, sekunda = 0;
};
CzasLokalny CzasLokalnyChwili(ChwilaZegara chwila);
inline CzasLokalny CzasLokalnyTeraz() { return CzasLokalnyChwili(Teraz()); }

// Stops the clock at a moment, or at a local date and time; PuscZegar lets it run again.
void ZatrzymajZegar(ChwilaZegara chwila);
void ZatrzymajZegar(int rok, int miesiac, int dzien, int godzina = 12, int minuta = 0, int sekunda = 0);
void PuscZegar();
bool ZegarZatrzymany();

// Stops the clock for the life of a scope (a test's case) and lets it run again afterwards.
class ZatrzymanyZegar {
public:
    explicit ZatrzymanyZegar(ChwilaZegara chwila) { ZatrzymajZegar(chwila); }
    ZatrzymanyZegar(int rok, int miesiac, int dzien, int godzina = 12, int minuta = 0, int sekunda = 0) {
        ZatrzymajZegar(rok, miesiac, dzien, godzina, minuta, sekunda);
    }
    ~ZatrzymanyZegar() { PuscZegar(); }
    ZatrzymanyZegar(const ZatrzymanyZegar&) = delete;
    ZatrzymanyZegar& operator=(const ZatrzymanyZegar&) = delete;
};
