/*
 * Builds the list of returns and attachments the open set can still take, runs a two-step wizard
 * over it (choice, then outcome) and finally adds and opens the chosen form. FormularzeDoDodania
 * turns the set's flags and counters into captions and identifiers, each identifier being a
 * Tablica_ pattern with the person's digit put in. The list is kept in aFormularze, which
 * WyborFormularza fills and Koniec reads back to map the chosen caption to its identifier. dolacz
 * resolves that identifier through Znajdz to its table row and adds the form, and uruchomFormularz
 * opens it through sklad::Otworz with the row's function and argument.
 */
#include "wizards/composition/DolaczFormularz.h"

#include "app/globalne/Uslugi.h"
#include "platform/runtime/Akcje.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/GlobalneStron.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/KreatorDodajUsunMalzonka.h"
#include "wizards/composition/ObslugaSkladu.h"
#include "wizards/composition/OdlaczFormularz.h"

#include <functional>
#include <optional>

// Shown as the hint of the PIT-28 and PIT-36L entries, and only in a joint set (nSklada 2).
const char* const PodpowiedzWspolnegoRozliczenia =
    "Małżonkowie nie mogą rozliczyć się wspólnie, jeżeli którykolwiek z nich uzyskał w roku podatkowym dochody "
    "opodatkowane podatkiem liniowym albo przychody opodatkowane ryczałtem (z wyjątkiem przychodów z najmu "
    "prywatnego) - art. 6 ust. 8 ustawy.";

