/*
 * Fills the request for 1.5% of the tax into the set's returns. init gathers the returns that can
 * carry it, opens the window and runs the event loop until the window closes. The steps run
 * WyborFormularza (skipped with a single entry), then WyborOPP, then Koniec; BrakFormularzy and
 * BrakOPP are dead ends. Koniec resolves the choice through OkreslPolaWFormularzu, which sets oFD
 * and the positions from Pola, and WpiszDaneDoFormularza writes them. Loading a list of
 * organisations replaces the "OPP" table and rebuilds the current step over it.
 */
#include "wizards/filling/KreatorOPP.h"

#include "app/przegladarka/FKProstaPrzegladarka.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/company/Zbiory.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/KreatorF.h"
#include "wizards/filling/Slowniki.h"

#include <memory>

namespace {
// For each return code, its positions of the KRS number, the amount and the specific purpose; a
// return whose code is missing here cannot take the request.
struct PolaWniosku {
    const char* cFormularz;
    int nKRS, nKwota, nCel;
};
constexpr PolaWniosku Pola[] = {{"PIT28", 251, 252, 253}, {"PIT36", 500, 501, 502}, {"PIT36L", 171, 172, 173},
                                {"PIT37", 147, 148, 149}, {"PIT38", 64, 65, 66},    {"PIT39", 48, 49, 50}};

// A DBF field name holds ten characters: the town is "MIEJSCOWOS".
// The first row counts as chosen before the user does anything.
void NaPierwszy(FKProstaPrzegladarka& l) {
    if (l.WorkSpace == 0 || !ObszarOtwarty(l.WorkSpace)) return;
    DbSelectArea(l.WorkSpace);
    DbGoTop();
    l.refreshAll();
}

// The "OPP" dictionary must be ready with these three fields before any list is built on it;
// otherwise Start shows BrakOPP.
bool TabelaOPPGotowa() { return SlownikGotowy("OPP", {"NR_KRS", "NAZWA", "MIEJSCOWOS"}); }
} // namespace

bool KreatorOPP::init() {
    // Without a writable set it refuses before any window exists.
    if (!KreatorF::ZestawDoZapisu()) return false;
    UzupelnijTabliceFormularzy();
    Kreator::init("Kreator OPP", {545, 450}, nullptr, "Wskaż Organizację Pożytku Publicznego");
    if (aFormularze.empty()) BrakFormularzy();
    else Start();
    // The loop runs until the window closes, so true comes back only after the wizard has
    // finished.
    EVENTLOOP(*this);
    return true;
}

void KreatorOPP::Start() {
    if (!TabelaOPPGotowa()) BrakOPP();
    else WyborFormularza();
}

bool KreatorOPP::UzupelnijTabliceFormularzy() {
    aFormularze.clear();
    FormularzZestawienie* z = KreatorF::ZestawDoZapisu();
    if (!z) return true;
    const int n = z->nSklada;
    auto dodaj = [&](bool jest, const std::string& opis, int kto, const char* kod) {
        if (jest) aFormularze.push_back({opis, kto, kod});
    };
    // nSklada 3 lists both spouses; otherwise PIT-28 and PIT-36 are listed for the taxpayer only.
    if (n != 3) {
        dodaj(z->lPit28[1], "Formularz PIT-28", 1, "PIT28");
        dodaj(z->lPit36[1], "Formularz PIT-36", 1, "PIT36");
    } else {
        dodaj(z->lPit28[1], "Formularz PIT-28 podatnika", 1, "PIT28");
        dodaj(z->lPit36[1], "Formularz PIT-36 podatnika", 1, "PIT36");
        dodaj(z->lPit28[2], "Formularz PIT-28 małżonka", 2, "PIT28");
        dodaj(z->lPit36[2], "Formularz PIT-36 małżonka", 2, "PIT36");
    }
    // jedenGdy lists only the taxpayer's return: PIT-36L, PIT-38 and PIT-39 get both spouses
    // whenever nSklada is not 1, and PIT-37 only when it is 3.
    auto dwaj = [&](const ParaOsob<bool>& l, const std::string& nazwa, const char* kod, bool jedenGdy) {
        if (jedenGdy) dodaj(l[1], "Formularz " + nazwa, 1, kod);
        else {
            dodaj(l[1], "Formularz " + nazwa + " podatnika", 1, kod);
            dodaj(l[2], "Formularz " + nazwa + " małżonka", 2, kod);
        }
    };
    dwaj(z->lPit36L, "PIT-36L", "PIT36L", n == 1);
    dwaj(z->lPit37, "PIT-37", "PIT37", n != 3);
    dwaj(z->lPit38, "PIT-38", "PIT38", n == 1);
    dwaj(z->lPit39, "PIT-39", "PIT39", n == 1);
    // With more than one return an "all" row goes first, borrowing the first return's person and
    // code. Example: a joint set with PIT-37 for each spouse gives three rows, with the "all" row
    // as number 1.
    if (aFormularze.size() > 1)
        aFormularze.insert(aFormularze.begin(), {"Do wszystkich formularzy", aFormularze[0].nKto, aFormularze[0].cFormularz});
    return true;
}

