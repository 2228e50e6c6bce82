// The linked copies of a set linked to Tobrix, written silently into Tobrix's data folder under
// the tax year and the program's subfolder, with the status code that Tobrix reads back.

#include "setfile/Serializator.h"

#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
void Slad(const std::string& t) {
    if (Diagnostyka().wlaczona()) Diagnostyka().trace(t);
}

// The identifier names the copies' files: a plain name, nothing that leads out of the folder.
bool ZwyklaNazwaPliku(const std::string& c) {
    if (c.empty() || c == "." || c.find("..") != std::string::npos) return false;
    for (unsigned char z : c)
        if (z == '/' || z == '\\' || z == ':' || z < 0x20) return false;
    return true;
}

// The folder in one form, so that two ways of writing it compare equal; "" when it is not there.
std::string Kanoniczny(const std::string& c) {
    std::error_code b;
    fs::path p = fs::canonical(c, b);
    if (b || !fs::is_directory(p, b)) return "";
    return p.string();
}
} // namespace

std::string Serializator::katalogTX() const {
    const FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->CzyJestTX() || z->cTXKatalogDanych.empty()) return "";
    // The data folder as it is on disk; as given while it is not there (nothing gets written).
    std::string dane = Kanoniczny(z->cTXKatalogDanych);
    if (dane.empty()) dane = z->cTXKatalogDanych;
    while (dane.size() > 1 && dane.back() == '/') dane.pop_back();
    return dane + "/" + z->cRok + "/" + TXPodkatalogFiskano();
}

bool Serializator::ZapiszTX(const std::string& cKod, const std::string& cSzczegoly) {
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z || z->cTXKatalogDanych.empty() || !ZwyklaNazwaPliku(z->cTXUID)) return false;
    const std::string katalog = katalogTX();
    Slad("sciezka do zapisu:" + katalog);
    // Tobrix keeps the data folder and its year folder; only the program's subfolder is made here.
    const std::string dane = Kanoniczny(z->cTXKatalogDanych);
    const bool katalogiSa = !dane.empty() && !Kanoniczny(dane + "/" + z->cRok).empty();

    std::string alternatywny;
    if (cPlikAutoTX && !cPlikAutoTX->empty()) {
        Slad("pobierz sciezke z ::cPlikAutoTX=" + *cPlikAutoTX);
        Slad("MEMVAR->oAktywneZestawienie:cTXUID=" + z->cTXUID);
        const fs::path rodzic = fs::path(*cPlikAutoTX).parent_path();
        if (!rodzic.empty()) {
            std::error_code b;
            alternatywny = fs::weakly_canonical(rodzic, b).string();
            if (b) alternatywny = rodzic.string();
            Slad("alternatywna sciezka do zapisu:" + alternatywny);
            if (katalogiSa && Kanoniczny(alternatywny) == Kanoniczny(katalog)) {
                Slad("alternatywna sciezka identyczna");
                alternatywny.clear();
            } else if (alternatywny == katalog) {
                alternatywny.clear();
            }
        }
    }
    if (katalogiSa) {
        std::error_code b;
        if (!fs::is_directory(katalog, b)) fs::create_directory(katalog, b);
    }
    z->OkreslInformacjeTX(cKod, cSzczegoly);

    const std::string nazwa = "/" + z->cTXUID + ".pit";
    const std::string nazwaZKodem = "/" + z->cTXUID + (cKod.empty() ? "" : " " + cKod) + ".pit";
    // Every copy is rewritten only when the set changed since; all of them must be on disk.
    const auto Zapisz = [this](const std::string& cPlikKopii) {
        if (!saZmianyWKopiiTX(cPlikKopii)) {
            cPlikAutoTX = cPlikKopii;
            return true;
        }
        return serializuj(cPlikKopii, true, true);
    };
    bool wynik = katalogiSa;
    if (wynik) wynik = Zapisz(katalog + nazwa);
    if (wynik) wynik = Zapisz(katalog + nazwaZKodem);
    if (wynik && !alternatywny.empty()) wynik = Zapisz(alternatywny + nazwa);
    if (wynik) wynik = PlikIstnieje(katalog + nazwa) && (alternatywny.empty() || PlikIstnieje(alternatywny + nazwa));
    if (!wynik) NIEPOWODZENIE("Nie udało się zapisać automatycznie pliku do lokalizacji " + katalog + nazwa);
    return wynik;
}

void Serializator::uaktualnijKatalogTX(const std::string& cKatalog) {
    if (FormularzZestawienie* z = AktywneZestawienie()) z->UaktualnijKatalogDanychDlaTX(cKatalog);
}
