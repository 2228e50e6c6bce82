#pragma once
// A set for the PIT-37 tests: who files, the persons' data, the child relief and the attachment
// counters as the set of forms keeps them, and its PIT-37s built through the form registry.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/input/Wejscie.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/testing/DialogiTestowe.h"
#include "returns/pit37/Pit37.h"
#include "sections/UslugiZalacznikow.h"
#include "tests/forms/page/FormularzNaEkranie.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A set whose forms exist, with the PIT-37s (and PIT/O markers) a test adds.
class ZestawPit37 : public FormularzZestawienie {
public:
    ZestawPit37() { lInicjalizacja = false; }
    FormularzDane& Dodaj(int kto, const std::string& kod = "PIT37", std::optional<int> nr = std::nullopt,
                         std::optional<std::string> doKodu = std::nullopt) {
        aFormularzDane.push_back(std::make_shared<FormularzDane>(this, kto, kod, nr, doKodu));
        return *aFormularzDane.back();
    }
    std::string DanaOsobowa(int o, int e) const { return aDaneOsobowe[o][e]; }
    void UstawDanaOsobowa(int o, int e, const std::string& t) { aDaneOsobowe[o][e] = t; }
};

// The taxpayer of the e-declaration tests: NIP, PESEL, names, birth date and a Polish address.
inline void DaneJanaKowalskiego(ZestawPit37& z) {
    auto& o = z.aDaneOsobowe[1];
    o[1] = "526-000-12-46";
    o[3] = "Kowalski";
    o[4] = "Jan";
    o[8] = "15031980";
    o[13] = "80031512346";
    o[14] = "0";
    o[15] = "MAZOWIECKIE";
    o[16] = "M. ST. WARSZAWA";
    o[17] = "M. ST. WARSZAWA";
    o[18] = "Długa";
    o[19] = "5";
    o[21] = "Warszawa";
    o[22] = "00-950";
}

// PIT-37 registered, a fake PIT/O with its part B and C totals per person, every service
// removed afterwards.
class Pit37Test : public ::testing::Test {
protected:
    std::map<std::pair<int, int>, double> pitO; // (person, part) -> total
    std::vector<bool> ordzu;                    // the correction flags ORD-ZU was asked for

    void SetUp() override {
        Rejestracja_pit37();
        // A PIT/O form of the set is only a marker here: its code need not be registered.
        WpisFormularza w;
        w.cKod = "PITO";
        w.nRodzaj = 98;
        w.InicjalizujFormularzDane = [](FormularzDane& fd) { fd.UstalLiczbePol(1); };
        RejestrujFormularz(std::move(w));
        Zalaczniki().OdliczeniaPitO = [this](FormularzZestawienieBaza&, int o, int c, const std::string&) {
            auto it = pitO.find({o, c});
            return it == pitO.end() ? 0.0 : it->second;
        };
        Zalaczniki().SkladanieOrdZu = [this](FormularzDane&, int, std::optional<bool> k) { ordzu.push_back(k.value_or(false)); };
        POKAZUJ_INFORMACJE = false;
        DialogiTestu().Wyczysc();
    }
    void TearDown() override {
        Zalaczniki() = {};
        WyrejestrujFormularz("PITO");
        WyrejestrujFormularz("PIT37");
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
    }
};

// The page framework ready and the set open, as for a form opened on screen.
class Pit37Otwarty : public Pit37Test {
protected:
    ZestawPit37 z;
    void SetUp() override {
        Pit37Test::SetUp();
        PrzygotujFormularzNaEkranie();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        ZamknijFormularzNaEkranie();
        Pit37Test::TearDown();
    }
};
