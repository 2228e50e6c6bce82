#pragma once
// The checks of the NIP and PESEL held in a form's positions, and the date of birth taken from a
// PESEL. The checks only warn: one information box, the stored text left as it is.

#include <optional>

class FormularzDane;

// The PESEL of position nPozPesel against its digit count, the date of birth of position nPozData
// (DDMMRRRR) and its check digit; at most one warning. An empty PESEL is not checked.
void FORMULARZDANESPRAWDZPESEL(FormularzDane& fd, int nPozData, int nPozPesel,
                               std::optional<int> nSubData = std::nullopt,
                               std::optional<int> nSubPesel = std::nullopt);
// The NIP of the position (dashes allowed anywhere) against its digit count and its check digit.
void FORMULARZDANESPRAWDZNIP(FormularzDane& fd, int nPozNip, std::optional<int> nSubNip = std::nullopt);
// The date of birth encoded in a valid PESEL into the date position; nothing is written for an
// empty or invalid PESEL.
void PRZEPISZDATEZPESELU(FormularzDane& fd, int nPozPesel, std::optional<int> nSubPesel, int nPozData,
                         std::optional<int> nSubData = std::nullopt);