void KreatorOPP::DodajPowitanie() {
    oKrok->dodajLinie("Witamy w kreatorze dodawania informacji o Organizacji Pożytku Publicznego.");
}

void KreatorOPP::WyborFormularza() {
    // One entry means there is no "all" row and nothing to choose; OkreslPolaWFormularzu then
    // finds the step's value nil and takes entry 1.
    if (aFormularze.size() == 1) {
        WyborOPP();
        return;
    }
    oKrok->ustawID("WyborFormularza");
    oKrok->ustawObecny([this] { WyborFormularza(); });
    DodajPowitanie();
    oKrok->dodajLinie("Proszę wskazać formularz w którym dane mają być wypełnione.");
    // Each text line above moves the list's top down by 20; with the two lines added here it sits
    // at 170.
    auto o = std::make_shared<POLEZWIJANE>(drawingArea(), PunktOkna{10, 190 - (oKrok->IleLinii() - 1) * 20},
                                           RozmiarOkna{520, 200});
    o->create();
    for (const auto& f : aFormularze) o->addItem(f.cOpis);
    o->ustawDana(1);
    oKrok->dodajElement(o);
    // The step's value is the chosen row's text, which OkreslPolaWFormularzu compares with cOpis,
    // so the descriptions must stay distinct.
    oKrok->dodajPole(o);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { WyborOPP(); });
    SETAPPFOCUS(*o);
}

void KreatorOPP::DodajPrzyciskWykazu() {
    auto p = std::make_shared<XbpPushButton>(drawingArea(), PunktOkna{10, 15}, RozmiarOkna{130, 24}, "Wczytaj wykaz…");
    p->activate = [this] { WczytajWykaz(); };
    auto napis = std::make_shared<NAPIS>(drawingArea(), PunktOkna{150, 19}, cKomunikatWykazu);
    // The step's elements own the caption; this pointer only lets a load that replaced nothing
    // update its text in place.
    oNapisWykazu = napis.get();
    oKrok->dodajElement(p);
    oKrok->dodajElement(napis);
}

