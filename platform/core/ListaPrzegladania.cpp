/*
 * Draws a scrollable list of rows over a data source that is reached only through the caller's
 * navigation callbacks, on Qt widgets. XbpBrowseScalable keeps the column definitions, a cache of
 * the shown rows' texts and colours, and the marked row rowPos_. The WidgetListy frame lays out a
 * heading strip, a row area and a vertical scroll bar. Keys, wheel, clicks and scroll-bar actions
 * are passed inside WykonajBezpiecznie to the list's movement methods, which move the source with
 * skipBlock; refreshAll then rereads the shown rows, and Odmaluj repaints and resyncs the scroll
 * bar. The widget holds a raw back pointer to the list that destroy and the destructor clear, so
 * every widget handler checks it first; before create the moves still update the cache, but
 * nothing is drawn.
 */
#include "platform/core/ListaPrzegladania.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/gui/KlawiszeQt.h"
#include "platform/runtime/Liczby.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

namespace {
// Navigation keys are matched as this base plus a per-key offset, while keyboard matches Enter as
// the bare 13.
constexpr int BezZnaku = 65536;
constexpr int KlawiszGora = BezZnaku + 0x26, KlawiszDol = BezZnaku + 0x28, KlawiszPgUp = BezZnaku + 0x21,
              KlawiszPgDn = BezZnaku + 0x22, KlawiszHome = BezZnaku + 0x24, KlawiszEnd = BezZnaku + 0x23;

// "10.Times New Roman CE": the size in points before the dot, the family after it. The families
// of the original's desktop are drawn with the metric-compatible Liberation ones.
QFont CzcionkaZOpisu(const std::string& opis, double& punkty) {
    std::string rodzina = opis;
    punkty = 10;
    // For "12.Arial" punkty becomes 12 and the family "Arial". With no dot, or a dot in first
    // place, the whole text is the family and the size stays 10; a size that VAL reads as 0 or
    // less also keeps 10.
    if (auto kropka = opis.find('.'); kropka != std::string::npos && kropka > 0) {
        double n = VAL(opis.substr(0, kropka));
        if (n > 0) punkty = n;
        rodzina = opis.substr(kropka + 1);
    }
    // Dropping the " CE" suffix turns "Times New Roman CE" into "Times New Roman" before the
    // family is mapped below.
    if (rodzina.size() > 3 && rodzina.compare(rodzina.size() - 3, 3, " CE") == 0) rodzina.resize(rodzina.size() - 3);
    if (rodzina == "Times New Roman") rodzina = "Liberation Serif";
    else if (rodzina == "Arial") rodzina = "Liberation Sans";
    else if (rodzina == "Courier New") rodzina = "Liberation Mono";
    QFont f(QString::fromStdString(rodzina));
    // The point size goes through the same DPI scale as the pixel sizes, so the rows' text grows
    // with the display scale.
    f.setPointSizeF(DPISCALE().Scale(punkty));
    return f;
}

QColor KolorKomorki(std::optional<int> kod, const QColor& domyslny) {
    // Colour 0 is the surface's own background, which for a list is its base colour.
    if (!kod || *kod == 0) return domyslny;
    // A code whose colour is of the default kind also falls back to the caller's colour.
    KolorTla k = KolorOKodzie(*kod);
    return k.rodzaj == KolorTla::Rodzaj::Domyslny ? domyslny : KolorQt(k);
}

class KontrolkaNaglowka : public Kontrolka {
public:
    explicit KontrolkaNaglowka(QWidget* w) : Kontrolka(false) { Przyjmij(UchwytWidgetu(w)); }
};

class WidgetNaglowka : public QWidget {
public:
    WidgetNaglowka(QWidget* rodzic, std::string tekst) : QWidget(rodzic), tekst_(std::move(tekst)) {}

protected:
    // Draws a raised bevel: light top and left edges, mid right and bottom edges, then the heading
    // text inset 3 pixels and centred vertically.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(rect().adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(tekst_));
    }

private:
    std::string tekst_;
};

class WidgetListy;

class ObszarWierszy : public QWidget {
public:
    ObszarWierszy(QWidget* rodzic, WidgetListy* lista) : QWidget(rodzic), lista_(lista) {}

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // This is the frame that owns the area, not the list; its lista member may already be null.
    WidgetListy* lista_;
};

