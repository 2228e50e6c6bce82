// The program itself: started offscreen with "-d" it traces its start-up; "-pdf" never shows a
// window and ends with an exit code.

#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/PlikiTestowe.h"
#include "set/FormularzZestawienie.h"
#include "setfile/Serializator.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
struct Wynik {
    int kod = -1;
    bool zakonczyl = false;
};

// Starts the program with its own data folders; with a stop time sends SIGTERM after it, or as soon
// as gotowy says the program got where the test wanted it (a loaded machine starts it slowly).
Wynik Uruchom(std::vector<std::string> argumenty, const std::string& dane, const std::string& bledy, int poMs,
              const std::function<bool()>& gotowy = {}) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_DATA_HOME", (dane + "/dane").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dane + "/konfiguracja").c_str(), 1);
        int f = open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(f, 2);
        std::vector<char*> a{const_cast<char*>(FISKANO_PROGRAM)};
        for (auto& s : argumenty) a.push_back(s.data());
        a.push_back(nullptr);
        execv(FISKANO_PROGRAM, a.data());
        _exit(127);
    }
    Wynik w;
    int status = 0;
    auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(poMs > 0 ? poMs : 20000);
    while (std::chrono::steady_clock::now() < koniec) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            w.zakonczyl = true;
            break;
        }
        if (gotowy && gotowy()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!w.zakonczyl) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return w;
}
} // namespace

TEST(Program, ZOpcjaDPiszeSladStartu) {
    const std::string dane = KatalogTymczasowyTestu();
    const std::string plikSladu = dane + "/dane/fiskano2024/Diagnostyka/diagnostyka.log";
    Wynik w = Uruchom({"-d"}, dane, dane + "/bledy.txt", 20000, [&] {
        auto s = CzytajPlik(plikSladu);
        return s && s->find("Pętla główna") != std::string::npos;
    });
    EXPECT_FALSE(w.zakonczyl) << "program skończył się sam";
    EXPECT_EQ(w.kod, 0);
    auto slad = CzytajPlik(plikSladu);
    ASSERT_TRUE(slad);
    for (const char* linia : {"odswiezSciezki", "KatalogProgramu: ", "cWydrukDoPDF: NIL", "Empty(cWydrukDoPDF): .T.",
                              "Pętla główna"})
        EXPECT_NE(slad->find(linia), std::string::npos) << linia;
    EXPECT_TRUE(PlikIstnieje(dane + "/dane/applications/fiskano2024.desktop"));
    EXPECT_TRUE(KatalogIstnieje(dane + "/dane/fiskano2024/Raporty"));
}

TEST(Program, BezOpcjiDNieMaSladu) {
    const std::string dane = KatalogTymczasowyTestu();
    Uruchom({}, dane, dane + "/bledy.txt", 700);
    EXPECT_FALSE(PlikIstnieje(dane + "/dane/fiskano2024/Diagnostyka/diagnostyka.log"));
}

TEST(Program, TrybPDFBezZestawuKonczySieBledem) {
    const std::string dane = KatalogTymczasowyTestu();
    const std::string zestaw = dane + "/zestaw roczny.pit";
    ZapiszPlik(zestaw, "zestaw");
    Wynik w = Uruchom({"-pdf", zestaw}, dane, dane + "/bledy.txt", 0);
    ASSERT_TRUE(w.zakonczyl) << "tryb PDF nie może czekać";
    EXPECT_NE(w.kod, 0);
    auto bledy = CzytajPlik(dane + "/bledy.txt");
    ASSERT_TRUE(bledy);
    EXPECT_NE(bledy->find("Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku " + zestaw),
              std::string::npos)
        << *bledy;
    EXPECT_NE(bledy->find("zestaw roczny.pdf"), std::string::npos) << *bledy;
    EXPECT_EQ(CzytajPlik(zestaw), "zestaw");
    EXPECT_FALSE(PlikIstnieje(dane + "/zestaw roczny.pdf"));
}

// A saved set of PIT-37 with a PIT/O printed whole from the command line: the PDF beside the set,
// the returns' pages before their attachment's, no question asked, and the set file as it was.
TEST(Program, TrybPDFDrukujeCalyZestawObokPliku) {
    // The forms are not registered in this test program: the set is written with the identities
    // of its forms, and the program fills them in when it reads the file.
    const std::string dane = KatalogTymczasowyTestu();
    const std::string zestaw = dane + "/Nowak 2024.pit";
    {
        auto z = std::make_unique<FormularzZestawienie>();
        z->lPit37[1] = true;
        z->nPit37PitO[1] = 1;
        z->aDaneOsobowe[1][1] = "1234563218";
        z->aDaneOsobowe[1][3] = "Nowakowska";
        z->aDaneOsobowe[1][4] = "Zofia";
        ASSERT_TRUE(z->StworzFormularze());
        UstawAktywneZestawienie(std::move(z));
        Serializator s;
        ASSERT_TRUE(s.serializuj(zestaw, true));
        ZabierzAktywneZestawienie();
    }
    const std::optional<std::string> przed = CzytajPlik(zestaw);
    Wynik w = Uruchom({"-pdf", zestaw}, dane, dane + "/bledy.txt", 0);
    ASSERT_TRUE(w.zakonczyl) << "tryb PDF nie może czekać";
    const std::string bledy = CzytajPlik(dane + "/bledy.txt").value_or("");
    EXPECT_EQ(w.kod, 0) << bledy;
    EXPECT_EQ(bledy.find("Pytanie"), std::string::npos) << bledy;
    EXPECT_EQ(CzytajPlik(zestaw), przed) << "the set is left untouched";
    const std::string pdf = dane + "/Nowak 2024.pdf";
    ASSERT_TRUE(PlikIstnieje(pdf)) << bledy;
    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string tekst = TekstPlikuPdf(pdf);
    std::vector<std::string> strony;
    for (size_t p = 0, k; (k = tekst.find('\f', p)) != std::string::npos; p = k + 1) strony.push_back(tekst.substr(p, k - p));
    ASSERT_GT(strony.size(), 5u) << "PIT-37 has five pages, PIT/O follows";
    for (size_t i = 0; i < 5; ++i) EXPECT_NE(strony[i].find("PIT-37"), std::string::npos) << "page " << i + 1;
    for (size_t i = 5; i < strony.size(); ++i) EXPECT_NE(strony[i].find("PIT/O"), std::string::npos) << "page " << i + 1;
}
