/*
 * Stores dates as Julian day numbers and converts them to and from year, month and day. A date
 * exists only when Data::Z accepts it, and each reading of a part goes through ZJulianskiego. The
 * text forms print and parse DDMMYYYY, MMYYYY, YYYYMMDD and a displayed day, month and year with a
 * separator. Parsers reject malformed or impossible input with an empty Data or false, and an
 * empty date prints as an empty or blank text.
 */
#include "platform/runtime/Data.h"

#include "platform/runtime/Zegar.h"

#include <chrono>
#include <cstdio>

namespace {
// Julian day number from a proleptic Gregorian date (Fliegel and Van Flandern).
int32_t NaJulianski(int r, int m, int d) {
    // Months are counted from March so the leap day falls at a year's end; a is 1 for January and
    // February, which moves them to the previous year. For example, 1 January 2000 gives 2451545.
    int a = (14 - m) / 12;
    int y = r + 4800 - a;
    int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}
void ZJulianskiego(int32_t j, int& r, int& m, int& d) {
    // Inverts NaJulianski by taking off 400-year cycles of 146097 days, then 4-year cycles of 1461
    // days, then March-based months. mm / 10 is 1 only for January and February, which moves them
    // back to months 1 and 2 of the next year.
    int a = j + 32044;
    int b = (4 * a + 3) / 146097;
    int c = a - 146097 * b / 4;
    int dd = (4 * c + 3) / 1461;
    int e = c - 1461 * dd / 4;
    int mm = (5 * e + 2) / 153;
    d = e - (153 * mm + 2) / 5 + 1;
    m = mm + 3 - 12 * (mm / 10);
    r = 100 * b + dd - 4800 + mm / 10;
}
bool SameCyfry(const std::string& t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    // An empty text is not counted as all digits, so the parsers reject it.
    return !t.empty();
}
} // namespace

bool RokPrzestepny(int rok) { return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0; }

int DniWMiesiacu(int rok, int miesiac) {
    static const int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (miesiac < 1 || miesiac > 12) return 0;
    return miesiac == 2 && RokPrzestepny(rok) ? 29 : dni[miesiac - 1];
}

Data Data::Z(int rok, int miesiac, int dzien) {
    // A bad month makes DniWMiesiacu return 0, so every day fails the check. Any invalid date,
    // such as 29 February 2023, becomes the empty Data.
    if (rok < 1 || rok > 9999 || dzien < 1 || dzien > DniWMiesiacu(rok, miesiac)) return Data();
    return ZNumeruDnia(NaJulianski(rok, miesiac, dzien));
}

// The user's today is the local calendar day, read from the program's clock.
Data Data::Dzisiaj() {
    const CzasLokalny t = CzasLokalnyTeraz();
    return Z(t.rok, t.miesiac, t.dzien);
}

int Data::Rok() const {
    if (Pusta()) return 0;
    int r, m, d;
    ZJulianskiego(dzienJulianski_, r, m, d);
    return r;
}
int Data::Miesiac() const {
    if (Pusta()) return 0;
    int r, m, d;
    ZJulianskiego(dzienJulianski_, r, m, d);
    return m;
}
int Data::Dzien() const {
    if (Pusta()) return 0;
    int r, m, d;
    ZJulianskiego(dzienJulianski_, r, m, d);
    return d;
}
// A Julian day number mod 7 is 0 on a Monday, so this gives 1 for Monday through 7 for Sunday. 1
// January 2000, day 2451545, gives 5 + 1 = 6, a Saturday.
int Data::DzienTygodnia() const { return Pusta() ? 0 : dzienJulianski_ % 7 + 1; }

std::string DataNaTekst8(const Data& d) {
    if (d.Pusta()) return "";
    char b[16];
    std::snprintf(b, sizeof b, "%02d%02d%04d", d.Dzien(), d.Miesiac(), d.Rok());
    return b;
}

Data DataZTekstu8(const std::string& t) {
    if (t.size() != 8 || !SameCyfry(t)) return Data();
    // The text is read as day, month and year; Data::Z then rejects impossible values such as
    // month 13.
    return Data::Z(std::stoi(t.substr(4, 4)), std::stoi(t.substr(2, 2)), std::stoi(t.substr(0, 2)));
}

std::string MiesiacNaTekst6(int rok, int miesiac) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d%04d", miesiac, rok);
    return b;
}

bool MiesiacZTekstu6(const std::string& t, int& rok, int& miesiac) {
    if (t.size() != 6 || !SameCyfry(t)) return false;
    int m = std::stoi(t.substr(0, 2));
    if (m < 1 || m > 12) return false;
    miesiac = m;
    rok = std::stoi(t.substr(2, 4));
    return true;
}

std::string DTOS(const Data& d) {
    // An empty date prints as eight blanks, so the form keeps its fixed width.
    if (d.Pusta()) return "        ";
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", d.Rok(), d.Miesiac(), d.Dzien());
    return b;
}

Data STOD(const std::string& t) {
    if (t.size() != 8 || !SameCyfry(t)) return Data();
    return Data::Z(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2)));
}

std::string DataWyswietlana(const Data& d, const std::string& separator) {
    if (d.Pusta()) return "";
    char b[8];
    std::string w;
    std::snprintf(b, sizeof b, "%02d", d.Dzien());
    w += b;
    w += separator;
    std::snprintf(b, sizeof b, "%02d", d.Miesiac());
    w += b;
    w += separator;
    std::snprintf(b, sizeof b, "%04d", d.Rok());
    w += b;
    return w;
}

Data DataZWyswietlanej(const std::string& t) {
    // Any single non-digit separates the parts, so a date typed with another separator still reads.
    int czesci[3] = {0, 0, 0};
    int ile = 0;
    bool wLiczbie = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            if (!wLiczbie) {
                // A fourth number makes the text invalid rather than being ignored.
                if (ile == 3) return Data();
                ++ile;
                wLiczbie = true;
            }
            czesci[ile - 1] = czesci[ile - 1] * 10 + (c - '0');
            // Each part is capped at 9999, so a long run of digits cannot overflow the int.
            if (czesci[ile - 1] > 9999) return Data();
        } else {
            wLiczbie = false;
        }
    }
    if (ile != 3) return Data();
    // Parts are read as day, month and year. "5.3.2024" gives 5 March 2024, while "2024-03-05"
    // reads day 2024 and is rejected.
    return Data::Z(czesci[2], czesci[1], czesci[0]);
}
