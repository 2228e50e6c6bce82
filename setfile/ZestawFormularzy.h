#pragma once
// The header of a set file: the set's name, its file and its dates, with a one-text summary that
// tells a changed header. FKZestawFormularzy is the header the set file carries; ZestawFormularzy
// is the program's own header class of the same kind, with the date of printing.

#include "platform/runtime/Wartosc.h"

#include <optional>
#include <string>

class FKZestawFormularzy {
public:
    std::string Nazwa;           // the set's name; empty until the user or the new-set window names it
    std::string Plik;            // the file the set was last saved to or read from
    std::string dataModyfikacji; // "yyyy.mm.dd hh:mm:ss" of the last save
    std::string dataUtworzenia;  // the same of composing the set
    bool lAutomatycznyZapisTX = false; // true only in a file written as the automatic linked copy

    // Name and dates joined; compared to find a changed header. The file is no part of it.
    std::string ciag() const { return Nazwa + dataModyfikacji + dataUtworzenia; }

    // The header as the set file stores it: plain values only, in a fixed shape.
    Wartosc Zapis() const;
    // A stored header; nullopt when the value does not have the shape of one.
    static std::optional<FKZestawFormularzy> ZZapisu(const Wartosc& w);
};

class ZestawFormularzy {
public:
    std::string Nazwa = "Zestaw formularzy podatkowych";
    std::string Plik;
    std::string dataModyfikacji;
    std::string dataUtworzenia;
    std::string dataDrukowania;

    // Read only: the name and the three dates joined, the file left out.
    std::string Ciag() const { return Nazwa + dataModyfikacji + dataUtworzenia + dataDrukowania; }
};

// The present moment as the headers write it: "yyyy.mm.dd hh:mm:ss".
std::string CzasNaglowka();

namespace testy {
// Fixes the moment CzasNaglowka gives (nullopt: the clock again).
void UstawCzasNaglowka(std::optional<std::string> czas);
}
