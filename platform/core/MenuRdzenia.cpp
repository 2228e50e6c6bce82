/*
 * Keeps a pop-up menu's items in a list shared by every copy of the menu, answers questions about
 * them by 1-based number, and shows them as a Qt menu. addItem appends to the list. The query and
 * toggle methods all go through one bounds-checking lookup, so a number out of range reads as
 * empty or false and changes nothing. popUp gives each Qt action a copy of the menu, so the shared
 * items and callbacks stay alive while the menu is shown. A pick ends in wybierz, and a test hook
 * can stand in for the shown menu.
 */
#include "platform/core/MenuRdzenia.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/KontrolkiQt.h"
#include "platform/runtime/Tekst.h"

#include <QAction>
#include <QMenu>
#include <vector>

struct XBPCUSTOMMENU::Stan {
    struct Pozycja {
        std::string caption;
        std::function<void()> akcja;
        bool separator = false;
        bool zaznaczona = false;
        bool wlaczona = true;
    };
    std::vector<Pozycja> pozycje;
};

namespace {
std::function<int(XBPCUSTOMMENU&)> wyborTestowy;
// Replaced at each popUp by a copy that shares the items, so a test also sees changes made after
// the pop-up.
std::unique_ptr<XBPCUSTOMMENU> ostatnie;

// The caption before the tab, and the hint after it.
std::pair<std::string, std::string> Podziel(const std::string& c) {
    // Only the first tab splits. Example: "Save\tCtrl+S" gives {"Save", "Ctrl+S"}; a caption with
    // no tab gives an empty hint.
    auto t = c.find('\t');
    if (t == std::string::npos) return {c, ""};
    return {c.substr(0, t), c.substr(t + 1)};
}
} // namespace

// Goes character by character. Example: "~Save & close" becomes "&Save && close", because Qt reads
// a single "&" as the mnemonic mark.
std::string TekstMenuQt(const std::string& caption) {
    std::string w;
    for (char c : caption) {
        if (c == '&') w += "&&";
        else if (c == '~') w += '&';
        else w += c;
    }
    return w;
}

XBPCUSTOMMENU::XBPCUSTOMMENU() : s_(std::make_shared<Stan>()) {}

// A separator always gets an empty caption, whatever was passed. Its action is still stored, but
// wybierz never runs it. The checked and disabled attributes are tested separately, so both can be
// set at once.
void XBPCUSTOMMENU::addItem(const std::string& caption, std::function<void()> akcja, int styl, int atrybuty) {
    Stan::Pozycja p;
    p.separator = styl == PozycjaSeparator;
    p.caption = p.separator ? "" : caption;
    p.akcja = std::move(akcja);
    p.zaznaczona = (atrybuty & PozycjaZaznaczona) != 0;
    p.wlaczona = (atrybuty & PozycjaWylaczona) == 0;
    s_->pozycje.push_back(std::move(p));
}

namespace {
// Serves both const and non-const Stan. Numbers start at 1, so n - 1 is the index; 0, negative
// numbers and numbers past the end give nullptr.
template <typename S> auto* Pozycja(S& s, int n) {
    return n >= 1 && n <= static_cast<int>(s.pozycje.size()) ? &s.pozycje[n - 1] : nullptr;
}
} // namespace

void XBPCUSTOMMENU::checkItem(int n, bool zaznacz) { if (auto* p = Pozycja(*s_, n)) p->zaznaczona = zaznacz; }
void XBPCUSTOMMENU::enableItem(int n) { if (auto* p = Pozycja(*s_, n)) p->wlaczona = true; }
void XBPCUSTOMMENU::disableItem(int n) { if (auto* p = Pozycja(*s_, n)) p->wlaczona = false; }
int XBPCUSTOMMENU::numItems() const { return static_cast<int>(s_->pozycje.size()); }
std::string XBPCUSTOMMENU::caption(int n) const { auto* p = Pozycja(*s_, n); return p ? p->caption : ""; }
bool XBPCUSTOMMENU::isSeparator(int n) const { auto* p = Pozycja(*s_, n); return p && p->separator; }
bool XBPCUSTOMMENU::isItemChecked(int n) const { auto* p = Pozycja(*s_, n); return p && p->zaznaczona; }
bool XBPCUSTOMMENU::isItemEnabled(int n) const { auto* p = Pozycja(*s_, n); return p && p->wlaczona; }