class WidgetListy : public QFrame {
public:
    WidgetListy(QWidget* rodzic, XbpBrowseScalable* lista, const QFont& czcionka)
        : QFrame(rodzic), lista(lista), czcionka(czcionka) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setFocusPolicy(Qt::StrongFocus);
        pasek = new QWidget(this);
        obszar = new ObszarWierszy(this, this);
        suwak = new QScrollBar(Qt::Vertical, this);
        // The scroll bar never takes focus, so keys keep going to the frame's keyPressEvent.
        suwak->setFocusPolicy(Qt::NoFocus);
        // With tracking off, a drag changes nothing until release, when Przeciagnieto applies it
        // in one skip.
        suwak->setTracking(false);
        QObject::connect(suwak, &QAbstractSlider::actionTriggered, this, [this](int a) { Akcja(a); });
        QObject::connect(suwak, &QAbstractSlider::sliderReleased, this, [this] { Przeciagnieto(); });
    }

    XbpBrowseScalable* lista;
    QFont czcionka;
    QWidget* pasek;
    ObszarWierszy* obszar;
    QScrollBar* suwak;

    // Lays out the heading strip of height hh across the top, the rows below it and the scroll bar
    // down the whole right side. Column headings follow left to right at width times character
    // width; widths 10 and 5 at 10 pixels a character put them at 0 to 100 and 100 to 150.
    void Uloz() {
        if (!lista) return;
        QRect r = contentsRect();
        int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int hh = lista->wysokoscNaglowkaPx();
        pasek->setGeometry(r.x(), r.y(), std::max(0, r.width() - sb), hh);
        obszar->setGeometry(r.x(), r.y() + hh, std::max(0, r.width() - sb), std::max(0, r.height() - hh));
        suwak->setGeometry(r.x() + r.width() - sb, r.y(), sb, r.height());
        int x = 0;
        for (const auto& k : lista->kolumny()) {
            // A column whose heading was never created yields no widget and only advances x.
            QWidget* n = WidgetKontrolki(k->heading());
            int w = k->szerokosc * lista->szerokoscZnakuPx();
            if (n) n->setGeometry(x, 0, w, hh);
            x += w;
        }
    }

    void Suwak() {
        if (!lista) return;
        // Blocking signals keeps the range and value set here from firing Akcja or Przeciagnieto.
        QSignalBlocker b(suwak);
        // A list with no skipBlock or an empty source gets the range 0 to 0. Missing position
        // callbacks count as 1, which gives a range of 1 to 1.
        bool pusta = !lista->skipBlock || (lista->phantomBlock && lista->phantomBlock());
        long od = lista->firstPosBlock ? lista->firstPosBlock() : 1;
        long doo = lista->lastPosBlock ? lista->lastPosBlock() : 1;
        if (pusta || doo < od) {
            suwak->setRange(0, 0);
            return;
        }
        suwak->setRange(static_cast<int>(od), static_cast<int>(doo));
        suwak->setPageStep(std::max(1, lista->rowCount()));
        suwak->setValue(static_cast<int>(lista->posBlock ? lista->posBlock() : od));
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        Uloz();
        if (!lista) return;
        const DpiScale& d = DPISCALE();
        // Both sizes are turned back into logical pixels. The first resize has an invalid old
        // size, so only later resizes reach the list's resize and its refresh.
        RozmiarOkna stary = d.descale(RozmiarOkna{e->oldSize().width(), e->oldSize().height()});
        RozmiarOkna nowy = d.descale(RozmiarOkna{e->size().width(), e->size().height()});
        if (e->oldSize().isValid()) WykonajBezpiecznie([&] { lista->resize(stary, nowy); });
    }
    void showEvent(QShowEvent* e) override {
        QFrame::showEvent(e);
        // Rows are read when the widget is first shown, once its row area has a real height.
        if (lista) WykonajBezpiecznie([this] { lista->refreshAll(); });
    }
    void focusInEvent(QFocusEvent* e) override {
        QFrame::focusInEvent(e);
        if (lista) WykonajBezpiecznie([this] { lista->setInputFocus(); });
    }
    void focusOutEvent(QFocusEvent* e) override {
        QFrame::focusOutEvent(e);
        if (lista) WykonajBezpiecznie([this] { lista->killInputFocus(); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        int kod = KodKlawiszaZdarzenia(*e);
        bool uzyty = false;
        if (kod && lista) WykonajBezpiecznie([&] { uzyty = lista->keyboard(kod); });
        // Keys the list does not use go on to QFrame, so for instance focus moves still work.
        if (!uzyty) QFrame::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override {
        if (!lista) return;
        // angleDelta counts eighths of a degree, so a 120 notch gives 3 moves, upward when
        // positive. The loop rechecks lista because a callback may clear it.
        int kroki = e->angleDelta().y() / 40; // three rows a notch
        WykonajBezpiecznie([&] {
            for (int i = 0; i < std::abs(kroki) && lista; ++i) kroki > 0 ? lista->up() : lista->down();
        });
        e->accept();
    }

private:
    void Akcja(int a) {
        if (!lista) return;
        WykonajBezpiecznie([&] {
            switch (a) {
            case QAbstractSlider::SliderSingleStepAdd: lista->down(); break;
            case QAbstractSlider::SliderSingleStepSub: lista->up(); break;
            case QAbstractSlider::SliderPageStepAdd: lista->pageDown(); break;
            case QAbstractSlider::SliderPageStepSub: lista->pageUp(); break;
            case QAbstractSlider::SliderToMinimum: lista->goTop(); break;
            case QAbstractSlider::SliderToMaximum: lista->goBottom(); break;
            // Other actions, such as a drag in progress, move nothing.
            default: return;
            }
        });
        // The slider shows where the list went, not where the action would have put it.
        if (lista && lista->posBlock) suwak->setSliderPosition(static_cast<int>(lista->posBlock()));
    }
    // Skips from the source's position to the released slider position; from 10 to 25 this skips
    // 15. The list refreshes and marks only when something moved, and the scroll bar is resynced
    // either way.
    void Przeciagnieto() {
        if (!lista || !lista->skipBlock || !lista->posBlock) return;
        long cel = suwak->sliderPosition();
        WykonajBezpiecznie([&] {
            long ile = lista->skipBlock(cel - lista->posBlock());
            if (ile != 0) {
                lista->refreshAll();
                lista->itemMarked();
            }
        });
        Suwak();
    }
};

// Row i is drawn at y equal to i times the row height. Every cell of row rowPos takes the
// selection colours, and missing colour entries fall back to the palette. Cells with no text still
// get their background, and the text is clipped to its cell and inset 2 pixels.
void ObszarWierszy::paintEvent(QPaintEvent*) {
    XbpBrowseScalable* l = lista_->lista;
    QPainter p(this);
    const QColor baza = palette().color(QPalette::Base), tekst = palette().color(QPalette::Text);
    p.fillRect(rect(), baza);
    if (!l) return;
    p.setFont(lista_->czcionka);
    const int rh = l->wysokoscWierszaPx(), zw = l->szerokoscZnakuPx();
    const auto& wiersze = l->wierszeDanych();
    for (size_t i = 0; i < wiersze.size(); ++i) {
        const bool zaznaczony = static_cast<int>(i) + 1 == l->rowPos();
        int x = 0;
        for (size_t k = 0; k < l->kolumny().size(); ++k) {
            int w = l->kolumny()[k]->szerokosc * zw;
            QRect r(x, static_cast<int>(i) * rh, w, rh);
            x += w;
            KoloryKomorki kk = k < wiersze[i].kolory.size() ? wiersze[i].kolory[k] : KoloryKomorki{};
            QColor tlo = zaznaczony ? KolorKomorki(l->kolorZaznaczeniaTla(), baza) : KolorKomorki(kk.tlo, baza);
            QColor pioro = zaznaczony ? KolorKomorki(l->kolorZaznaczeniaTekstu(), tekst) : KolorKomorki(kk.tekst, tekst);
            p.fillRect(r, tlo);
            if (k >= wiersze[i].teksty.size()) continue;
            p.save();
            p.setClipRect(r);
            p.setPen(pioro);
            p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       QString::fromStdString(wiersze[i].teksty[k]));
            p.restore();
        }
    }
}

void ObszarWierszy::mousePressEvent(QMouseEvent* e) {
    XbpBrowseScalable* l = lista_->lista;
    if (!l || e->button() != Qt::LeftButton) return;
    lista_->setFocus(Qt::MouseFocusReason);
    // A click at y 40 with rows 15 high picks row 40/15+1 = 3; zaznaczWiersz ignores rows below
    // those read. The list is checked again after setFocus, whose focus handling runs the caller's
    // callback.
    int n = static_cast<int>(e->position().y()) / std::max(1, l->wysokoscWierszaPx()) + 1;
    if (lista_->lista) WykonajBezpiecznie([&] { lista_->lista->zaznaczWiersz(n); });
}

void ObszarWierszy::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && lista_->lista) WykonajBezpiecznie([this] { lista_->lista->itemSelected(); });
}

