// The user's commands on the set's file (new, open, save, save as, close, print the shown form,
// the set started from Tobrix) and the set's option switches.

#include "setfile/Serializator.h"

#include "app/globalne/GlobalneFormularzy.h"
#include "app/globalne/OknoProgramu.h"
#include "app/globalne/Uslugi.h"
#include "app/globalne/ZmienneProgramu.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <cctype>

namespace {
OpisDialoguPliku DialogZestawu(const std::string& cTytul, const std::string& cSciezka) {
    return {cTytul, "pit", {{"Zestaw Deklaracji Podatkowych (*.pit)", "*.pit"}, {"Wszystkie pliki (*.*)", "*.*"}}, cSciezka};
}

const char* const LiniaCRLF = "\r\n";
} // namespace

std::string KomunikatBleduWczytywania(const std::string& cSciezka) {
    std::string koncowka = cSciezka.size() >= 4 ? cSciezka.substr(cSciezka.size() - 4) : cSciezka;
    std::transform(koncowka.begin(), koncowka.end(), koncowka.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string t = "Wystąpił problem w trakcie wczytywania zestawienia " + cSciezka;
    if (koncowka != ".pit")
        t += "\r\rCzy jesteś pewien, że jest to plik zestawienia z formularzami?\r\rPlik zestawienia powinien mieć "
             "rozszerzenie .pit";
    return t;
}

void Serializator::Nowy() {
    if (!Zamknij()) return;
    // A new set starts with a header of its own: the closed set's file and dates are not its.
    oDane = FKZestawFormularzy();
    if (UslugaDostepna(NazwyUslug::OknoNowegoZestawu)) {
        Usluga(NazwyUslug::OknoNowegoZestawu);
    } else {
        // Until the new-set window is there: the set of one person filing PIT-37.
        auto z = std::make_unique<FormularzZestawienie>();
        z->nSklada = 1;
        z->lPit37[1] = true;
        z->StworzFormularze();
        UstawAktywneZestawienie(std::move(z));
        oDane.dataUtworzenia = CzasNaglowka();
        zmienNazwe("");
        stworzMenu();
        otworzFormularze();
    }
    const FormularzZestawienie* z = AktywneZestawienie();
    if (z && z->Zainicjalizowany()) wlacz(true);
}

std::optional<bool> Serializator::Otworz(std::optional<std::string> cSciezka) {
    if (!Zamknij()) return std::nullopt;
    std::optional<std::string> sciezka = cSciezka.value_or("");
    if (sciezka->empty()) sciezka = DIALOGOTWARCIA(DialogZestawu("Otwórz", ""));
    if (!sciezka) return std::nullopt;
    bool wynik = false;
    try {
        wynik = deserializuj(*sciezka);
    } catch (const std::exception& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE(KomunikatBleduWczytywania(*sciezka));
        wynik = false;
    }
    if (wynik) {
        stworzMenu();
        otworzFormularze();
        ustawNazwe();
        wlacz(true);
    }
    return wynik;
}

bool Serializator::Zapisz(std::optional<std::string> cSciezka, bool lCicho) {
    if (!cSciezka) cSciezka = cPlik;
    if (!cSciezka || cSciezka->empty()) {
        // A linked set without a file of its own is saved as its linked copy alone.
        if (ZapiszTX()) return true;
        return ZapiszJako(oDane.Nazwa.empty() ? std::nullopt : std::optional<std::string>(oDane.Nazwa), lCicho);
    }
    ZapiszTX();
    return serializuj(*cSciezka, lCicho);
}

bool Serializator::ZapiszJako(std::optional<std::string> cProponowany, bool lCicho) {
    // A set is saved whether or not one of its forms is on screen; with no set nothing is asked.
    if (!AktywneZestawienie()) return false;
    if (!cProponowany) cProponowany = plik();
    std::optional<std::string> sciezka = DIALOGZAPISU(DialogZestawu("Zapisz jako", *cProponowany));
    if (!sciezka || sciezka->empty()) return false;
    if (PlikIstnieje(*sciezka) &&
        !PYTANIE("Plik " + *sciezka + " już istnieje." + LiniaCRLF + LiniaCRLF + "Czy chcesz go zastąpić?"))
        return false;
    return Zapisz(*sciezka, lCicho);
}

bool Serializator::Zamknij() {
    if (const FormularzZestawienie* z = AktywneZestawienie()) {
        if (czyJestTX() && saZmianyTX()) ZapiszTX();
        // The question follows the set's changes alone, whether or not a form is on screen; a
        // set whose forms were never created holds nothing to save.
        if (z->Zainicjalizowany() && !czyTylkoTX() && saZmiany()) {
            switch (PYTANIETNA("Czy przed zamknięciem zestawienia chcesz zapisać zmiany?", "Pytanie")) {
            case OdpowiedzTNA::Anuluj: return false;
            case OdpowiedzTNA::Tak:
                // A save that failed or was cancelled keeps the set open: closing would lose it.
                if (!Zapisz()) return false;
                break;
            case OdpowiedzTNA::Nie: break;
            }
        }
    }
    if (JestFormularz) zamknijFormularze();
    cPlik.reset();
    cPlikAutoTX.reset();
    wlacz(false);
    ZabierzAktywneZestawienie();
    usunMenu();
    // The closed set's file leaves the title with it.
    oDane.Plik.clear();
    zmienNazwe("");
    if (GOkno) GOkno->UaktualnijTlo();
    return true;
}

void Serializator::zamknijFormularze() {
    ZakonczenieFormularza();
    if (ZFormularz) ZFormularz->usunWszystkie();
}

void Serializator::Drukuj() {
    if (!JestFormularz) return;
    DrukujFormularz();
    UruchomFormularzAktualny();
}

bool Serializator::StworzTX(const std::string& cTXUID, const std::string& cKatalog, const std::string& cImie,
                            const std::string& cNazwisko, const std::string& cNIP, const std::string& cPESEL) {
    // Without the link to Tobrix nothing is closed or made: the open set stays.
    if (!UslugaDostepna(NazwyUslug::ZestawZainicjujZintegrowanyZTX)) {
        NIEPOWODZENIE(KomunikatBrakuUslugi(NazwyUslug::ZestawZainicjujZintegrowanyZTX));
        return false;
    }
    if (!Zamknij()) return false;
    oDane = FKZestawFormularzy();
    UstawAktywneZestawienie(std::make_unique<FormularzZestawienie>());
    const Tablica teksty = {Wartosc(cTXUID), Wartosc(cKatalog), Wartosc(cImie), Wartosc(cNazwisko), Wartosc(cNIP), Wartosc(cPESEL)};
    Usluga(NazwyUslug::ZestawZainicjujZintegrowanyZTX, teksty);
    if (UslugaDostepna(NazwyUslug::OknoNowegoZestawu)) Usluga(NazwyUslug::OknoNowegoZestawu, {Wartosc(true)});
    else if (FormularzZestawienie* z = AktywneZestawienie()) z->StworzFormularze(); // the returns the link marked
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->Zainicjalizowany()) return false;
    const bool wynik = UslugaJesliJest(NazwyUslug::ZestawAutomatycznieWypelnijDlaTX, teksty, Wartosc(false)).Logiczna();
    stworzMenu();
    otworzFormularze();
    ustawNazwe();
    wlacz(true);
    return wynik;
}

