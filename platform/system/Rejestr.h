#pragma once
// The registry stand-in: an INI store under the user's config folder that keeps the Windows key
// paths ("Software\Classes\.pit") as its groups and the value names as its keys. The current
// user's and the local machine's branches are kept apart, each in its own file.

#include <optional>
#include <string>

enum class GalazRejestru { BiezacyUzytkownik, LokalnaMaszyna };

// The value's text; nullopt when the key or the value is absent. An empty name is the key's
// default value.
std::optional<std::string> CzytajRejestr(GalazRejestru galaz, const std::string& klucz, const std::string& nazwa);
// False when the store cannot be written.
bool ZapiszRejestr(GalazRejestru galaz, const std::string& klucz, const std::string& nazwa,
                   const std::string& wartosc);
bool UsunWartoscRejestru(GalazRejestru galaz, const std::string& klucz, const std::string& nazwa);
bool UsunKluczRejestru(GalazRejestru galaz, const std::string& klucz);
bool KluczRejestruIstnieje(GalazRejestru galaz, const std::string& klucz);
std::string PlikRejestru(GalazRejestru galaz);
