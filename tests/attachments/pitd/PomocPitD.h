#pragma once
// A set for the PIT/D tests: PIT-37 and PIT/D registered as the program registers them, small
// stand-ins for PIT-36 and PIT-28 (positions only), dialogs scripted.

#include "tests/forms/data/FormularzZastepczy.h"

#include "attachments/pitd/PitD.h"
#include "app/globalne/GlobalneFormularzy.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "platform/testing/DialogiTestowe.h"
#include "returns/pit37/Pit37.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

#include <string>

class PitDTest : public ::testing::Test {
public:
    FormularzZestawienie z;

    void SetUp() override {
        Rejestracja_pit37();
        Rejestracja_pitd();
        for (const char* kod : {"PIT36", "PIT28"}) RejestrujFormularzZastepczy(kod);
        POKAZUJ_INFORMACJE = false;
        DialogiTestu().Wyczysc();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        Zalaczniki() = {};
        for (const char* kod : {"PIT36", "PIT28", "PITD", "PIT37"}) WyrejestrujFormularz(kod);
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
    }

    // nSklada with the returns named per person ("PIT37", "PIT28", "PIT36"), and the PIT/D
    // carried by return nGdzie (1 PIT-28, 2 PIT-36, 3 PIT-37) of nKogo.
    void Zestaw(int nSklada, std::vector<std::string> podatnik, std::vector<std::string> malzonek = {},
                int nKogo = 1, int nGdzie = 3) {
        z.nSklada = nSklada;
        z.lInicjalizacja = false;
        for (const auto& k : podatnik) z.DodajFormularz(1, k);
        for (const auto& k : malzonek) z.DodajFormularz(2, k);
        z.DodajFormularz(std::nullopt, "PITD");
        z.nPitDKogo = nKogo;
        z.nPitDGdzie = nGdzie;
    }
    FormularzDane& D() { return *z.ZnajdzFormularz(std::nullopt, std::string("PITD")); }
    FormularzDane& Zwrot(int kto, const std::string& kod = "PIT37") { return *z.ZnajdzFormularz(kto, kod); }
    // Typed into position p and committed as the page commits it.
    void Wpisz(int p, double kwota, int sub = 1) {
        D().PSub(p, sub, kwota);
        D().Oblicz(p, sub);
    }
};
