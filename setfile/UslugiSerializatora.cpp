/*
 * Keeps the program's single Serializator in a function-local owner and registers named services
 * that unpack a 0-based Tablica of arguments, call the Serializator or the open set, and wrap the
 * result in a Wartosc. SerializatorProgramu creates the instance on first use, and the
 * SerializatorNew service replaces it. Services that need the Serializator go through Rejestruj,
 * which looks the instance up at each call, so they reach a replacement too. The set-state
 * services read AktywneZestawienie directly and answer nil, false or nothing when no set is open.
 */
#include "setfile/UslugiSerializatora.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "set/FormularzZestawienie.h"
#include "setfile/Serializator.h"

#include <memory>

namespace {
std::unique_ptr<Serializator>& Instancja() {
    static std::unique_ptr<Serializator> s;
    return s;
}

// Arguments are 0-based here; a missing or non-text argument gives nullopt, so callers pick the
// default with value_or.
std::optional<std::string> Tekst(const Tablica& a, size_t i) {
    if (i < a.size() && a[i].JestTekst()) return a[i].Tekst();
    return std::nullopt;
}
// False unless the argument exists, is logical and is true; a missing flag means false.
bool Logiczna(const Tablica& a, size_t i) { return i < a.size() && a[i].JestLogiczna() && a[i].Logiczna(); }

void Rejestruj(const char* nazwa, std::function<Wartosc(Serializator&, const Tablica&)> kod) {
    // The instance is fetched when the service runs, not when it is registered, so a replacement
    // made by SerializatorNew is used.
    RejestrujUsluge(nazwa, [kod = std::move(kod)](const Tablica& a) { return kod(SerializatorProgramu(), a); });
}

// The open set's state as the ribbon and the options menu ask it; nil without a set.
void RejestrujStanZestawu() {
    // Turns a test on the set into a service: the test's bool when a set is open, nil otherwise.
    auto stan = [](bool (*f)(const FormularzZestawienie&)) {
        return [f](const Tablica&) {
            const FormularzZestawienie* z = AktywneZestawienie();
            return z ? Wartosc(f(*z)) : Wartosc();
        };
    };
    // Unlike the services built by stan, this one answers false rather than nil without a set.
    RejestrujUsluge(NazwyUslug::ZestawIstnieje, [](const Tablica&) { return Wartosc(AktywneZestawienie() != nullptr); });
    RejestrujUsluge(NazwyUslug::ZestawZainicjalizowany, stan([](const FormularzZestawienie& z) { return z.Zainicjalizowany(); }));
    RejestrujUsluge(NazwyUslug::ZestawTrybEksperta, stan([](const FormularzZestawienie& z) { return z.lTrybEksperta; }));
    RejestrujUsluge(NazwyUslug::ZestawDodatkoweSumatory,
                    stan([](const FormularzZestawienie& z) { return z.lDodatkoweSumatory; }));
    RejestrujUsluge(NazwyUslug::ZestawJestNumerReferencyjny,
                    stan([](const FormularzZestawienie& z) { return z.JestNumerReferencyjny(); }));
    RejestrujUsluge(NazwyUslug::ZestawCzySaUPO, stan([](const FormularzZestawienie& z) { return z.CzySaUPO(); }));
    RejestrujUsluge(NazwyUslug::ZestawNadajKolejnyTXUID, [](const Tablica&) {
        if (FormularzZestawienie* z = AktywneZestawienie()) z->NadajKolejnyTXUID();
        return Wartosc();
    });
    RejestrujUsluge(NazwyUslug::ZestawUsunNumeryReferencyjne, [](const Tablica&) {
        // Iterates over a copy of aEDeklaracje, so the loop is unaffected if removing a number
        // changes the list; null entries are skipped.
        if (FormularzZestawienie* z = AktywneZestawienie())
            for (const auto& e : std::vector(z->aEDeklaracje))
                if (e) e->UsunNumerReferencyjny();
        return Wartosc();
    });
    RejestrujUsluge(NazwyUslug::ZestawUsunEDeklaracje, [](const Tablica& a) {
        FormularzZestawienie* z = AktywneZestawienie();
        if (!z) return Wartosc();
        // No argument or nil clears every e-return; a text argument removes by that text; an
        // argument of any other type does nothing.
        if (a.empty() || a[0].JestNil()) z->aEDeklaracje.clear();
        else if (a[0].JestTekst()) z->UsunEDeklaracje(a[0].Tekst());
        return Wartosc();
    });
    // Builds a service for a set method taking six texts: missing arguments become "", and without
    // a set the answer is false.
    const auto tx = [](bool (FormularzZestawienie::*metoda)(const std::string&, const std::string&, const std::string&,
                                                             const std::string&, const std::string&, const std::string&)) {
        return [metoda](const Tablica& a) {
            FormularzZestawienie* z = AktywneZestawienie();
            if (!z) return Wartosc(false);
            auto t = [&](size_t i) { return Tekst(a, i).value_or(""); };
            return Wartosc((z->*metoda)(t(0), t(1), t(2), t(3), t(4), t(5)));
        };
    };
    RejestrujUsluge(NazwyUslug::ZestawZainicjujZintegrowanyZTX, tx(&FormularzZestawienie::ZainicjujZintegrowanyZTX));
    RejestrujUsluge(NazwyUslug::ZestawAutomatycznieWypelnijDlaTX, tx(&FormularzZestawienie::AutomatycznieWypelnijDlaTX));
    RejestrujUsluge(NazwyUslug::ZestawDrukujWszystkieFormularze, [](const Tablica& a) {
        // A missing first argument prints with false.
        if (FormularzZestawienie* z = AktywneZestawienie()) z->DrukujWszystkieFormularze(Logiczna(a, 0));
        return Wartosc();
    });
}
} // namespace

