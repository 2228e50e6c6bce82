#pragma once
// PIT/D, the housing-relief attachment: one per set, common to both spouses, carried by one return
// (PIT-28, PIT-36 or PIT-37) of its owner (the set's nPitDKogo) and split between the returns and
// the spouses. The form's functions by their names; Rejestracja.cpp puts them into the form
// registry and fills the services through which the returns ask it (sections/UslugiZalacznikow.h).

#include <memory>

class FKGrupaZakladek;
class Formularz;
class FormularzDane;
class FormularzZestawienie;
class FormularzZestawienieBaza;
class KanwaStrony;
struct SumatoryFormularza;

// The 35 positions with their pages and fields, and the interest calculator's three parts of
// position 10 on sheet 1.
void InicjalizujFormularzDanePITD(FormularzDane& oFD);
// The attachment from its positions; nPoz 0 for a full recomputation.
void ObliczFormularzDanePITD(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj);
// One deduction group of base position nBaza (10, 20 or 29): the total split between PIT-28 and
// PIT-36/PIT-37, then each part between the spouses' application columns.
void OBLICZFORMULARZDANEPITDODLICZENIA(FormularzDane& oFD, int nPoz, bool lAktywny28, bool lAktywny3637,
                                       bool lWniosek28, bool lWniosek3637, int nKto28, int nKto3637, int nBaza);

// The owner state and the seam with the returns. In their own namespace: the returns call the
// same names through the services of sections/UslugiZalacznikow.h, which Rejestracja_pitd fills.
// Without a set argument they read the open set (oAktywneZestawienie); no set gives false or 0.
namespace PitD {
bool AKTYWNYPITDDLAPIT28(const FormularzZestawienie& z);
bool AKTYWNYPITDDLAPIT3637(const FormularzZestawienie& z);
bool OSOBNOPITDDLAPIT28(const FormularzZestawienie& z);
bool OSOBNOPITDDLAPIT3637(const FormularzZestawienie& z);
bool WNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z);
bool WNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z);
// 0 no column decided, 1 the first (the owner's), 2 the second, 3 both.
int KTOWNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z);
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z);
bool AKTYWNYPITDDLAPIT28();
bool AKTYWNYPITDDLAPIT3637();
bool OSOBNOPITDDLAPIT28();
bool OSOBNOPITDDLAPIT3637();
bool WNIOSEKMALZONKOWPITDDLAPIT28();
bool WNIOSEKMALZONKOWPITDDLAPIT3637();
int KTOWNIOSEKMALZONKOWPITDDLAPIT28();
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637();
// The deduction the return of person nKto (1 taxpayer, 2 spouse) takes: group 0 B.1, 1 B.3, any
// other C.2; kind 2 PIT-28, any other PIT-36 or PIT-37.
double ODLICZENIAPITD(FormularzZestawienie& z, int nKto, int nGrupa, int nRodzaj);
// Recomputes the set's returns that can carry the PIT/D.
void PODLICZDLAPITD(FormularzZestawienie& z);
void PODLICZDLAPITD();
// The set a PIT/D (or a return) computes in: its own, else the open one; nullptr for none.
FormularzZestawienie* Zestaw(const FormularzDane& oFD);
// The set's PIT/D form data, nullptr without one.
FormularzDane* DanePitD(FormularzZestawienie& z);

// The returns' reference positions (who carries the PIT/D, the code of that return, the other
// spouse's identification). A change of who or code moves the PIT/D; true when it moved.
bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& oFD, int nKto, int nPoz, int nPozKto, int nPozGdzie);
// Makes person nKto the owner: the spouses' identification and application columns exchanged.
void PITDBEDZIETERAZDOLACZONYDO(FormularzZestawienie& z, int nKto);
// Rewrites the three reference positions of a return from the set's state (empties them when the
// return itself carries the PIT/D); lAktywny: the return is on screen.
void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& oFD, int nKto, int nPozKto, int nPozGdzie, int nPozId,
                                         bool lAktywny);
} // namespace PitD

// Opening on the two pages; arguments of the callers are ignored. False when nothing opened.
bool UruchomPitD();
void UZUPELNIJPITD();
void SprawdzFormularzPitD();

// Page 1: positions 1 to 22; page 2: positions 23 to 35.
void ZrobPitD(Formularz& oF);
void RysujPitD(Formularz& oF);
void ZmianaPitD(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
void ZrobPitD_2(Formularz& oF);
void RysujPitD_2(Formularz& oF);
void ZmianaPitD_2(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);

// The interest calculator, summing sheet 1, opened from the field of position 10.
std::shared_ptr<Formularz> ZrobSumatorPitD(int nSumator, int nStrona, int nPole);
void ZMIANASUMATORPITD(Formularz& oSum, int nPole);
int ZAKONCZSUMATORPITD(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz);
SumatoryFormularza SumatoryPitD();

// Fills the form registry's entry of PIT/D and the returns' services.
void Rejestracja_pitd();
// The e-declaration classes of PIT/D in the stored-class allow-list.
void RejestrujEDeklaracjePitD();

namespace PitD {
inline constexpr const char* Kod = "PITD";
inline constexpr int Rodzaj = 3;
inline constexpr int LiczbaPozycji = 35;
inline constexpr int LiczbaStron = 2;
inline constexpr int PolaStrony[LiczbaStron + 1] = {0, 27, 13};
// The three deduction groups: total b, PIT-28 part b + 1, PIT-36/37 part b + 2, PIT-28 columns
// b + 3, b + 4, PIT-36/37 columns b + 5, b + 6.
inline constexpr int BazaB1 = 10;
inline constexpr int BazaB3 = 20;
inline constexpr int BazaC2 = 29;
// Savings deduction from tax of 2024: 30% of the year's savings, at most this much.
inline constexpr double LimitOszczednosci = 11340.0;
// The interest calculator counts the interest on this much of the loan.
inline constexpr double LimitKredytu = 374290.0;
// The calculator's rows in position 10 (part 1 is the page's value).
inline constexpr int CzescKredytu = 2, CzescOdsetek = 3, CzescOdliczenia = 4;
} // namespace PitD