namespace {
// Caption of the single entry left when nothing can be added; its identifier is empty, so choosing
// it makes Koniec report that no form was added.
const char* const Placeholder = "Brak możliwości dodania formularza";
// Completed with the identifier and ")." by dolacz and uruchomFormularz.
const char* const Nieprawidlowy = "Nieprawidłowy identyfikator formularza podatkowego (";

// One identifier pattern: '#' stands for the person's digit. What DodajFormularz is given, and
// how the form is opened (its function, and the argument naming the return).
struct Dolaczany {
    // The '#' in the pattern takes the person's digit; a pattern without '#' (PIT2K) gives the
    // same identifier for both persons.
    const char* wzor;
    const char* kod;
    bool lOsoba;            // false: the set's own form, added without a person
    const char* rodzic;     // the parent code, or nullptr
    int nPitDGdzie;         // PIT/D: the return it is filed with, else 0
    const char* funkcja;
    // Passed to sklad::Otworz as nArgument, naming the return an attachment is opened for; empty
    // for the returns themselves.
    std::optional<int> argument;
};

// Several rows share one code (PITD, PITO, PITB...) and differ only in the pattern, so the
// identifier alone tells them apart. Znajdz returns the first match, so no two rows may give the
// same identifier for the same digit.
const Dolaczany Tablica_[] = {
    {"PIT28#", "PIT28", true, nullptr, 0, "UruchomPit28", {}},
    {"PIT28B#", "PIT28B", true, nullptr, 0, "UruchomPit28B", {}},
    {"PIT36#", "PIT36", true, nullptr, 0, "UruchomPit36", {}},
    {"PIT36L#", "PIT36L", true, nullptr, 0, "UruchomPit36L", {}},
    {"PIT37#", "PIT37", true, nullptr, 0, "UruchomPit37", {}},
    {"PIT38#", "PIT38", true, nullptr, 0, "UruchomPit38", {}},
    {"PIT39#", "PIT39", true, nullptr, 0, "UruchomPit39", {}},
    {"DSF1#", "DSF1", true, nullptr, 0, "UruchomDsf1", {}},
    {"PITD#28", "PITD", false, nullptr, 1, "UruchomPitD", {}},
    {"PITD#36", "PITD", false, nullptr, 2, "UruchomPitD", {}},
    {"PITD#37", "PITD", false, nullptr, 3, "UruchomPitD", {}},
    {"PITO#28", "PITO", true, "PIT28", 0, "UruchomPitO", 3},
    {"PITO#36", "PITO", true, "PIT36", 0, "UruchomPitO", 1},
    {"PITO#36L", "PITO", true, "PIT36L", 0, "UruchomPitO", 4},
    {"PITO#37", "PITO", true, "PIT37", 0, "UruchomPitO", 2},
    {"PITM#", "PITM", true, nullptr, 0, "UruchomPitM", {}},
    {"PIT2K", "PIT2K", false, nullptr, 0, "UruchomPit2K", {}},
    {"PITB#", "PITB", true, "PIT36", 0, "UruchomPitB", 0},
    {"PITBR#", "PITBR", true, "PIT36", 0, "UruchomPitBR", 0},
    {"PITIP#", "PITIP", true, "PIT36", 0, "UruchomPitIP", 1},
    {"PITMIT#", "PITMIT", true, "PIT36", 0, "UruchomPitMIT", 0},
    {"PITDS#", "PITDS", true, "PIT36", 0, "UruchomPitDS", 0},
    {"PITZ#", "PITZ", true, "PIT36", 0, "UruchomPitZ", 0},
    {"PITZG#", "PITZG", true, nullptr, 0, "UruchomPitZG", 0},
    {"PITBL#", "PITB", true, "PIT36L", 0, "UruchomPitB", 1},
    {"PITBRL#", "PITBR", true, "PIT36L", 0, "UruchomPitBR", 1},
    {"PITIPL#", "PITIP", true, "PIT36L", 0, "UruchomPitIP", 4},
    {"PITMITL#", "PITMIT", true, "PIT36L", 0, "UruchomPitMIT", 1},
    {"PITDSL#", "PITDS", true, "PIT36L", 0, "UruchomPitDS", 1},
    {"PITZL#", "PITZ", true, "PIT36L", 0, "UruchomPitZ", 1},
};

// Only the first '#' is replaced, by the single character '0'+p. For example "PITO#36L" with p 2
// gives "PITO236L".
std::string Identyfikator(const char* wzor, int p) {
    std::string s = wzor;
    if (auto i = s.find('#'); i != std::string::npos) s[i] = static_cast<char>('0' + p);
    return s;
}

// The row of an identifier and its person (1 or 2); nullptr for an unknown identifier.
const Dolaczany* Znajdz(const std::string& id, int& p) {
    // p is written on every pass. On a match it holds the person (1 for PIT2K, which matches at
    // once); when nothing matches it is left at 3.
    for (const Dolaczany& d : Tablica_)
        for (p = 1; p <= 2; ++p)
            if (Identyfikator(d.wzor, p) == id) return &d;
    return nullptr;
}

// Who a group considers: the taxpayer alone, or both persons.
enum Osoby { Nikt, T, TS };
// Any nSklada other than 1 or 2 takes o3.
Osoby Dla(int nSklada, Osoby o1, Osoby o2, Osoby o3) { return nSklada == 1 ? o1 : nSklada == 2 ? o2 : o3; }
} // namespace