Serializator& SerializatorProgramu() {
    // Created lazily, so callers that run before start-up's SerializatorNew still get an instance.
    if (!Instancja()) Instancja() = std::make_unique<Serializator>();
    return *Instancja();
}

void ZarejestrujSerializator() {
    RejestrujUsluge(NazwyUslug::SerializatorNew, [](const Tablica&) {
        // Replaces the instance; the previous Serializator and its state are destroyed, so
        // references obtained from SerializatorProgramu earlier must not be kept.
        Instancja() = std::make_unique<Serializator>();
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorNowy, [](Serializator& s, const Tablica&) {
        s.Nowy();
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorOtworz, [](Serializator& s, const Tablica& a) {
        // No path argument opens the dialog; nullopt (nothing read) becomes nil, kept apart from
        // false (reading failed).
        std::optional<bool> w = s.Otworz(Tekst(a, 0));
        return w ? Wartosc(*w) : Wartosc();
    });
    Rejestruj(NazwyUslug::SerializatorZapisz,
              [](Serializator& s, const Tablica& a) { return Wartosc(s.Zapisz(Tekst(a, 0), Logiczna(a, 1))); });
    Rejestruj(NazwyUslug::SerializatorZapiszJako,
              [](Serializator& s, const Tablica& a) { return Wartosc(s.ZapiszJako(Tekst(a, 0), Logiczna(a, 1))); });
    Rejestruj(NazwyUslug::SerializatorZamknij, [](Serializator& s, const Tablica&) { return Wartosc(s.Zamknij()); });
    Rejestruj(NazwyUslug::SerializatorDrukuj, [](Serializator& s, const Tablica&) {
        s.Drukuj();
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorStworzTX, [](Serializator& s, const Tablica& a) {
        auto t = [&](size_t i) { return Tekst(a, i).value_or(""); };
        // Six optional texts for StworzTX, each "" when missing.
        return Wartosc(s.StworzTX(t(0), t(1), t(2), t(3), t(4), t(5)));
    });
    Rejestruj(NazwyUslug::SerializatorZapiszTX, [](Serializator& s, const Tablica& a) {
        // The defaults are the same as those in ZapiszTX's declaration.
        return Wartosc(s.ZapiszTX(Tekst(a, 0).value_or("000"), Tekst(a, 1).value_or("Wersja robocza")));
    });
    Rejestruj(NazwyUslug::SerializatorUaktualnijKatalogTX, [](Serializator& s, const Tablica& a) {
        s.uaktualnijKatalogTX(Tekst(a, 0).value_or(""));
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorStworzMenu, [](Serializator& s, const Tablica&) {
        s.stworzMenu();
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorOtworzFormularze, [](Serializator& s, const Tablica&) {
        s.otworzFormularze();
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorZmienNazwe, [](Serializator& s, const Tablica& a) {
        s.zmienNazwe(Tekst(a, 0).value_or(""));
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorDataUtworzenia, [](Serializator& s, const Tablica& a) {
        // Sets the header's creation time only when a text is given; the answer is true either
        // way.
        if (std::optional<std::string> t = Tekst(a, 0)) s.Dane().dataUtworzenia = *t;
        return Wartosc(true);
    });
    Rejestruj(NazwyUslug::SerializatorAktywneMenu, [](Serializator& s, const Tablica&) { return Wartosc(s.AktywneMenu()); });
    Rejestruj(NazwyUslug::SerializatorWezNazwe, [](Serializator& s, const Tablica&) {
        // Empty without an open set, although wezNazwe alone would fall back to a default name.
        return Wartosc(AktywneZestawienie() ? s.wezNazwe() : std::string());
    });
    Rejestruj(NazwyUslug::SerializatorPlik, [](Serializator& s, const Tablica&) { return Wartosc(s.plik()); });
    Rejestruj(NazwyUslug::SerializatorCzyTylkoTX, [](Serializator& s, const Tablica&) { return Wartosc(s.czyTylkoTX()); });
    // Four argument-less switches registered in one loop; each service answers true.
    const std::pair<const char*, void (Serializator::*)()> przelaczniki[] = {
        {NazwyUslug::SerializatorPrzelaczPokazujInformacje, &Serializator::przelaczPokazujInformacje},
        {NazwyUslug::SerializatorPrzelaczTrybEksperta, &Serializator::przelaczTrybEksperta},
        {NazwyUslug::SerializatorPrzelaczDodatkoweSumatory, &Serializator::przelaczDodatkoweSumatory},
        {NazwyUslug::SerializatorKopiujDaneAdresowe, &Serializator::kopiujDaneAdresowe},
    };
    for (const auto& [nazwa, metoda] : przelaczniki)
        Rejestruj(nazwa, [metoda](Serializator& s, const Tablica&) {
            (s.*metoda)();
            return Wartosc(true);
        });
    // The set-state services are registered along with the Serializator's.
    RejestrujStanZestawu();
}
