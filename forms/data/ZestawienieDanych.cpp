#include "forms/data/ZestawienieDanych.h"

#include <map>

bool FormularzZestawienieBaza::CzySkladanyWspolnie(const std::string& cKod) const {
    if (cKod == "PIT2K" || cKod == "PITD") return true;
    return nSklada == 2 && (cKod == "PIT36" || cKod == "PIT37" || cKod == "PITO");
}

std::string FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(const std::string& cKod) {
    static const std::map<std::string, std::string> nazwy = {
        {"PIT2K", "Pit-2K"},   {"PITD", "Pit/D"},     {"PIT36", "Pit-36"},   {"PIT36L", "Pit-36L"},
        {"PIT37", "Pit-37"},   {"PIT38", "Pit-38"},   {"PIT39", "Pit-39"},   {"PITO", "Pit/O"},
        {"PITIP", "Pit/IP"},   {"PIT28", "Pit-28"},   {"PIT28B", "Pit-28/B"}, {"PITB", "Pit/B"},
        {"PITM", "Pit/M"},     {"PITZ", "Pit/Z"},     {"PITZG", "Pit/ZG"},   {"ORDZU", "Ord-ZU"},
        {"PITBR", "Pit/BR"},   {"PITMIT", "Pit/MIT"}, {"PITDS", "Pit/DS"},   {"DSF1", "DSF-1"},
    };
    auto it = nazwy.find(cKod);
    return it == nazwy.end() ? cKod : it->second;
}
