#pragma once
// The registry of named services. Where an earlier subsystem calls a later one (start-up asks the
// set-file service to open a set, the main loop asks the page strip for the next page), the later
// one registers the operation here under the name below and the caller reaches it by name. Until
// it is registered, a call fails with a clear message instead of doing nothing.

#include "platform/runtime/Blad.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <string>

class BrakUslugi : public BladWykonania {
public:
    explicit BrakUslugi(const std::string& nazwa);
    const std::string& Nazwa() const { return nazwa_; }

private:
    std::string nazwa_;
};

void RejestrujUsluge(const std::string& nazwa, std::function<Wartosc(const Tablica&)> kod);
bool UslugaDostepna(const std::string& nazwa);
void UsunUsluge(const std::string& nazwa);
// Runs the service; BrakUslugi when none is registered under the name.
Wartosc Usluga(const std::string& nazwa, const Tablica& argumenty = {});
// Runs the service when there is one, else gives the default.
Wartosc UslugaJesliJest(const std::string& nazwa, const Tablica& argumenty = {}, Wartosc domyslna = {});
// Runs the service as a user's command: a missing or failing service is traced and its reason
// shown in the failure box. Nil then.
Wartosc UslugaPolecenia(const std::string& nazwa, const Tablica& argumenty = {});
// The failure text shown for a missing service.
std::string KomunikatBrakuUslugi(const std::string& nazwa);
// Commits the field being edited on the open page (service ZatwierdzEdytowanePole) before a
// command that saves, prints or sends the set; false when its value was refused.
bool ZatwierdzEdycje();