// Entries come in a fixed order: the returns, PIT/D, PIT/O, PIT/M, PIT-2K, the PIT-36 business
// attachments, PIT/Z and PIT/ZG, then the PIT-36L attachments and their PIT/Z.
std::vector<FormularzDoDodania> DolaczFormularz::FormularzeDoDodania(const FormularzZestawienie& z) {
    std::vector<FormularzDoDodania> w;
    const int s = z.nSklada;
    // In a one-person set the taxpayer's captions carry no suffix.
    const std::string sufiks = s == 1 ? "" : " (podatnik)";
    // The spouse is always marked. The taxpayer is marked only in a group covering both persons:
    // with s 3 and o TS, p 1 gives " (podatnik)"; with o T it gives nothing.
    auto osoba = [&](int p, Osoby o) { return p == 2 ? std::string(" (małżonek)") : (o == TS ? sufiks : ""); };
    // r: the person whose returns carry the attachments (the joint filers in a joint set).
    auto r = [&](int p) { return s == 2 ? 1 : p; };
    // The number of persons a group loops over, from 1 upwards.
    auto ile = [](Osoby o) { return o == Nikt ? 0 : o == T ? 1 : 2; };
    auto dodaj = [&](const std::string& podpis, const char* wzor, int p, std::string hint = "") {
        w.push_back({podpis, Identyfikator(wzor, p), std::move(hint)});
    };
    // In a joint set each spouse may still have an own PIT-28 or PIT-36L; joint filing is then
    // barred only by the income actually taxed that way, which the hint says.
    const std::string hintWspolnie = s == 2 ? PodpowiedzWspolnegoRozliczenia : "";
    // Adds one entry per person of o who passes warunek; doRodzica is appended after the person's
    // suffix.
    auto grupa = [&](Osoby o, const char* baza, const char* wzor, auto warunek, const std::string& hint = "",
                     const char* doRodzica = "") {
        for (int p = 1; p <= ile(o); ++p)
            if (warunek(p)) dodaj(std::string(baza) + osoba(p, o) + doRodzica, wzor, p, hint);
    };

    // A code OsobyZwrotu returns 2 for is offered to both persons, anything else only to the
    // taxpayer. For s 2, PIT28 gives TS and PIT36 gives T.
    auto zwrot = [&](const char* kod) { return sklad::OsobyZwrotu(kod, s) == 2 ? TS : T; };
    grupa(zwrot("PIT28"), "Deklaracja PIT-28", "PIT28#", [&](int p) { return !z.lPit28[p]; }, hintWspolnie);
    // PIT-28/B is offered only once the person's PIT-28 exists and has no PIT-28/B counted, and
    // never when lWychowujeSamotnieDzieci is set.
    grupa(zwrot("PIT28"), "Deklaracja PIT-28/B", "PIT28B#",
          [&](int p) { return z.lPit28[p] && z.nPit28Pit28B[p] == 0 && !z.lWychowujeSamotnieDzieci; });
    // PIT-36 and PIT-37 exclude each other: either one held blocks both.
    grupa(zwrot("PIT36"), "Deklaracja PIT-36", "PIT36#", [&](int p) { return !z.lPit36[p] && !z.lPit37[p]; });
    grupa(zwrot("PIT36L"), "Deklaracja PIT-36L", "PIT36L#", [&](int p) { return !z.lPit36L[p]; }, hintWspolnie);
    grupa(zwrot("PIT37"), "Deklaracja PIT-37", "PIT37#", [&](int p) { return !z.lPit36[p] && !z.lPit37[p]; });
    grupa(zwrot("PIT38"), "Deklaracja PIT-38", "PIT38#", [&](int p) { return !z.lPit38[p]; });
    grupa(zwrot("PIT39"), "Deklaracja PIT-39", "PIT39#", [&](int p) { return !z.lPit39[p]; });
    grupa(zwrot("DSF1"), "Deklaracja DSF-1", "DSF1#", [&](int p) { return !z.lDsf1[p]; });

    // One PIT/D per set, added without a person. In sets 1 and 2 only the taxpayer's returns are
    // hosts; in set 3 both persons' are. Each host return held gives its own entry.
    if (!z.lPitD) {
        const Osoby o = Dla(s, T, T, TS);
        const struct { const char* nr; const ParaOsob<bool> FormularzZestawienie::*flaga; } hosty[] = {
            {"28", &FormularzZestawienie::lPit28}, {"36", &FormularzZestawienie::lPit36}, {"37", &FormularzZestawienie::lPit37}};
        for (int p = 1; p <= ile(o); ++p)
            for (const auto& h : hosty)
                if ((z.*h.flaga)[p]) {
                    const std::string kto = o == TS ? (p == 1 ? " podatnika" : " małżonka") : "";
                    dodaj("Deklaracja PIT/D (dołączana do PIT-" + std::string(h.nr) + kto + ")",
                          (std::string("PITD#") + h.nr).c_str(), p);
                }
    }

    {
        // The spouse of a joint set has only own PIT-28 and PIT-36L to carry a PIT/O.
        const Osoby o = Dla(s, T, TS, TS);
        // A PIT/O is offered for each return the person holds that has no PIT/O counted yet.
        const struct { const char* nr; const ParaOsob<bool> FormularzZestawienie::*flaga;
                       const ParaOsob<int> FormularzZestawienie::*licznik; bool lWlasny; } rodzice[] = {
            {"28", &FormularzZestawienie::lPit28, &FormularzZestawienie::nPit28PitO, true},
            {"36", &FormularzZestawienie::lPit36, &FormularzZestawienie::nPit36PitO, false},
            {"36L", &FormularzZestawienie::lPit36L, &FormularzZestawienie::nPit36LPitO, true},
            {"37", &FormularzZestawienie::lPit37, &FormularzZestawienie::nPit37PitO, false}};
        for (int p = 1; p <= ile(o); ++p)
            for (const auto& rr : rodzice) {
                // In a joint set the spouse skips PIT-36 and PIT-37, which are the taxpayer's
                // joint return.
                if (s == 2 && p == 2 && !rr.lWlasny) continue;
                if ((z.*rr.flaga)[p] && (z.*rr.licznik)[p] == 0)
                    dodaj("Deklaracja PIT/O" + osoba(p, o) + " (dołączana do PIT-" + rr.nr + ")",
                          (std::string("PITO#") + rr.nr).c_str(), p);
            }
    }

    // T in a one-person set, TS otherwise.
    const Osoby zalaczniki = Dla(s, T, TS, TS);
    // PIT/M hinges on the PIT-36 of r(p), so in a joint set the spouse's PIT/M depends on the
    // taxpayer's lPit36.
    grupa(zalaczniki, "Deklaracja PIT/M", "PITM#", [&](int p) { return z.lPit36[r(p)] && !z.lPitM[p]; });
    // Offered only once a PIT/D exists and no PIT-2K yet; it carries no person and no hint.
    if (z.lPitD && !z.lPit2K) w.push_back({"Deklaracja PIT-2K", "PIT2K", ""});

    // The business attachments of PIT-36 (of PIT-36L when the person files both).
    {
        const struct { const char* baza; const char* wzor; std::function<bool(int)> brak; } rodzaje[] = {
            {"Deklaracja PIT/B", "PITB#", [&](int p) { return z.nPit36PitB[p] == 0; }},
            {"Deklaracja PIT/BR", "PITBR#", [&](int p) { return z.nPit36PitBR[p] == 0; }},
            {"Deklaracja PIT/IP", "PITIP#", [&](int p) { return !z.lPit36PitIP[p]; }},
            {"Deklaracja PIT/MIT", "PITMIT#", [&](int p) { return z.nPit36PitMIT[p] == 0; }},
            {"Deklaracja PIT/DS", "PITDS#", [&](int p) { return z.nPit36PitDS[p] == 0; }}};
        auto jeden = [&](const auto& k, int p) {
            // These entries need a PIT-36 of r(p) and no PIT-36L of r(p); when both are held, the
            // PIT-36L block below offers the same kinds instead.
            if (z.lPit36[r(p)] && !z.lPit36L[r(p)] && k.brak(p))
                dodaj(std::string(k.baza) + osoba(p, zalaczniki) + " (dołączana do PIT-36)", k.wzor, p);
        };
        // A joint set lists by kind, then person (PIT/B taxpayer, PIT/B spouse, PIT/BR
        // taxpayer...); other sets list by person, then kind.
        if (s == 2) {
            for (const auto& k : rodzaje)
                for (int p = 1; p <= 2; ++p) jeden(k, p);
        } else {
            for (int p = 1; p <= ile(zalaczniki); ++p)
                for (const auto& k : rodzaje) jeden(k, p);
        }
    }
    grupa(zalaczniki, "Deklaracja PIT/Z", "PITZ#", [&](int p) { return z.lPit36[r(p)] && !z.lPit36PitZ[p]; }, "",
          " (dołączana do PIT-36)");
    // PIT/ZG may go with any of four returns of r(p); its table row has no parent, so it is added
    // without one.
    grupa(zalaczniki, "Deklaracja PIT/ZG", "PITZG#", [&](int p) {
        return (z.lPit36[r(p)] || z.lPit36L[r(p)] || z.lPit38[r(p)] || z.lPit39[r(p)]) && z.nPitZG[p] == 0;
    });
    {
        const struct { const char* baza; const char* wzor; std::function<bool(int)> brak; } rodzaje[] = {
            {"Deklaracja PIT/B", "PITBL#", [&](int p) { return z.nPit36LPitB[p] == 0; }},
            {"Deklaracja PIT/BR", "PITBRL#", [&](int p) { return z.nPit36LPitBR[p] == 0; }},
            {"Deklaracja PIT/IP", "PITIPL#", [&](int p) { return !z.lPit36LPitIP[p]; }},
            {"Deklaracja PIT/MIT", "PITMITL#", [&](int p) { return z.nPit36LPitMIT[p] == 0; }},
            {"Deklaracja PIT/DS", "PITDSL#", [&](int p) { return z.nPit36LPitDS[p] == 0; }}};
        // Unlike the PIT-36 block, this block tests lPit36L on p itself rather than r(p).
        for (int p = 1; p <= ile(zalaczniki); ++p)
            for (const auto& k : rodzaje)
                if (z.lPit36L[p] && k.brak(p))
                    dodaj(std::string(k.baza) + osoba(p, zalaczniki) + " (dołączana do PIT-36L)", k.wzor, p);
    }
    grupa(zalaczniki, "Deklaracja PIT/Z", "PITZL#", [&](int p) { return z.lPit36L[p] && !z.lPit36LPitZ[p]; }, "",
          " (dołączana do PIT-36L)");

    if (w.empty()) w.push_back({Placeholder, "", ""});
    return w;
}