// Example: "~Open\tF3" gives "Open": the hint after the tab is dropped and every "~" is removed.
std::string XBPCUSTOMMENU::tekst(int n) const {
    std::string c = Podziel(caption(n)).first;
    std::string w;
    for (char z : c)
        if (z != '~') w += z;
    return w;
}

// Only the first "~" counts. Example: "Sa~ve" gives the character after it, "v"; a caption with no
// "~", or with "~" as its last character, gives "".
std::string XBPCUSTOMMENU::klawisz(int n) const {
    std::string c = Podziel(caption(n)).first;
    auto t = c.find('~');
    if (t == std::string::npos || t + 1 >= c.size()) return "";
    return SUBSTR(c.substr(t + 1), 1, 1);
}

std::string XBPCUSTOMMENU::podpowiedzKlawisza(int n) const { return Podziel(caption(n)).second; }

// When the item has an action, that action runs and itemSelected is not called.
void XBPCUSTOMMENU::wybierz(int n) {
    auto* p = Pozycja(*s_, n);
    if (!p || p->separator || !p->wlaczona) return;
    if (p->akcja) p->akcja();
    else if (itemSelected) itemSelected(n);
}

void XBPCUSTOMMENU::popUp(Kontrolka& kotwica, PunktOkna offset) {
    // Stored before the test hook is asked, so a test can look at the menu even when it picks
    // nothing.
    ostatnie = std::make_unique<XBPCUSTOMMENU>(*this);
    if (wyborTestowy) {
        int n = wyborTestowy(*this);
        // 0 or less means no pick. Unlike the real menu, the pick runs before popUp returns.
        if (n > 0) WykonajBezpiecznie([&] { wybierz(n); });
        return;
    }
    QWidget* w = WidgetKontrolki(kotwica);
    auto* menu = new QMenu(w);
    // The menu deletes itself when closed. Its parent is the anchor's widget, which may be null.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    XBPCUSTOMMENU kopia = *this; // the items and callbacks live as long as the shown menu
    for (int n = 1; n <= numItems(); ++n) {
        const auto& p = s_->pozycje[n - 1];
        if (p.separator) {
            menu->addSeparator();
            continue;
        }
        // Only a checked item is made checkable, so unchecked items show no check mark.
        QAction* a = menu->addAction(QString::fromStdString(TekstMenuQt(p.caption)));
        a->setEnabled(p.wlaczona);
        if (p.zaznaczona) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        // The lambda owns a copy of the menu that shares the items, so a click reads the item's
        // state at click time, not at pop-up time; mutable because wybierz is not const.
        QObject::connect(a, &QAction::triggered, menu, [kopia, n]() mutable {
            WykonajBezpiecznie([&] { kopia.wybierz(n); });
        });
    }
    // Opens below the anchor's bottom-left corner, or at the mouse pointer when the anchor has no
    // widget.
    QPoint punkt = w ? w->mapToGlobal(QPoint(0, w->height())) : QCursor::pos();
    // The offset is scaled for DPI and its y is subtracted, so a positive y moves the menu up.
    menu->popup(punkt + QPoint(DPISCALE().Scale(offset.x), -DPISCALE().Scale(offset.y)));
}

namespace testy {
void UstawWyborMenu(std::function<int(XBPCUSTOMMENU&)> wybor) { wyborTestowy = std::move(wybor); }
XBPCUSTOMMENU* OstatnieMenu() { return ostatnie.get(); }
} // namespace testy
