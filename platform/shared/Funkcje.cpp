/*
 * Thin wrappers over the runtime's decimal rounding and number formatting, plus a file-name
 * cleaner.
 */
#include "platform/shared/Funkcje.h"

#include "platform/runtime/Liczby.h"

#include <cmath>
#include <string_view>

double ZAOKRAGLIJ(double n, int miejsca) { return ZaokraglijDziesietnie(n, miejsca); }

double ZAOKRAGLIJWDOL(double n, int miejsca) { return ZaokraglijDziesietnieWDol(n, miejsca); }

std::string StrTrim(double n, int miejsca) {
    if (miejsca < 0) {
        double r = ZaokraglijDziesietnie(n, 2);
        // Whether the number is whole is judged after rounding to two decimals: 12.004 counts as
        // whole and gets no decimals, while 12.5 gets two.
        miejsca = r == std::round(r) ? 0 : 2;
    }
    return LiczbaNaTekst(n, miejsca);
}

std::string NORMALIZUJNAZWEPLIKU(const std::string& cNazwa) {
    std::string t = cNazwa;
    for (char& z : t)
        if (static_cast<unsigned char>(z) < 32 || std::string_view("/\\:*?\"<>|").find(z) != std::string_view::npos)
            z = '_';
    return t;
}
