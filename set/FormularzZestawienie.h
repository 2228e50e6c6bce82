#pragma once
// One set of forms: who files, the persons' personal data, which returns and attachments it holds
// for which person and in how many copies, the stored data of every form, the PIT-11 rows, the
// children and the set's own switches. The variables are public: the forms, the wizards and the
// set-file layer read and write them directly; the methods cover what takes more than one step.
//
// The set's flags and counters, not its list of forms, say which forms it holds: the list is
// built from them once (StworzFormularze) and kept in step by DodajFormularz and OdlaczFormularz.

#include "forms/data/ZestawienieDanych.h"
#include "platform/runtime/Wartosc.h"
#include "set/ParaOsob.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FKBINEKSPORT;
class FormularzDane;
class InterfejsEDeklaracji;

// One of the set's persons' personal data: 30 texts (1 NIP, 2 tax office, 3 surname, 4 first name,
// 8 date of birth as DDMMRRRR, 13 PESEL, 14 "0" NIP or "1" PESEL on the forms, 15-25 the address,
// 26 supplementary information; the others unused but kept).
using WierszDanychOsobowych = Tablica1<std::string, 30>;

// A relief amount of the child relief: the computed one, and one typed by the user (none when the
// user typed nothing).
struct KwotaUlgi {
    double nWyliczona = 0;
    std::optional<double> nWpisana;
    friend bool operator==(const KwotaUlgi&, const KwotaUlgi&) = default;
};

// One child of the set. The set record stores it as the array of 14 values of Tablica(), in the
// order of the members.
struct WierszDzieci {
    std::string cImie;                        // 1
    std::string cNazwisko;                    // 2
    std::string cPESEL;                       // 3
    std::string cDataUrodzenia;               // 4: DDMMRRRR, or empty
    ParaOsob<Tablica1<bool, 12>> aMiesiace;   // 5, 6: months January..December claimed per person
    KwotaUlgi aUlgaDziecka;                   // 7: the child's relief for the year
    ParaOsob<KwotaUlgi> aUlgaOsoby;           // 8, 9: each person's relief for this child
    ParaOsob<double> nNalezna{};              // 10, 11: each person's due share (computed)
    ParaOsob<double> nOdliczona{};            // 12, 13: the part deducted from the person's tax
    bool lNiepelnosprawne = false;            // 14: the child holds a disability certificate

    WierszDzieci(); // every month marked
    friend bool operator==(const WierszDzieci&, const WierszDzieci&) = default;

    // The 14 values as stored.
    Wartosc Tablica() const;
    // A stored row. A row of 13 values (older records) gets element 14 false; a value of the wrong
    // kind takes the empty row's value. nullopt when the value is not an array of 13 or 14 values.
    static std::optional<WierszDzieci> ZTablicy(const Wartosc& w);
};

// The per-person results of the child relief.
struct WynikiUlgiNaDzieci {
    // Each person's due shares less what the person's PIT/O deducts, not below 0: the additional
    // refund that PIT-36 and PIT-37 take.
    ParaOsob<double> nDoZwrotu{};
    // Each person's due shares: what the PIT/O e-declaration reports.
    ParaOsob<double> nNalezna{};
    friend bool operator==(const WynikiUlgiNaDzieci&, const WynikiUlgiNaDzieci&) = default;

    // The stored form: {{0, 0}, {NIL, NIL}, nDoZwrotu, {0, 0}, {NIL, NIL}, nNalezna, NIL}.
    Wartosc Tablica() const;
    static WynikiUlgiNaDzieci ZTablicy(const Wartosc& w);
};

// Personal data and children read from another saved set.
struct DaneOsoboweZZestawu {
    std::vector<WierszDanychOsobowych> aOsoby; // the taxpayer's row, and the spouse's when there is one
    std::vector<WierszDzieci> aDzieci;
};

class FormularzZestawienie : public FormularzZestawienieBaza {
public:
    FormularzZestawienie(); // Init: a cleared set
    ~FormularzZestawienie() override;
    FormularzZestawienie(const FormularzZestawienie&) = delete;
    FormularzZestawienie& operator=(const FormularzZestawienie&) = delete;

