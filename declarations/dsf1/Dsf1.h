#pragma once
// DSF-1, the declaration of the solidarity levy: a form of its own, one per filer, printed and
// filed electronically like a main return. The form's functions by their names; Rejestracja.cpp
// puts them into the form registry.

#include <memory>
#include <optional>

class FKGrupaZakladek;
class Formularz;
class FormularzDane;
class KanwaStrony;

namespace Dsf1 {
inline constexpr const char* Kod = "DSF1";
inline constexpr const char* Nazwa = "DSF-1";
inline constexpr int Rodzaj = 23;
inline constexpr int Wariant = 2;
inline constexpr int LiczbaPozycji = 29;
inline constexpr int LiczbaStron = 2;
inline constexpr int PolaStrony1 = 31;
inline constexpr int PozycjaCelu = 6;
// The levy: 4% of the income above the threshold, less the tax paid abroad.
inline constexpr double ProgDaniny = 1000000.0;
inline constexpr double StawkaDaniny = 0.04;
} // namespace Dsf1

// The 29 positions on page 1, position 6 carrying the nine lines of an ORD-ZU justification.
void InicjalizujFormularzDaneDsf1(FormularzDane& oFD);
// Identification both ways with the set's personal data, the ORD-ZU, the year and the levy
// (positions 23 to 27); nPoz 0 for a full recomputation.
void ObliczFormularzDaneDsf1(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj);

// Opens the DSF-1 of person nKto (0 taxpayer, 1 spouse) on its two pages; false when the set has
// none for that person.
bool UruchomDsf1(int nKto);
void UZUPELNIJDSF1();
void SprawdzFormularzDsf1();
// Nothing feeds a DSF-1 from attachments; kept so that the form follows the pattern of the others.
void UZUPELNIJDSF1ZZALACZNIKOW(std::optional<int> nSklada);

// Page 1 (every position) and page 2 (the explanations and instructions).
std::unique_ptr<Formularz> ZrobDsf1(FKGrupaZakladek* oGrupa, KanwaStrony* oZakladka, bool lDwa = false);
void RysujDsf1(Formularz& oF);
void ZmianaDsf1(int nr, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
std::unique_ptr<Formularz> ZrobDsf1_2(FKGrupaZakladek* oGrupa, KanwaStrony* oZakladka, bool lDwa = false);
void RysujDsf1_2(Formularz& oF);
void ZmianaDsf1_2(int nr, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);

void Rejestracja_dsf1();
