/*
 * Runs a step-by-step wizard dialog: a heading band, a page area and Back, Next and Cancel
 * buttons. A step (KrokKreatora) is first described by calls that only record data, then made by
 * utworz, which asks the wizard to build its Qt page in PokazKrok. Next stores the step's values
 * in zachowane_ under its id and runs the step's Next block, which usually describes and makes the
 * following step; history_ keeps the steps left forward so that Back can rerun the previous step's
 * block. Window, step and widget teardown is deferred with deleteLater so nothing goes while its
 * own event is handled, and the modal loop can be driven by queued test drivers.
 */
#include "platform/core/Kreator.h"

#include "platform/core/Diagnostyka.h"
#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/gui/PetlaZdarzen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <deque>

namespace {
// The kit's layout, in logical pixels: the heading band at the top, the strip of buttons at the
// bottom, the page of the step in between.
constexpr int WysokoscNaglowka = 32;
// Logical pixels; the buttons sit inside this band at the bottom.
constexpr int WysokoscPrzyciskow = 44;
// Space above the first line of a step's page.
constexpr int MarginesStrony = 6;
// Height given to each line of text.
constexpr int WysokoscLinii = 20;
// Height of each yes or no answer row.
constexpr int WysokoscOdpowiedzi = 24;

// Test drivers, first in first out: each modal loop takes the front one.
std::deque<std::function<void(Kreator&)>> sterowniki;
// Reports driver errors and wizards left open; without it and without a driver the loop runs
// untouched.
std::function<void(const std::string&)> zgloszenie;

// Named fields get the id, a unit separator and the name; an empty name gives the bare id, the key
// of the step's own value.
std::string KluczPola(const std::string& cId, const std::string& cNazwa) {
    return cNazwa.empty() ? cId : cId + '\x1f' + cNazwa;
}

// Keeps what a step or a window held until the event being handled is over: Qt's deferred
// deletion waits for the loop level that asked for it, nested loops included.
class Odlozone : public QObject {
public:
    // Deleted by deleteLater once the loop level that asked is done, which releases everything it
    // holds.
    explicit Odlozone(std::vector<std::shared_ptr<void>> rzeczy) : rzeczy_(std::move(rzeczy)) {}
    ~Odlozone() override {
        // Children before their window.
        while (!rzeczy_.empty()) rzeczy_.pop_back();
    }

private:
    std::vector<std::shared_ptr<void>> rzeczy_;
};

// An empty list creates no object.
void ZwolnijPozniej(std::vector<std::shared_ptr<void>> rzeczy) {
    if (rzeczy.empty()) return;
    (new Odlozone(std::move(rzeczy)))->deleteLater();
}

QString TekstQt(const std::string& t) { return QString::fromStdString(t); }
} // namespace

// ---- the push button

XbpPushButton::XbpPushButton(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, const std::string& cOpis)
    : Kontrolka(true) {
    auto* w = new QPushButton(TekstQt(cOpis), WidgetKontrolki(rodzic));
    // Focus does not make the button the default; only Next is made default, explicitly.
    w->setAutoDefault(false);
    // activate is read at click time, so it may be set after construction.
    QObject::connect(w, &QPushButton::clicked, w, [this] { WykonajBezpiecznie(activate); });
    Przyjmij(UchwytWidgetu(w));
    setPosAndSize(pos, rozmiar, false);
    w->show();
}
XbpPushButton::~XbpPushButton() = default;

void XbpPushButton::setCaption(const std::string& cOpis) {
    if (auto* w = static_cast<QPushButton*>(WidgetKontrolki(*this))) w->setText(TekstQt(cOpis));
}
std::string XbpPushButton::caption() const {
    auto* w = static_cast<QPushButton*>(WidgetKontrolki(*this));
    return w ? w->text().toStdString() : std::string();
}
void XbpPushButton::enable() { if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(true); }
void XbpPushButton::disable() { if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(false); }
bool XbpPushButton::isEnabled() const {
    QWidget* w = WidgetKontrolki(*this);
    return w && w->isEnabled();
}

// ---- the step

