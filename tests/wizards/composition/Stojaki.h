#pragma once
// Recording stand-ins for the forms the composition wizards open and refresh: each opening makes
// the form the open one (the set's data, its kind) and is written down as
// "PITO 1 2 #1": code, person digit, the argument naming the return, copy.

#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "platform/runtime/Wartosc.h"
#include "set/FormularzZestawienie.h"

#include <string>
#include <vector>

class StojakiFormularzy {
public:
    StojakiFormularzy() {
        for (const char* kod : Kody) {
            WpisFormularza w = *WpisStandardowy(kod);
            w.Uruchom = [this, kod, pk = w.pKtorySklada, pd = w.pDoKtoregoSklada, rodzaj = w.nRodzaj] {
                std::string s = std::string(kod) + " " + std::to_string(KtoSklada);
                if (pd) s += " " + (pd->JestLiczba() ? std::to_string(static_cast<int>(pd->Liczba())) : std::string("-"));
                const int kopia = pk ? (*pk)[KtoSklada + 1] : 1;
                if (pk) s += " #" + std::to_string(kopia);
                otwarte.push_back(s);
                FormularzZestawienie* z = AktywneZestawienie();
                z->AktywizujFormularz(KtoSklada + 1, kod, pk ? std::optional<int>(kopia) : std::nullopt);
                if (!oAktywnyFormularzDane) z->AktywizujFormularz(std::nullopt, kod);
                TypFormularza = rodzaj;
                JestFormularz = oAktywnyFormularzDane != nullptr;
            };
            w.Uzupelnij = [this, kod] { otwarte.push_back(std::string("UZUPELNIJ") + kod); };
            RejestrujFormularz(std::move(w));
        }
    }
    ~StojakiFormularzy() {
        for (const char* kod : Kody) WyrejestrujFormularz(kod);
        JestFormularz = false;
        oAktywnyFormularzDane = nullptr;
    }
    // Opens a form as the forms tree would.
    void Otworz(const char* kod, int nKto, std::optional<int> nArgument = std::nullopt, int nKopia = 1) {
        const WpisFormularza* w = ZnajdzWpisFormularza(kod);
        KtoSklada = nKto;
        if (w->pKtorySklada) (*w->pKtorySklada)[nKto + 1] = nKopia;
        if (w->pDoKtoregoSklada) *w->pDoKtoregoSklada = nArgument ? Wartosc(*nArgument) : Wartosc();
        w->Uruchom();
        otwarte.clear();
    }
    std::vector<std::string> otwarte;

    static constexpr const char* Kody[] = {"PIT28", "PIT28B", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39",
                                           "DSF1",  "PITD",   "PIT2K", "PITO",   "PITM",  "PITB",  "PITBR",
                                           "PITIP", "PITMIT", "PITDS", "PITZ",   "PITZG", "ORDZU"};
};
