#pragma once
// Place and purpose of filing: the tax office (its field opens the tax-office wizard), filing or
// correction, and the kind of correction. Four wordings of the painter (PIT-37, DSF-1, PIT-28 and
// the general one), two geometries (PIT-37 and the general one).

#include <optional>
#include <string>

class Formularz;

// From the section's top edge: vertical position - 330 on PIT-37, - 310 otherwise; position
// number + 3 (+ 2 on PIT-28, whose kind of correction takes the purpose's number with "a").
void FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                          const std::optional<std::string>& cFormularz = {});
// From the top edge of the office row, below the painter's heading: vertical position - 305;
// field number + 5 on PIT-37 (office, filing, correction, two kinds), + 4 otherwise (office,
// purpose row, two kinds).
void FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(Formularz& f, double& nY, int& nPole,
                                                  const std::optional<std::string>& cFormularz = {});
