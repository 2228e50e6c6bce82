#pragma once
// The page view in windows: a page canvas that is a window of the strip's place, the scroll bar
// that lies on the shown canvas, and the view's surface that copies the back buffer onto it.
// ZainstalujWidokOkna makes the form framework use them.

#include "forms/page/Widok.h"

#include <memory>

class PlotnoStrony;
class XbpScrollBar;

class KanwaStronyOkna : public KanwaStrony {
public:
    KanwaStronyOkna(Kontrolka& oMiejsce, PunktOkna aPozycja, RozmiarOkna aRozmiar);
    ~KanwaStronyOkna() override;
    bool MaFocus() const override;
    // Gives the canvas the focus; the focus callback runs once, also when the window is not active
    // and the desktop keeps the focus for later.
    void UstawFocus() override;
    void Pokaz() override;
    void Ukryj() override;
    bool Widoczna() const override;
    void UstawRozmiar(RozmiarOkna r) override;
    RozmiarOkna RozmiarKanwy() const override;
    void Odswiez(ProstokatUrz r) override;
    void UstawWskaznik(int nWskaznik) override;
    PlotnoStrony& Okno() { return *plotno_; }

private:
    std::unique_ptr<PlotnoStrony> plotno_;
};

class SuwakFormularzaOkna : public SuwakFormularza {
public:
    explicit SuwakFormularzaOkna(int typ);
    ~SuwakFormularzaOkna() override;
    // Made anew on a canvas when the bar is not there (never made, or gone with its canvas), else
    // moved onto it; shown.
    void Umiesc(KanwaStrony* rodzic, Punkt pos, Rozmiar size, double min, double max, double suwak) override;
    double getData() const override;
    void setData(double n) override;
    double RozmiarSuwaka() const override;
    // The bar's window while it exists.
    XbpScrollBar* Okno() const;

private:
    std::unique_ptr<XbpScrollBar> pasek_;
};

// The view surface copies onto the shown canvas, and the scroll bars are windows.
void ZainstalujWidokOkna();
