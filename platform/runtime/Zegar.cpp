#include "platform/runtime/Zegar.h"

#include <atomic>
#include <limits>
#include <ctime>

namespace {
// Ticks since the epoch of the stopped clock; the lowest value means the clock runs. Atomic
// because the worker threads read the time too.
constexpr long long kPlynie = std::numeric_limits<long long>::min();
std::atomic<long long>& Zatrzymanie() {
    static std::atomic<long long> z{kPlynie};
    return z;
}
} // namespace

ChwilaZegara Teraz() {
    const long long z = Zatrzymanie().load();
    if (z == kPlynie) return std::chrono::system_clock::now();
    return ChwilaZegara(ChwilaZegara::duration(z));
}

CzasLokalny CzasLokalnyChwili(ChwilaZegara chwila) {
    const std::time_t t = std::chrono::system_clock::to_time_t(chwila);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void ZatrzymajZegar(ChwilaZegara chwila) { Zatrzymanie().store(chwila.time_since_epoch().count()); }

void ZatrzymajZegar(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda) {
    std::tm tm{};
    tm.tm_year = rok - 1900;
    tm.tm_mon = miesiac - 1;
    tm.tm_mday = dzien;
    tm.tm_hour = godzina;
    tm.tm_min = minuta;
    tm.tm_sec = sekunda;
    tm.tm_isdst = -1; // the zone's own rule for that day
    ZatrzymajZegar(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
}

void PuscZegar() { Zatrzymanie().store(kPlynie); }

bool ZegarZatrzymany() { return Zatrzymanie().load() != kPlynie; }
