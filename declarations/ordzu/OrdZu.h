#pragma once
// ORD-ZU, the justification of a correction. It belongs to one corrected form of its person (its
// parent), follows that form's purpose of filing and shares the nine lines of the justification
// with it. The form's functions by their names; Rejestracja.cpp puts them into the registry.

#include <memory>
#include <optional>
#include <string>

class FKGrupaZakladek;
class Formularz;
class FormularzDane;
class KanwaStrony;

namespace OrdZu {
inline constexpr const char* Kod = "ORDZU";
inline constexpr int Rodzaj = 19;
inline constexpr int LiczbaPozycji = 13;
inline constexpr int LiczbaPol = 23;
inline constexpr int PozycjaLinii = 13;
inline constexpr int LiczbaLinii = 9;
inline constexpr int PierwszePoleLinii = 15;

// A parent of an ORD-ZU: its number, form code, purpose-of-filing position and the parts that
// position has before the nine lines.
struct Rodzic {
    int nNumer;
    const char* cKod;
    int nPozycjaCelu;
    int nCzesciPrzed;
};
inline constexpr Rodzic Rodzice[] = {
    {1, "PIT28", 6, 3}, {2, "PIT36", 10, 1}, {3, "PIT36L", 6, 1}, {4, "PIT37", 7, 2},
    {5, "PIT38", 6, 1}, {6, "PIT39", 6, 1}, {7, "DSF1", 6, 1},
};
// nullptr for a number outside 1 to 7 or a code that is no parent.
const Rodzic* RodzicWgNumeru(int nNumer);
const Rodzic* RodzicWgKodu(const std::string& cKod);
} // namespace OrdZu

// The link with the corrected forms (filled into the returns' services by Rejestracja.cpp).
// lKorekta not given: the value of position nPoz is 2.
void OBSLUZSKLADANIEORDZU_ORDZU(FormularzDane& oFD, int nPoz, std::optional<bool> lKorekta);

void InicjalizujFormularzDaneOrdZU(FormularzDane& oFD);
void ObliczFormularzDaneOrdZU(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj);

// The page.
std::unique_ptr<Formularz> ZrobOrdZU(FKGrupaZakladek* oGrupa, KanwaStrony* oZakladka, bool lDwa);
void RysujOrdZU(Formularz& oF);
void ZmianaOrdZU(int nr, int nPole, FKGrupaZakladek* Z, bool lWymus = false);

// Opens the ORD-ZU of person nKto (0 taxpayer, 1 spouse) of the parent numbered nDoKtorego (0:
// the one opened last); false when no form is open afterwards.
bool UruchomOrdZU(int nKto, int nDoKtorego = 0);
bool UruchomOrdZUZFD(FormularzDane& oFD);
void UZUPELNIJORDZU();
void SprawdzFormularzOrdZU();

void Rejestracja_ordzu();
