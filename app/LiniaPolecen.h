#pragma once
// Reading the command line: options are whole arguments compared with letter case; a plain
// argument is the set file, or the program folder when exactly one more argument follows it.

#include <optional>
#include <string>
#include <vector>

struct ParametryStartu {
    std::string cFile;                              // the set file to open; "" when none
    std::optional<std::string> katalogProgramu;     // the program-folder argument
    std::optional<std::string> cWydrukDoPDF;        // "-pdf": the PDF target
    std::string cKatalogZDanymiFirmy;               // "-f": Tobrix's company data folder
    std::optional<std::string> cTXUID;              // "-txuid"
    std::optional<std::string> cTXWspolnikImie;     // "-txwimie"
    std::optional<std::string> cTXWspolnikNazwisko; // "-txwnazwisko"
    std::optional<std::string> cTXWspolnikNIP;      // "-txwnip"
    std::optional<std::string> cTXWspolnikPESEL;    // "-txwpesel"

    // A value counts as given when it is not empty.
    bool TrybPDF() const { return cWydrukDoPDF && !cWydrukDoPDF->empty(); }
};

ParametryStartu CzytajLiniePolecen(const std::vector<std::string>& argumenty);

// The runtime's any-value-to-text conversion of the start-up trace: "NIL" for nothing.
std::string TekstSladu(const std::optional<std::string>& w);
std::string TekstSladu(bool l);
