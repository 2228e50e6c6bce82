#pragma once
// Picture buttons: PrzyciskGrafika shows one of two pictures by its own enabled state and runs its
// action on a left click while enabled; PrzyciskPrzezroczystyZIkona is a transparent panel with a
// picture (one, or one per state) whose action receives the button.

#include "platform/core/Kontrolki.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class PrzyciskGrafika : public XbpStaticScalable {
public:
    // aCaption: {enabled picture, disabled picture}; xSkala goes to the bitmap loader unchanged.
    PrzyciskGrafika(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize, std::pair<int, int> aCaption,
                    std::optional<double> xSkala = std::nullopt);

    PrzyciskGrafika& enable();
    PrzyciskGrafika& disable();
    bool isEnabled() const { return lIsEnabled; }
    PrzyciskGrafika& lbClick();
    void tabStop(bool) {} // a picture panel never takes the keyboard focus

    std::function<void()> activate;
    const std::pair<int, int>& caption() const { return aCaption; }
    // How many times the shown picture was switched (a test sees that a repeated call leaves it).
    int zmianyObrazu() const { return zmianyObrazu_; }

private:
    std::pair<int, int> aCaption;
    bool lIsEnabled = true;
    BITMAPA oBmpEnabled;
    BITMAPA oBmpDisabled;
    int zmianyObrazu_ = 0;
};

class PrzyciskPrzezroczystyZIkona : public XbpStaticScalable {
public:
    // xIkona: one picture, or {enabled, disabled}; aIkonaPos {5, 5} when not given.
    PrzyciskPrzezroczystyZIkona(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize,
                                std::variant<int, std::pair<int, int>> xIkona,
                                std::optional<PunktOkna> aIkonaPos = std::nullopt);
    ~PrzyciskPrzezroczystyZIkona() override;

    PrzyciskPrzezroczystyZIkona& enable();
    PrzyciskPrzezroczystyZIkona& disable();
    PrzyciskPrzezroczystyZIkona& clicked();
    bool isEnabled() const { return lEnabled; }
    RYSUNEK& ikona() { return *Ikona; }
    RYSUNEK* ikonaWylaczona() { return IkonaDisable.get(); }

    std::function<void(PrzyciskPrzezroczystyZIkona&)> activate;

private:
    std::unique_ptr<RYSUNEK> Ikona;
    std::unique_ptr<RYSUNEK> IkonaDisable;
    bool lEnabled = true;
};
