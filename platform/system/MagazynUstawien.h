#pragma once
// The settings store of the options: an INI file under the user's config folder, read and written
// entry by entry. It travels as an object value, so the printing library can be handed it.

#include "platform/runtime/Wartosc.h"

#include <optional>
#include <string>

class MagazynUstawien : public ObiektWartosci {
public:
    explicit MagazynUstawien(std::string plik);
    std::string NazwaKlasy() const override { return "MagazynUstawien"; }

    // nullopt when the entry is absent or the file cannot be read.
    std::optional<std::string> Czytaj(const std::string& sekcja, const std::string& klucz) const;
    std::string Czytaj(const std::string& sekcja, const std::string& klucz, const std::string& domyslna) const;
    // "1", "true", "tak" (any case) are true, "0", "false", "nie" false; anything else the default.
    bool CzytajLogiczna(const std::string& sekcja, const std::string& klucz, bool domyslna) const;
    // False when the file cannot be written.
    bool Zapisz(const std::string& sekcja, const std::string& klucz, const std::string& wartosc);
    const std::string& Plik() const { return plik_; }

private:
    std::string plik_;
};

// The options file: opcje.ini in the user's config folder.
std::string PlikOpcji();
