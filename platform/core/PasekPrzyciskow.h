#pragma once
// The core library's button strip: a row (or rows) of icon buttons along the bottom of a window's
// drawing area. Buttons are added in order with their caption, icon, help topic and action, then
// rozmiesc lays them out. A button's keyboard shortcut (skrotKlawiszowy) presses it from anywhere
// in its window.

#include "platform/core/OknoModalne.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PasekPrzyciskow : public XbpStaticScalable {
public:
    // Along the bottom of the parent, as wide as it; rozmiesc gives it its height.
    explicit PasekPrzyciskow(Kontrolka& rodzic);
    ~PasekPrzyciskow() override;

    // The length of every button added from now on, logical pixels.
    int dlugoscPrzycisku = 100;
    // The button height and the gaps between buttons and rows.
    static constexpr int WysokoscPrzycisku = 25;
    static constexpr int Odstep = 5;
    // The strip's distance from the bottom of its parent.
    static constexpr int Margines = 10;

    // Adds a button; nPomoc is the help topic (0 none). The strip owns it.
    PRZYCISKZIKONA& dodaj(const std::string& cNapis, int nIkona, int nPomoc, std::function<void()> akcja);
    // Lays the buttons out nWRzedzie to a row, each row centred, the first row on top; the strip
    // then stands Margines above the parent's bottom and is as high as its rows.
    void rozmiesc(int nWRzedzie);

    int liczbaPrzyciskow() const { return static_cast<int>(przyciski_.size()); }
    // From 1, in the order added; nullptr beyond.
    PRZYCISKZIKONA* przycisk(int n) const;
    int pomoc(int n) const;

private:
    std::vector<std::unique_ptr<PRZYCISKZIKONA>> przyciski_;
    std::vector<int> pomoc_;
};
