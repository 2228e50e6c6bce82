/*
 * Builds and runs the modal window that previews an e-declaration's data or lists its remarks.
 * Wypelnij has the e-declaration record its rows into this object. Uruchom then makes the window
 * and lays the recorded rows out in one pass as labels and disabled text fields, and shows the
 * window modally. Once the window closes, Uruchom releases every control but keeps the rows. Rows
 * are placed from the inner panel's top edge downward, with y growing upward. A scroll bar appears
 * only when the rows are taller than the frame, and moving it shifts the inner panel inside the
 * outer frame.
 */
#include "edeclaration/Interfejs.h"

#include "edeclaration/EDeklaracja.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/core/OknoModalne.h"

#include <algorithm>

namespace {
const char* const kNaglowekUwag[3] = {"Do przygotowanego formularza zostały sporządzone uwagi.",
                                      "Proszę sprawdzić treść uwag i nanieść niezbędne poprawki do formularzy,",
                                      "a następnie ponownie stworzyć e-deklarację."};
const char* const kNaglowekPodgladu[3] = {
    "Na podstawie danych wprowadzonych do formularza zgromadzono następujące informacje.",
    "Proszę sprawdzić ich poprawność i w razie konieczności nanieść w formularzach niezbędne poprawki,",
    "a następnie ponownie stworzyć e-deklarację."};
constexpr int kIkonaOkna = 63;
constexpr int kIkonaPrzycisku = 24;
} // namespace

EDeklaracjaInterfejs::EDeklaracjaInterfejs(EDeklaracja& o, bool lUwagiW) : lUwagi(lUwagiW), oEDeklaracja(&o) {}

EDeklaracjaInterfejs::~EDeklaracjaInterfejs() = default;

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Wypelnij() {
    oEDeklaracja->WypelnijWierszeIntefejsu(*this);
    return *this;
}

EDeklaracjaInterfejs& EDeklaracjaInterfejs::Uruchom() {
    // Remarks get a 300-high window and the preview a 600-high one; the width is 600 either way.
    okno_ = std::make_unique<OknoModalne>(RozmiarOkna{600, lUwagi ? 300 : 600}, "E-Deklaracja");
    okno_->lPokazPomoc = false;
    okno_->Icon = kIkonaOkna;
    okno_->create();
    StworzIntefejsWierszy();
    oPrzyciskZamknij_ = std::make_unique<PRZYCISKZIKONA>(okno_->drawingArea(), std::nullopt, RozmiarOkna{100, 25},
                                                         "Zamknij", kIkonaPrzycisku);
    // The button's one action is destroying the window, which ends the modal run started below.
    oPrzyciskZamknij_->activate = [this] { okno_->destroy(); };
    RozmiescPrzyciski();
    SETAPPFOCUS(*oPrzyciskZamknij_);
    okno_->Uruchom();
    // The controls go with the window; the recorded rows stay.
    oPrzyciskZamknij_.reset();
    // The release order is button, fields and labels first, then the scroll bar, the inner and
    // outer panels, and the window last.
    pola_.clear();
    napisy_.clear();
    scroll_.reset();
    wnetrze_.reset();
    zewnetrze_.reset();
    okno_.reset();
    return *this;
}

void EDeklaracjaInterfejs::StworzIntefejsWierszy() {
    const RozmiarOkna r = okno_->drawingAreaCurrentSize();
    int wysokosc = 0;
    for (const auto& w : Wiersze()) wysokosc += w.nWysokosc;

    // The frame, and inside it the content panel, narrower by the scroll bar when it does not fit.
    const RozmiarOkna ramka{r.szerokosc - 20, r.wysokosc - 110};
    zewnetrze_ = std::make_unique<XbpStaticScalable>(okno_->drawingArea(), PunktOkna{10, 45}, ramka);
    // For example, a 580×490 drawing area gives a 560×380 frame. Rows totalling 500 then get a
    // scroll bar with range 1..120 and an inner panel of 544×500.
    if (wysokosc > ramka.wysokosc) {
        scroll_ = std::make_unique<XbpScrollBar>(*zewnetrze_, PunktOkna{ramka.szerokosc - 16, 0},
                                                 RozmiarOkna{16, ramka.wysokosc}, 2);
        scroll_->setRange(1, wysokosc - ramka.wysokosc);
        scroll_->setScrollBoxSize(ramka.wysokosc);
        scroll_->scroll = [this](int, int) { PrzesunScroll(); };
        wnetrze_ = std::make_unique<XbpStaticScalable>(*zewnetrze_, PunktOkna{0, 0},
                                                       RozmiarOkna{ramka.szerokosc - 16, wysokosc});
    } else {
        wnetrze_ = std::make_unique<XbpStaticScalable>(*zewnetrze_, PunktOkna{0, 0}, ramka);
    }

    // Three header lines, either the remarks text or the preview text, stacked 15 apart from 25
    // below the drawing area's top, outside the scrolled panel.
    const char* const* naglowek = lUwagi ? kNaglowekUwag : kNaglowekPodgladu;
    for (int i = 0; i < 3; ++i)
        napisy_.push_back(std::make_unique<NAPIS>(okno_->drawingArea(), PunktOkna{10, r.wysokosc - 25 - 15 * i}, naglowek[i]));

    // Shorter content starts at the frame's top.
    int gora = std::max(wysokosc, wnetrze_->currentSize().wysokosc);
    for (const auto& w : Wiersze()) {
        const int h = w.nWysokosc;
        for (const auto& e : w.aElementy) {
            if (e.lPole) {
                // A field is 20 high and a label 15, each centred in its row: a 30-high row with
                // gora 500 puts the field at 475, spanning 475..495 of the row's 470..500.
                auto p = std::make_unique<POLETEKSTOWE>(*wnetrze_, PunktOkna{e.nX, gora - 20 - (h - 20) / 2},
                                                        RozmiarOkna{e.nSzer, 20}, 1000);
                p->setData(e.cTekst);
                // Fields are read-only; a value whose check failed (lOK false) is marked with
                // wymagane.
                p->disable();
                if (!e.lOK) p->wymagane();
                pola_.push_back(std::move(p));
            } else {
                napisy_.push_back(std::make_unique<NAPIS>(*wnetrze_, PunktOkna{e.nX, gora - 15 - (h - 15) / 2}, e.cTekst));
            }
        }
        gora -= h;
    }
    // Sets the starting scroll position; without a scroll bar it does nothing.
    PrzesunScroll();
}

void EDeklaracjaInterfejs::PrzesunScroll() {
    if (!scroll_) return;
    // With the 380 frame and 500 panel above, y is -120 plus the scroll value, so a value of 120
    // puts the panel's bottom on the frame's bottom. The panel keeps its x.
    const int y = zewnetrze_->currentSize().wysokosc - wnetrze_->currentSize().wysokosc + scroll_->getData();
    wnetrze_->setPos(PunktOkna{wnetrze_->currentPos().x, y});
}

void EDeklaracjaInterfejs::RozmiescPrzyciski() {
    const RozmiarOkna r = okno_->drawingAreaCurrentSize();
    const int szer = oPrzyciskZamknij_->currentSize().szerokosc;
    // Centres the button horizontally, 10 above the bottom: a 580-wide area and a 100-wide button
    // give x 240.
    oPrzyciskZamknij_->setPosAndSize(PunktOkna{r.szerokosc / 2 - szer / 2, 10}, RozmiarOkna{szer, 25});
}