// Returns at once when no set is open, the set is not initialised or it has a reference number.
// Otherwise it shows the first step and stays in the event loop until the window closes.
DolaczFormularz& DolaczFormularz::init() {
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->Zainicjalizowany() || z->JestNumerReferencyjny()) return *this;
    Kreator::init("Nowe zestawienie deklaracji", {545, 450}, nullptr, "Dołączanie formularza do deklaracji");
    WyborFormularza();
    EVENTLOOPEX(*this);
    return *this;
}

// Dereferences the active set, so it relies on init having checked one exists; it always returns
// true.
bool DolaczFormularz::formularzeDoDodania() {
    aFormularze = FormularzeDoDodania(*AktywneZestawienie());
    return true;
}

void DolaczFormularz::WyborFormularza() {
    formularzeDoDodania();
    oKrok->ustawID("WyborFormularza");
    // Back never leads here (the last step disables it); should the kit come back, the list is
    // built again from the set as it is then.
    oKrok->ustawObecny([this] { WyborFormularza(); });
    oKrok->dodajLinie("Wybierz formularz podatkowy, który chcesz dołączyć do zeznania deklaracji podatkowych:");
    auto lista = std::make_shared<POLEZWIJANE>(drawingArea(), PunktOkna{10, -70}, RozmiarOkna{520, 400});
    lista->create();
    for (const auto& f : aFormularze) lista->addItem(f.cPodpis);
    lista->ustawDana(Wartosc(1));
    // The hint of the chosen entry goes with the list.
    auto podpowiedz = [this, l = lista.get()] {
        const std::string c = l->pobierzDana().Tekst();
        for (const auto& f : aFormularze)
            if (f.cPodpis == c) l->setToolTip(f.cPodpowiedz);
    };
    podpowiedz();
    lista->bZmiana = podpowiedz;
    oKrok->dodajElement(lista);
    oKrok->dodajPole(lista);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { Koniec(); });
    SETAPPFOCUS(*lista);
}

