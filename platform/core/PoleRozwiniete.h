#pragma once
// POLEROZWINIETE of the core library: a list field whose items are always shown (a list box), one
// item selected at a time. Items are numbered from 1. The selection set by the program (setData)
// raises no callback; the user's marking raises itemMarked, a double click or Enter itemSelected.

#include "platform/core/KontrolkiKreatora.h"

#include <functional>
#include <string>
#include <vector>

class POLEROZWINIETE : public KontrolkaPola {
public:
    POLEROZWINIETE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~POLEROZWINIETE() override;

    void addItem(const std::string& c);
    // Empties the list; nothing is selected then.
    void clear();
    int numItems() const;
    std::string getItem(int n) const;
    // The numbers of the selected items, in list order (at most one).
    std::vector<int> getData() const;
    // With lZaznacz the first number within the list becomes the selection (none when no number
    // is); without it those items leave the selection.
    void setData(const std::vector<int>& aNumery, bool lZaznacz = true);

    // Double click or Enter on an item.
    std::function<void()> itemSelected;
    // The user moved the selection.
    std::function<void()> itemMarked;

    // What the user's click on item n does: the item selected, then itemMarked.
    void zaznacz(int n);
    // What a double click on item n does: the item selected and marked, then itemSelected.
    void wybierz(int n);

    // The selected numbers as an array; ustawDana takes a number or an array of numbers.
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
};
