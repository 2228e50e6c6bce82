// The income amount of the authorization data, as the accounting program keeps it per company:
// the company table of the tax year names the NIP, the settings table the year and the amount.
// Read only; nothing is said to the user, a folder that gives nothing is passed over.
#include "efiling/PlanEDeklaracji.h"

#include "app/globalne/ZmienneProgramu.h"
#include "edeclaration/EDeklaracja.h"
#include "platform/company/Zbiory.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/OknoOczekiwania.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

// The entry of the folder named so regardless of letter case ("Tabele", "USTAW.dbf" or
// "ustaw.DBF"); empty when there is none.
std::string WpisBezWielkosciLiter(const std::string& cKatalog, const std::string& cNazwa, bool lKatalog) {
    std::error_code blad;
    const std::string szukana = UPPER(cNazwa);
    for (const auto& wpis : std::filesystem::directory_iterator(cKatalog, blad)) {
        if (UPPER(wpis.path().filename().string()) != szukana) continue;
        std::error_code b2;
        if (lKatalog ? wpis.is_directory(b2) : wpis.is_regular_file(b2)) return wpis.path().string();
    }
    return "";
}

std::string Tabela(const std::string& cKatalog, const std::string& cPodkatalog, const std::string& cPlik) {
    const std::string k = WpisBezWielkosciLiter(cKatalog, cPodkatalog, true);
    return k.empty() ? "" : WpisBezWielkosciLiter(k, cPlik, false);
}

// An office entry is followed only when it is a plain name: no path, no "..", and under the data
// root a folder of its own, not a link leading elsewhere.
bool ZwyklaNazwa(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos && n.find('\\') == std::string::npos;
}

std::vector<std::string> Kandydaci() {
    std::vector<std::string> w{PolaczSciezke(KatalogProgramu, "Dane")};
    std::vector<std::string> nazwy;
    std::error_code blad;
    for (const auto& wpis : std::filesystem::directory_iterator(PolaczSciezke(KatalogProgramu, "Biuro"), blad))
        nazwy.push_back(wpis.path().filename().string());
    // The listing's own order is the file system's; by name the search is the same every time.
    std::sort(nazwy.begin(), nazwy.end());
    for (const std::string& n : nazwy) {
        if (!ZwyklaNazwa(n)) continue;
        const std::string k = PolaczSciezke(KatalogKorzenia, n);
        std::error_code b2;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(k, b2))) w.push_back(k);
    }
    return w;
}

// The first record's fields of a table; nothing when it does not open (a damaged table is traced).
std::optional<std::vector<Wartosc>> Pola(const std::string& cPlik, const std::vector<std::string>& aNazwy) {
    if (cPlik.empty()) return std::nullopt;
    if (OTWORZZBIOR(cPlik, true, true) <= 0) {
        Diagnostyka().trace("Kwota do podpisu: pominięto " + cPlik + ": " + OstatniBladZbioru());
        return std::nullopt;
    }
    std::vector<Wartosc> w;
    for (const std::string& n : aNazwy) w.push_back(FieldPos(n) > 0 && !Eof() ? FieldGet(n) : Wartosc());
    ZAMKNIJZBIOR();
    return w;
}

} // namespace

double PlanEDeklaracji::PobierzKwote(const std::string& cNIP) {
    const std::string cSzukany = EDeklaracja::PrzygotujNIP(cNIP);
    if (cSzukany.empty()) return 0;
    const int nPoprzedni = Select();
    std::optional<OKNOOCZEKIWANIA> oczekiwanie;
    const int nRok = Data::Dzisiaj().Rok() - 2;
    double nWynik = 0;
    int n = 0;
    for (const std::string& k : Kandydaci()) {
        if (++n > 10 && !oczekiwanie) oczekiwanie.emplace();
        auto firma = Pola(Tabela(k, std::to_string(RokPodatkowy), "FIRMA.dbf"), {"NIP"});
        if (!firma) continue;
        if (EDeklaracja::PrzygotujNIP((*firma)[0].JestTekst() ? (*firma)[0].Tekst() : "") != cSzukany) continue;
        auto ustawienia = Pola(Tabela(k, "Tabele", "USTAW.dbf"), {"EDEKPODR", "EDEKPODK"});
        if (!ustawienia) continue;
        const double nRokKwoty = (*ustawienia)[0].JestLiczba() ? (*ustawienia)[0].Liczba() : 0;
        if (nRokKwoty == nRok) {
            nWynik = (*ustawienia)[1].JestLiczba() ? (*ustawienia)[1].Liczba() : 0;
            break;
        }
    }
    if (oczekiwanie) oczekiwanie->destroy();
    DbSelectArea(nPoprzedni);
    return nWynik;
}
