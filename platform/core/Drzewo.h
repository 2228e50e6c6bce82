#pragma once
// The tree view of the core library (XbpTreeViewScalable) and its items. Items are shared objects
// of the system (a subclass may carry an action); the tree keeps them while they hang in it.

#include "platform/core/Kontrolki.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class XbpTreeViewScalable;

class ElementDrzewa : public std::enable_shared_from_this<ElementDrzewa> {
public:
    ElementDrzewa();
    virtual ~ElementDrzewa();
    ElementDrzewa(const ElementDrzewa&) = delete;
    ElementDrzewa& operator=(const ElementDrzewa&) = delete;

    // Picture numbers of the tree's own set: 3 group, 4 return, 5 attachment, 6 taxpayer, 7 spouse,
    // 8 a return absent, 9 an attachment absent, 10 a setting.
    std::string caption;
    int image = 0;
    int markedImage = 0;
    // Takes caption and pictures over into the view.
    void create();
    void setCaption(const std::string& c);

    void addItem(std::shared_ptr<ElementDrzewa> dziecko);
    // Inserted before the child at 1-based position n (at the end when n is past the last).
    void insertItem(int n, std::shared_ptr<ElementDrzewa> dziecko);
    void delItem(ElementDrzewa& dziecko);
    const std::vector<std::shared_ptr<ElementDrzewa>>& getChildItems() const { return dzieci_; }
    ElementDrzewa* getParentItem() const { return rodzic_; }
    void expand(bool tak = true);
    bool isExpanded() const;

    struct Wnetrze;
    Wnetrze& wnetrze() { return *w_; }

private:
    std::unique_ptr<Wnetrze> w_;
    std::vector<std::shared_ptr<ElementDrzewa>> dzieci_;
    ElementDrzewa* rodzic_ = nullptr;
};

class XbpTreeViewScalable : public Kontrolka {
public:
    XbpTreeViewScalable(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~XbpTreeViewScalable() override;

    void hasButtons(bool t);
    void hasLines(bool t);
    void alwaysShowSelection(bool t);
    void tabStop(bool t);
    ElementDrzewa& rootItem() { return *korzen_; }
    // The item newly marked by the mouse or the keyboard.
    std::function<void(ElementDrzewa&)> itemMarked;
    // Report the mark only once the event that made it is over, so that the report may change
    // the tree's items (the mark is then the tree's mark at that moment).
    bool zaznaczeniePoZdarzeniu = false;
    // A left button press at a position of the tree (logical pixels from its lower-left corner),
    // before the tree acts on it; a key (the runtime's key code) before the tree acts on it.
    std::function<void(PunktOkna)> lbDown;
    std::function<void(int)> keyboard;
    // The item under a position of the tree, or nullptr.
    ElementDrzewa* ItemFromPos(PunktOkna p) const;
    // The left edge of the item's label (logical pixels from the tree's left edge); -1 when the
    // item is not shown.
    int lewaKrawedz(ElementDrzewa& element) const;
    // What a user's left click in the middle of the item's label and a key do (tests).
    void kliknij(ElementDrzewa& element);
    void wcisnijKlawisz(int nKod);
    // Marks the item as a click does.
    void zaznacz(ElementDrzewa& element);
    ElementDrzewa* zaznaczony() const;

private:
    std::shared_ptr<ElementDrzewa> korzen_;
};
