#include "forms/data/RejestrFormularzy.h"

#include <algorithm>
#include <map>

namespace {
// The program's form codes with their kinds and what construction sets after the initialiser.
std::map<std::string, WpisFormularza> TabelaStandardowa() {
    struct Wiersz {
        const char* kod;
        int rodzaj;
        unsigned po;
        bool glowna;
    };
    const unsigned NrDo = UstawNrZalacznika | UstawZalacznikDo;
    const Wiersz w[] = {
        {"PIT28", 8, 0, true},
        {"PIT28B", 10, UstawNrZalacznika, false},
        {"PIT2K", 7, BezOsoby, false},
        {"PIT36", 1, 0, true},
        {"PIT36L", 12, 0, true},
        {"PIT37", 2, 0, true},
        {"PIT38", 13, 0, true},
        {"PIT39", 18, 0, true},
        {"PITB", 6, NrDo, false},
        {"PITBR", 20, NrDo, false},
        {"PITMIT", 22, NrDo, false},
        {"PITDS", 21, NrDo, false},
        {"PITD", 3, BezOsoby, false},
        {"PITM", 5, 0, false},
        {"PITO", 4, NrDo, false},
        {"PITIP", 24, NrDo, false},
        {"PITZG", 16, UstawNrZalacznika | PusteInfo, false},
        {"PITZ", 11, UstawZalacznikDo, false},
        {"ORDZU", 19, ZalacznikDoPrzedInicjalizacja, false},
        {"DSF1", 23, 0, true},
    };
    std::map<std::string, WpisFormularza> t;
    for (const Wiersz& r : w) {
        WpisFormularza e;
        e.cKod = r.kod;
        e.nRodzaj = r.rodzaj;
        e.nPoInicjalizacji = r.po;
        e.lEDeklaracjaGlowna = r.glowna;
        t.emplace(e.cKod, std::move(e));
    }
    return t;
}

const std::map<std::string, WpisFormularza>& Standardowe() {
    static const std::map<std::string, WpisFormularza> t = TabelaStandardowa();
    return t;
}

std::map<std::string, WpisFormularza>& Rejestr() {
    static std::map<std::string, WpisFormularza> r;
    return r;
}
} // namespace

const WpisFormularza* WpisStandardowy(const std::string& cKod) {
    auto it = Standardowe().find(cKod);
    return it == Standardowe().end() ? nullptr : &it->second;
}

void RejestrujFormularz(WpisFormularza wpis) {
    std::string kod = wpis.cKod;
    Rejestr().insert_or_assign(kod, std::move(wpis));
}

void WyrejestrujFormularz(const std::string& cKod) { Rejestr().erase(cKod); }

const WpisFormularza* ZnajdzWpisFormularza(const std::string& cKod) {
    auto it = Rejestr().find(cKod);
    return it == Rejestr().end() ? nullptr : &it->second;
}

const WpisFormularza* ZnajdzWpisFormularzaWgRodzaju(int nRodzaj) {
    for (const auto& [kod, wpis] : Rejestr())
        if (wpis.nRodzaj == nRodzaj) return &wpis;
    return nullptr;
}

std::vector<std::string> ZarejestrowaneFormularze() {
    std::vector<std::string> w;
    for (const auto& [kod, wpis] : Rejestr()) w.push_back(kod);
    return w;
}
