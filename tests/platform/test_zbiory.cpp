/*
 * Tests the DBF table layer: opening a table by name from the set folders, reading typed fields
 * with code-page conversion, moving with and without a filter, independent work areas, refusing
 * missing or damaged files, and creating tables. Each test gets a fresh folder holding a
 * three-record KODUS.DBF, set as the only table folder. Navigation and reads act on the area
 * Select() returns, so tests switch areas with DbSelectArea. TearDown closes areas while the
 * selected one is open, so the next test starts with none.
 */
#include "platform/company/Zbiory.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {
class Zbiory : public ::testing::Test {
protected:
    void SetUp() override {
        katalog = KatalogTymczasowyTestu();
        // The only folder the lookup by table name searches, so names resolve to this test's
        // files.
        UstawKatalogiZbiorow({katalog});
        // Fields are KOD text 4, WARTOSC text 30, LICZBA numeric 8 with 2 decimals, and DATA date
        // 8; the second record's date is left empty.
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
    // A lowercase name still finds KODUS.DBF; the result is the area number, or 0 on failure.
    int obszar = OTWORZZBIOR("kodus");
    ASSERT_GT(obszar, 0) << OstatniBladZbioru();
    EXPECT_EQ(LastRec(), 3);
    EXPECT_EQ(FCount(), 4);
    // Field names match regardless of case; positions are 1-based, and 0 means no such field.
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
    // Skipping past the last record gives Eof with RecNo one past LastRec, here 4, and every field
    // reads as nil.
    DbSkip(5);
    EXPECT_TRUE(Eof());
    EXPECT_EQ(RecNo(), 4);
    EXPECT_TRUE(FieldGet(1).JestNil());
}

TEST_F(Zbiory, FiltrWNawigacji) {
    ASSERT_GT(OTWORZZBIOR("KODUS"), 0);
    // Only records 1 and 3 pass the filter; record 2 holds neither word.
    DbSetFilter([] { return UPPER(FieldGet("WARTOSC").Tekst()).find("DRUGI") != std::string::npos ||
                            UPPER(FieldGet("WARTOSC").Tekst()).find("PIERWSZY") != std::string::npos; });
    DbGoTop();
    EXPECT_EQ(RecNo(), 1);
    DbSkip();
    EXPECT_EQ(RecNo(), 3);
    DbSkip(-1);
    EXPECT_EQ(RecNo(), 1);
    // Skipping back before the first visible record sets Bof and stays on record 1.
    DbSkip(-1);
    EXPECT_TRUE(Bof());
    EXPECT_EQ(RecNo(), 1);
    DbGoBottom();
    EXPECT_EQ(RecNo(), 3);
    // When no record passes the filter, DbGoTop lands at Eof.
    DbSetFilter([] { return false; });
    DbGoTop();
    EXPECT_TRUE(Eof());
    DbClearFilter();
    DbGoTop();
    EXPECT_EQ(RecNo(), 1);
}

TEST_F(Zbiory, ObszaryNiezalezne) {
    int a = OTWORZZBIOR("KODUS");
    // Two opens of one table give two areas, and each open selects its new area.
    int b = OTWORZZBIOR("KODUS");
    ASSERT_NE(a, b);
    EXPECT_EQ(Select(), b);
    DbGoBottom();
    DbSelectArea(a);
    // Moving to the bottom in b left a's position untouched.
    EXPECT_EQ(RecNo(), 1);
    ZAMKNIJZBIOR();
    EXPECT_FALSE(ObszarOtwarty(a));
    EXPECT_TRUE(ObszarOtwarty(b));
    // b is selected again so TearDown finds an open area to close.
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

namespace {
// Writes v little-endian at byte offset gdzie, the byte order of DBF header numbers; used to
// damage a valid header in place.
void Wpisz32(std::string& b, size_t gdzie, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[gdzie + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Wpisz16(std::string& b, size_t gdzie, uint16_t v) {
    b[gdzie] = static_cast<char>(v & 0xFF);
    b[gdzie + 1] = static_cast<char>(v >> 8);
}
} // namespace

// A damaged table is refused at once, before any record is read, and says nothing per record;
// a table that only lacks the end mark or part of its last record still opens.
TEST_F(Zbiory, UszkodzonyNaglowekOdrzucanyOdRazu) {
    const std::string dobra = *CzytajPlik(PolaczSciezke(katalog, "KODUS.DBF"));
    // Header: 32 bytes, plus 32 per field for four fields, plus one end byte, giving 161; record:
    // one flag byte plus 4 + 30 + 8 + 8, giving 51.
    const size_t naglowek = 32 + 4 * 32 + 1, rekord = 1 + 4 + 30 + 8 + 8;
    ASSERT_GE(dobra.size(), naglowek + 3 * rekord);
    // A header with no field descriptors: record count 2 at offset 4, header length 33 at offset 8
    // and record length 1 at offset 10, followed by the end byte and two one-byte records.
    std::string bezPol(32, '\0');
    bezPol[0] = 0x03;
    Wpisz16(bezPol, 8, 33);
    Wpisz16(bezPol, 10, 1);
    Wpisz32(bezPol, 4, 2);
    bezPol += "\r  ";
    // Refused cases claim 50 million records, a header length of 40 (below 161), a header length
    // past the file's end, a record length 7 above the fields' sum, a file 5 bytes short of two
    // records, and a 20-byte file. Opened cases keep three whole records without the end mark, or
    // stop 20 bytes into record 3: the flag byte, KOD's 4 bytes and 15 characters of WARTOSC.
    const struct {
        const char* nazwa;
        std::function<std::string()> plik;
        bool otwiera;
        const char* trzeci = nullptr; // the text of record 3 as read
    } przypadki[] = {
        {"miliony rekordów", [&] { std::string b = dobra; Wpisz32(b, 4, 50'000'000); return b; }, false},
        {"nagłówek za krótki", [&] { std::string b = dobra; Wpisz16(b, 8, 40); return b; }, false},
        {"nagłówek dłuższy niż plik", [&] { std::string b = dobra; Wpisz16(b, 8, 60000); return b; }, false},
        {"bez pól", [&] { return bezPol; }, false},
        {"długość rekordu inna niż pól", [&] { std::string b = dobra; Wpisz16(b, 10, static_cast<uint16_t>(rekord + 7)); return b; }, false},
        {"brak całego rekordu", [&] { return dobra.substr(0, naglowek + 2 * rekord - 5); }, false},
        {"tylko plik nagłówka", [&] { return dobra.substr(0, 20); }, false},
        {"bez znaku końca", [&] { return dobra.substr(0, naglowek + 3 * rekord); }, true, "Drugi Urząd Skarbowy Gdańsk"},
        {"ucięty ostatni rekord", [&] { return dobra.substr(0, naglowek + 2 * rekord + 20); }, true, "Drugi Urząd Ska"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ZapiszPlik(PolaczSciezke(katalog, "USZK.DBF"), p.plik());
        ::testing::internal::CaptureStderr();
        // Timed so that a header claiming millions of records cannot make opening or moving to
        // either end walk through them.
        const auto start = std::chrono::steady_clock::now();
        const int obszar = OTWORZZBIOR("USZK");
        if (obszar > 0) {
            DbGoBottom();
            DbGoTop();
        }
        const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string bledy = ::testing::internal::GetCapturedStderr();
        EXPECT_LT(sekundy, 0.5);
        // A damaged table reports one error through OstatniBladZbioru and writes nothing to
        // stderr.
        EXPECT_EQ(bledy, "");
        if (!p.otwiera) {
            EXPECT_EQ(obszar, 0);
            EXPECT_EQ(OstatniBladZbioru(), "Tabela USZK jest uszkodzona lub nie można jej otworzyć.");
            continue;
        }
        ASSERT_GT(obszar, 0) << OstatniBladZbioru();
        EXPECT_EQ(LastRec(), 3);
        DbGoto(3);
        EXPECT_EQ(FieldGet("KOD").Tekst(), "2206");
        // What a cut record does not hold reads as blank, as an empty field does.
        EXPECT_EQ(ALLTRIM(FieldGet("WARTOSC").Tekst()), p.trzeci);
        // The date reads blank only when the record is cut before it, which happens in the
        // truncated case alone.
        EXPECT_EQ(FieldGet("DATA").DataW().Pusta(), std::string(p.trzeci) != "Drugi Urząd Skarbowy Gdańsk");
        ZAMKNIJZBIOR();
    }
}

TEST_F(Zbiory, NowaTabelaZachowujeNazwe) {
    // Upper, lower and mixed case names; the created file must exist under exactly the name given.
    for (const char* nazwa : {"X.DBF", "male.dbf", "Mieszane.Dbf"}) {
        const std::string sciezka = PolaczSciezke(katalog, nazwa);
        ASSERT_TRUE(UtworzZbiorDbf(sciezka, {{"KOD", 'C', 4}}, {{Wartosc("1")}}));
        EXPECT_TRUE(std::filesystem::is_regular_file(sciezka)) << nazwa;
    }
}
