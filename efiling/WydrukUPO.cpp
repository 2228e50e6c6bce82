/*
 * Prints the official receipt of an e-declaration and, when there is none, a sending confirmation.
 * ZbudujArkusz turns a receipt's XML text into an ArkuszUPO of heading rows and field bands, and
 * RysujArkusz lays that sheet out page by page. DrukujArkusz runs the layout twice: once with no
 * surface, only to count pages, then to draw with the total known, so each footer can show
 * "n/total". DrukujUPOEDeklaracji and the registered WYDRUKUPOEDEKLARACJI service both take that
 * path. The confirmation is drawn straight from the sending record's fields. Both print jobs set
 * the same error message and hand an exception to Przerwij.
 */
#include "efiling/WydrukUPO.h"

#include "app/globalne/Uslugi.h"
#include "edeclaration/EDeklaracja.h"
#include "platform/core/Diagnostyka.h"
#include "platform/print/Wydruk.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Tekst.h"
#include "platform/runtime/Wartosc.h"
#include "platform/shared/Dialogi.h"
#include "platform/xml/Xml.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Printed at the top of every page of the receipt, above its rows.
const char* const TytulUPO = "Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego";
const char* const BladWydrukuPotwierdzenia =
    "Wystąpił błąd w czasie wydruku potwierdzenia.\r\n\r\n"
    "Proszę zapisać zestawienie i spróbować ponownie wykonać wydruk i/lub uruchomić program.";

// Layout of the receipt sheet, in printout units.
constexpr double Tekst = 65, Tytul = Tekst * 1.25, Podtytul = Tekst * 0.8, Opis = Tekst * 0.75;
// Margines is the width of the grey strip left of each field band. Szerokosc is the sheet's width.
// A page takes further rows only while y is still above LimitWierszy.
constexpr double Margines = 90, Szerokosc = 2100, LimitWierszy = 400;
const Kolor Szary = Kolor::RGB(217, 217, 217);

// A row of the sheet: a section heading (one or two texts) or a band of one or two fields.
struct WierszUPO {
    // aSekcja: at most two texts are drawn, the first as the heading and the second as a smaller
    // subtitle; any more are ignored. aPola: label and value pairs that share the row's width
    // equally.
    std::vector<std::string> aSekcja;
    std::vector<std::pair<std::string, std::string>> aPola;
};

struct ArkuszUPO {
    std::vector<WierszUPO> aWiersze;
    // Shown in the footer in parentheses. It stays "6" when the receipt names no schema version;
    // otherwise it is the version's first character, for example "1" from "1-0".
    std::string cZnak = "6";
};

