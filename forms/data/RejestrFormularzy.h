#pragma once
// The form registry: one entry per form code with its kind number, its family of functions and
// its e-declaration factory. Every dispatch by form code or by kind goes through it; each form
// module registers its own entry when the program starts.

#include "platform/runtime/Lista1.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormularzDane;
class FormularzZestawienieBaza;
class Wartosc;
class Formularz;
class FKGrupaZakladek;
class KanwaStrony;
class InterfejsEDeklaracji;

// What FormularzDane's constructor sets after the form's initialiser has run (the initialiser
// must not rely on these members).
enum PoInicjalizacji : unsigned {
    UstawNrZalacznika = 1u << 0,      // nZalacznikNr from the constructor argument
    UstawZalacznikDo = 1u << 1,       // cZalacznikDo from the constructor argument
    BezOsoby = 1u << 2,               // nSklada := nil (the set decides the person)
    PusteInfo = 1u << 3,              // cInfo := empty text
    ZalacznikDoPrzedInicjalizacja = 1u << 4, // cZalacznikDo set before the initialiser runs
};

// One page of a form: its builder, its static painter (Tlo) and its change function (Zmiana).
struct StronaFormularza {
    std::function<void(Formularz&)> Zrob;
    std::function<void(Formularz&)> Rysuj;
    std::function<void(int nStrona, int nPole, FKGrupaZakladek* Z, bool lWymus)> Zmiana;
};

// The summing sheets of a form (or of a calculator kind shared by several forms): the builder
// of a sheet for a field with a sheet number, its cell-change and close handlers, and, for the
// calculator kinds only, their own painting over the grey sheet.
struct SumatoryFormularza {
    // nullptr: the form has no sheet of kind nTyp.
    std::function<std::shared_ptr<Formularz>(int nTyp, int nStrona, int nPole)> Zrob;
    std::function<void(Formularz& oSum, int nPole)> Zmiana;
    // Takes the sheet's values into the form; returns the field of the page under it to enter.
    std::function<int(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz)> Zakoncz;
    std::function<void(Formularz& oSum, int nTyp)> Rysuj;
};

// How many forms of one kind a set holds.
enum class Trzymanie {
    RazNaZestaw,          // one per set, without a person
    RazNaOsobe,           // one per person (the returns and declarations, some attachments)
    RazNaOsobeIRodzica,   // one per person and parent return
    KopieNaOsobeIRodzica, // numbered copies per person and parent return
    KopieNaOsobe,         // numbered copies per person
};

// When a form of one kind is the spouses' joint form.
enum class Wspolnosc {
    Nigdy,
    Zawsze,                 // the kinds held once per set
    GdyMalzonkowieWspolnie, // when the set's nSklada is 2
};

// A note printed above the grid of one kind of the form's summing sheets: its lines from the top,
// 25 units apart, the first 35 below the grid's top (below its lower edge when lPodSiatka).
struct NotatkaSumatora {
    int nTypSum = 0;
    double nSzerokosc = 930;
    bool lPodSiatka = false;
    std::vector<std::string> aLinie;
};

// The grid painted under the fields of one kind of the form's own summing sheets.
enum class SiatkaSumatora {
    Brak,
    Ogolna,       // the general grid: names on the left, one column per summed value
    OgolnaMala,   // the small general grid
    TekstNaOsobe, // one text line per person
};

struct WpisFormularza {
    std::string cKod;      // the form code, upper case
    int nRodzaj = 0;       // the kind TypFormularza takes while the form is open
    unsigned nPoInicjalizacji = 0;
    // Main returns and declarations build their whole e-declaration; attachments only name theirs.
    bool lEDeklaracjaGlowna = false;

    // ---- what the set and the generic layers know of the kind
    std::string cNazwa;                 // the name for the user
    bool lOsobaWlasna = true;           // false: the set decides whose form it is
    Wspolnosc nWspolnie = Wspolnosc::Nigdy;
    Trzymanie nTrzymanie = Trzymanie::RazNaOsobe;
    // The parent returns a form of the kind may belong to, in the set's order; empty for a kind
    // that keeps no parent code.
    std::vector<std::string> aRodzice;
    // In a joint set, the parent of this return's attachments is looked up under the taxpayer.
    bool lZalacznikiUPodatnikaGdyWspolnie = false;
    // The return that locks the form once it has a reference number: the form's own parent code,
    // else the fixed return below, else the return the set chose (nothing chosen: "").
    std::string cRodzicNumeru;
    std::function<std::string(const FormularzZestawienieBaza&, int nOsoba)> RodzicNumeruWZestawie;
    // Of a return: the position that holds its reference number.
    int nPozycjaNumeruReferencyjnego = 2;
    // Per person (element 1 the taxpayer), the copy opened last (KtorySklada...); and the return
    // that copy belongs to (DoKtoregoSklada...). Both nullptr for a kind that keeps neither.
    Lista1<int>* pKtorySklada = nullptr;
    Wartosc* pDoKtoregoSklada = nullptr;
    std::vector<NotatkaSumatora> aNotatkiSumatorow;
    // The grid of each kind of the form's sheets (none: no grid), and the column width of its
    // general grid.
    std::function<SiatkaSumatora(int nTypSum)> SiatkaSumatorow;
    double nSzerokoscKolumnySumatora = 350;

    // Of a return: whether its data shows income from a business of its own (the higher IKZE
    // limit of PIT/O); empty for a return that cannot tell.
    std::function<bool(const FormularzDane&)> DochodZDzialalnosci;

    std::function<void(FormularzDane&)> InicjalizujFormularzDane;
    std::function<void(FormularzDane&, int nPoz, int nSub, bool lUzupelniaj)> ObliczFormularzDane;
    // Opens the form again for the person, return and copy that the framework's globals hold.
    std::function<void()> Uruchom;
    std::vector<StronaFormularza> aStrony;
    std::function<void()> Uzupelnij;          // UZUPELNIJ<code>, after the form was opened
    std::function<bool()> SprawdzFormularz;   // the check before printing
    // A new e-declaration for the form's data; nullptr when the form has none.
    std::function<std::shared_ptr<InterfejsEDeklaracji>(FormularzDane&)> StworzEDeklaracje;
    // The form's own summing sheets (all kinds below 96), chosen while the form is open.
    SumatoryFormularza Sumatory;
};

// The kind, post-initialisation rule and e-declaration role of one of the program's form codes,
// with empty functions for the module to fill in; nullptr for a code the program does not know.
const WpisFormularza* WpisStandardowy(const std::string& cKod);

// The facts of a kind: the registered entry of the code, else its standard entry; nullptr for a
// code the program does not know. The same by kind number.
const WpisFormularza* WpisRodzaju(const std::string& cKod);
const WpisFormularza* WpisRodzajuWgNumeru(int nRodzaj);
// Every kind's copy opened last back to the first, and its return back to nil (FORMULARZEINIT).
void PrzywrocOtwarteKopie();

// Registers (or replaces) the entry of its code.
void RejestrujFormularz(WpisFormularza wpis);
void WyrejestrujFormularz(const std::string& cKod);
// The entry of a code (compared exactly), or of a kind; nullptr when not registered.
const WpisFormularza* ZnajdzWpisFormularza(const std::string& cKod);
const WpisFormularza* ZnajdzWpisFormularzaWgRodzaju(int nRodzaj);
std::vector<std::string> ZarejestrowaneFormularze();
