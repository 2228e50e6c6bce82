// The set object: clearing, the switches passed on to every form, the address copy, the list of
// codes present, the suggested name, and the open set.

#include "set/FormularzZestawienie.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/runtime/Tekst.h"

#include <algorithm>

// A new set starts in exactly the state that Wyczysc gives a cleared one.
FormularzZestawienie::FormularzZestawienie() { Wyczysc(); }

FormularzZestawienie::~FormularzZestawienie() {
    // The global pointer to the open set is reset only when it points here, so destroying any
    // other set leaves it alone.
    if (oAktywneZestawienie == this) oAktywneZestawienie = nullptr;
}

FormularzZestawienie& FormularzZestawienie::Wyczysc() {
    // The forms are dropped, not cleared; a caller may still hold one, so they live on detached.
    for (auto& f : aFormularzDane) aOdlaczone_.push_back(std::move(f));
    aFormularzDane.clear();
    // This re-arms StworzFormularze, which builds the forms from the flags and counters only once
    // after each clearing.
    lInicjalizacja = true;
    aEDeklaracje.clear();
    aPit11 = {};
    aDzieci.clear();
    aDzieciUZ = {};
    aDaneOsobowe = {};
    for (int i = 1; i <= 2; ++i) aDaneOsobowe[i][14] = "0";
    cRok = "2024";
    for (std::string* t : {&cTXUID, &cTXKodInformacji, &cTXOpis, &cTXInformacjaSzczegolowa, &cTXKatalogDanych,
                           &cTXWspolnikImie, &cTXWspolnikNazwisko, &cTXWspolnikNIP, &cTXWspolnikPESEL,
                           &cInfoImportowania, &cTXKatalogZPolozenia})
        t->clear();
    lWczytanyZStarszychLat = false;
    nPotwierdzonyWspolnikTX_ = 0;
    lTrybEksperta = false;
    lDodatkoweSumatory = false;
    nSklada = 1;
    nOpcjaWspolnegoRozliczania = 1;
    lWychowujeSamotnieDzieci = false;
    lPitD = false;
    nPitDKogo = 1;
    nPitDGdzie = 1;
    lPit2K = false;
    for (ParaOsob<bool>* l : {&lPit28, &lPit36, &lPit36L, &lPit37, &lPit28TX, &lPit36TX, &lPit36LTX, &lPit36PitZ,
                              &lPit36LPitZ, &lPit36PitIP, &lPit36LPitIP, &lPitM, &lPit38, &lPit39, &lPit28OrdZU,
                              &lPit36OrdZU, &lPit36LOrdZU, &lPit37OrdZU, &lPit38OrdZU, &lPit39OrdZU, &lDsf1OrdZU,
                              &lDsf1})
        *l = {};
    for (ParaOsob<int>* n : {&nPit36PitB, &nPit36LPitB, &nPit36PitBR, &nPit36LPitBR, &nPit36PitMIT, &nPit36LPitMIT,
                             &nPit36PitDS, &nPit36LPitDS, &nPit36PitO, &nPit36LPitO, &nPit37PitO, &nPit28PitO,
                             &nPit28Pit28B, &nPit36Opcja, &nPitZG})
        *n = {};
    nPitZGGdzie = {0, 0};
    return *this;
}

// Unlike Wyczysc, this keeps every form, flag and counter and empties only the forms' contents and
// the set's lists.
FormularzZestawienie& FormularzZestawienie::WyczyscFormularze() {
    for (auto& f : aFormularzDane) f->Wyczysc();
    aEDeklaracje.clear();
    aPit11 = {};
    aDzieci.clear();
    aDzieciUZ = {};
    return *this;
}

FormularzZestawienie& FormularzZestawienie::UstawTrybEksperta(bool lWlacz) {
    lTrybEksperta = lWlacz;
    for (auto& f : aFormularzDane) f->UstawTrybEksperta(lWlacz);
    return *this;
}

FormularzZestawienie& FormularzZestawienie::PrzelaczDodatkoweSumatory() {
    lDodatkoweSumatory = !lDodatkoweSumatory;
    // Each form is told the new value, so the set and its forms stay in step after the toggle.
    for (auto& f : aFormularzDane) f->ZmienionoDodatkoweSumatory(lDodatkoweSumatory);
    return *this;
}

void FormularzZestawienie::KopiujDaneAdresowePodatnikaDoMalzonka() {
    // Overwrites positions 15 through 25 inclusive of the second person with the first person's
    // values; other positions are untouched.
    for (int i = 15; i <= 25; ++i) aDaneOsobowe[2][i] = aDaneOsobowe[1][i];
}

// Codes come out once each, in the order of their first form; for example, forms PIT36, PITB, PITB
// give {PIT36, PITB}.
std::vector<std::string> FormularzZestawienie::PobierzTabliceIdFormularzy() const {
    std::vector<std::string> kody;
    for (const auto& f : aFormularzDane)
        if (std::find(kody.begin(), kody.end(), f->cFormularz) == kody.end()) kody.push_back(f->cFormularz);
    return kody;
}

// With fields 3 and 4 of person 1 empty in a single set, n is " ", which trims to empty, so the
// default name is returned.
std::string FormularzZestawienie::SugerowanaNazwa() const {
    std::string n = aDaneOsobowe[1][3] + " " + aDaneOsobowe[1][4];
    if (nSklada != 1) n += " " + aDaneOsobowe[2][3] + " " + aDaneOsobowe[2][4];
    if (ALLTRIM(n).empty()) return "Zestawienie roczne 2024";
    return n + " 2024";
}

bool FormularzZestawienie::MaDane(const FormularzDane& oFD) {
    // True as soon as any value of any field has content; a form with no fields counts as empty.
    for (const auto& p : oFD.aPole)
        for (const auto& w : p)
            if (!w.cZawartosc.empty()) return true;
    return false;
}

// ---------------------------------------------------------------- the open set

namespace {
std::unique_ptr<FormularzZestawienie>& Aktywne() {
    // This static owns the open set; the global oAktywneZestawienie only mirrors its address.
    static std::unique_ptr<FormularzZestawienie> z;
    return z;
}
} // namespace

FormularzZestawienie* AktywneZestawienie() { return Aktywne().get(); }

void UstawAktywneZestawienie(std::unique_ptr<FormularzZestawienie> oZestaw) {
    // The old set is held until the end of the call so its address can still be compared below; it
    // is destroyed on return, after the global pointer already names the new set.
    std::unique_ptr<FormularzZestawienie> stare = std::move(Aktywne());
    Aktywne() = std::move(oZestaw);
    oAktywneZestawienie = Aktywne().get();
    if (stare && oAktywnyFormularzDane && oAktywnyFormularzDane->Zestawienie() == stare.get())
        oAktywnyFormularzDane = nullptr;
}

// Ownership passes to the caller, and both global pointers stop referring to the set or its active
// form.
std::unique_ptr<FormularzZestawienie> ZabierzAktywneZestawienie() {
    std::unique_ptr<FormularzZestawienie> z = std::move(Aktywne());
    oAktywneZestawienie = nullptr;
    if (z && oAktywnyFormularzDane && oAktywnyFormularzDane->Zestawienie() == z.get()) oAktywnyFormularzDane = nullptr;
    return z;
}
