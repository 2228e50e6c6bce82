#include "efiling/PlanEDeklaracji.h"

#include "app/globalne/Uslugi.h"
#include "edeclaration/EDeklaracja.h"
#include "platform/core/PasekPrzyciskow.h"
#include "platform/core/PoleRozwiniete.h"
#include "platform/gui/Aplikacja.h"
#include "forms/data/GlobalneDanych.h"
#include "set/FormularzZestawienie.h"

FormularzZestawienie* PlanEDeklaracji::Zestaw() { return dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie); }

namespace {
constexpr int KlawiszF3 = 65650, KlawiszF4 = 65651, KlawiszF5 = 65652, KlawiszF10 = 65657;

std::vector<std::shared_ptr<InterfejsEDeklaracji>>* ListaZestawu() {
    FormularzZestawienie* z = PlanEDeklaracji::Zestaw();
    return z ? &z->aEDeklaracje : nullptr;
}

std::shared_ptr<EDeklaracja> EDeklaracjaNa(size_t n) {
    auto* lista = ListaZestawu();
    if (!lista || n < 1 || n > lista->size()) return nullptr;
    return std::dynamic_pointer_cast<EDeklaracja>((*lista)[n - 1]);
}
} // namespace

PlanEDeklaracji::PlanEDeklaracji() : OknoModalne(RozmiarOkna{700, 360}, "Zestawienie e-deklaracji") {}

PlanEDeklaracji::~PlanEDeklaracji() = default;

void PlanEDeklaracji::Otworz() {
    if (!Zestaw()) return;
    PlanEDeklaracji().init();
}

PlanEDeklaracji& PlanEDeklaracji::init(bool lUruchom) {
    if (!Zestaw()) return *this;
    bool lZbudowane = false;
    const int nWynik = przygotujEDeklaracje(lZbudowane);

    lPokazPomoc = false;
    create();
    utworzOkno();
    uaktualnijListe();
    uaktualnijPrzyciski();
    show();

    if (nWynik == 0) pokazUwagiJezeliSa();
    if (lZbudowane) {
        // The window is drawn before the check's message covers it.
        PrzetworzZdarzenia();
        sprawdzSchemat();
    }
    if (lUruchom && !zamkniete()) Uruchom();
    return *this;
}

void PlanEDeklaracji::utworzOkno() {
    close = [this] {
        destroy();
        return true;
    };
    setInputFocus = [this] {
        uaktualnijListe();
        uaktualnijPrzyciski();
    };

    oPasek_ = std::make_unique<PasekPrzyciskow>(drawingArea());
    PasekPrzyciskow& p = *oPasek_;
    p.dlugoscPrzycisku = 120;
    p.dodaj("Stwórz", 157, 1670, [this] { stworzWybor(*oPasek_->przycisk(1)); }).skrotKlawiszowy(KlawiszF3);
    p.dodaj("Podgląd", 15, 1670, [this] { podglad(); });
    p.dodaj("Sprawdź", 82, 0, [this] { sprawdzSchemat(); });
    p.dodaj("Uwagi", 77, 1670, [this] { uwagi(); });
    p.dodaj("XML", 48, 1672, [this] { zapiszWybor(); }).skrotKlawiszowy(KlawiszF4);
    oPrzyciskWielofunkcyjny = &p.dodaj("Podpisz i wyślij", 8, 1672, [this] { OknoPodpisu(); });
    oPrzyciskWielofunkcyjny->skrotKlawiszowy(KlawiszF5);
    p.dodaj("Zamknij", 24, 1678, [this] { destroy(); }).skrotKlawiszowy(KlawiszF10);
    p.rozmiesc(4);

    const RozmiarOkna obszar = drawingAreaCurrentSize();
    const int nDol = p.currentPos().y + p.currentSize().wysokosc + 10;
    oLista = std::make_unique<POLEROZWINIETE>(drawingArea(), PunktOkna{10, nDol},
                                              RozmiarOkna{obszar.szerokosc - 20, obszar.wysokosc - nDol - 10});
    oLista->create();
}

bool PlanEDeklaracji::WybierzBiezacaEDeklaracje() {
    oWybranaEDeklaracja.reset();
    if (!Zestaw() || !oLista) return false;
    const std::vector<int> wybrane = oLista->getData();
    if (wybrane.empty()) return false;
    oWybranaEDeklaracja = EDeklaracjaNa(static_cast<size_t>(wybrane.front()));
    return oWybranaEDeklaracja != nullptr;
}

