#pragma once
// What the data of one form needs of the set that holds it. The set of forms (a later folder)
// derives from this class; the form data reaches its set only through it.

#include <array>
#include <optional>
#include <string>

class FormularzDane;

class FormularzZestawienieBaza {
public:
    virtual ~FormularzZestawienieBaza() = default;

    int nSklada = 1;               // 1 one person, 2 spouses jointly, 3 spouses separately in one set
    bool lTrybEksperta = false;    // expert mode, stored with the set
    bool lDodatkoweSumatory = false;
    int nPitDKogo = 1;             // whose set-wide forms: 1 taxpayer, 2 spouse, 3 both
    int nPitDGdzie = 0;            // the return of the set-wide forms (their registry entries map it)
    std::array<int, 2> nPitZGGdzie{0, 0}; // per person, the return chosen for the copies that keep none

    // The first form whose person, code, copy number and parent code match the arguments given
    // (an omitted argument matches anything); nullptr when none does.
    virtual FormularzDane* ZnajdzFormularz(std::optional<int> nSklada, std::optional<std::string> cFormularz,
                                           std::optional<int> nZalacznikNr = std::nullopt,
                                           std::optional<std::string> cZalacznikDo = std::nullopt) = 0;

    // Joint filing of a form code, by its registry entry's rule.
    virtual bool CzySkladanyWspolnie(const std::string& cKod) const;

    // The name of a form code for the user, from its registry entry; other codes unchanged.
    static std::string TlumaczNazweNaPrzyjazna(const std::string& cKod);
};
