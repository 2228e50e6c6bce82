/*
 * The Qt side of the runtime's controls. Each Kontrolka holds a guarded pointer to one QWidget and
 * converts the system's positions (lower-left origin, y upward, logical pixels) to Qt's top-left
 * geometry, using the parent's height and, for scaled controls, DPISCALE. Private widget classes
 * add what plain widgets lack: WidgetPanelu paints a picture and reports presses and clicks,
 * WidgetDialogu tracks shown top-level windows to hand activation back when a window or message
 * box closes, and WidgetPaska drags a split bar and resizes the neighbouring panes only on
 * release. Callbacks raised from Qt events go through WykonajBezpiecznie, which traces and reports
 * a std::exception instead of letting it escape into the event loop. Integer colour codes become
 * KolorTla values and then QColors.
 */
#include "platform/core/KontrolkiQt.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/ObrazyQt.h"
#include "platform/shared/Dialogi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <vector>

struct Kontrolka::Wnetrze {
    // QPointer turns null when Qt deletes the widget, for example with its parent, and istnieje
    // checks exactly that.
    QPointer<QWidget> widget;
};

namespace {
// Set by SETAPPWINDOW and cleared when that control is destroyed.
Kontrolka* oknoAplikacji = nullptr;
// When set, OPENWEB hands addresses to it instead of the desktop.
std::function<bool(const std::string&)> przegladarka;

// The height against which y is flipped: the parent widget's, or the screen's for a top-level
// window, and 768 when no screen is found.
int WysokoscRodzica(const QWidget* w) {
    if (w->parentWidget()) return w->parentWidget()->height();
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

// A panel, a picture, or a picture on a panel.
class WidgetPanelu : public QWidget {
public:
    explicit WidgetPanelu(QWidget* rodzic) : QWidget(rodzic) {}
    QPixmap obraz;
    bool rozciagnij = false;
    // Pointers to the owning control's std::function members, so later assignments to lbClick or
    // lbDown take effect without rewiring; the owners null them in their destructors.
    std::function<void()>* naWcisniecie = nullptr;
    std::function<void()>* naKlikniecie = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (obraz.isNull()) return;
        QPainter p(this);
        if (rozciagnij) {
            p.drawPixmap(rect(), obraz);
        } else {
            // Unscaled pictures are centred by their device-independent size: a 32-wide picture in
            // a 100-wide panel is drawn at x 34.
            QSizeF s = obraz.deviceIndependentSize();
            p.drawPixmap(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), obraz);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && naWcisniecie && *naWcisniecie) WykonajBezpiecznie(*naWcisniecie);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A click needs the release inside the panel, so pressing and then dragging out cancels
        // it.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && naKlikniecie && *naKlikniecie)
            WykonajBezpiecznie(*naKlikniecie);
    }
};

class WidgetDialogu;
// The shown top-level windows in the order they were shown: the last is the one a closing
// message box or window gives the activation back to.
std::vector<QPointer<WidgetDialogu>> widoczneOkna;
WidgetDialogu* OknoNaWierzchu();

class WidgetDialogu : public QWidget {
public:
    XbpDialogScalable* wlasciciel = nullptr;
    // Whether the window counts as the active one; the callback runs once per activation, however
    // many of the desktop's events and the program's own hand-overs announce it.
    bool aktywne = false;

    void Aktywuj() {
        if (aktywne) return;
        aktywne = true;
        if (wlasciciel && wlasciciel->setInputFocus) WykonajBezpiecznie(wlasciciel->setInputFocus);
    }

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show: {
            // A window being shown goes on top, and the one below stops counting as active, so its
            // callback fires again when activation comes back. Showing it again moves it to the
            // end rather than duplicating it.
            if (WidgetDialogu* pod = OknoNaWierzchu(); pod && pod != this) pod->aktywne = false;
            std::erase(widoczneOkna, QPointer<WidgetDialogu>(this));
            widoczneOkna.emplace_back(this);
            break;
        }
        case QEvent::Hide: {
            // Activation is handed on only when the top window hides; hiding one underneath leaves
            // the top one untouched.
            const bool naWierzchu = OknoNaWierzchu() == this;
            std::erase(widoczneOkna, QPointer<WidgetDialogu>(this));
            aktywne = false;
            if (naWierzchu)
                if (WidgetDialogu* pod = OknoNaWierzchu()) pod->Aktywuj();
            break;
        }
        case QEvent::WindowActivate:
            Aktywuj();
            break;
        case QEvent::WindowDeactivate:
            aktywne = false;
            break;
        default:
            break;
        }
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // The window is only ever hidden; its owner decides whether it may be.
        e->ignore();
        // zamknij asks the close callback and hides the window only if it agrees.
        if (wlasciciel) WykonajBezpiecznie([this] { wlasciciel->zamknij(); });
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (wlasciciel && wlasciciel->naZmianeRozmiaru) {
            const DpiScale& d = DPISCALE();
            // Both sizes reach the callback in logical pixels.
            RozmiarOkna stary = d.descale(RozmiarOkna{e->oldSize().width(), e->oldSize().height()});
            RozmiarOkna nowy = d.descale(RozmiarOkna{e->size().width(), e->size().height()});
            WykonajBezpiecznie([&] { wlasciciel->naZmianeRozmiaru(stary, nowy); });
        }
    }
};

