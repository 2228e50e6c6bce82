#pragma once
// PIT/O, the attachment of deductions and reliefs to PIT-36, PIT-37, PIT-28 and PIT-36L, in
// numbered copies per person and return. The form's functions by their names; Rejestracja.cpp
// puts them into the form registry and fills the services the returns and the child relief call.

#include <memory>
#include <string>
#include <vector>

class CPole;
class FKGrupaZakladek;
class Formularz;
struct Punkt;
struct Rozmiar;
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

// The five pages, each its builder (fields and callbacks of a page made by UruchomPitO; the
// spouse's amounts editable with lMalzonek, true in a set of two persons), its painter and its
// change handler. lWszystkie takes the field's position even when unchanged and repaints the page.
void ZrobPitO(Formularz& oF, bool lMalzonek);
void RysujPitO(Formularz& oF);
void ZmianaPitO(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWszystkie = false);
// The focus hook of every PIT/O page: nothing to do.
void NaZmianePolaPitO(int nStrona, int nNowe, int nPoprzednie, FKGrupaZakladek* Z);
void ZrobPitO_2(Formularz& oF, bool lMalzonek);
void RysujPitO_2(Formularz& oF);
void ZmianaPitO_2(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWszystkie = false);
void ZrobPitO_3(Formularz& oF, bool lMalzonek);
void RysujPitO_3(Formularz& oF);
void ZmianaPitO_3(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWszystkie = false);
void ZrobPitO_4(Formularz& oF);
void RysujPitO_4(Formularz& oF);
void ZmianaPitO_4(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWszystkie = false);
void ZrobPitO_5(Formularz& oF);
void RysujPitO_5(Formularz& oF);
void ZmianaPitO_5(int nStrona, int nPole, FKGrupaZakladek* Z = nullptr, bool lWszystkie = false);

// One gift-recipient block (D.n, 360 high) and one child block (E.n, 520 high) from the running
// y nY down: the painter numbers its boxes from 1 (nPoz ends at 6 and 11), the builder makes 5 and
// 10 fields from nPole on. Painter and builder lower nY by the same height.
void RYSUJPITO_OBDAROWANY(Formularz& oF, double& nY, int& nPoz, int nNr);
void POLAPITO_OBDAROWANY(Formularz& oF, double& nY, int& nPole, bool lMalzonek);
void RYSUJPITO_DZIECKO(Formularz& oF, double& nY, int& nPoz, int nNr);
void POLAPITO_DZIECKO(Formularz& oF, double& nY, int& nPole);

// The action of the child fields: the children wizard, by its service name.
void OtworzKreatorDzieciPitO(int nStrona, int nPole, int nPoleP);
// After a recipient's country code was committed: a code the country dictionary does not know is
// told to the user (the value stays; the e-declaration then takes the country's name).
void SprawdzKodKrajuPitO(int nStrona, int nPole);

namespace PitO {
// A field of a PIT/O page: value area, frame, kind and length, in cells, editable; empty text.
std::unique_ptr<CPole> Pole(Punkt pos, Rozmiar size, Punkt ramka, Rozmiar rozmiarRamki, int nTyp, double nDl,
                            bool lKomorki, bool lEdyt);
// The taxpayer's and the spouse's amount of a row of parts B and C: value areas at y, frames from
// yRamki of height wysRamki; the spouse's takes typing only with lMalzonek.
void KwotyWiersza(Formularz& oF, int& n, double y, double yRamki, double wysRamki, bool lEdyt, bool lMalzonek);
// The last row of part B or C: the kind of the other relief in two lines and its amounts; the
// running y moves down by the row's 130.
void WierszInnejUlgi(Formularz& oF, int& n, double& nY, bool lMalzonek);
// What the child pages share: the wizard on every field from nOd; a page of nDzieci child blocks
// with its callbacks (page 4 or 5); the change of page nWlasna, taken, recomputed and that page
// repainted whatever page was named.
void DzieciOdPola(Formularz& oF, int nOd);
void StronaDzieci(Formularz& oF, int nStrona, int nDzieci);
void ZmianaStrony(int nWlasna, int nStrona, int nPole, bool lWszystkie);
} // namespace PitO

// The tax portal named by page 1's instructions (setting [Formularze] AdresPortaluPodatkowego).
std::string AdresPortaluPitO();

// Fills the form registry's entry of PIT/O and the services above.
void Rejestracja_pito();

namespace PitO {
inline constexpr int LiczbaPozycji = 77;
inline constexpr int LiczbaStron = 5;
inline constexpr int PolaStrony[LiczbaStron + 1] = {0, 48, 36, 30, 40, 30};
inline constexpr int BlokiDzieci = 8;   // child blocks of each copy: positions 70 to 77
inline constexpr int PierwszyBlokDziecka = 70;
inline constexpr int PierwszyObdarowany = 59; // recipient blocks: positions 59 to 66
inline constexpr int WysokoscObdarowanego = 360;
inline constexpr int WysokoscDziecka = 520;
// The returns by number, 1 to 4.
inline const char* const Zwroty[5] = {"", "PIT36", "PIT37", "PIT28", "PIT36L"};
int NumerZwrotu(const std::string& cKod); // 4 for any code but the first three
// The person's PIT/O copies of the return (-1 for a code of none of the four), and whether the
// person has the return.
int LicznikKopii(const FormularzZestawienie& z, const std::string& cKod, int nKto);
bool MaZwrot(const FormularzZestawienie& z, const std::string& cKod, int nKto);
} // namespace PitO
