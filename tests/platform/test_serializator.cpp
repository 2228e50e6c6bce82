/*
 * Tests the binary serializer for Wartosc. The serializer round-trips every kind of value,
 * rebuilding objects through a factory registered under their class name and restoring actions by
 * their registered name. Truncated, altered, padded or structurally bad input must throw
 * BladSerializacji, and so must a newer version or a value that cannot be serialized.
 * DeserializujDane accepts only plain values. A last test checks that copying a Wartosc shares its
 * array while Kopia makes an independent one.
 */
#include "platform/runtime/Akcje.h"
#include "platform/runtime/SerializatorWartosci.h"

#include <gtest/gtest.h>

namespace {
// The state is {imie, dochod}, and RejestrujOsobe's factory rebuilds an object from stan[1] and
// stan[2].
class Osoba : public ObiektWartosci {
public:
    std::string imie;
    double dochod = 0;
    std::string NazwaKlasy() const override { return "OsobaTestowa"; }
    bool Serializowalny() const override { return true; }
    Wartosc Stan() const override { return Tablica{Wartosc(imie), Wartosc(dochod)}; }
};

// Keeps the base class's Serializowalny, and serializing it must throw, as the test at 779
// expects.
class Niezapisywalny : public ObiektWartosci {
    std::string NazwaKlasy() const override { return "Okno"; }
};

void RejestrujOsobe() {
    RejestrujKlaseObiektu("OsobaTestowa", [](const Wartosc& stan) {
        auto o = std::make_shared<Osoba>();
        o->imie = stan[1].Tekst();
        o->dochod = stan[2].Liczba();
        return o;
    });
}

// 0.1 + 0.2 is not exactly 0.3, so it checks that doubles survive bit for bit. The record also
// holds an empty date, an empty nested array, an object and an action.
Wartosc PrzykladowyRekord() {
    auto o = std::make_shared<Osoba>();
    o->imie = "Łucja";
    o->dochod = 85528.01;
    Tablica zagniezdzona{Wartosc(1), Wartosc(Tablica{Wartosc("głęboko"), Wartosc(Tablica{})})};
    return Tablica{Wartosc(),
                   Wartosc(-12345.678),
                   Wartosc(0.1 + 0.2),
                   Wartosc(""),
                   Wartosc("Zażółć gęślą jaźń"),
                   Wartosc(true),
                   Wartosc(false),
                   Wartosc(Data::Z(2024, 12, 31)),
                   Wartosc(Data()),
                   Wartosc(zagniezdzona),
                   Wartosc(std::static_pointer_cast<ObiektWartosci>(o)),
                   Akcja("testowa.akcja")};
}
} // namespace

TEST(SerializatorWartosci, ZapisIOdczytKazdegoRodzaju) {
    RejestrujOsobe();
    RejestrujAkcje("testowa.akcja", [](const Tablica& a) { return Wartosc(a.size() * 2.0); });
    Wartosc w = PrzykladowyRekord();
    Wartosc odczyt = DeserializujWartosc(SerializujWartosc(w));
    ASSERT_TRUE(odczyt.JestTablica());
    ASSERT_EQ(odczyt.Dlugosc(), w.Dlugosc());
    // Elements 11 and 12, the object and the action, are checked by their contents below rather
    // than by ==.
    for (size_t i = 1; i <= 10; ++i) EXPECT_EQ(odczyt[i], w[i]) << "element " << i;
    EXPECT_EQ(odczyt[2].Liczba(), -12345.678); // bit for bit
    auto o = odczyt[11].ObiektJako<Osoba>();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->imie, "Łucja");
    EXPECT_EQ(o->dochod, 85528.01);
    ASSERT_TRUE(odczyt[12].JestBlok());
    // The registered action doubles the number of arguments it gets, so two arguments give 4.
    EXPECT_EQ(odczyt[12].Wykonaj({Wartosc(1), Wartosc(2)}).Liczba(), 4.0);
}

TEST(SerializatorWartosci, UszkodzoneDaneDajaBlad) {
    RejestrujOsobe();
    RejestrujAkcje("testowa.akcja", [](const Tablica&) { return Wartosc(); });
    const std::string dobre = SerializujWartosc(PrzykladowyRekord());
    // Every truncation and every flipped byte must be refused with an error, never a crash.
    for (size_t n = 0; n < dobre.size(); ++n)
        EXPECT_THROW(DeserializujWartosc(std::string_view(dobre).substr(0, n)), BladSerializacji) << "ucięte do " << n;
    for (size_t i = 0; i < dobre.size(); ++i) {
        std::string zle = dobre;
        // XOR with 0x5A changes several bits of one byte. Every position must be caught by the
        // checksum or by the parser.
        zle[i] = static_cast<char>(zle[i] ^ 0x5A);
        EXPECT_THROW(DeserializujWartosc(zle), BladSerializacji) << "bajt " << i;
    }
    // A valid stream followed by an extra byte is refused as well.
    EXPECT_THROW(DeserializujWartosc(dobre + "x"), BladSerializacji);
}

