#pragma once
// FKProstaPrzegladarka: the list over one dictionary table (tax offices, public-benefit
// organisations, special branches of agricultural production) that the user narrows by typing.
// It opens its table when it is made and closes it when it is destroyed. Typed characters build a
// search text; the table is filtered at once to the records whose field (or any of several
// fields) contains it regardless of case, and the list goes to the first of them. While a search
// runs a yellow box "Szukaj:" with the text covers the first column's heading; otherwise a hint
// box lies there. The search belongs to a worker (EXTENDEDTHREAD) whose start hook builds the box
// and whose end hook removes it and lets every record pass again.
//
// The browse's own methods it replaces keep the browse's names: setInputFocus, killInputFocus,
// refreshAll, resize, keyboard, itemMarked, destroy.

#include "platform/core/Kontrolki.h"
#include "platform/core/ListaPrzegladania.h"
#include "platform/core/Watek.h"
#include "platform/runtime/Wartosc.h"

#include <memory>
#include <optional>
#include <string>

// A box over the first column's heading: a plain panel with a picture and a label.
struct OknoNaglowka {
    Kontrolka* wlasciciel = nullptr; // the heading it lies on
    std::unique_ptr<XbpStatic> panel;
    std::unique_ptr<RYSUNEK> rysunek;
    std::unique_ptr<NAPIS> napis;
};

class FKProstaPrzegladarka : public XbpBrowseScalable {
public:
    // aPos and aSize are logical; cTable is the table's name ("OPP", "KODUS", "DS"). A table that
    // cannot be opened is reported by name and leaves the list empty.
    FKProstaPrzegladarka(Kontrolka& oParent, Kontrolka* oOwner, PunktOkna aPos, RozmiarOkna aSize, const std::string& cTable);
    ~FKProstaPrzegladarka() override;

    int WorkSpace = 0; // the table's work area; 0 when none (never opened, or destroyed)
    // The field searched (a text), or the fields of which any may match (an array of texts);
    // "NAZWA" when still nil at the first search.
    Wartosc cFieldName;
    std::unique_ptr<OknoNaglowka> oOknoWyszukiwania;       // the search box while it exists
    std::unique_ptr<OknoNaglowka> oknoInformacjiNaFocusie; // the hint box while it exists
    std::string cInformacjiNaFocusie;
    std::string cInformacjiNaBrakuFocusu;
    // The label of the search text; keeps its object after the box is gone.
    std::shared_ptr<NAPIS> wyszukaj;
    std::string cScan;
    std::shared_ptr<EXTENDEDTHREAD> oThread;

    // Sets the two hint texts; one left out gets its default. A shown hint box keeps its text.
    FKProstaPrzegladarka& InformacjaNaFocusie(std::optional<std::string> cNaFocusie = std::nullopt,
                                              std::optional<std::string> cNaBrakuFocusu = std::nullopt);
    // The search predicate over several fields.
    bool ScanFilter();

    using XbpBrowseScalable::itemMarked;
    using XbpBrowseScalable::killInputFocus;
    using XbpBrowseScalable::setInputFocus;
    void destroy() override;
    void setInputFocus() override;
    void killInputFocus() override;
    void refreshAll() override;
    void resize(RozmiarOkna aOldSize, RozmiarOkna aNewSize) override;
    bool keyboard(int nKey) override;
    void itemMarked() override;

    // Builds the search box (the worker's start hook) and removes it (its end hook).
    FKProstaPrzegladarka& oknoWyszukiwania();
    FKProstaPrzegladarka& zniszczoknoWyszukiwania();
    FKProstaPrzegladarka& stworzOknoInformacjiNaFocusie(bool lFocus);
    FKProstaPrzegladarka& zniszczOknoInformacjiNaFocusie();

    // A key that edits the search text: a character of the fixed set (either case), Backspace, Esc.
    static bool KlawiszWyszukiwania(int nKey);

private:
    bool WybierzObszar() const;
    std::unique_ptr<OknoNaglowka> ZrobOkno(const std::string& tekst, int x, bool zolte);
};