    // --- the variables (the base holds nSklada, lTrybEksperta, lDodatkoweSumatory, nPitDKogo,
    // nPitDGdzie and nPitZGGdzie, the last indexed from 0) ---
    std::string cRok = "2024";
    std::string cTXUID, cTXKodInformacji, cTXOpis, cTXInformacjaSzczegolowa, cTXKatalogDanych;
    std::string cTXWspolnikImie, cTXWspolnikNazwisko, cTXWspolnikNIP, cTXWspolnikPESEL;
    std::string cInfoImportowania;       // the outcome of the last Importuj, for the user
    // Not stored: the data folder that the location of the linked copy read names ("" when it
    // lies in no "<year>/Fiskano" folder).
    std::string cTXKatalogZPolozenia;
    bool lWczytanyZStarszychLat = false; // read from an earlier year or format generation
    ParaOsob<WierszDanychOsobowych> aDaneOsobowe;
    int nOpcjaWspolnegoRozliczania = 1;  // with nSklada 2: 1 on the spouses' request, 2 widow(er)
    bool lWychowujeSamotnieDzieci = false;
    bool lPitD = false;
    bool lPit2K = false;
    ParaOsob<bool> lPit28{}, lPit36{}, lPit36L{}, lPit37{};
    ParaOsob<bool> lPit28TX{}, lPit36TX{}, lPit36LTX{};
    ParaOsob<int> nPit36PitB{}, nPit36LPitB{}, nPit36PitBR{}, nPit36LPitBR{};
    ParaOsob<int> nPit36PitMIT{}, nPit36LPitMIT{}, nPit36PitDS{}, nPit36LPitDS{};
    ParaOsob<bool> lPit36PitZ{}, lPit36LPitZ{};
    ParaOsob<int> nPit36PitO{}, nPit36LPitO{}, nPit37PitO{}, nPit28PitO{};
    ParaOsob<bool> lPit36PitIP{}, lPit36LPitIP{};
    ParaOsob<bool> lPitM{};
    ParaOsob<int> nPit28Pit28B{};
    ParaOsob<int> nPit36Opcja{};
    ParaOsob<bool> lPit38{}, lPit39{};
    ParaOsob<int> nPitZG{};
    ParaOsob<bool> lPit28OrdZU{}, lPit36OrdZU{}, lPit36LOrdZU{}, lPit37OrdZU{}, lPit38OrdZU{}, lPit39OrdZU{},
        lDsf1OrdZU{};
    ParaOsob<bool> lDsf1{};
    std::vector<std::shared_ptr<FormularzDane>> aFormularzDane; // in creation order
    std::vector<std::shared_ptr<InterfejsEDeklaracji>> aEDeklaracje;
    ParaOsob<std::vector<Tablica>> aPit11; // rows {text, number, array, array} of the PIT-11 wizard
    std::vector<WierszDzieci> aDzieci;
    WynikiUlgiNaDzieci aDzieciUZ;
    bool lInicjalizacja = true; // true until the forms have been created

    // --- the set itself ---
    FormularzZestawienie& Wyczysc();
    FormularzZestawienie& WyczyscFormularze();
    bool Zainicjalizowany() const { return !lInicjalizacja; }
    FormularzZestawienie& UstawTrybEksperta(bool lWlacz);
    FormularzZestawienie& PrzelaczDodatkoweSumatory();
    void KopiujDaneAdresowePodatnikaDoMalzonka();
    std::vector<std::string> PobierzTabliceIdFormularzy() const;
    std::string SugerowanaNazwa() const;
    bool CzyJestTX() const { return !cTXUID.empty(); }

    // --- the link to Tobrix (the six texts: identifier, company data folder, the partner's first
    // name, surname, NIP, PESEL) ---
    // Clears the set, links it and marks the taxpayer's return by the company's tables. True.
    bool ZainicjujZintegrowanyZTX(const std::string& cUID, const std::string& cKatalog, const std::string& cImie,
                                  const std::string& cNazwisko, const std::string& cNIP, const std::string& cPESEL);
    // A linked set takes the folder; any other set stays as it is.
    FormularzZestawienie& UaktualnijKatalogDanychDlaTX(const std::string& cKatalog);
    // Fills the returns the link marked from Tobrix's data (through the import). True.
    bool AutomatycznieWypelnijDlaTX(const std::string& cUID, const std::string& cKatalog, const std::string& cImie,
                                    const std::string& cNazwisko, const std::string& cNIP, const std::string& cPESEL);
    // The status code, detail text and description written into the next linked copy.
    FormularzZestawienie& OkreslInformacjeTX(const std::string& cKod = "000", const std::string& cSzczegoly = "");
    // The identifier of a corrected set: "ABC" gives "ABC_1", "A_B_3" gives "A_B_4".
    FormularzZestawienie& NadajKolejnyTXUID();