// A choice that is not text gives an empty caption, which matches no entry and leaves the "nothing
// to add" message.
void DolaczFormularz::Koniec() {
    std::string wynik = "Brak formularza podatkowego do dodania.";
    std::string cIdentyfikator;
    const Wartosc wybor = oKrok->dozor("WyborFormularza");
    const std::string podpis = wybor.JestTekst() ? wybor.Tekst() : "";
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this] { Koniec(); });
    oKrok->ustawKoniec();
    for (const auto& f : aFormularze)
        if (f.cPodpis == podpis) cIdentyfikator = f.cIdentyfikator;
    if (!cIdentyfikator.empty()) {
        // dolacz returns an empty text even when DodajFormularz added nothing, so the form count
        // before and after is what detects a refusal.
        const size_t przed = AktywneZestawienie()->aFormularzDane.size();
        wynik = dolacz(cIdentyfikator);
        // The set's rules may still refuse the form: then nothing is opened at the end.
        if (wynik.empty() && AktywneZestawienie()->aFormularzDane.size() == przed) {
            wynik = podpis + " nie została dodana.";
            // An empty identifier makes Finish close any open form instead of opening one.
            cIdentyfikator.clear();
        }
    }
    if (wynik.empty()) {
        oKrok->dodajLinie(podpis + " została pomyślnie dodana.");
    } else {
        oKrok->dodajLinie("Kreator zakończył swoje działanie nie wnosząc żadnych zmian.");
        oKrok->dodajLinie(wynik);
    }
    oKrok->utworz();
    aPrzycisk(1).disable();
    // The identifier is captured by value because Finish runs after Koniec has returned; the
    // window is destroyed before the form opens.
    oKrok->ustawDalej([this, cIdentyfikator](const Wartosc&) {
        destroy();
        if (cIdentyfikator.empty()) sklad::ZamknijOtwarty();
        else uruchomFormularz(cIdentyfikator);
    });
}

