/*
 * Checks the trace log: nothing is written while it is off, each entry becomes a timestamped line
 * while it is on, and the default file lies under the user's data directory.
 */
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>
#include <regex>

// Enabling and then disabling without a trace entry must not create the file, and traces made
// while off are dropped.
TEST(Diagnostyka, WylaczonaNicNiePisze) {
    std::string plik = KatalogTymczasowyTestu() + "/slad.log";
    DiagnostykaSlad d;
    d.trace("nic");
    EXPECT_FALSE(d.wlaczona());
    ASSERT_TRUE(d.wlacz(plik));
    d.wylacz();
    d.trace("nadal nic");
    EXPECT_FALSE(PlikIstnieje(plik));
}

// The pod directory does not exist beforehand and must be made. Each entry, a trace or a reported
// exception's message, is one line starting with a date and a millisecond time.
TEST(Diagnostyka, KazdaLiniaZeZnacznikiemCzasu) {
    std::string plik = KatalogTymczasowyTestu() + "/pod/slad.log";
    DiagnostykaSlad d;
    ASSERT_TRUE(d.wlacz(plik));
    d.trace("Otwieranie zestawu żółw.pit");
    d.raportujBlad(std::runtime_error("brak pliku"));
    auto tresc = CzytajPlik(plik);
    ASSERT_TRUE(tresc);
    // RTRIM drops the final line break so the split gives exactly two lines.
    auto linie = Podziel(RTRIM(*tresc), "\n");
    ASSERT_EQ(linie.size(), 2u);
    std::regex wzor(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} .+$)");
    for (const auto& l : linie) EXPECT_TRUE(std::regex_match(l, wzor)) << l;
    EXPECT_NE(linie[0].find("Otwieranie zestawu żółw.pit"), std::string::npos);
    EXPECT_NE(linie[1].find("brak pliku"), std::string::npos);
}

TEST(Diagnostyka, DomyslnyPlikWDanychUzytkownika) {
    EXPECT_EQ(DiagnostykaSlad::DomyslnyPlik().rfind(std::string(getenv("XDG_DATA_HOME")), 0), 0u);
}
