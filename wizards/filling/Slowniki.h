#pragma once
// The dictionary tables of the data-entry wizards: "KODUS" (tax offices), "OPP" (public-benefit
// organisations), "DS" (special branches of agricultural production). They are found only in the
// program's data folder, except the organisation list the user loaded, which lies in the user's.

#include "platform/runtime/Wartosc.h"

#include <string>
#include <vector>

// data/slowniki of the installation, and the user's folder of a loaded organisation list.
std::string KatalogSlownikow();
std::string KatalogSlownikowUzytkownika();
// Where the list browser looks for a table by name: the user's folder, then the program's. Tests
// name both folders; empty texts give the program's own.
void UstawKatalogiSlownikow(const std::string& cProgramu = "", const std::string& cUzytkownika = "");

// True when the table opens, has every field named and at least one record. The table is closed
// again and the selected work area kept.
bool SlownikGotowy(const std::string& cNazwa, const std::vector<std::string>& aPola);

// The outcome of loading an organisation list: good rows, rows skipped, whether the table was
// replaced, and the one line that tells it.
struct WynikWczytaniaWykazu {
    int nWczytane = 0;
    int nPominiete = 0;
    bool lZastapiono = false;
    std::string cKomunikat;
};
// Reads a list in the program's format (header KRS;NAZWA;MIEJSCOWOSC) or the published list saved
// as semicolon-separated text (columns "KRS", "Nazwa OPP", "Miejscowość", found by their heading
// on any line), and when it has at least one good row replaces cTabela (a .DBF path) atomically.
WynikWczytaniaWykazu WczytajWykazOPP(const std::string& cPlik, const std::string& cTabela);
// The rows {KRS, name, town} of such a text; rows without a name or a ten-digit KRS are counted
// in nPominiete. The KRS is normalised as the returns do.
std::vector<std::vector<std::string>> WierszeWykazuOPP(const std::string& cTekst, int& nPominiete);
// Writes a table "OPP" (NR_KRS, NAZWA, MIEJSCOWOS: a DBF field name has ten characters) of those rows to cTabela through a temporary file renamed over it.
bool ZapiszTabeleOPP(const std::string& cTabela, const std::vector<std::vector<std::string>>& aWiersze);

// The shipped tables made afresh into cKatalog: KODUS.DBF from the tax-office code schema,
// DS.DBF from data/slowniki/ds.csv, OPP.DBF from data/slowniki/opp.csv. False when a source
// cannot be read.
bool ZbudujSlowniki(const std::string& cKatalog, std::string& cBlad);
// One field per column, ';' separated, quotes as in RFC 4180.
std::vector<std::vector<std::string>> PodzielCSV(const std::string& cTekst);
