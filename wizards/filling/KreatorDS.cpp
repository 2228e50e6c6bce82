/*
 * Fills one row of PIT/DS: the branch number and its size. init finds the row's branch field from
 * the page and field it is given, reads the current branch and, from the next field, the size,
 * then opens a list of the dictionary "DS" positioned on that branch. Marking a record tracks the
 * branch and shows its unit; choosing it or pressing Next goes to Koniec, which writes both fields
 * and recalculates the form. A dictionary that is not ready leads to a final step with only a
 * notice.
 */
#include "wizards/filling/KreatorDS.h"

#include "app/przegladarka/FKProstaPrzegladarka.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/company/Zbiory.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "wizards/filling/KreatorF.h"
#include "wizards/filling/Slowniki.h"

#include <cmath>
#include <memory>

namespace {
// A heading reads as 0 and the empty row is "-": neither is a branch.
int Dzial() {
    // The text is trimmed before the comparison, so " - " is also treated as the empty row.
    const std::string d = ALLTRIM(FieldGet("DZIAL").Tekst());
    return d == "-" ? 0 : static_cast<int>(VAL(d));
}
} // namespace

bool KreatorDS::init(int nStrona, int nPole) {
    // Only an active PITDS data form, with a set to write to, can be filled; otherwise no window
    // opens.
    if (!KreatorF::ZestawDoZapisu() || !oAktywnyFormularzDane || oAktywnyFormularzDane->cFormularz != "PITDS") return false;
    oFD = oAktywnyFormularzDane;
    nPoleDzialu = oFD->ZnajdzNrPola(nStrona, nPole);
    nSubPoleDzialu = oFD->ZnajdzNrSubPola(nStrona, nPole);
    // A field number of 0 means the page and field were not found, and the window is not opened.
    if (nPoleDzialu == 0) return false;
    nDzial = static_cast<int>(oFD->WSub(nPoleDzialu, nSubPoleDzialu));
    // The size is kept in the field right after the branch, on the same sub-field;
    // WpiszDaneDoFormularza writes the same pair.
    nIle = oFD->WSub(nPoleDzialu + 1, nSubPoleDzialu);
    Kreator::init("Kreator Działów Specjalnych Produkcji Rolnej", {545, 450}, nullptr, "Działy Specjalne Produkcji Rolnej");
    if (SlownikGotowy("DS", {"DZIAL", "NAZWA", "JM"})) WyborDS();
    else BrakDS();
    EVENTLOOP(*this);
    return true;
}

