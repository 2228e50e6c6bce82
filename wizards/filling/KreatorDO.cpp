/*
 * Collects the identification and address data of the taxpayer and, unless nSklada is 1, of the
 * spouse, one step each, and writes them into aDaneOsobowe of the set when the final step is
 * built. DaneKogos builds one person's fields from the stored data and registers each under a name
 * that WpiszDaneDoFormularza later reads back with dozor; Elementy pairs those names with element
 * numbers. The steps run Start, DanePodatnika, DaneMalzonka, Koniec, each reached from the
 * previous one's Next. Nothing is written unless every value of every step left with Next is a
 * text or a date.
 */
#include "wizards/filling/KreatorDO.h"

#include "platform/company/Pesel.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Tekst.h"
#include "set/FormularzZestawienie.h"

#include <array>
#include <vector>

namespace {
// Filled into the province list only while the country reads "polska" after trimming and lowering;
// any other country leaves the list empty but still editable.
const std::array<const char*, 16> Wojewodztwa = {
    "dolnośląskie", "kujawsko-pomorskie", "lubelskie",     "lubuskie",       "łódzkie",             "małopolskie",
    "mazowieckie",  "opolskie",           "podkarpackie",  "podlaskie",      "pomorskie",           "śląskie",
    "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie"};

// A step's values are all named: one of them kept means the step was left with Next.
// The personal-data elements of the step's values, in the order they are written.
struct Element {
    const char* cNazwa;
    int nElement;
    bool lAdres;
};
// Each entry ties a field name registered in DaneKogos to its element of aDaneOsobowe; lAdres
// marks the entries taken from the taxpayer's step when the spouse's copy box is checked.
constexpr Element Elementy[] = {
    {"NIP", 1, false},        {"PESEL", 13, false},      {"DataUrodzenia", 8, false}, {"Imie", 4, false},
    {"Nazwisko", 3, false},   {"Kraj", 24, true},        {"Wojewodztwo", 15, true},   {"Powiat", 16, true},
    {"Gmina", 17, true},      {"Ulica", 18, true},       {"NrDomu", 19, true},        {"NrLokalu", 20, true},
    {"Miejscowosc", 21, true}, {"KodPocztowy", 22, true}};
// The same element numbers as the lAdres entries of Elementy; used to see whether both persons
// already share one address.
constexpr int ElementyAdresu[] = {24, 15, 16, 17, 18, 19, 20, 21, 22};

// A kept value as stored text: a trimmed text, a date as DDMMRRRR ("" when empty); nothing for
// any other value.
std::optional<std::string> TekstDoZapisu(const Wartosc& x) {
    if (x.JestTekst()) return ALLTRIM(x.Tekst());
    if (x.JestData()) return DataNaTekst8(x.DataW());
    return std::nullopt;
}
} // namespace

bool KreatorDO::init() {
    // Without a set to write to, the window never opens and the caller gets false.
    if (!ZestawDoZapisu()) return false;
    Kreator::init("Dane osobowe", {545, 450}, nullptr, "Dane osobowe", true);
    Start();
    EVENTLOOP(*this);
    return true;
}

void KreatorDO::DodajPowitanie() { oKrok->dodajLinie("Witamy w kreatorze danych osobowych."); }

// Without a set the wizard goes straight to its final step, whose write then fails and says so.
void KreatorDO::Start() {
    if (ZestawDoZapisu()) DanePodatnika();
    else Koniec();
}

void KreatorDO::DanePodatnika() {
    oKrok->ustawID("DanePodatnika");
    oKrok->ustawObecny([this] { DanePodatnika(); });
    oKrok->dodajLinie("Proszę podać dane Podatnika");
    // DaneKogos returns the NIP field, which gets the focus once the step is built.
    auto nip = DaneKogos(1);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { DaneMalzonka(); });
    SETAPPFOCUS(*nip);
}

void KreatorDO::DaneMalzonka() {
    FormularzZestawienie* z = ZestawDoZapisu();
    // With nSklada 1 there is no spouse step, so the taxpayer's Next leads straight to the final
    // step.
    if (!z || z->nSklada == 1) {
        Koniec();
        return;
    }
    oKrok->ustawID("DaneMalzonka");
    oKrok->ustawObecny([this] { DaneMalzonka(); });
    oKrok->dodajLinie("Proszę podać dane Małżonka");
    auto nip = DaneKogos(2, true);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { Koniec(); });
    SETAPPFOCUS(*nip);
}