PlanEDeklaracji& PlanEDeklaracji::uaktualnijListe() {
    if (!oLista) return *this;
    const std::vector<int> wybrane = oLista->getData();
    oLista->clear();
    auto* lista = ListaZestawu();
    const size_t ile = lista ? lista->size() : 0;
    for (size_t n = 1; n <= ile; ++n) {
        auto e = EDeklaracjaNa(n);
        oLista->addItem(e ? e->PobierzNazweDoListy() : std::string());
    }
    oLista->itemSelected = [this] {
        auto* l = ListaZestawu();
        if (oLista->getData().empty() && l && !l->empty()) oLista->setData({1}, true);
    };
    oLista->itemMarked = [this] { uaktualnijPrzyciski(); };
    if (wybrane.size() == 1 && wybrane.front() >= 1 && static_cast<size_t>(wybrane.front()) <= ile)
        oLista->setData({wybrane.front()}, true);
    else if (ile > 0)
        oLista->setData({1}, true);
    uaktualnijPrzyciski();
    return *this;
}

void PlanEDeklaracji::uaktualnijPrzyciski() {
    if (!oPrzyciskWielofunkcyjny || !WybierzBiezacaEDeklaracje()) return;
    const int nStatus = oWybranaEDeklaracja->oWysylka ? oWybranaEDeklaracja->oWysylka->nStatus : 0;
    PRZYCISKZIKONA& b = *oPrzyciskWielofunkcyjny;
    if (nStatus <= 0) {
        b.setCaption("Podpisz i wyślij");
        b.activate = [this] { OknoPodpisu(); };
    } else if (nStatus < 2) {
        b.setCaption("Wyślij");
        b.activate = [this] {
            OknoWysylki();
            wyslij();
        };
    } else if (nStatus == 2) {
        b.setCaption("Potwierdź");
        b.activate = [this] {
            OknoWysylki();
            sprawdz();
        };
    } else {
        b.setCaption("Stan wysyłki");
        b.activate = [this] { OknoWysylki(); };
    }
}

void PlanEDeklaracji::podglad() {
    if (WybierzBiezacaEDeklaracje()) oWybranaEDeklaracja->Podglad();
}

void PlanEDeklaracji::uwagi() {
    if (WybierzBiezacaEDeklaracje()) oWybranaEDeklaracja->Uwagi();
}

void PlanEDeklaracji::zapiszPlik() {
    if (WybierzBiezacaEDeklaracje()) oWybranaEDeklaracja->ZapiszDoPliku();
}

bool PlanEDeklaracji::sprawdzSchemat(bool lCicho) {
    if (!WybierzBiezacaEDeklaracje()) return false;
    return oWybranaEDeklaracja->SprawdzSchemat(lCicho);
}

void PlanEDeklaracji::pokazUwagiJezeliSa() {
    auto* lista = ListaZestawu();
    if (!lista) return;
    for (size_t n = 1; n <= lista->size(); ++n) {
        auto e = EDeklaracjaNa(n);
        if (e && !e->aUwagi.empty()) {
            e->Uwagi();
            return;
        }
    }
}

std::string PlanEDeklaracji::StatusNaTekst(int nStatus, int nTypPodpisu) {
    switch (nStatus) {
    case 1: {
        static const char* przyrostki[] = {"", " (e-podpis)", " (dane)", " (import, e-podpis)", " (import, dane)"};
        const int n = nTypPodpisu >= 1 && nTypPodpisu <= 4 ? nTypPodpisu : 0;
        return std::string("Podpisana") + przyrostki[n];
    }
    case 2: return "Wysłana";
    case 3: return "Błąd w przetwarzaniu";
    case 4: return "Potwierdzona";
    case 5: return "Potwierdzona (wysłana zew.)";
    default: return "";
    }
}

std::string PlanEDeklaracji::StatusPodpisuNaTekst(int nStatus, int nTypPodpisu) {
    switch (nTypPodpisu) {
    case 1: return "E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki.";
    case 2: return "E-deklaracja została podpisana przy pomocy danych i jest gotowa do wysyłki.";
    case 3: return "Podpisana (e-podpisem) e-deklaracja została zaimportowana i jest gotowa do wysyłki.";
    case 4: return "Podpisana (przy pomocy danych) e-deklaracja została zaimportowana i jest gotowa do wysyłki.";
    default:
        return nStatus < 1 ? "E-deklaracja nie została jeszcze podpisana."
                           : "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu.";
    }
}

void ZarejestrujPlanEDeklaracji() {
    RejestrujUsluge(NazwyUslug::PlanEDeklaracji, [](const Tablica&) {
        PlanEDeklaracji::Otworz();
        return Wartosc(true);
    });
}
