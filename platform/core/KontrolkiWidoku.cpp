/*
 * Wraps Qt widgets as the page view's controls: a page canvas, a scroll bar and a one-line text
 * field, plus a way to capture what a control shows as pixels. Each control's constructor makes
 * its widget, parented to the parent control's widget, and hands it over with Przyjmij; every
 * method then fetches the widget back from the handle and does nothing, or returns a default, when
 * there is none. The canvas and scroll bar widgets keep a back pointer to their control and turn
 * Qt events into the control's std::function callbacks, flipping y so that 0 is the bottom row.
 * Both destructors clear that pointer first, so later events find no owner.
 */
#include "platform/core/KontrolkiWidoku.h"

#include "platform/core/KontrolkiQt.h"
#include "platform/gui/PowierzchniaOknaQt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Skips both a null pointer and an empty function, so an unset callback costs nothing.
void Wywolaj(const std::function<void()>* f) {
    if (f && *f) WykonajBezpiecznie(*f);
}

class WidgetPlotna : public QWidget {
public:
    WidgetPlotna(QWidget* rodzic, PlotnoStrony* w) : QWidget(rodzic), wlasciciel(w) {
        // The page takes the focus itself (a click gives it without entering a field).
        setFocusPolicy(Qt::NoFocus);
        // The paint event fills its whole rectangle below, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Motion is reported with no button held as well.
        setMouseTracking(true);
    }
    PlotnoStrony* wlasciciel;

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        // What the page does not cover shows the window's background.
        p.fillRect(e->rect(), palette().color(QPalette::Window));
        // Lives until paintEvent returns, so it spans the paint callback below; it is given the
        // painter and the canvas height in Qt pixels.
        MalowanieOkna malowanie(p, height());
        if (wlasciciel) Wywolaj(&wlasciciel->paint);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (wlasciciel) Wywolaj(&wlasciciel->resize);
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        if (wlasciciel) Wywolaj(&wlasciciel->setInputFocus);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        if (wlasciciel) Wywolaj(&wlasciciel->killInputFocus);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) Mysz(wlasciciel ? &wlasciciel->lbDown : nullptr, e);
        else if (e->button() == Qt::RightButton) Mysz(wlasciciel ? &wlasciciel->rbDown : nullptr, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        Mysz(wlasciciel ? &wlasciciel->lbUp : nullptr, e);
        // A release always reports lbUp; lbClick follows only when the pointer is still inside the
        // canvas.
        if (rect().contains(e->position().toPoint())) Mysz(wlasciciel ? &wlasciciel->lbClick : nullptr, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) Mysz(wlasciciel ? &wlasciciel->lbDblClick : nullptr, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { Mysz(wlasciciel ? &wlasciciel->motion : nullptr, e); }

private:
    // Does nothing when the callback is unset; otherwise converts the Qt position and calls it.
    void Mysz(std::function<void(PunktOkna)>* f, QMouseEvent* e) {
        if (!f || !*f) return;
        const QPoint q = e->position().toPoint();
        // Flips y so rows count from the bottom: on a canvas 100 high, Qt row 0 becomes 99 and Qt
        // row 99 becomes 0.
        const PunktOkna p{q.x(), height() - 1 - q.y()};
        WykonajBezpiecznie([&] { (*f)(p); });
    }
};

class WidgetSuwaka : public QScrollBar {
public:
    WidgetSuwaka(Qt::Orientation o, QWidget* rodzic, XbpScrollBar* w) : QScrollBar(o, rodzic), wlasciciel(w) {
        setFocusPolicy(Qt::NoFocus);
        // One arrow step moves 20 units of the range.
        setSingleStep(20);
        // actionTriggered arrives before the value moves, so the command is only noted here; the
        // valueChanged handler reports it.
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { oczekujace_ = Polecenie(a); });
        connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
            // The note is cleared before reporting, so one action is reported once, and only when
            // the value actually changed.
            const int p = oczekujace_;
            oczekujace_ = 0;
            if (p) Zglos(p);
        });
        connect(this, &QAbstractSlider::sliderReleased, this, [this] {
            przeciagniety_ = true;
            // Marks the drag so that the release that follows does not also report 7.
            Zglos(6);
        });
    }
    XbpScrollBar* wlasciciel;

    void Zglos(int polecenie) {
        if (wlasciciel && wlasciciel->scroll) {
            const int poz = value();
            WykonajBezpiecznie([&] { wlasciciel->scroll(poz, polecenie); });
        }
    }

