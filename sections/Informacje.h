#pragma once
// The short closing sections: income under art. 45 ust. 3c (three variants), supplementary
// information (PIT-37: telephone and e-mail) and the large family card (one person, spouses).

#include <optional>
#include <string>

class Formularz;

// Base variant: two heading lines and the amount's frame beside them; vertical position - 105.
void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(Formularz& f, double& nY, int& nPoz, const std::string& cLitera);
void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(Formularz& f, double& nY, int& nPole);
// One heading across the page, a full-width frame below it; vertical position - 140.
void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_DWIELINIE(Formularz& f, double& nY, int& nPoz,
                                                                const std::string& cLitera);
void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_DWIELINIE(Formularz& f, double& nY, int& nPole);
void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(Formularz& f, double& nY, int& nPoz,
                                                                 const std::string& cLitera);
void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(Formularz& f, double& nY, int& nPole);

// "PIT-37": contact data, two positions; any other name: one free-text position. Vertical
// position - 165.
void FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                              const std::optional<std::string>& cFormularz = {});
void FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(Formularz& f, double& nY, int& nPole,
                                                 const std::optional<std::string>& cFormularz = {});

// The large family card: one square ("1. tak"), or two (taxpayer, spouse) of one position.
// Vertical position - 160.
void FORMULARZWYSWIETLKDR(Formularz& f, double& nY, int& nPoz, const std::string& cLitera);
void FORMULARZDODAJPOLAKDR(Formularz& f, double& nY, int& nPole);
void FORMULARZWYSWIETLKDRMALZENSTWO(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                    const std::optional<std::string>& cFormularz = {});
// The spouse's square is editable only where the return has a spouse (lMalzonekEdytowalny,
// true when left out): on a return of one person it cannot be ticked.
void FORMULARZDODAJPOLAKDRMALZENSTWO(Formularz& f, double& nY, int& nPole,
                                     const std::optional<std::string>& cFormularz = {},
                                     std::optional<bool> lMalzonekEdytowalny = {});
