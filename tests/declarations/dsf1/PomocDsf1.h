#pragma once
// A set for the DSF-1 tests: its DSF-1s and their ORD-ZU added by the set's own rules, the
// persons' data, DSF-1 and ORD-ZU registered, the forms-tree rebuilds counted.

#include "declarations/dsf1/Dsf1.h"
#include "declarations/ordzu/OrdZu.h"

#include "app/globalne/GlobalneFormularzy.h"
#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "platform/testing/DialogiTestowe.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

#include <string>

class ZestawDsf1 : public FormularzZestawienie {
public:
    explicit ZestawDsf1(int sklada = 1) {
        nSklada = sklada;
        lInicjalizacja = false;
    }
    FormularzDane& Dodaj(int kto) {
        DodajFormularz(kto, Dsf1::Kod);
        return *ZnajdzFormularz(kto, std::string(Dsf1::Kod));
    }
    FormularzDane* OrdZU(int kto) {
        return ZnajdzFormularz(kto, std::string(OrdZu::Kod), std::nullopt, std::string(Dsf1::Kod));
    }
    // A taxpayer with a NIP and a Warsaw address; the spouse only named.
    void Osoby() {
        auto& o = aDaneOsobowe[1];
        o[1] = "526-000-12-46";
        o[2] = "URZĄD SKARBOWY W BOLESŁAWCU";
        o[3] = "KOWALSKI";
        o[4] = "JAN";
        o[8] = "15031980";
        o[13] = "80031512346";
        o[14] = "0";
        o[15] = "MAZOWIECKIE";
        o[16] = "M. ST. WARSZAWA";
        o[17] = "M. ST. WARSZAWA";
        o[18] = "DŁUGA";
        o[19] = "5";
        o[21] = "WARSZAWA";
        o[22] = "00-950";
        aDaneOsobowe[2][3] = "KOWALSKA";
        aDaneOsobowe[2][4] = "ANNA";
    }
};

class Dsf1Test : public ::testing::Test {
protected:
    int menu = 0; // forms tree rebuilds
    void SetUp() override {
        Rejestracja_dsf1();
        Rejestracja_ordzu();
        RejestrujUsluge(NazwyUslug::SerializatorStworzMenu, [this](const Tablica&) {
            ++menu;
            return Wartosc();
        });
        POKAZUJ_INFORMACJE = false;
        DialogiTestu().Wyczysc();
    }
    void TearDown() override {
        UsunUsluge(NazwyUslug::SerializatorStworzMenu);
        Zalaczniki() = {};
        for (const char* k : {Dsf1::Kod, OrdZu::Kod}) WyrejestrujFormularz(k);
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
    }
};