// The Qt side of a made step: its lines and its pair of answers.
struct KrokKreatora::Strona {
    // QPointer turns null if Qt deletes the widget some other way, so the destructor skips those.
    std::vector<QPointer<QWidget>> widgety;
    std::vector<QPointer<QShortcut>> skroty;
    QPointer<QRadioButton> tak, nie;
    ~Strona() {
        // Gone from the page at once; deleted once the event being handled is over.
        for (auto& w : widgety)
            if (w) {
                // Hidden and disabled at once so the old step neither shows nor reacts to keys
                // while it waits for deletion.
                w->hide();
                w->deleteLater();
            }
        for (auto& s : skroty)
            if (s) {
                s->setEnabled(false);
                s->deleteLater();
            }
    }
};

KrokKreatora::KrokKreatora(Kreator& k) : kreator_(&k) {}
KrokKreatora::~KrokKreatora() = default;

// On a step already made, the id is given to a fresh step started on the wizard instead of
// renaming the shown one.
void KrokKreatora::ustawID(const std::string& cId) {
    if (utworzony_) {
        kreator_->NowyKrok();
        kreator_->oKrok->ustawID(cId);
        return;
    }
    cId_ = cId;
}

void KrokKreatora::ustawObecny(std::function<void()> b) { bObecny_ = std::move(b); }
void KrokKreatora::ustawKoniec() {
    koniec_ = true;
    // On a made step the buttons are refreshed at once so Next turns into Finish.
    if (utworzony_) kreator_->UstawPrzyciski();
}
void KrokKreatora::dodajLinie(const std::string& c) { linie_.push_back(c); }

// Only recorded; PokazKrok builds the radio buttons from it.
void KrokKreatora::dodajTakNie(const std::string& cTak, const std::string& cNie, int nKlawiszTak, int nKlawiszNie) {
    takNie_ = true;
    cTak_ = cTak;
    cNie_ = cNie;
    nKlawiszTak_ = nKlawiszTak;
    nKlawiszNie_ = nKlawiszNie;
}

void KrokKreatora::ustawNie() { wybierzOdpowiedz(false); }
void KrokKreatora::ustawDomyslnaOdpowiedz(bool l) { wybierzOdpowiedz(l); }

// The choice is kept even before the page exists; the radios follow when both are there.
void KrokKreatora::wybierzOdpowiedz(bool l) {
    wybrana_ = l;
    if (strona_ && strona_->tak && strona_->nie) (l ? strona_->tak : strona_->nie)->setChecked(true);
}

// Empty when the step has no yes or no question.
Wartosc KrokKreatora::odpowiedz() const { return takNie_ ? wybrana_ : Wartosc(); }

void KrokKreatora::dodajElement(std::shared_ptr<Kontrolka> o) {
    if (o) elementy_.push_back(std::move(o));
}
void KrokKreatora::dodajPole(std::shared_ptr<PoleKreatora> o) { pole_ = std::move(o); }
// A name already present keeps its place and gets the new field; a new name is appended.
void KrokKreatora::dodajDoPol(const std::string& cNazwa, std::shared_ptr<PoleKreatora> o) {
    for (auto& [n, p] : polaNazwane_)
        if (n == cNazwa) {
            p = std::move(o);
            return;
        }
    polaNazwane_.emplace_back(cNazwa, std::move(o));
}

void KrokKreatora::ustawGdyOtwarty(std::function<void()> b) {
    bGdyOtwarty_ = std::move(b);
    // Runs at once on a made step; otherwise PokazKrok runs it after building the page.
    if (utworzony_ && bGdyOtwarty_) bGdyOtwarty_();
}

// Made once only; a step that is not the wizard's current oKrok passes an empty pointer, which
// PokazKrok ignores.
void KrokKreatora::utworz() {
    if (utworzony_) return;
    utworzony_ = true;
    kreator_->PokazKrok(kreator_->oKrok.get() == this ? kreator_->oKrok : std::shared_ptr<KrokKreatora>());
}

void KrokKreatora::ustawDalej(std::function<void(const Wartosc&)> b) { bDalej_ = std::move(b); }
void KrokKreatora::dalej() { kreator_->nacisnijDalej(); }

// The value Next stored for that id and name, or an empty value if none was stored.
Wartosc KrokKreatora::dozor(const std::string& cId, const std::string& cNazwa) const {
    auto it = kreator_->zachowane_.find(KluczPola(cId, cNazwa));
    return it == kreator_->zachowane_.end() ? Wartosc() : it->second;
}

