#pragma once
// What the child relief asks of the PIT/O, which comes later in the road and fills these in when
// it registers. Until then (and for a person without that PIT/O) both give 0.

#include <functional>
#include <string>

class FormularzZestawienie;

// nKto: person 1 or 2; cZwrot: the code of the person's return ("PIT36" or "PIT37").
using FunkcjaPitODzieci = std::function<double(FormularzZestawienie& oZestaw, int nKto, const std::string& cZwrot)>;

// The tax of that return left for the child relief after the deductions that the first copy of
// the person's PIT/O attached to it lists before the relief (it also caps those positions).
void UstawLimitNaDzieciPitO(FunkcjaPitODzieci f);
// The child relief entered in that PIT/O for the person.
void UstawWpisaneOdliczenieZTytuluDzieciPitO(FunkcjaPitODzieci f);

double LIMITNADZIECIPOLICZPITO(FormularzZestawienie& oZestaw, int nKto, const std::string& cZwrot);
double WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& oZestaw, int nKto, const std::string& cZwrot);
