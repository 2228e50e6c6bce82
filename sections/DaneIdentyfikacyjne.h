#pragma once
// The identification and address sections: surname, first name and date of birth in one row, and
// the address block of three rows. Wide layout (first frame of a row at x 165) for "PIT/O" in the
// short identification and for "PIT-37" in the full one and the address block; narrow (x 235)
// for every other name.

#include <optional>
#include <string>

class Formularz;

// One row of three frames: vertical position - 80, position number + 3.
void FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(Formularz& f, double& nY, int& nPoz,
                                                const std::optional<std::string>& cFormularz = {});
// Three fields: vertical position - 80, field number + 3.
void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(Formularz& f, double& nY, int& nPole,
                                                     const std::optional<std::string>& cFormularz = {},
                                                     std::optional<bool> lEdytowalne = {});
// The identification row and the address block: vertical position - 320, number + 12.
void FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(Formularz& f, double& nY, int& nPoz,
                                          const std::optional<std::string>& cFormularz = {});
void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(Formularz& f, double& nY, int& nPole,
                                               const std::optional<std::string>& cFormularz = {},
                                               std::optional<bool> lEdytowalne = {});
// The address block alone: vertical position - 240, number + 9.
void FORMULARZWYSWIETLDANEADRESOWE(Formularz& f, double& nY, int& nPoz, const std::optional<std::string>& cFormularz = {});
void FORMULARZDODAJPOLADANYCHADRESOWYCH(Formularz& f, double& nY, int& nPole,
                                        const std::optional<std::string>& cFormularz = {},
                                        std::optional<bool> lEdytowalne = {});