void KreatorOPP::WyborOPP() {
    struct Stan {
        std::string cKRS;
        long nRekord = 0;
    };
    // Shared by the mark callback and Next; nRekord 0 matches no record, so the first mark always
    // counts as a new organisation.
    auto s = std::make_shared<Stan>();
    oKrok->ustawID("WyborOPP");
    oKrok->ustawObecny([this] { WyborOPP(); });
    auto [oOpis, oNumer] = OpisIRekord(*this, PunktOkna{10, 350});
    auto oNapis = std::make_shared<NAPIS>(drawingArea(), PunktOkna{10, 85}, "Cel szczegółowy");
    auto oCel = std::make_shared<POLETEKSTOWE>(drawingArea(), PunktOkna{10, 60}, RozmiarOkna{520, 20}, 200);
    oCel->create();

    auto oLista = std::make_shared<FKProstaPrzegladarka>(drawingArea(), nullptr, PunktOkna{10, 105}, RozmiarOkna{520, 265}, "OPP");
    oLista->cFieldName = Wartosc(Tablica{Wartosc("NR_KRS"), Wartosc("NAZWA")});
    oLista->InformacjaNaFocusie();
    oLista->addColumn([] { return ALLTRIM(FieldGet("NAZWA").Tekst()); }, 38, "");
    oLista->addColumn([] { return ALLTRIM(FieldGet("NR_KRS").Tekst()); }, 7, "");
    oLista->create();
    FKProstaPrzegladarka* lista = oLista.get();
    POLEOPISU* opis = oOpis.get();
    POLELICZBY* numer = oNumer.get();
    POLETEKSTOWE* cel = oCel.get();
    // Only another organisation empties a typed purpose; a click or the focus coming back keeps it.
    auto zaznaczono = [s, lista, opis, numer, cel] {
        if (lista->WorkSpace == 0 || !ObszarOtwarty(lista->WorkSpace)) return;
        DbSelectArea(lista->WorkSpace);
        if (Eof()) return;
        if (RecNo() != s->nRekord) cel->ustawDana("");
        s->nRekord = RecNo();
        s->cKRS = FieldGet("NR_KRS").Tekst();
        numer->ustawDana(static_cast<double>(RecNo()));
        opis->ustawDana(ALLTRIM(FieldGet("NAZWA").Tekst()));
    };
    oLista->itemMarked(zaznaczono);
    oLista->setInputFocus(zaznaczono);
    // Selecting a row acts as pressing Next.
    oLista->itemSelected([this] { oKrok->dalej(); });
    NaPierwszy(*lista);
    // Calling the callback by hand after NaPierwszy fills the KRS, the description and the record
    // number from the top row.
    zaznaczono();

    oKrok->dodajElement(oLista);
    oKrok->dodajElement(oOpis);
    // The record number is the step's value only: as a shown element the step would show it.
    oKrok->dodajPole(oNumer);
    oKrok->dodajElement(oNapis);
    oKrok->dodajElement(oCel);
    oKrok->dodajDoPol("CelSzczegolowy", oCel);
    DodajPrzyciskWykazu();
    oKrok->utworz();
    // The purpose is read when Next is pressed: Enter in the field never takes its focus away.
    oKrok->ustawDalej([this, s, cel](const Wartosc&) { Koniec(s->cKRS, cel->pobierzDana().Tekst()); });
    SETAPPFOCUS(*oLista);
}

void KreatorOPP::OkreslPolaWFormularzu(int nIndeks) {
    // Reset first, so every early return leaves oFD nullptr and WpiszDaneDoFormularza reports
    // failure.
    oFD = nullptr;
    bWszystkieFormularze = false;
    FormularzZestawienie* z = KreatorF::ZestawDoZapisu();
    if (!z || aFormularze.empty()) return;
    size_t n = 0;
    const Wartosc wybrany = oKrok->dozor("WyborFormularza");
    if (!wybrany.JestNil()) {
        for (size_t i = 0; i < aFormularze.size() && !n; ++i)
            if (aFormularze[i].cOpis == wybrany.Tekst()) n = i + 1;
        // Only the first row is the "all" row, and only when there are several rows.
        bWszystkieFormularze = aFormularze.size() > 1 && n == 1;
    } else n = 1;
    // A non-zero nIndeks overrides the choice; Koniec uses it to walk the returns one by one.
    if (nIndeks != 0) n = static_cast<size_t>(nIndeks);
    // n stays 0 when the stored text matches no row.
    if (n == 0 || n > aFormularze.size()) return;
    oFD = z->ZnajdzFormularz(aFormularze[n - 1].nKto, aFormularze[n - 1].cFormularz);
    if (!oFD) return;
    for (const auto& p : Pola)
        if (oFD->cFormularz == p.cFormularz) {
            nPoleNumeruKRS = p.nKRS;
            nPoleKwotyNaOPP = p.nKwota;
            nPoleCeluSzczegolowego = p.nCel;
            return;
        }
    oFD = nullptr;
}

