/*
 * Tries the bytes of one set file on the record reader and the personal-data reader, first as raw
 * text and then as the second part of a deserialised file. A refusal (BladWykonania) is allowed
 * and swallowed, while any other exception escapes and is reported. A record that imports but does
 * not write back the same way ends the run through abort.
 */
#include "fuzz/PlikZestawuFuzz.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/RejestrFormularzy.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "set/FormularzZestawienie.h"

#include <cstdlib>
#include <string>

namespace {
// The program's form codes with a few positions each, so that reading creates real forms.
void ZarejestrujFormularze() {
    // Registration runs once per process, however many inputs are checked. For the four fields,
    // field i gets i % 3 + 1 positions: 2, 3, 1 and 2.
    static const bool raz = [] {
        for (const char* kod : {"PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PIT28", "DSF1", "PITO", "PITB",
                                       "PITBR", "PITMIT", "PITDS", "PITIP", "PITZ", "ORDZU", "PITZG", "PITM", "PIT28B",
                                       "PITD", "PIT2K"}) {
            WpisFormularza w = *WpisStandardowy(kod);
            w.InicjalizujFormularzDane = [](FormularzDane& fd) {
                fd.UstalLiczbePol(4);
                for (int i = 1; i <= 4; ++i)
                    for (int j = 1; j <= i % 3 + 1; ++j) fd.DodajPole(i, 1, 10 * i + j);
            };
            RejestrujFormularz(std::move(w));
        }
        return true;
    }();
    (void)raz;
}

// A record that was read must come back whole: written again and read into another set, it
// gives the same record.
void SprawdzRekord(const Wartosc& rekord) {
    FormularzZestawienie z;
    // A record that is refused is not a failure; only one that imports has to round-trip.
    if (!z.Importuj(rekord, "")) return;
    const std::string zapis = z.Eksportuj();
    FormularzZestawienie znowu;
    // The first export is the reference. A second import of it must export byte for byte the same,
    // or abort makes the fuzzer keep the input.
    if (!znowu.Importuj(zapis, "") || znowu.Eksportuj() != zapis) std::abort();
}
} // namespace

void SprawdzPlikZestawu(std::string_view bajty) {
    ZarejestrujFormularze();
    const std::string tekst(bajty);
    try {
        SprawdzRekord(tekst);
    } catch (const BladWykonania&) {
    }
    try {
        FormularzZestawienie::ImportujDaneOsobowe(tekst);
    } catch (const BladWykonania&) {
    }
    Wartosc plik;
    try {
        plik = DeserializujDane(bajty);
    } catch (const BladSerializacji&) {
        return;
    }
    // Only a deserialised array of exactly two elements goes on to the second pair of checks.
    if (!plik.JestTablica() || plik.Dlugosc() != 2) return;
    try {
        SprawdzRekord(plik[2]);
    } catch (const BladWykonania&) {
    }
    try {
        FormularzZestawienie::ImportujDaneOsobowe(plik[2]);
    } catch (const BladWykonania&) {
    }
}
