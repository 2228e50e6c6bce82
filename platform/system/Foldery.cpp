/*
 * Resolves the user's home, XDG data and config folders and the program's own location from the
 * environment, falling back step by step when a variable is unset or unusable. The data and config
 * folders add a fixed subfolder to their XDG base, and the two create functions make those folders
 * on demand.
 */
#include "platform/system/Foldery.h"

#include "platform/runtime/Pliki.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {
std::string Zmienna(const char* nazwa) {
    const char* w = std::getenv(nazwa);
    return w ? std::string(w) : std::string();
}

// XDG says a relative value is to be ignored.
std::string KatalogXdg(const char* zmienna, const char* domyslny) {
    std::string w = Zmienna(zmienna);
    // Only an absolute value is taken: XDG_DATA_HOME=data is passed over and gives the home folder
    // plus .local/share.
    if (!w.empty() && w[0] == '/') return w;
    return PolaczSciezke(KatalogDomowy(), domyslny);
}
} // namespace

std::string KatalogDomowy() {
    std::string h = Zmienna("HOME");
    if (!h.empty()) return h;
    // An unset or empty HOME falls back to the password entry of the real user id, and only then
    // to /tmp.
    if (passwd* p = getpwuid(getuid()); p && p->pw_dir) return p->pw_dir;
    return "/tmp";
}

std::string KatalogXdgDanych() { return KatalogXdg("XDG_DATA_HOME", ".local/share"); }
std::string KatalogDanychUzytkownika() { return PolaczSciezke(KatalogXdgDanych(), "fiskano2024"); }
std::string KatalogKonfiguracjiUzytkownika() {
    return PolaczSciezke(KatalogXdg("XDG_CONFIG_HOME", ".config"), "fiskano2024");
}

std::string SciezkaProgramu() {
    char bufor[4096];
    // readlink adds no terminating zero, so the string is built from the returned length; an
    // unreadable link gives an empty path.
    ssize_t n = readlink("/proc/self/exe", bufor, sizeof bufor - 1);
    if (n <= 0) return "";
    return std::string(bufor, static_cast<size_t>(n));
}

std::string KatalogInstalacji() {
    std::string h = Zmienna("FISKANO_HOME");
    if (!h.empty()) return h;
    return KatalogPliku(SciezkaProgramu());
}

bool UtworzKatalogDanych() { return UtworzKatalog(KatalogDanychUzytkownika()); }
bool UtworzKatalogKonfiguracji() { return UtworzKatalog(KatalogKonfiguracjiUzytkownika()); }
