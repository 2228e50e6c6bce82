#pragma once
// The form registry: one entry per form code with its kind number, its family of functions and
// its e-declaration factory. Every dispatch by form code or by kind goes through it; each form
// module registers its own entry when the program starts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormularzDane;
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

struct WpisFormularza {
    std::string cKod;      // "PIT37"
    int nRodzaj = 0;       // the kind TypFormularza takes while the form is open
    unsigned nPoInicjalizacji = 0;
    // Main returns and DSF-1 build their whole e-declaration; attachments only name theirs.
    bool lEDeklaracjaGlowna = false;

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

// Registers (or replaces) the entry of its code.
void RejestrujFormularz(WpisFormularza wpis);
void WyrejestrujFormularz(const std::string& cKod);
// The entry of a code (compared exactly), or of a kind; nullptr when not registered.
const WpisFormularza* ZnajdzWpisFormularza(const std::string& cKod);
const WpisFormularza* ZnajdzWpisFormularzaWgRodzaju(int nRodzaj);
std::vector<std::string> ZarejestrowaneFormularze();
