#pragma once
// The owner of the open set's files: writing and reading the .pit file, telling unsaved changes,
// the set's name and the window title, and opening the first form of a set.
//
// A .pit file is the value serialiser's bytes (magic number, version, length, checksum) of one
// array of two values: the header (FKZestawFormularzy) and the set record
// (FormularzZestawienie::Eksportuj). A save replaces the file atomically; opening reads into a
// new set that becomes the open one only when the whole file was read.
//
// The file commands (new, open, save, save as, close, print), the forms tree and the set's option
// switches are its methods too; the program's window, tree and recent-files list plug in through
// the setters at the end and in MenuZestawu.h.

#include "setfile/MenuZestawu.h"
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
    // The file's two values as they would be written now (empty without an open set); a linked
    // copy's without the authorization data.
    Wartosc struktura(bool lKopiaTX = false) const;

    bool saZmiany() const;
    // The set differs from its last linked copy (there is none yet: true).
    bool saZmianyTX() const;
    bool saZmianyDlaPliku(const std::string& cPlik) const;
    // The linked copy at the path would hold something else than the set and its name now; its
    // time of writing does not count.
    bool saZmianyWKopiiTX(const std::string& cPlik) const;

    // Opens the taxpayer's first return of the open set.
    void otworzFormularze();
    bool czyJestTX() const { return cPlikAutoTX && !cPlikAutoTX->empty(); }
    bool czyTylkoTX() const { return czyJestTX() && (!cPlik || cPlik->empty()); }
    std::string wezNazwe() const;
    std::string plik() const;
    void zmienNazwe(const std::string& cNazwa);
    void ustawNazwe();

    // --- the file commands ---
    // Closes the open set (with the save question) and composes a new one in the new-set window.
    void Nowy();
    // True: a set was read; false: reading failed; nullopt: nothing read (close refused, dialog
    // cancelled). No path: the open dialog.
    std::optional<bool> Otworz(std::optional<std::string> cSciezka = std::nullopt);
    // No path: the set's own file, else its linked copy alone, else "Zapisz jako".
    bool Zapisz(std::optional<std::string> cSciezka = std::nullopt, bool lCicho = false);
    bool ZapiszJako(std::optional<std::string> cProponowany = std::nullopt, bool lCicho = false);
    // False only when the user chose Cancel, or Yes and the save then failed or was cancelled:
    // the set then stays open as it was.
    bool Zamknij();
    void Drukuj();
    // The set started from Tobrix's command line: cleared, linked, composed and filled.
    bool StworzTX(const std::string& cTXUID = "", const std::string& cKatalog = "", const std::string& cImie = "",
                  const std::string& cNazwisko = "", const std::string& cNIP = "", const std::string& cPESEL = "");
    // Writes the linked copies of a linked set into Tobrix's data folder, with the status code
    // and detail text: the main copy, the coded copy and, when the set was read from a copy in
    // another folder, that copy too. A copy is rewritten only when the set changed since. True
    // when every copy is on disk; false without a word when the set is not linked (or has no
    // data folder, or an identifier that is no plain file name), and after the failure message
    // when a copy could not be written.
    bool ZapiszTX(const std::string& cKod = "000", const std::string& cSzczegoly = "Wersja robocza");
    // The open linked set takes the data folder given on the command line.
    void uaktualnijKatalogTX(const std::string& cKatalog);
    // The subfolder of the data folder's year folder that holds the linked copies.
    static std::string TXPodkatalogFiskano() { return "Fiskano"; }
    // The folder of the open set's linked copies; "" when the set is not linked.
    std::string katalogTX() const;

    // --- the forms tree ---
    Wezel strukturaMenu() const; // the wanted tree of the open set
    void stworzMenu();
    void usunMenu();
    bool AktywneMenu() const { return lAktywneMenu; }
    void wlacz(bool l = true);
    void odlaczZbedne(const std::vector<Wezel>& aWezly, ElementDrzewa& oRodzic);
    void uzupelnijBrakujace(const Wezel& aWezel, ElementDrzewa& oRodzic, int nPozycja = 1);
    void wylaczWszystkie(ElementDrzewa& oElement);
    void wprowadzStrukture(const Wezel& aWezel, ElementDrzewa& oRodzic);

    // --- the set's option switches ---
    void przelaczPokazujInformacje();
    void przelaczTrybEksperta();
    void przelaczDodatkoweSumatory();
    void kopiujDaneAdresowe();

    std::optional<std::string> cPlik;       // the set's own file; none until it has one
    std::optional<std::string> cPlikAutoTX; // its linked copy last written or read
    bool lAktywneMenu = false;              // whether the forms tree's items act

private:
    void zamknijFormularze();
    FKZestawFormularzy oDane;
};

// The failure text of a file whose reading broke off: a name ending in ".pit" (any case) gets the
// short text, any other also the advice about the extension.
std::string KomunikatBleduWczytywania(const std::string& cSciezka);

// --- what the rest of the program plugs in ---
// A file saved by the user goes to the recent sets.
void UstawDodawanieDoOstatnich(std::function<void(const std::string&)> f);
// Opens a return of the open set for a person digit (0 taxpayer), as Uruchom<code> does; the
// default goes through the form registry.
void UstawOtwieranieFormularza(std::function<bool(const std::string& cKod, int nKto)> f);