// The cast relies on the list's handle being the WidgetListy made in create.
WidgetListy* Widget(const XbpBrowseScalable& l) { return static_cast<WidgetListy*>(WidgetKontrolki(l)); }
} // namespace

// ---- the column

KolumnaListy::KolumnaListy(std::function<std::string()> dane, int szer, std::string n)
    : dataLink(std::move(dane)), szerokosc(std::max(0, szer)), naglowek(std::move(n)) {}

KolumnaListy::~KolumnaListy() = default;

Kontrolka& KolumnaListy::heading() {
    // Before the list is created the heading is an empty control that shows nothing.
    if (!heading_) heading_ = std::make_unique<KontrolkaNaglowka>(nullptr);
    return *heading_;
}

// ---- the list

XbpBrowseScalable::XbpBrowseScalable(Kontrolka& rodzic, Kontrolka* wlasciciel, PunktOkna pos, RozmiarOkna rozmiar, Parametry pp)
    : Kontrolka(true), rodzic_(rodzic), wlasciciel_(wlasciciel), pos_(pos), rozmiar_(rozmiar), pp_(std::move(pp)) {
    // Unknown codes are ignored. Row height and character width are kept at 1 or more.
    for (const auto& [kod, w] : pp_) {
        switch (kod) {
        case ParametryListy::ZaznaczenieTekst: kolorTekstu_ = static_cast<int>(w.Liczba()); break;
        case ParametryListy::ZaznaczenieTlo: kolorTla_ = static_cast<int>(w.Liczba()); break;
        case ParametryListy::WysokoscWiersza: wysokoscWiersza_ = std::max(1, static_cast<int>(w.Liczba())); break;
        case ParametryListy::SzerokoscZnaku: szerokoscZnaku_ = std::max(1, static_cast<int>(w.Liczba())); break;
        case ParametryListy::Czcionka: czcionka_ = w.Tekst(); break;
        default: break;
        }
    }
    // Only the point size is kept here; the font itself is built again in create.
    CzcionkaZOpisu(czcionka_, punkty_);
}

