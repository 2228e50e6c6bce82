/*
 * Builds the ribbon model of tabs, sections and buttons and its Qt view. create makes a caption
 * label for each section and a tool button for each button, whose click calls kliknij, then starts
 * a 400 ms timer that refreshes the enabled states while the ribbon is visible. layOut fits the
 * sections to the visible width in stages: natural widths, then tight widths, then compact
 * sections from the right, then a shrinking factor, or else the spare width shared out. Both
 * kliknij and the timer go through odswiez, which polls each button's canActivate.
 */
#include "platform/core/Wstazka.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/core/ObrazyQt.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace {
constexpr int WysokoscPodpisu = 18;
constexpr int Margines = 4;

class WidgetWstazki : public QWidget {
public:
    explicit WidgetWstazki(QWidget* rodzic) : QWidget(rodzic) { setAutoFillBackground(true); }
    std::vector<int> granice; // x of the lines between sections

protected:
    // Draws a vertical line at each section's right edge, inset by the margin, plus a line along
    // the bottom.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        for (int x : granice) p.drawLine(x, Margines, x, height() - Margines);
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
};

class KontrolkaWidgetu : public Kontrolka {
public:
    // Wraps an existing widget, or none, as a Kontrolka.
    explicit KontrolkaWidgetu(QWidget* w) : Kontrolka(false) { Przyjmij(UchwytWidgetu(w)); }
};

// Bitmaps that fail to load are skipped, so the icon may end up empty; a disabled picture is added
// only when imageDisabled is nonzero.
QIcon IkonaPrzycisku(const RIBBONBUTTON& b) {
    QIcon ikona;
    BITMAPA wlaczony(b.image, std::nullopt, ZbiorObrazow::Rdzen);
    if (wlaczony.valid()) ikona.addPixmap(PixmapaBitmapy(wlaczony), QIcon::Normal);
    if (b.imageDisabled) {
        BITMAPA wylaczony(b.imageDisabled, std::nullopt, ZbiorObrazow::Rdzen);
        if (wylaczony.valid()) ikona.addPixmap(PixmapaBitmapy(wylaczony), QIcon::Disabled);
    }
    return ikona;
}
} // namespace

// ---- the model

bool RIBBONBUTTON::isEnabled() const {
    // A button without canActivate is always enabled; otherwise the callback is asked anew on
    // every refresh.
    if (!canActivate) return true;
    bool tak = false;
    WykonajBezpiecznie([&] { tak = canActivate(); });
    return tak;
}

void RIBBONBUTTON::kliknij() {
    if (!isEnabled()) return;
    if (activate) WykonajBezpiecznie([this] { activate(*this); });
    // The action may change what other buttons allow, so the whole ribbon is refreshed.
    sekcja_->zakladka().wstazka().odswiez();
}

Kontrolka& RIBBONBUTTON::kontrolka() {
    // Before create a wrapper with no widget is handed out; create replaces it with the tool
    // button's wrapper.
    if (!kontrolka_) kontrolka_ = std::make_unique<KontrolkaWidgetu>(nullptr);
    return *kontrolka_;
}

RIBBONBUTTON::~RIBBONBUTTON() = default;

RIBBONBUTTON& RIBBONSECTION::nowyPrzycisk() {
    przyciski_.push_back(std::make_unique<RIBBONBUTTON>(*this));
    return *przyciski_.back();
}

RIBBONSECTION& RIBBONTAB::nowaSekcja() {
    sekcje_.push_back(std::make_unique<RIBBONSECTION>(*this));
    return *sekcje_.back();
}

// ---- the ribbon on screen

struct RIBBON::Widok {
    WidgetWstazki* widget = nullptr;
    std::vector<QLabel*> podpisy; // one per section, in order
    QTimer* zegar = nullptr;
};

