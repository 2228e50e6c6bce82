// The main function of every test program: no display, no real user folders, scripted dialogs.

#include "platform/core/Kreator.h"
#include "platform/gui/Aplikacja.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/DrukowanieTestowe.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {
// Both point at services that the installers own after UstawUslugeDialogow and
// UstawUsluguDrukowania. main sets them before any test runs.
DialogiTestowe* dialogi = nullptr;
DrukowanieTestowe* drukowanie = nullptr;
std::string katalogGlowny;
int licznikKatalogow = 0;

// main adds it to gtest's listeners, so it runs around every test. Before a test it empties all
// scripted queues and records; after the test it fails the test for any answer nobody used.
class Straznik : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        dialogi->Wyczysc();
        drukowanie->Wyczysc();
        testy::WyczyscSterownikiKreatora();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (dialogi->NiewykorzystaneOdpowiedzi() > 0)
            ADD_FAILURE() << "Przygotowane odpowiedzi, o które nikt nie zapytał: " << dialogi->NiewykorzystaneOdpowiedzi();
        if (drukowanie->NiewykorzystaneOdpowiedzi() > 0)
            ADD_FAILURE() << "Przygotowane wybory drukarki, o które nikt nie zapytał: "
                          << drukowanie->NiewykorzystaneOdpowiedzi();
        if (testy::NiewykorzystaneSterownikiKreatora() > 0)
            ADD_FAILURE() << "Przygotowane sterowniki kreatorów, których nikt nie otworzył: "
                          << testy::NiewykorzystaneSterownikiKreatora();
    }
};
} // namespace

DialogiTestowe& DialogiTestu() { return *dialogi; }
DrukowanieTestowe& DrukowanieTestu() { return *drukowanie; }

// Folders are numbered across the whole run, not per test: the first call gives <root>/t1 and the
// next <root>/t2. None is removed before the program ends.
std::string KatalogTymczasowyTestu() {
    std::string k = katalogGlowny + "/t" + std::to_string(++licznikKatalogow);
    std::filesystem::create_directories(k);
    return k;
}

// FISKANO_FIXTURES overrides the path; without it the path is relative to the working directory.
std::string KatalogFixtur() {
    const char* f = std::getenv("FISKANO_FIXTURES");
    return f ? f : "tests/fixtures";
}

// The environment is set before UtworzAplikacje, so the application sees the offscreen platform
// and the private folders from its start.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char wzor[] = "/tmp/fiskano-test-XXXXXX";
    const char* k = mkdtemp(wzor);
    if (!k) return 2;
    katalogGlowny = k;
    // The program under test writes its settings and data here, never into the user's own folders.
    setenv("XDG_DATA_HOME", (katalogGlowny + "/dane").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (katalogGlowny + "/konfiguracja").c_str(), 1);
    // owner_all gives the runtime folder mode 0700, as the XDG spec asks of XDG_RUNTIME_DIR.
    setenv("XDG_RUNTIME_DIR", (katalogGlowny + "/run").c_str(), 1);
    std::filesystem::create_directories(katalogGlowny + "/run");
    std::filesystem::permissions(katalogGlowny + "/run", std::filesystem::perms::owner_all);

    ::testing::InitGoogleTest(&argc, argv);
    UtworzAplikacje(argc, argv);
    // The raw pointers are taken before ownership moves into the installed services.
    auto wlasne = std::make_unique<DialogiTestowe>();
    dialogi = wlasne.get();
    UstawUslugeDialogow(std::move(wlasne));
    auto wlasneDrukowanie = std::make_unique<DrukowanieTestowe>();
    drukowanie = wlasneDrukowanie.get();
    UstawUsluguDrukowania(std::move(wlasneDrukowanie));
    ::testing::UnitTest::GetInstance()->listeners().Append(new Straznik);
    // A wizard waits for no person here.
    testy::UstawZgloszenieKreatora([](const std::string& opis) { ADD_FAILURE() << opis; });

    int wynik = RUN_ALL_TESTS();
    ZniszczAplikacje();
    // The error_code form keeps a failed removal from throwing, so the tests' result is still
    // returned.
    std::error_code e;
    std::filesystem::remove_all(katalogGlowny, e);
    return wynik;
}
