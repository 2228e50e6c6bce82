/*
 * Builds the button strip. The constructor makes it as wide as the parent and one button high.
 * dodaj creates each button at the current dlugoscPrzycisku and stores its help topic in a
 * parallel vector. rozmiesc sets the strip's height and places the buttons row by row. przycisk
 * and pomoc index both vectors by the same 1-based number.
 */
#include "platform/core/PasekPrzyciskow.h"

#include <algorithm>

PasekPrzyciskow::PasekPrzyciskow(Kontrolka& rodzic)
    : XbpStaticScalable(rodzic, PunktOkna{0, Margines}, RozmiarOkna{rodzic.currentSize().szerokosc, WysokoscPrzycisku}) {
    show();
}

PasekPrzyciskow::~PasekPrzyciskow() = default;

PRZYCISKZIKONA& PasekPrzyciskow::dodaj(const std::string& cNapis, int nIkona, int nPomoc, std::function<void()> akcja) {
    // The button gets no position here; rozmiesc places it.
    auto p = std::make_unique<PRZYCISKZIKONA>(*this, std::nullopt, RozmiarOkna{dlugoscPrzycisku, WysokoscPrzycisku},
                                              cNapis, nIkona);
    p->activate = std::move(akcja);
    przyciski_.push_back(std::move(p));
    pomoc_.push_back(nPomoc);
    return *przyciski_.back();
}

void PasekPrzyciskow::rozmiesc(int nWRzedzie) {
    const int n = liczbaPrzyciskow();
    const int wRzedzie = std::max(1, nWRzedzie);
    // The row count rounds up: 7 buttons at 3 to a row give 3 rows. With no buttons, the strip
    // still keeps the height of one row.
    const int rzedow = n == 0 ? 1 : (n + wRzedzie - 1) / wRzedzie;
    const int wysokosc = rzedow * WysokoscPrzycisku + (rzedow - 1) * Odstep;
    const int szerokosc = currentSize().szerokosc;
    setPosAndSize(PunktOkna{0, Margines}, RozmiarOkna{szerokosc, wysokosc}, false);
    for (int r = 0; r < rzedow; ++r) {
        const int od = r * wRzedzie;
        const int ile = std::min(wRzedzie, n - od);
        int dlugosc = 0;
        for (int i = 0; i < ile; ++i) dlugosc += przyciski_[od + i]->currentSize().szerokosc;
        // Three 100-wide buttons with two gaps of 5 take 310. On a 400-wide strip, that row starts
        // at x 45.
        dlugosc += (ile - 1) * Odstep;
        int x = std::max(0, (szerokosc - dlugosc) / 2);
        // y grows upward from the strip's bottom, so row 0 gets the largest y. With 2 rows the
        // height is 55: row 0 sits at 30 and row 1 at 0.
        const int y = wysokosc - (r + 1) * WysokoscPrzycisku - r * Odstep;
        for (int i = 0; i < ile; ++i) {
            PRZYCISKZIKONA& p = *przyciski_[od + i];
            p.setPos(PunktOkna{x, y}, false);
            x += p.currentSize().szerokosc + Odstep;
        }
    }
}

PRZYCISKZIKONA* PasekPrzyciskow::przycisk(int n) const {
    return n >= 1 && n <= liczbaPrzyciskow() ? przyciski_[n - 1].get() : nullptr;
}

int PasekPrzyciskow::pomoc(int n) const { return n >= 1 && n <= liczbaPrzyciskow() ? pomoc_[n - 1] : 0; }
