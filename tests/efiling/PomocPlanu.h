#pragma once
// Fixtures of the plan window's tests: a set open with e-declarations of the test's making, and
// the plan window with the steps of the other windows (signing, sending, printing) replaced by a
// record of what the buttons started.

#include "edeclaration/EDeklaracja.h"
#include "efiling/PlanEDeklaracji.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/core/OknoModalne.h"
#include "platform/core/PasekPrzyciskow.h"
#include "platform/core/PoleRozwiniete.h"
#include "platform/testing/DialogiTestowe.h"
#include "set/FormularzZestawienie.h"
#include "tests/forms/data/PomocDanych.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PlanTestowy : public PlanEDeklaracji {
public:
    std::vector<std::string> kroki;
    // What the signing window does in the test (nothing unless set).
    std::function<void(PlanTestowy&)> podpis;

    void OknoPodpisu() override {
        kroki.push_back("OknoPodpisu");
        if (podpis) podpis(*this);
    }
    void zapiszWybor() override { kroki.push_back("zapiszWybor"); }
    void OknoWysylki() override { kroki.push_back("OknoWysylki"); }
    void wyslij() override { kroki.push_back("wyslij"); }
    void sprawdz(int) override { kroki.push_back("sprawdz"); }
    void wydrukujPotwierdzenie() override { kroki.push_back("wydrukujPotwierdzenie"); }

    std::string Wiersz(int n) const { return oLista->getItem(n); }
    std::string Podpis() const { return oPrzyciskWielofunkcyjny->caption(); }
    int Wybrany() const {
        auto w = oLista->getData();
        return w.empty() ? 0 : w.front();
    }
};

// An e-declaration with a name and a sending state only.
inline std::shared_ptr<EDeklaracja> EDeklaracjaTestowa(const std::string& cNazwa, int nStatus = 0, int nTypPodpisu = 0) {
    auto e = std::make_shared<EDeklaracja>();
    e->UstalNazwe(cNazwa, cNazwa);
    e->UstalNazweID(cNazwa);
    e->oWysylka->nStatus = nStatus;
    e->oWysylka->nTypPodpisu = nTypPodpisu;
    return e;
}

class ZestawPlanu : public FormularzZestawienie {
public:
    ZestawPlanu() { lInicjalizacja = false; }
};

// A set whose e-declarations are the test's own, each with a form of its own in the set (a small
// test form that builds none), so the opening's change check keeps them as they are.
class PlanTest : public ::testing::Test {
protected:
    FormularzTestowy formularz{"PIT38", Pozycje({1})};
    ZestawPlanu z;
    void SetUp() override {
        DialogiTestu().Wyczysc();
        oAktywneZestawienie = &z;
    }
    void TearDown() override { oAktywneZestawienie = nullptr; }
    EDeklaracja& Dodaj(std::shared_ptr<EDeklaracja> e, bool lZFormularzem = true) {
        if (lZFormularzem) {
            const int nr = static_cast<int>(z.aFormularzDane.size()) + 1;
            z.aFormularzDane.push_back(std::make_shared<FormularzDane>(&z, 1, "PIT38", nr));
            e->UstalNazweID(z.aFormularzDane.back()->PobierzNazweIDEDeklaracji());
        }
        z.aEDeklaracje.push_back(e);
        return *e;
    }
    EDeklaracja& Na(size_t n) { return dynamic_cast<EDeklaracja&>(*z.aEDeklaracje[n - 1]); }
};
