#pragma once
// The forms tree of the main window as the set file object sees it: the wanted content as nodes,
// and the few operations on the window's tree it needs. The main window plugs its tree in with
// UstawDrzewoFormularzy; without one the nodes are built and nothing is shown.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ElementDrzewa;

// One node of the wanted tree. The root has no caption; a group has image 3, no action and the
// identifier ""; a leaf has an action, an image 4 to 7 and its identifier.
struct Wezel {
    std::optional<std::string> caption;
    std::function<void()> akcja;
    int obraz = 0;
    std::string identyfikator;
    std::vector<Wezel> dzieci;
};

// A new node {caption, action, image, identifier, {}}; a group is made from caption and image.
Wezel MAKECHILD(const std::string& cCaption, int nObraz, std::function<void()> bAkcja = {},
                const std::string& cIdentyfikator = "");
// Appends the child to the parent's children and gives the appended one.
Wezel& ADDCHILD(Wezel& oRodzic, Wezel oDziecko);

// What the set file object needs of the window's forms tree and of the attach and detach buttons.
class DrzewoFormularzy {
public:
    virtual ~DrzewoFormularzy() = default;
    // The invisible root item; nullptr while the window has no tree.
    virtual ElementDrzewa* Korzen() = 0;
    // A created item for the node (caption, action, image also when marked, identifier).
    virtual std::shared_ptr<ElementDrzewa> NowyElement(const Wezel& w) = 0;
    virtual std::string Identyfikator(const ElementDrzewa& e) const = 0;
    virtual void UstawAkcje(ElementDrzewa& e, std::function<void()> bAkcja) = 0;
    // Selecting an item runs its action (true) or nothing (false).
    virtual void wlacz(bool l) = 0;
    // Every item leaves the tree, its action made inert first.
    virtual void usun() = 0;
    virtual void rozwin() = 0;
    virtual void WlaczPrzyciski(bool l) = 0;
};

void UstawDrzewoFormularzy(std::shared_ptr<DrzewoFormularzy> drzewo);
DrzewoFormularzy* DrzewoFormularzyOkna();

// Opens a form of the open set for the person digit (0 taxpayer) as its opening function
// cFunkcja (UruchomPitB) does: the argument naming its return and the first copy go to the
// kind's globals, then the registry entry's Uruchom. A form this build does not have says so,
// unless lCicho. False when nothing was opened.
bool UruchomFormularzZestawu(const std::string& cKod, const std::string& cFunkcja, std::optional<int> nKto,
                             std::optional<int> nArgument, bool lCicho = false);
