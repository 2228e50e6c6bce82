#pragma once
// PIT/O, the attachment of deductions and reliefs to PIT-36, PIT-37, PIT-28 and PIT-36L, in
// numbered copies per person and return. The form's functions by their names; Rejestracja.cpp
// puts them into the form registry and fills the services the returns and the child relief call.

#include <string>
#include <vector>

class FormularzDane;
class FormularzZestawienie;

// The 77 positions with their pages and fields and the five values kept in the data only.
void InicjalizujFormularzDanePITO(FormularzDane& oFD);
// One copy from its positions; nPoz 0 for a full recomputation.
void ObliczFormularzDanePITO(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj);

// Opens copy nKtory (from 0) of person nKto's (0 taxpayer, 1 spouse) PIT/O of return nDoKtorego
// (1 PIT-36, 2 PIT-37, 3 PIT-28, 4 PIT-36L, 0 the first the person has); a copy past the last is
// added when lDodaj. False when no copy was opened.
bool UruchomPitO(int nKto, int nDoKtorego = 0, int nKtory = 0, bool lDodaj = true);
void UZUPELNIJPITO();
void SprawdzFormularzPitO();

// The seam with the return (nKto: person 1 or 2; cDoFormularza: the return's code). In their own
// namespace: the returns and the child relief call them by the same names through the services
// of sections/UslugiZalacznikow.h and set/UslugiPitO.h, which Rejestracja_pito fills.
namespace PitO {
void ZBIERZZALICZNIKIPITO(FormularzDane& oFD, std::vector<FormularzDane*>& aLista);
void PODLICZGLOWNYDLAPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza);
double ODLICZENIAPITO(FormularzZestawienie& z, int nKto, int nCzesc, const std::string& cDoFormularza);
double LIMITZPODATKUPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza);
double LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza);
double WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int nKto, const std::string& cDoFormularza);
} // namespace PitO

// Fills the form registry's entry of PIT/O and the services above.
void Rejestracja_pito();

namespace PitO {
inline constexpr int LiczbaPozycji = 77;
inline constexpr int LiczbaStron = 5;
inline constexpr int PolaStrony[LiczbaStron + 1] = {0, 48, 36, 30, 40, 30};
inline constexpr int BlokiDzieci = 8;   // child blocks of each copy: positions 70 to 77
inline constexpr int PierwszyBlokDziecka = 70;
// The returns by number, 1 to 4.
inline const char* const Zwroty[5] = {"", "PIT36", "PIT37", "PIT28", "PIT36L"};
int NumerZwrotu(const std::string& cKod); // 4 for any code but the first three
// The person's PIT/O copies of the return (-1 for a code of none of the four), and whether the
// person has the return.
int LicznikKopii(const FormularzZestawienie& z, const std::string& cKod, int nKto);
bool MaZwrot(const FormularzZestawienie& z, const std::string& cKod, int nKto);
} // namespace PitO