// Any form on screen is closed first. The menu is rebuilt whether or not the identifier was known.
std::string DolaczFormularz::dolacz(const std::string& cIdentyfikator) {
    sklad::ZamknijOtwarty();
    std::string wynik;
    int p = 0;
    if (const Dolaczany* d = Znajdz(cIdentyfikator, p)) {
        FormularzZestawienie& z = *AktywneZestawienie();
        z.DodajFormularz(d->lOsoba ? std::optional<int>(p) : std::nullopt, d->kod,
                         d->rodzic ? std::optional<std::string>(d->rodzic) : std::nullopt);
        if (d->nPitDGdzie) {
            // For example "PITD237" selects the row with nPitDGdzie 3 and p 2, so the set records
            // nPitDKogo 2 and nPitDGdzie 3.
            z.nPitDKogo = p;
            z.nPitDGdzie = d->nPitDGdzie;
        }
    } else {
        wynik = Nieprawidlowy + cIdentyfikator + ").";
    }
    sklad::PrzebudujMenu();
    return wynik;
}

// Returns an empty text once the form has been handed to sklad::Otworz.
std::string DolaczFormularz::uruchomFormularz(const std::string& cIdentyfikator) {
    sklad::ZamknijOtwarty();
    int p = 0;
    const Dolaczany* d = Znajdz(cIdentyfikator, p);
    if (!d) return Nieprawidlowy + cIdentyfikator + ").";
    // Persons 1 and 2 become the digits 0 and 1 that Otworz expects. "PITO236L" opens PITO with
    // UruchomPitO, person 1 and argument 4.
    sklad::Otworz(d->kod, d->funkcja, d->lOsoba ? std::optional<int>(p - 1) : std::nullopt, d->argument);
    return "";
}

// ---- the entry points

void ZarejestrujKreatorySkladu() {
    // The wizard lives only for this call, since init returns after its window has closed; the
    // action always yields an empty value.
    RejestrujAkcje("DolaczFormularz", [](const Tablica&) {
        DolaczFormularz k;
        k.init();
        return Wartosc();
    });
    RejestrujAkcje("OdlaczFormularz", [](const Tablica&) {
        // A result from OdlaczFormularz's init is passed back wrapped; when it has none, the value
        // is empty.
        const auto w = OdlaczFormularz().init();
        return w ? Wartosc(*w) : Wartosc();
    });
    RejestrujUsluge(NazwyUslug::KreatorDodajUsunMalzonka, [](const Tablica&) {
        KreatorDodajUsunMalzonka k;
        // Yields whether the wizard opened.
        return Wartosc(k.init());
    });
}
