/*
 * Base of the wizards that apply a deduction through PIT/O copies. UaktualnijListeFormularzy sorts
 * the set's returns into lists 1 and 2 by person, or puts all of them in list 1. The chain
 * PitODoKtoregoFormularza, DlaPodatnika, DlaMalzonka asks for a return only where a list holds
 * several, then calls the overridden MoznaOdliczyc. WybierzPitO later reads those step values by
 * their ids and finds, or adds, the PIT/O copy of the chosen return.
 */
#include "wizards/filling/KreatorOdliczeniePitO.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "set/FormularzZestawienie.h"

#include <memory>

namespace {
// These ids tie each choice step to WybierzPitO, which reads the chosen number back through dozor.
const char* const KrokPodatnika = "PitODoKtoregoFormularzaDlaPodatnika";
const char* const KrokMalzonka = "PitODoKtoregoFormularzaDlaMalzonka";

// Runs the menu-building service, if one is registered, after a PIT/O is added.
void PrzebudujDrzewo() { UslugaJesliJest(NazwyUslug::SerializatorStworzMenu); }
} // namespace

bool KreatorOdliczeniePitO::init(const std::string& cTytul, RozmiarOkna rozmiar, std::nullptr_t,
                                 const std::string& cNaglowek, bool lSzeroki, bool lOsobno_) {
    if (!ZestawDoZapisu()) return false;
    // This must be set before the lists are built, as it decides which list a spouse's return
    // joins.
    lOsobno = lOsobno_;
    UaktualnijListeFormularzy();
    Kreator::init(cTytul, rozmiar, nullptr, cNaglowek, lSzeroki);
    return true;
}

void KreatorOdliczeniePitO::UaktualnijListeFormularzy() {
    aWszystkieFormularze = {};
    aFormularzeDoKtorychJestPitO = {};
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z) return;
    // A joint filing keeps both spouses' returns under the taxpayer.
    const int nOstatnia = z->nSklada == 3 ? 2 : 1;
    for (int i = 1; i <= nOstatnia; ++i) {
        // Without lOsobno both spouses' returns land in list 1 and list 2 stays empty; for
        // example, a joint set with PIT-37 for each spouse gives list 1 two entries.
        const int nLista = lOsobno ? i : 1;
        struct Zwrot {
            const char* cKod;
            const ParaOsob<int>& nPitO;
        };
        std::vector<Zwrot> aZwroty;
        if (CzyUwzgledniacPit28()) aZwroty.push_back({"PIT28", z->nPit28PitO});
        aZwroty.push_back({"PIT36", z->nPit36PitO});
        aZwroty.push_back({"PIT36L", z->nPit36LPitO});
        aZwroty.push_back({"PIT37", z->nPit37PitO});
        for (const Zwrot& zw : aZwroty) {
            FormularzDane* oFD = z->ZnajdzFormularz(i, std::string(zw.cKod));
            if (!oFD) continue;
            aWszystkieFormularze[nLista].push_back(oFD);
            // A positive count means the return already carries PIT/O copies.
            if (zw.nPitO[i] > 0) aFormularzeDoKtorychJestPitO[nLista].push_back(oFD);
        }
    }
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularza() {
    if (aWszystkieFormularze[1].empty() && aWszystkieFormularze[2].empty()) NieMaJakOdliczyc();
    else PitODoKtoregoFormularzaDlaPodatnika();
}

