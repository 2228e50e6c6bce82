#include "wizards/composition/ObslugaSkladu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "setfile/MenuZestawu.h"

namespace sklad {

void ZamknijOtwarty() {
    if (!JestFormularz) return;
    ZakonczenieFormularza();
    if (ZFormularz) ZFormularz->usunWszystkie();
}

void PrzebudujMenu() { UslugaJesliJest(NazwyUslug::SerializatorStworzMenu); }

bool Otworz(const std::string& cKod, const std::string& cFunkcja, std::optional<int> nKto,
            std::optional<int> nArgument, int nKopia) {
    ZamknijOtwarty();
    if (nKopia <= 1) return UruchomFormularzZestawu(cKod, cFunkcja, nKto, nArgument);
    // A later copy: the same opening, with the copy set before the form is shown.
    const WpisFormularza* w = ZnajdzWpisFormularza(cKod);
    if (!w || !w->Uruchom) return UruchomFormularzZestawu(cKod, cFunkcja, nKto, nArgument);
    if (nKto) KtoSklada = *nKto;
    if (w->pKtorySklada && nKto) (*w->pKtorySklada)[*nKto + 1] = nKopia;
    if (w->pDoKtoregoSklada) *w->pDoKtoregoSklada = nArgument ? Wartosc(*nArgument) : Wartosc();
    w->Uruchom();
    return true;
}

void Odswiez(const std::string& cKod) {
    const WpisFormularza* w = ZnajdzWpisFormularza(cKod);
    if (w && w->Uzupelnij && JestFormularz) w->Uzupelnij();
}

} // namespace sklad