// The entities a receipt's text may still carry, as signs, for the fallback sheet.
std::string AmpToSign(std::string t) {
    // "&amp;" goes last so that the text "&amp;lt;" ends as "&lt;" and is not turned once more
    // into "<".
    for (const auto& [co, naCo] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
        t = STRTRAN(t, co, naCo);
    return t;
}

// The receipt is read from its UTF-8 text as received.
ArkuszUPO ZbudujArkusz(const std::string& cUPO, bool lWymusNieprawidlowy = false) {
    ArkuszUPO a;
    XMLDOCUMENT doc;
    XMLOBJECT p;
    // The fallback sheet is used when it is forced, when the text is blank, when the text does not
    // load, or when it has no Potwierdzenie node. It is one heading plus one row with the first
    // 340 characters of the raw text.
    if (!lWymusNieprawidlowy && !ALLTRIM(cUPO).empty() && doc.loadText(cUPO)) p = doc.findSingleNode("Potwierdzenie");
    if (!p) {
        a.aWiersze = {{{"Nieprawidłowa struktura UPO"}, {}},
                      {{}, {{"XML", LEFT(ALLTRIM(AmpToSign(cUPO)), 340)}}}};
        return a;
    }
    const std::string wersja = p.GetAtribute("wersjaSchemy");
    if (!wersja.empty()) a.cZnak = LEFT(wersja, 1);
    // The signing time is searched in the whole document, not under Potwierdzenie; when it is
    // absent, the last row's value is empty.
    XMLOBJECT czas = doc.findSingleNode("xades:SigningTime");
    auto pole = [&p](const char* e) { return UPOPOLEXML(p, e); };
    // The NIP and PESEL are joined by a space and trimmed, so a receipt with only one of them
    // shows just that one, and with neither shows "".
    auto id = [&pole](const char* nip, const char* pesel) { return ALLTRIM(pole(nip) + " " + pole(pesel)); };
    a.aWiersze = {
        {{"A. NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY"}, {}},
        {{}, {{"", pole("NazwaPodmiotuPrzyjmujacego")}}},
        {{"B. INFORMACJA O DOKUMENCIE",
          "Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów"},
         {}},
        {{}, {{"Identyfikator dokumentu", pole("NumerReferencyjny")}, {"Dnia (data, czas)", pole("DataWplyniecia")}}},
        {{}, {{"Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu", pole("SkrotDokumentu")}}},
        {{},
         {{"Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym)",
           pole("SkrotZlozonejStruktury")}}},
        {{}, {{"Dokument zweryfikowano pod względem zgodności ze strukturą logiczną", pole("NazwaStrukturyLogicznej")}}},
        {{},
         {{"Identyfikator podatkowy podmiotu występującego jako pierwszy na dokumencie", id("NIP1", "PESEL1")},
          {"Identyfikator podatkowy podmiotu występującego jako drugi na dokumencie", id("NIP2", "PESEL2")}}},
        {{},
         {{"Urząd skarbowy, do którego został złożony dokument",
           EDeklaracjaKonwersje::ZdekodujKodUrzedu(pole("KodUrzedu"))}}},
        {{}, {{"Stempel czasu", pole("StempelCzasu")}}},
        {{}, {{"Data i czas wystawienia dokumentu", czas ? czas.GetValue() : ""}}},
    };
    return a;
}

// One page begun: its surface (none: laid out only) and the y of its top edge.
struct StronaUPO {
    PowierzchniaRysunku* oPS = nullptr;
    double nGora = 0;
};

// Draws the sheet page by page, each page from nowa(); the number of pages it took.
int RysujArkusz(const ArkuszUPO& a, int nStron, const std::function<std::optional<StronaUPO>()>& nowa) {
    // i walks the rows across all pages; n counts the pages begun. It is returned so the first
    // pass yields the total.
    size_t i = 0;
    int n = 0;
    while (i < a.aWiersze.size()) {
        std::optional<StronaUPO> s = nowa();
        // A page refused by nowa ends the layout early, with the remaining rows left undrawn.
        if (!s) break;
        ++n;
        PowierzchniaRysunku* ps = s->oPS;
        // The title starts 100 below the page's top edge, and the first row starts another 100
        // below the title.
        double y = s->nGora - 100;
        DRUKUJTEKST(ps, {0, y - Tytul}, Szerokosc, Tytul, TytulUPO, 2);
        y -= Tytul + 100;
        bool lSekcja = false, lWiersz = false;
        // lWiersz makes every page take at least one row even when the space is already below the
        // limit. Without it, a row taller than a page would never advance i, and pages would be
        // begun forever.
        while ((y > LimitWierszy || !lWiersz) && i < a.aWiersze.size()) {
            const WierszUPO& w = a.aWiersze[i++];
            lWiersz = true;
            if (!w.aSekcja.empty()) {
                // A rule separates two headings that follow each other on the same page, but there
                // is none above a page's first heading.
                if (lSekcja) {
                    DRUKUJPROSTG(ps, {0, y}, {Szerokosc, y});
                    y -= 10;
                }
                lSekcja = true;
                for (size_t k = 0; k < w.aSekcja.size() && k < 2; ++k) {
                    // Each heading band is twice its text height: the heading is 65 high at x 54,
                    // so its band is 130; the subtitle is 52 high at x 108, so its band is 104.
                    const double h = k == 0 ? Tekst : Podtytul, x = k == 0 ? Margines * 0.6 : Margines * 1.2;
                    const double y2 = y - 2 * h;
                    DRUKUJPROSTW(ps, {0, y}, {Szerokosc, y2}, Szary);
                    DRUKUJLINIA(ps, {0, y}, {0, y2});
                    DRUKUJLINIA(ps, {Szerokosc, y}, {Szerokosc, y2});
                    DRUKUJLINIA(ps, {0, y}, {Szerokosc, y});
                    DRUKUJTEKST(ps, {x, y - 1.5 * h}, Szerokosc - x - 10, h, w.aSekcja[k]);
                    y = y2;
                }
                continue;
            }
            // The fields split the width right of the strip: two fields get (2100 - 90) / 2 = 1005
            // each.
            const double szer = (Szerokosc - Margines) / static_cast<double>(w.aPola.size());
            double y2 = y;
            for (size_t j = 0; j < w.aPola.size(); ++j)
                y2 = std::min(y2, DRUKUJUPOPOLE(ps, Margines + static_cast<double>(j) * szer, y, szer, Opis, Tekst,
                                                w.aPola[j].first, w.aPola[j].second));
            DRUKUJPROSTW(ps, {0, y}, {Margines, y2}, Szary);
            DRUKUJLINIA(ps, {0, y}, {0, y2});
            for (size_t j = 0; j < w.aPola.size(); ++j)
                DRUKUJPROSTG(ps, {Margines + static_cast<double>(j) * szer, y},
                             {Margines + static_cast<double>(j + 1) * szer, y2});
            y = y2;
        }
        DRUKUJPROSTG(ps, {0, y}, {Szerokosc, y});
        // The footer is drawn at fixed coordinates: a box with "UPO", the schema sign and
        // "n/total". In the counting pass the total passed is 0.
        DRUKUJPROSTG(ps, {1580, 50}, {1930, 90});
        DRUKUJTEKST(ps, {1650, 45}, 90, 50, "UPO", 1);
        DRUKUJTEKST(ps, {1750, 50}, 0, 30, "(" + a.cZnak + ")");
        DRUKUJLINIA(ps, {1820, 50}, {1820, 90});
        DRUKUJTEKST(ps, {1850, 45}, 0, 50, std::to_string(n) + "/" + std::to_string(nStron));
    }
    return n;
}

void DrukujArkusz(const ArkuszUPO& a, const std::function<bool()>& bNastepnaStrona) {
    // The first page is begun before the count, since its height comes with it.
    const bool lPierwsza = bNastepnaStrona();
    const double nGora = DrukarkaPY > 0 ? DrukarkaPY : 2960;
    const int nStron = RysujArkusz(a, 0, [nGora]() -> std::optional<StronaUPO> { return StronaUPO{nullptr, nGora}; });
    bool lPoczatek = true;
    // In the drawing pass, the first page uses that first call's answer, and every later page
    // calls bNastepnaStrona anew. A false answer still lays the page out, but with no surface.
    RysujArkusz(a, nStron, [&]() -> std::optional<StronaUPO> {
        const bool lRysuj = lPoczatek ? lPierwsza : bNastepnaStrona();
        lPoczatek = false;
        return StronaUPO{lRysuj ? PrzestrzenDruku : nullptr, DrukarkaPY > 0 ? DrukarkaPY : nGora};
    });
}

// The rows of the sending confirmation: {kind, label, value}, kind 1 a value continued under its
// label across the page.
struct WierszPotwierdzenia {
    // Kind 0 puts the value on the label's own line; kind 1 wraps it under the label.
    int nRodzaj;
    std::string cOpis, cWartosc;
};

std::string DataICzas(const Data& d, const std::string& cCzas) {
    // A record never signed or never sent has no date; its time is then empty too.
    return d.Pusta() ? ALLTRIM(cCzas) : DTOC(d) + " " + cCzas;
}

std::vector<WierszPotwierdzenia> WierszePotwierdzenia(const EDeklaracja& e, const std::string& cStatus) {
    // A shared empty record stands in when there is no sending data, so the rows print blanks and
    // "Kod rezultatu" prints as "  0".
    static const EDeklaracjaWysylka pusta;
    const EDeklaracjaWysylka& w = e.oWysylka ? *e.oWysylka : pusta;
    return {
        {0, "Nazwa", ALLTRIM(e.cNazwa)},
        {0, "Data i czas utworzenia", DataICzas(e.dDataUtworzenia, e.cCzasUtworzenia)},
        {0, "Data i czas podpisania", DataICzas(w.dDataPodpisu, w.cCzasPodpisu)},
        {0, "Data i czas wysyłki", DataICzas(w.dDataWysylki, w.cCzasWysylki)},
        {0, "Wysłano na adres", ALLTRIM(w.cGS_URL)},
        {0, "Status", cStatus},
        {0, "Kod rezultatu", PADL(std::to_string(w.nGS_Status), 3)},
        {0, "Numer ref.", ALLTRIM(w.cGS_RefID)},
        {1, "Opis", ALLTRIM(w.cGS_Opis)},
    };
}
} // namespace

