#pragma once
// A set for the PIT-37 tests: who files, the persons' data, the child relief and the attachment
// counters as the set of forms keeps them, and its PIT-37s built through the form registry.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/testing/DialogiTestowe.h"
#include "returns/pit37/Pit37.h"
#include "returns/pit37/ZestawieniePit37.h"
#include "sections/UslugiZalacznikow.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZestawPit37 : public FormularzZestawienieBaza, public DaneZestawieniaPit37 {
public:
    std::vector<std::unique_ptr<FormularzDane>> aFormularzDane;
    int nOpcja = 1;
    bool lSamotnie = false;
    std::string cRok = "2024";
    std::array<std::map<int, std::string>, 2> aDaneOsobowe;
    std::array<double, 2> aDzieci3{0, 0};
    std::array<int, 2> nPit37PitO{0, 0};
    bool lPit2K = false, lPitD = false;

    FormularzDane& Dodaj(int kto, const std::string& kod = "PIT37", std::optional<int> nr = std::nullopt,
                         std::optional<std::string> doKodu = std::nullopt) {
        aFormularzDane.push_back(std::make_unique<FormularzDane>(this, kto, kod, nr, doKodu));
        return *aFormularzDane.back();
    }
    FormularzDane* ZnajdzFormularz(std::optional<int> kto, std::optional<std::string> kod, std::optional<int> nr,
                                   std::optional<std::string> doKodu) override {
        for (auto& f : aFormularzDane) {
            if (kto && f->nSklada && *f->nSklada != *kto) continue;
            if (kod && f->cFormularz != *kod) continue;
            if (nr && f->nZalacznikNr && *f->nZalacznikNr != *nr) continue;
            if (doKodu && f->cZalacznikDo && *f->cZalacznikDo != *doKodu) continue;
            return f.get();
        }
        return nullptr;
    }

    int OpcjaWspolnegoRozliczania() const override { return nOpcja; }
    bool WychowujeSamotnieDzieci() const override { return lSamotnie; }
    std::string Rok() const override { return cRok; }
    void UstawRok(const std::string& r) override { cRok = r; }
    std::string DanaOsobowa(int o, int e) const override {
        auto& m = aDaneOsobowe[static_cast<size_t>(o - 1)];
        auto it = m.find(e);
        return it == m.end() ? (e == 14 ? "0" : "") : it->second;
    }
    void UstawDanaOsobowa(int o, int e, const std::string& t) override { aDaneOsobowe[static_cast<size_t>(o - 1)][e] = t; }
    double DzieciUZ(int w, int o) const override { return w == 3 ? aDzieci3[static_cast<size_t>(o - 1)] : 0.0; }
    int Pit37PitO(int o) const override { return nPit37PitO[static_cast<size_t>(o - 1)]; }
    bool Pit2K() const override { return lPit2K; }
    bool PitD() const override { return lPitD; }
};

// PIT-37 registered, a fake PIT/O with its part B and C totals per person, every service
// removed afterwards.
class Pit37Test : public ::testing::Test {
protected:
    std::map<std::pair<int, int>, double> pitO; // (person, part) -> total
    std::vector<bool> ordzu;                    // the correction flags ORD-ZU was asked for

    void SetUp() override {
        RejestrujPit37();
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

// Sets position p (value 1) to an amount written as the page writes it.
inline void Wpisz(FormularzDane& fd, int p, double kwota) { fd.P(p, kwota); }