void KreatorDS::WyborDS() {
    struct Stan {
        int nDzial;
    };
    // Shared by the marking, choosing and Next handlers, which outlive this call; it starts at the
    // row's current branch.
    auto s = std::make_shared<Stan>(Stan{nDzial});
    oKrok->ustawID("WyborDS");
    oKrok->ustawObecny([this] { WyborDS(); });
    oKrok->dodajLinie("Proszę wskazać Dział Specjalny Produkcji Rolnej.");
    show();
    auto oLista = std::make_shared<FKProstaPrzegladarka>(drawingArea(), nullptr, PunktOkna{10, 110}, RozmiarOkna{520, 250}, "DS");
    // Heading rows get text colour 8, and the empty row gets text colour 8 on background 15.
    auto kolory = []() -> KoloryKomorki {
        KoloryKomorki k;
        if (Dzial() == 0 && ALLTRIM(FieldGet("DZIAL").Tekst()) != "-") k.tekst = 8;
        if (ALLTRIM(FieldGet("DZIAL").Tekst()) == "-") {
            k.tekst = 8;
            k.tlo = 15;
        }
        return k;
    };
    oLista->addColumn([] {
        const std::string d = ALLTRIM(FieldGet("DZIAL").Tekst());
        return d == "-" ? std::string() : d;
    }, 2, "").colorBlock = kolory;
    oLista->addColumn([] { return ALLTRIM(FieldGet("NAZWA").Tekst()); }, 46, "").colorBlock = kolory;
    oLista->create();
    auto oJM = std::make_shared<NAPIS>(drawingArea(), PunktOkna{470, 75}, "jednostka miary");
    FKProstaPrzegladarka* lista = oLista.get();
    NAPIS* jm = oJM.get();
    // Does nothing when the list has no open work area or is past the end; marking a heading sets
    // the branch to 0, which blocks both choosing and Next.
    auto zaznaczono = [s, lista, jm] {
        if (lista->WorkSpace == 0 || !ObszarOtwarty(lista->WorkSpace)) return;
        DbSelectArea(lista->WorkSpace);
        if (Eof()) return;
        s->nDzial = Dzial();
        jm->setCaption(ALLTRIM(FieldGet("JM").Tekst()));
    };
    oLista->itemMarked(zaznaczono);
    oLista->itemSelected([this, s] {
        if (s->nDzial != 0) oKrok->dalej();
    });
    auto oNapis = std::make_shared<NAPIS>(drawingArea(), PunktOkna{10, 75}, "W rozmiarze");
    auto oIle = std::make_shared<POLELICZBY>(drawingArea(), PunktOkna{110, 75}, RozmiarOkna{350, 20}, 2);
    oIle->create();
    oIle->ustawDana(nIle);
    // The row's branch opens the list; a number no record has, the first record.
    if (lista->WorkSpace != 0 && ObszarOtwarty(lista->WorkSpace)) {
        DbSelectArea(lista->WorkSpace);
        DbGoTop();
        while (!Eof() && Dzial() != nDzial) DbSkip();
        if (Eof()) DbGoTop();
        oLista->refreshAll();
    }
    // Called once by hand so the state and the unit match the record the list opens on.
    zaznaczono();
    oKrok->dodajElement(oLista);
    oKrok->dodajElement(oJM);
    oKrok->dodajElement(oIle);
    oKrok->dodajPole(oIle);
    oKrok->dodajElement(oNapis);
    oKrok->utworz();
    // The size is read when Next is pressed, whether or not its field has lost the focus.
    oKrok->ustawDalej([this, s](const Wartosc& x) {
        // A size that is not a number is written as 0.
        if (s->nDzial != 0) Koniec(s->nDzial, x.JestLiczba() ? x.Liczba() : 0.0);
    });
    SETAPPFOCUS(*oLista);
}

void KreatorDS::Koniec(int nDzialWybrany, double nIleWpisane) {
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this, nDzialWybrany, nIleWpisane] { Koniec(nDzialWybrany, nIleWpisane); });
    oKrok->ustawKoniec();
    const bool wynik = WpiszDaneDoFormularza(nDzialWybrany, nIleWpisane);
    oKrok->dodajLinie(wynik ? "Pomyślnie wpisano dane o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego."
                            : "Nie udało się wprowadzić danych o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego.");
    oKrok->dodajLinie("");
    oKrok->utworz();
    if (wynik) aPrzycisk(1).disable();
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}

void KreatorDS::BrakDS() {
    KrokKoncowy(*this, "BrakDS", {"Niestety, ale nie odnaleziono informacji o Działach Specjalnych Produkcji Rolnej."},
                [this] { BrakDS(); });
}

bool KreatorDS::WpiszDaneDoFormularza(int nDzialWybrany, double nIleWpisane) {
    if (!oFD || nPoleDzialu == 0) return false;
    // Two digits with a leading zero, e.g. branch 5 is written as "05".
    oFD->TSub(nPoleDzialu, nSubPoleDzialu, STRZERO(nDzialWybrany, 2));
    oFD->TSub(nPoleDzialu + 1, nSubPoleDzialu, StrTrim(nIleWpisane));
    oFD->Oblicz();
    // The form is redrawn only while it is still the active one.
    if (oFD == oAktywnyFormularzDane) {
        oFD->UaktualnijFormularz();
        PrzerysujWybranaStrone();
    }
    return true;
}