RIBBON::RIBBON(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : Kontrolka(false), widok_(std::make_unique<Widok>()) {
    widok_->widget = new WidgetWstazki(WidgetKontrolki(rodzic));
    Przyjmij(UchwytWidgetu(widok_->widget));
    setPosAndSize(pos, rozmiar, false);
    widok_->widget->show();
}

RIBBON::~RIBBON() {
    // The buttons' wrappers must not delete widgets the ribbon's widget deletes with itself.
    for (auto& t : zakladki_)
        for (auto& s : t->sekcje())
            for (auto& b : s->przyciski()) b->kontrolka_.reset();
}

void RIBBON::setColorFG(KolorTla k) {
    QPalette p = widok_->widget->palette();
    // Only an RGB colour changes the text colour; the button text always copies whatever the
    // window text colour then is.
    if (k.rodzaj == KolorTla::Rodzaj::Rgb) p.setColor(QPalette::WindowText, KolorQt(k));
    p.setColor(QPalette::ButtonText, p.color(QPalette::WindowText));
    widok_->widget->setPalette(p);
}

RIBBONTAB& RIBBON::nowaZakladka() {
    zakladki_.push_back(std::make_unique<RIBBONTAB>(*this));
    return *zakladki_.back();
}

void RIBBON::create() {
    // Runs once; a second call changes nothing.
    if (utworzona_) return;
    utworzona_ = true;
    QWidget* w = widok_->widget;
    for (auto& t : zakladki_) {
        for (auto& s : t->sekcje()) {
            auto* podpis = new QLabel(QString::fromStdString(s->name), w);
            podpis->setAlignment(Qt::AlignCenter);
            QPalette p = podpis->palette();
            // Section captions take the placeholder colour, so they look muted next to the
            // buttons.
            p.setColor(QPalette::WindowText, p.color(QPalette::PlaceholderText));
            podpis->setPalette(p);
            widok_->podpisy.push_back(podpis);
            for (auto& b : s->przyciski()) {
                auto* q = new QToolButton(w);
                q->setAutoRaise(true);
                q->setFocusPolicy(Qt::NoFocus);
                q->setText(QString::fromStdString(b->name));
                // A button without a name gets its section's name as its tooltip.
                q->setToolTip(QString::fromStdString(b->name.empty() ? s->name : b->name));
                q->setIcon(IkonaPrzycisku(*b));
                RIBBONBUTTON* wsk = b.get();
                // The raw pointer is valid while the ribbon lives, since the ribbon owns the tabs,
                // sections and buttons.
                QObject::connect(q, &QToolButton::clicked, w, [wsk] { wsk->kliknij(); });
                b->kontrolka_ = std::make_unique<KontrolkaWidgetu>(q);
            }
        }
    }
    widok_->zegar = new QTimer(w);
    QObject::connect(widok_->zegar, &QTimer::timeout, w, [this] {
        if (widok_->widget->isVisible()) odswiez();
    });
    // Polled every 400 ms, skipped while the ribbon is hidden.
    widok_->zegar->start(400);
    odswiez();
}

void RIBBON::layOut() {
    if (!utworzona_) return;
    QWidget* w = widok_->widget;
    // Picture sizes: 32 normally and 24 in a compact section, both DPI-scaled.
    const int duza = DPISCALE().Scale(32), mala = DPISCALE().Scale(24);
    std::vector<RIBBONSECTION*> sekcje;
    for (auto& t : zakladki_)
        for (auto& s : t->sekcje()) sekcje.push_back(s.get());
    // The ribbon is made as wide as the desktop; what counts is the part the window shows.
    int dostepna = w->width();
    // A ribbon 1920 wide at x 10 in an 800-wide window has 790 to work with.
    if (QWidget* okno = w->parentWidget()) dostepna = std::min(dostepna, okno->width() - std::max(0, w->x()));

    auto Przycisk = [](RIBBONBUTTON& b) { return static_cast<QToolButton*>(WidgetKontrolki(b.kontrolka())); };
    // A compact section, or an unnamed button, shows only its picture; adjustSize updates the size
    // hint used for the widths below.
    auto Ustaw = [&](RIBBONSECTION& s, bool kompaktowa) {
        s.kompaktowa_ = kompaktowa;
        for (auto& b : s.przyciski()) {
            QToolButton* q = Przycisk(*b);
            bool bezNapisu = kompaktowa || b->name.empty();
            q->setToolButtonStyle(bezNapisu ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
            q->setIconSize(QSize(kompaktowa ? mala : duza, kompaktowa ? mala : duza));
            q->adjustSize();
        }
    };
    // Tight: a button as wide as its picture or its caption and a small gap, no wider than the
    // style's own size; then, when even that does not fit, every button narrowed by one factor,
    // never below its picture.
    bool ciasno = false;
    double skala = 1;
    int dodatek = 0; // what is left of the width, shared out among the tight buttons
    // In tight mode: natural 80, text 50 and picture 24+6=30 give min(80, max(30, 56)+dodatek).
    // With dodatek 0 that is 56 at factor 1, and at factor 0.5 it is max(30, 28) = 30.
    auto SzerokoscPrzycisku = [&](RIBBONBUTTON& b) {
        QToolButton* q = Przycisk(b);
        const int naturalna = q->sizeHint().width();
        if (!ciasno) return naturalna;
        const int napis = q->toolButtonStyle() == Qt::ToolButtonIconOnly ? 0 : q->fontMetrics().horizontalAdvance(q->text());
        const int ikona = q->iconSize().width() + 6;
        const int ciasna = std::min(naturalna, std::max(ikona, napis + 6) + dodatek);
        return std::max(ikona, static_cast<int>(ciasna * skala));
    };
    auto Szerokosc = [&](const RIBBONSECTION& s, size_t i) {
        int suma = 0;
        for (auto& b : s.przyciski()) suma += SzerokoscPrzycisku(*b);
        int podpis = widok_->podpisy[i]->sizeHint().width();
        // The section is as wide as its buttons or its caption, whichever is wider, plus a margin
        // on each side: 2 when tight, 4 otherwise.
        return std::max(suma, podpis) + 2 * (ciasno ? 2 : Margines);
    };
    auto Razem = [&] {
        int r = 0;
        for (size_t i = 0; i < sekcje.size(); ++i) r += Szerokosc(*sekcje[i], i);
        return r;
    };

    for (auto* s : sekcje) Ustaw(*s, false);
    if (Razem() > dostepna) ciasno = true;
    // Shrink from the right, one compactable section at a time, until the sections fit.
    for (size_t i = sekcje.size(); i-- > 0 && Razem() > dostepna;)
        if (sekcje[i]->compactable.value_or(false)) Ustaw(*sekcje[i], true);
    // At most 20 steps of 0.95, down to about 0.36; since a button is never narrower than its
    // picture, the sections may still not fit.
    for (int proba = 0; proba < 20 && Razem() > dostepna; ++proba) skala *= 0.95;
    // Spare width is shared only when no shrinking was needed: 800 available, 740 used and 10
    // buttons give (800-740-1)/10 = 5 each, still capped at each button's natural width.
    if (ciasno && skala == 1) {
        int przyciskow = 0;
        for (auto* s : sekcje) przyciskow += static_cast<int>(s->przyciski().size());
        if (przyciskow > 0) dodatek = std::max(0, dostepna - Razem() - 1) / przyciskow;
    }

    WidgetWstazki* widget = widok_->widget;
    widget->granice.clear();
    int x = 0;
    const int margines = ciasno ? 2 : Margines;
    // The button row leaves out the caption strip and the top margin.
    const int wysokoscPrzyciskow = w->height() - WysokoscPodpisu - Margines;
    for (size_t i = 0; i < sekcje.size(); ++i) {
        int szer = Szerokosc(*sekcje[i], i);
        int suma = 0;
        for (auto& b : sekcje[i]->przyciski()) suma += SzerokoscPrzycisku(*b);
        // Buttons centred in a section that its caption makes wider.
        int bx = x + margines + (szer - 2 * margines - suma) / 2;
        for (auto& b : sekcje[i]->przyciski()) {
            QWidget* q = WidgetKontrolki(b->kontrolka());
            const int bw = SzerokoscPrzycisku(*b);
            int h = std::min(q->sizeHint().height(), wysokoscPrzyciskow);
            q->setGeometry(bx, Margines + (wysokoscPrzyciskow - h) / 2, bw, h);
            bx += bw;
        }
        // The caption spans the whole section, 2 pixels up from the bottom.
        widok_->podpisy[i]->setGeometry(x, w->height() - WysokoscPodpisu - 2, szer, WysokoscPodpisu);
        x += szer;
        widget->granice.push_back(x);
    }
    // zajete_ is the width actually used, the right edge of the last section.
    zajete_ = x;
    widget->update();
}

void RIBBON::odswiez() {
    if (!utworzona_) return;
    for (auto& t : zakladki_)
        for (auto& s : t->sekcje())
            for (auto& b : s->przyciski())
                if (QWidget* q = WidgetKontrolki(b->kontrolka())) {
                    bool tak = b->isEnabled();
                    // setEnabled is called only when the state really changes.
                    if (q->isEnabled() != tak) q->setEnabled(tak);
                }
}

// Searches every tab in order; of buttons sharing a name only the first is ever found.
RIBBONBUTTON* RIBBON::przycisk(const std::string& nazwa) const {
    for (auto& t : zakladki_)
        for (auto& s : t->sekcje())
            for (auto& b : s->przyciski())
                if (b->name == nazwa) return b.get();
    return nullptr;
}