    // --- finding forms (a nullopt argument matches anything, and so does a value the form does
    // not keep) ---
    FormularzDane* ZnajdzFormularz(std::optional<int> nKto = std::nullopt,
                                   std::optional<std::string> cFormularz = std::nullopt,
                                   std::optional<int> nZalacznikNr = std::nullopt,
                                   std::optional<std::string> cZalacznikDo = std::nullopt) override;
    // The same with untyped arguments as a call by name passes them: nullptr when one has the
    // wrong kind.
    FormularzDane* ZnajdzFormularz(const Tablica& argumenty);
    std::vector<FormularzDane*> WybierzWszystkie(std::optional<int> nKto = std::nullopt,
                                                 std::optional<std::string> cFormularz = std::nullopt,
                                                 std::optional<int> nZalacznikNr = std::nullopt,
                                                 std::optional<std::string> cZalacznikDo = std::nullopt) const;
    // The person under whom the parent return of an attachment is looked for.
    std::optional<int> UstalKtoSkladaDlaZalacznika(std::optional<int> nKto, const std::string& cZalacznikDo) const;
    void AktywizujFormularz(std::optional<int> nKto = std::nullopt, std::optional<std::string> cFormularz = std::nullopt,
                            std::optional<int> nZalacznikNr = std::nullopt,
                            std::optional<std::string> cZalacznikDo = std::nullopt);
    bool JestNumerReferencyjny() const;

    // --- creating, attaching, detaching ---
    // Creates every form the flags and counters ask for; false (nothing done) when the forms exist.
    bool StworzFormularze();
    void StworzFormularz(std::optional<int> nKto = std::nullopt, std::optional<std::string> cFormularz = std::nullopt,
                         std::optional<int> nZalacznikNr = std::nullopt,
                         std::optional<std::string> cZalacznikDo = std::nullopt);
    // Adds a form when the rule table allows it; whether it did shows in the flags and counters.
    void DodajFormularz(std::optional<int> nKto, const std::string& cFormularz,
                        const std::optional<std::string>& cZalacznikDo = std::nullopt);
    // Detaches the first form found with these values. A return takes with it the attachments and
    // the ORD-ZU that belong to it (ask first when FormularzeOdlaczaneZ says they hold data).
    void OdlaczFormularz(std::optional<int> nKto, const std::string& cFormularz,
                         std::optional<int> nZalacznikNr = std::nullopt,
                         const std::optional<std::string>& cZalacznikDo = std::nullopt);
    void OdlaczFormularzWskazany(const FormularzDane& oFD);
    // Every form that OdlaczFormularz with these values would take out of the set, the form
    // itself first; empty when it would detach nothing.
    std::vector<FormularzDane*> FormularzeOdlaczaneZ(std::optional<int> nKto, const std::string& cFormularz,
                                                     std::optional<int> nZalacznikNr = std::nullopt,
                                                     const std::optional<std::string>& cZalacznikDo = std::nullopt);
    // True when a stored value of the form is not empty.
    static bool MaDane(const FormularzDane& oFD);
    FormularzZestawienie& UsunNiemozliweFormularze();

    // --- the e-declarations (one per main return and person that files it) ---
    // The first form whose e-declaration identifier is cNazwaID; nullptr when none is in the set.
    FormularzDane* ZnajdzFormularzEDeklaracji(const std::string& cNazwaID) const;
    // The first entry with the identifier (of the form); nullptr when none.
    InterfejsEDeklaracji* ZnajdzEDeklaracje(const std::string& cNazwaID) const;
    InterfejsEDeklaracji* ZnajdzEDeklaracje(const FormularzDane& oFD) const;
    // Removes every entry with the identifier, each after clearing its form's reference number.
    void UsunEDeklaracje(const std::string& cNazwaID);
    void UsunEDeklaracje(const FormularzDane& oFD);
    // Builds the form's e-declaration in place of the entry with its identifier, or at the end;
    // nullptr changes nothing.
    FormularzZestawienie& StworzEDeklaracje(FormularzDane* oFD);
    // Replaces the list by a full build (reference numbers of the current entries cleared first
    // when lUsunNumery), then opens the taxpayer's main return.
    void StworzEDeklaracjeWszystkie(bool lUsunNumery = true);
    // Marks the entries whose forms now give another document, appends entries for returns that
    // have none; 0 nothing, 1 changed only, 2 appended only, 3 both. Entries keep their sending
    // state; one whose form left the set stays, unmarked.
    int SprawdzZmianyWEDeklaracjachIDodajBrakujace();
    // Recomputes every form in list order, nPrzebiegi times (at least once).
    FormularzZestawienie& ObliczWszystko(int nPrzebiegi = 3);
    // Some entry holds an official receipt.
    bool CzySaUPO() const;
    // The entry's form has left the set: the entry is shown with TEKST_EDEKLARACJA_BEZ_FORMULARZA
    // and may be neither signed nor sent (only removed).
    bool CzyFormularzEDeklaracjiUsuniety(const InterfejsEDeklaracji& oEDek) const;
    bool MoznaPodpisacIWyslac(const InterfejsEDeklaracji& oEDek) const { return !CzyFormularzEDeklaracjiUsuniety(oEDek); }

