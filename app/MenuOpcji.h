#pragma once
// The options menu that the ribbon's "Opcje" button opens (Okno:Opcje). Built anew every time it
// opens, from the state of the open set.

#include "platform/gui/UchwytOkna.h"

#include <functional>
#include <string>
#include <vector>

struct PozycjaMenuOpcji {
    std::string tytul;
    bool separator = false;
    bool zaznaczona = false;
    bool wlaczona = true;
    std::function<void()> akcja;
};

std::vector<PozycjaMenuOpcji> ZbudujMenuOpcji();
// Okno:Opcje: the menu pops up at (0, 0) of the button pressed and the item picked runs.
void OknoOpcje(UchwytOkna* przycisk);
// "Wyczyść formularze": asks first, more strongly when a return was filed electronically.
void WyczyscFormularzeZPytaniem();

inline constexpr const char* PytanieWyczyscFormularze =
    "Czy na pewno chcesz wyczyścić wszystkie formularze zestawu?\n"
    "Wszystkie wpisane w nich dane zostaną usunięte.";
inline constexpr const char* PytanieWyczyscFormularzeZlozone =
    "Uwaga! Zestaw zawiera deklarację złożoną elektronicznie (z numerem referencyjnym).\n"
    "Wyczyszczenie formularzy usunie również dane złożonej deklaracji i jej potwierdzenie odbioru (UPO).\n"
    "\n"
    "Czy na pewno chcesz wyczyścić wszystkie formularze zestawu?";