WidgetDialogu* OknoNaWierzchu() {
    // Windows that Qt has deleted drop out here, so back() is the last shown window that still
    // exists.
    std::erase_if(widoczneOkna, [](const QPointer<WidgetDialogu>& w) { return w.isNull(); });
    return widoczneOkna.empty() ? nullptr : widoczneOkna.back().data();
}

// A message box takes the activation from the window beneath it and gives it back once closed.
void ObserwujDialogi() {
    // The observer is installed on the first dialog; later calls return at once.
    static bool zainstalowane = false;
    if (zainstalowane) return;
    zainstalowane = true;
    UstawObserwatoraDialogow(
        [] {
            // A message box opening marks the top window inactive, so the Aktywuj call when the
            // box closes runs setInputFocus again.
            if (WidgetDialogu* w = OknoNaWierzchu()) w->aktywne = false;
        },
        [] {
            if (WidgetDialogu* w = OknoNaWierzchu()) w->Aktywuj();
        });
}

class ObszarRysowania : public QWidget {
public:
    explicit ObszarRysowania(QWidget* rodzic) : QWidget(rodzic) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(p);
    }
};

class WidgetPaska : public QWidget {
public:
    explicit WidgetPaska(QWidget* rodzic) : QWidget(rodzic) { setCursor(Qt::SplitHCursor); }
    XBPSPLITBAR* wlasciciel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, 0, height());
        p.drawLine(width() - 1, 0, width() - 1, height());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // chwyt_ is the grab point inside the bar, kept under the pointer while dragging, and
        // start_ is where the bar returns on release.
        chwyt_ = e->position().toPoint().x();
        start_ = x();
        ciagnie_ = true;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!ciagnie_) return;
        // Only the bar follows the pointer; the panes wait for the release.
        move(Ogranicz(mapToParent(e->position().toPoint()).x() - chwyt_), y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!ciagnie_ || e->button() != Qt::LeftButton) return;
        ciagnie_ = false;
        int cel = x();
        // The bar goes back to its start, and przesunDo then moves bar and panes together to the
        // target.
        move(start_, y());
        if (wlasciciel) WykonajBezpiecznie([this, cel] { wlasciciel->przesunDo(cel); });
    }

private:
    int Ogranicz(int x) const {
        int min = wlasciciel ? wlasciciel->nNajwezszyPanel : 0;
        // The bar stays between nNajwezszyPanel and the parent's width less the bar and the same
        // margin: in a 600-wide parent with a 6-wide bar and margin 100, x stays within 100 to
        // 494. With no parent, only the lower bound applies.
        int max = parentWidget() ? parentWidget()->width() - width() - min : x;
        return std::max(min, std::min(x, max));
    }
    int chwyt_ = 0;
    int start_ = 0;
    bool ciagnie_ = false;
};
// The drawing area as a control of its own.
class KontrolkaObszaru : public Kontrolka {
public:
    explicit KontrolkaObszaru(QWidget* rodzic) : Kontrolka(true) { Przyjmij(UchwytWidgetu(new ObszarRysowania(rodzic))); }
};
} // namespace

QColor KolorQt(const KolorTla& k) {
    switch (k.rodzaj) {
    case KolorTla::Rodzaj::Rgb: return QColor(k.r, k.g, k.b);
    case KolorTla::Rodzaj::Bialy: return QColor(Qt::white);
    case KolorTla::Rodzaj::Przezroczysty: return QColor(Qt::transparent);
    case KolorTla::Rodzaj::TloDialogu:
    // The dialog background and the default both take the application palette's window colour.
    case KolorTla::Rodzaj::Domyslny: return QApplication::palette().color(QPalette::Window);
    }
    return QColor();
}

