/*
 * Lets the user give the number of children and their data in a grid, stores them in the set, lets
 * the set compute the reliefs and spreads them over PIT/O copies for each filing person. Each
 * child is a 14-item array whose layout UzupelnijDziecko enforces: SkopiujDziecko turns a stored
 * record into the grid's form, DzieckoDoZestawu turns a grid record into a WierszDzieci, and
 * PrzepiszWyliczoneDziecka copies the computed amounts back. Przeczytaj runs before the steps so
 * aDzieci holds the stored children; Zapisz runs while the final step is built, and its messages
 * are shown there.
 */
#include "wizards/filling/KreatorDzieci.h"

#include "forms/data/FormularzDane.h"
#include "app/globalne/Uslugi.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/PrzegladarkaDzieci.h"

#include <algorithm>
#include <memory>

namespace {
const char* const KluczLiczby = "Liczba Dzieci";
const char* const KluczPrzegladarki = "Przeglądarka Dzieci";
// Rows of one PIT/O copy; the number of copies is max(1, (n - 1) / 8 + 1), so 0 to 8 children give
// 1 copy, 9 give 2 and 17 give 3.
constexpr int DzieciNaKopie = 8;

// The first item is kept only when it is a number, else it becomes 0; the second is kept only when
// it is a number, else it is empty; e.g. {"x", 5} gives {0, 5}.
Wartosc Para(const Wartosc& w) {
    const Wartosc a = w.JestTablica() && w[1].JestLiczba() ? w[1] : Wartosc(0);
    const Wartosc b = w.JestTablica() && w[2].JestLiczba() ? w[2] : Wartosc();
    Tablica t{a, b};
    // Items beyond the pair are kept.
    for (size_t i = 3; w.JestTablica() && i <= w.Dlugosc(); ++i) t.push_back(w[i]);
    return t;
}

// Always exactly 12 month flags; each missing or non-logical month becomes true.
Wartosc Miesiace(const Wartosc& w) {
    Tablica t;
    for (size_t m = 1; m <= 12; ++m) t.push_back(w.JestTablica() && w[m].JestLogiczna() ? w[m] : Wartosc(true));
    return t;
}

// Items that are not numbers leave the defaults of KwotaUlgi.
KwotaUlgi KwotaZ(const Wartosc& w) {
    KwotaUlgi k;
    if (w[1].JestLiczba()) k.nWyliczona = w[1].Liczba();
    if (w[2].JestLiczba()) k.nWpisana = w[2].Liczba();
    return k;
}

// Any value that is not a text reads as the empty text.
std::string Tekst(const Wartosc& w) { return w.JestTekst() ? ALLTRIM(w.Tekst()) : std::string(); }
} // namespace

// Pads the record to 14 items and gives each item its type, leaving valid values alone: items 0 to
// 2 are texts, 3 a date, a text or empty, 4 and 5 twelve month flags defaulting to true, 6 to 8
// pairs of a number and a number or empty, 9 to 12 numbers and 13 a flag. A non-array becomes a
// full default record.
void UzupelnijDziecko(Wartosc& aDziecko) {
    if (!aDziecko.JestTablica()) aDziecko = Tablica{};
    Tablica& a = aDziecko.Elementy();
    if (a.size() < 14) a.resize(14);
    for (size_t i : {0u, 1u, 2u})
        if (!a[i].JestTekst()) a[i] = std::string();
    if (!a[3].JestData() && !a[3].JestTekst()) a[3] = Wartosc();
    for (size_t i : {4u, 5u}) {
        if (!a[i].JestTablica()) a[i] = Tablica{};
        Tablica& m = a[i].Elementy();
        if (m.size() < 12) m.resize(12, true);
        for (size_t j = 0; j < 12; ++j)
            if (!m[j].JestLogiczna()) m[j] = true;
    }
    for (size_t i : {6u, 7u, 8u}) {
        if (!a[i].JestTablica()) a[i] = Tablica{};
        Tablica& p = a[i].Elementy();
        if (p.size() < 2) p.resize(2);
        if (!p[0].JestLiczba()) p[0] = 0;
        if (!p[1].JestLiczba()) p[1] = Wartosc();
    }
    for (size_t i : {9u, 10u, 11u, 12u})
        if (!a[i].JestLiczba()) a[i] = 0;
    if (!a[13].JestLogiczna()) a[13] = false;
}

