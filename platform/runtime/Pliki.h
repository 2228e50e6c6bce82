#pragma once
// Whole-file access. Paths are UTF-8.

#include "platform/runtime/Blad.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class BladPliku : public BladWykonania {
public:
    using BladWykonania::BladWykonania;
};

// The whole file; nullopt when it cannot be read (absent, a folder, no access).
std::optional<std::string> CzytajPlik(const std::string& sciezka);
// Replaces the file atomically: a temporary file beside it, flushed to disk, then renamed over it,
// so a failure at any point leaves the old file whole. Throws BladPliku with the reason. A file
// replaced keeps its mode; lTylkoWlasciciel makes it readable and writable by its owner alone.
void ZapiszPlik(const std::string& sciezka, std::string_view dane, bool lTylkoWlasciciel = false);
bool PlikIstnieje(const std::string& sciezka);
bool KatalogIstnieje(const std::string& sciezka);
// Creates the folder with its parents; true when it exists afterwards.
bool UtworzKatalog(const std::string& sciezka);
bool UsunPlik(const std::string& sciezka);
std::string NazwaPliku(const std::string& sciezka);     // "c.pit" of "/a/b/c.pit"
std::string KatalogPliku(const std::string& sciezka);   // "/a/b" of "/a/b/c.pit"
std::string RozszerzeniePliku(const std::string& sciezka); // ".pit"; empty when none
std::string PolaczSciezke(const std::string& katalog, const std::string& nazwa);

namespace testy {
// Makes the next ZapiszPlik fail after writing this many bytes of the temporary file.
void PrzerwijNastepnyZapisPo(size_t bajtow);
}
