#pragma once
// Rounding and number texts of the shared-functions library.

#include <string>

// To n decimals (0: whole złoty), half away from zero after absorbing binary representation
// error: 2.675 gives 2.68, 0.1 + 0.2 gives 0.3.
double ZAOKRAGLIJ(double n, int miejsca = 2);
// Towards zero at n decimals (1.5% of 1234.56 to whole tens of grosze: 18.51).
double ZAOKRAGLIJWDOL(double n, int miejsca = 2);
// A number as trimmed text with the given decimals ("12.00"), "." as separator, no thousands
// groups. Without decimals: none for a whole number, two otherwise.
std::string StrTrim(double n, int miejsca = -1);
// A text usable as a file name: the characters that a folder path or the desktop's file systems
// do not take in a name (/ \ : * ? " < > | and control characters) become "_".
std::string NORMALIZUJNAZWEPLIKU(const std::string& cNazwa);
