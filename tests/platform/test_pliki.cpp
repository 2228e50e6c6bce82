/*
 * Tests the file helpers: whole-file writes and reads, failed writes, and splitting and joining
 * paths. Each test works in its own temporary test directory, so the directory listing holds only
 * what the test wrote.
 */
#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(Pliki, ZapisIOdczytCalegoPliku) {
    std::string p = PolaczSciezke(KatalogTymczasowyTestu(), "zestaw ąę.pit");
    // The length is given explicitly so the leading zero byte stays in the data.
    std::string dane("\0\x01zażółć\xFF", 12);
    ZapiszPlik(p, dane);
    EXPECT_EQ(CzytajPlik(p), dane);
    // A shorter write replaces the whole file, leaving no tail of the old content.
    ZapiszPlik(p, "krótszy");
    EXPECT_EQ(CzytajPlik(p), "krótszy");
    EXPECT_FALSE(CzytajPlik(p + ".brak").has_value());
    // Reading a folder, like reading a missing file, gives an empty optional.
    EXPECT_FALSE(CzytajPlik(KatalogPliku(p)).has_value()); // a folder is not a file
}

TEST(Pliki, PrzerwanyZapisZostawiaStaryPlik) {
    std::string k = KatalogTymczasowyTestu();
    std::string p = PolaczSciezke(k, "dane.pit");
    ZapiszPlik(p, "stara zawartość");
    // Makes the next write fail partway so the test can check that the old file survives.
    testy::PrzerwijNastepnyZapisPo(3);
    EXPECT_THROW(ZapiszPlik(p, std::string(100000, 'n')), BladPliku);
    EXPECT_EQ(CzytajPlik(p), "stara zawartość");
    // No temporary file is left beside it.
    size_t pliki = 0;
    // Counts the directory entries; only dane.pit should be present.
    for (auto& e : std::filesystem::directory_iterator(k)) (void)e, ++pliki;
    EXPECT_EQ(pliki, 1u);
}

TEST(Pliki, ZapisDoNieistniejacegoKataloguToBlad) {
    // The missing folder is not created, and the write throws.
    EXPECT_THROW(ZapiszPlik(KatalogTymczasowyTestu() + "/brak/x.pit", "a"), BladPliku);
}

TEST(Pliki, CzesciSciezki) {
    EXPECT_EQ(NazwaPliku("/a/b/c.pit"), "c.pit");
    EXPECT_EQ(KatalogPliku("/a/b/c.pit"), "/a/b");
    // Only the last path part is searched for a dot, and the case of the extension is kept.
    EXPECT_EQ(RozszerzeniePliku("/a/b.x/c.PIT"), ".PIT");
    EXPECT_EQ(RozszerzeniePliku("/a/b.x/c"), "");
    // A trailing separator on the folder is not doubled.
    EXPECT_EQ(PolaczSciezke("/a/", "b"), "/a/b");
}
