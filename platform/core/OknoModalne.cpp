/*
 * Builds the modal dialog, the push button with an icon and a shortcut that works across its
 * window, and the save dialog. Each has a test hook held in a file-level variable. Uruchom shows
 * the window, lets an observer act first, and otherwise runs a nested modal loop; the close
 * handler and destroy both set zamkniete_. Shortcuts are stored as a button property and answered
 * by one event filter per window. SaveAs asks either the test hook or Qt's dialog, then adds the
 * default extension and remembers the folder.
 */
#include "platform/core/OknoModalne.h"

#include "platform/core/KontrolkiQt.h"
#include "platform/core/ObrazyQt.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Pliki.h"

#include "platform/gui/KlawiszeQt.h"

#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

namespace {
// The first name marks a button's key code; the second marks a window whose filter is already
// installed.
constexpr const char* WlasciwoscSkrotu = "fiskanoSkrot";
constexpr const char* WlasciwoscSkrotow = "fiskanoSkrotyOkna";

// The shortcuts of a window's buttons: a key that no control of the window took presses the
// shown, enabled button that carries it.
class SkrotyOkna : public QObject {
public:
    // Parented to the window, so Qt deletes it along with the window.
    explicit SkrotyOkna(QWidget* okno) : QObject(okno), okno_(okno) { okno->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int kod = KodKlawiszaZdarzenia(*static_cast<QKeyEvent*>(e));
        // A key with no runtime code is left to Qt.
        if (kod == 0) return false;
        for (QPushButton* b : okno_->findChildren<QPushButton*>()) {
            // The first match in findChildren order wins; hidden and disabled buttons are skipped.
            // Buttons whose code is 0 never match, because kod is nonzero here.
            if (b->property(WlasciwoscSkrotu).toInt() != kod || !b->isVisibleTo(okno_) || !b->isEnabled()) continue;
            b->click();
            return true;
        }
        return false;
    }

private:
    QWidget* okno_;
};

std::function<void(OknoModalne&)> obserwator;
WyborPlikuTestowy wyborPliku;
// The folder of the last save, shared by every dialog that has restoreDir set.
std::string ostatniKatalog;
} // namespace

OknoModalne::OknoModalne(RozmiarOkna rozmiar, const std::string& tytul)
    : XbpDialogScalable(PunktOkna{0, 0}, rozmiar) {
    setTitle(tytul);
    const RozmiarOkna pulpit = RozmiarPulpitu();
    // Centred using the scaled size. y is measured from the bottom of the desktop, so it is
    // flipped to Qt's top-based y.
    const PunktOkna p = SRODEKOKNA(pulpit, RozmiarOkna{ScaleSize(rozmiar.szerokosc), ScaleSize(rozmiar.wysokosc)});
    if (QWidget* w = WidgetKontrolki(*this)) w->move(p.x, pulpit.wysokosc - p.y - ScaleSize(rozmiar.wysokosc));
    // A close from the window only marks it closed, then returns true.
    close = [this] {
        zamkniete_ = true;
        return true;
    };
}

OknoModalne::~OknoModalne() = default;

void OknoModalne::destroy() {
    zamkniete_ = true;
    hide();
}

void OknoModalne::Uruchom() {
    // Reset so that a window can be run again.
    zamkniete_ = false;
    show();
    if (obserwator) {
        // Called through a copy, so the observer can replace itself through
        // UstawObserwatoraOknaModalnego while it runs.
        auto o = obserwator;
        o(*this);
        // The observer closed the window, so the loop is skipped and the window is only hidden.
        if (zamkniete_) {
            hide();
            return;
        }
    }
    UruchomPetleModalna(Uchwyt());
    // Set after the loop, however the loop ended.
    zamkniete_ = true;
}

std::function<void(OknoModalne&)> UstawObserwatoraOknaModalnego(std::function<void(OknoModalne&)> o) {
    // The swap hands back the previous observer, so a test can put it back.
    std::swap(obserwator, o);
    return o;
}

