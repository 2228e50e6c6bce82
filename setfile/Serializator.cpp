/*
 * Saves and opens a set of forms as a two-value file (header, set record), and tells whether the
 * open set differs from its own file or from its linked copy by rebuilding the values it would
 * write and comparing them with those read back. serializuj and deserializuj keep the header
 * oDane, the paths cPlik and cPlikAutoTX and the window title in step, and each change of path
 * ends in ustawNazwe. Two function-local callbacks, set from outside, let the program add saved
 * files to its recent list and choose how a return is opened.
 */
#include "setfile/Serializator.h"

#include "app/globalne/OknoProgramu.h"
#include "app/globalne/ZmienneProgramu.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/GlobalneStron.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

namespace {
// Empty until UstawDodawanieDoOstatnich is called; callers test it before calling, so by default
// nothing is added to a recent list.
std::function<void(const std::string&)>& DodawanieDoOstatnich() {
    static std::function<void(const std::string&)> f;
    return f;
}
std::function<bool(const std::string&, int)>& OtwieranieFormularza() {
    static std::function<bool(const std::string&, int)> f;
    return f;
}

// The header and the set record as read; oRekord is compared with the second value of struktura().
struct ZawartoscPliku {
    FKZestawFormularzy oNaglowek;
    Wartosc oRekord;
};

// The file's two values; BladWykonania when it cannot be read or is no set file.
ZawartoscPliku CzytajZawartosc(const std::string& cPlik) {
    std::optional<std::string> bajty = CzytajPlik(cPlik);
    if (!bajty) throw BladPliku("Nie można odczytać pliku " + cPlik + ".");
    const Wartosc w = DeserializujDane(*bajty);
    // Wartosc indexes from 1: a set file is exactly two values, and the second, the record, must
    // be text.
    if (!w.JestTablica() || w.Dlugosc() != 2 || !w[2].JestTekst()) throw BladWykonania("To nie jest plik zestawienia.");
    std::optional<FKZestawFormularzy> naglowek = FKZestawFormularzy::ZZapisu(w[1]);
    if (!naglowek) throw BladWykonania("Nagłówek zestawienia jest uszkodzony.");
    return {std::move(*naglowek), w[2]};
}
} // namespace

void UstawDodawanieDoOstatnich(std::function<void(const std::string&)> f) { DodawanieDoOstatnich() = std::move(f); }
void UstawOtwieranieFormularza(std::function<bool(const std::string&, int)> f) { OtwieranieFormularza() = std::move(f); }

// lKopiaTX is passed on to Eksportuj, so a linked copy's record is built in its own form; nil when
// no set is open, which the change checks treat as changed.
Wartosc Serializator::struktura(bool lKopiaTX) const {
    const FormularzZestawienie* z = AktywneZestawienie();
    if (!z) return Wartosc();
    return Tablica{oDane.Zapis(), z->Eksportuj(lKopiaTX)};
}

bool Serializator::serializuj(const std::string& cNazwa, bool lCicho, bool lAutomatyczny) {
    // The new time goes into the header before writing so that the file carries it; the old one is
    // kept to undo that.
    const std::string poprzednia = oDane.dataModyfikacji;
    oDane.dataModyfikacji = CzasNaglowka();
    // True only during the write, so only the written header is marked; it is cleared again
    // whatever the outcome.
    oDane.lAutomatycznyZapisTX = lAutomatyczny;
    bool wynik = false;
    try {
        if (!AktywneZestawienie()) throw BladWykonania("Nie ma otwartego zestawienia.");
        ZapiszPlik(cNazwa, SerializujWartosc(struktura(lAutomatyczny)));
        wynik = true;
    } catch (const std::exception& e) {
        Diagnostyka().raportujBlad(e);
    }
    oDane.lAutomatycznyZapisTX = false;
    if (!wynik) {
        // The old file is whole (the write replaces it only when complete), and so is the
        // header in memory.
        oDane.dataModyfikacji = poprzednia;
        if (!lCicho) NIEPOWODZENIE("Wystąpił problem w trakcie zapisywania formularzy do pliku " + cNazwa);
        return false;
    }
    if (!lCicho) POWIADOMIENIE("Pomyślnie zapisano zestaw deklaracji podatkowych.");
    if (lAutomatyczny) {
        cPlikAutoTX = cNazwa;
        // The linked copy carries the time of its writing; the set keeps that of its own last save.
        oDane.dataModyfikacji = poprzednia;
    } else {
        cPlik = cNazwa;
        oDane.Plik = cNazwa;
    }
    ustawNazwe();
    // Only saves to the set's own file reach the recent list; linked copies never do.
    if (!lAutomatyczny && DodawanieDoOstatnich()) DodawanieDoOstatnich()(cNazwa);
    return true;
}