KolorTla KolorOKodzie(int kod) {
    KolorTla k;
    // Special codes come first. Codes from 0x1000000 up carry RGB in their low three bytes, so
    // 0x1FF8000 gives 255, 128, 0. -1 gives rgb 0 without the table, and 1 to 15 index the table.
    // Any other code, 0 among them, keeps a default-constructed KolorTla.
    if (kod == KolorTlaDialogu) k.rodzaj = KolorTla::Rodzaj::TloDialogu;
    else if (kod == KolorPrzezroczysty) k.rodzaj = KolorTla::Rodzaj::Przezroczysty;
    else if (kod == -2) k.rodzaj = KolorTla::Rodzaj::Bialy;
    else if (kod >= 0x1000000) k = GRAMAKERGBCOLOR((kod >> 16) & 0xFF, (kod >> 8) & 0xFF, kod & 0xFF);
    else if (kod == -1 || (kod >= 1 && kod <= 15)) {
        static const int paleta[16] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
                                       0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xC0C0C0};
        int rgb = kod == -1 ? 0 : paleta[kod];
        k = GRAMAKERGBCOLOR((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    return k;
}

KolorTla GRAMAKERGBCOLOR(int r, int g, int b) { return KolorTla{KolorTla::Rodzaj::Rgb, r, g, b}; }

// ---- Kontrolka

Kontrolka::~Kontrolka() {
    // The widget is deleted only if Qt has not already done so; a control released by Zwolnij has
    // no w_ and deletes nothing.
    if (w_ && w_->widget) delete w_->widget.data();
    if (oknoAplikacji == this) oknoAplikacji = nullptr;
}

void Kontrolka::Przyjmij(UchwytOkna* widget) {
    w_ = std::make_shared<Wnetrze>();
    w_->widget = WidgetKontrolki(widget);
}

void Kontrolka::Zwolnij() {
    if (!istnieje()) return;
    QWidget* w = w_->widget;
    // The widget is hidden and disconnected now but deleted later, so a release made from inside
    // one of its own events does not free it while Qt is still using it.
    w->hide();
    w->disconnect();
    w->deleteLater();
    // Resetting w_ makes istnieje false, so the destructor does not delete the widget again.
    w_.reset();
}

UchwytOkna* Kontrolka::Uchwyt() const { return w_ && w_->widget ? UchwytWidgetu(w_->widget.data()) : nullptr; }
bool Kontrolka::istnieje() const { return w_ && w_->widget; }

int Kontrolka::NaPiksele(int n) const { return skalowana_ ? DPISCALE().Scale(n) : n; }
int Kontrolka::ZPikseli(int n) const { return skalowana_ ? DPISCALE().descale(n) : n; }

PunktOkna Kontrolka::currentPos() const {
    if (!istnieje()) return {};
    QWidget* w = w_->widget;
    // y flips to count from the parent's bottom: a 30-high widget at Qt y 50 in a 400-high parent
    // is at 400 - 50 - 30 = 320, before descaling.
    return {ZPikseli(w->x()), ZPikseli(WysokoscRodzica(w) - w->y() - w->height())};
}

RozmiarOkna Kontrolka::currentSize() const {
    if (!istnieje()) return {};
    return {ZPikseli(w_->widget->width()), ZPikseli(w_->widget->height())};
}

void Kontrolka::setPosAndSize(PunktOkna p, RozmiarOkna r, bool odmaluj) {
    if (!istnieje()) return;
    QWidget* w = w_->widget;
    // Negative sizes become 0. Qt's top edge is the parent's height less the bottom y and the
    // height, the inverse of currentPos.
    int szer = std::max(0, NaPiksele(r.szerokosc));
    int wys = std::max(0, NaPiksele(r.wysokosc));
    w->setGeometry(NaPiksele(p.x), WysokoscRodzica(w) - NaPiksele(p.y) - wys, szer, wys);
    if (odmaluj) w->update();
}

// Each keeps the other half from the widget's current geometry, taken back to logical units and
// scaled again; with factor 1.5, a width of 1 pixel descales to 1 and scales back to 2.
void Kontrolka::setPos(PunktOkna p, bool odmaluj) { setPosAndSize(p, currentSize(), odmaluj); }
void Kontrolka::setSize(RozmiarOkna r, bool odmaluj) { setPosAndSize(currentPos(), r, odmaluj); }
void Kontrolka::show() { if (istnieje()) w_->widget->show(); }
void Kontrolka::hide() { if (istnieje()) w_->widget->hide(); }
bool Kontrolka::isVisible() const { return istnieje() && w_->widget->isVisible(); }
void Kontrolka::setParent(Kontrolka& rodzic) {
    QWidget* nowy = WidgetKontrolki(rodzic);
    if (!istnieje() || !nowy || w_->widget->parentWidget() == nowy) return;
    // The position is kept in the system's coordinates, so after the move it is measured from the
    // new parent's bottom.
    const PunktOkna p = currentPos();
    const bool widoczny = !w_->widget->isHidden();
    w_->widget->setParent(nowy);
    setPos(p, false);
    // Qt hides a widget it moves to another parent.
    if (widoczny) w_->widget->show();
}

void Kontrolka::invalidateRect() { if (istnieje()) w_->widget->update(); }
void Kontrolka::setToolTip(const std::string& tekst) {
    if (istnieje()) w_->widget->setToolTip(QString::fromStdString(tekst));
}
bool Kontrolka::hasInputFocus() const { return istnieje() && w_->widget->hasFocus(); }

void Kontrolka::pokazDzieci(bool pokaz) {
    if (!istnieje()) return;
    // Only direct children are shown or hidden; grandchildren keep their own flags.
    for (QWidget* d : w_->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) d->setVisible(pokaz);
}

void Kontrolka::ustawWskaznikRaczki() { if (istnieje()) w_->widget->setCursor(Qt::PointingHandCursor); }

void Kontrolka::ustawWskaznikSystemowy(int n) {
    // Code 4 gives the closed hand, and every other code the arrow.
    if (istnieje()) w_->widget->setCursor(n == 4 ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void Kontrolka::setColorBG(KolorTla k) {
    if (!istnieje()) return;
    QWidget* w = w_->widget;
    // Transparent turns background filling off instead of setting a colour, so the parent shows
    // through.
    if (k.rodzaj == KolorTla::Rodzaj::Przezroczysty) {
        w->setAutoFillBackground(false);
        w->setAttribute(Qt::WA_TranslucentBackground, false);
        return;
    }
    QPalette p = w->palette();
    // Both Window and Base take the colour, which covers plain widgets and input-style widgets;
    // autofill makes a plain QWidget paint it.
    p.setColor(QPalette::Window, KolorQt(k));
    p.setColor(QPalette::Base, KolorQt(k));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// ---- XbpDialogScalable

XbpDialogScalable::XbpDialogScalable(PunktOkna pos, RozmiarOkna rozmiar) : Kontrolka(true) {
    ObserwujDialogi();
    auto* w = new WidgetDialogu;
    w->wlasciciel = this;
    // Closing is ignored in closeEvent and delete-on-close is off, so the widget lives until the
    // control itself is destroyed.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
    // The drawing area is a child control at 0,0 with the dialog's size, and its grey background
    // fills the window.
    obszar_ = std::make_unique<KontrolkaObszaru>(w);
    obszar_->setPosAndSize({0, 0}, rozmiar, false);
}

XbpDialogScalable::~XbpDialogScalable() {
    // Events that still reach the widget before the base destructor deletes it no longer call into
    // this owner.
    if (QWidget* w = WidgetKontrolki(*this)) static_cast<WidgetDialogu*>(w)->wlasciciel = nullptr;
}

void XbpDialogScalable::setTitle(const std::string& tytul) {
    if (QWidget* w = WidgetKontrolki(*this)) w->setWindowTitle(QString::fromStdString(tytul));
}

std::string XbpDialogScalable::title() const {
    QWidget* w = WidgetKontrolki(*this);
    return w ? w->windowTitle().toStdString() : std::string();
}

Kontrolka& XbpDialogScalable::drawingArea() { return *obszar_; }
RozmiarOkna XbpDialogScalable::drawingAreaCurrentSize() const { return obszar_->currentSize(); }
int XbpDialogScalable::ScaleSize(int n) const { return DPISCALE().Scale(n); }
PunktOkna XbpDialogScalable::ScaleSize(PunktOkna p) const { return DPISCALE().Scale(p); }
RozmiarOkna XbpDialogScalable::ScaleSize(RozmiarOkna r) const { return DPISCALE().Scale(r); }
int XbpDialogScalable::DescaleSize(int n) const { return DPISCALE().descale(n); }

void XbpDialogScalable::minSize(RozmiarOkna r) {
    // The size last set is what minSize() returns, even when the widget is gone.
    minimum_ = r;
    if (QWidget* w = WidgetKontrolki(*this)) w->setMinimumSize(r.szerokosc, r.wysokosc);
}
RozmiarOkna XbpDialogScalable::minSize() const { return minimum_; }

void XbpDialogScalable::taskList(bool) {} // every top-level window of Qt has its task-bar button

void XbpDialogScalable::minButton(bool t) {
    if (QWidget* w = WidgetKontrolki(*this)) w->setWindowFlag(Qt::WindowMinimizeButtonHint, t);
}
void XbpDialogScalable::maxButton(bool t) {
    if (QWidget* w = WidgetKontrolki(*this)) w->setWindowFlag(Qt::WindowMaximizeButtonHint, t);
}

void XbpDialogScalable::setFrameState(int n) {
    QWidget* w = WidgetKontrolki(*this);
    if (!w) return;
    // 1 minimizes, 2 maximizes, and any other value restores; other state flags, such as full
    // screen, are kept.
    Qt::WindowStates s = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (n == 1) s |= Qt::WindowMinimized;
    if (n == 2) s |= Qt::WindowMaximized;
    w->setWindowState(s);
}

int XbpDialogScalable::getFrameState() const {
    QWidget* w = WidgetKontrolki(*this);
    // 3 is returned when neither flag is set, and also when there is no widget.
    if (!w) return 3;
    if (w->windowState() & Qt::WindowMinimized) return 1;
    if (w->windowState() & Qt::WindowMaximized) return 2;
    return 3;
}

void XbpDialogScalable::aktywuj() {
    if (QWidget* w = WidgetKontrolki(*this)) static_cast<WidgetDialogu*>(w)->Aktywuj();
}

bool XbpDialogScalable::zamknij() {
    // A close callback returning false keeps the window open; otherwise the window is hidden and
    // poZamknieciu runs.
    if (close && !close()) return false;
    hide();
    if (poZamknieciu) poZamknieciu();
    return true;
}

// ---- XbpStatic

XbpStatic::XbpStatic(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, bool skalowany) : Kontrolka(skalowany) {
    auto* w = new WidgetPanelu(WidgetKontrolki(rodzic));
    // Pointers to the members, so callbacks assigned after construction are seen; the destructor
    // clears them because the widget is deleted after these members are gone.
    w->naKlikniecie = &lbClick;
    w->naWcisniecie = &lbDown;
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
    w->show();
}

XbpStatic::~XbpStatic() {
    if (auto* w = static_cast<WidgetPanelu*>(WidgetKontrolki(*this))) {
        w->naKlikniecie = nullptr;
        w->naWcisniecie = nullptr;
    }
}

void XbpStatic::setCaption(const BITMAPA& obraz) {
    // The picture is kept as given and is also shown.
    obraz_ = obraz;
    if (auto* w = static_cast<WidgetPanelu*>(WidgetKontrolki(*this))) {
        w->obraz = PixmapaBitmapy(obraz);
        w->update();
    }
}

void XbpStatic::skalujObraz(bool tak) {
    // The change takes effect at the next repaint.
    if (auto* w = static_cast<WidgetPanelu*>(WidgetKontrolki(*this))) w->rozciagnij = tak;
}

// ---- XBPSPLITBAR

XBPSPLITBAR::XBPSPLITBAR(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : Kontrolka(false) {
    auto* w = new WidgetPaska(WidgetKontrolki(rodzic));
    w->wlasciciel = this;
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
    w->show();
}

XBPSPLITBAR::~XBPSPLITBAR() {
    if (auto* w = static_cast<WidgetPaska*>(WidgetKontrolki(*this))) w->wlasciciel = nullptr;
}

void XBPSPLITBAR::przesunDo(int x) {
    QWidget* bar = WidgetKontrolki(*this);
    if (!bar) return;
    // The left pane ends at the bar, and the right pane keeps its right edge and starts after the
    // bar: with the bar at 200, 6 wide, and the right pane ending at 600, that pane becomes x 206
    // and width 394.
    bar->move(x, bar->y());
    if (Predecessor && Predecessor->istnieje()) {
        QWidget* l = WidgetKontrolki(*Predecessor);
        l->resize(std::max(0, x - l->x()), l->height());
    }
    if (Successor && Successor->istnieje()) {
        QWidget* p = WidgetKontrolki(*Successor);
        int prawa = p->x() + p->width();
        int lewa = x + bar->width();
        p->setGeometry(lewa, p->y(), std::max(0, prawa - lewa), p->height());
    }
    if (splitterMoved) splitterMoved();
}

// ---- RYSUNEK, NAPIS

RYSUNEK::RYSUNEK(Kontrolka& rodzic, PunktOkna pos, int nObraz, bool skalowany) : Kontrolka(skalowany) {
    auto* w = new WidgetPanelu(WidgetKontrolki(rodzic));
    w->naWcisniecie = &lbDown;
    // The picture's size comes from the loaded bitmap in pixels, so it is descaled to logical
    // units before setPosAndSize scales it again.
    BITMAPA b(nObraz, skalowany ? BITMAPA::Skaluj() : std::nullopt, ZbiorObrazow::Rdzen);
    w->obraz = PixmapaBitmapy(b);
    Przyjmij(UchwytWidgetu(w));
    RozmiarOkna r = b.rozmiar();
    setPosAndSize(pos, {ZPikseli(r.szerokosc), ZPikseli(r.wysokosc)}, false);
    w->show();
}

RYSUNEK::~RYSUNEK() {
    if (auto* w = static_cast<WidgetPanelu*>(WidgetKontrolki(*this))) w->naWcisniecie = nullptr;
}

NAPIS::NAPIS(Kontrolka& rodzic, PunktOkna pos, const std::string& tekst, bool skalowany) : Kontrolka(skalowany) {
    auto* w = new QLabel(QString::fromStdString(tekst), WidgetKontrolki(rodzic));
    w->setAttribute(Qt::WA_TranslucentBackground);
    // The label sizes itself to its text, so only the position is set.
    w->adjustSize();
    Przyjmij(UchwytWidgetu(w));
    setPos(pos, false);
    w->show();
}

NAPIS::~NAPIS() = default;

void NAPIS::setCaption(const std::string& tekst) {
    if (auto* w = static_cast<QLabel*>(WidgetKontrolki(*this))) {
        // The bottom-left corner is kept while adjustSize changes the height, which Qt would
        // otherwise grow downward from the top.
        PunktOkna p = currentPos();
        w->setText(QString::fromStdString(tekst));
        w->adjustSize();
        setPos(p);
    }
}

std::string NAPIS::caption() const {
    auto* w = static_cast<QLabel*>(WidgetKontrolki(*this));
    return w ? w->text().toStdString() : std::string();
}

// ---- the desktop and the application

RozmiarOkna RozmiarPulpitu() {
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen, a 1024x768 desktop is assumed.
    if (!s) return {1024, 768};
    return {s->geometry().width(), s->geometry().height()};
}

PunktOkna SRODEKOKNA(RozmiarOkna rodzic, RozmiarOkna okno) {
    // Integer halves of the free space: widths 1000 and 301 give x 349, and a larger window gives
    // a negative offset.
    return {(rodzic.szerokosc - okno.szerokosc) / 2, (rodzic.wysokosc - okno.wysokosc) / 2};
}

void SETAPPFOCUS(Kontrolka& k) {
    if (QWidget* w = WidgetKontrolki(k)) {
        // Only top-level windows are activated; a child widget just takes the keyboard focus.
        if (w->isWindow()) w->activateWindow();
        w->setFocus();
    }
}

void SETAPPWINDOW(Kontrolka& k) { oknoAplikacji = &k; }
Kontrolka* OknoAplikacji() { return oknoAplikacji; }

bool OPENWEB(const std::string& adres) {
    // An empty address opens nothing and reports false.
    if (adres.empty()) return false;
    if (przegladarka) return przegladarka(adres);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(adres)));
}

void UstawPrzegladarke(std::function<bool(const std::string&)> p) { przegladarka = std::move(p); }

void WykonajBezpiecznie(const std::function<void()>& kod) {
    if (!kod) return;
    // Only std::exception types are caught here; each is written to the trace and then passed to
    // NIEPOWODZENIE with its message.
    try {
        kod();
    } catch (const std::exception& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE(e.what());
    }
}
