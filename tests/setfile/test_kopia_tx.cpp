// The linked copies in Tobrix's data folder: where they go, their codes, what is refused, and
// when they are written again.

#include "../set/PomocZestawu.h"

#include "platform/runtime/Pliki.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "platform/testing/DialogiTestowe.h"
#include "setfile/Serializator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Lista = std::vector<std::string>;

// Each test gets its own temporary root, holding a Dane folder that contains only the year folder
// 2024. TearDown takes the active set away so that no linked set carries into the next test.
class KopiaTX : public ::testing::Test {
protected:
    FormularzeTestowe formularze;
    std::string korzen = KatalogTymczasowyTestu();
    std::string dane = korzen + "/Dane";
    Serializator s;

    void SetUp() override { fs::create_directories(dane + "/2024"); }
    void TearDown() override { ZabierzAktywneZestawienie(); }

    // Builds a one-person PIT-37 set with its forms, links it to the given uid and the test data
    // folder, and makes it the active set, which ZapiszTX works on. Calling it again replaces the
    // previous active set.
    FormularzZestawienie& Powiazany(const std::string& uid = "ABC") {
        auto z = std::make_unique<FormularzZestawienie>();
        z->lPit37[1] = true;
        z->StworzFormularze();
        z->cTXUID = uid;
        z->cTXKatalogDanych = dane;
        UstawAktywneZestawienie(std::move(z));
        return *AktywneZestawienie();
    }
    Lista Pliki(const std::string& katalog) const {
        Lista w;
        std::error_code b;
        // The error_code overload of directory_iterator makes a missing folder give an empty list
        // instead of throwing.
        for (const auto& e : fs::directory_iterator(katalog, b)) w.push_back(e.path().filename().string());
        std::sort(w.begin(), w.end());
        return w;
    }
    // fs::canonical requires dane to exist and resolves any links in the temporary path before the
    // linked-copy subfolder is appended.
    std::string Folder() const { return fs::canonical(dane).string() + "/2024/Fiskano"; }
    // The status code stored in a copy.
    std::string KodWKopii(const std::string& plik) {
        Serializator inny;
        // Reading a file replaces the active set, so the caller's set is taken out first and put
        // back afterwards. A read that leaves no active set yields "?".
        auto poprzedni = ZabierzAktywneZestawienie();
        EXPECT_TRUE(inny.deserializuj(plik));
        std::string kod = AktywneZestawienie() ? AktywneZestawienie()->cTXKodInformacji : "?";
        UstawAktywneZestawienie(std::move(poprzedni));
        return kod;
    }
};

TEST_F(KopiaTX, KopieGlownaIZKodem) {
    Powiazany();
    // The first save writes the main copy and a copy coded 000, and it stores "Wersja robocza" as
    // the set's detail text.
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_EQ(Pliki(Folder()), (Lista{"ABC 000.pit", "ABC.pit"}));
    EXPECT_EQ(AktywneZestawienie()->cTXInformacjaSzczegolowa, "Wersja robocza");
    EXPECT_TRUE(s.czyTylkoTX()) << "the set now has its linked copy and no file of its own";
    // Giving a code and a text adds a copy named with that code. The main copy is rewritten so
    // that it carries the same code.
    ASSERT_TRUE(s.ZapiszTX("100", "Wysłana e-deklaracja"));
    EXPECT_EQ(Pliki(Folder()), (Lista{"ABC 000.pit", "ABC 100.pit", "ABC.pit"}));
    EXPECT_EQ(KodWKopii(Folder() + "/ABC.pit"), "100") << "the main copy holds the latest state";
    EXPECT_EQ(KodWKopii(Folder() + "/ABC 000.pit"), "000") << "earlier coded copies stay";
    // An empty code writes the main copy alone.
    ASSERT_TRUE(s.ZapiszTX("", ""));
    EXPECT_EQ(Pliki(Folder()).size(), 3u);
    EXPECT_EQ(KodWKopii(Folder() + "/ABC.pit"), "");
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).empty());
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).empty()) << "linked copies are silent";
}

TEST_F(KopiaTX, NiebezpiecznyIdentyfikatorLubBrakPowiazaniaNicNiePisze) {
    // The refused uids are: a path with a parent step, slashes, backslashes, a drive colon, a bare
    // or embedded double dot, and the empty string. A set whose data folder has been cleared, and
    // having no active set at all, are refused the same way.
    for (const char* uid : {"../ABC", "a/b", "a\\\\b", "c:d", "..", "AB..C", ""}) {
        Powiazany(uid);
        EXPECT_FALSE(s.ZapiszTX()) << uid;
    }
    FormularzZestawienie& z = Powiazany();
    z.cTXKatalogDanych.clear();
    EXPECT_FALSE(s.ZapiszTX());
    ZabierzAktywneZestawienie();
    EXPECT_FALSE(s.ZapiszTX());
    EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).empty()) << "refused without a word";
    // Nothing appears under the year folder, and nothing appears beside Dane in the root.
    EXPECT_EQ(Pliki(dane + "/2024"), Lista{});
    EXPECT_EQ(Pliki(korzen), (Lista{"Dane"}));
}

