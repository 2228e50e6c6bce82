/*
 * Lets the user pick a tax office from the "KODUS" table and writes its name into the personal
 * data of the taxpayer, the spouse or both. init needs a set that may be written, and Start falls
 * back to BrakUS when the table is not ready. WyborUS shows the list and, for nSklada 3, a box for
 * each person. The callbacks of the list and the boxes share one Stan, which the step's
 * continuation passes to Koniec; Koniec then writes and closes, or shows why it could not.
 */
#include "wizards/filling/KreatorUS.h"

#include "app/przegladarka/FKProstaPrzegladarka.h"
#include "platform/company/Zbiory.h"
#include "platform/runtime/Tekst.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/Slowniki.h"

#include <memory>

bool KreatorUS::init() {
    if (!ZestawDoZapisu()) return false;
    Kreator::init("Kreator US", {545, 450}, nullptr, "Wybierz Urząd Skarbowy");
    Start();
    EVENTLOOP(*this);
    return true;
}

void KreatorUS::Start() {
    // A missing, damaged or empty table would leave a list to choose nothing from.
    if (!SlownikGotowy("KODUS", {"WARTOSC"})) BrakUS();
    else WyborUS();
}

void KreatorUS::WyborUS() {
    // Held by shared_ptr because the callbacks of the list, the boxes and the continuation outlive
    // this call and must all see the latest choice.
    struct Stan {
        std::string cUrzad;
        bool lPodatnik = true, lMalzonek = true;
    };
    auto s = std::make_shared<Stan>();
    oKrok->ustawID("WyborUS");
    oKrok->ustawObecny([this] { WyborUS(); });
    FormularzZestawienie* z = ZestawDoZapisu();
    const int nSklada = z ? z->nSklada : 1;
    int przesuniecie = 0;
    std::shared_ptr<POLEZAZNACZENIA> oPodatnik, oMalzonek;
    // Without boxes the taxpayer always gets the office, and the spouse only with nSklada 2.
    if (nSklada == 1 || nSklada == 2) {
        oKrok->dodajLinie("Proszę wskazać Urząd Skarbowy");
        s->lMalzonek = nSklada == 2;
    } else {
        oKrok->dodajLinie("Proszę wskazać Urząd Skarbowy dla:");
        auto pole = [&](PunktOkna p, const char* opis, bool Stan::*l) {
            auto o = std::make_shared<POLEZAZNACZENIA>(drawingArea(), p, RozmiarOkna{200, 20}, opis);
            o->create();
            o->ustawDana(true);
            POLEZAZNACZENIA* w = o.get();
            // The flag, not the box's own state, decides: each click flips the flag and shows it
            // on the box, and both start as true.
            o->selected = [s, l, w](bool) {
                (*s).*l = !((*s).*l);
                w->ustawDana((*s).*l);
            };
            return o;
        };
        oPodatnik = pole({10, 350}, "dla Podatnika ", &Stan::lPodatnik);
        oMalzonek = pole({10, 330}, "dla Małżonka ", &Stan::lMalzonek);
        przesuniecie = 40;
    }
    // With the boxes shown, the description and record fields and the list move up by 40.
    auto [oOpis, oNumer] = OpisIRekord(*this, PunktOkna{10, 320 - przesuniecie});

    auto oLista = std::make_shared<FKProstaPrzegladarka>(drawingArea(), nullptr, PunktOkna{10, 55},
                                                         RozmiarOkna{520, 280 - przesuniecie}, "KODUS");
    oLista->cFieldName = Wartosc("WARTOSC");
    oLista->InformacjaNaFocusie();
    auto& kolumna = oLista->addColumn([] { return ALLTRIM(FieldGet("WARTOSC").Tekst()); }, 46, "");
    kolumna.colorBlock = [] { return KoloryKomorki{std::nullopt, 0}; };
    oLista->create();
    FKProstaPrzegladarka* lista = oLista.get();
    POLEOPISU* opis = oOpis.get();
    POLELICZBY* numer = oNumer.get();
    // Each mark copies the row's trimmed value to Stan and shows its record number and untrimmed
    // text; an unopened work area or end of file leaves the previous choice.
    oLista->itemMarked([s, lista, opis, numer] {
        if (lista->WorkSpace == 0 || !ObszarOtwarty(lista->WorkSpace)) return;
        DbSelectArea(lista->WorkSpace);
        if (Eof()) return;
        const std::string w = FieldGet("WARTOSC").Tekst();
        s->cUrzad = ALLTRIM(w);
        numer->ustawDana(static_cast<double>(RecNo()));
        opis->ustawDana(w);
    });
    // Choosing a row works as Next.
    oLista->itemSelected([this] { oKrok->dalej(); });
    // The first row counts as chosen before the user does anything.
    DbSelectArea(lista->WorkSpace);
    DbGoTop();
    oLista->refreshAll();
    oLista->itemMarked();

    oKrok->dodajElement(oLista);
    oKrok->dodajElement(oOpis);
    if (oPodatnik) oKrok->dodajElement(oPodatnik);
    if (oMalzonek) oKrok->dodajElement(oMalzonek);
    // The record number is the step's value only: as a shown element the step would show it.
    oKrok->dodajPole(oNumer);
    oKrok->utworz();
    // Next hands over the Stan's values at that moment.
    oKrok->ustawDalej([this, s](const Wartosc&) { Koniec(s->cUrzad, s->lPodatnik, s->lMalzonek); });
    SETAPPFOCUS(*oLista);
}

void KreatorUS::Koniec(const std::string& cUrzad, bool lPodatnik, bool lMalzonek) {
    // With both boxes cleared nothing would be written, so the step says so instead.
    if (!lPodatnik && !lMalzonek) {
        BrakDlaKogo();
        return;
    }
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this, cUrzad, lPodatnik, lMalzonek] { Koniec(cUrzad, lPodatnik, lMalzonek); });
    oKrok->ustawKoniec();
    // An empty name (no row ever marked) fails like a failed write; success closes the wizard with
    // no final page.
    if (!cUrzad.empty() && WpiszDaneDoFormularza(cUrzad, lPodatnik, lMalzonek)) {
        destroy();
        return;
    }
    oKrok->dodajLinie("Nie udało się wprowadzić danych o Urzędzie Skarbowym do zestawienia formularzy.");
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}

void KreatorUS::BrakDlaKogo() {
    KrokKoncowy(*this, "BrakDlaKogo", {"Niestety, ale nie wskazano dla kogo ma być wpisany Urząd Skarbowy."},
                [this] { BrakDlaKogo(); });
}

void KreatorUS::BrakUS() {
    KrokKoncowy(*this, "BrakUS", {"Niestety, ale nie odnaleziono informacji o Urzędach Skarbowych."}, [this] { BrakUS(); });
}

bool KreatorUS::WpiszDaneDoFormularza(const std::string& cUrzad, bool lPodatnik, bool lMalzonek) {
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z) return false;
    // Element 2 of each chosen person's personal data holds the office.
    if (lPodatnik) z->aDaneOsobowe[1][2] = cUrzad;
    if (lMalzonek) z->aDaneOsobowe[2][2] = cUrzad;
    OdswiezFormularz();
    PrzywrocFokusPoKreatorze();
    return true;
}
