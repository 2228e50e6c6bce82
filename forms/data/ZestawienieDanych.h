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
    int nPitDKogo = 1;             // whose PIT/D and PIT-2K: 1 taxpayer, 2 spouse, 3 both
    int nPitDGdzie = 0;            // the return of PIT/D and PIT-2K: 1 PIT-28, 2 PIT-36, 3 PIT-37
    std::array<int, 2> nPitZGGdzie{0, 0}; // per person: 0 PIT-36L, 1 PIT-38, 2 PIT-39

    // The first form whose person, code, copy number and parent code match the arguments given
    // (an omitted argument matches anything); nullptr when none does.
    virtual FormularzDane* ZnajdzFormularz(std::optional<int> nSklada, std::optional<std::string> cFormularz,
                                           std::optional<int> nZalacznikNr = std::nullopt,
                                           std::optional<std::string> cZalacznikDo = std::nullopt) = 0;

    // Joint filing of a form code: always for PIT-2K and PIT/D, for PIT-36, PIT-37 and PIT/O
    // when the spouses file jointly.
    virtual bool CzySkladanyWspolnie(const std::string& cKod) const;

    // The name of a form code for the user ("PIT37" gives "Pit-37"); other codes unchanged.
    static std::string TlumaczNazweNaPrzyjazna(const std::string& cKod);
};
