/*
 * Connects the main window's forms tree to the generic DrzewoFormularzy interface. Code that
 * drives a tree can then reach the window's MenuFormularzy, its nodes and the attach and detach
 * buttons without knowing the window. Each DrzewoOkna call looks the window up again through
 * OknoGlowne and does nothing when there is no window or no menu. MenuFormularzyFormularz nodes
 * carry an action and an identifier. MenuFormularzy runs a node's action on selection only while
 * enabled, and turns the actions of removed nodes into no-ops.
 */
#include "app/MenuFormularzy.h"

#include "app/GlowneOkno.h"
#include "app/globalne/Uslugi.h"
#include "setfile/MenuZestawu.h"

namespace {
// The no-op that removed nodes receive in place of their actions.
void Nic() {}

class DrzewoOkna : public DrzewoFormularzy {
public:
    ElementDrzewa* Korzen() override {
        Okno* o = OknoGlowne();
        // A null root while there is no window or no menu.
        return o && o->oMenu ? &o->oMenu->rootItem() : nullptr;
    }
    std::shared_ptr<ElementDrzewa> NowyElement(const Wezel& w) override {
        // A missing caption becomes an empty one.
        return MenuFormularzyFormularz::Utworz(w.caption.value_or(""), w.akcja, w.obraz, w.identyfikator);
    }
    std::string Identyfikator(const ElementDrzewa& e) const override {
        auto* w = dynamic_cast<const MenuFormularzyFormularz*>(&e);
        // Nodes of any other class report an empty identifier.
        return w ? w->info : std::string();
    }
    void UstawAkcje(ElementDrzewa& e, std::function<void()> bAkcja) override {
        if (auto* w = dynamic_cast<MenuFormularzyFormularz*>(&e)) w->onClick = std::move(bAkcja);
    }
    void wlacz(bool l) override {
        if (MenuFormularzy* m = Menu()) m->wlacz(l);
    }
    void usun() override {
        if (MenuFormularzy* m = Menu()) m->usun();
    }
    void rozwin() override {
        if (MenuFormularzy* m = Menu()) m->rozwin();
    }
    void WlaczPrzyciski(bool l) override {
        Okno* o = OknoGlowne();
        if (!o) return;
        for (auto& p : o->aPrzycisk)
            if (p) l ? p->enable() : p->disable();
    }

private:
    static MenuFormularzy* Menu() {
        Okno* o = OknoGlowne();
        return o ? o->oMenu.get() : nullptr;
    }
};
} // namespace

void PodlaczDrzewoFormularzyOkna() { UstawDrzewoFormularzy(std::make_shared<DrzewoOkna>()); }

std::shared_ptr<MenuFormularzyFormularz> MenuFormularzyFormularz::Utworz(const std::string& cCaption,
                                                                        std::function<void()> bAkcja, int nObraz,
                                                                        const std::string& cInfo) {
    auto w = std::make_shared<MenuFormularzyFormularz>();
    w->caption = cCaption;
    w->onClick = std::move(bAkcja);
    // The same picture is used for the marked and the unmarked node.
    w->image = w->markedImage = nObraz;
    w->info = cInfo;
    // Created but not added; the caller attaches it to the tree.
    w->create();
    return w;
}

std::function<void()> MenuFormularzyFormularz::AkcjaOtwarcia(std::function<void()> bUruchom) {
    return [bUruchom = std::move(bUruchom)] {
        // The opening function runs only when the set-file service answers true; the fallback
        // value is false, so nothing opens while the service is absent.
        if (UslugaJesliJest(NazwyUslug::SerializatorAktywneMenu, {}, Wartosc(false)).Logiczna() && bUruchom) bUruchom();
    };
}

MenuFormularzy::MenuFormularzy(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar)
    : XbpTreeViewScalable(rodzic, pos, rozmiar) {
    // Selection is enabled as soon as the tree exists.
    wlacz();
}

void MenuFormularzy::wlacz(bool l) {
    wlaczone_ = l;
    if (!l) {
        // An empty handler replaces the action rather than leaving none, so the toolkit always has
        // something callable.
        itemMarked = [](ElementDrzewa&) {};
        return;
    }
    itemMarked = [](ElementDrzewa& e) {
        // Only a form's node carries an action; a group node has none.
        auto* w = dynamic_cast<MenuFormularzyFormularz*>(&e);
        if (w && w->onClick) {
            // The copy keeps the function alive even if the running action rebuilds the tree and
            // destroys this node.
            std::function<void()> akcja = w->onClick; // the action may rebuild the tree
            akcja();
        }
    };
}

void MenuFormularzy::usun() {
    ElementDrzewa& korzen = rootItem();
    std::vector<std::shared_ptr<ElementDrzewa>> dzieci = korzen.getChildItems();
    // Children are removed last to first from a copied list, so deleting does not disturb the
    // iteration.
    for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it) {
        // A selection the toolkit still reports for a removed node does nothing.
        if (auto* w = dynamic_cast<MenuFormularzyFormularz*>(it->get())) w->onClick = Nic;
        korzen.delItem(**it);
    }
    // The page area is repainted after the tree empties.
    if (Okno* o = OknoGlowne()) o->drawingArea().invalidateRect();
}

void MenuFormularzy::rozwin() { rozwin(&rootItem()); }

void MenuFormularzy::rozwin(ElementDrzewa* oElement) {
    // The recursion is depth first and stops at null.
    if (!oElement) return;
    oElement->expand(true);
    // A copy: expanding never changes the children, but an action run meanwhile might.
    std::vector<std::shared_ptr<ElementDrzewa>> dzieci = oElement->getChildItems();
    for (auto& d : dzieci) rozwin(d.get());
}
