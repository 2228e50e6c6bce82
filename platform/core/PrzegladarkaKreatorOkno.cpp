/*
 * Implements the row pop-up window and its amount field. The constructor splits the window into a
 * drawing area and a strip of WysokoscPrzyciskow for the OK and Anuluj buttons, and binds Escape
 * to anuluj. Each field that dodajPole registers with a widget gets an arrow-key filter that calls
 * przejdz to move the focus along the record's links. akceptuj sets the accepted flag, runs the
 * store callbacks in registration order and destroys the window, while anuluj only destroys it.
 * POLEZLOTOWKI reads its text leniently and reports losing the focus through a filter guarded by
 * its life flag.
 */
#include "platform/core/PrzegladarkaKreatorOkno.h"

#include "platform/core/KontrolkiQt.h"
#include "platform/runtime/Liczby.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <cmath>

namespace {
// Runs the field's lose-focus callback once the focus has left it.
class FiltrFokusu : public QObject {
public:
    // Holds only a weak copy of the field's life flag; once the field and its shared flag are gone
    // the pointer expires and pole_ is no longer touched.
    FiltrFokusu(QObject* rodzic, POLEZLOTOWKI* pole, std::weak_ptr<bool> zyje)
        : QObject(rodzic), pole_(pole), zyje_(std::move(zyje)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // A field let go keeps its widget until the event is over; the field itself may be gone.
        if (e->type() == QEvent::FocusOut && !zyje_.expired()) pole_->utracFokus();
        // Always false, so the focus event still reaches the widget itself.
        return false;
    }

private:
    POLEZLOTOWKI* pole_;
    std::weak_ptr<bool> zyje_;
};

// The arrow keys along the links of a window's field.
class FiltrStrzalek : public QObject {
public:
    FiltrStrzalek(QObject* rodzic, PrzegladarkaKreatorOkno* okno, PoleOkna* pole)
        : QObject(rodzic), okno_(okno), pole_(pole) {}

protected:
    // Up and Down always ask for a move; Right only with the cursor after the last character and
    // Left only at position 0, or on a widget that is not a line edit. With text "12,50" and the
    // cursor at 3, Right yields no direction and simply moves the cursor.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        auto* linia = qobject_cast<QLineEdit*>(o);
        char kierunek = 0;
        if (k == Qt::Key_Up) kierunek = 'G';
        else if (k == Qt::Key_Down) kierunek = 'D';
        else if (k == Qt::Key_Right && (!linia || linia->cursorPosition() == linia->text().size())) kierunek = 'P';
        else if (k == Qt::Key_Left && (!linia || linia->cursorPosition() == 0)) kierunek = 'L';
        // The key is swallowed only when przejdz actually moved the focus; otherwise it passes on
        // to the widget.
        return kierunek && okno_->przejdz(pole_, kierunek);
    }

private:
    PrzegladarkaKreatorOkno* okno_;
    PoleOkna* pole_;
};
} // namespace

// ---- the amount field

POLEZLOTOWKI::POLEZLOTOWKI(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, const std::string& cTekst)
    : POLELICZBY(rodzic, pos, rozmiar, 2) {
    if (QWidget* w = WidgetKontrolki(*this)) {
        // The filter is parented to the widget, so it is deleted along with it.
        w->installEventFilter(new FiltrFokusu(w, this, zyje_));
        // The initial text goes straight into the line edit, without the base class's number
        // formatting.
        if (!cTekst.empty()) static_cast<QLineEdit*>(w)->setText(QString::fromStdString(cTekst));
    }
}

POLEZLOTOWKI::~POLEZLOTOWKI() = default;

// Empty text or a lone minus reads as nil rather than 0; otherwise commas become points and spaces
// are dropped before VAL, so "1 234,56" is read as "1234.56".
Wartosc POLEZLOTOWKI::pobierzDana() const {
    auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this));
    if (!w) return Wartosc();
    std::string t = w->text().trimmed().toStdString();
    if (t.empty() || t == "-") return Wartosc();
    std::string liczba;
    for (char z : t)
        if (z == ',') liczba += '.';
        else if (z != ' ') liczba += z;
    return VAL(liczba);
}

void POLEZLOTOWKI::ustawDana(const Wartosc& x) {
    auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this));
    if (!w) return;
    // Anything that is not a number, nil included, empties the field; numbers go to the base
    // class, made with 2 decimals in the constructor.
    if (!x.JestLiczba()) {
        w->clear();
        return;
    }
    POLELICZBY::ustawDana(x);
}

void POLEZLOTOWKI::utracFokus() {
    // Nothing happens when no callback is set.
    if (bUtrataFokusu) WykonajBezpiecznie(bUtrataFokusu);
}

// ---- the window

