#pragma once
// KreatorDO: the identification and address data of the taxpayer and, in a set of spouses, of
// the spouse, one step each, written into the set's personal data when the final step opens.
// Every value of both steps is checked before any is written.

#include "wizards/filling/KreatorF.h"

#include <memory>
#include <string>

class KontrolkaPola;

class KreatorDO : public KreatorF {
public:
    bool init();
    void Start();
    void DanePodatnika();
    void DaneMalzonka();
    void Koniec();

private:
    void DodajPowitanie();
    std::shared_ptr<KontrolkaPola> DaneKogos(int nKto, bool lMalzonek = false);
    bool WpiszDaneDoFormularza();
};
