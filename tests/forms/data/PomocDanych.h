#pragma once
// Fixtures of the form-data tests: a small set, a page engine that records what it is asked, and
// a test form registered for the length of one test.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ZestawTestowy : public FormularzZestawienieBaza {
public:
    std::vector<std::unique_ptr<FormularzDane>> aFormularzDane;

    FormularzDane& Dodaj(std::optional<int> kto, const std::string& kod, std::optional<int> nr = std::nullopt,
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
};

// Pages of the open form as slot counts; a slot listed in puste holds no field. Fields are
// sentinel addresses, compared and never dereferenced.
class StronyTestowe : public InterfejsStron {
public:
    std::vector<int> sloty;                 // slots of page 1, 2, ...
    std::set<std::pair<int, int>> puste;    // empty slots
    std::set<std::pair<int, int>> zablokowane;
    int wydrukiBezPytania = 0;

    int LiczbaStron() const override { return static_cast<int>(sloty.size()); }
    int LiczbaSlotow(int s) const override { return s >= 1 && s <= LiczbaStron() ? sloty[s - 1] : 0; }
    CPole* Kontrolka(int s, int p) override {
        if (p < 1 || p > LiczbaSlotow(s) || puste.count({s, p})) return nullptr;
        return reinterpret_cast<CPole*>(&pamiec_[(s * 1000 + p) % sizeof pamiec_]);
    }
    void UstawEdytowalne(int s, int p, bool l) override {
        if (!l) zablokowane.insert({s, p});
        else zablokowane.erase({s, p});
    }
    void DrukujFormularz(bool lPomijaj) override {
        if (lPomijaj) ++wydrukiBezPytania;
    }

private:
    alignas(8) char pamiec_[4096] = {};
};

// Registers a form code for the length of a test: the program's own kind and rules when the code
// is one of the program's, else kind 99 and no rules.
class FormularzTestowy {
public:
    FormularzTestowy(const std::string& kod, std::function<void(FormularzDane&)> init,
                     std::function<void(WpisFormularza&)> dopisz = {})
        : kod_(kod) {
        WpisFormularza w;
        if (const WpisFormularza* s = WpisStandardowy(kod)) w = *s;
        else { w.cKod = kod; w.nRodzaj = 99; }
        w.InicjalizujFormularzDane = std::move(init);
        if (dopisz) dopisz(w);
        RejestrujFormularz(std::move(w));
    }
    ~FormularzTestowy() { WyrejestrujFormularz(kod_); }
    FormularzTestowy(const FormularzTestowy&) = delete;
    FormularzTestowy& operator=(const FormularzTestowy&) = delete;

private:
    std::string kod_;
};

// An initialiser that gives the form positions of the given numbers of values, value j of
// position i shown on page 1 as field 10 * i + j.
inline std::function<void(FormularzDane&)> Pozycje(std::vector<int> liczby) {
    return [liczby](FormularzDane& fd) {
        fd.UstalLiczbePol(static_cast<int>(liczby.size()));
        for (size_t i = 0; i < liczby.size(); ++i)
            for (int j = 1; j <= liczby[i]; ++j) fd.DodajPole(static_cast<int>(i + 1), 1, 10 * static_cast<int>(i + 1) + j);
        fd.KorzystajZ({}, {});
    };
}