bool KreatorOdliczeniePitO::PitODoKtoregoFormularzaDla(int nKto, const std::string& cIdKroku,
                                                       std::function<void()> bKrok) {
    const std::vector<FormularzDane*>& aLista = aWszystkieFormularze[nKto];
    // With at most one return there is nothing to ask: true tells the caller to go on, and no step
    // is built.
    if (aLista.size() <= 1) return true;
    oKrok->ustawID(cIdKroku);
    oKrok->ustawObecny(std::move(bKrok));
    auto oWybor = std::make_shared<POLEWYBORUNUMERU>(drawingArea(), PunktOkna{10, 160}, RozmiarOkna{520, 200});
    for (FormularzDane* oFD : aLista) oWybor->addItem(oFD->PobierzNazweDeklaracjiPrzyjazna());
    // The value is the 1-based position in the list; the first return is preselected.
    oWybor->ustawDana(1);
    oWybor->create();
    oKrok->dodajElement(oWybor);
    oKrok->dodajPole(oWybor);
    SETAPPFOCUS(*oWybor);
    return false;
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularzaDlaPodatnika() {
    if (PitODoKtoregoFormularzaDla(1, KrokPodatnika, [this] { PitODoKtoregoFormularzaDlaPodatnika(); })) {
        PitODoKtoregoFormularzaDlaMalzonka();
        return;
    }
    FormularzZestawienie* z = ZestawDoZapisu();
    const std::string cPoczatek =
        "Wybierz formularz podatkowy, do którego ma być zastosowane " + NazwaOdliczeniaPrzyWyborzeFormularza();
    // " dla podatnika" is added only when the spouse gets a step of their own.
    oKrok->dodajLinie(cPoczatek + (lOsobno && z && z->nSklada == 3 ? " dla podatnika." : "."));
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { PitODoKtoregoFormularzaDlaMalzonka(); });
}

void KreatorOdliczeniePitO::PitODoKtoregoFormularzaDlaMalzonka() {
    if (PitODoKtoregoFormularzaDla(2, KrokMalzonka, [this] { PitODoKtoregoFormularzaDlaMalzonka(); })) {
        MoznaOdliczyc();
        return;
    }
    oKrok->dodajLinie("Wybierz formularz podatkowy, do którego ma być zastosowane " +
                      NazwaOdliczeniaPrzyWyborzeFormularza() + " dla małżonka.");
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { MoznaOdliczyc(); });
}

void KreatorOdliczeniePitO::NieMaJakOdliczyc() {
    KrokKoncowy(*this, "NieMaJakOdliczyc",
                {"Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy."},
                [this] { NieMaJakOdliczyc(); });
    aPrzycisk(1).disable();
}

FormularzDane* KreatorOdliczeniePitO::WybierzPitO(bool lDodaj, int nKto, int nNr) {
    // The lists are rebuilt first, as the set may have changed since the steps were shown.
    UaktualnijListeFormularzy();
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z || (nKto != 1 && nKto != 2)) return nullptr;
    const std::vector<FormularzDane*>& aLista = aWszystkieFormularze[nKto];
    auto znajdz = [&](FormularzDane* oZwrot) {
        // The person is the return's own nSklada, not nKto: with lOsobno off, list 1 can hold the
        // spouse's return, and this finds the spouse's PIT/O.
        return z->ZnajdzFormularz(oZwrot->nSklada, std::string("PITO"), nNr, oZwrot->cFormularz);
    };
    auto dodaj = [&](FormularzDane* oZwrot) {
        z->DodajFormularz(oZwrot->nSklada, "PITO", oZwrot->cFormularz);
        PrzebudujDrzewo();
    };
    FormularzDane* oZwrot = nullptr;
    if (aLista.size() == 1) {
        oZwrot = aLista.front();
        // With a single return no step was shown; an existing PIT/O is looked up by nNr, and
        // otherwise one is added only when lDodaj is set.
        if (!aFormularzeDoKtorychJestPitO[nKto].empty()) return znajdz(oZwrot);
        if (!lDodaj) return nullptr;
        dodaj(oZwrot);
        return znajdz(oZwrot);
    }
    if (!oKrok) return nullptr;
    const Wartosc x = oKrok->dozor(nKto == 1 ? KrokPodatnika : KrokMalzonka);
    // A non-number means the choice step was never shown; a number out of range, or an empty list,
    // also gives nullptr.
    if (!x.JestLiczba()) return nullptr;
    const double n = x.Liczba();
    if (n < 1 || n > static_cast<double>(aLista.size())) return nullptr;
    oZwrot = aLista[static_cast<size_t>(n) - 1];
    FormularzDane* oPitO = znajdz(oZwrot);
    if (!oPitO && lDodaj) {
        dodaj(oZwrot);
        oPitO = znajdz(oZwrot);
    }
    return oPitO;
}
