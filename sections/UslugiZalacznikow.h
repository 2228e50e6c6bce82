#pragma once
// What the returns ask of the attachments PIT/O and PIT/D and of the justification ORD-ZU. Those
// forms come later on the road and fill these in when they register; until then each answers
// as for a set that holds none of them.

#include <functional>
#include <optional>
#include <string>

class FormularzDane;
class FormularzZestawienieBaza;

struct UslugiZalacznikow {
    // (set, person, part 0 B / 1 C, parent code) -> the PIT/O total for the person.
    std::function<double(FormularzZestawienieBaza&, int, int, const std::string&)> OdliczeniaPitO;
    // (set, person, part 0 B.1 / 1 B.3 / 2 C.2, kind 2 PIT-28 or 1 the others) -> the PIT/D amount.
    std::function<double(FormularzZestawienieBaza&, int, int, int)> OdliczeniaPitD;
    // (form data, person, changed position, who-attaches position, to-which-return position) ->
    // true when the set's PIT/D moved to another person or return.
    std::function<bool(FormularzDane&, int, int, int, int)> ZmianaPolDolaczeniaPitD;
    // (form data, person, who-attaches, to-which-return and spouse-data positions, active).
    std::function<void(FormularzDane&, int, int, int, int, bool)> ZmianaPolDolaczeniaFormularza;
    // (form data, purpose position, correction or nil).
    std::function<void(FormularzDane&, int, std::optional<bool>)> SkladanieOrdZu;
    // (ORD-ZU form data) -> true when some line of its justification is filled; until ORD-ZU
    // fills it, every ORD-ZU of a return counts as filled.
    std::function<bool(FormularzDane&)> CzyCosJestOrdZu;
};

UslugiZalacznikow& Zalaczniki();

// The calls by the names the returns use. Person 0 gives 0 (no second column).
double ODLICZENIAPITO(FormularzZestawienieBaza* oZestaw, int nOsoba, int nCzesc, const std::string& cRodzic);
double ODLICZENIAPITD(FormularzZestawienieBaza* oZestaw, int nOsoba, int nCzesc, int nRodzaj);
bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& oFD, int nOsoba, int nPoz, int nPozKto, int nPozGdzie);
// Without PIT/D in the set: the two reference positions and the spouse's data are emptied (with
// the notice when the user had marked them on the open form), the spouse's data made read-only.
void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& oFD, int nOsoba, int nPozKto, int nPozGdzie,
                                         int nPozMalzonek, bool lAktywny);
void OBSLUZSKLADANIEORDZU(FormularzDane& oFD, int nPoz, std::optional<bool> lKorekta);
// Nine lines of the justification of a correction kept on the purpose position, in the data only.
void DODAJPOLAUZASADNIENIADLAORDZU(FormularzDane& oFD, int nPoz);