PrzegladarkaKreatorOkno::PrzegladarkaKreatorOkno(RozmiarOkna aSize, const std::string& cTytul) : OknoModalne(aSize, cTytul) {
    minButton(false);
    maxButton(false);
    // The scaled size is fixed, so the user cannot resize the window.
    if (QWidget* w = WidgetKontrolki(*this)) w->setFixedSize(ScaleSize(aSize.szerokosc), ScaleSize(aSize.wysokosc));
    Kontrolka& calosc = XbpDialogScalable::drawingArea();
    calosc.setColorBG(KolorOKodzie(KolorTlaDialogu));
    // The area starts above the button strip and is its height shorter, clamped at 0: a 300-high
    // window gives a 260-high area.
    obszar_ = std::make_unique<XbpStatic>(calosc, PunktOkna{0, WysokoscPrzyciskow},
                                          RozmiarOkna{aSize.szerokosc, std::max(0, aSize.wysokosc - WysokoscPrzyciskow)},
                                          true);
    // Two 90-wide buttons at width-200 and width-100 leave a 10-pixel gap and end 10 pixels from
    // the right edge.
    auto ok = std::make_shared<PRZYCISKZIKONA>(calosc, PunktOkna{aSize.szerokosc - 200, 8}, RozmiarOkna{90, 26}, "OK", 0);
    ok->activate = [this] { akceptuj(); };
    auto nie = std::make_shared<PRZYCISKZIKONA>(calosc, PunktOkna{aSize.szerokosc - 100, 8}, RozmiarOkna{90, 26},
                                                "Anuluj", 0);
    nie->activate = [this] { anuluj(); };
    // The window keeps the buttons alive, and with them the lambdas that capture this.
    przyciski_ = {ok, nie};
    if (QWidget* w = WidgetKontrolki(*this)) {
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
        QObject::connect(esc, &QShortcut::activated, w, [this] { WykonajBezpiecznie([this] { anuluj(); }); });
    }
}

PrzegladarkaKreatorOkno::~PrzegladarkaKreatorOkno() {
    // The fields before the area that holds their widgets.
    pola_.clear();
    napisy_.clear();
}

Kontrolka& PrzegladarkaKreatorOkno::drawingArea() { return *obszar_; }
RozmiarOkna PrzegladarkaKreatorOkno::drawingAreaCurrentSize() const { return obszar_->currentSize(); }

// Each record lives in its own unique_ptr, so the returned pointer survives later push_backs; its
// neighbour links start null for the caller to fill in.
PoleOkna* PrzegladarkaKreatorOkno::dodajPole(std::shared_ptr<KontrolkaPola> oPole, const std::string& cId,
                                             std::function<void(PrzegladarkaKreatorOkno&)> bZapisz) {
    auto p = std::make_unique<PoleOkna>();
    p->oPole = std::move(oPole);
    p->cId = cId;
    p->bZapisz = std::move(bZapisz);
    PoleOkna* wynik = p.get();
    if (p->oPole)
        if (QWidget* w = WidgetKontrolki(*p->oPole)) w->installEventFilter(new FiltrStrzalek(w, this, wynik));
    pola_.push_back(std::move(p));
    return wynik;
}

PoleOkna* PrzegladarkaKreatorOkno::znajdzPole(const std::string& cId) const {
    // An empty identifier never matches, so fields registered without one can be found only by
    // control; with duplicate identifiers the first registered wins.
    if (cId.empty()) return nullptr;
    for (const auto& p : pola_)
        if (p->cId == cId) return p.get();
    return nullptr;
}

PoleOkna* PrzegladarkaKreatorOkno::znajdzPole(const KontrolkaPola* oPole) const {
    if (!oPole) return nullptr;
    for (const auto& p : pola_)
        if (p->oPole.get() == oPole) return p.get();
    return nullptr;
}

NAPIS& PrzegladarkaKreatorOkno::dodajNapis(PunktOkna pos, const std::string& cTekst) {
    napisy_.push_back(std::make_shared<NAPIS>(*obszar_, pos, cTekst));
    return *napisy_.back();
}

void PrzegladarkaKreatorOkno::Activate() {
    // The flag is reset so that a closed window that is shown again reads as accepted only if OK
    // is pressed this time.
    zaakceptowane_ = false;
    // The focus goes to the first enabled field in registration order.
    for (const auto& p : pola_)
        if (p->oPole && p->oPole->isEnabled()) {
            if (QWidget* w = WidgetKontrolki(*p->oPole)) w->setFocus(Qt::OtherFocusReason);
            break;
        }
    Uruchom();
}

void PrzegladarkaKreatorOkno::akceptuj() {
    // A second OK on a closed window runs no store callback again.
    if (zamkniete()) return;
    // Set before the callbacks run, so they already see the window as accepted.
    zaakceptowane_ = true;
    for (const auto& p : pola_)
        if (p->bZapisz) {
            // A copy of the callback runs, not the record's own member.
            auto b = p->bZapisz;
            WykonajBezpiecznie([&] { b(*this); });
        }
    destroy();
}

void PrzegladarkaKreatorOkno::anuluj() { destroy(); }

bool PrzegladarkaKreatorOkno::przejdz(PoleOkna* oPole, char cKierunek) {
    if (!oPole) return false;
    // Any other letter gives no target; false also when the neighbour has no control or no widget.
    PoleOkna* cel = cKierunek == 'P'   ? oPole->oPrawo
                    : cKierunek == 'L' ? oPole->oLewo
                    : cKierunek == 'G' ? oPole->oGora
                    : cKierunek == 'D' ? oPole->oDol
                                       : nullptr;
    if (!cel || !cel->oPole) return false;
    QWidget* w = WidgetKontrolki(*cel->oPole);
    if (!w) return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}
