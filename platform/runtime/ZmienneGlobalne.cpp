/*
 * Keeps named globals in one map created on first use. Reading an absent name returns a shared nil
 * rather than inserting it.
 */
#include "platform/runtime/ZmienneGlobalne.h"

#include <unordered_map>

namespace {
std::unordered_map<std::string, Wartosc>& Tabela() {
    static std::unordered_map<std::string, Wartosc> t;
    return t;
}
} // namespace

const Wartosc& ZmiennaGlobalna(const std::string& nazwa) {
    static const Wartosc nil;
    auto it = Tabela().find(nazwa);
    // The returned reference survives later insertions, but not removal of that name.
    return it == Tabela().end() ? nil : it->second;
}

void UstawZmiennaGlobalna(const std::string& nazwa, Wartosc wartosc) { Tabela()[nazwa] = std::move(wartosc); }
bool ZmiennaGlobalnaIstnieje(const std::string& nazwa) { return Tabela().count(nazwa) != 0; }
void UsunZmiennaGlobalna(const std::string& nazwa) { Tabela().erase(nazwa); }