Wartosc KreatorDzieci::SkopiujDziecko(const Wartosc& aZrodlo) {
    Wartosc aDziecko = aZrodlo.Kopia();
    UzupelnijDziecko(aDziecko);
    // Tablica counts from 0 while Wartosc items count from 1, so a[3] here is the item 4 that
    // DzieckoDoZestawu reads as the date of birth.
    Tablica& a = aDziecko.Elementy();
    if (a[3].JestTekst()) {
        const std::string t = ALLTRIM(a[3].Tekst());
        // Day, month and year as stored; an impossible day gives the empty date.
        a[3] = t.size() < 8 ? Wartosc() : Wartosc(DataZTekstu8(t.substr(0, 8)));
    }
    a[4] = Miesiace(a[4]);
    a[5] = Miesiace(a[5]);
    for (size_t i : {6u, 7u, 8u}) a[i] = Para(a[i]);
    // The computed totals start at 0 in the grid; Zapisz has the set compute them again.
    for (size_t i : {9u, 10u, 11u, 12u}) a[i] = 0;
    return aDziecko;
}

WierszDzieci DzieckoDoZestawu(const Wartosc& aZrodlo) {
    Wartosc d = aZrodlo.Kopia();
    UzupelnijDziecko(d);
    WierszDzieci w;
    w.cImie = Tekst(d[1]);
    w.cNazwisko = Tekst(d[2]);
    // The PESEL is item 3 and the date item 4; a date still kept as text gives an empty date text.
    w.cPESEL = Tekst(d[3]);
    w.cDataUrodzenia = d[4].JestData() ? DataNaTekst8(d[4].DataW()) : std::string();
    // Month m of person p: person 1 reads item 5 and person 2 item 6.
    for (int p = 1; p <= 2; ++p)
        for (int m = 1; m <= 12; ++m) w.aMiesiace[p][m] = d[static_cast<size_t>(4 + p)][static_cast<size_t>(m)].Logiczna();
    w.aUlgaDziecka = KwotaZ(d[7]);
    w.aUlgaOsoby[1] = KwotaZ(d[8]);
    w.aUlgaOsoby[2] = KwotaZ(d[9]);
    w.nNalezna[1] = d[10].Liczba();
    w.nNalezna[2] = d[11].Liczba();
    w.nOdliczona[1] = d[12].Liczba();
    w.nOdliczona[2] = d[13].Liczba();
    w.lNiepelnosprawne = d[14].Logiczna();
    return w;
}

// Only the computed parts are written: the first number of each pair and the four totals; the
// entered amounts stay as they are.
void PrzepiszWyliczoneDziecka(const WierszDzieci& w, Wartosc& aDziecko) {
    UzupelnijDziecko(aDziecko);
    Tablica& a = aDziecko.Elementy();
    a[6].Elementy()[0] = w.aUlgaDziecka.nWyliczona;
    a[7].Elementy()[0] = w.aUlgaOsoby[1].nWyliczona;
    a[8].Elementy()[0] = w.aUlgaOsoby[2].nWyliczona;
    a[9] = w.nNalezna[1];
    a[10] = w.nNalezna[2];
    a[11] = w.nOdliczona[1];
    a[12] = w.nOdliczona[2];
}

bool KreatorDzieci::init() {
    if (!ZestawDoZapisu()) return false;
    // When the base wizard refuses to open, this one returns false too.
    if (!KreatorOdliczeniePitO::init("Kreator wprowadzania danych dotyczących dzieci", {800, 450}, nullptr,
                                     "Odliczenia dotyczące dzieci", true, true))
        return false;
    // Read before Start so the count step shows the stored number of children.
    Przeczytaj();
    Start();
    EVENTLOOP(*this);
    return true;
}

void KreatorDzieci::Przeczytaj() {
    aDzieci.clear();
    if (FormularzZestawienie* z = ZestawDoZapisu())
        for (const WierszDzieci& w : z->aDzieci) aDzieci.push_back(SkopiujDziecko(w.Tablica()));
}

void KreatorDzieci::LiczbaDzieci() {
    oKrok->ustawID("LiczbaDzieci");
    oKrok->ustawObecny([this] { LiczbaDzieci(); });
    oKrok->dodajLinie("Proszę podać liczbę dzieci:");
    auto oLiczba = std::make_shared<POLEOBROTOWE>(drawingArea(), PunktOkna{10, 340}, RozmiarOkna{150, 20});
    // Allows 0 to 99 children, starting at the stored count.
    oLiczba->ustaw(0, 99);
    oLiczba->ustawDana(static_cast<int>(aDzieci.size()));
    oLiczba->create();
    oKrok->dodajElement(oLiczba);
    oKrok->dodajDoPol(KluczLiczby, oLiczba);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { DaneDzieci(); });
    SETAPPFOCUS(*oLiczba);
}