std::shared_ptr<KontrolkaPola> KreatorDO::DaneKogos(int nKto, bool lMalzonek) {
    FormularzZestawienie* z = ZestawDoZapisu();
    // Stored element e of this person, or an empty text when there is no set; it captures z by
    // reference, so it is only used while DaneKogos runs.
    auto dana = [&](int e) { return z ? z->aDaneOsobowe[nKto][e] : std::string(); };
    Kontrolka& obszar = drawingArea();
    auto napis = [&](int x, int y, const char* c) { oKrok->dodajElement(std::make_shared<NAPIS>(obszar, PunktOkna{x, y}, c)); };
    // Creates the control, adds it to the step and registers it under the name later read with
    // dozor, then returns it so callers can keep a raw pointer.
    auto pole = [&](const char* nazwa, std::shared_ptr<KontrolkaPola> o) {
        o->create();
        oKrok->dodajElement(o);
        oKrok->dodajDoPol(nazwa, o);
        return o;
    };
    // A caption at y + 20 and a 20-high text field at y, filled from element e and registered
    // under nazwa.
    auto tekst = [&](int x, int y, int w, const char* opis, const char* nazwa, int e) {
        napis(x, y + 20, opis);
        auto o = std::make_shared<POLETEKSTOWE>(obszar, PunktOkna{x, y}, RozmiarOkna{w, 20}, 100);
        o->ustawDana(dana(e));
        return pole(nazwa, o);
    };

    napis(10, 350, "NIP");
    auto oNIP = std::make_shared<POLEWYBIORCZE>(obszar, PunktOkna{10, 330}, RozmiarOkna{100, 20}, 13, "1234567890-");
    oNIP->ustawDana(dana(1));
    pole("NIP", oNIP);
    napis(130, 350, "PESEL");
    auto oPESEL = std::make_shared<POLEWYBIORCZE>(obszar, PunktOkna{130, 330}, RozmiarOkna{100, 20}, 11, "1234567890");
    oPESEL->ustawDana(dana(13));
    pole("PESEL", oPESEL);
    napis(260, 350, "Data urodzenia");
    auto oData = std::make_shared<POLEDATY>(obszar, PunktOkna{260, 330}, RozmiarOkna{110, 20});
    const std::string data = dana(8);
    // A stored date must be exactly 8 characters long; anything else shows an empty date.
    oData->ustawDana(LEN(data) == 8 ? Wartosc(DataZTekstu8(data)) : Wartosc(Data()));
    pole("DataUrodzenia", oData);
    // Only a PESEL that is valid gives a date of birth; a half-typed one leaves the date alone.
    POLEWYBIORCZE* pesel = oPESEL.get();
    POLEDATY* dataUr = oData.get();
    oPESEL->bZmiana = [pesel, dataUr] {
        const std::string p = pesel->pobierzDana().Tekst();
        if (PESEL::Poprawny(p)) dataUr->ustawDana(PESEL().data(p));
    };
    tekst(10, 290, 220, "Imię", "Imie", 4);
    tekst(250, 290, 280, "Nazwisko", "Nazwisko", 3);

    std::shared_ptr<POLEZAZNACZENIA> oKopiuj;
    if (lMalzonek) {
        oKopiuj = std::make_shared<POLEZAZNACZENIA>(obszar, PunktOkna{10, 270}, RozmiarOkna{300, 20},
                                                    "kopiuj dane adresowe Podatnika");
        pole("KopiujDaneAdresowe", oKopiuj);
    } else napis(10, 270, "Dane adresowe");

    // A country that is blank after trimming shows "Polska"; otherwise the stored text is shown
    // untrimmed.
    const std::string kraj = ALLTRIM(dana(24));
    napis(10, 250, "Kraj");
    auto oKraj = std::make_shared<POLETEKSTOWE>(obszar, PunktOkna{10, 230}, RozmiarOkna{80, 20}, 100);
    oKraj->ustawDana(kraj.empty() ? std::string("Polska") : dana(24));
    pole("Kraj", oKraj);
    napis(110, 250, "Województwo");
    auto oWoj = std::make_shared<POLEZWIJANE>(obszar, PunktOkna{110, 50}, RozmiarOkna{220, 200});
    oWoj->ustawEdytowalne(true);
    pole("Wojewodztwo", oWoj);
    POLETEKSTOWE* krajPole = oKraj.get();
    POLEZWIJANE* woj = oWoj.get();
    // Every change of country empties the province list and refills it only for Poland.
    oKraj->bZmiana = [krajPole, woj] {
        woj->clear();
        if (LOWER(ALLTRIM(krajPole->pobierzDana().Tekst())) == "polska")
            for (const char* w : Wojewodztwa) woj->addItem(w);
    };
    // Run once by hand so the list is filled before the stored province is set into it.
    oKraj->bZmiana();
    oWoj->ustawDana(dana(15));
    // The fields that the copy box disables: the country, the province and the seven text fields
    // added below.
    std::vector<KontrolkaPola*> adres = {oKraj.get(), oWoj.get()};
    adres.push_back(tekst(350, 230, 180, "Powiat", "Powiat", 16).get());
    adres.push_back(tekst(10, 190, 160, "Gmina", "Gmina", 17).get());
    adres.push_back(tekst(190, 190, 200, "Ulica", "Ulica", 18).get());
    adres.push_back(tekst(410, 190, 50, "Nr domu", "NrDomu", 19).get());
    adres.push_back(tekst(480, 190, 50, "Nr lokalu", "NrLokalu", 20).get());
    adres.push_back(tekst(10, 150, 420, "Miejscowość", "Miejscowosc", 21).get());
    adres.push_back(tekst(450, 150, 80, "Kod pocztowy", "KodPocztowy", 22).get());

    if (oKopiuj) {
        POLEZAZNACZENIA* kopiuj = oKopiuj.get();
        // Disables every address field while the box is checked and enables them all when it is
        // not; the bool argument is ignored.
        auto przelacz = [kopiuj, adres](bool) {
            const bool l = kopiuj->pobierzDana().Logiczna();
            for (KontrolkaPola* o : adres) l ? o->disable() : o->enable();
        };
        oKopiuj->selected = przelacz;
        // Reapplies the box's state whenever the step is opened again, so the fields stay in line
        // with the box.
        oKrok->ustawGdyOtwarty([przelacz] { przelacz(false); });
        // The box checks itself only on a first visit (no NIP kept for the spouse step), and only
        // when all nine address elements of both persons are equal, two empty addresses included.
        if (z && oKrok->dozor("DaneMalzonka", "NIP").JestNil()) {
            bool rowne = true;
            for (int e : ElementyAdresu) rowne = rowne && z->aDaneOsobowe[1][e] == z->aDaneOsobowe[2][e];
            if (rowne) {
                oKopiuj->ustawDana(true);
                przelacz(true);
            }
        }
    }
    return oNIP;
}

