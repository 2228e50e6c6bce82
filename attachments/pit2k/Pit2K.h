#pragma once
// PIT-2K, the statement on the expenses of a housing investment that goes with the interest
// relief of PIT/D: one per set, common to both spouses, its person the owner of the PIT/D (the
// set's nPitDKogo). The form's functions by their names; Rejestracja.cpp puts them into the form
// registry.

class FKGrupaZakladek;
class Formularz;
class FormularzDane;

// 38 positions, 1 to 16 used, all on page 1.
void InicjalizujFormularzDanePIT2K(FormularzDane& oFD);
// Identification in step with the set's rows 1 and 2, the identifier checks, one kind of
// investment marked and the three years within their bounds; nPoz 0 for a full recomputation.
void ObliczFormularzDanePIT2K(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj);

// Opening on its one page; false when nothing opened.
bool UruchomPit2K();
void UZUPELNIJPIT2K();
void SprawdzFormularzPit2K();

void ZrobPit2K(Formularz& oF);
void RysujPit2K(Formularz& oF);
// Field nPole of page nStrona committed; the four squares of position 9 act as one choice.
void ZmianaPit2K(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);

// Fills the form registry's entry of PIT-2K.
void Rejestracja_pit2k();
// The e-declaration classes of PIT-2K in the stored-class allow-list.
void RejestrujEDeklaracjePit2K();

namespace Pit2K {
inline constexpr const char* Kod = "PIT2K";
inline constexpr int Rodzaj = 7;
inline constexpr int LiczbaPozycji = 38;
inline constexpr int LiczbaStron = 1;
inline constexpr int LiczbaPolStrony = 23;
inline constexpr int PolaStrony[LiczbaStron + 1] = {0, LiczbaPolStrony};
// Fields of the four squares of position 9 on the page.
inline constexpr int PierwszyKwadrat = 13, OstatniKwadrat = 16;
// The years' bounds: the start, the end and the housing loan (granted 2002 to 2006).
inline constexpr int RokPoczatkuOd = 1990;
inline constexpr int RokKoncaOd = 2002;
inline constexpr int RokKredytuOd = 2002, RokKredytuDo = 2006;
} // namespace Pit2K
