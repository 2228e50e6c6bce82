#pragma once
// The forms tree of the left pane: one node per form of the open set; selecting a node opens its
// form. The set file object fills it, rebuilds it after every change of the set's forms and
// empties it when the set closes, with the actions switched off meanwhile.

#include "platform/core/Drzewo.h"

#include <functional>
#include <memory>
#include <string>

class MenuFormularzyFormularz : public ElementDrzewa {
public:
    // The node's action, run when it is selected; none for group nodes.
    std::function<void()> onClick;
    // The node's identifier ("PIT370", "PITB000"); empty for group nodes.
    std::string info;

    // A node as the set file object describes it: caption, action, picture (the same marked or
    // not), identifier; created, not yet added.
    static std::shared_ptr<MenuFormularzyFormularz> Utworz(const std::string& cCaption, std::function<void()> bAkcja,
                                                           int nObraz, const std::string& cInfo);
    // The action of a form's node: the form's opening function, run only while the set file
    // object's menu answers (Serializator:AktywneMenu), that is not while the tree is rebuilt.
    static std::function<void()> AkcjaOtwarcia(std::function<void()> bUruchom);
};

class MenuFormularzy : public XbpTreeViewScalable {
public:
    MenuFormularzy(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    // True: selecting a node runs its action; false: selecting does nothing.
    void wlacz(bool l = true);
    bool wlaczone() const { return wlaczone_; }
    // Removes every node; the actions of the removed ones do nothing any more.
    void usun();
    // Expands the item and everything below it; with no item the whole tree. Nothing for null.
    void rozwin();
    void rozwin(ElementDrzewa* oElement);
    // The toolkit draws the tree.
    MenuFormularzy& paint() { return *this; }

private:
    bool wlaczone_ = false;
};

// The main window's tree and its attach and detach buttons as the set file object drives them.
void PodlaczDrzewoFormularzyOkna();
