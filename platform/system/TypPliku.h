#pragma once
// The file association of the freedesktop desktops: a desktop entry that opens the program with
// the file as its one argument, a MIME type for the extension, and their icons, all under the
// user's XDG data folder. Files are rewritten only when their text differs.

#include <string>

struct OpisTypuPliku {
    std::string program;      // the executable, a full path
    std::string nazwaWpisu;   // the desktop entry's file name without ".desktop" ("fiskano2024")
    std::string nazwaProgramu; // "Fiskano 2024"
    std::string typMime;      // "application/x-fiskano-pit"
    std::string opisTypu;     // the file type's name shown by file managers
    std::string rozszerzenie; // ".pit"
    std::string ikonaProgramu; // SVG text of the program's icon; none when empty
    std::string ikonaTypu;     // SVG text of the file type's icon; none when empty
};

struct WynikRejestracji {
    bool zapisano = false;   // every file is in place with the right text
    bool zmieniono = false;  // some file had to be written
    std::string blad;        // what failed, when not zapisano
};

// Writes the files; when the MIME type or the entry changed, asks the desktop's tools (when
// installed) to refresh their caches, without waiting for them.
WynikRejestracji RejestrujTypPliku(const OpisTypuPliku& opis);

// The texts written, for the tests and the trace.
std::string TekstWpisuPulpitu(const OpisTypuPliku& opis);
std::string TekstTypuMime(const OpisTypuPliku& opis);
// Exec= of the desktop entry: the program quoted by the rules of the desktop entry, then "%f".
std::string PolecenieWpisuPulpitu(const std::string& program);
std::string PlikWpisuPulpitu(const OpisTypuPliku& opis);
std::string PlikTypuMime(const OpisTypuPliku& opis);
