#pragma once
// Fixtures of the signing tests: an open set with e-declarations of a person the test chooses,
// built by the real document builder, and the plan window shown with the sending window's step
// replaced by a record.

#include "edeclaration/EDeklaracja.h"
#include "efiling/PlanEDeklaracji.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/core/PoleRozwiniete.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Zegar.h"
#include "platform/testing/DialogiTestowe.h"
#include "set/FormularzZestawienie.h"
#include "tests/forms/data/PomocDanych.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OsobaTestowa {
    std::string cNIP = "1234563218";
    std::string cPESEL = "44051401359";
    std::string cImie = "Jan";
    std::string cNazwisko = "Kowalski";
    std::string cDataUrodzenia = "1944-05-14";
    std::optional<int> nWybor = 0;
};

// PIT-37 (30) of one person, or of no natural person (a subject of any kind).
class EDeklaracjaOsobyTestowa : public EDeklaracja {
public:
    std::optional<OsobaTestowa> osoba;
    EDeklaracja& Stworz() override {
        auto n = std::make_unique<EDeklaracjaNaglowek>();
        n->oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
        n->oKodFormularza->Stworz("PIT-37", "PIT-37 (30)", "", "", "1-0E");
        n->cWariantFormularza = "30";
        n->cRok = "2024";
        n->Stworz();
        oNaglowek = std::move(n);
        if (osoba) {
            auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
            o->cNIP = osoba->cNIP;
            o->cPESEL = osoba->cPESEL;
            o->cImiePierwsze = osoba->cImie;
            o->cNazwisko = osoba->cNazwisko;
            o->cDataUrodzenia = osoba->cDataUrodzenia;
            o->nWyborNIPPESEL = osoba->nWybor;
            auto p = std::make_unique<EDeklaracjaOsobaFizyczna>();
            p->cRola = "Podatnik";
            p->oOsoba = std::move(o);
            p->Stworz();
            oPodmiot = std::move(p);
        }
        DodajPozycje("P_27", "12345.67");
        return EDeklaracja::Stworz();
    }
    XMLOBJECT StworzXML(XMLOBJECT = XMLOBJECT()) override {
        XMLOBJECT e = EDeklaracja::StworzXML();
        e.setAtribute("xmlns", "http://crd.gov.pl/wzor/2024/12/05/13430/");
        e.setAtribute("xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/");
        return e;
    }
};

inline std::shared_ptr<EDeklaracjaOsobyTestowa> EDeklaracjaOsoby(std::optional<OsobaTestowa> osoba = OsobaTestowa{},
                                                                  const std::string& cNazwa = "PIT-37") {
    auto e = std::make_shared<EDeklaracjaOsobyTestowa>();
    e->osoba = std::move(osoba);
    e->lMoznaPodpisacDanymi = true;
    e->StworzWszystko(cNazwa, cNazwa + "_1");
    return e;
}

class PlanPodpisuTestowy : public PlanEDeklaracji {
public:
    int nOknoWysylki = 0;
    void OknoWysylki() override { ++nOknoWysylki; }
};

class ZestawPodpisu : public FormularzZestawienie {
public:
    ZestawPodpisu() { lInicjalizacja = false; }
};

// A set of the test's own made the open one.
inline FormularzZestawienie& OtworzZestawPodpisu() {
    UstawAktywneZestawienie(std::make_unique<ZestawPodpisu>());
    return *AktywneZestawienie();
}

class PodpisTest : public ::testing::Test {
protected:
    // Each e-declaration of the test stands for a form of the set, so none is marked as removed.
    FormularzTestowy formularz{"PIT38", Pozycje({1})};
    FormularzZestawienie& z = OtworzZestawPodpisu();
    ZatrzymanyZegar zegar{2025, 3, 15, 10, 20, 30};
    void SetUp() override { DialogiTestu().Wyczysc(); }
    ~PodpisTest() override { UstawAktywneZestawienie(nullptr); }
    EDeklaracja& Dodaj(std::shared_ptr<EDeklaracja> e) {
        const int nr = static_cast<int>(z.aFormularzDane.size()) + 1;
        z.aFormularzDane.push_back(std::make_shared<FormularzDane>(&z, 1, "PIT38", nr));
        e->UstalNazweID(z.aFormularzDane.back()->PobierzNazweIDEDeklaracji());
        z.aEDeklaracje.push_back(e);
        return *e;
    }
    // The plan window shown with its first e-declaration selected.
    std::unique_ptr<PlanPodpisuTestowy> Plan(int nWybrana = 1) {
        auto p = std::make_unique<PlanPodpisuTestowy>();
        p->init(false);
        p->oLista->zaznacz(nWybrana);
        return p;
    }
    static std::string Odkoduj(const EDeklaracja& e) { return Base64Dekoduj(e.oWysylka->cPodpisanaB64).value_or("?"); }
};
