#pragma once
// Conversions between the program's stored values and the e-declaration document's form, and the
// checks of values in document form. Class operations of every e-declaration (EDeklaracja derives
// from this class), kept apart so that they need no e-declaration object. The only state is the
// pair of dictionaries, made once on first use and kept for the run.

#include <memory>
#include <string>

class SLOWNIK;

// A value in document form and, when it could not be given, the remark that says why (the value is
// then empty and its element is left out).
struct WynikKonwersji {
    std::string cWartosc;
    std::string cUwaga;
};

class EDeklaracjaKonwersje {
public:
    // Digits of a NIP without "-" and blanks; empty for an empty value or the number 0.
    static std::string PrzygotujNIP(const std::string& cNIP);
    static std::string PrzygotujNIP(double nNIP);
    // Ten digits with the right check digit.
    static bool SprawdzNIP(const std::string& c);
    // Eleven digits with the right check digit.
    static bool SprawdzPESEL(const std::string& c);
    // Nine or fourteen digits.
    static bool SprawdzREGON(const std::string& c);

    // A day-first date (day, month, four-digit year joined by "/", ".", "-" or blanks, or DDMMYYYY)
    // as YYYY-MM-DD, zero-padded; a document date YYYY-MM-DD back as DD-MM-YYYY. Empty when the
    // text is not a day of the calendar.
    static std::string PrzygotujDate(const std::string& c);
    // YYYY-MM-DD of a day of the calendar, year from 1000.
    static bool SprawdzDate(const std::string& c);

    static void UpewnijSieZeSaSlowniki();
    static const SLOWNIK* SlownikUrzedow();
    static const SLOWNIK* SlownikKrajow();

    // The office code of an office's name; empty when no office, or several equally, match.
    static std::string PrzygotujKodUrzedu(const std::string& cNazwa);
    static WynikKonwersji RozpoznajUrzad(const std::string& cNazwa);
    static std::string ZdekodujKodUrzedu(const std::string& cKod);
    static bool SprawdzKodUrzedu(const std::string& cKod);

    // "PL" for Poland ("POLSKA" in any case, or empty), else the dictionary's code; empty when the
    // name is not known (or names several countries).
    static std::string PrzygotujKodKraju(const std::string& cKraj);
    static WynikKonwersji RozpoznajKraj(const std::string& cKraj);
    // The country's name; "Nie udało się rozpoznać kraju" for no code or "??"; empty for a code
    // that the dictionary does not hold.
    static std::string ZdekodujKodKraju(const std::string& cKod);
    // False for no code and for "??".
    static bool SprawdzKodKraju(const std::string& cKod);

    static std::string ZdekodujCelZlozenia(const std::string& cCel);
    static bool SprawdzCelZlozenia(const std::string& cCel);

    // The same preparations with the remark for a value that cannot be written.
    static WynikKonwersji RozpoznajNIP(const std::string& cNIP);
    static WynikKonwersji RozpoznajPESEL(const std::string& cPESEL);
    static WynikKonwersji RozpoznajDate(const std::string& cData);
};

inline constexpr const char* TEKST_NIEROZPOZNANY_URZAD = "Nie rozpoznano kodu Urzędu Skarbowego.";
inline constexpr const char* TEKST_NIEZNANY_URZAD = "Nie udało się rozpoznać urzędu skarbowego";
inline constexpr const char* TEKST_NIEROZPOZNANY_KRAJ = "Nie rozpoznano kraju";
inline constexpr const char* TEKST_NIEZNANY_KRAJ = "Nie udało się rozpoznać kraju";
