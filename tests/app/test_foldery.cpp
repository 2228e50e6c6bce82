// The globals of DEFINICJE and the folder globals for a given program folder.

#include "app/Start.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"
#include "platform/testing/DialogiTestowe.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The installation and the user's data folder of one test, restored afterwards.
class Foldery : public ::testing::Test {
protected:
    // Points FISKANO_HOME at a "Fiskano 2024" folder inside the test's temporary folder and
    // XDG_DATA_HOME at the temporary folder itself, keeping both old values. An unset FISKANO_HOME
    // is kept as empty text.
    void SetUp() override {
        staryDom_ = std::getenv("FISKANO_HOME") ? std::getenv("FISKANO_HOME") : "";
        staryXdg_ = std::getenv("XDG_DATA_HOME");
        program = KatalogTymczasowyTestu() + "/Fiskano 2024";
        dane = KatalogTymczasowyTestu();
        UtworzKatalog(program);
        setenv("FISKANO_HOME", program.c_str(), 1);
        setenv("XDG_DATA_HOME", dane.c_str(), 1);
    }
    void TearDown() override {
        setenv("FISKANO_HOME", staryDom_.c_str(), 1);
        setenv("XDG_DATA_HOME", staryXdg_.c_str(), 1);
    }
    std::string program, dane;

private:
    std::string staryDom_, staryXdg_;
};
} // namespace

// The writable folder is the data folder plus "fiskano2024". With no Rdzen/FK under it, the core
// folder falls back to Rdzen/FK2024/, which is not created, and ODSWIEZSCIEZKI switches to
// Rdzen/FK/ once that folder exists.
TEST_F(Foldery, DefinicjeDlaKataloguProgramu) {
    DEFINICJE();
    const std::string zapis = dane + "/fiskano2024";
    EXPECT_EQ(KatalogProgramu, program);
    EXPECT_EQ(KatalogProgramuDoZapisu, zapis);
    EXPECT_EQ(KatalogBiura, program + "/Biuro");
    EXPECT_EQ(KatalogKorzenia, program + "/Dane/");
    EXPECT_EQ(KatalogDanych, KatalogKorzenia);
    EXPECT_EQ(KatalogRdzenia, zapis + "/Rdzen/FK2024/") << "bez Rdzen/FK: z rokiem, choć go nie ma";
    EXPECT_FALSE(KatalogIstnieje(KatalogRdzenia));
    UtworzKatalog(zapis + "/Rdzen/FK");
    ODSWIEZSCIEZKI();
    EXPECT_EQ(KatalogRdzenia, zapis + "/Rdzen/FK/");
    EXPECT_EQ(KatalogDanych, KatalogKorzenia) << "przy drugim wyprowadzeniu brak ogona";

    // The month table is indexed from 1, so [1] is January and [10] is October; DEFINICJE also
    // fills the quarter, half-year and Roman numeral tables and the accounting year.
    ASSERT_EQ(Miesiace.size(), 12u);
    EXPECT_EQ(Miesiace[1], "Styczeń");
    EXPECT_EQ(Miesiace[10], "Październik");
    EXPECT_EQ(KWARTALY.back(), "Kwartał IV");
    EXPECT_EQ(POLOWY_ROKU[2], "II połowa roku");
    EXPECT_EQ(LICZBY_RZYMSKIE[12], "XII");
    EXPECT_TRUE(POKAZUJ_INFORMACJE);
    EXPECT_EQ(RokKsiegowy, 2024);
    EXPECT_EQ(XbpBitmapLock.numer, 127);
    EXPECT_DOUBLE_EQ(XbpBitmapLock.skala, 0.75);
}

// The data folder's part below the old root moves to the new root: with root /x/Dane/ and data
// /x/Dane/Firma1/2024/, changing the program folder to inny gives inny/Dane/Firma1/2024/.
TEST_F(Foldery, OgonKataloguDanychPrzechodziDoNowegoKorzenia) {
    DEFINICJE();
    KatalogDanych = KatalogKorzenia + "Firma1/2024/";
    const std::string inny = KatalogTymczasowyTestu() + "/inny";
    KatalogProgramu = inny;
    ODSWIEZSCIEZKI();
    EXPECT_EQ(KatalogKorzenia, inny + "/Dane/");
    EXPECT_EQ(KatalogDanych, inny + "/Dane/Firma1/2024/");
}

// INICJALIZACJA makes the report and settings folders only on the writable side. It makes
// Rdzen/FK/Ustawienia because Rdzen/FK exists, makes nothing under Rdzen/2024, which does not
// exist, and makes nothing in the installation.
TEST_F(Foldery, InicjalizacjaTworzyKatalogiDoZapisu) {
    const std::string zapis = dane + "/fiskano2024";
    UtworzKatalog(zapis + "/Rdzen/FK");
    INICJALIZACJA();
    EXPECT_TRUE(KatalogIstnieje(zapis + "/Raporty"));
    EXPECT_TRUE(KatalogIstnieje(zapis + "/Rdzen/FK/Ustawienia"));
    EXPECT_FALSE(KatalogIstnieje(zapis + "/Rdzen/2024/Ustawienia")) << "tylko gdy Rdzen/2024 istnieje";
    EXPECT_FALSE(KatalogIstnieje(program + "/Raporty")) << "instalacji program nie zapisuje";
    EXPECT_EQ(KatalogRdzenia, zapis + "/Rdzen/FK/");
}
