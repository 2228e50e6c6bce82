#pragma once
// The bar of the page strip: three panels side by side, the form's name, the attachment panel
// and the page panel with its counter and buttons. Made once, shared by every strip.

#include "platform/core/KontrolkiWidoku.h"
#include "platform/core/PrzyciskGrafika.h"

#include <array>
#include <memory>
#include <vector>

class FKGrupaZakladek;

struct PasekZakladek {
    std::unique_ptr<XbpStaticScalable> oPasekGorny;
    std::unique_ptr<XbpStaticScalable> oPanelFormularz, oPanelStrona, oPanelDeklaracja;
    std::unique_ptr<POLETEKSTOWE> oFormularz, oStrona, oDeklaracja;
    // 1 first page, 2 previous page, 3 next page, 4 last page, 5 previous copy, 6 next copy,
    // 7 attach a new copy, 8 detach; 1-based as the strip counts them.
    std::array<std::unique_ptr<PrzyciskGrafika>, 8> aPrzyciski;
    PrzyciskGrafika& aPrzycisk(int n) { return *aPrzyciski[static_cast<size_t>(n - 1)]; }
    std::vector<std::unique_ptr<NAPIS>> napisy;
    // Shown by deklaracja until usunWszystkie hides the bar.
    bool lDeklaracja = false;
    // The strip whose pages buttons 1 to 4 move now.
    FKGrupaZakladek* wlasciciel = nullptr;
};