PRZYCISKZIKONA::PRZYCISKZIKONA(Kontrolka& rodzic, std::optional<PunktOkna> pos, RozmiarOkna rozmiar,
                               const std::string& cNapis, int nIkona)
    : Kontrolka(true) {
    auto* w = new QPushButton(QString::fromStdString(cNapis), WidgetKontrolki(rodzic));
    // The icon comes from the core set at its own size; if it is missing, the button has no icon.
    const BITMAPA ikona(nIkona, std::nullopt, ZbiorObrazow::Rdzen);
    if (ikona.valid()) w->setIcon(QIcon(ikona.dane()->pixmapa));
    // A real click takes the same path as a test calling wcisnij.
    QObject::connect(w, &QPushButton::clicked, [this] { wcisnij(); });
    Przyjmij(UchwytWidgetu(w));
    // With no position given, the button goes to the origin.
    setPosAndSize(pos.value_or(PunktOkna{0, 0}), rozmiar, false);
    w->show();
}

PRZYCISKZIKONA::~PRZYCISKZIKONA() = default;

std::string PRZYCISKZIKONA::caption() const {
    // The cast relies on the widget being the QPushButton made in the constructor.
    auto* w = static_cast<QPushButton*>(WidgetKontrolki(*this));
    return w ? w->text().toStdString() : std::string();
}

void PRZYCISKZIKONA::setCaption(const std::string& cNapis) {
    if (auto* w = static_cast<QPushButton*>(WidgetKontrolki(*this))) w->setText(QString::fromStdString(cNapis));
}

void PRZYCISKZIKONA::wcisnij() {
    // With no activate handler, a press does nothing.
    if (activate) WykonajBezpiecznie(activate);
}

void PRZYCISKZIKONA::skrotKlawiszowy(int nKlawisz) {
    // Stored even when the button has no widget yet; then no property is set.
    nSkrot_ = nKlawisz;
    QWidget* w = WidgetKontrolki(*this);
    if (!w) return;
    w->setProperty(WlasciwoscSkrotu, nKlawisz);
    QWidget* okno = w->window();
    // The window property makes sure each window gets only one filter, however many buttons have
    // shortcuts.
    if (!okno->property(WlasciwoscSkrotow).toBool()) {
        okno->setProperty(WlasciwoscSkrotow, true);
        new SkrotyOkna(okno);
    }
}

void PRZYCISKZIKONA::enable() { if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(true); }
void PRZYCISKZIKONA::disable() { if (QWidget* w = WidgetKontrolki(*this)) w->setEnabled(false); }
bool PRZYCISKZIKONA::isEnabled() const {
    QWidget* w = WidgetKontrolki(*this);
    return w && w->isEnabled();
}

std::optional<std::string> XBPFILEDIALOG::SaveAs(const std::string& cNazwa, bool lPotwierdzNadpisanie) {
    std::optional<std::string> wybrany;
    if (wyborPliku) {
        wybrany = wyborPliku(*this, cNazwa);
    } else {
        QStringList filtry;
        for (const auto& [opis, wzor] : fileFilters) filtry << QString::fromStdString(opis);
        // The proposed name is put in the last folder only when restoreDir is set and an earlier
        // save has recorded a folder.
        const std::string start = restoreDir && !ostatniKatalog.empty() ? PolaczSciezke(ostatniKatalog, cNazwa) : cNazwa;
        QFileDialog::Options opcje;
        // Qt asks before overwriting by default; this flag turns that off.
        if (!lPotwierdzNadpisanie) opcje |= QFileDialog::DontConfirmOverwrite;
        const QString q = QFileDialog::getSaveFileName(rodzic_ ? WidgetKontrolki(*rodzic_) : nullptr,
                                                       QString::fromStdString(title), QString::fromStdString(start),
                                                       filtry.join(";;"), nullptr, opcje);
        if (!q.isEmpty()) wybrany = q.toStdString();
    }
    // A cancel, or an empty answer from the test hook, gives none.
    if (!wybrany || wybrany->empty()) return std::nullopt;
    // Example: "raport" with defExtension "xml" becomes "raport.xml"; "raport.pdf" stays as it is.
    if (!defExtension.empty() && RozszerzeniePliku(*wybrany).empty()) *wybrany += "." + defExtension;
    // Recorded only from a completed choice.
    if (restoreDir) ostatniKatalog = KatalogPliku(*wybrany);
    return wybrany;
}

WyborPlikuTestowy UstawWyborPliku(WyborPlikuTestowy wybor) {
    std::swap(wyborPliku, wybor);
    return wybor;
}
