#pragma once
// The official receipt (UPO) printed as a sheet of labelled boxes, on its own or as further pages
// of the whole-set printout, and the sending confirmation printed while no receipt is stored.

#include <functional>
#include <string>

class EDeklaracja;
class PowierzchniaRysunku;
class XMLOBJECT;

// The text of oWezel's child element cElement; "" when there is none.
std::string UPOPOLEXML(const XMLOBJECT& oWezel, const std::string& cElement);

// One field: the label (text height nRozmiarOpisu) above the value, in the column from nLewo,
// nSzerokosc wide, from the height nGora down; the height where the field ends.
double DRUKUJUPOPOLE(PowierzchniaRysunku* oPS, double nLewo, double nGora, double nSzerokosc, double nRozmiarOpisu,
                     double nRozmiarWartosci, const std::string& cOpis, const std::string& cTresc);

// Draws the receipt onto the printout running now. bNastepnaStrona begins its next page and
// answers whether that page is drawn (false: the chosen page range leaves it out, the sheet is
// still laid out so the later pages come right).
void WYDRUKUPOEDEKLARACJI(const std::string& cUPO, const std::function<bool()>& bNastepnaStrona);

// The receipt of oEDek as a print job of its own.
void DrukujUPOEDeklaracji(const EDeklaracja& oEDek);
// The sending confirmation of oEDek as a print job of its own; cStatus is the state's text as
// the plan window writes it.
void DrukujPotwierdzenieWyslaniaEDeklaracji(const EDeklaracja& oEDek, const std::string& cStatus);

// "WYDRUKUPOEDEKLARACJI" for the whole-set printout: each receipt under its own error trap.
void ZarejestrujWydrukUPO();
