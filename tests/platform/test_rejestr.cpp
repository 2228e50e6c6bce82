/*
 * Tests the registry kept in files, one file per hive, along with the XDG folder lookup. Keys are
 * backslash paths, and an empty value name stands for a key's default value. Values written in one
 * hive cannot be seen from the other, and deleting a key also removes the keys and values below
 * it.
 */
#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"
#include "platform/system/Rejestr.h"

#include <gtest/gtest.h>

TEST(Rejestr, GaleziePrzechowywaneOsobno) {
    const std::string klucz = "Software\\Classes\\.pit";
    // The key starts out absent, so the store must begin empty for this test.
    EXPECT_FALSE(CzytajRejestr(GalazRejestru::BiezacyUzytkownik, klucz, "").has_value());
    ASSERT_TRUE(ZapiszRejestr(GalazRejestru::BiezacyUzytkownik, klucz, "", "Fiskano2024.Zestaw"));
    ASSERT_TRUE(ZapiszRejestr(GalazRejestru::LokalnaMaszyna, "SOFTWARE\\Tobrix", "Katalog", "/opt/tobrix ąę"));
    EXPECT_EQ(CzytajRejestr(GalazRejestru::BiezacyUzytkownik, klucz, ""), "Fiskano2024.Zestaw");
    EXPECT_FALSE(CzytajRejestr(GalazRejestru::LokalnaMaszyna, klucz, "").has_value());
    // A trailing backslash names the same key.
    EXPECT_EQ(CzytajRejestr(GalazRejestru::LokalnaMaszyna, "SOFTWARE\\Tobrix\\", "Katalog"), "/opt/tobrix ąę");
    EXPECT_TRUE(KluczRejestruIstnieje(GalazRejestru::BiezacyUzytkownik, "Software\\Classes"));
    EXPECT_TRUE(PlikIstnieje(PlikRejestru(GalazRejestru::BiezacyUzytkownik)));
    // The machine hive's file is kept in the user's configuration folder.
    EXPECT_EQ(KatalogPliku(PlikRejestru(GalazRejestru::LokalnaMaszyna)), KatalogKonfiguracjiUzytkownika());

    // Deleting the parent key also removes the value stored in its child key.
    EXPECT_TRUE(UsunKluczRejestru(GalazRejestru::BiezacyUzytkownik, "Software\\Classes"));
    EXPECT_FALSE(CzytajRejestr(GalazRejestru::BiezacyUzytkownik, klucz, "").has_value());
    EXPECT_FALSE(KluczRejestruIstnieje(GalazRejestru::BiezacyUzytkownik, "Software\\Classes"));
}

TEST(Foldery, ZmienneXdg) {
    // The test runner points these at a private folder; a relative value is ignored.
    EXPECT_EQ(KatalogXdgDanych(), std::string(getenv("XDG_DATA_HOME")));
    EXPECT_EQ(KatalogDanychUzytkownika(), std::string(getenv("XDG_DATA_HOME")) + "/fiskano2024");
    std::string stara = getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", "wzgledna", 1);
    // A relative path is rejected, and the lookup falls back to .local/share in the home folder.
    EXPECT_EQ(KatalogXdgDanych(), KatalogDomowy() + "/.local/share");
    setenv("XDG_DATA_HOME", stara.c_str(), 1);
    EXPECT_FALSE(KatalogInstalacji().empty());
}
