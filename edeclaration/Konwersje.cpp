/*
 * Turns values typed on the forms into the forms an e-declaration writes, checks them, and turns
 * codes back into readable text for the preview. The Przygotuj functions only normalise, the
 * Sprawdz functions only test, and the Rozpoznaj functions do both. A Rozpoznaj function returns a
 * WynikKonwersji holding the value, or an empty value and a remark for the user when the input
 * cannot be used. Tax-office and country names are resolved through two dictionaries, opened on
 * first use and kept in file-level pointers.
 */
#include "edeclaration/Konwersje.h"

#include "edeclaration/Slownik.h"
#include "platform/company/Pesel.h"
#include "sections/Identyfikatory.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"

#include <cstdlib>

namespace {

// Opened by UpewnijSieZeSaSlowniki; an open that yields null leaves the pointer empty, so the next
// call tries again.
std::unique_ptr<SLOWNIK> oSlownikUrzedow;
std::unique_ptr<SLOWNIK> oSlownikKrajow;

// An empty string does not count as digits.
bool SameCyfry(const std::string& c) {
    return !c.empty() && c.find_first_not_of("0123456789") == std::string::npos;
}


// Zero-pads to two places: 7 gives "07", 12 stays "12".
std::string Dwie(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool JestDzien(int rok, int miesiac, int dzien) {
    // The year must have four digits, and Data::Z must give back a non-empty date for the given
    // day and month.
    return rok >= 1000 && rok <= 9999 && !Data::Z(rok, miesiac, dzien).Pusta();
}

// Names of the candidates, for a remark that asks the user to choose.
std::string Nazwy(const SLOWNIK& s, const std::vector<std::string>& aKlucze) {
    std::string t;
    size_t n = 0;
    for (const auto& k : aKlucze) {
        // At most five names are listed; a sixth candidate adds "; …" and stops the list.
        if (n == 5) {
            t += "; …";
            break;
        }
        t += (n++ ? "; " : "") + s.ZnajdzWartosc(k);
    }
    return t;
}

// The remarks of one kind of look-up.
struct TekstySzukania {
    const char* cSlownika; // "słownika krajów"
    const char* cCzego;    // "kraju"
    const char* cKilku;    // "krajów"
    const char* cRada;
    const char* cNieznany;
};

// A name's code; a name that no entry or several entries equally match gives no code and a remark.
WynikKonwersji Rozpoznaj(const SLOWNIK* s, const std::string& cNazwa, const TekstySzukania& t) {
    // With no dictionary there is no code, and the remark says the dictionary could not be read.
    if (!s) return {"", std::string("Nie udało się odczytać ") + t.cSlownika + " z folderu programu."};
    WynikSzukania w = s->Szukaj(cNazwa);
    if (w.nStan == WynikSzukania::Znaleziony) return {w.cKlucz, ""};
    if (w.nStan == WynikSzukania::Niejednoznaczny)
        return {"", std::string("Nazwa ") + t.cCzego + " „" + ALLTRIM(cNazwa) + "” pasuje do kilku " + t.cKilku + " (" +
                        Nazwy(*s, w.aKandydaci) + "). " + t.cRada};
    return {"", t.cNieznany};
}

} // namespace

std::string EDeklaracjaKonwersje::PrzygotujNIP(const std::string& cNIP) {
    if (EMPTY(cNIP)) return "";
    // Drops hyphens and spaces, so "123-456-32-18" becomes "1234563218".
    return ALLTRIM(STRTRAN(STRTRAN(cNIP, "-", ""), " ", ""));
}

std::string EDeklaracjaKonwersje::PrzygotujNIP(double nNIP) {
    // Zero stands for no number and gives an empty string.
    if (nNIP == 0) return "";
    return PrzygotujNIP(StrTrim(nNIP));
}

// The check digits are the form screens' own (sections/, the tax-basics library).
bool EDeklaracjaKonwersje::SprawdzNIP(const std::string& cNIP) { return NIPPoprawny(cNIP); }

bool EDeklaracjaKonwersje::SprawdzPESEL(const std::string& cPESEL) { return PESEL::Poprawny(cPESEL); }

bool EDeklaracjaKonwersje::SprawdzREGON(const std::string& cREGON) {
    const std::string c = ALLTRIM(cREGON);
    // Tests only the length (9 or 14) and that all characters are digits.
    return (c.size() == 9 || c.size() == 14) && SameCyfry(c);
}

// Converts both ways between day-first and year-first text. "5.3.2021" becomes parts 5, 3, 2021
// and gives "2021-03-05", while "2021-03-05" gives "05-03-2021". Empty parts from repeated
// separators are dropped, and any part that is not all digits gives "".
std::string EDeklaracjaKonwersje::PrzygotujDate(const std::string& cData) {
    std::string c = ALLTRIM(cData);
    for (char& z : c)
        if (z == '/' || z == '.' || z == ' ') z = '-';
    std::vector<std::string> czesci;
    for (const auto& p : Podziel(c, "-"))
        if (!p.empty()) czesci.push_back(p);
    for (const auto& p : czesci)
        if (!SameCyfry(p)) return "";
    // Eight digits without separators are read only as DDMMYYYY. "05032021" gives "2021-03-05",
    // but "20210305" splits into 20, 21, 0305 and fails the year check, giving "".
    if (czesci.size() == 1 && czesci[0].size() == 8) {
        const std::string& t = czesci[0];
        czesci = {t.substr(0, 2), t.substr(2, 2), t.substr(4, 4)};
    }
    if (czesci.size() != 3) return "";
    const auto dl = [&](size_t i) { return czesci[i].size(); };
    if (dl(0) == 4 && dl(1) <= 2 && dl(2) <= 2) {
        // A document date goes back to the day-first text.
        const int r = std::atoi(czesci[0].c_str()), m = std::atoi(czesci[1].c_str()), d = std::atoi(czesci[2].c_str());
        return JestDzien(r, m, d) ? Dwie(d) + "-" + Dwie(m) + "-" + czesci[0] : "";
    }
    // Year last, as in "5-3-2021", gives year-first text; any other arrangement of lengths gives
    // "".
    if (dl(2) == 4 && dl(0) <= 2 && dl(1) <= 2) {
        const int d = std::atoi(czesci[0].c_str()), m = std::atoi(czesci[1].c_str()), r = std::atoi(czesci[2].c_str());
        return JestDzien(r, m, d) ? czesci[2] + "-" + Dwie(m) + "-" + Dwie(d) : "";
    }
    return "";
}

bool EDeklaracjaKonwersje::SprawdzDate(const std::string& cData) {
    const std::string c = ALLTRIM(cData);
    // Accepts only year-first text with the hyphens in place, a year starting with 1 or 2, and a
    // real calendar day.
    if (c.size() != 10 || c[4] != '-' || c[7] != '-') return false;
    const std::string r = c.substr(0, 4), m = c.substr(5, 2), d = c.substr(8, 2);
    if (!SameCyfry(r) || !SameCyfry(m) || !SameCyfry(d) || (c[0] != '1' && c[0] != '2')) return false;
    return JestDzien(std::atoi(r.c_str()), std::atoi(m.c_str()), std::atoi(d.c_str()));
}

void EDeklaracjaKonwersje::UpewnijSieZeSaSlowniki() {
    // Each dictionary is opened only while its pointer is empty.
    if (!oSlownikUrzedow)
        oSlownikUrzedow = SLOWNIK::Otworz("KODUS", std::vector<std::string>{" w ", " we ", "Urząd", "Skarbowy", "-"});
    // Hyphens split country names into words too, so that "Gwinea Bissau" is not taken for "Gwinea".
    if (!oSlownikKrajow) oSlownikKrajow = SLOWNIK::Otworz("KRAJ", std::vector<std::string>{"-"});
}

// Can return null when the dictionary could not be opened.
const SLOWNIK* EDeklaracjaKonwersje::SlownikUrzedow() {
    UpewnijSieZeSaSlowniki();
    return oSlownikUrzedow.get();
}

const SLOWNIK* EDeklaracjaKonwersje::SlownikKrajow() {
    UpewnijSieZeSaSlowniki();
    return oSlownikKrajow.get();
}

WynikKonwersji EDeklaracjaKonwersje::RozpoznajUrzad(const std::string& cNazwa) {
    return Rozpoznaj(SlownikUrzedow(), cNazwa, {"słownika urzędów skarbowych", "urzędu skarbowego", "urzędów",
                                                "Wybierz urząd skarbowy z listy.", TEKST_NIEROZPOZNANY_URZAD});
}

std::string EDeklaracjaKonwersje::PrzygotujKodUrzedu(const std::string& cNazwa) {
    // Keeps only the code, so an unrecognised or ambiguous name gives an empty string and its
    // remark is lost.
    return RozpoznajUrzad(cNazwa).cWartosc;
}

std::string EDeklaracjaKonwersje::ZdekodujKodUrzedu(const std::string& cKod) {
    const SLOWNIK* s = SlownikUrzedow();
    std::string nazwa = s ? s->ZnajdzWartosc(cKod) : std::string();
    // An unknown code and a missing dictionary both give TEKST_NIEZNANY_URZAD.
    return nazwa.empty() ? std::string(TEKST_NIEZNANY_URZAD) : nazwa;
}

bool EDeklaracjaKonwersje::SprawdzKodUrzedu(const std::string& cKod) {
    const SLOWNIK* s = SlownikUrzedow();
    // True only when the dictionary is open and holds a name for the code.
    return s && !s->ZnajdzWartosc(cKod).empty();
}

WynikKonwersji EDeklaracjaKonwersje::RozpoznajKraj(const std::string& cKraj) {
    const std::string t = UPPER(ALLTRIM(cKraj));
    // After trimming and upper-casing, an empty name or "Polska" gives "PL" without looking in the
    // dictionary.
    if (t.empty() || t == "POLSKA") return {"PL", ""};
    return Rozpoznaj(SlownikKrajow(), cKraj, {"słownika krajów", "kraju", "krajów", "Wpisz pełną nazwę kraju.",
                                             TEKST_NIEROZPOZNANY_KRAJ});
}

std::string EDeklaracjaKonwersje::PrzygotujKodKraju(const std::string& cKraj) { return RozpoznajKraj(cKraj).cWartosc; }

std::string EDeklaracjaKonwersje::ZdekodujKodKraju(const std::string& cKod) {
    if (cKod.empty() || cKod == "??") return TEKST_NIEZNANY_KRAJ;
    const SLOWNIK* s = SlownikKrajow();
    return s ? s->ZnajdzWartosc(cKod) : std::string();
}

bool EDeklaracjaKonwersje::SprawdzKodKraju(const std::string& cKod) { return !cKod.empty() && cKod != "??"; }

std::string EDeklaracjaKonwersje::ZdekodujCelZlozenia(const std::string& cCel) {
    // The number is parsed from the trimmed text, so "1" and "1.0" both mean filing. Text that is
    // not a number parses as 0 and gives "Nie podano".
    const double n = std::strtod(ALLTRIM(cCel).c_str(), nullptr);
    if (n == 1) return "Złożenie deklaracji";
    if (n == 2) return "Korekta deklaracji";
    return "Nie podano";
}

bool EDeklaracjaKonwersje::SprawdzCelZlozenia(const std::string& cCel) {
    const double n = std::strtod(ALLTRIM(cCel).c_str(), nullptr);
    return n == 1 || n == 2;
}

WynikKonwersji EDeklaracjaKonwersje::RozpoznajNIP(const std::string& cNIP) {
    const std::string nip = PrzygotujNIP(cNIP);
    // An empty NIP is accepted with no remark; a wrong one returns an empty value and a remark
    // showing the cleaned number.
    if (nip.empty() || SprawdzNIP(nip)) return {nip, ""};
    return {"", "Nieprawidłowy NIP „" + nip + "”: sprawdź cyfry numeru."};
}

WynikKonwersji EDeklaracjaKonwersje::RozpoznajPESEL(const std::string& cPESEL) {
    // PESEL is only trimmed, not cleaned of hyphens or spaces as NIP is.
    const std::string pesel = ALLTRIM(cPESEL);
    if (pesel.empty() || SprawdzPESEL(pesel)) return {pesel, ""};
    return {"", "Nieprawidłowy numer PESEL „" + pesel + "”: sprawdź cyfry numeru."};
}

WynikKonwersji EDeklaracjaKonwersje::RozpoznajDate(const std::string& cData) {
    if (EMPTY(cData)) return {"", ""};
    // PrzygotujDate converts both ways, so a year-first input such as "2021-03-05" comes back as
    // "05-03-2021".
    std::string d = PrzygotujDate(cData);
    if (!d.empty()) return {d, ""};
    return {"", "Nieprawidłowa data „" + ALLTRIM(cData) + "”: to nie jest dzień kalendarza."};
}
