// The corpus of set files, good and damaged: the fuzz target's seeds, and here every file through
// the reader and through opening. The DISABLED_ test writes the corpus anew:
//   test_setfile --gtest_also_run_disabled_tests --gtest_filter=KorpusPit.DISABLED_Zrob

#include "../set/PomocZestawu.h"

#include "app/globalne/ZmienneProgramu.h"
#include "fuzz/PlikZestawuFuzz.h"
#include "platform/company/FKBinEksport.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "platform/testing/DialogiTestowe.h"
#include "setfile/Serializator.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The corpus lives in the fixtures folder. The DISABLED_ test writes it, and the reading test
// walks every file in it.
std::string KatalogKorpusu() { return KatalogFixtur() + "/korpus_pit"; }

// A value object that reports the header's class name but serializes an empty state, so a file can
// hold an object of that name whose content is no header.
struct Obcy : ObiektWartosci {
    std::string NazwaKlasy() const override { return "FKZestawFormularzy"; }
    bool Serializowalny() const override { return true; }
    Wartosc Stan() const override { return Tablica{}; }
};

// A set file is the serialized pair of a header value and an exported record.
std::string Plik(const Wartosc& naglowek, const Wartosc& rekord) { return SerializujWartosc(Tablica{naglowek, rekord}); }

// Splits a record into its values, lets the caller edit that list, and writes the values back one
// by one. The result is a record changed in one chosen place but still well formed as a sequence
// of values.
std::string ZmienionyRekord(const std::string& rekord, const std::function<void(Tablica&)>& zmien) {
    Tablica w = DeserializujDane(rekord).Elementy();
    zmien(w);
    FKBINEKSPORT z;
    for (const Wartosc& v : w) z.Zapisz(v);
    return z.Dane();
}

TEST(KorpusPit, DISABLED_Zrob) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    FKZestawFormularzy n;
    n.Nazwa = "Korpus";
    // Fixed dates keep the generated header identical from one run to the next.
    n.dataModyfikacji = n.dataUtworzenia = "2025.01.02 03:04:05";
    const Wartosc h = n.Zapis();
    const std::string rekord = z.Eksportuj();
    const std::string dobry = Plik(h, rekord);
    // This is the index of the record element that the zly-typ file replaces and that the
    // zly-licznik file offsets by 11.
    const size_t nSklada = 3 + 9 + 3 + 60;

    std::vector<std::pair<std::string, std::string>> pliki = {
        {"dobry-pelny.pit", dobry},
        {"dobry-pusty.pit", Plik(h, FormularzZestawienie().Eksportuj())},
        {"dobry-bez-dzieci.pit", Plik(h, ZmienionyRekord(rekord, [](Tablica& w) {
             // Removes the "@ Dzieci" marker and the three values after it. The file is still
             // named dobry-, so the reader must accept it.
             auto it = std::find(w.begin(), w.end(), Wartosc("@ Dzieci"));
             w.erase(it, it + 4);
         }))},
        {"zly-pusty.pit", ""},
        {"zly-obciety.pit", dobry.substr(0, dobry.size() / 2)},
        {"zly-bajt.pit", [&] { std::string t = dobry; t[t.size() / 3] ^= 1; return t; }()},
        {"zly-magia.pit", "MZ" + dobry.substr(2)},
        {"zly-inna-wartosc.pit", SerializujWartosc(Tablica{1, 2, 3})},
        {"zly-naglowek.pit", Plik(Tablica{"FKZestawFormularzy", 1}, rekord)},
        {"zly-obiekt.pit", SerializujWartosc(Tablica{Wartosc(std::make_shared<Obcy>()), rekord})},
        {"zly-nowsza-wersja.pit", Plik(h, ZmienionyRekord(rekord, [](Tablica& w) { w[1] = 26; }))},
        {"zly-typ.pit", Plik(h, ZmienionyRekord(rekord, [&](Tablica& w) { w[nSklada] = "1"; }))},
        {"zly-licznik.pit", Plik(h, ZmienionyRekord(rekord, [&](Tablica& w) { w[nSklada + 11] = 1e9; }))},
        {"zly-liczba-dzieci.pit", Plik(h, ZmienionyRekord(rekord, [](Tablica& w) {
             auto it = std::find(w.begin(), w.end(), Wartosc("@ Dzieci"));
             // Replaces the value right after the "@ Dzieci" marker with a count of a million.
             it[1] = 1e6;
         }))},
        {"zly-brak-konca.pit", Plik(h, ZmienionyRekord(rekord, [](Tablica& w) {
             // Cuts the record from the "Koniec FD" marker to its end.
             w.erase(std::find(w.begin(), w.end(), Wartosc("Koniec FD")), w.end());
         }))},
    };
    std::filesystem::create_directories(KatalogKorpusu());
    for (const auto& [nazwa, bajty] : pliki) ZapiszPlik(KatalogKorpusu() + "/" + nazwa, bajty);
}

TEST(KorpusPit, KazdyPlikCzytanyBezpiecznie) {
    FormularzeTestowe formularze;
    size_t dobrych = 0, zlych = 0;
    for (const auto& wpis : std::filesystem::directory_iterator(KatalogKorpusu())) {
        const std::string sciezka = wpis.path().string();
        const std::string nazwa = wpis.path().filename().string();
        SCOPED_TRACE(nazwa);
        const std::string bajty = *CzytajPlik(sciezka);
        // Each file's bytes go first through SprawdzPlikZestawu from the fuzz header, and only
        // then through opening.
        SprawdzPlikZestawu(bajty);

        auto otwarty = std::make_unique<FormularzZestawienie>();
        FormularzZestawienie* wsk = otwarty.get();
        UstawAktywneZestawienie(std::move(otwarty));
        Serializator s;
        s.zmienNazwe("otwarty");
        DialogiTestu().Wyczysc();
        // Whether a file must open is decided by its name: only names starting with "dobry-" count
        // as good.
        const bool dobry = nazwa.rfind("dobry-", 0) == 0;
        EXPECT_EQ(s.deserializuj(sciezka), dobry);
        if (dobry) {
            ++dobrych;
            // A good file replaces the active set with a new, initialized object. A damaged file
            // shows exactly one failure message and leaves both the previous set and the
            // serializer's name "otwarty" in place.
            EXPECT_NE(AktywneZestawienie(), wsk);
            EXPECT_TRUE(AktywneZestawienie()->Zainicjalizowany());
        } else {
            ++zlych;
            EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
            EXPECT_EQ(AktywneZestawienie(), wsk) << "a damaged file leaves the open set";
            EXPECT_EQ(s.Dane().Nazwa, "otwarty");
        }
    }
    ZabierzAktywneZestawienie();
    // These are lower bounds rather than exact counts, so adding files to the corpus needs no
    // change here.
    EXPECT_GE(dobrych, 3u);
    EXPECT_GE(zlych, 10u);
}

} // namespace