XbpBrowseScalable::~XbpBrowseScalable() {
    if (WidgetListy* w = Widget(*this)) w->lista = nullptr;
}

// Does nothing a second time. Headings of columns added before this call are made here, and the
// tab stop decides whether Tab or only a click gives focus.
void XbpBrowseScalable::create() {
    if (istnieje()) return;
    double punkty = 10;
    auto* w = new WidgetListy(WidgetKontrolki(rodzic_), this, CzcionkaZOpisu(czcionka_, punkty));
    w->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
    Przyjmij(UchwytWidgetu(w));
    for (auto& k : kolumny_) UtworzNaglowek(*k);
    setPosAndSize(pos_, rozmiar_, false);
    w->Uloz();
    w->show();
}

void XbpBrowseScalable::destroy() {
    if (WidgetListy* w = Widget(*this)) {
        // The back pointer is cleared before deletion so that handlers run during deletion see no
        // list.
        w->lista = nullptr;
        delete w;
    }
    wiersze_.clear();
}

void XbpBrowseScalable::UtworzNaglowek(KolumnaListy& k) {
    WidgetListy* w = Widget(*this);
    if (!w) return;
    auto* n = new WidgetNaglowka(w->pasek, k.naglowek);
    k.heading_ = std::make_unique<KontrolkaNaglowka>(n);
    n->show();
}

// Before create the column is only stored. Afterwards its heading is made, the layout redone and
// the rows reread to include it; a negative width becomes 0.
KolumnaListy& XbpBrowseScalable::addColumn(std::function<std::string()> bData, int nWidth, const std::string& cHeading) {
    kolumny_.push_back(std::make_unique<KolumnaListy>(std::move(bData), nWidth, cHeading));
    KolumnaListy& k = *kolumny_.back();
    if (WidgetListy* w = Widget(*this)) {
        UtworzNaglowek(k);
        w->Uloz();
        refreshAll();
    }
    return k;
}