TEST(SerializatorWartosci, NowszaWersjaJestNazwana) {
    std::string b = SerializujWartosc(Wartosc(1));
    // Byte 4 is set one above WersjaSerializatoraWartosci, and the error message must say that the
    // data comes from a newer version.
    b[4] = static_cast<char>(WersjaSerializatoraWartosci + 1);
    try {
        DeserializujWartosc(b);
        FAIL();
    } catch (const BladSerializacji& e) {
        EXPECT_NE(std::string(e.what()).find("nowsza wersja"), std::string::npos) << e.what();
    }
}

TEST(SerializatorWartosci, PoprawnaSumaAleZlaTresc) {
    // A payload with a valid checksum but damaged structure: lengths far past the data.
    auto zbuduj = [](const std::string& dane) {
        std::string b = "FKSW";
        b.push_back(1);
        for (uint32_t n : {static_cast<uint32_t>(dane.size()), Crc32(dane)})
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
        return b + dane;
    };
    const std::string tablicaBezKonca("\x06\xFF\xFF\xFF\xFF\x0F", 6);
    const std::string tekstZaDlugi("\x02\x90\x4E" "abc", 6);
    const std::string nieznanaKlasa("\x07\x03Xyz\x00", 6);
    const std::string nieskonczonaDlugosc("\x02\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 12);
    for (const std::string& d : {tablicaBezKonca, tekstZaDlugi, nieznanaKlasa, nieskonczonaDlugosc})
        EXPECT_THROW(DeserializujWartosc(zbuduj(d)), BladSerializacji);
    // Nesting deep enough to exhaust the stack of a naive reader.
    std::string g;
    for (int i = 0; i < 100000; ++i) g += std::string("\x06\x01", 2);
    g.push_back('\x00');
    // There are 100000 nested levels; the reader must refuse them with an error.
    EXPECT_THROW(DeserializujWartosc(zbuduj(g)), BladSerializacji);
}

TEST(SerializatorWartosci, NiezapisywalneSaOdrzucane) {
    EXPECT_THROW(SerializujWartosc(Wartosc(std::make_shared<Niezapisywalny>())), BladSerializacji);
    // An action with an empty name cannot be serialized.
    EXPECT_THROW(SerializujWartosc(Wartosc(Blok{"", [](const Tablica&) { return Wartosc(); }})), BladSerializacji);
}

// Bytes from outside never name a class to create or an action to reach, however registered.
TEST(SerializatorWartosci, DaneZZewnatrzTylkoZWartosci) {
    RejestrujOsobe();
    RejestrujAkcje("TestowaAkcja", [](const Tablica&) { return Wartosc(1); });
    auto o = std::make_shared<Osoba>();
    const std::string zObiektem = SerializujWartosc(Tablica{1, Tablica{Wartosc(o)}});
    const std::string zBlokiem = SerializujWartosc(Tablica{Wartosc(Blok{"TestowaAkcja", {}})});
    const std::string czyste = SerializujWartosc(Tablica{1, "a", Tablica{true, Wartosc()}});
    EXPECT_NO_THROW(DeserializujWartosc(zObiektem));
    EXPECT_NO_THROW(DeserializujWartosc(zBlokiem));
    // Both streams load with DeserializujWartosc, but DeserializujDane refuses any stream holding
    // an object or an action.
    EXPECT_THROW(DeserializujDane(zObiektem), BladSerializacji);
    EXPECT_THROW(DeserializujDane(zBlokiem), BladSerializacji);
    // For plain values, both readers give the same result.
    EXPECT_EQ(DeserializujDane(czyste), DeserializujWartosc(czyste));
}

TEST(Wartosc, TabliceSaReferencjami) {
    Wartosc a = Tablica{Wartosc(1)};
    Wartosc b = a;
    // b shares a's array, so a's length grows to 2, whereas the copy made by Kopia can grow
    // without changing a.
    b.Elementy().push_back(Wartosc(2));
    EXPECT_EQ(a.Dlugosc(), 2u);
    Wartosc c = a.Kopia();
    c.Elementy().push_back(Wartosc(3));
    EXPECT_EQ(a.Dlugosc(), 2u);
    // Reading past the end gives nil instead of failing, and equality is strict about both text
    // and type.
    EXPECT_TRUE(a[5].JestNil());
    EXPECT_EQ(Wartosc("abc"), Wartosc("abc"));
    EXPECT_FALSE(Wartosc("abc") == Wartosc("abc "));
    EXPECT_FALSE(Wartosc(1) == Wartosc("1"));
}
