// What the user waits for at start: from MAIN to the main loop (hooks, command line, globals and
// folders, file type, options, main window), in the process; and a whole start of the program
// that ends before its loop (PDF mode of a missing set), with the application object and all.

#include "app/Start.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/gui/Aplikacja.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
void StartDoPetli(benchmark::State& s) {
    for (auto _ : s) {
        auto kod = START({});
        benchmark::DoNotOptimize(kod);
        GOkno.reset();
    }
}
BENCHMARK(StartDoPetli)->Unit(benchmark::kMillisecond);

void CalyProgramDoKonca(benchmark::State& s) {
    const std::string program = FISKANO_PROGRAM;
    std::string pdf = "-pdf", zestaw = "/nonexistent/zestaw.pit";
    char* argv[] = {const_cast<char*>(program.c_str()), pdf.data(), zestaw.data(), nullptr};
    for (auto _ : s) {
        pid_t pid = 0;
        posix_spawn_file_actions_t a;
        posix_spawn_file_actions_init(&a);
        posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, program.c_str(), &a, nullptr, argv, environ) != 0) {
            s.SkipWithError("nie można uruchomić programu");
            break;
        }
        posix_spawn_file_actions_destroy(&a);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}
BENCHMARK(CalyProgramDoKonca)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char wzor[] = "/tmp/fiskano-bench-XXXXXX";
    const char* k = mkdtemp(wzor);
    if (!k) return 2;
    setenv("XDG_DATA_HOME", (std::string(k) + "/dane").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(k) + "/konfiguracja").c_str(), 1);
    UtworzAplikacje(argc, argv);
    ERRORSYS();
    APPSYS();
    DBESYS();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GOkno.reset();
    ZniszczAplikacje();
    std::error_code e;
    std::filesystem::remove_all(k, e);
    return 0;
}
