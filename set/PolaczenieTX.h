#pragma once
// The tables of Tobrix's company data folder that a set started from Tobrix reads: where they lie
// and which partner the identifiers Tobrix passed name.

#include <string>

// The table's file (name without extension: "FIRMA", "WSPOLNIK") in the data folder's year folder
// "2024", its name and extension compared without regard to case; "" when there is none.
std::string TabelaTX(const std::string& cKatalog, const std::string& cNazwa);

struct WspolnikTX {
    long nRekord = 0;              // record number in WSPOLNIK; 0 when nobody matched
    bool lTylkoPoNazwisku = false; // matched by first name and surname alone
    std::string cImie, cNazwisko;  // of the record found, trimmed
};
// The partner in WSPOLNIK: by PESEL, else by NIP, else by first name and surname, each compared
// trimmed and exactly; nobody when the table does not open.
WspolnikTX ZnajdzWspolnikaTX(const std::string& cKatalog, const std::string& cImie, const std::string& cNazwisko,
                             const std::string& cNIP, const std::string& cPESEL);

// The question put before the data of a partner matched by name alone are taken.
std::string PytanieOWspolnikaTX(const WspolnikTX& w);
// What the user is told while the import from Tobrix is not part of the program.
inline constexpr const char* TEKST_BRAK_IMPORTU_TX =
    "Nie zaimportowano danych z programu Tobrix: import danych nie jest dostępny w tej wersji programu.";
