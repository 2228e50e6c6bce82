#pragma once
// A pop-up menu opened at a window: captions mark the keyboard letter with "~" and give a key
// hint after a tab; separators count as items.

#include "platform/gui/UchwytOkna.h"

#include <string>
#include <vector>

struct PozycjaMenuPodrecznego {
    std::string tytul;
    bool separator = false;
    bool zaznaczona = false;
    bool wlaczona = true;
};

// Blocks in a nested loop until the user picks; the number of the item picked (from 1), 0 when
// the menu was closed without a choice. x and y are from the lower-left corner of the window.
int PokazMenuPodreczne(const std::vector<PozycjaMenuPodrecznego>& pozycje, UchwytOkna* przy, int x, int y);