KolumnaListy* XbpBrowseScalable::getColumn(int n) {
    return n >= 1 && n <= colCount() ? kolumny_[static_cast<size_t>(n - 1)].get() : nullptr;
}

void XbpBrowseScalable::tabStop(bool tak) {
    tabStop_ = tak;
    if (WidgetListy* w = Widget(*this)) w->setFocusPolicy(tak ? Qt::StrongFocus : Qt::ClickFocus);
}

// Scaled sizes stay at 1 or more, so rowCount and the click mapping never divide by zero.
int XbpBrowseScalable::wysokoscWierszaPx() const { return std::max(1, DPISCALE().Scale(wysokoscWiersza_)); }
int XbpBrowseScalable::szerokoscZnakuPx() const { return std::max(1, DPISCALE().Scale(szerokoscZnaku_)); }
// Room for a 16-pixel picture inside a box 2 pixels in from each edge, and a little air.
int XbpBrowseScalable::wysokoscNaglowkaPx() const { return DPISCALE().Scale(std::max(wysokoscWiersza_, 16) + 6); }

// Before create the height is estimated from the logical height minus 2 frame pixels and the
// heading. At scale 1 and height 200 that is 200-2-22 = 176, and 176/15 gives 11 rows; the result
// is never below 1.
int XbpBrowseScalable::rowCount() const {
    int wysokosc;
    if (WidgetListy* w = Widget(*this)) wysokosc = w->obszar->height();
    else wysokosc = DPISCALE().Scale(rozmiar_.wysokosc) - 2 - wysokoscNaglowkaPx();
    return std::max(1, wysokosc / wysokoscWierszaPx());
}

std::string XbpBrowseScalable::rodzinaCzcionki() const {
    double p;
    return QFontInfo(CzcionkaZOpisu(czcionka_, p)).family().toStdString();
}

XbpBrowseScalable::Wiersz XbpBrowseScalable::CzytajWiersz() const {
    Wiersz w;
    for (const auto& k : kolumny_) {
        w.teksty.push_back(k->dataLink ? k->dataLink() : std::string());
        w.kolory.push_back(k->colorBlock ? k->colorBlock() : KoloryKomorki{});
    }
    return w;
}

std::vector<std::vector<std::string>> XbpBrowseScalable::wiersze() const {
    std::vector<std::vector<std::string>> w;
    for (const auto& r : wiersze_) w.push_back(r.teksty);
    return w;
}

void XbpBrowseScalable::Odmaluj() {
    if (WidgetListy* w = Widget(*this)) {
        w->obszar->update();
        w->Suwak();
    }
}

// Reading moves the source, but the current record is always restored at the end. The marked row
// is first clamped to the rows that fit; stepping back from it to the top row lowers it when fewer
// records lie above.
void XbpBrowseScalable::refreshAll() {
    wiersze_.clear();
    // With no source or an empty one the rows stay empty and the marked row resets to 1, but
    // repainting still clears the area and the scroll bar.
    if (!skipBlock || (phantomBlock && phantomBlock())) {
        rowPos_ = 1;
        Odmaluj();
        return;
    }
    const int n = rowCount();
    rowPos_ = std::clamp(rowPos_, 1, n);
    // The current record stays on its row unless too few records lie above it.
    rowPos_ = static_cast<int>(-skipBlock(-(rowPos_ - 1))) + 1;
    // Reads the rows from the current record on; ends on the last row read.
    auto czytaj = [&] {
        wiersze_.clear();
        for (int r = 1; r <= n; ++r) {
            wiersze_.push_back(CzytajWiersz());
            if (r == n || skipBlock(1) != 1) break;
        }
    };
    czytaj();
    const long przeczytane = static_cast<long>(wiersze_.size());
    // Example with 20 records, current record 18, rowPos 1 and 10 rows: the first read gets 18 to
    // 20 and stops on 20. Stepping back 2 reaches 18, and 7 more reach 11, so wyzej is 7 and
    // rowPos becomes 8. The second read gets 11 to 20.
    if (przeczytane < n) {
        // Rows left empty at the bottom are filled with the records above the first row.
        skipBlock(-(przeczytane - 1));
        long wyzej = -skipBlock(-(n - przeczytane));
        if (wyzej > 0) {
            rowPos_ += static_cast<int>(wyzej);
            czytaj();
        } else {
            // No record lies above, so the source returns to the last row read, where the final
            // step expects it.
            skipBlock(przeczytane - 1);
        }
    }
    // Steps back from the last row read to the marked row; in the example, 10-8 = 2 steps from 20
    // back to 18.
    skipBlock(-(static_cast<long>(wiersze_.size()) - rowPos_));
    Odmaluj();
}

