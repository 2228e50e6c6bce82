#pragma once
// KreatorUS: the tax office of the open set's returns, chosen in the list of "KODUS" for the
// taxpayer, the spouse or both, written into the personal data (element 2); the returns'
// computations copy it into their place of filing.

#include "wizards/filling/KreatorF.h"

#include <string>

class KreatorUS : public KreatorF {
public:
    // Runs the whole wizard; false when it did not open.
    bool init();
    void Start();
    void WyborUS();
    void Koniec(const std::string& cUrzad, bool lPodatnik, bool lMalzonek);
    void BrakUS();
    void BrakDlaKogo();

private:
    bool WpiszDaneDoFormularza(const std::string& cUrzad, bool lPodatnik, bool lMalzonek);
};