protected:
    // The main loop moves the page view's bar by the wheel itself.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    void mousePressEvent(QMouseEvent* e) override {
        // Each press starts out as no drag until sliderReleased says otherwise.
        przeciagniety_ = false;
        QScrollBar::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QScrollBar::mouseReleaseEvent(e);
        // Steps and pages end with "scrolling has ended", which shows the page at the new place;
        // a drag has already said so when the box was let go.
        if (e->button() == Qt::LeftButton && !przeciagniety_) Zglos(7);
    }

private:
    // Maps Qt's actions to the commands 1 to 5 of the scroll callback; any other action gives 0,
    // which the valueChanged handler never reports.
    static int Polecenie(int akcja) {
        switch (akcja) {
        case QAbstractSlider::SliderSingleStepSub: return 1;
        case QAbstractSlider::SliderSingleStepAdd: return 2;
        case QAbstractSlider::SliderPageStepSub: return 3;
        case QAbstractSlider::SliderPageStepAdd: return 4;
        case QAbstractSlider::SliderMove: return 5;
        default: return 0;
        }
    }
    int oczekujace_ = 0;
    bool przeciagniety_ = false;
};

} // namespace

// ---- PlotnoStrony

PlotnoStrony::PlotnoStrony(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : Kontrolka(false) {
    // The canvas stays hidden until the control is shown.
    auto* w = new WidgetPlotna(WidgetKontrolki(rodzic), this);
    w->hide();
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
}

PlotnoStrony::~PlotnoStrony() {
    // The handle was made from a WidgetPlotna in the constructor, so the cast holds.
    if (auto* w = static_cast<WidgetPlotna*>(WidgetKontrolki(*this))) {
        // Destroying the focused canvas must not run the page's callbacks any more.
        w->wlasciciel = nullptr;
    }
}

bool PlotnoStrony::hasInputFocus() const {
    QWidget* w = WidgetKontrolki(*this);
    return w && w->hasFocus();
}

// Returns whether the focus really arrived, as Qt can refuse it while the window is inactive.
bool PlotnoStrony::setInputFocusTo() {
    QWidget* w = WidgetKontrolki(*this);
    if (!w) return false;
    w->setFocus(Qt::OtherFocusReason);
    return w->hasFocus();
}

void PlotnoStrony::invalidateRect(int x1, int y1, int x2, int y2) {
    QWidget* w = WidgetKontrolki(*this);
    if (!w) return;
    const int h = w->height();
    // Turns the y-up corners into Qt rows, inclusive: with height 100 and x1 5, y1 10, x2 15, y2
    // 20 the rectangle runs from (5, 79) to (15, 89).
    w->update(QRect(QPoint(std::min(x1, x2), h - 1 - std::max(y1, y2)), QPoint(std::max(x1, x2), h - 1 - std::min(y1, y2))));
}

void PlotnoStrony::paintNow() {
    // repaint runs the paint event at once, unlike update, which waits for the loop.
    if (QWidget* w = WidgetKontrolki(*this)) w->repaint();
}

// ---- XbpScrollBar

XbpScrollBar::XbpScrollBar(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int typ) : Kontrolka(false), typ_(typ) {
    // Kind 1 gives a horizontal bar; any other value gives a vertical one.
    auto* w = new WidgetSuwaka(typ == 1 ? Qt::Horizontal : Qt::Vertical, WidgetKontrolki(rodzic), this);
    w->hide();
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
}

XbpScrollBar::~XbpScrollBar() {
    if (auto* w = static_cast<WidgetSuwaka*>(WidgetKontrolki(*this))) w->wlasciciel = nullptr;
}

namespace {
QScrollBar* Pasek(const Kontrolka& k) { return static_cast<QScrollBar*>(WidgetKontrolki(k)); }
} // namespace

void XbpScrollBar::setRange(int min, int max) {
    // A maximum below the minimum collapses the range to the minimum: setRange(10, 5) gives 10 to
    // 10.
    if (QScrollBar* s = Pasek(*this)) s->setRange(min, std::max(min, max));
}
int XbpScrollBar::rangeMin() const { return Pasek(*this) ? Pasek(*this)->minimum() : 0; }
int XbpScrollBar::rangeMax() const { return Pasek(*this) ? Pasek(*this)->maximum() : 0; }

void XbpScrollBar::setScrollBoxSize(int n) {
    // Zero or negative sizes become 1.
    if (QScrollBar* s = Pasek(*this)) s->setPageStep(std::max(1, n));
}
int XbpScrollBar::scrollBoxSize() const { return Pasek(*this) ? Pasek(*this)->pageStep() : 0; }

bool XbpScrollBar::setData(int n) {
    QScrollBar* s = Pasek(*this);
    if (!s) return false;
    // Setting the position is no scroll command: nothing is reported.
    const QSignalBlocker blokada(s);
    // QScrollBar clamps the value into the range itself.
    s->setValue(n);
    return true;
}

int XbpScrollBar::getData() const { return Pasek(*this) ? Pasek(*this)->value() : 0; }

// Commands 1 to 4 go through triggerAction, so they move the bar and are reported by the same
// signal path as a click, only if the value changes; every other command is reported at once with
// the current position, without moving.
void XbpScrollBar::wykonaj(int polecenie) {
    auto* s = static_cast<WidgetSuwaka*>(WidgetKontrolki(*this));
    if (!s) return;
    switch (polecenie) {
    case 1: s->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case 2: s->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case 3: s->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case 4: s->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    default: s->Zglos(polecenie); break;
    }
}

// ---- POLETEKSTOWE

POLETEKSTOWE::POLETEKSTOWE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nMaksDlugosc, int nWyrownanie)
    : Kontrolka(true) {
    // The field is shown at once, unlike the canvas and the scroll bar.
    auto* w = new QLineEdit(WidgetKontrolki(rodzic));
    w->setMaxLength(nMaksDlugosc);
    w->setReadOnly(false);
    // Focus comes from a click only, not from Tab.
    w->setFocusPolicy(Qt::ClickFocus);
    // Only alignment 3 changes anything; other values keep Qt's default.
    if (nWyrownanie == 3) w->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
    w->show();
}

