/*
 * Maps the service registry onto the action registry. Registration, lookup and removal pass
 * straight through. Each call fetches the action and runs it only when it is a block. A missing
 * service then throws BrakUslugi, gives the caller's default, or, for commands, is traced and
 * shown as a failure with a nil result.
 */
#include "app/globalne/Uslugi.h"

#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Akcje.h"
#include "platform/shared/Dialogi.h"

BrakUslugi::BrakUslugi(const std::string& nazwa) : BladWykonania(KomunikatBrakuUslugi(nazwa)), nazwa_(nazwa) {}

std::string KomunikatBrakuUslugi(const std::string& nazwa) {
    return "Funkcja „" + nazwa + "” nie jest dostępna w tej wersji programu.\n"
           "Skorzystaj z wersji programu, która ją zawiera.";
}

void RejestrujUsluge(const std::string& nazwa, std::function<Wartosc(const Tablica&)> kod) {
    RejestrujAkcje(nazwa, std::move(kod));
}

bool UslugaDostepna(const std::string& nazwa) { return AkcjaIstnieje(nazwa); }

void UsunUsluge(const std::string& nazwa) { UsunAkcje(nazwa); }

Wartosc Usluga(const std::string& nazwa, const Tablica& argumenty) {
    Wartosc a = Akcja(nazwa);
    if (!a.JestBlok()) throw BrakUslugi(nazwa);
    return a.Wykonaj(argumenty);
}

Wartosc UslugaJesliJest(const std::string& nazwa, const Tablica& argumenty, Wartosc domyslna) {
    Wartosc a = Akcja(nazwa);
    if (!a.JestBlok()) return domyslna;
    return a.Wykonaj(argumenty);
}

Wartosc UslugaPolecenia(const std::string& nazwa, const Tablica& argumenty) {
    try {
        return Usluga(nazwa, argumenty);
    } catch (const BladWykonania& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE(e.what());
        return Wartosc();
    }
}

bool ZatwierdzEdycje() {
    Wartosc w = UslugaJesliJest(NazwyUslug::ZatwierdzEdytowanePole, {}, Wartosc(true));
    // A non-logical result, including the default true when the service is absent, counts as
    // accepted; only an explicit false refuses.
    return !w.JestLogiczna() || w.Logiczna();
}