std::string UPOPOLEXML(const XMLOBJECT& oWezel, const std::string& cElement) {
    // A null node or a missing child both give "", so a receipt lacking an element prints an empty
    // value.
    if (!oWezel) return "";
    XMLOBJECT d = oWezel.getChild(cElement);
    return d ? d.GetValue() : "";
}

double DRUKUJUPOPOLE(PowierzchniaRysunku* oPS, double nLewo, double nGora, double nSzerokosc, double nRozmiarOpisu,
                     double nRozmiarWartosci, const std::string& cOpis, const std::string& cTresc) {
    // The label, with a colon added, and then the value are drawn wrapped, each as high as it
    // needs, with 15 units after each. The returned bottom is what RysujArkusz takes as the band's
    // bottom.
    double y = nGora;
    if (!cOpis.empty())
        y -= DRUKUJTEKSTACALE(oPS, {nLewo + 10, y - nRozmiarOpisu}, nSzerokosc - 20, nRozmiarOpisu, cOpis + ":", 0,
                              nRozmiarOpisu);
    y -= 15;
    y -= DRUKUJTEKSTACALE(oPS, {nLewo + 10, y - nRozmiarWartosci}, nSzerokosc - 20, nRozmiarWartosci, cTresc, 2,
                          nRozmiarWartosci);
    return y - 15;
}