bool Serializator::deserializuj(const std::string& cNazwa) {
    bool wynik = false;
    try {
        ZawartoscPliku plik = CzytajZawartosc(cNazwa);
        auto zestaw = std::make_unique<FormularzZestawienie>();
        // While it is read, the new set is the one the forms see, as it will be the open set; the
        // previous one comes back if reading fails.
        struct Przywroc {
            // The guard restores the previously active set on every exit, including a throw from
            // Importuj.
            FormularzZestawienieBaza* poprzednie = oAktywneZestawienie;
            ~Przywroc() { oAktywneZestawienie = poprzednie; }
        } przywroc;
        oAktywneZestawienie = zestaw.get();
        const bool wczytany = zestaw->Importuj(plik.oRekord, cNazwa);
        // On success the guard's target becomes the new set, so its destructor leaves the new set
        // active; UstawAktywneZestawienie then takes ownership from the unique_ptr.
        przywroc.poprzednie = wczytany ? zestaw.get() : przywroc.poprzednie;
        if (wczytany) {
            const bool starsze = zestaw->lWczytanyZStarszychLat;
            const std::string info = zestaw->cInfoImportowania;
            const bool kopiaTX = plik.oNaglowek.lAutomatycznyZapisTX;
            oDane = std::move(plik.oNaglowek);
            oDane.lAutomatycznyZapisTX = false;
            cPlik.reset();
            cPlikAutoTX.reset();
            // A set read from an earlier year's file keeps neither path, so the old file is not
            // taken as this set's file; the import's notice is shown instead. Otherwise a file
            // marked as a linked copy sets cPlikAutoTX, any other sets cPlik.
            if (!starsze) {
                oDane.Plik = cNazwa;
                (kopiaTX ? cPlikAutoTX : cPlik) = cNazwa;
            }
            UstawAktywneZestawienie(std::move(zestaw));
            ustawNazwe();
            if (starsze) POWIADOMIENIE(info);
            wynik = true;
        } else {
            // The import's own reason is shown; the guard has already put the previous set back.
            NIEPOWODZENIE(zestaw->cInfoImportowania);
        }
    } catch (const std::exception& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE("Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku " + cNazwa);
    }
    // The window background is refreshed whether or not the read succeeded.
    if (GOkno) GOkno->UaktualnijTlo();
    return wynik;
}

bool Serializator::saZmianyDlaPliku(const std::string& cNazwa) const {
    try {
        const ZawartoscPliku plik = CzytajZawartosc(cNazwa);
        const Wartosc teraz = struktura();
        // A failed read, a missing set or a differing header (compared through ciag()) counts as
        // changed; the records are compared only after the headers match.
        if (teraz.JestNil()) return true;
        if (plik.oNaglowek.ciag() != oDane.ciag()) return true;
        return !(plik.oRekord == teraz[2]);
    } catch (const std::exception&) {
        return true;
    }
}

// A set with no file of its own yet always counts as changed.
bool Serializator::saZmiany() const { return !cPlik || saZmianyDlaPliku(*cPlik); }

bool Serializator::saZmianyWKopiiTX(const std::string& cNazwa) const {
    try {
        const ZawartoscPliku plik = CzytajZawartosc(cNazwa);
        const Wartosc teraz = struktura(true);
        if (teraz.JestNil()) return true;
        // Only the name and creation time are compared, so a copy that differs just in its
        // modification time or path still counts as unchanged.
        if (plik.oNaglowek.Nazwa != oDane.Nazwa || plik.oNaglowek.dataUtworzenia != oDane.dataUtworzenia) return true;
        return !(plik.oRekord == teraz[2]);
    } catch (const std::exception&) {
        return true;
    }
}

bool Serializator::saZmianyTX() const {
    const FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->CzyJestTX()) return false;
    // A set without the linked part never has TX changes; one that has it but no copy written yet
    // always has.
    return !cPlikAutoTX || saZmianyWKopiiTX(*cPlikAutoTX);
}

void Serializator::otworzFormularze() {
    // Reset before the checks, so both become {1, 1} even when no set is open.
    KtorySklada28B = {1, 1};
    KtorySkladaB = {1, 1};
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->Zainicjalizowany()) return;
    // The taxpayer's first return; then the first the spouse has (a set where only the spouse
    // files); nothing when the set holds no return at all.
    const std::pair<const ParaOsob<bool>*, const char*> kolejno[] = {
        {&z->lPit36, "PIT36"}, {&z->lPit37, "PIT37"}, {&z->lPit28, "PIT28"}, {&z->lPit38, "PIT38"},
        {&z->lPit39, "PIT39"}, {&z->lDsf1, "DSF1"},    {&z->lPit36L, "PIT36L"},
    };
    // k is the ParaOsob index, 1 the taxpayer and 2 the spouse, passed on as the person digit k -
    // 1. Example: the taxpayer has no return and the spouse has PIT37 and PIT38 flagged; k = 1
    // finds nothing, k = 2 reaches PIT37 first and opens it with 1, and nothing more is opened.
    for (int k = 1; k <= 2; ++k)
        for (const auto& [flaga, kod] : kolejno)
            if ((*flaga)[k]) {
                // A plugged-in opener takes precedence over the form registry; its result is
                // ignored.
                if (OtwieranieFormularza()) OtwieranieFormularza()(kod, k - 1);
                else UruchomFormularzZestawu(kod, kod, k - 1, std::nullopt, true);
                return;
            }
}

std::string Serializator::wezNazwe() const {
    // The name the user chose, else the set's suggestion, else a fixed default.
    if (!oDane.Nazwa.empty()) return oDane.Nazwa;
    if (const FormularzZestawienie* z = AktywneZestawienie()) {
        std::string n = z->SugerowanaNazwa();
        if (!n.empty()) return n;
    }
    return "Zestawienie roczne 2024";
}

std::string Serializator::plik() const {
    // An empty own path counts as none, and the set's name is returned instead.
    if (cPlik && !cPlik->empty()) return *cPlik;
    return wezNazwe();
}

void Serializator::zmienNazwe(const std::string& cNazwa) {
    oDane.Nazwa = cNazwa;
    ustawNazwe();
}

void Serializator::ustawNazwe() {
    std::string t = oDane.Nazwa;
    // Example: Nazwa "PIT" and Plik " a.pit " give "PIT (a.pit)"; with Nazwa empty, " (a.pit)" is
    // trimmed to "(a.pit)". Without GOkno no title is set.
    if (!oDane.Plik.empty()) t += " (" + ALLTRIM(oDane.Plik) + ")";
    if (GOkno) GOkno->ustawNazwe(ALLTRIM(t));
}