    // --- printing the whole set ---
    // Every form in one job in the fixed order, the receipts after them when lDrukujUPO; then the
    // taxpayer's main return is opened. Nothing when the printer choice is cancelled.
    void DrukujWszystkieFormularze(bool lDrukujUPO = false);
    // Opens the taxpayer's first of PIT-36, PIT-37, PIT-36L (not in a joint set), PIT-28.
    void UruchomPodstawowy();

    // --- child relief ---
    static WierszDzieci PustyWierszDzieci() { return WierszDzieci(); }
    FormularzZestawienie& UstalLiczbeDzieci(int n);
    FormularzZestawienie& ObliczOdliczeniaDzieci();
    // On a working copy of the rows; the totals go into aWyniki when given.
    FormularzZestawienie& ObliczOdliczeniaDzieci(std::vector<WierszDzieci>& aWiersze, WynikiUlgiNaDzieci* aWyniki);

    // --- the set record ---
    // The record as one byte string; for a linked copy without the e-declarations' authorization
    // data.
    std::string Eksportuj(bool lBezDanychAutoryzujacych = false) const;
    // Reads a record into this freshly cleared set; false when it was refused. Either way
    // cInfoImportowania holds the text for the user and lWczytanyZStarszychLat is set.
    bool Importuj(const Wartosc& dane, const std::string& cPlik);
    // Reads the 60 personal texts, taxpayer's fields 1-30 then the spouse's.
    static void CzytajDaneOsobowe(FKBINEKSPORT& oOdczyt, int nWersja, ParaOsob<WierszDanychOsobowych>& aDane);
    // The personal data and children of the second value of a .pit file: a set record, or the
    // array layout of old generations. Throws BladWykonania for a value that is neither.
    static DaneOsoboweZZestawu ImportujDaneOsobowe(const Wartosc& dane);

    // Forms that left the set stay valid objects while the set lives: a caller may still hold one.
    size_t LiczbaOdlaczonych() const { return aOdlaczone_.size(); }

private:
    void UstawLaczeTX(const std::string& cUID, const std::string& cKatalog, const std::string& cImie,
                      const std::string& cNazwisko, const std::string& cNIP, const std::string& cPESEL);
    // The partner matched by name alone whom the user confirmed; 0 when none.
    long nPotwierdzonyWspolnikTX_ = 0;
    void UsunZListy(FormularzDane* oFD);
    void Odlacz(FormularzDane* oFD, std::optional<int> nKto, const std::string& cFormularz,
                const std::optional<std::string>& cZalacznikDo);
    std::vector<std::shared_ptr<FormularzDane>> aOdlaczone_;
};

// How an e-declaration whose form has left the set is marked in the list of e-declarations.
inline constexpr const char* TEKST_EDEKLARACJA_BEZ_FORMULARZA = "formularz usunięty z zestawienia";

// How the e-declarations travel in the set record. The e-declaration model fills these in; until
// then the record holds none and the ones read are dropped.
struct SerializatorEDeklaracji {
    std::function<std::string(const InterfejsEDeklaracji&)> Zapisz; // the XML text, without its form link
    // The object again; nullptr when the text does not give one.
    std::function<std::shared_ptr<InterfejsEDeklaracji>(const std::string&)> Odczytaj;
    // The same text for a linked copy: without the authorization data of a signature (Zapisz
    // serves when this is not filled in).
    std::function<std::string(const InterfejsEDeklaracji&)> ZapiszBezDanychAutoryzujacych;
    // Puts the sending reference number and status back into the e-declaration's form.
    std::function<void(InterfejsEDeklaracji&)> UzupelnijNumerReferencyjny;
};
void UstawSerializatorEDeklaracji(SerializatorEDeklaracji s);

// A set file of another tax year goes to that year's program when it is installed: it is started
// with the program folder and the file as its arguments (no shell), and this program ends. The
// stand-in lets tests see the hand-over instead. Returns false when the program could not start.
using PrzekazanieInnemuRokowi = std::function<bool(const std::string& cProgram, const std::vector<std::string>& aArgumenty)>;
void UstawPrzekazanieInnemuRokowi(PrzekazanieInnemuRokowi f);
// The program of a tax year in the program folder.
std::string ProgramRoku(const std::string& cRok);

// The open set: owned here, reached by the forms through oAktywneZestawienie. Replacing it
// destroys the previous set and forgets its active form.
FormularzZestawienie* AktywneZestawienie();
void UstawAktywneZestawienie(std::unique_ptr<FormularzZestawienie> oZestaw);
std::unique_ptr<FormularzZestawienie> ZabierzAktywneZestawienie();
