/*
 * A gtest fixture for the PIT/O tests that registers PIT-37 and PIT/O, plus three minimal forms
 * (PIT36, PIT36L, PIT28) whose positions are readable only by number. Each test works on the
 * member set `z`, which SetUp makes the active set. Build the set with Zestaw before calling Zwrot
 * or Kopia, because both dereference the lookup result without checking it. TearDown clears the
 * attachments and child limits and unregisters all five forms, so a test may call TearDown then
 * SetUp to start over.
 */
#pragma once
// A set for the PIT/O tests: PIT-37 and PIT/O registered as the program registers them, small
// stand-ins for PIT-36, PIT-36L and PIT-28 (positions only, read by number), dialogs scripted.

#include "attachments/pito/PitO.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "app/globalne/GlobalneFormularzy.h"
#include "forms/input/Wejscie.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/testing/DialogiTestowe.h"
#include "returns/pit37/Pit37.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"
#include "set/UslugiPitO.h"

#include <gtest/gtest.h>

#include <string>

class PitOTest : public ::testing::Test {
public:
    FormularzZestawienie z;
    bool lDzialalnoscPit28 = false;

    void SetUp() override {
        Rejestracja_pit37();
        Rejestracja_pito();
        for (const char* kod : {"PIT36", "PIT36L", "PIT28"}) {
            WpisFormularza w = *WpisStandardowy(kod);
            // Positions 1 to 300 each get one field, so any position number a test uses exists on
            // these minimal forms.
            w.InicjalizujFormularzDane = [](FormularzDane& fd) { fd.UstalLiczbePol(300); for (int p = 1; p <= 300; ++p) fd.DodajPole(p, 1, p, 2, 0); };
            // Only PIT28 reports business income, and it reads the flag on each call, so a test
            // may set lDzialalnoscPit28 after SetUp.
            if (std::string(kod) == "PIT28") w.DochodZDzialalnosci = [this](const FormularzDane&) { return lDzialalnoscPit28; };
            RejestrujFormularz(std::move(w));
        }
        POKAZUJ_INFORMACJE = false;
        DialogiTestu().Wyczysc();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        Zalaczniki() = {};
        UstawLimitNaDzieciPitO({});
        UstawWpisaneOdliczenieZTytuluDzieciPitO({});
        for (const char* kod : {"PIT36", "PIT36L", "PIT28", "PITO", "PIT37"}) WyrejestrujFormularz(kod);
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
    }

    // A set of nSklada with the taxpayer's return (and the spouse's when filed apart) and PIT/O.
    void Zestaw(int nSklada, const std::string& zwrot = "PIT37", bool lPitO = true) {
        z.nSklada = nSklada;
        z.lInicjalizacja = false;
        z.DodajFormularz(1, zwrot);
        if (lPitO) z.DodajFormularz(1, "PITO", zwrot);
    }
    FormularzDane& Zwrot(int kto = 1, const std::string& kod = "PIT37") { return *z.ZnajdzFormularz(kto, kod); }
    FormularzDane& Kopia(int nr = 1, const std::string& kod = "PIT37", int kto = 1) {
        return *z.ZnajdzFormularz(kto, "PITO", nr, kod);
    }
    void Dzieci(int n) {
        // Every row is replaced, so a smaller n drops earlier children, and n = 0 leaves none; the
        // names run Dziecko1 to Dzieckon.
        z.aDzieci.assign(static_cast<size_t>(n), FormularzZestawienie::PustyWierszDzieci());
        for (int i = 0; i < n; ++i) z.aDzieci[static_cast<size_t>(i)].cImie = "Dziecko" + std::to_string(i + 1);
    }
    std::vector<std::string> Powiadomienia() const { return DialogiTestu().Teksty(RodzajDialogu::Powiadomienie); }
};
