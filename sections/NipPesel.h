#pragma once
// The NIP or PESEL identifier box: one numbered frame, behind it three consecutive fields of the
// page (the choice "0" NIP / "1" PESEL, the NIP, the PESEL). The NIP and PESEL fields share one
// rectangle; the fill function leaves only the chosen one live (the other gets kind -2).

#include <optional>
#include <string>

class Formularz;

// The frame's left edge and width.
struct UlozenieNipPesel {
    double x = 165;
    double szer = 1100;
};

void FORMULARZWYSWIETLNIPPESEL(Formularz& f, double& nY, int& nPoz, std::optional<UlozenieNipPesel> ulozenie = {});
// nNumer is the number printed in the label (1 the first box, 2 the second), cCzyj whose box it is
// ("podatnika"); an empty note leaves the parentheses out.
void FORMULARZDODAJPOLADANYCHNIPPESEL(Formularz& f, double& nY, int& nPole, std::optional<bool> lEdytowalne,
                                      int nNumer, const std::string& cCzyj,
                                      std::optional<UlozenieNipPesel> ulozenie = {},
                                      std::optional<std::string> cUwaga = {},
                                      std::optional<std::string> cEtykieta = {});
// The fill function, then the newly live field redrawn when the changed field is the choice nPole.
void ZMIANAFORMULARZNIPPESEL(Formularz& f, int nPole, int nZmienione);
// Normalises the choice of field nPole to "0" or "1" and switches the two identifier fields.
void UZUPELNIJFORMULARZNIPPESEL(Formularz& f, int nPole);

// One person: the box of "podatnika", choice at field 1.
void FORMULARZWYSWIETLNIPPESEL_1(Formularz& f, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_1(Formularz& f, double& nY, int& nPole);
void ZMIANAFORMULARZNIPPESEL_1(Formularz& f, int nZmienione);
void UZUPELNIJFORMULARZNIPPESEL_1(Formularz& f);

// Taxpayer and spouse, one box above the other; choices at fields 1 and 4.
void FORMULARZWYSWIETLNIPPESEL_2(Formularz& f, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_2(Formularz& f, double& nY, int& nPole, std::optional<bool> lMalzonekEdytowalny,
                                        std::optional<std::string> cEtykieta = {});
void ZMIANAFORMULARZNIPPESEL_2(Formularz& f, int nZmienione);
void UZUPELNIJFORMULARZNIPPESEL_2(Formularz& f);

// Taxpayer and spouse side by side at one height (the attachments); change and fill are those of _2.
void FORMULARZWYSWIETLNIPPESEL_2_ZAL(Formularz& f, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(Formularz& f, double& nY, int& nPole,
                                            std::optional<bool> lMalzonekEdytowalny = {});

// Two subjects, one above the other; choices at fields 1 and 4.
void FORMULARZWYSWIETLNIPPESEL_2PODMIOTY(Formularz& f, double& nY, int& nPoz);
void FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(Formularz& f, double& nY, int& nPole,
                                                std::optional<bool> lDrugiEdytowalny);
void ZMIANAFORMULARZNIPPESEL_2PODMIOTY(Formularz& f, int nZmienione);
void UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(Formularz& f);


class FormularzDane;

// The identifier of person nKto (1 taxpayer, 2 spouse) from the personal data of the form's set:
// the NIP unless the person chose the PESEL; empty for a form outside a set or another person.
std::string NIPLUBPESEL(const FormularzDane& fd, int nKto);
