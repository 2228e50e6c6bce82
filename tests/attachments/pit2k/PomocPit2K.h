#pragma once
// A set for the PIT-2K tests: PIT-37, PIT/D and PIT-2K registered as the program registers them,
// the persons' rows filled, dialogs scripted.

#include "attachments/pit2k/Pit2K.h"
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
#include <vector>

class Pit2KTest : public ::testing::Test {
public:
    FormularzZestawienie z;
    WierszDanychOsobowych podatnik, malzonek;

    void SetUp() override {
        Rejestracja_pit37();
        Rejestracja_pitd();
        Rejestracja_pit2k();
        POKAZUJ_INFORMACJE = false;
        DialogiTestu().Wyczysc();
        oAktywneZestawienie = &z;
        podatnik[1] = "5260001246";
        podatnik[3] = "Kowalski";
        podatnik[4] = "Jan";
        podatnik[8] = "15031980";
        podatnik[13] = "80031512349";
        podatnik[14] = "1";
        malzonek[3] = "Kowalska";
        malzonek[4] = "Anna";
        malzonek[8] = "02071985";
        malzonek[13] = "85070212348";
        malzonek[14] = "1";
    }
    void TearDown() override {
        Zalaczniki() = {};
        for (const char* kod : {"PIT2K", "PITD", "PIT37"}) WyrejestrujFormularz(kod);
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
        POKAZUJ_INFORMACJE = false;
    }

    // nSklada with a PIT-37 each, the PIT/D carried by the PIT-37 of nKogo, and the PIT-2K.
    void Zestaw(int nSklada, int nKogo = 1) {
        z.aFormularzDane.clear();
        z.lPitD = z.lPit2K = false;
        z.lPit37 = {};
        z.nSklada = nSklada;
        z.lInicjalizacja = false;
        z.aDaneOsobowe[1] = podatnik;
        // A set of one person keeps no spouse's row of its own.
        z.aDaneOsobowe[2] = nSklada == 1 ? WierszDanychOsobowych{} : malzonek;
        z.DodajFormularz(1, "PIT37");
        if (nSklada == 3) z.DodajFormularz(2, "PIT37");
        z.DodajFormularz(std::nullopt, "PITD");
        z.DodajFormularz(std::nullopt, "PIT2K");
        z.nPitDKogo = nKogo;
        z.nPitDGdzie = 3;
    }
    FormularzDane& K() { return *z.ZnajdzFormularz(std::nullopt, std::string("PIT2K")); }
    FormularzDane& PitDDane() { return *z.ZnajdzFormularz(std::nullopt, std::string("PITD")); }
    FormularzDane& Zwrot(int kto) { return *z.ZnajdzFormularz(kto, std::string("PIT37")); }
};
