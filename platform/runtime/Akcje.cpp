/*
 * Keeps a process-wide table from names to callbacks. Registering a name again replaces its
 * callback, and Akcja wraps the current callback with its name as a Blok value, or gives nil for
 * an unknown name.
 */
#include "platform/runtime/Akcje.h"

#include <unordered_map>

namespace {
std::unordered_map<std::string, std::function<Wartosc(const Tablica&)>>& Akcje() {
    // The function-local static is built on first use, so it is ready whenever registration first
    // runs.
    static std::unordered_map<std::string, std::function<Wartosc(const Tablica&)>> a;
    return a;
}
} // namespace

void RejestrujAkcje(const std::string& nazwa, std::function<Wartosc(const Tablica&)> kod) {
    Akcje()[nazwa] = std::move(kod);
}

bool AkcjaIstnieje(const std::string& nazwa) { return Akcje().count(nazwa) != 0; }

void UsunAkcje(const std::string& nazwa) { Akcje().erase(nazwa); }

Wartosc Akcja(const std::string& nazwa) {
    auto it = Akcje().find(nazwa);
    if (it == Akcje().end()) return Wartosc();
    return Wartosc(Blok{nazwa, it->second});
}
