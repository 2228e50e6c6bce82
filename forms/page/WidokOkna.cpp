/*
 * Puts the page canvas and the scroll bar of the page view on real windows. KanwaStronyOkna owns a
 * PlotnoStrony window and passes its events on to the callbacks a page installs, turning window
 * points into Punkt. SuwakFormularzaOkna makes its XbpScrollBar the first time it is placed on a
 * windowed canvas, and falls back to the base class's numbers while it has no live window.
 * ZainstalujWidokOkna hands the framework factories for these windowed surfaces and bars, and
 * sends each invalidated rectangle of the surface to the canvas shown in ZFormularz.
 */
#include "forms/page/WidokOkna.h"

#include "forms/page/GlobalneStron.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/PowierzchniaOkna.h"

#include <cmath>

namespace {
Punkt NaPunkt(PunktOkna p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
// Rounds to the nearest whole pixel, halves away from zero: 20.5 gives 21.
int Piksele(double n) { return static_cast<int>(std::lround(n)); }
} // namespace

// ---- the canvas

KanwaStronyOkna::KanwaStronyOkna(Kontrolka& oMiejsce, PunktOkna aPozycja, RozmiarOkna aRozmiar)
    : plotno_(std::make_unique<PlotnoStrony>(oMiejsce, aPozycja, aRozmiar)) {
    // The page installs its callbacks on this object after the window exists.
    PlotnoStrony& p = *plotno_;
    // Each forwarder looks its callback up at call time, so a page can install its callbacks after
    // the window exists.
    p.paint = [this] { if (paint) paint(); };
    p.resize = [this] { if (resize) resize(); };
    p.setInputFocus = [this] { if (setInputFocus) setInputFocus(); };
    p.killInputFocus = [this] { if (killInputFocus) killInputFocus(); };
    p.lbClick = [this](PunktOkna q) { if (lbClick) lbClick(NaPunkt(q)); };
    p.lbDown = [this](PunktOkna q) { if (lbDown) lbDown(NaPunkt(q)); };
    p.rbDown = [this](PunktOkna q) { if (rbDown) rbDown(NaPunkt(q)); };
    p.motion = [this](PunktOkna q) { if (motion) motion(NaPunkt(q)); };
    p.lbUp = [this](PunktOkna q) { if (lbUp) lbUp(NaPunkt(q)); };
    p.lbDblClick = [this](PunktOkna q) { if (lbDblClick) lbDblClick(NaPunkt(q)); };
}

KanwaStronyOkna::~KanwaStronyOkna() = default;

bool KanwaStronyOkna::MaFocus() const { return plotno_->hasInputFocus(); }

void KanwaStronyOkna::UstawWskaznik(int n) {
    // Keeps the base class's number and sets the pointer of the window as well.
    KanwaStrony::UstawWskaznik(n);
    plotno_->ustawWskaznikSystemowy(n);
}

void KanwaStronyOkna::UstawFocus() {
    // A window that already has the focus gets no new focus event, so the callback runs here.
    if (plotno_->hasInputFocus()) {
        if (setInputFocus) setInputFocus();
        return;
    }
    // The desktop runs the callback when it gives the focus; a window that is not active gets
    // it only later, and the page must be shown and take the keys now all the same.
    if (!plotno_->setInputFocusTo() && setInputFocus) setInputFocus();
}

void KanwaStronyOkna::Pokaz() { plotno_->show(); }
void KanwaStronyOkna::Ukryj() { plotno_->hide(); }
// A destroyed window counts as hidden.
bool KanwaStronyOkna::Widoczna() const { return plotno_->istnieje() && plotno_->isVisible(); }
void KanwaStronyOkna::UstawRozmiar(RozmiarOkna r) { plotno_->setSize(r, false); }
RozmiarOkna KanwaStronyOkna::RozmiarKanwy() const { return plotno_->currentSize(); }

void KanwaStronyOkna::Odswiez(ProstokatUrz r) {
    // The corners are rounded to whole pixels.
    plotno_->invalidateRect(Piksele(r.x1), Piksele(r.y1), Piksele(r.x2), Piksele(r.y2));
}

// ---- the scroll bar

SuwakFormularzaOkna::SuwakFormularzaOkna(int typ) : SuwakFormularza(typ) {}
SuwakFormularzaOkna::~SuwakFormularzaOkna() = default;

// Null while the bar was never made or its window is gone, so the getters fall back on the stored
// numbers.
XbpScrollBar* SuwakFormularzaOkna::Okno() const { return pasek_ && pasek_->istnieje() ? pasek_.get() : nullptr; }

void SuwakFormularzaOkna::Umiesc(KanwaStrony* rodzic, Punkt pos, Rozmiar size, double min, double max, double suwak) {
    auto* kanwa = dynamic_cast<KanwaStronyOkna*>(rodzic);
    // A non-windowed canvas (or none) keeps only the numbers, as in the base class.
    if (!kanwa) {
        // A canvas without a window: only the numbers.
        SuwakFormularza::Umiesc(rodzic, pos, size, min, max, suwak);
        return;
    }
    const PunktOkna p{Piksele(pos.x), Piksele(pos.y)};
    const RozmiarOkna r{Piksele(size.szer), Piksele(size.wys)};
    if (!Okno()) {
        // A position set before the window existed is carried into the new bar.
        const double dotad = pozycja;
        pasek_ = std::make_unique<XbpScrollBar>(kanwa->Okno(), p, r, typ);
        pasek_->setData(Piksele(dotad));
        // The bar's integer position reaches the page's scroll callback as a double.
        pasek_->scroll = [this](int poz, int pol) {
            if (scroll) scroll(poz, pol);
        };
    } else {
        // The existing bar moves to the new canvas, so one bar serves the canvases of all pages.
        pasek_->setParent(kanwa->Okno());
        pasek_->setPosAndSize(p, r, false);
    }
    // The numbers are kept too, for the fallbacks once the window goes.
    zakresMin = min;
    zakresMax = max;
    rozmiarSuwaka = suwak;
    pasek_->setRange(Piksele(min), Piksele(max));
    pasek_->setScrollBoxSize(Piksele(suwak));
    pasek_->show();
}

double SuwakFormularzaOkna::getData() const { return Okno() ? Okno()->getData() : pozycja; }

void SuwakFormularzaOkna::setData(double n) {
    // The base class keeps its clamped number; the window gets the value rounded to pixels.
    SuwakFormularza::setData(n);
    if (XbpScrollBar* o = Okno()) o->setData(Piksele(n));
}

double SuwakFormularzaOkna::RozmiarSuwaka() const { return Okno() ? Okno()->scrollBoxSize() : rozmiarSuwaka; }

// ---- installed into the framework

void ZainstalujWidokOkna() {
    UtworzPowierzchnieWidoku = [] {
        auto p = std::make_unique<PowierzchniaOkna>();
        // With no form or no shown canvas, the invalidation is dropped.
        p->naUniewaznienie = [](ProstokatUrz r) {
            if (ZFormularz && ZFormularz->wybrana) ZFormularz->wybrana->Odswiez(r);
        };
        return std::unique_ptr<PowierzchniaRysunku>(std::move(p));
    };
    UtworzSuwak = [](int typ) { return std::unique_ptr<SuwakFormularza>(std::make_unique<SuwakFormularzaOkna>(typ)); };
}