POLETEKSTOWE::~POLETEKSTOWE() = default;

void POLETEKSTOWE::wymagane(bool tak) {
    if (auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this))) {
        // Kept as a widget property so that czyWymagane can read it back; false clears the whole
        // style sheet.
        w->setProperty("wymagane", tak);
        w->setStyleSheet(tak ? "QLineEdit { border: 1px solid #d00000; }" : "");
    }
}

bool POLETEKSTOWE::czyWymagane() const {
    auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this));
    return w && w->property("wymagane").toBool();
}

void POLETEKSTOWE::setData(const std::string& tekst) {
    if (auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this))) w->setText(QString::fromStdString(tekst));
}

std::string POLETEKSTOWE::getData() const {
    auto* w = static_cast<QLineEdit*>(WidgetKontrolki(*this));
    return w ? w->text().toStdString() : std::string();
}

void POLETEKSTOWE::disable() {
    if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(false);
}
void POLETEKSTOWE::enable() {
    if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(true);
}
bool POLETEKSTOWE::isEnabled() const {
    QWidget* w = WidgetKontrolki(*this);
    return w && w->isEnabled();
}

// ---- what a control shows

uint32_t ObrazKontrolki::Piksel(int x, int y) const {
    // Outside the image the answer is 0, black.
    if (x < 0 || y < 0 || x >= szerokosc || y >= wysokosc) return 0;
    // Rows are stored from the top, so y is flipped: with height 10, y 0 reads row 9.
    return piksele[static_cast<size_t>(wysokosc - 1 - y) * static_cast<size_t>(szerokosc) + static_cast<size_t>(x)];
}

bool ObrazKontrolki::ZapiszPng(const std::string& sciezka) const {
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    for (int y = 0; y < wysokosc; ++y)
        for (int x = 0; x < szerokosc; ++x)
            obraz.setPixel(x, y, 0xFF000000u | piksele[static_cast<size_t>(y) * static_cast<size_t>(szerokosc) + static_cast<size_t>(x)]);
    // False when the file could not be written.
    return obraz.save(QString::fromStdString(sciezka), "PNG");
}

// With no widget the result is an empty 0 by 0 image.
ObrazKontrolki ZrzutKontrolki(const Kontrolka& k) {
    ObrazKontrolki o;
    QWidget* w = WidgetKontrolki(k);
    if (!w) return o;
    // One image pixel per Qt pixel, whatever the screen's ratio.
    QImage obraz(w->size(), QImage::Format_RGB32);
    // Whatever the render leaves unpainted stays black.
    obraz.fill(Qt::black);
    w->render(&obraz);
    o.szerokosc = obraz.width();
    o.wysokosc = obraz.height();
    o.piksele.resize(static_cast<size_t>(o.szerokosc) * static_cast<size_t>(o.wysokosc));
    for (int y = 0; y < o.wysokosc; ++y)
        for (int x = 0; x < o.szerokosc; ++x)
            o.piksele[static_cast<size_t>(y) * static_cast<size_t>(o.szerokosc) + static_cast<size_t>(x)] =
                obraz.pixel(x, y) & 0xFFFFFFu;
    return o;
}
