/*
 * Turns the argument list into ParametryStartu in one left-to-right pass. "-d" is skipped. The six
 * options with a value take the next argument and trace it. "-pdf" takes the next argument as its
 * target. Any other argument is the set file, or else the program folder when it is second to last
 * and the last argument is not an option.
 */
#include "app/LiniaPolecen.h"

#include "platform/core/Diagnostyka.h"

#include <utility>

namespace {
struct OpcjaZWartoscia {
    const char* opcja;
    const char* etykieta;
};
// This table drives both the recognition and the trace labels, so Ustaw must handle exactly the
// same option names.
constexpr OpcjaZWartoscia OpcjeZWartoscia[] = {
    {"-f", "cKatalogZDanymiFirmy: "},     {"-txuid", "cTXUID: "},
    {"-txwimie", "cTXWspolnikImie: "},    {"-txwnazwisko", "cTXWspolnikNazwisko: "},
    {"-txwnip", "cTXWspolnikNIP: "},      {"-txwpesel", "cTXWspolnikPESEL: "},
};

// An option name that is not listed changes nothing.
void Ustaw(ParametryStartu& p, const std::string& opcja, const std::string& wartosc) {
    if (opcja == "-f") p.cKatalogZDanymiFirmy = wartosc;
    else if (opcja == "-txuid") p.cTXUID = wartosc;
    else if (opcja == "-txwimie") p.cTXWspolnikImie = wartosc;
    else if (opcja == "-txwnazwisko") p.cTXWspolnikNazwisko = wartosc;
    else if (opcja == "-txwnip") p.cTXWspolnikNIP = wartosc;
    else if (opcja == "-txwpesel") p.cTXWspolnikPESEL = wartosc;
}
// Covers every option name, so a final "-d" or "-pdf" is never taken as the set file.
bool JestOpcja(const std::string& arg) {
    if (arg == "-d" || arg == "-pdf") return true;
    for (const auto& o : OpcjeZWartoscia)
        if (arg == o.opcja) return true;
    return false;
}
} // namespace

// An absent value is traced as "NIL".
std::string TekstSladu(const std::optional<std::string>& w) { return w ? *w : "NIL"; }
std::string TekstSladu(bool l) { return l ? ".T." : ".F."; }

ParametryStartu CzytajLiniePolecen(const std::vector<std::string>& a) {
    ParametryStartu p;
    const size_t n = a.size();
    size_t i = 0;
    while (i < n) {
        const std::string& arg = a[i];
        if (arg == "-d") {
            ++i;
            continue;
        }
        bool zWartoscia = false;
        for (const auto& o : OpcjeZWartoscia) {
            if (arg != o.opcja) continue;
            zWartoscia = true;
            // When the option is the last argument, nothing is stored, but i still moves past the
            // end and the loop stops.
            if (i + 1 < n) {
                Ustaw(p, arg, a[i + 1]);
                Diagnostyka().trace(o.etykieta + a[i + 1]);
            }
            i += 2;
            break;
        }
        if (zWartoscia) continue;
        if (arg == "-pdf") {
            // The value is read again as an argument of its own: "-pdf zestaw.pit" prints that set.
            ++i;
            if (i < n) {
                p.cWydrukDoPDF = a[i];
                Diagnostyka().trace("cWydrukDoPDF: " + a[i]);
            }
            continue;
        }
        // The program folder is followed by the set file; an option standing there is no file.
        if (i + 2 == n && !JestOpcja(a[i + 1])) {
            p.katalogProgramu = arg;
            p.cFile = a[i + 1];
            i += 2;
        } else {
            p.cFile = arg;
            ++i;
        }
    }
    return p;
}
