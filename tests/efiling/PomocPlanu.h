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
    void sprawdz() override { kroki.push_back("sprawdz"); }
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

class PlanTest : public ::testing::Test {
protected:
    ZestawPlanu z;
    void SetUp() override {
        DialogiTestu().Wyczysc();
        oAktywneZestawienie = &z;
    }
    void TearDown() override { oAktywneZestawienie = nullptr; }
    EDeklaracja& Dodaj(std::shared_ptr<EDeklaracja> e) {
        z.aEDeklaracje.push_back(e);
        return *e;
    }
    EDeklaracja& Na(size_t n) { return dynamic_cast<EDeklaracja&>(*z.aEDeklaracje[n - 1]); }
};