// Rereads only the marked row, so the source must already stand on the marked record.
void XbpBrowseScalable::refreshCurrent() {
    if (rowPos_ < 1 || rowPos_ > static_cast<int>(wiersze_.size())) return;
    if (phantomBlock && phantomBlock()) return;
    wiersze_[static_cast<size_t>(rowPos_ - 1)] = CzytajWiersz();
    Odmaluj();
}

// The sizes are not used; the layout is redone and rows reread because the number that fits may
// have changed.
void XbpBrowseScalable::resize(RozmiarOkna, RozmiarOkna) {
    if (WidgetListy* w = Widget(*this)) w->Uloz();
    refreshAll();
}

void XbpBrowseScalable::itemMarked() {
    if (itemMarked_) itemMarked_();
}
void XbpBrowseScalable::itemSelected() {
    if (itemSelected_) itemSelected_();
}
void XbpBrowseScalable::setInputFocus() {
    if (setInputFocus_) setInputFocus_();
}
void XbpBrowseScalable::killInputFocus() {
    if (killInputFocus_) killInputFocus_();
}

// A nowyRowPos of 0 lets the marked row follow the move; otherwise it is pinned to that row. A
// skip of 0 changes nothing and does not call itemMarked. At rowPos 10 of 10, down gives 11, which
// is clamped to 10, so the rows scroll by one.
void XbpBrowseScalable::Przesun(long ile, int nowyRowPos) {
    if (!skipBlock || (phantomBlock && phantomBlock())) return;
    long zrobione = skipBlock(ile);
    if (zrobione == 0) return;
    rowPos_ = nowyRowPos == 0 ? rowPos_ + static_cast<int>(zrobione) : nowyRowPos;
    rowPos_ = std::clamp(rowPos_, 1, rowCount());
    refreshAll();
    itemMarked();
}

void XbpBrowseScalable::down() { Przesun(1, 0); }
void XbpBrowseScalable::up() { Przesun(-1, 0); }

// With 10 rows and rowPos 4 the first press skips 6; the next one skips 9 with rowPos pinned at
// 10, so the old last record becomes the top row.
void XbpBrowseScalable::pageDown() {
    // The first press goes to the last shown row, the next ones turn the page.
    const int shown = static_cast<int>(wiersze_.size());
    if (rowPos_ < shown) Przesun(shown - rowPos_, 0);
    else Przesun(rowCount() - 1, rowCount());
}

// First goes to the top row, then skips back 9 of 10 rows with rowPos pinned at 1, so the old top
// record becomes the bottom row.
void XbpBrowseScalable::pageUp() {
    if (rowPos_ > 1) Przesun(-(rowPos_ - 1), 1);
    else Przesun(-(rowCount() - 1), 1);
}

// Marks even when the source was already on its first record, since no skip count is checked.
void XbpBrowseScalable::goTop() {
    if (!goTopBlock) return;
    goTopBlock();
    rowPos_ = 1;
    refreshAll();
    itemMarked();
}

// Puts the last record on the bottom row; refreshAll moves it up when fewer records exist.
void XbpBrowseScalable::goBottom() {
    if (!goBottomBlock) return;
    goBottomBlock();
    rowPos_ = rowCount();
    refreshAll();
    itemMarked();
}

// Rows beyond those read and the marked row itself are ignored; at rowPos 2 a click on row 5 skips
// 3.
void XbpBrowseScalable::zaznaczWiersz(int n) {
    if (n < 1 || n > static_cast<int>(wiersze_.size()) || n == rowPos_) return;
    Przesun(n - rowPos_, 0);
}

// The six moves and Enter count as used even when nothing moved, so they never go on to the frame.
bool XbpBrowseScalable::keyboard(int nKey) {
    switch (nKey) {
    case KlawiszDol: down(); return true;
    case KlawiszGora: up(); return true;
    case KlawiszPgDn: pageDown(); return true;
    case KlawiszPgUp: pageUp(); return true;
    case KlawiszHome: goTop(); return true;
    case KlawiszEnd: goBottom(); return true;
    case 13: itemSelected(); return true;
    default: return false;
    }
}
