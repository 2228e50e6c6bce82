#include "platform/company/Zbiory.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {
class Zbiory : public ::testing::Test {
protected:
    void SetUp() override {
        katalog = KatalogTymczasowyTestu();
        UstawKatalogiZbiorow({katalog});
        ASSERT_TRUE(UtworzZbiorDbf(PolaczSciezke(katalog, "KODUS.DBF"),
                                   {{"KOD", 'C', 4}, {"WARTOSC", 'C', 30}, {"LICZBA", 'N', 8, 2}, {"DATA", 'D', 8}},
                                   {{Wartosc("1471"), Wartosc("Pierwszy Urząd Skarbowy Łódź"), Wartosc(12.5),
                                     Wartosc(Data::Z(2024, 3, 1))},
                                    {Wartosc("0202"), Wartosc("Urząd Skarbowy w Żarach"), Wartosc(-3),
                                     Wartosc(Data())},
                                    {Wartosc("2206"), Wartosc("Drugi Urząd Skarbowy Gdańsk"), Wartosc(0),
                                     Wartosc(Data::Z(2024, 12, 31))}}));
    }
    void TearDown() override {
        while (Select() != 0 && ObszarOtwarty(Select())) ZAMKNIJZBIOR();
    }
    std::string katalog;
};
} // namespace

TEST_F(Zbiory, OdczytZKonwersjaStronyKodowej) {
    int obszar = OTWORZZBIOR("kodus");
    ASSERT_GT(obszar, 0) << OstatniBladZbioru();
    EXPECT_EQ(LastRec(), 3);
    EXPECT_EQ(FCount(), 4);
    EXPECT_EQ(FieldPos("wartosc"), 2);
    EXPECT_EQ(FieldPos("BRAK"), 0);
    EXPECT_EQ(RecNo(), 1);
    // Texts keep the field's width, as the table gives them.
    EXPECT_EQ(FieldGet("WARTOSC").Tekst(), PADR("Pierwszy Urząd Skarbowy Łódź", 30));
    EXPECT_DOUBLE_EQ(FieldGet(3).Liczba(), 12.5);
    EXPECT_EQ(FieldGet("DATA").DataW(), Data::Z(2024, 3, 1));
    DbSkip();
    EXPECT_EQ(ALLTRIM(FieldGet(2).Tekst()), "Urząd Skarbowy w Żarach");
    EXPECT_DOUBLE_EQ(FieldGet(3).Liczba(), -3);
    EXPECT_TRUE(FieldGet("DATA").DataW().Pusta());
    DbSkip(5);
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), 4);
    EXPECT_TRUE(FieldGet(1).JestNil());
}

TEST_F(Zbiory, FiltrWNawigacji) {
    ASSERT_GT(OTWORZZBIOR("KODUS"), 0);
    DbSetFilter([] { return UPPER(FieldGet("WARTOSC").Tekst()).find("DRUGI") != std::string::npos ||
                            UPPER(FieldGet("WARTOSC").Tekst()).find("PIERWSZY") != std::string::npos; });
    DbGoTop();
    EXPECT_EQ(RecNo(), 1);
    DbSkip();
    EXPECT_EQ(RecNo(), 3);
    DbSkip(-1);
    EXPECT_EQ(RecNo(), 1);
    DbSkip(-1);
    EXPECT_TRUE(Bof());
    EXPECT_EQ(RecNo(), 1);
    DbGoBottom();
    EXPECT_EQ(RecNo(), 3);
    DbSetFilter([] { return false; });
    DbGoTop();
    EXPECT_TRUE(Eof());
    DbClearFilter();
    DbGoTop();
    EXPECT_EQ(RecNo(), 1);
}

TEST_F(Zbiory, ObszaryNiezalezne) {
    int a = OTWORZZBIOR("KODUS");
    int b = OTWORZZBIOR("KODUS");
    ASSERT_NE(a, b);
    EXPECT_EQ(Select(), b);
    DbGoBottom();
    DbSelectArea(a);
    EXPECT_EQ(RecNo(), 1);
    ZAMKNIJZBIOR();
    EXPECT_FALSE(ObszarOtwarty(a));
    EXPECT_TRUE(ObszarOtwarty(b));
    DbSelectArea(b);
}

TEST_F(Zbiory, BrakujacaIUszkodzonaTabela) {
    EXPECT_EQ(OTWORZZBIOR("OPP"), 0);
    EXPECT_EQ(OstatniBladZbioru(), "Nie znaleziono tabeli OPP.");
    ZapiszPlik(PolaczSciezke(katalog, "DS.DBF"), "to nie jest tabela");
    EXPECT_EQ(OTWORZZBIOR("DS"), 0);
    EXPECT_NE(OstatniBladZbioru().find("uszkodzona"), std::string::npos);
    // Nothing selected: navigation and reading are harmless.
    DbSelectArea(0);
    DbSkip();
    EXPECT_TRUE(Eof());
    EXPECT_TRUE(FieldGet(1).JestNil());
}