PoleKreatora* KrokKreatora::pole(const std::string& cNazwa) const {
    if (cNazwa.empty()) return pole_.get();
    for (const auto& [n, p] : polaNazwane_)
        if (n == cNazwa) return p.get();
    return nullptr;
}

// A yes or no answer takes precedence over the single field.
Wartosc KrokKreatora::Wartosc_() const {
    if (takNie_) return wybrana_;
    return pole_ ? pole_->pobierzDana() : Wartosc();
}

void KrokKreatora::Zniszcz() {
    // bZniszcz runs at most once, as it is cleared after.
    if (bZniszcz) WykonajBezpiecznie(bZniszcz);
    bZniszcz = nullptr;
    std::vector<std::shared_ptr<void>> rzeczy;
    for (auto& e : elementy_) {
        e->hide();
        rzeczy.push_back(e);
    }
    elementy_.clear();
    pole_.reset();
    polaNazwane_.clear();
    ZwolnijPozniej(std::move(rzeczy));
    // Resetting the page hides its widgets and queues them for deletion.
    strona_.reset();
}

// ---- the wizard

Kreator::Kreator() = default;

Kreator::~Kreator() {
    *zyje_ = false;
    destroy();
}

// Sizes are logical pixels: the window is centred on the descaled desktop and fixed at the scaled
// size.
void Kreator::init(const std::string& cTytul, RozmiarOkna rozmiar, std::nullptr_t, const std::string& cNaglowek, bool) {
    cTytul_ = cTytul;
    cNaglowek_ = cNaglowek;
    rozmiar_ = rozmiar;
    const RozmiarOkna pulpit = DPISCALE().descale(RozmiarPulpitu());
    okno_ = std::make_unique<XbpDialogScalable>(SRODEKOKNA(pulpit, rozmiar), rozmiar);
    okno_->setTitle(cTytul);
    okno_->minButton(false);
    okno_->maxButton(false);
    QWidget* w = WidgetKontrolki(*okno_);
    w->setFixedSize(DPISCALE().Scale(rozmiar.szerokosc), DPISCALE().Scale(rozmiar.wysokosc));
    Kontrolka& obszar = okno_->drawingArea();
    obszar.setColorBG(KolorOKodzie(KolorTlaDialogu));

    // The heading band.
    auto* naglowek = new QLabel(TekstQt(cNaglowek), WidgetKontrolki(obszar));
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);
    naglowek->setAutoFillBackground(true);
    QPalette p = naglowek->palette();
    p.setColor(QPalette::Window, Qt::white);
    naglowek->setPalette(p);
    naglowek->setContentsMargins(DPISCALE().Scale(10), 0, 0, 0);
    // Qt places the heading from the top left, unlike controls placed from the bottom.
    naglowek->setGeometry(0, 0, DPISCALE().Scale(rozmiar.szerokosc), DPISCALE().Scale(WysokoscNaglowka));
    naglowek->show();

    // Sits above the button band and below the heading: for a 500 by 400 wizard the page starts at
    // 44 and is 324 high.
    strona_ = std::make_unique<XbpStatic>(obszar, PunktOkna{0, WysokoscPrzyciskow},
                                          RozmiarOkna{rozmiar.szerokosc, rozmiar.wysokosc - WysokoscPrzyciskow - WysokoscNaglowka},
                                          true);

    // Buttons are right-aligned: for a width of 500, Back sits at 170, Next at 275 and Cancel at
    // 390, each 100 wide and 9 from the bottom.
    const int x = rozmiar.szerokosc;
    przyciski_.push_back(std::make_unique<XbpPushButton>(obszar, PunktOkna{x - 330, 9}, RozmiarOkna{100, 26}, "< &Wstecz"));
    przyciski_.push_back(std::make_unique<XbpPushButton>(obszar, PunktOkna{x - 225, 9}, RozmiarOkna{100, 26}, "&Dalej >"));
    przyciski_.push_back(std::make_unique<XbpPushButton>(obszar, PunktOkna{x - 110, 9}, RozmiarOkna{100, 26}, "Anuluj"));
    przyciski_[0]->activate = [this] { nacisnijWstecz(); };
    przyciski_[1]->activate = [this] { nacisnijDalej(); };
    przyciski_[2]->activate = [this] { nacisnijAnuluj(); };
    static_cast<QPushButton*>(WidgetKontrolki(*przyciski_[1]))->setDefault(true);
    // Return and Escape work anywhere in the window; Next still checks that its button is enabled.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), w);
    QObject::connect(enter, &QShortcut::activated, w, [this] { WykonajBezpiecznie([this] { nacisnijDalej(); }); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    QObject::connect(esc, &QShortcut::activated, w, [this] { WykonajBezpiecznie([this] { nacisnijAnuluj(); }); });

    // Closing the window through its frame ends the wizard as Cancel does.
    okno_->poZamknieciu = [this] {
        if (pokazany_) pokazany_->Zniszcz();
    };
    // init leaves a fresh empty step to describe and clears all state of an earlier run.
    oKrok = std::make_shared<KrokKreatora>(*this);
    pokazany_.reset();
    historia_.clear();
    zachowane_.clear();
    kierunek_ = Kierunek::Start;
    UstawPrzyciski();
}

Kontrolka& Kreator::drawingArea() { return *strona_; }
RozmiarOkna Kreator::currentSize() const { return rozmiar_; }
// Numbered from 1: 1 Back, 2 Next, 3 Cancel; at throws for any other number.
XbpPushButton& Kreator::aPrzycisk(int n) { return *przyciski_.at(static_cast<size_t>(n - 1)); }
// True only while the window exists and is visible.
bool Kreator::istnieje() const { return okno_ && okno_->isVisible(); }

void Kreator::show() {
    if (okno_) okno_->show();
}

// A second call does nothing, as the window is gone after the first.
void Kreator::destroy() {
    if (!okno_) return;
    if (pokazany_) pokazany_->Zniszcz();
    pokazany_.reset();
    oKrok.reset();
    // Detached before hiding so the close handler cannot run on a step already destroyed.
    okno_->poZamknieciu = nullptr;
    okno_->hide();
    std::vector<std::shared_ptr<void>> rzeczy;
    // Window first, then page and buttons, so the deferred release frees the buttons before the
    // window.
    rzeczy.emplace_back(std::shared_ptr<XbpDialogScalable>(std::move(okno_)));
    rzeczy.emplace_back(std::shared_ptr<XbpStatic>(std::move(strona_)));
    for (auto& p : przyciski_) {
        // Cleared so a click already queued does nothing more.
        p->activate = nullptr;
        rzeczy.emplace_back(std::shared_ptr<XbpPushButton>(std::move(p)));
    }
    przyciski_.clear();
    ZwolnijPozniej(std::move(rzeczy));
}

void Kreator::NowyKrok() { oKrok = std::make_shared<KrokKreatora>(*this); }

// When the shown step changes, going forward records the leaving step's id and block in the
// history, going back drops the last entry, and the old step is then destroyed.
void Kreator::PokazKrok(const std::shared_ptr<KrokKreatora>& krok) {
    if (!krok || !okno_) return;
    if (pokazany_ && pokazany_ != krok) {
        if (kierunek_ == Kierunek::Naprzod) historia_.push_back({pokazany_->cId_, pokazany_->bObecny_});
        else if (kierunek_ == Kierunek::Wstecz && !historia_.empty()) historia_.pop_back();
        pokazany_->Zniszcz();
    }
    pokazany_ = krok;
    // A step met again (by Back, or forward after Back) shows what the user left in it.
    {
        auto it = zachowane_.find(krok->cId_);
        if (it != zachowane_.end()) {
            // A yes or no step takes the stored value only when it is logical.
            if (krok->takNie_ && it->second.JestLogiczna()) krok->wybrana_ = it->second;
            else if (!krok->takNie_ && krok->pole_) krok->pole_->ustawDana(it->second);
        }
        for (auto& [n, p] : krok->polaNazwane_) {
            auto jt = zachowane_.find(KluczPola(krok->cId_, n));
            if (jt != zachowane_.end() && p) p->ustawDana(jt->second);
        }
    }

    // Widgets are laid out top down in Qt pixels: two lines sit at 6 and 26, y ends at 46, and
    // with a question 8 more puts the answers at 54 and 78.
    krok->strona_ = std::make_unique<KrokKreatora::Strona>();
    QWidget* strona = WidgetKontrolki(*strona_);
    const DpiScale& d = DPISCALE();
    int y = MarginesStrony;
    for (const auto& linia : krok->linie_) {
        auto* l = new QLabel(TekstQt(linia), strona);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(d.Scale(10), d.Scale(y), d.Scale(rozmiar_.szerokosc - 20), d.Scale(WysokoscLinii));
        l->show();
        krok->strona_->widgety.emplace_back(l);
        y += WysokoscLinii;
    }
    if (krok->takNie_) {
        y += 8;
        auto* grupa = new QButtonGroup(strona);
        // Called right here, so capturing y and d by reference is sound.
        auto odpowiedz = [&](const std::string& opis, int klawisz, bool wartosc) {
            auto* r = new QRadioButton(TekstQt(opis), strona);
            r->setGeometry(d.Scale(30), d.Scale(y), d.Scale(rozmiar_.szerokosc - 60), d.Scale(WysokoscOdpowiedzi));
            grupa->addButton(r);
            // The click keeps the step's answer in step with the radio.
            QObject::connect(r, &QRadioButton::clicked, r, [this, krok, wartosc] { krok->wybrana_ = wartosc; });
            // A key of 0 or less gives no shortcut.
            if (klawisz > 0) {
                auto* s = new QShortcut(QKeySequence(klawisz), strona);
                QObject::connect(s, &QShortcut::activated, r, [r, krok, wartosc] {
                    r->setChecked(true);
                    krok->wybrana_ = wartosc;
                });
                krok->strona_->skroty.emplace_back(s);
            }
            r->show();
            krok->strona_->widgety.emplace_back(r);
            y += WysokoscOdpowiedzi;
            return r;
        };
        krok->strona_->tak = odpowiedz(krok->cTak_, krok->nKlawiszTak_, true);
        krok->strona_->nie = odpowiedz(krok->cNie_, krok->nKlawiszNie_, false);
        // The group's parent is the wizard's page, which outlives steps, so it is deleted along
        // with the yes radio instead.
        QObject::connect(krok->strona_->tak, &QObject::destroyed, grupa, &QObject::deleteLater);
        (krok->wybrana_.Logiczna() ? krok->strona_->tak : krok->strona_->nie)->setChecked(true);
        krok->strona_->tak->setFocus();
    }
    for (auto& e : krok->elementy_) e->show();
    UstawPrzyciski();
    if (krok->bGdyOtwarty_) WykonajBezpiecznie(krok->bGdyOtwarty_);
}

// Before init or after destroy there are no buttons and nothing changes.
void Kreator::UstawPrzyciski() {
    if (przyciski_.size() < 3) return;
    const bool koniec = pokazany_ && pokazany_->koniec_;
    // Back is usable only when there is a step to go back to.
    if (historia_.empty()) przyciski_[0]->disable();
    else przyciski_[0]->enable();
    przyciski_[1]->setCaption(koniec ? "&Zakończ" : "&Dalej >");
}

bool Kreator::nacisnijDalej() {
    std::shared_ptr<KrokKreatora> krok = pokazany_;
    // A disabled Next refuses, so the Return shortcut respects it too.
    if (!krok || !okno_ || !przyciski_[1]->isEnabled()) return false;
    const Wartosc x = krok->Wartosc_();
    // Values are stored before the block runs, so the next step can read them with dozor and a
    // step met again gets them back.
    zachowane_[krok->cId_] = x;
    for (const auto& [n, p] : krok->polaNazwane_)
        if (p) zachowane_[KluczPola(krok->cId_, n)] = p->pobierzDana();
    if (!krok->bDalej_) {
        // With no Next block, only a final step closes the wizard; any other step stays, yet true
        // is returned.
        if (krok->koniec_) destroy();
        return true;
    }
    // The block may destroy the wizard; the copied flag tells, and then nothing more is touched.
    auto zyje = zyje_;
    kierunek_ = Kierunek::Naprzod;
    // A copy is run so the block survives if the step it belongs to is destroyed inside it.
    auto blok = krok->bDalej_;
    blok(x);
    if (!*zyje) return true;
    kierunek_ = Kierunek::Start;
    // A step begun by the action but never made is dropped; the shown one stays.
    if (okno_ && oKrok != pokazany_ && oKrok && !oKrok->utworzony_) oKrok = pokazany_;
    return true;
}

// Starts a fresh step and reruns the previous step's block, which is expected to describe and make
// it; PokazKrok then drops the history entry, as the direction is Back.
bool Kreator::nacisnijWstecz() {
    if (!pokazany_ || !okno_ || historia_.empty() || !przyciski_[0]->isEnabled()) return false;
    auto zyje = zyje_;
    kierunek_ = Kierunek::Wstecz;
    NowyKrok();
    auto blok = historia_.back().bObecny;
    if (blok) blok();
    if (!*zyje) return true;
    kierunek_ = Kierunek::Start;
    if (okno_ && oKrok != pokazany_ && oKrok && !oKrok->utworzony_) oKrok = pokazany_;
    return true;
}

// Allowed only on a final step, then works as Next.
bool Kreator::nacisnijZakoncz() {
    if (!pokazany_ || !pokazany_->koniec_) return false;
    return nacisnijDalej();
}

bool Kreator::nacisnijAnuluj() {
    if (!okno_) return false;
    destroy();
    return true;
}

// Chooses the shown step's answer as a click would; false when it asks no yes or no question.
bool Kreator::odpowiedz(bool l) {
    if (!pokazany_ || !pokazany_->takNie_) return false;
    pokazany_->wybierzOdpowiedz(l);
    return true;
}

bool Kreator::wypelnij(const Wartosc& x, const std::string& cNazwa) {
    PoleKreatora* p = pokazany_ ? pokazany_->pole(cNazwa) : nullptr;
    if (!p) return false;
    // Fields that are controls fill themselves as typing would; others just take the value.
    if (auto* k = dynamic_cast<KontrolkaPola*>(p)) k->wypelnij(x);
    else p->ustawDana(x);
    return true;
}

std::string Kreator::krokPokazany() const { return pokazany_ ? pokazany_->cId_ : std::string(); }

// ---- the loop

namespace {
// With a driver, it runs from a zero timer inside the modal loop; a wizard still open afterwards
// is reported and closed. With no driver but a report set, the wizard is reported and closed at
// once.
void Petla(Kreator& k) {
    if (!k.okno()) return;
    if (!sterowniki.empty()) {
        auto sterownik = std::move(sterowniki.front());
        sterowniki.pop_front();
        Kreator* kp = &k;
        std::weak_ptr<bool> straz = k.straz();
        // The raw pointer is used only while the guard shows the wizard alive.
        QTimer::singleShot(0, qApp, [kp, straz, sterownik] {
            if (straz.expired()) return;
            try {
                sterownik(*kp);
            } catch (...) {
                // An exception from the driver is reported and goes no further.
                if (zgloszenie) zgloszenie("Sterownik kreatora „" + kp->tytul() + "” przerwał się błędem.");
            }
            if (kp->istnieje()) {
                if (zgloszenie) zgloszenie("Kreator „" + kp->tytul() + "” pozostał otwarty po sterowniku (krok „" +
                                           kp->krokPokazany() + "”).");
                kp->destroy();
            }
        });
    } else if (zgloszenie) {
        Kreator* kp = &k;
        std::weak_ptr<bool> straz = k.straz();
        QTimer::singleShot(0, qApp, [kp, straz] {
            if (straz.expired() || !kp->istnieje()) return;
            zgloszenie("Kreator „" + kp->tytul() + "” bez sterownika.");
            kp->destroy();
        });
    }
    // Runs the modal loop for the wizard's window.
    UruchomPetleModalna(k.okno()->Uchwyt());
}
} // namespace

void EVENTLOOP(Kreator& k) { Petla(k); }
void EVENTLOOPEX(Kreator& k) { Petla(k); }

namespace testy {
// Queues a driver for the next wizard loop.
void PoprowadzKreator(std::function<void(Kreator&)> sterownik) { sterowniki.push_back(std::move(sterownik)); }
// Drivers no wizard has used yet.
size_t NiewykorzystaneSterownikiKreatora() { return sterowniki.size(); }
void WyczyscSterownikiKreatora() { sterowniki.clear(); }
void UstawZgloszenieKreatora(std::function<void(const std::string&)> zglos) { zgloszenie = std::move(zglos); }
} // namespace testy
