/*
 * Splits a trimmed eleven-character number into digit values, weighs the first ten for the check
 * digit and maps the month digits through five century offsets to a date.
 */
#include "platform/company/Pesel.h"

#include "platform/runtime/Tekst.h"

namespace {
// The eleven digit values of a trimmed text of exactly eleven digits.
bool Cyfry(const std::string& cPesel, int (&d)[11]) {
    const std::u32string z = NaZnaki(ALLTRIM(cPesel));
    if (z.size() != 11) return false;
    for (int i = 0; i < 11; ++i) {
        if (z[i] < U'0' || z[i] > U'9') return false;
        d[i] = static_cast<int>(z[i] - U'0');
    }
    return true;
}
} // namespace

int PESEL::CyfraKontrolna(const int* d) {
    // Example: digits 1,2,3,4,5,6,7,8,9,0 sum to 217, so 10 − 7 = 3. The outer % 10 turns a sum
    // ending in 0 into 0, not 10.
    static const int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int s = 0;
    for (int i = 0; i < 10; ++i) s += wagi[i] * d[i];
    return (10 - s % 10) % 10;
}

bool PESEL::Poprawny(const std::string& cPesel) {
    int d[11];
    if (!Cyfry(cPesel, d)) return false;
    return CyfraKontrolna(d) == d[10];
}

std::optional<PESEL::MiesiacIStulecie> PESEL::Miesiac(int n) {
    static const struct {
        int nPrzesuniecie;
        int nStulecie;
    } przesuniecia[] = {{0, 1900}, {20, 2000}, {40, 2100}, {60, 2200}, {80, 1800}};
    for (const auto& p : przesuniecia)
        if (n > p.nPrzesuniecie && n <= p.nPrzesuniecie + 12) return MiesiacIStulecie{n - p.nPrzesuniecie, p.nStulecie};
    return std::nullopt;
}

Data PESEL::data(const std::string& cPesel) const {
    int d[11];
    if (!Cyfry(cPesel, d)) return {};
    const auto m = Miesiac(d[2] * 10 + d[3]);
    if (!m) return {};
    // The century is added to the two year digits: 2000 + 05 for year digits 0 and 5 in the 2000s
    // offset.
    return Data::Z(m->nStulecie + d[0] * 10 + d[1], m->nMiesiac, d[4] * 10 + d[5]);
}
