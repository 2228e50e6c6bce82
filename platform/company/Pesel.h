#pragma once
// The personal number of the tax-basics library: its check digit and the date of birth it encodes.

#include "platform/runtime/Data.h"

#include <optional>
#include <string>

class PESEL {
public:
    // The date of birth of an eleven-digit number whose month carries a known century offset
    // (1800s +80, 1900s +0, 2000s +20, 2100s +40, 2200s +60); the empty date otherwise, also for
    // a day that does not exist. The check digit is not looked at.
    Data data(const std::string& cPesel) const;

    // Eleven digits (after blanks at the ends are trimmed) with the right check digit.
    static bool Poprawny(const std::string& cPesel);
    // The check digit of the first ten digit values d[0]..d[9].
    static int CyfraKontrolna(const int* d);
    // The month 1..12 and the century (1800, 1900 ...) of the month digits 1..92; none for a
    // month outside every offset.
    struct MiesiacIStulecie {
        int nMiesiac;
        int nStulecie;
    };
    static std::optional<MiesiacIStulecie> Miesiac(int nCyfryMiesiaca);
};
