/*
 * Reads and writes the signed form of an e-declaration and recognizes it. Writing stores raw
 * Base64 or decoded bytes, chosen by the path's ending, and reading does the reverse. Reading then
 * parses the XML and finds the "Deklaracja" either inside an Object of a ds:Signature or as a root
 * that carries the authorization data. It accepts the document only when TejEDeklaracji matches it
 * against the e-declaration's own document. The helpers compare element names by local part, so
 * any namespace prefix is accepted.
 */
#include "efiling/DokumentPodpisany.h"

#include "edeclaration/EDeklaracja.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "platform/xml/Xml.h"

#include <cctype>

namespace {

std::string Male(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Only the path is lowered, so cKoncowka must be given in lower case: "DANE.PIT" ends with ".pit",
// but nothing ends with ".PIT".
bool KonczySie(const std::string& cPlik, const std::string& cKoncowka) {
    const std::string m = Male(cPlik);
    return m.size() >= cKoncowka.size() && m.compare(m.size() - cKoncowka.size(), cKoncowka.size(), cKoncowka) == 0;
}

// Base64 text may be wrapped into lines, so the decoder gets it with spaces, tabs and line breaks
// removed.
std::string BezBialych(const std::string& t) {
    std::string w;
    for (char c : t)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') w += c;
    return w;
}

// The local part of a qualified name ("podp:DaneAutoryzujace" gives "DaneAutoryzujace").
std::string Lokalna(const std::string& n) {
    const size_t p = n.find(':');
    return p == std::string::npos ? n : n.substr(p + 1);
}

// The first element of that local name at or below e, in document order.
XMLOBJECT Znajdz(const XMLOBJECT& e, const std::string& cLokalna) {
    // The search is depth-first: the element itself comes before its children, and each child's
    // subtree before the next child. An empty handle gives an empty result.
    if (!e) return {};
    if (Lokalna(e.GetName()) == cLokalna) return e;
    for (const XMLOBJECT& d : e.GetChildList())
        if (XMLOBJECT z = Znajdz(d, cLokalna)) return z;
    return {};
}

std::string Tekst(const XMLOBJECT& e, const std::string& cLokalna) {
    XMLOBJECT z = Znajdz(e, cLokalna);
    // Empty both when the element is missing and when its text is blank, so callers cannot tell
    // the two apart.
    return z ? ALLTRIM(z.GetValue()) : "";
}

// The document is of this e-declaration: the same form code and variant, and the taxpayer's
// identifiers of the file are the e-declaration's own.
bool TejEDeklaracji(const XMLOBJECT& plik, const EDeklaracja& e) {
    if (!e.oXMLDocument) return false;
    const XMLOBJECT wlasny = e.oXMLDocument->DocumentElement();
    if (!wlasny || Lokalna(wlasny.GetName()) != "Deklaracja") return false;
    const XMLOBJECT nPlik = Znajdz(plik, "Naglowek"), nWlasny = Znajdz(wlasny, "Naglowek");
    // An empty form code on both sides is refused, but the variant may be empty as long as both
    // are.
    if (Tekst(nPlik, "KodFormularza") != Tekst(nWlasny, "KodFormularza") || Tekst(nPlik, "KodFormularza").empty()) return false;
    if (Tekst(nPlik, "WariantFormularza") != Tekst(nWlasny, "WariantFormularza")) return false;
    const XMLOBJECT pPlik = Znajdz(plik, "Podmiot1"), pWlasny = Znajdz(wlasny, "Podmiot1");
    bool jakis = false;
    // An identifier missing from the file is skipped, one that is present must equal the
    // e-declaration's, and at least one must be present. A file with only a matching PESEL passes;
    // one with neither NIP nor PESEL fails.
    for (const char* id : {"NIP", "PESEL"}) {
        const std::string a = Tekst(pPlik, id), b = Tekst(pWlasny, id);
        if (a.empty()) continue;
        if (a != b) return false;
        jakis = true;
    }
    return jakis;
}

} // namespace

void UstawPodpisana(EDeklaracjaWysylka& w, std::string cPodpisanaB64, int nTypPodpisu) {
    w.cPodpisanaB64 = std::move(cPodpisanaB64);
    w.nTypPodpisu = nTypPodpisu;
    w.nStatus = 1;
    w.dDataPodpisu = Data::Dzisiaj();
    w.cCzasPodpisu = CzasTeraz();
}

std::string ZamienKoncowkePit(const std::string& cPlik) {
    // Four characters are cut, the length of ".pit": "Zeznanie.PIT" gives "Zeznanie.xml".
    return KonczySie(cPlik, ".pit") ? cPlik.substr(0, cPlik.size() - 4) + ".xml" : cPlik;
}

bool ZapiszPodpisanyDoPliku(const std::string& cPlik, const std::string& cPodpisanaB64) {
    std::string dane;
    // A ".b64" file gets the stored text unchanged and any other ending gets the decoded bytes;
    // text that does not decode writes nothing.
    if (KonczySie(cPlik, ".b64")) {
        dane = cPodpisanaB64;
    } else {
        std::optional<std::string> z = Base64Dekoduj(BezBialych(cPodpisanaB64));
        if (!z) return false;
        dane = std::move(*z);
    }
    try {
        // A signed document names the taxpayer and, signed with data, carries the income amount.
        ZapiszPlik(cPlik, dane, true);
    } catch (const BladPliku&) {
        return false;
    }
    return true;
}

std::optional<PodpisanyZPliku> OdczytajPodpisany(const std::string& cPlik, const std::string& cDane, const EDeklaracja& e) {
    PodpisanyZPliku w;
    std::string dokument;
    // cB64 always ends up as Base64: it is taken from a ".b64" file with blanks removed, or
    // encoded from the bytes of any other file.
    if (KonczySie(cPlik, ".b64")) {
        w.cB64 = BezBialych(cDane);
        std::optional<std::string> z = Base64Dekoduj(w.cB64);
        if (!z) return std::nullopt;
        dokument = std::move(*z);
    } else {
        dokument = cDane;
        w.cB64 = Base64Koduj(cDane);
    }
    if (dokument.empty()) return std::nullopt;
    XMLDOCUMENT d;
    if (!d.loadText(dokument)) return std::nullopt;
    const XMLOBJECT korzen = d.DocumentElement();
    if (!korzen) return std::nullopt;
    const std::string nazwa = Lokalna(korzen.GetName());
    XMLOBJECT deklaracja;
    // When several objects hold a "Deklaracja", the last one found is kept. A signature with none
    // leaves deklaracja empty, and the read fails below.
    if (nazwa == "Signature") {
        // An enveloping signature: the e-declaration inside one of its objects.
        for (const XMLOBJECT& o : korzen.GetChildList())
            if (Lokalna(o.GetName()) == "Object")
                for (const XMLOBJECT& x : o.GetChildList())
                    if (Lokalna(x.GetName()) == "Deklaracja") deklaracja = x;
        w.nTypPodpisu = 3;
    } else if (nazwa == "Deklaracja") {
        // A bare "Deklaracja" counts only with a direct DaneAutoryzujace child; any other root
        // leaves deklaracja empty.
        bool dane = false;
        for (const XMLOBJECT& x : korzen.GetChildList())
            if (Lokalna(x.GetName()) == "DaneAutoryzujace") dane = true;
        if (!dane) return std::nullopt;
        deklaracja = korzen;
        w.nTypPodpisu = 4;
    }
    if (!deklaracja || !TejEDeklaracji(deklaracja, e)) return std::nullopt;
    return w;
}

std::string DokumentZDanymiAutoryzujacymi(const std::string& cDokument, const std::string& cIdentyfikator,
                                          const std::string& cWartosc, const std::string& cImie,
                                          const std::string& cNazwisko, const std::string& cDataUrodzenia,
                                          double nKwota) {
    if (cDokument.empty()) return "";
    XMLDOCUMENT kopia;
    if (!kopia.loadText(cDokument)) return "";
    // The path takes only an unprefixed root named exactly "Deklaracja", and the authorization
    // data is added to the first match.
    std::vector<XMLOBJECT> korzen = kopia.select("/Deklaracja");
    if (korzen.empty()) return "";
    XMLOBJECT dek = korzen.front();
    XMLOBJECT dane = dek.addChild(XMLOBJECT(dek, "podp:DaneAutoryzujace"));
    // The prefix is declared on the new element itself, so its children's "podp:" names resolve
    // whatever the document already declares.
    dane.setAtribute("xmlns:podp", NS_PODPIS);
    auto dodaj = [&](const std::string& n, const std::string& t) { dane.addChild(XMLOBJECT(dane, n, t)); };
    dodaj("podp:" + cIdentyfikator, cWartosc);
    dodaj("podp:ImiePierwsze", ALLTRIM(cImie));
    dodaj("podp:Nazwisko", ALLTRIM(cNazwisko));
    dodaj("podp:DataUrodzenia", cDataUrodzenia);
    dodaj("podp:Kwota", StrTrim(nKwota, 2));
    return kopia.save();
}
