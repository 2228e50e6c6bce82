/*
 * Reads the e-filing addresses from the options store, trimmed, on every call; an empty entry
 * gives the built-in default. For the two gateways, an entry on the wrong side of the "test" check
 * also gives the default.
 */
#include "efiling/Ustawienia.h"

#include "app/globalne/ZmienneProgramu.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/MagazynUstawien.h"

namespace {
constexpr const char* DomyslnyAdresProdukcyjny = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
constexpr const char* DomyslnyAdresTestowy = "https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty";
constexpr const char* DomyslnyAdresPortalu = "https://www.podatki.gov.pl/e-deklaracje/";

std::string Ustawienie(const char* cKlucz) {
    // The file of the open options object when there is one, otherwise the one PlikOpcji() names.
    const std::string plik = Opcje ? Opcje->Plik() : PlikOpcji();
    return ALLTRIM(MagazynUstawien(plik).Czytaj(SekcjaEDeklaracji, cKlucz, ""));
}
} // namespace

// The check is case-blind and looks at the whole address, so "TEST" in the host name or anywhere
// in the path both make it a test address.
bool CzyAdresTestowy(const std::string& cAdres) { return LOWER(cAdres).find("test") != std::string::npos; }

std::string AdresBramkiProdukcyjnej() {
    const std::string c = Ustawienie("AdresBramki");
    return c.empty() || CzyAdresTestowy(c) ? DomyslnyAdresProdukcyjny : c;
}

std::string AdresBramkiTestowej() {
    const std::string c = Ustawienie("AdresBramkiTestowej");
    return c.empty() || !CzyAdresTestowy(c) ? DomyslnyAdresTestowy : c;
}

std::string AdresPortaluEDeklaracji() {
    const std::string c = Ustawienie("AdresPortalu");
    return c.empty() ? DomyslnyAdresPortalu : c;
}
