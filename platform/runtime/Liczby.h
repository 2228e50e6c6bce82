#pragma once
// Numbers and their texts as the original runtime read and wrote them.

#include <string>
#include <string_view>

// Skips leading blanks, an optional "-" (or "+"), digits and one "."; stops at any other
// character. 0 for an empty or non-numeric text.
double VAL(std::string_view t);
// Right-aligned in a field of dlugosc characters with the given decimals, rounded half away from
// zero; asterisks when the number does not fit, as the original did.
std::string STR(double n, int dlugosc = 10, int miejsca = 0);
// As STR, with leading zeros in place of the blanks ("-" stays first).
std::string STRZERO(double n, int dlugosc, int miejsca = 0);
// Rounds to the given decimals, half away from zero, after absorbing binary representation error
// (2.675 gives 2.68). Negative decimals round to tens, hundreds ...
double ZaokraglijDziesietnie(double n, int miejsca);
double ZaokraglijDziesietnieWDol(double n, int miejsca);
// A number with the given decimals and "." as separator, no blanks, no thousands groups.
std::string LiczbaNaTekst(double n, int miejsca);
