#pragma once
// PIT-37, the return of a person taxed by the scale on income paid through payers. The form's
// functions by their names; Rejestracja.cpp puts them into the form registry.

#include <memory>

class FKGrupaZakladek;
class Formularz;
class FormularzDane;
class KanwaStrony;
struct SumatoryFormularza;
class FormularzZestawienie;

// The 168 positions with their pages, fields, summing-sheet rows and values kept in the data.
void InicjalizujFormularzDanePIT37(FormularzDane& oFD);
// The whole return from its positions; nPoz 0 for a full recomputation.
void ObliczFormularzDanePIT37(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj);

// The set the form data belongs to (the open set when it has none).
FormularzZestawienie& ZestawienieFormularza(const FormularzDane& oFD);

// Opens the person's PIT-37 (0 taxpayer, 1 spouse) on its five pages; false when nothing opened.
bool UruchomPit37(int nKto);
void UZUPELNIJPIT37();
void SprawdzFormularzPit37();
void ZmienionoDodatkoweSumatoryPit37(FormularzDane& oFD, bool lDodatkoweSumatory);
void NaZmianePolaPit37(int nStrona, int nPole);

// Totals the stored rows of sheet nSumator into its positions of oFD; with lPrzelacz the other
// way: a position whose value differs from its rows' sum becomes row 1 alone. Without lPrzelacz
// the return is recomputed.
void PodsumujSumatorPit37(FormularzDane& oFD, int nSumator, bool lPrzelacz = false);
// A position of sheet nSumator with a value and no rows gets the value as its row 1.
void ZachowajKwotyWpisanePit37(FormularzDane& oFD, int nSumator);
// The same on the open form.
void PODSUMUJSUMATORPIT37(int nSumator, bool lPrzelacz = false);
// The window of sheet nSumator opened from field nPole of page nStrona: 1 (contributions) and the
// income-table sheets 10 to 16, 20 to 26; nullptr for any other.
std::shared_ptr<Formularz> ZrobSumatorPit37(int nSumator, int nStrona, int nPole);
void ZMIANASUMATORPIT37(Formularz& oSum, int nPole);
// Stores the rows the window shows, totals them and recomputes; the field that opened it.
int ZAKONCZSUMATORPIT37(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz);
SumatoryFormularza SumatoryPit37();

// The five pages, each its builder (fields and callbacks of a page made by UruchomPit37; the
// spouse's fields editable with lWspolnie), its painter and its change handler.
void ZrobPit37(Formularz& oF, bool lWspolnie);
void RysujPit37(Formularz& oF);
void ZmianaPit37(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
// The kind of correction (position 8) can be chosen only while box 2 of position 7 is ticked.
void ZMIANAPIT37KOREKTA();
void ZrobPit37_2(Formularz& oF, bool lWspolnie);
void RysujPit37_2(Formularz& oF);
void ZmianaPit37_2(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
void ZrobPit37_3(Formularz& oF, bool lWspolnie);
void RysujPit37_3(Formularz& oF);
void ZmianaPit37_3(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
void ZrobPit37_4(Formularz& oF, bool lWspolnie);
void RysujPit37_4(Formularz& oF);
void ZmianaPit37_4(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
void ZrobPit37_5(Formularz& oF, bool lWspolnie);
void RysujPit37_5(Formularz& oF);
void ZmianaPit37_5(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWymus = false);
// Kept for the callers of the refresh and of page 4: it sets nothing and answers false.
bool USTAWPOLADZIECIPIT37();

// One income table (E.1 of the taxpayer on page 2, E.2 of the spouse on page 3): its painter from
// position nPoz at top y, its 35 fields from slot nPole; both move y down by 1150 and the counter
// on by 35. nKto 1 titles the taxpayer's table.
void RYSUJPIT37_SEKCJAD(Formularz& oF, int nKto, int& nPoz, double& nY);
void ZROBPIT37_SEKCJAD(Formularz& oF, int nKto, bool lEdytowalne, int& nPole, double& nY);

// Fills the form registry's entry of PIT-37.
void Rejestracja_pit37();

// The layout's facts that the pages, the sheets and the tests rely on.
namespace Pit37 {
inline constexpr int LiczbaPozycji = 168;
inline constexpr int LiczbaStron = 5;
inline constexpr int PolaStrony[LiczbaStron + 1] = {0, 44, 53, 50, 28, 5};
inline constexpr int WierszeSumatora = 10;
// The income-table sheets: the first position of each (the taxpayer's; the spouse's + 35), its
// number of columns; sheets 10 + i and 20 + i.
inline constexpr int PierwszaPozycjaSumatora[7] = {52, 57, 59, 62, 69, 74, 76};
inline constexpr int KolumnySumatora[7] = {5, 2, 3, 5, 5, 2, 5};
inline constexpr int PrzesuniecieMalzonka = 35;
// The tax portal that page 1's instructions name.
inline constexpr const char* AdresPortaluPodatkowego = "podatki.gov.pl";
} // namespace Pit37