void KreatorOPP::Koniec(const std::string& cKRS, const std::string& cCelSzczegolowy) {
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this, cKRS, cCelSzczegolowy] { Koniec(cKRS, cCelSzczegolowy); });
    oKrok->ustawKoniec();
    OkreslPolaWFormularzu();
    bool wynik;
    if (bWszystkieFormularze) {
        wynik = true;
        // Entry 1 is the "all" row itself, so the walk starts at 2; a failing return makes the
        // result false, but the rest are still written. Example: rows "all", PIT-28 and PIT-37
        // write PIT-28 and then PIT-37.
        for (size_t i = 2; i <= aFormularze.size(); ++i) {
            OkreslPolaWFormularzu(static_cast<int>(i));
            if (!WpiszDaneDoFormularza(cKRS, cCelSzczegolowy)) wynik = false;
        }
        // This puts oFD and the positions back to the user's choice after the walk.
        OkreslPolaWFormularzu();
    } else wynik = WpiszDaneDoFormularza(cKRS, cCelSzczegolowy);
    oKrok->dodajLinie(wynik ? "Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego."
                            : "Nie udało się wprowadzić danych o Organizacji Pożytku Publicznego do formularza podatkowego.");
    oKrok->dodajLinie("");
    oKrok->utworz();
    if (wynik) aPrzycisk(1).disable();
    oKrok->ustawDalej([this](const Wartosc&) { Kreator::destroy(); });
}

bool KreatorOPP::WpiszDaneDoFormularza(const std::string& cKRS, const std::string& cCelSzczegolowy) {
    if (!oFD) return false;
    // Part 1 of each position takes the value; the purpose is trimmed, while the KRS number is
    // written as the row held it.
    oFD->TSub(nPoleNumeruKRS, 1, cKRS);
    oFD->TSub(nPoleCeluSzczegolowego, 1, ALLTRIM(cCelSzczegolowy));
    // The amount position is the return's: its computation sets it, or keeps what the user typed
    // in expert mode.
    oFD->Oblicz();
    // Only the return shown on screen is redrawn.
    if (oFD == oAktywnyFormularzDane) {
        oFD->UaktualnijFormularz();
        PrzerysujWybranaStrone();
    }
    // Once a return was found, the write counts as done; false comes only when oFD is nullptr.
    return true;
}

void KreatorOPP::BrakFormularzy() {
    KrokKoncowy(*this, "BrakFormularzy",
                {"Niestety, ale nie ma w obecnym zestawieniu formularzy, do których można by dodać informację",
                 "o Organizacjach Pożytku Publicznego."},
                [this] { BrakFormularzy(); });
}

void KreatorOPP::BrakOPP() {
    oKrok->ustawID("BrakOPP");
    oKrok->ustawObecny([this] { BrakOPP(); });
    oKrok->ustawKoniec();
    oKrok->dodajLinie("Niestety, ale nie odnaleziono informacji o Organizacjach Pożytku Publicznego.");
    // The load button is offered here too, so a missing table can be supplied without leaving the
    // wizard.
    DodajPrzyciskWykazu();
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { Kreator::destroy(); });
}

void KreatorOPP::WczytajWykaz() {
    OpisDialoguPliku opis;
    opis.tytul = "Wczytaj wykaz organizacji pożytku publicznego";
    opis.filtry = {{"Wykaz OPP (*.csv, *.txt)", "*.csv *.txt"}, {"Wszystkie pliki (*.*)", "*.*"}};
    auto plik = DIALOGOTWARCIA(opis);
    // A cancelled dialog loads nothing and keeps the last message.
    if (plik) WczytajWykaz(*plik);
}

void KreatorOPP::WczytajWykaz(const std::string& cPlik) {
    // The table is written as OPP.DBF in the user's dictionary folder.
    const WynikWczytaniaWykazu w = WczytajWykazOPP(cPlik, PolaczSciezke(KatalogSlownikowUzytkownika(), "OPP.DBF"));
    cKomunikatWykazu = w.cKomunikat;
    // When the table was not replaced, only the message beside the button changes.
    if (!w.lZastapiono) {
        if (oNapisWykazu) oNapisWykazu->setCaption(cKomunikatWykazu);
        return;
    }
    // The list is made again over the new table.
    const std::string krok = oKrok ? oKrok->cID() : "";
    if (krok == "BrakOPP") Start();
    else WyborOPP();
}
