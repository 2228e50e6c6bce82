/*
 * A process-wide trace writer. wlacz picks and prepares the log file and switches tracing on, and
 * trace and raportujBlad drop their lines while it is off. Pisz stamps each line with the local
 * time to the millisecond and appends it to the file under the mutex.
 */
#include "platform/core/Diagnostyka.h"

#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"

#include <chrono>
#include <cstdio>
#include <ctime>

DiagnostykaSlad& Diagnostyka() {
    static DiagnostykaSlad d;
    return d;
}

std::string DiagnostykaSlad::DomyslnyPlik() {
    return PolaczSciezke(PolaczSciezke(KatalogDanychUzytkownika(), "Diagnostyka"), "diagnostyka.log");
}

bool DiagnostykaSlad::wlacz(const std::string& plik) {
    std::lock_guard<std::mutex> l(mutex_);
    plik_ = plik.empty() ? DomyslnyPlik() : plik;
    // plik_ is changed before the folder check, so a failed call still changes the path, but
    // tracing keeps its previous state.
    if (!UtworzKatalog(KatalogPliku(plik_))) return false;
    wlaczona_ = true;
    return true;
}

void DiagnostykaSlad::wylacz() {
    std::lock_guard<std::mutex> l(mutex_);
    wlaczona_ = false;
}

void DiagnostykaSlad::trace(const std::string& tekst) {
    if (!wlaczona_) return;
    Pisz(tekst);
}

void DiagnostykaSlad::raportujBlad(const std::string& opis) {
    if (!wlaczona_) return;
    Pisz("BŁĄD: " + opis);
}

void DiagnostykaSlad::raportujBlad(const std::exception& e) { raportujBlad(std::string(e.what())); }

void DiagnostykaSlad::Pisz(const std::string& linia) {
    using namespace std::chrono;
    auto teraz = system_clock::now();
    std::time_t t = system_clock::to_time_t(teraz);
    // Milliseconds within the current second: a time 12345 ms past the epoch gives 345, printed as
    // .345.
    int ms = static_cast<int>(duration_cast<milliseconds>(teraz.time_since_epoch()).count() % 1000);
    std::tm lok{};
    localtime_r(&t, &lok);
    char znacznik[64];
    std::snprintf(znacznik, sizeof znacznik, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", lok.tm_year + 1900,
                  lok.tm_mon + 1, lok.tm_mday, lok.tm_hour, lok.tm_min, lok.tm_sec, ms);
    // The stamp is built outside the lock, and only the file write is serialized, so lines from
    // different threads do not interleave within a line.
    std::lock_guard<std::mutex> l(mutex_);
    // Appending line by line keeps the trace whole up to the last step even if the program dies.
    if (FILE* f = std::fopen(plik_.c_str(), "a")) {
        std::fputs(znacznik, f);
        std::fputs(linia.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
}
