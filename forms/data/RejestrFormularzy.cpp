/*
 * Builds the program's fixed table of form codes once, keeps a separate registry that modules fill
 * with RejestrujFormularz, and answers lookups by code or by kind number. Every lookup that falls
 * back (WpisRodzaju, WpisRodzajuWgNumeru) tries the registry first and the standard table second.
 * Both maps live in function-local statics, so each is created on its first use. Entries may point
 * at globals holding a kind's last opened copy and its return, and PrzywrocOtwarteKopie resets
 * those through both maps.
 */
#include "forms/data/RejestrFormularzy.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/runtime/Wartosc.h"

#include <algorithm>
#include <map>

namespace {
// The program's form codes with everything the generic layers know of each kind.
std::map<std::string, WpisFormularza> TabelaStandardowa() {
    // One row per code. po is a set of PoInicjalizacji bits; ktory and doKtorego point at the
    // globals named in the row, or are nullptr for kinds that keep neither.
    struct Wiersz {
        const char* kod;
        int rodzaj;
        unsigned po;
        bool glowna;
        const char* nazwa;
        Trzymanie trzymanie;
        std::vector<std::string> rodzice;
        Lista1<int>* ktory;
        Wartosc* doKtorego;
    };
    using T = Trzymanie;
    // The kinds held as numbered copies per person and parent return get both their attachment
    // number and their parent code from the constructor.
    const unsigned NrDo = UstawNrZalacznika | UstawZalacznikDo;
    const std::vector<std::string> Pit36i36L = {"PIT36", "PIT36L"};
    const Wiersz w[] = {
        {"PIT28", 8, 0, true, "Pit-28", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PIT28B", 10, UstawNrZalacznika, false, "Pit-28/B", T::KopieNaOsobe, {}, &KtorySklada28B, nullptr},
        {"PIT2K", 7, BezOsoby, false, "Pit-2K", T::RazNaZestaw, {}, nullptr, nullptr},
        {"PIT36", 1, 0, true, "Pit-36", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PIT36L", 12, 0, true, "Pit-36L", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PIT37", 2, 0, true, "Pit-37", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PIT38", 13, 0, true, "Pit-38", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PIT39", 18, 0, true, "Pit-39", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PITB", 6, NrDo, false, "Pit/B", T::KopieNaOsobeIRodzica, Pit36i36L, &KtorySkladaB, &DoKtoregoSkladaB},
        {"PITBR", 20, NrDo, false, "Pit/BR", T::KopieNaOsobeIRodzica, Pit36i36L, &KtorySkladaBR, &DoKtoregoSkladaBR},
        {"PITMIT", 22, NrDo, false, "Pit/MIT", T::KopieNaOsobeIRodzica, Pit36i36L, &KtorySkladaMIT,
         &DoKtoregoSkladaMIT},
        {"PITDS", 21, NrDo, false, "Pit/DS", T::KopieNaOsobeIRodzica, Pit36i36L, &KtorySkladaDS, &DoKtoregoSkladaDS},
        {"PITD", 3, BezOsoby, false, "Pit/D", T::RazNaZestaw, {}, nullptr, nullptr},
        {"PITM", 5, 0, false, "Pit/M", T::RazNaOsobe, {}, nullptr, nullptr},
        {"PITO", 4, NrDo, false, "Pit/O", T::KopieNaOsobeIRodzica, {"PIT28", "PIT36", "PIT36L", "PIT37"}, &KtorySkladaO,
         &DoKtoregoSkladaO},
        {"PITIP", 24, NrDo, false, "Pit/IP", T::RazNaOsobeIRodzica, Pit36i36L, nullptr, &DoKtoregoSkladaIP},
        {"PITZG", 16, UstawNrZalacznika | PusteInfo, false, "Pit/ZG", T::KopieNaOsobe, {}, &KtorySkladaZG, nullptr},
        {"PITZ", 11, UstawZalacznikDo, false, "Pit/Z", T::RazNaOsobeIRodzica, Pit36i36L, nullptr, &DoKtoregoSkladaZ},
        {"ORDZU", 19, ZalacznikDoPrzedInicjalizacja, false, "Ord-ZU", T::RazNaOsobeIRodzica,
         {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"}, nullptr, &DoKtoregoSkladaOrdZU},
        {"DSF1", 23, 0, true, "DSF-1", T::RazNaOsobe, {}, nullptr, nullptr},
    };
    // Keyed by code, so lookups by code are map searches and iteration runs in code order; emplace
    // would keep the first row of a repeated code.
    std::map<std::string, WpisFormularza> t;
    for (const Wiersz& r : w) {
        WpisFormularza e;
        e.cKod = r.kod;
        e.nRodzaj = r.rodzaj;
        e.nPoInicjalizacji = r.po;
        e.lEDeklaracjaGlowna = r.glowna;
        e.cNazwa = r.nazwa;
        // Derived from the BezOsoby bit: PIT2K and PITD carry it, so only those two get
        // lOsobaWlasna false and take their person from the set.
        e.lOsobaWlasna = !(r.po & BezOsoby);
        e.nTrzymanie = r.trzymanie;
        e.aRodzice = r.rodzice;
        e.pKtorySklada = r.ktory;
        e.pDoKtoregoSklada = r.doKtorego;
        t.emplace(e.cKod, std::move(e));
    }

    // operator[] would insert a default entry for a missing code, so every code touched below must
    // be one of the rows above.
    t["PIT2K"].nWspolnie = t["PITD"].nWspolnie = Wspolnosc::Zawsze;
    for (const char* k : {"PIT36", "PIT37", "PITO"}) t[k].nWspolnie = Wspolnosc::GdyMalzonkowieWspolnie;
    // Only the joint returns: the spouse's PIT-28 is the spouse's own, and so are its attachments.
    for (const char* k : {"PIT36", "PIT37"}) t[k].lZalacznikiUPodatnikaGdyWspolnie = true;
    // These two returns keep their reference number at position 3 instead of the default 2.
    t["PIT36"].nPozycjaNumeruReferencyjnego = t["PIT37"].nPozycjaNumeruReferencyjnego = 3;

    // A fixed return for the reference-number lock, used when the form keeps no parent code of its
    // own.
    t["PITM"].cRodzicNumeru = "PIT36";
    t["PIT28B"].cRodzicNumeru = "PIT28";
    // The person argument is ignored: nPitDGdzie 1, 2 or 3 picks PIT28, PIT36 or PIT37, and any
    // other value (including the default 0) gives "", meaning nothing is chosen yet.
    auto wgPitDGdzie = [](const FormularzZestawienieBaza& z, int) -> std::string {
        switch (z.nPitDGdzie) {
        case 1: return "PIT28";
        case 2: return "PIT36";
        case 3: return "PIT37";
        default: return "";
        }
    };
    t["PITD"].RodzicNumeruWZestawie = t["PIT2K"].RodzicNumeruWZestawie = wgPitDGdzie;
    // Chosen per person. Values other than 1 and 2 return "" before the array is indexed. For
    // example, nOsoba 2 with nPitZGGdzie[1] == 1 gives "PIT38"; the default 0 selects PIT36L.
    t["PITZG"].RodzicNumeruWZestawie = [](const FormularzZestawienieBaza& z, int nOsoba) -> std::string {
        if (nOsoba != 1 && nOsoba != 2) return "";
        switch (z.nPitZGGdzie[static_cast<size_t>(nOsoba - 1)]) {
        case 0: return "PIT36L";
        case 1: return "PIT38";
        case 2: return "PIT39";
        default: return "";
        }
    };

    // Sheet kind 7 gets one text line per person; kinds 3 and 10 to 89 get the small grid; every
    // other kind, such as 5, gets the general grid.
    t["PIT36"].SiatkaSumatorow = [](int nTypSum) {
        if (nTypSum == 7) return SiatkaSumatora::TekstNaOsobe;
        if (nTypSum == 3 || (nTypSum >= 10 && nTypSum <= 89)) return SiatkaSumatora::OgolnaMala;
        return SiatkaSumatora::Ogolna;
    };
    t["PIT37"].SiatkaSumatorow = [](int) { return SiatkaSumatora::OgolnaMala; };
    for (const char* k : {"PITD", "PIT36L", "PIT38", "PIT39"})
        t[k].SiatkaSumatorow = [](int) { return SiatkaSumatora::Ogolna; };
    // Wider general-grid columns than the default 350.
    for (const char* k : {"PIT36L", "PIT38", "PIT39"}) t[k].nSzerokoscKolumnySumatora = 500;

    // The notes of PIT-36 on its foreign-income sheets and of PIT/D on its interest sheet.
    const std::string granica = "z objaśnieniami formularza PIT-36, sekcje E i I";
    // A reference into the table entry, so the push_backs below land in the returned map.
    auto& n36 = t["PIT36"].aNotatkiSumatorow;
    const std::vector<std::string> doradca = {
        "Jeśli nie jesteś pewien w jaki sposób powinieneś uwzględnić dochody uzyskane za granicą, skontaktuj się z "
        "doradcą podatkowym.",
        "W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić PIT/ZG."};
    // Each note is {sheet kind, width, below the grid, lines}. Sheet kinds 1 and 2 each get one
    // 930-wide note above the grid and the shared adviser note, 1470 wide, below it.
    n36.push_back({1, 930, false,
                   {"W przypadku uzyskania dochodów zza granicy, proszę zapoznać się", granica,
                    "wyjaśniającymi sposób odliczania podatku zapłaconego za granicą."}});
    n36.push_back({1, 1470, true, doradca});
    n36.push_back({2, 930, false,
                   {"Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia",
                    "podatku do ustalenia stopy procentowej."}});
    n36.push_back({2, 1470, true, doradca});
    t["PITD"].aNotatkiSumatorow.push_back(
        {1, 930, false,
         {"Należy pamiętać, że odliczenie obejmuje wyłącznie odsetki naliczone za okres",
          "począwszy od dnia 1 stycznia 2002 r. i zapłacone od tego dnia. Więcej informacji",
          "dotyczących odliczenia można znaleźć w objaśnieniach (dostępne w menu Pomoc)."}});
    return t;
}

// The standard table never changes after it is built, so pointers returned from it stay valid for
// the program's lifetime.
const std::map<std::string, WpisFormularza>& Standardowe() {
    static const std::map<std::string, WpisFormularza> t = TabelaStandardowa();
    return t;
}

// A std::map keeps its nodes in place, so a pointer returned from here stays valid until that code
// is erased. Re-registering the code reuses the node and changes what the pointer sees.
std::map<std::string, WpisFormularza>& Rejestr() {
    static std::map<std::string, WpisFormularza> r;
    return r;
}
} // namespace

const WpisFormularza* WpisStandardowy(const std::string& cKod) {
    auto it = Standardowe().find(cKod);
    return it == Standardowe().end() ? nullptr : &it->second;
}

// The key is copied before wpis is moved. insert_or_assign could otherwise read the key from an
// already moved-from entry.
void RejestrujFormularz(WpisFormularza wpis) {
    std::string kod = wpis.cKod;
    Rejestr().insert_or_assign(kod, std::move(wpis));
}

void WyrejestrujFormularz(const std::string& cKod) { Rejestr().erase(cKod); }

const WpisFormularza* ZnajdzWpisFormularza(const std::string& cKod) {
    auto it = Rejestr().find(cKod);
    return it == Rejestr().end() ? nullptr : &it->second;
}

// A linear scan in code order: if two registered entries share a kind number, the one whose code
// sorts first is returned.
const WpisFormularza* ZnajdzWpisFormularzaWgRodzaju(int nRodzaj) {
    for (const auto& [kod, wpis] : Rejestr())
        if (wpis.nRodzaj == nRodzaj) return &wpis;
    return nullptr;
}

// Codes come out in sorted order, as kept by the map.
std::vector<std::string> ZarejestrowaneFormularze() {
    std::vector<std::string> w;
    for (const auto& [kod, wpis] : Rejestr()) w.push_back(kod);
    return w;
}

const WpisFormularza* WpisRodzaju(const std::string& cKod) {
    if (const WpisFormularza* w = ZnajdzWpisFormularza(cKod)) return w;
    return WpisStandardowy(cKod);
}

// The registry is searched first, then the standard table, each giving its first match in code
// order.
const WpisFormularza* WpisRodzajuWgNumeru(int nRodzaj) {
    if (const WpisFormularza* w = ZnajdzWpisFormularzaWgRodzaju(nRodzaj)) return w;
    for (const auto& [kod, wpis] : Standardowe())
        if (wpis.nRodzaj == nRodzaj) return &wpis;
    return nullptr;
}

// Each entry's globals are reset. A global reached from both tables is simply set twice to the
// same value: the last copy is set back to the first for each person and the return to nil.
void PrzywrocOtwarteKopie() {
    auto przywroc = [](const WpisFormularza& w) {
        if (w.pKtorySklada) *w.pKtorySklada = {1, 1};
        if (w.pDoKtoregoSklada) *w.pDoKtoregoSklada = Wartosc();
    };
    for (const auto& [kod, wpis] : Standardowe()) przywroc(wpis);
    for (const auto& [kod, wpis] : Rejestr()) przywroc(wpis);
}
