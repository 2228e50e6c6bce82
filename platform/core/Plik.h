#pragma once
// PLIK, the core library's text-file writer: lines appended at the end of a file. The file is the
// owner's alone (created readable and writable by the owner only; an existing one is narrowed).

#include <string>

class PLIK {
public:
    // Opens (and with lUtworz creates) the file for appending; lDopisz false empties it first.
    PLIK(const std::string& cPlik, bool lUtworz = true, bool lDopisz = true);
    ~PLIK();
    PLIK(const PLIK&) = delete;
    PLIK& operator=(const PLIK&) = delete;

    bool otwarty() const { return fd_ >= 0; }
    // One line; with lNowaLinia a line break follows. False when it could not be written.
    bool zapisz(const std::string& cLinia, bool lNowaLinia = true);
    void zamknij();

private:
    int fd_ = -1;
};
