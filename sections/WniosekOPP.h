#pragma once
// The request to pass 1.5% of the tax to a public-benefit organisation: KRS number (its field opens
// the organisation wizard), amount, specific purpose, consent square. Two wordings: PIT-37's and
// that of every other return.

#include <optional>
#include <string>

class Formularz;

// "0 000 012 345" and "12345" are one KRS number, 0000012345: blanks removed, leading zeros
// dropped, zeros put back in front up to ten characters.
std::string NormalizujKRS(const std::string& cKRS);
// Ten digits, as a normalised number must be.
bool PoprawnyKRS(const std::string& cKRS);

// nPozPodatku names the tax-due position of the amount rule; PIT-38 passes a second one. Vertical
// position - 380 on PIT-37, - 340 otherwise; position number + 4.
void FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                              const std::optional<std::string>& cFormularz, int nPozPodatku,
                                              std::optional<int> nPozPodatku2 = {});
// Vertical position - 385 on PIT-37 (5 more than its painter: the page code makes up for it), - 340
// otherwise; field number + 4.
void FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(Formularz& f, double& nY, int& nPole,
                                               const std::optional<std::string>& cFormularz = {});