void KreatorDzieci::DaneDzieci() {
    oKrok->ustawID("DaneDzieci");
    oKrok->ustawObecny([this] { DaneDzieci(); });
    const int n = static_cast<int>(oKrok->dozor("LiczbaDzieci", KluczLiczby).Liczba());
    // With no children chosen the step shows only a notice, and Next still leads to the final
    // step.
    if (n <= 0) {
        oKrok->dodajLinie("Nie wybrano dzieci.");
        oKrok->utworz();
        oKrok->ustawDalej([this](const Wartosc&) { Koniec(); });
        return;
    }
    oKrok->dodajLinie("Wypełnij wszystkie dane:");
    show();
    auto oPrzegladarka = std::make_shared<PrzegladarkaDzieci>(drawingArea(), PunktOkna{10, 60}, RozmiarOkna{785, 300});
    oPrzegladarka->create();
    oPrzegladarka->ustawIlosc(n);
    oPrzegladarka->UstawDana(aDzieci);
    // The grid edits the records it was given; the wizard's own list goes back to the stored ones,
    // so the grid starts from them each time this step is built.
    if (ZestawDoZapisu()) Przeczytaj();
    oKrok->dodajElement(oPrzegladarka);
    oKrok->dodajDoPol(KluczPrzegladarki, oPrzegladarka);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { Koniec(); });
    SETAPPFOCUS(*oPrzegladarka);
}

void KreatorDzieci::WyczyscPitO(FormularzDane& oPitO, int nOd) {
    // Clears sub-fields 1 to 8 of field 70 + r - 1 for every row after nOd; e.g. nOd 0 clears
    // fields 70 to 77 and nOd 3 clears fields 73 to 77.
    for (int r = nOd + 1; r <= DzieciNaKopie; ++r)
        for (int j = 1; j <= 8; ++j) oPitO.TSub(70 + r - 1, j, "");
}

bool KreatorDzieci::Zapisz(std::vector<std::string>& aKomunikaty, FormularzDane*& oPitO) {
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z) return false;
    // The grid's kept value is the whole list; a missing or non-array value saves no children.
    const Wartosc aWiersze = oKrok ? oKrok->dozor("DaneDzieci", KluczPrzegladarki) : Wartosc();
    aDzieci = aWiersze.JestTablica() ? aWiersze.Elementy() : Tablica{};
    const int n = static_cast<int>(aDzieci.size());

    // The grid's rows first, then the relief on that list: no person keeps a relief of the old one.
    z->UstalLiczbeDzieci(n);
    bool lNiekompletne = false;
    ParaOsob<bool> lMiesiace{};
    for (int i = 0; i < n; ++i) {
        const WierszDzieci nowy = DzieckoDoZestawu(aDzieci[static_cast<size_t>(i)]);
        WierszDzieci& w = z->aDzieci[static_cast<size_t>(i)];
        w.cImie = nowy.cImie;
        w.cNazwisko = nowy.cNazwisko;
        w.cPESEL = nowy.cPESEL;
        w.cDataUrodzenia = nowy.cDataUrodzenia;
        // A child without a PESEL needs a first name, surname and date; one gap is enough to
        // report the data as incomplete.
        if (w.cPESEL.empty() && (w.cImie.empty() || w.cNazwisko.empty() || w.cDataUrodzenia.empty()))
            lNiekompletne = true;
        w.aUlgaDziecka = nowy.aUlgaDziecka;
        for (int k = 1; k <= 2; ++k) {
            w.aMiesiace[k] = nowy.aMiesiace[k];
            // A person counts as having children when any child has at least one month flagged for
            // that person.
            if (std::find(w.aMiesiace[k].begin(), w.aMiesiace[k].end(), true) != w.aMiesiace[k].end()) lMiesiace[k] = true;
            w.aUlgaOsoby[k] = nowy.aUlgaOsoby[k];
        }
        w.lNiepelnosprawne = nowy.lNiepelnosprawne;
    }
    // Computed after every row has been copied, so the reliefs follow the new list.
    z->ObliczOdliczeniaDzieci();
    // Only with nSklada 3 do the month flags decide for each person; otherwise both count as
    // having children. Only with nSklada 3 are both persons handled; otherwise only person 1 is.
    if (z->nSklada != 3) lMiesiace = {true, true};

    const int nKopii = std::max(1, (n - 1) / DzieciNaKopie + 1);
    std::vector<FormularzDane*> aObsluzone;
    oPitO = nullptr;
    const int nOsob = z->nSklada == 3 ? 2 : 1;
    for (int i = 1; i <= nOsob; ++i) {
        // A person without a PIT/O is skipped; oPitO ends as the result for the last person,
        // nullptr when there was none.
        oPitO = WybierzPitO(lMiesiace[i], i, 1);
        if (!oPitO) continue;
        const std::optional<std::string> cDo = oPitO->cZalacznikDo;
        std::vector<FormularzDane*> aKopie = z->WybierzWszystkie(i, std::string("PITO"), std::nullopt, cDo);
        bool lDodano = false;
        // Adds copies attached to the same return until there are nKopii of them; a count that
        // does not grow stops the loop.
        while (static_cast<int>(aKopie.size()) < nKopii) {
            const size_t nPrzed = aKopie.size();
            z->DodajFormularz(i, "PITO", cDo);
            aKopie = z->WybierzWszystkie(i, std::string("PITO"), std::nullopt, cDo);
            if (aKopie.size() <= nPrzed) break; // the set takes no more copies
            lDodano = true;
        }
        // The menu service is asked to rebuild only when a copy was added, and only if the service
        // is present.
        if (lDodano) UslugaJesliJest(NazwyUslug::SerializatorStworzMenu);
        aObsluzone.push_back(oPitO);
        // The chosen PIT/O is always cleared in full; the other copies are cleared too unless they
        // are a chosen PIT/O already handled.
        WyczyscPitO(*oPitO, 0);
        for (FormularzDane* k : aKopie)
            if (std::find(aObsluzone.begin(), aObsluzone.end(), k) == aObsluzone.end()) WyczyscPitO(*k);
        // Sorted by nZalacznikNr, so the copies are calculated in attachment order.
        std::sort(aKopie.begin(), aKopie.end(),
                  [](const FormularzDane* a, const FormularzDane* b) { return a->nZalacznikNr < b->nZalacznikNr; });
        for (FormularzDane* k : aKopie) k->Oblicz();
    }

    // Each group of lines is set off from the previous one by an empty line.
    auto grupa = [&aKomunikaty](std::initializer_list<const char*> aLinie) {
        if (!aKomunikaty.empty()) aKomunikaty.emplace_back();
        for (const char* l : aLinie) aKomunikaty.emplace_back(l);
    };
    if (lNiekompletne)
        grupa({"Dane dotyczące dzieci są niekompletne.",
               "Dla każdego dziecka konieczne jest wpisanie numeru PESEL lub imienia, nazwiska i daty urodzenia.",
               "W innym przypadku nie jest możliwe uzyskanie odliczenia."});
    // The notices follow the attachment target of the last PIT/O chosen.
    const std::string cDo = oPitO && oPitO->cZalacznikDo ? *oPitO->cZalacznikDo : std::string();
    if (cDo == "PIT28")
        grupa({"Proszę pamiętać że dla PIT-28 nie można zastosować ulgi na dzieci",
               "Dane dzieci wprowadzamy jedynie w celu udzielenia informacji o dzieciach uprawnionych",
               "do ulgi dla rodzin 4+"});
    else if (cDo == "PIT36L")
        grupa({"Proszę pamiętać że dla PIT-36L nie można zastosować ulgi na dzieci",
               "Dane dzieci wprowadzamy jedynie w celu udzielenia informacji o dzieciach uprawnionych",
               "do ulgi dla rodzin 4+"});
    OdswiezFormularz();
    return true;
}