void WYDRUKUPOEDEKLARACJI(const std::string& cUPO, const std::function<bool()>& bNastepnaStrona) {
    DrukujArkusz(ZbudujArkusz(cUPO), bNastepnaStrona);
}

void DrukujUPOEDeklaracji(const EDeklaracja& oEDek) {
    const std::string cUPO = oEDek.oWysylka ? oEDek.oWysylka->cGS_UPO : "";
    WYDRUK w;
    w.cKomunikatBledu = BladWydrukuPotwierdzenia;
    if (!w.Rozpocznij(1, 2110, 2960, false)) return;
    try {
        // Each pass between Poczatek and Koniec draws the whole receipt again, from its first
        // page.
        while (w.Aktywny) {
            if (!w.Poczatek()) break;
            WYDRUKUPOEDEKLARACJI(cUPO, [&w] {
                // Every page the sheet asks for is begun, and the answer is always that it may be
                // drawn.
                w.NastepnaStrona();
                return true;
            });
            w.Koniec();
        }
    } catch (const std::exception& e) {
        w.Przerwij(e);
    }
}

void DrukujPotwierdzenieWyslaniaEDeklaracji(const EDeklaracja& oEDek, const std::string& cStatus) {
    WYDRUK w;
    w.cKomunikatBledu = BladWydrukuPotwierdzenia;
    if (!w.Rozpocznij()) return;
    try {
        std::optional<std::vector<WierszPotwierdzenia>> wiersze;
        while (w.Aktywny) {
            if (!w.Poczatek()) break;
            // Built at the first drawing; a repeated drawing shows the same values.
            if (!wiersze) wiersze = WierszePotwierdzenia(oEDek, cStatus);
            size_t i = 0;
            int c = 0;
            // Each turn of this loop begins one page with its header; y then starts 100 below the
            // y that Naglowek returns.
            while (i < wiersze->size() && w.Aktywny) {
                w.NastepnaStrona();
                double y = w.Naglowek("Potwierdzenie wysłania E-Deklaracji", 75 * 1.25) - 100;
                bool lWiersz = false;
                // As on the receipt, each page takes at least one row, so a row can never hold the
                // loop on an empty page.
                while ((y > 80 || !lWiersz) && i < wiersze->size()) {
                    const WierszPotwierdzenia& r = (*wiersze)[i];
                    lWiersz = true;
                    DRUKUJTEKST(PrzestrzenDruku, {0, y - 77}, 620, 80, r.cOpis + ":");
                    if (r.nRodzaj == 0) {
                        // A kind 0 value stands on one line of height 75, starting at x 650, to
                        // the right of the label column.
                        DRUKUJTEKST(PrzestrzenDruku, {650, y - 75}, DrukarkaPX - 650, 75, r.cWartosc);
                        y -= 75;
                        c = 0;
                        ++i;
                        continue;
                    }
                    y -= 75;
                    const int wynik = DRUKUJTEKSTCALYODLINII(PrzestrzenDruku, {10, y - 75}, DrukarkaPX - 20, 75,
                                                             r.cWartosc, 0, -c, 75);
                    y -= (std::abs(wynik) - std::abs(c)) * 75.0;
                    c = wynik;
                    if (wynik >= 0) {
                        c = 0;
                        ++i;
                    } else {
                        break; // the rest of the text under its label on the next page
                    }
                }
                y -= 10;
            }
            w.Koniec();
        }
    } catch (const std::exception& e) {
        w.Przerwij(e);
    }
}

void ZarejestrujWydrukUPO() {
    // The first argument is the receipt text. The second is a block whose result tells whether the
    // next page may be drawn. A missing argument, or one that is not a block, answers false, so
    // every page is laid out with no surface.
    RejestrujUsluge(NazwyUslug::WYDRUKUPOEDEKLARACJI, [](const Tablica& a) {
        const std::string cUPO = !a.empty() && a[0].JestTekst() ? a[0].Tekst() : "";
        Wartosc bStrona = a.size() > 1 ? a[1] : Wartosc();
        auto strona = [&bStrona] { return bStrona.JestBlok() && bStrona.Wykonaj().Logiczna(); };
        // A receipt that cannot be drawn is printed as the fallback sheet; the set prints on.
        try {
            DrukujArkusz(ZbudujArkusz(cUPO), strona);
        } catch (const std::exception& e) {
            Diagnostyka().raportujBlad(e);
            DrukujArkusz(ZbudujArkusz(cUPO, true), strona);
        }
        return Wartosc();
    });
}