// ---- the option switches

void Serializator::przelaczPokazujInformacje() { POKAZUJ_INFORMACJE = !POKAZUJ_INFORMACJE; }

void Serializator::przelaczTrybEksperta() {
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z) return;
    const std::string n = LiniaCRLF;
    const std::string pytanie =
        z->lTrybEksperta
            ? "Uwaga! Zamierzasz właśnie wyłączyć tryb eksperta." + n +
                  "Powrót z trybu eksperta do trybu normalnego nie spowoduje automatycznego przeliczenia wszystkich "
                  "wartości." + n + n + "Czy jesteś pewien, że chcesz kontynuować?"
            : "Uwaga! Zamierzasz właśnie włączyć tryb eksperta!" + n +
                  "Włącznie trybu eksperta jest opcją przeznaczoną dla zaawansowanych użytkowników." + n +
                  "Włączenie tej opcji umożliwi wprowadzanie wartości do pól automatycznie wyliczanych przez program." +
                  n +
                  "Należy przy tym pamiętać, że po wejściu w tryb eksperta żadne pole nie zostanie wypełnione "
                  "automatycznie. Wszystkich obliczeń należy dokonywać ręcznie. Powrót z trybu eksperta do trybu "
                  "normalnego nie spowoduje automatycznego przeliczenia wszystkich wartości." + n + n +
                  "Czy jesteś pewien, że chcesz kontynuować?";
    if (!PYTANIE(pytanie)) return;
    z->UstawTrybEksperta(!z->lTrybEksperta);
    UruchomFormularzAktualny();
}

void Serializator::przelaczDodatkoweSumatory() {
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z) return;
    const std::string n = LiniaCRLF;
    const std::string pytanie =
        z->lDodatkoweSumatory
            ? "Uwaga! Zamierzasz właśnie wyłączyć dodatkowe sumatory." + n +
                  "Dane w polach pozostaną, jednakże po ponownym włączeniu sumatorów, konieczne będzie wypełnienie ich "
                  "od nowa." + n + n + "Czy jesteś pewien, że chcesz kontynuować?"
            : "Uwaga! Zamierzasz właśnie włączyć dodatkowe sumatory." + n +
                  "Włącznie dodatkowych sumatorów spowodować może zmianę wartości obecnie wpisanych." + n +
                  "Czy jesteś pewien, że chcesz kontynuować?";
    if (!PYTANIE(pytanie)) return;
    z->PrzelaczDodatkoweSumatory();
    UruchomFormularzAktualny();
}

void Serializator::kopiujDaneAdresowe() {
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->Zainicjalizowany() || (z->nSklada != 2 && z->nSklada != 3)) return;
    if (!PYTANIE("Czy jesteś pewien, że chcesz skopiować dane adresowe podatnika do danych małżonka?")) return;
    z->KopiujDaneAdresowePodatnikaDoMalzonka();
    UruchomFormularzAktualny();
}
