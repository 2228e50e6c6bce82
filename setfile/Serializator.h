#pragma once
// The owner of the open set's files: writing and reading the .pit file, telling unsaved changes,
// the set's name and the window title, and opening the first form of a set.
//
// A .pit file is the value serialiser's bytes (magic number, version, length, checksum) of one
// array of two values: the header (FKZestawFormularzy) and the set record
// (FormularzZestawienie::Eksportuj). A save replaces the file atomically; opening reads into a
// new set that becomes the open one only when the whole file was read.
//
// The file commands (new, open, save, save as, close) and the forms tree build on this class and
// plug the program's window and recent-files list in through the setters at the end.

#include "setfile/ZestawFormularzy.h"

#include <functional>
#include <optional>
#include <string>

class Serializator {
public:
    Serializator() = default;

    // The header of the open set.
    FKZestawFormularzy& Dane() { return oDane; }
    const FKZestawFormularzy& Dane() const { return oDane; }

    // Writes the open set with the header. lCicho shows no message; lAutomatyczny marks the file
    // as the set's automatic linked copy. False when the file was not written (the old file, if
    // any, is then as it was).
    bool serializuj(const std::string& cPlik, bool lCicho = false, bool lAutomatyczny = false);
    // Reads the file into a new set, which becomes the open set. False when it could not be read;
    // the open set and the header are then as they were, and the user has been told why.
    bool deserializuj(const std::string& cPlik);
    // The file's two values as they would be written now (empty without an open set).
    Wartosc struktura() const;

    bool saZmiany() const;
    bool saZmianyTX() const;
    bool saZmianyDlaPliku(const std::string& cPlik) const;

    // Opens the taxpayer's first return of the open set.
    void otworzFormularze();
    bool czyJestTX() const { return cPlikAutoTX && !cPlikAutoTX->empty(); }
    bool czyTylkoTX() const { return czyJestTX() && (!cPlik || cPlik->empty()); }
    std::string wezNazwe() const;
    std::string plik() const;
    void zmienNazwe(const std::string& cNazwa);
    void ustawNazwe();

    std::optional<std::string> cPlik;       // the set's own file; none until it has one
    std::optional<std::string> cPlikAutoTX; // its linked copy last written or read
    bool lAktywneMenu = false;              // whether the forms tree's items act

private:
    FKZestawFormularzy oDane;
};

// --- what the rest of the program plugs in ---
// A file saved by the user goes to the recent sets.
void UstawDodawanieDoOstatnich(std::function<void(const std::string&)> f);
// Opens a return of the open set for a person digit (0 taxpayer), as Uruchom<code> does.
void UstawOtwieranieFormularza(std::function<bool(const std::string& cKod, int nKto)> f);
