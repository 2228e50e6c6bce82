#pragma once
// XBPCUSTOMMENU of the core library: a pop-up menu opened at a control. In a caption "~" marks the
// letter that picks the item from the keyboard and a tab separates the key hint shown at the right.
// Items are numbered from 1 in the order they were added; separators count.

#include "platform/core/Geometria.h"

#include <functional>
#include <memory>
#include <string>

class Kontrolka;

// The toolkit's style of a separator line and the attributes of an item.
constexpr int PozycjaSeparator = 4;
constexpr int PozycjaZaznaczona = 8192;
constexpr int PozycjaWylaczona = 16384;

class XBPCUSTOMMENU {
public:
    XBPCUSTOMMENU();
    void create() {}
    // {caption, action}: an item without an action goes to itemSelected.
    void addItem(const std::string& caption, std::function<void()> akcja = nullptr, int styl = 0, int atrybuty = 0);
    void addSeparator() { addItem("", nullptr, PozycjaSeparator, 0); }
    void checkItem(int n, bool zaznacz = true);
    void enableItem(int n);
    void disableItem(int n);
    int numItems() const;
    // As given to addItem.
    std::string caption(int n) const;
    bool isSeparator(int n) const;
    bool isItemChecked(int n) const;
    bool isItemEnabled(int n) const;
    // The caption as shown: without "~", up to the tab; the marked letter; the key hint.
    std::string tekst(int n) const;
    std::string klawisz(int n) const;
    std::string podpowiedzKlawisza(int n) const;

    // Called with the item's number when an item without its own action is picked.
    std::function<void(int)> itemSelected;
    // Opens the menu under the control, moved by the offset; returns at once, the pick runs later.
    void popUp(Kontrolka& kotwica, PunktOkna offset = {0, 0});
    // What picking item n does: its action, else itemSelected. Disabled items and separators do
    // nothing.
    void wybierz(int n);

    struct Stan;

private:
    std::shared_ptr<Stan> s_;
};

// The text Qt shows for a caption: "~" becomes the mnemonic mark and a literal "&" is doubled.
std::string TekstMenuQt(const std::string& caption);

namespace testy {
// While set, popUp asks this instead of the user: the number picked, 0 for none.
void UstawWyborMenu(std::function<int(XBPCUSTOMMENU&)> wybor);
// The last menu popped up (its copy shares the items).
XBPCUSTOMMENU* OstatnieMenu();
} // namespace testy
