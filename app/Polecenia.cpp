// The open, save, print and correction commands of the main window. The file work itself is the
// set-file service's ("Serializator:..."), the printing the set's ("oAktywneZestawienie:...").

#include "app/GlowneOkno.h"
#include "app/globalne/Uslugi.h"

#include "platform/core/OstatniePliki.h"
#include "platform/runtime/Akcje.h"
#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"

#include <algorithm>
#include <filesystem>

namespace {
const char* const TypMimeZestawu = "application/x-fiskano-pit";

Wartosc Wykonaj(const std::string& akcja, const Tablica& argumenty = {}) {
    // Saving and printing take the field being edited first.
    const bool zapisDruk = akcja == "Serializator:Zapisz" || akcja == "Serializator:ZapiszJako" ||
                           akcja == "Serializator:Drukuj" || akcja == "oAktywneZestawienie:DrukujWszystkieFormularze";
    if (zapisDruk && !ZatwierdzEdycje()) return Wartosc(false);
    return Akcja(akcja).Wykonaj(argumenty);
}

// Two names of one file (a relative name, "..", a link); a set without a file matches nothing.
bool TenSamPlik(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code e, ea, eb;
    if (std::filesystem::equivalent(a, b, e)) return true;
    const auto ka = std::filesystem::weakly_canonical(a, ea), kb = std::filesystem::weakly_canonical(b, eb);
    return ea || eb ? a == b : ka == kb;
}

// "zestaw.pit" gives "zestaw - korekta.pit": the save-as dialog then proposes a set file.
std::string NazwaKorekty(const std::string& plik) {
    if (RozszerzeniePliku(plik) == ".pit") return plik.substr(0, plik.size() - 4) + " - korekta.pit";
    return plik + " - korekta";
}
} // namespace

std::vector<PozycjaOstatnich> ListaOstatnichZestawow(const std::vector<std::string>& pliki) {
    std::vector<PozycjaOstatnich> lista = {{"", "", "99999999"}, {"", "", "99999999"}};
    for (const auto& p : pliki) {
        std::string klucz = KluczCzasuZapisu(p);
        if (klucz.empty()) continue; // moved or deleted
        if (std::any_of(lista.begin(), lista.end(), [&](auto& e) { return e.sciezka == p; })) continue;
        lista.push_back({NazwaPliku(p), p, klucz});
    }
    std::stable_sort(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.klucz > b.klucz; });
    return lista;
}

XBPCUSTOMMENU MenuOtworz(const std::vector<PozycjaOstatnich>& lista) {
    XBPCUSTOMMENU m;
    m.create();
    m.addItem("~Otwórz\tCtrl+O", [] { Wykonaj("Serializator:Otworz"); });
    m.addSeparator();
    for (size_t i = 2; i < lista.size(); ++i) m.addItem(lista[i].caption);
    m.itemSelected = [lista](int n) {
        if (n >= 1 && n <= static_cast<int>(lista.size()) && !lista[n - 1].sciezka.empty())
            Wykonaj("Serializator:Otworz", {Wartosc(lista[n - 1].sciezka)});
    };
    return m;
}

XBPCUSTOMMENU MenuZapisz() {
    XBPCUSTOMMENU m;
    m.create();
    m.addItem("~Zapisz\tCtrl+S", [] { Wykonaj("Serializator:Zapisz"); });
    m.addItem("Z~apisz jako...", [] { Wykonaj("Serializator:ZapiszJako"); });
    return m;
}

XBPCUSTOMMENU MenuDrukuj() {
    XBPCUSTOMMENU m;
    m.create();
    m.addItem("Wybrany formularz", [] { Wykonaj("Serializator:Drukuj"); });
    m.addItem("Zestawienie formularzy", [] { Wykonaj("oAktywneZestawienie:DrukujWszystkieFormularze", {Wartosc(false)}); });
    if (Wykonaj("oAktywneZestawienie:CzySaUPO").Logiczna())
        m.addItem("Zestawienie formularzy oraz UPO",
                  [] { Wykonaj("oAktywneZestawienie:DrukujWszystkieFormularze", {Wartosc(true)}); });
    return m;
}

bool DodajOstatniZestaw(const std::string& sciezka) { return DodajDoOstatnich(sciezka, TypMimeZestawu); }

void Okno::Otworz(RIBBONBUTTON& przycisk) {
    std::vector<std::string> pliki = OstatniePliki(".pit");
    if (pliki.empty()) {
        Wykonaj("Serializator:Otworz");
        return;
    }
    kotwica_ = &przycisk.kontrolka();
    MenuOtworz(ListaOstatnichZestawow(pliki)).popUp(przycisk.kontrolka(), {0, 0});
}

void Okno::Zapisz(RIBBONBUTTON& przycisk) {
    kotwica_ = &przycisk.kontrolka();
    MenuZapisz().popUp(przycisk.kontrolka(), {0, 0});
}

void Okno::Drukuj(RIBBONBUTTON& przycisk) {
    kotwica_ = &przycisk.kontrolka();
    MenuDrukuj().popUp(przycisk.kontrolka(), {0, 0});
}

bool Okno::Korekta() {
    StanZestawienia stan = BiezacyStanZestawienia();
    if (!stan.jest || !stan.zainicjalizowany) {
        NIEPOWODZENIE("Nie można dokonać korekty");
        return false;
    }
    if (!PYTANIE("Czy chcesz rozpocząć proces tworzenia korekty zeznania?")) return false;
    const bool tylkoTX = Wykonaj("Serializator:czyTylkoTX").Logiczna();
    if (!tylkoTX) {
        const std::string zlozony = Wykonaj("Serializator:plik").Tekst();
        const char* const tenSam = "Korektę należy zapisać pod nową nazwą, aby nie nadpisać złożonego zeznania.";
        // The filed set and its receipt stay as they were: the correction needs a file of its own.
        // The set-file service offers the name chosen in its dialog to this check before it
        // writes anything; the test after the save catches a service that does not.
        Blok sprawdz{"KorektaInnaNazwa", [zlozony, tenSam](const Tablica& a) {
                         if (a.empty() || !TenSamPlik(a[0].Tekst(), zlozony)) return Wartosc(true);
                         NIEPOWODZENIE(tenSam);
                         return Wartosc(false);
                     }};
        if (!Wykonaj("Serializator:ZapiszJako", {Wartosc(NazwaKorekty(zlozony)), Wartosc(true), Wartosc(std::move(sprawdz))})
                 .Logiczna())
            return false;
        if (TenSamPlik(Wykonaj("Serializator:plik").Tekst(), zlozony)) {
            NIEPOWODZENIE(tenSam);
            return false;
        }
    }
    Wykonaj("oAktywneZestawienie:UsunNumeryReferencyjne");
    Wykonaj("oAktywneZestawienie:UsunEDeklaracje");
    Wykonaj("oAktywneZestawienie:NadajKolejnyTXUID");
    if (!tylkoTX) Wykonaj("Serializator:Zapisz");
    Wykonaj("Serializator:ZapiszTX");
    Wykonaj("Serializator:otworzFormularze");
    POWIADOMIENIE("Jeżeli to konieczne pamiętaj o oznaczeniu celu złożenia deklaracji jako korekta zeznania.");
    if (oRibbon) oRibbon->odswiez();
    return true;
}
