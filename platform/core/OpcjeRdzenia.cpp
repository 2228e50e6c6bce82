/*
 * Fills the core options with defaults and reads them from a settings store over plik_. Init sets
 * the defaults and reads only the date separator; wczytaj reads the file and then all three
 * options, using the current values as fallbacks. Each call opens a new store on the file.
 */
#include "platform/core/OpcjeRdzenia.h"

#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"

OpcjeRdzenia& OpcjeRdzenia::Init() {
    separatorDaty.assign(1, '.');
    UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = true;
    spradzajPoprawnoscDokumentowXml = true;
    CzytajSeparator(*otworzINI());
    return *this;
}

void OpcjeRdzenia::CzytajSeparator(const MagazynUstawien& m) {
    // One character that is not a digit; anything else would make dates unreadable.
    std::string s = m.Czytaj(Sekcja, "SeparatorDaty", separatorDaty);
    // Example: "-" or "/" is accepted; "", "12", "5" or " " keep the current separator.
    if (LEN(s) == 1 && !(s[0] >= '0' && s[0] <= '9') && s != " ") separatorDaty = s;
}

bool OpcjeRdzenia::wczytaj() {
    auto m = otworzINI();
    // A file that exists but cannot be read stops here with every option unchanged. A missing file
    // goes on, with the current values as fallbacks.
    if (PlikIstnieje(plik_) && !CzytajPlik(plik_)) return false;
    CzytajSeparator(*m);
    UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = m->CzytajLogiczna(
        Sekcja, "UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow", UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow);
    spradzajPoprawnoscDokumentowXml =
        m->CzytajLogiczna(Sekcja, "SprawdzajPoprawnoscDokumentowXml", spradzajPoprawnoscDokumentowXml);
    return true;
}

std::shared_ptr<MagazynUstawien> OpcjeRdzenia::otworzINI() const { return std::make_shared<MagazynUstawien>(plik_); }