void KreatorDO::Koniec() {
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this] { Koniec(); });
    oKrok->ustawKoniec();
    // The write happens while the final step is built, so it runs again each time this step is
    // built.
    const bool wynik = WpiszDaneDoFormularza();
    oKrok->dodajLinie(wynik ? "Pomyślnie wpisano dane osobowe do zestawienia formularzy."
                            : "Nie udało się wprowadzić danych osobowych do zestawienia formularzy.");
    oKrok->utworz();
    if (wynik) aPrzycisk(1).disable();
    // Next on the final step closes the wizard.
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}

bool KreatorDO::WpiszDaneDoFormularza() {
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z) return false;
    struct Zapis {
        int nKto, nElement;
        std::string cTekst;
    };
    // All writes are gathered first and applied together, so one bad value leaves the set
    // untouched.
    std::vector<Zapis> zapisy;
    // Every value of both steps is read first; one that is not a text or a date writes nothing.
    auto osoba = [&](int nKto, const std::string& cKrok, const std::string& cKrokAdresu) {
        // A step with no kept NIP was never left with Next; for the taxpayer this fails the whole
        // write.
        if (oKrok->dozor(cKrok, "NIP").JestNil()) return false;
        // Copying needs a source step and a logical true in the box; any other kept value makes
        // the spouse's own address fields be read.
        const bool kopiuj = !cKrokAdresu.empty() && oKrok->dozor(cKrok, "KopiujDaneAdresowe").JestLogiczna() &&
                            oKrok->dozor(cKrok, "KopiujDaneAdresowe").Logiczna();
        for (const Element& e : Elementy) {
            // For example, with copying on, the spouse's Ulica is read from DanePodatnika and
            // stored as element 18 of person 2.
            auto t = TekstDoZapisu(oKrok->dozor(e.lAdres && kopiuj ? cKrokAdresu : cKrok, e.cNazwa));
            if (!t) return false;
            zapisy.push_back({nKto, e.nElement, *t});
        }
        return true;
    };
    bool wynik = osoba(1, "DanePodatnika", "");
    // The spouse is written only when the spouse step was left with Next.
    if (wynik && !oKrok->dozor("DaneMalzonka", "NIP").JestNil()) wynik = osoba(2, "DaneMalzonka", "DanePodatnika");
    if (wynik) {
        for (const Zapis& w : zapisy) z->aDaneOsobowe[w.nKto][w.nElement] = w.cTekst;
        for (int k : {1, 2}) {
            // zapisy holds the taxpayer's entries and, after them, the spouse's when they were
            // read, so a taxpayer entry at the end means the spouse is skipped.
            if (k == 2 && zapisy.back().nKto != 2) break;
            // Element 14 becomes "1" when element 13 (PESEL) is filled and "0" when element 1
            // (NIP) is; with both filled the NIP wins because it is set last, and with neither
            // filled the element keeps its value.
            if (!ALLTRIM(z->aDaneOsobowe[k][13]).empty()) z->aDaneOsobowe[k][14] = "1";
            if (!ALLTRIM(z->aDaneOsobowe[k][1]).empty()) z->aDaneOsobowe[k][14] = "0";
        }
    }
    // The form is refreshed even when nothing was written.
    OdswiezFormularz();
    return wynik;
}