// The names. Arguments and results are given as the callers use them; "logical" results are
// true when done.
namespace NazwyUslug {
// Set-file service. Serializator:new creates it (start-up); StworzTX(cTXUID, cKatalog, cImie,
// cNazwisko, cNIP, cPESEL) -> logical; ZapiszTX() -> logical; Otworz([cPlik]) -> logical;
// uaktualnijKatalogTX(cKatalog); Nowy(); Zapisz(); Drukuj(); Zamknij() -> logical (false keeps
// the window open).
inline constexpr const char* SerializatorNew = "Serializator:new";
inline constexpr const char* SerializatorStworzTX = "Serializator:StworzTX";
inline constexpr const char* SerializatorZapiszTX = "Serializator:ZapiszTX";
inline constexpr const char* SerializatorOtworz = "Serializator:Otworz";
inline constexpr const char* SerializatorUaktualnijKatalogTX = "Serializator:uaktualnijKatalogTX";
inline constexpr const char* SerializatorNowy = "Serializator:Nowy";
inline constexpr const char* SerializatorZapisz = "Serializator:Zapisz";
inline constexpr const char* SerializatorDrukuj = "Serializator:Drukuj";
inline constexpr const char* SerializatorZamknij = "Serializator:Zamknij";
inline constexpr const char* SerializatorPrzelaczTrybEksperta = "Serializator:przelaczTrybEksperta";
inline constexpr const char* SerializatorPrzelaczDodatkoweSumatory = "Serializator:przelaczDodatkoweSumatory";
inline constexpr const char* SerializatorKopiujDaneAdresowe = "Serializator:kopiujDaneAdresowe";
// ZapiszJako([cPlik], [lCicho]) -> logical; stworzMenu() after the set's forms changed;
// otworzFormularze(); plik() -> text; czyTylkoTX() -> logical; przelaczPokazujInformacje().
inline constexpr const char* SerializatorZapiszJako = "Serializator:ZapiszJako";
inline constexpr const char* SerializatorOtworzFormularze = "Serializator:otworzFormularze";
inline constexpr const char* SerializatorPlik = "Serializator:plik";
inline constexpr const char* SerializatorCzyTylkoTX = "Serializator:czyTylkoTX";
inline constexpr const char* SerializatorPrzelaczPokazujInformacje = "Serializator:przelaczPokazujInformacje";
// zmienNazwe(cNazwa): the set's name and the window title; Dane:dataUtworzenia(cData) dates the
// header of a newly composed set.
inline constexpr const char* SerializatorZmienNazwe = "Serializator:zmienNazwe";
inline constexpr const char* SerializatorDataUtworzenia = "Serializator:Dane:dataUtworzenia";
// The new-set window, modal: OknoNowegoZestawu([lTX]). Without lTX it puts a new set into
// oAktywneZestawienie and, when the user completes it, creates its forms, the forms tree and
// opens the first form; with lTX true it configures the open linked set instead.
inline constexpr const char* OknoNowegoZestawu = "OknoNowegoZestawu";
// The link to Tobrix: ZainicjujZintegrowanyZTX and AutomatycznieWypelnijDlaTX, each with the six
// texts of StworzTX -> logical.
inline constexpr const char* ZestawZainicjujZintegrowanyZTX = "oAktywneZestawienie:ZainicjujZintegrowanyZTX";
inline constexpr const char* ZestawAutomatycznieWypelnijDlaTX = "oAktywneZestawienie:AutomatycznieWypelnijDlaTX";
// AktywneMenu() -> logical: false while the forms tree is rebuilt (its nodes then open nothing).
inline constexpr const char* SerializatorAktywneMenu = "Serializator:AktywneMenu";
// stworzMenu(): the forms tree built anew after the set's forms changed.
inline constexpr const char* SerializatorStworzMenu = "Serializator:stworzMenu";
// WezNazwe() -> text: the open set's name, which the print job shows (empty without a set).
inline constexpr const char* SerializatorWezNazwe = "Serializator:WezNazwe";
// The open set: Istnieje, Zainicjalizowany, lTrybEksperta, lDodatkoweSumatory and
// JestNumerReferencyjny -> logical (absent: no set); WyczyscFormularze(); DrukujWszystkieFormularze(lZUPO).
inline constexpr const char* ZestawIstnieje = "oAktywneZestawienie:Istnieje";
inline constexpr const char* ZestawZainicjalizowany = "oAktywneZestawienie:Zainicjalizowany";
inline constexpr const char* ZestawTrybEksperta = "oAktywneZestawienie:lTrybEksperta";
inline constexpr const char* ZestawDodatkoweSumatory = "oAktywneZestawienie:lDodatkoweSumatory";
inline constexpr const char* ZestawJestNumerReferencyjny = "oAktywneZestawienie:JestNumerReferencyjny";
inline constexpr const char* ZestawWyczyscFormularze = "oAktywneZestawienie:WyczyscFormularze";
inline constexpr const char* ZestawDrukujWszystkieFormularze = "oAktywneZestawienie:DrukujWszystkieFormularze";
// Form framework and page view. FORMULARZEINIT(); STWORZBITMAPYFORMULARZY(); JestFormularz() ->
// logical; UstawFokusNaStronie(): TylkoUstawFocus := true and the SetInputFocus callback of
// ZFormularz:Wybrana, false when no page is shown; ObslugaKlawiatury(nKlawisz);
// ZakonczenieFormularza(); UruchomFormularzAktualny().
inline constexpr const char* FORMULARZEINIT = "FORMULARZEINIT";
inline constexpr const char* STWORZBITMAPYFORMULARZY = "STWORZBITMAPYFORMULARZY";
inline constexpr const char* JestFormularz = "JestFormularz";
inline constexpr const char* UstawFokusNaStronie = "UstawFokusNaStronie";
inline constexpr const char* ObslugaKlawiatury = "ObslugaKlawiatury";
// ZatwierdzEdytowanePole() -> logical: the field being edited is committed and entered again;
// false when its value was refused.
inline constexpr const char* ZatwierdzEdytowanePole = "ZatwierdzEdytowanePole";
inline constexpr const char* ZakonczenieFormularza = "ZakonczenieFormularza";
inline constexpr const char* UruchomFormularzAktualny = "UruchomFormularzAktualny";
// Page strip: Istnieje -> logical (ZFormularz not empty); nastepna(); poprzednia(); usunWszystkie();
// dostosuj() lays the strip out again (the main window's resize).
inline constexpr const char* ZakladkiIstnieja = "ZFormularz:Istnieje";
inline constexpr const char* ZakladkiNastepna = "ZFormularz:nastepna";
inline constexpr const char* ZakladkiPoprzednia = "ZFormularz:poprzednia";
inline constexpr const char* ZakladkiUsunWszystkie = "ZFormularz:usunWszystkie";
inline constexpr const char* ZakladkiDostosuj = "ZFormularz:dostosuj";
// The vertical scroll bar of the page view: Istnieje -> logical; getData() -> number;
// setData(n) -> logical; scroll({nil, 7}).
inline constexpr const char* SuwakIstnieje = "oScrV:Istnieje";
inline constexpr const char* SuwakGetData = "oScrV:getData";
inline constexpr const char* SuwakSetData = "oScrV:setData";
inline constexpr const char* SuwakScroll = "oScrV:scroll";
// Printing library: DRUKARKAINIT(); IgnorujOgraniczeniaDrukarki(l) and WymusWydrukDoPlikuPDF(c or
// nil) set those globals; WCZYTAJOPCJEDRUKARKIOGOLNE(the options store object).
inline constexpr const char* DRUKARKAINIT = "DRUKARKAINIT";
inline constexpr const char* IgnorujOgraniczeniaDrukarki = "IgnorujOgraniczeniaDrukarki";
inline constexpr const char* WymusWydrukDoPlikuPDF = "WymusWydrukDoPlikuPDF";
inline constexpr const char* WCZYTAJOPCJEDRUKARKIOGOLNE = "WCZYTAJOPCJEDRUKARKIOGOLNE";
// Wizard that adds or removes the spouse.
inline constexpr const char* KreatorDodajUsunMalzonka = "KreatorDodajUsunMalzonka";
// The tax-office wizard (KreatorUS():new()), opened from the office field of the place and
// purpose of filing; it runs modally and writes the office into the set's personal data.
inline constexpr const char* KreatorUS = "KreatorUS";
// The public-benefit organisation wizard (KreatorOPP():new()), opened from the KRS number field
// of the 1.5% request; it writes the organisation into the chosen returns.
inline constexpr const char* KreatorOPP = "KreatorOPP";
// The personal-data wizard (KreatorDO():new()), the ribbon's "Dane osobowe".
inline constexpr const char* KreatorDO = "KreatorDO";
// The PIT-11 wizard (KreatorPit11():new()), the ribbon's "PIT-11, PIT-40A/11A".
inline constexpr const char* KreatorPit11 = "KreatorPit11";
// The children wizard (KreatorDzieci():new()), the ribbon's "Dzieci" and every child field of
// PIT/O; it writes the children into the set and refreshes the open form.
inline constexpr const char* KreatorDzieci = "KreatorDzieci";
// The special-branch wizard of a PIT/DS row: KreatorDS(nStrona, nPole) from the row's fields.
inline constexpr const char* KreatorDS = "KreatorDS";
// Payroll rules of the options: ZasadyPlacyZestaw() -> object; ZasadyPlacyZestaw:uaktualnij(object).
inline constexpr const char* ZasadyPlacyZestaw = "ZasadyPlacyZestaw";
inline constexpr const char* ZasadyPlacyUaktualnij = "ZasadyPlacyZestaw:uaktualnij";
} // namespace NazwyUslug
