// Who files a form, how it is named for the user, the identifier of its e-declaration in the set
// and the e-declaration class that writes it.

#include "forms/data/FormularzDane.h"

#include "forms/data/InterfejsEDeklaracji.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"

namespace {
// False for an unknown code, so forms without an entry keep their own person.
bool BezOsobyWlasnej(const std::string& kod) {
    const WpisFormularza* w = WpisRodzaju(kod);
    return w && !w->lOsobaWlasna;
}
std::string Liczba(int n) { return StrTrim(n); }
} // namespace

// Set-wide kinds take the set's nPitDKogo, or 1 without a set; the others use their own nSklada,
// with nil counting as 1.
int FormularzDane::KtoSklada() const {
    if (BezOsobyWlasnej(cFormularz)) return oFormularzZestawienie ? oFormularzZestawienie->nPitDKogo : 1;
    return nSklada.value_or(1);
}

bool FormularzDane::CzySkladanyWspolnie() const {
    return oFormularzZestawienie && oFormularzZestawienie->CzySkladanyWspolnie(cFormularz);
}

// Example: a Pit/B copy with nSklada 2 in a set with nSklada 3 (not joint), attachment 1 to
// "PIT36" gives "Pit/B małżonka załącznik nr 1 do PIT36". A single-person set adds no person
// suffix.
std::string FormularzDane::PobierzNazweDeklaracjiPrzyjazna() const {
    std::string n = FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(cFormularz);
    const int skladaZestaw = oFormularzZestawienie ? oFormularzZestawienie->nSklada : 1;
    if (skladaZestaw != 1 && !CzySkladanyWspolnie()) n += nSklada == 1 ? " podatnika" : " małżonka";
    if (nZalacznikNr) n += " załącznik nr " + Liczba(*nZalacznikNr);
    if (cZalacznikDo && !cZalacznikDo->empty()) n += " do " + RTRIM(*cZalacznikDo);
    return n;
}

std::string FormularzDane::PobierzNazweDeklaracjiPrzyjaznaKrotka() const {
    return FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(cFormularz);
}

// Built from the code rather than the user name. Example: "PITB 2 zal.1 do PIT36"; a form without
// nSklada starts with just its code.
std::string FormularzDane::PobierzNazweIDEDeklaracji() const {
    std::string n = nSklada ? cFormularz + " " + Liczba(*nSklada) : cFormularz;
    if (nZalacznikNr) n += " zal." + Liczba(*nZalacznikNr);
    if (cZalacznikDo && !cZalacznikDo->empty()) n += " do " + RTRIM(*cZalacznikDo);
    return n;
}

// A missing entry, a missing factory and a factory returning nullptr all report the same failure
// and return nullptr. Main forms then get their full name and ID; attachments get the short name
// in both places.
std::shared_ptr<InterfejsEDeklaracji> FormularzDane::StworzEDeklaracje() {
    if (Diagnostyka().wlaczona()) Diagnostyka().trace("FormularzDane:StworzEDeklaracje");
    const std::string pelna = PobierzNazweDeklaracjiPrzyjazna();
    const std::string krotka = PobierzNazweDeklaracjiPrzyjaznaKrotka();
    const std::string id = PobierzNazweIDEDeklaracji();
    const WpisFormularza* wpis = ZnajdzWpisFormularza(cFormularz);
    if (!wpis || !wpis->StworzEDeklaracje) {
        NIEPOWODZENIE("Brak e-deklaracji dla " + cFormularz);
        return nullptr;
    }
    const bool glowna = wpis->lEDeklaracjaGlowna;
    // The factory is copied out of the registry entry before it runs, so the call does not go
    // through the entry itself.
    auto fabryka = wpis->StworzEDeklaracje;
    std::shared_ptr<InterfejsEDeklaracji> e = fabryka(*this);
    if (!e) {
        NIEPOWODZENIE("Brak e-deklaracji dla " + cFormularz);
        return nullptr;
    }
    if (glowna)
        e->StworzWszystko(pelna, id);
    else
        e->UstalNazwe(krotka, krotka);
    return e;
}
