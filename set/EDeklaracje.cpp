// The set's list of e-declarations: building it whole or one entry at a time, the change check,
// finding and removing entries, the recomputation that precedes them, and the receipts held.

#include "set/FormularzZestawienie.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/core/Diagnostyka.h"

#include <algorithm>

namespace {
void SladUsunieciaNumeru() {
    if (Diagnostyka().wlaczona()) Diagnostyka().trace("USUN NUMER REF");
}

// The persons of the returns that spouses may file jointly (PIT-36, PIT-37), and of the others.
std::vector<int> PierwszyZakres(int nSklada) { return nSklada == 3 ? std::vector<int>{1, 2} : std::vector<int>{1}; }
std::vector<int> DrugiZakres(int nSklada) { return nSklada == 1 ? std::vector<int>{1} : std::vector<int>{1, 2}; }
} // namespace

FormularzDane* FormularzZestawienie::ZnajdzFormularzEDeklaracji(const std::string& cNazwaID) const {
    for (const auto& f : aFormularzDane)
        if (f && f->PobierzNazweIDEDeklaracji() == cNazwaID) return f.get();
    return nullptr;
}

InterfejsEDeklaracji* FormularzZestawienie::ZnajdzEDeklaracje(const std::string& cNazwaID) const {
    for (const auto& e : aEDeklaracje)
        if (e && e->cNazwaID == cNazwaID) return e.get();
    return nullptr;
}

InterfejsEDeklaracji* FormularzZestawienie::ZnajdzEDeklaracje(const FormularzDane& oFD) const {
    return ZnajdzEDeklaracje(oFD.PobierzNazweIDEDeklaracji());
}

void FormularzZestawienie::UsunEDeklaracje(const std::string& cNazwaID) {
    for (size_t i = 0; i < aEDeklaracje.size();) {
        if (aEDeklaracje[i] && aEDeklaracje[i]->cNazwaID == cNazwaID) {
            // Held while its form is cleared: the clearing may look the set up again.
            std::shared_ptr<InterfejsEDeklaracji> e = aEDeklaracje[i];
            SladUsunieciaNumeru();
            e->UsunNumerReferencyjny();
            aEDeklaracje.erase(aEDeklaracje.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void FormularzZestawienie::UsunEDeklaracje(const FormularzDane& oFD) { UsunEDeklaracje(oFD.PobierzNazweIDEDeklaracji()); }

FormularzZestawienie& FormularzZestawienie::StworzEDeklaracje(FormularzDane* oFD) {
    if (!oFD) return *this;
    const std::string id = oFD->PobierzNazweIDEDeklaracji();
    for (auto it = aEDeklaracje.begin(); it != aEDeklaracje.end(); ++it) {
        if (*it && (*it)->cNazwaID == id) {
            const std::shared_ptr<InterfejsEDeklaracji> stara = *it;
            SladUsunieciaNumeru();
            stara->UsunNumerReferencyjny();
            std::shared_ptr<InterfejsEDeklaracji> nowa = oFD->StworzEDeklaracje();
            // The entry is found again: building may have reached back into the list. A form
            // without an e-declaration class leaves no empty place in it.
            auto gdzie = std::find(aEDeklaracje.begin(), aEDeklaracje.end(), stara);
            if (gdzie == aEDeklaracje.end()) {
                if (nowa) aEDeklaracje.push_back(std::move(nowa));
            } else if (nowa) {
                *gdzie = std::move(nowa);
            } else {
                aEDeklaracje.erase(gdzie);
            }
            return *this;
        }
    }
    if (std::shared_ptr<InterfejsEDeklaracji> nowa = oFD->StworzEDeklaracje()) aEDeklaracje.push_back(std::move(nowa));
    return *this;
}

void FormularzZestawienie::StworzEDeklaracjeWszystkie(bool lUsunNumery) {
    if (lUsunNumery) {
        // A copy: clearing a form's number may reach back into the set.
        const std::vector<std::shared_ptr<InterfejsEDeklaracji>> stare = aEDeklaracje;
        for (const auto& e : stare)
            if (e) e->UsunNumerReferencyjny();
    }
    aEDeklaracje = {};
    const auto Zbuduj = [this](int i, const ParaOsob<bool>& flaga, const char* cKod) {
        if (flaga[i]) StworzEDeklaracje(ZnajdzFormularz(i, std::string(cKod)));
    };
    for (int i : PierwszyZakres(nSklada)) {
        Zbuduj(i, lPit36, "PIT36");
        Zbuduj(i, lPit37, "PIT37");
    }
    for (int i : DrugiZakres(nSklada)) {
        Zbuduj(i, lPit28, "PIT28");
        Zbuduj(i, lPit36L, "PIT36L");
        Zbuduj(i, lPit38, "PIT38");
        Zbuduj(i, lPit39, "PIT39");
        Zbuduj(i, lDsf1, "DSF1");
    }
    std::erase(aEDeklaracje, nullptr);
    UruchomPodstawowy();
}

int FormularzZestawienie::SprawdzZmianyWEDeklaracjachIDodajBrakujace() {
    std::vector<std::shared_ptr<InterfejsEDeklaracji>> stare = aEDeklaracje;
    StworzEDeklaracjeWszystkie(false);
    const std::vector<std::shared_ptr<InterfejsEDeklaracji>> nowe = std::move(aEDeklaracje);
    for (const auto& e : stare)
        if (e) e->lWykrytoZmiane = false;
    bool lZmiana = false, lDodana = false;
    const size_t nStarych = stare.size();
    for (const auto& n : nowe) {
        bool znaleziona = false;
        const std::string tekstNowej = n->TekstXML();
        // Only the entries that were there before: an appended one is its own fresh entry.
        for (size_t k = 0; k < nStarych; ++k) {
            InterfejsEDeklaracji* s = stare[k].get();
            if (!s || s->cNazwaID != n->cNazwaID) continue;
            znaleziona = true;
            s->lWykrytoZmiane = s->TekstXML() != tekstNowej;
            if (s->lWykrytoZmiane) lZmiana = true;
        }
        if (!znaleziona) {
            lDodana = true;
            stare.push_back(n);
        }
    }
    aEDeklaracje = std::move(stare);
    return (lZmiana ? 1 : 0) + (lDodana ? 2 : 0);
}

FormularzZestawienie& FormularzZestawienie::ObliczWszystko(int nPrzebiegi) {
    for (int p = 0; p < std::max(1, nPrzebiegi); ++p) {
        // A computation may add or drop a form (ORD-ZU); the pass walks the list as it began.
        const std::vector<std::shared_ptr<FormularzDane>> lista = aFormularzDane;
        for (const auto& f : lista)
            if (f) f->Oblicz();
    }
    return *this;
}

bool FormularzZestawienie::CzySaUPO() const {
    return std::any_of(aEDeklaracje.begin(), aEDeklaracje.end(),
                       [](const auto& e) { return e && !e->TekstUPO().empty(); });
}

bool FormularzZestawienie::CzyFormularzEDeklaracjiUsuniety(const InterfejsEDeklaracji& oEDek) const {
    return ZnajdzFormularzEDeklaracji(oEDek.cNazwaID) == nullptr;
}