void KreatorDzieci::Koniec() {
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this] { Koniec(); });
    oKrok->ustawKoniec();
    std::vector<std::string> aKomunikaty;
    FormularzDane* oPitO = nullptr;
    // Zapisz runs only when there is a set; without one, the final step reports failure.
    const bool lOk = ZestawDoZapisu() && Zapisz(aKomunikaty, oPitO);
    oKrok->dodajLinie(lOk ? "Pomyślnie wpisano dane dzieci do zestawienia."
                          : "Nie udało się wprowadzić danych dzieci do zestawienia.");
    const std::string cDo = oPitO && oPitO->cZalacznikDo ? *oPitO->cZalacznikDo : std::string();
    // The single-child notice is left out for a PIT/O attached to PIT28 or PIT36L, for which
    // Zapisz already adds its own notice.
    if (aDzieci.size() == 1 && cDo != "PIT28" && cDo != "PIT36L") {
        oKrok->dodajLinie("");
        for (const char* l :
             {"Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za 2024 r. przysługuje,",
              "jeżeli roczne dochody uzyskane w 2024 r., pomniejszone o kwoty składek ZUS, nie przekraczają:",
              "   112 000 zł w przypadku podatnika pozostającego przez cały rok podatkowy w związku małżeńskim",
              "                         (łączne dochody podatnika i jego małżonka),",
              "   112 000 zł w przypadku podatnika będącego osobą samotnie wychowującą dziecko,",
              "   56 000 zł w przypadku podatnika niepozostającego w związku małżeńskim, w tym również przez część roku",
              "Prosimy o weryfikację czy powyższe warunki zostały spełnione"})
            oKrok->dodajLinie(l);
    }
    // The messages from Zapisz come last, after an empty line.
    if (!aKomunikaty.empty()) {
        oKrok->dodajLinie("");
        for (const std::string& l : aKomunikaty) oKrok->dodajLinie(l);
    }
    oKrok->utworz();
    if (lOk) aPrzycisk(1).disable();
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}