TEST_F(KopiaTX, BrakKataloguRokuLubNieudanyZapisToNiepowodzenie) {
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzZestawienie&)> przygotuj;
    };
    // Each case breaks one step: a data folder that does not exist, a year whose folder is absent,
    // or a directory placed where the 000 copy would be written. In every case the single failure
    // message names the main copy's path, which is read from katalogTX after the call.
    const Przypadek przypadki[] = {
        {"no data folder", [](FormularzZestawienie& z) { z.cTXKatalogDanych += "/nie-ma"; }},
        {"no year folder", [](FormularzZestawienie& z) { z.cRok = "2023"; }},
        {"the coded copy alone cannot be written",
         [this](FormularzZestawienie&) { fs::create_directories(dane + "/2024/Fiskano/ABC 000.pit"); }},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie& z = Powiazany();
        p.przygotuj(z);
        // The dialog log is cleared for each case, so each case sees only its own message.
        DialogiTestu().Wyczysc();
        EXPECT_FALSE(s.ZapiszTX()) << p.opis;
        const std::string glowny = s.katalogTX() + "/ABC.pit";
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
                  (Lista{"Nie udało się zapisać automatycznie pliku do lokalizacji " + glowny}))
            << p.opis;
    }
    EXPECT_FALSE(fs::exists(dane + "/2023")) << "the year folder is Tobrix's: never made here";
}

TEST_F(KopiaTX, KopiaPisanaPonownieTylkoPoZmianie) {
    FormularzZestawienie& z = Powiazany();
    ASSERT_TRUE(s.ZapiszTX());
    const std::string glowny = Folder() + "/ABC.pit";
    const auto czas = fs::last_write_time(glowny);
    const std::optional<std::string> bajty = CzytajPlik(glowny);
    // saZmianyTX is false right after a save. A second save of the unchanged set leaves the main
    // copy's write time and bytes untouched.
    EXPECT_FALSE(s.saZmianyTX());
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_EQ(fs::last_write_time(glowny), czas);
    EXPECT_EQ(CzytajPlik(glowny), bajty);
    z.ZnajdzFormularz(1, "PIT37")->T(1, "zmiana");
    EXPECT_TRUE(s.saZmianyTX());
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_NE(CzytajPlik(glowny), bajty);
    EXPECT_FALSE(s.saZmianyTX());
    // A copy deleted meanwhile is written again.
    fs::remove(Folder() + "/ABC 000.pit");
    // This save happens with no change to the set, so the skip for unchanged sets still checks
    // that each copy exists on disk.
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_TRUE(fs::exists(Folder() + "/ABC 000.pit"));
}

TEST_F(KopiaTX, OtwartaZInnegoKataloguDostajeTrzeciaKopie) {
    Powiazany();
    const std::string inny = KatalogTymczasowyTestu() + "/Pendrive";
    fs::create_directories(inny);
    ASSERT_TRUE(s.serializuj(inny + "/ABC.pit", true, true));
    ASSERT_TRUE(s.deserializuj(inny + "/ABC.pit"));
    // The set reopened from another folder keeps the data folder that was stored in the file.
    EXPECT_EQ(AktywneZestawienie()->cTXKatalogDanych, dane);
    AktywneZestawienie()->ZnajdzFormularz(1, "PIT37")->T(1, "zmiana");
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_EQ(Pliki(Folder()), (Lista{"ABC 000.pit", "ABC.pit"}));
    // A linked save of a set opened elsewhere also rewrites the file it was opened from, so that
    // file and the main copy end up byte for byte equal.
    EXPECT_EQ(CzytajPlik(inny + "/ABC.pit"), CzytajPlik(Folder() + "/ABC.pit"));

    // Opened from the computed folder itself: no third copy.
    ASSERT_TRUE(s.deserializuj(Folder() + "/ABC.pit"));
    AktywneZestawienie()->ZnajdzFormularz(1, "PIT37")->T(1, "druga");
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_EQ(Pliki(Folder()), (Lista{"ABC 000.pit", "ABC.pit"}));
    // Once the set is opened from the computed folder, the earlier file in the other folder is no
    // longer updated.
    EXPECT_NE(CzytajPlik(inny + "/ABC.pit"), CzytajPlik(Folder() + "/ABC.pit"));
}

TEST_F(KopiaTX, KatalogZLiniiPolecen) {
    Powiazany();
    const std::string nowy = KatalogTymczasowyTestu() + "/Nowe";
    fs::create_directories(nowy + "/2024");
    // uaktualnijKatalogTX redirects later linked saves to the new folder. The old year folder
    // stays empty.
    s.uaktualnijKatalogTX(nowy);
    ASSERT_TRUE(s.ZapiszTX());
    EXPECT_TRUE(fs::exists(nowy + "/2024/Fiskano/ABC.pit"));
    EXPECT_EQ(Pliki(dane + "/2024"), Lista{});
}

} // namespace
