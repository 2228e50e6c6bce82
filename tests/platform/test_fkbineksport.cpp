/*
 * Checks FKBINEKSPORT, which packs a sequence of values into bytes with chained Zapisz calls and
 * hands them out with Dane(). Dane(bytes) loads them back for reading in order. A read of the
 * wrong type, or past the end, gives the empty value of the asked type. A record that cannot be
 * read is refused with a reason.
 */
#include "platform/company/FKBinEksport.h"
#include "platform/runtime/SerializatorWartosci.h"

#include <gtest/gtest.h>

namespace {

// Types survive the round trip: an embedded zero byte, nil, a negative fraction and an array come
// back as written.
TEST(FKBINEKSPORT, WartosciWracajaWKolejnosciITypach) {
    FKBINEKSPORT zapis;
    zapis.Zapisz("Wersja").Zapisz(25).Zapisz(true).Zapisz(Wartosc()).Zapisz(-0.5).Zapisz(std::string("a\0b", 3))
        .Zapisz(Tablica{1, "x"});
    FKBINEKSPORT odczyt;
    ASSERT_TRUE(odczyt.Dane(zapis.Dane()));
    EXPECT_EQ(odczyt.CzytajC(), "Wersja");
    EXPECT_EQ(odczyt.CzytajN(), 25);
    EXPECT_TRUE(odczyt.CzytajL());
    EXPECT_TRUE(odczyt.Czytaj().JestNil());
    EXPECT_EQ(odczyt.CzytajN(), -0.5);
    EXPECT_EQ(odczyt.CzytajC(), std::string("a\0b", 3));
    EXPECT_EQ(odczyt.Czytaj(), Wartosc(Tablica{1, "x"}));
    // Past the last value every reader returns its empty value: "", 0, false, nil.
    EXPECT_FALSE(odczyt.CzyCosDoCzytania());
    EXPECT_EQ(odczyt.CzytajC(), "");
    EXPECT_EQ(odczyt.CzytajN(), 0);
    EXPECT_FALSE(odczyt.CzytajL());
    EXPECT_TRUE(odczyt.Czytaj().JestNil());
}

// Every read consumes one value even when the type is wrong. CzytajC on 5 gives "", CzytajN then
// meets "7" and gives 0, and CzytajL on 1 gives false.
TEST(FKBINEKSPORT, ObcyTypDajePustaWartoscTegoTypu) {
    FKBINEKSPORT zapis;
    zapis.Zapisz(5).Zapisz("7").Zapisz(1);
    FKBINEKSPORT odczyt;
    odczyt.Dane(zapis.Dane());
    EXPECT_EQ(odczyt.CzytajC(), "");
    EXPECT_EQ(odczyt.CzytajN(), 0);
    EXPECT_FALSE(odczyt.CzytajL());
}

TEST(FKBINEKSPORT, UszkodzonyRekordJestPustyZPowodem) {
    FKBINEKSPORT zapis;
    zapis.Zapisz("Wersja").Zapisz(25);
    std::string bajty = zapis.Dane();
    // All of these are refused: a record one byte short, one with its first four bytes replaced,
    // an array, nil, an empty string and a serialized plain text.
    const Wartosc zle[] = {Wartosc(bajty.substr(0, bajty.size() - 1)), Wartosc(std::string("XXXX") + bajty.substr(4)),
                           Wartosc(Tablica{"Wersja", 25}), Wartosc(), Wartosc(""),
                           Wartosc(SerializujWartosc(Wartosc("tekst")))};
    for (const Wartosc& w : zle) {
        FKBINEKSPORT odczyt;
        // The value written beforehand must not survive a failed load; nothing is left to read.
        odczyt.Zapisz("stare");
        EXPECT_FALSE(odczyt.Dane(w));
        EXPECT_FALSE(odczyt.Blad().empty());
        EXPECT_FALSE(odczyt.CzyCosDoCzytania());
        EXPECT_NE(odczyt.CzytajC(), "Wersja");
    }
}

TEST(FKBINEKSPORT, GeneracjeWersji) {
    // Versions 25 and above give at least 14, while 24 and below, zero and negatives included,
    // give less.
    EXPECT_GE(FKWERSJANADUZA(25), 14);
    EXPECT_LT(FKWERSJANADUZA(24), 14);
    EXPECT_NE(FKWERSJANADUZA(24), FKWERSJANADUZA(25));
    EXPECT_LT(FKWERSJANADUZA(0), 14);
    EXPECT_LT(FKWERSJANADUZA(-3), 14);
}

} // namespace
