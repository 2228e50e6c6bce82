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

const char* const KolejnoscZwrotow[7] = {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"};

int OsobyZwrotu(const std::string& cKod, int nSklada) {
    bool zwrot = false;
    for (const char* k : KolejnoscZwrotow) zwrot = zwrot || cKod == k;
    if (!zwrot || nSklada < 1 || nSklada > 3) return 0;
    if (nSklada == 1) return 1;
    // A joint set's PIT-36 or PIT-37 is the spouses' one return; since 2021 either spouse may
    // also file an own PIT-28 or PIT-36L beside it, joint filing being barred only by the income
    // actually taxed that way.
    if (nSklada == 2 && (cKod == "PIT36" || cKod == "PIT37")) return 1;
    return 2;
}

} // namespace sklad
