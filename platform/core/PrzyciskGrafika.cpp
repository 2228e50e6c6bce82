/*
 * Implements the two picture buttons. PrzyciskGrafika loads both bitmaps once and, when enable or
 * disable really changes its state, swaps the shown caption and counts the swap. Its panel's click
 * goes through lbClick, which runs activate only while the button is enabled.
 * PrzyciskPrzezroczystyZIkona puts one or two RYSUNEK pictures on a transparent panel and toggles
 * their visibility with its state. A click on the panel or a press on the picture both reach
 * clicked.
 */
#include "platform/core/PrzyciskGrafika.h"

PrzyciskGrafika::PrzyciskGrafika(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize, std::pair<int, int> caption,
                                 std::optional<double> xSkala)
    : XbpStaticScalable(oParent, aPos, aSize), aCaption(caption) {
    oBmpEnabled = BITMAPA(aCaption.first, xSkala);
    oBmpDisabled = BITMAPA(aCaption.second, xSkala);
    setColorBG(KolorOKodzie(KolorTlaDialogu));
    // The picture is scaled by the panel only when the loader scaled it in software.
    if (oBmpEnabled.SoftwareScaled) skalujObraz(true);
    setCaption(oBmpEnabled);
    ustawWskaznikRaczki();
    // The panel's own click runs the button's rule, never an owner's click callback.
    XbpStatic::lbClick = [this] { lbClick(); };
}

PrzyciskGrafika& PrzyciskGrafika::enable() {
    // Repeating a call changes nothing: enable, disable, disable leaves zmianyObrazu at 2.
    if (!lIsEnabled) {
        lIsEnabled = true;
        setCaption(oBmpEnabled);
        ++zmianyObrazu_;
    }
    return *this;
}

PrzyciskGrafika& PrzyciskGrafika::disable() {
    if (lIsEnabled) {
        lIsEnabled = false;
        setCaption(oBmpDisabled);
        ++zmianyObrazu_;
    }
    return *this;
}

PrzyciskGrafika& PrzyciskGrafika::lbClick() {
    if (isEnabled() && activate) activate();
    return *this;
}

PrzyciskPrzezroczystyZIkona::PrzyciskPrzezroczystyZIkona(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize,
                                                         std::variant<int, std::pair<int, int>> xIkona,
                                                         std::optional<PunktOkna> aIkonaPos)
    : XbpStaticScalable(oParent, aPos, aSize) {
    PunktOkna poz = aIkonaPos.value_or(PunktOkna{5, 5});
    if (auto* jeden = std::get_if<int>(&xIkona)) {
        Ikona = std::make_unique<RYSUNEK>(*this, poz, *jeden, true);
    } else {
        auto para = std::get<std::pair<int, int>>(xIkona);
        Ikona = std::make_unique<RYSUNEK>(*this, poz, para.first, true);
        IkonaDisable = std::make_unique<RYSUNEK>(*this, poz, para.second, true);
        // The button starts enabled, so the disabled picture starts hidden on the same spot.
        IkonaDisable->hide();
    }
    // A press on the picture also counts as a click, not only a click on the bare panel.
    Ikona->lbDown = [this] { clicked(); };
    XbpStatic::lbClick = [this] { clicked(); };
    setColorBG(KolorOKodzie(KolorPrzezroczysty));
}

PrzyciskPrzezroczystyZIkona::~PrzyciskPrzezroczystyZIkona() = default;

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::disable() {
    // With a single picture only the flag changes and the picture stays as it is.
    if (IkonaDisable) {
        IkonaDisable->show();
        Ikona->hide();
    }
    lEnabled = false;
    return *this;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::enable() {
    if (IkonaDisable) {
        Ikona->show();
        IkonaDisable->hide();
    }
    lEnabled = true;
    return *this;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::clicked() {
    if (lEnabled && activate) activate(*this);
    return *this;
}
