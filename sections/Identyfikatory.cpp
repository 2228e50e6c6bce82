/*
 * Validates a PESEL or NIP stored in a form position, and copies the birth date out of a valid
 * PESEL. Each check reads the position's text (sub-index 1 unless given) and trims it. It returns
 * quietly when the text is empty, and requires the leading characters to be digits before any
 * arithmetic. A failure raises one notification and stops the check, so a call gives at most one
 * warning.
 */
#include "sections/Identyfikatory.h"

#include "forms/data/FormularzDane.h"
#include "platform/company/Pesel.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <string>

namespace {
const char* const kPeselZly = "Wprowadzony numer PESEL jest nieprawidłowy.";

// Both texts go into a single notification, separated by a blank line.
void Ostrzez(const std::string& cPierwsza, const std::string& cDruga) {
    POWIADOMIENIE(cPierwsza + "\r\n\r\n" + cDruga);
}

// Counts the digits among the first n characters and gives their values; true when all n are.
bool PierwszeCyfry(const std::u32string& z, int n, int* d) {
    // A string shorter than n fails before any index is read; characters after the n-th are not
    // examined.
    if (static_cast<int>(z.size()) < n) return false;
    for (int i = 0; i < n; ++i) {
        if (z[i] < U'0' || z[i] > U'9') return false;
        d[i] = static_cast<int>(z[i] - U'0');
    }
    return true;
}

// Gives two digits with a leading zero, for values 0 to 99: 7 gives "07", 12 gives "12".
std::string DwieCyfry(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}
} // namespace

void FORMULARZDANESPRAWDZPESEL(FormularzDane& fd, int nPozData, int nPozPesel, std::optional<int> nSubData,
                               std::optional<int> nSubPesel) {
    const std::string cData = ALLTRIM(fd.Pole(nPozData, nSubData.value_or(1)));
    const std::string cPesel = ALLTRIM(fd.Pole(nPozPesel, nSubPesel.value_or(1)));
    if (cPesel.empty()) return;

    const std::u32string z = NaZnaki(cPesel);
    int d[11];
    if (!PierwszeCyfry(z, 11, d)) {
        Ostrzez(kPeselZly, "Wymagane 11 cyfr.");
        return;
    }

    // The date is compared only when it has exactly 8 characters; other lengths go straight to the
    // check digit. SUBSTR counts from 1, so "15031985" gives "850315", the year-month-day order of
    // a PESEL's first six digits.
    if (LEN(cData) == 8) {
        const std::string cZDaty = SUBSTR(cData, 7, 2) + SUBSTR(cData, 3, 2) + SUBSTR(cData, 1, 2);
        // Every century offset of the month is taken off, so a number of any century matches;
        // the century itself is not compared.
        std::string cMiesiac = SUBSTR(cPesel, 3, 2);
        // When no month is recognised, the raw two digits stay, and the comparison then needs them
        // to equal the date's month as written.
        if (const auto m = PESEL::Miesiac(d[2] * 10 + d[3])) cMiesiac = DwieCyfry(m->nMiesiac);
        const std::string cZPeselu = SUBSTR(cPesel, 1, 2) + cMiesiac + SUBSTR(cPesel, 5, 2);
        if (cZDaty != cZPeselu) {
            Ostrzez(kPeselZly, "Wprowadzona data urodzenia różni się od daty wynikającej z numeru PESEL.");
            return;
        }
    }

    // Reached only when the date matched or was not compared.
    if (d[10] != PESEL::CyfraKontrolna(d)) Ostrzez(kPeselZly, "Nieprawidłowa suma kontrolna.");
}

void FORMULARZDANESPRAWDZNIP(FormularzDane& fd, int nPozNip, std::optional<int> nSubNip) {
    // Dashes are removed before the digits are counted, so "123-456-32-18" counts as ten digits.
    const std::string cNip = STRTRAN(ALLTRIM(fd.Pole(nPozNip, nSubNip.value_or(1))), "-", "");
    if (cNip.empty()) return;

    int d[10];
    if (!PierwszeCyfry(NaZnaki(cNip), 10, d)) {
        Ostrzez("Wprowadzony NIP jest nieprawidłowy.", "Wymagane 10 cyfr.");
        return;
    }
    static const int wagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int s = 0;
    for (int i = 0; i < 9; ++i) s += wagi[i] * d[i];
    // A remainder of 10 matches no digit, so such a number is always reported.
    if (s % 11 != d[9]) Ostrzez("Wprowadzony numer NIP jest nieprawidłowy.", "Nieprawidłowa suma kontrolna.");
}

void PRZEPISZDATEZPESELU(FormularzDane& fd, int nPozPesel, std::optional<int> nSubPesel, int nPozData,
                         std::optional<int> nSubData) {
    const std::string cPesel = ALLTRIM(fd.Pole(nPozPesel, nSubPesel.value_or(1)));
    if (!PESEL::Poprawny(cPesel)) return;
    const Data dUrodzenia = PESEL().data(cPesel);
    if (!dUrodzenia.Pusta()) fd.TSub(nPozData, nSubData.value_or(1), dUrodzenia);
}
