/*
 * Checks XML text against the shipped XSD schemas and maps published schema addresses to local
 * files through the program's catalog. KatalogProgramu keeps one catalog loaded and reloads it
 * when the catalog path changes; LokalnySchemat looks addresses up in it. While a schema is
 * compiled or a document is validated, Ladowanie installs Ladowacz, which sends network addresses
 * through LokalnySchemat and refuses any that have no mapping. For the same span, ZbieraczBledow
 * replaces libxml2's message handlers and collects the messages. Schemat compiles each schema once
 * and caches it; CzytajBezpiecznie parses without entities or a DTD, and SprawdzZeSchematem joins
 * the two.
 */
#include "platform/xml/Schematy.h"

#include "platform/runtime/Blad.h"
#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"
#include "platform/xml/XmlWewnetrzne.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>

namespace {

// One catalog per folder, loaded on first use and kept; the system's own catalogs are never asked.
struct Katalog {
    std::string cSciezka;
    xmlCatalogPtr k = nullptr;
};
// The path is worked out again on every call. When it differs from the cached one, the old catalog
// is freed and the new one is loaded, or left null if the file is absent. A null catalog makes
// every LokalnySchemat lookup return empty.
Katalog& KatalogProgramu() {
    static Katalog katalog;
    std::string plik = PlikKataloguSchematow();
    if (katalog.cSciezka != plik) {
        if (katalog.k) xmlFreeCatalog(katalog.k);
        katalog.k = PlikIstnieje(plik) ? xmlLoadACatalog(plik.c_str()) : nullptr;
        katalog.cSciezka = plik;
    }
    return katalog;
}

std::string BezFile(std::string t) {
    if (t.rfind("file://", 0) == 0) t.erase(0, 7);
    return t;
}

bool AdresSieciowy(const std::string& t) {
    auto p = t.find("://");
    return p != std::string::npos && t.compare(0, 7, "file://") != 0;
}

// Collects libxml2's messages while one call runs and puts the previous handlers back afterwards.
class ZbieraczBledow {
public:
    // Both the structured and the generic handler are saved with their contexts before the own
    // ones go in, so the destructor restores exactly those. The object must outlive the libxml2
    // call whose messages it gathers.
    ZbieraczBledow() {
        poprzedni_ = xmlStructuredError;
        poprzedniKontekst_ = xmlStructuredErrorContext;
        poprzedniOgolny_ = xmlGenericError;
        poprzedniOgolnyKontekst_ = xmlGenericErrorContext;
        xmlSetStructuredErrorFunc(this, &ZbieraczBledow::Blad);
        xmlSetGenericErrorFunc(this, &ZbieraczBledow::Ogolny);
    }
    ~ZbieraczBledow() {
        xmlSetStructuredErrorFunc(poprzedniKontekst_, poprzedni_);
        xmlSetGenericErrorFunc(poprzedniOgolnyKontekst_, poprzedniOgolny_);
    }
    // Trailing newlines and spaces are trimmed, and the line is prefixed when libxml2 knows it,
    // e.g. "wiersz 12: …".
    static void Blad(void* kontekst, xmlErrorPtr e) {
        if (!e || !e->message) return;
        std::string m = e->message;
        while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
        if (e->line > 0) m = "wiersz " + std::to_string(e->line) + ": " + m;
        static_cast<ZbieraczBledow*>(kontekst)->aBledy.push_back(m);
    }
    // Generic messages are swallowed; only structured errors reach aBledy.
    static void Ogolny(void*, const char*, ...) {}
    std::string Pierwszy() const { return aBledy.empty() ? std::string() : aBledy.front(); }
    std::vector<std::string> aBledy;

private:
    xmlStructuredErrorFunc poprzedni_;
    void* poprzedniKontekst_;
    xmlGenericErrorFunc poprzedniOgolny_;
    void* poprzedniOgolnyKontekst_;
};

// Schemas import each other by published address: those go through the program's catalog, local
// files are read as they are, and nothing is ever fetched from the network.
xmlExternalEntityLoader poprzedniLadowacz = nullptr;
std::string cOdrzuconyAdres; // the last address refused, for the message
xmlParserInputPtr Ladowacz(const char* cUrl, const char* cId, xmlParserCtxtPtr ctxt) {
    std::string adres = cUrl ? cUrl : "";
    std::string plik;
    if (AdresSieciowy(adres)) {
        plik = LokalnySchemat(adres);
        if (plik.empty()) {
            cOdrzuconyAdres = adres;
            return nullptr;
        }
    } else {
        plik = BezFile(adres);
    }
    return xmlNewInputFromFile(ctxt, plik.c_str());
}

// Scope guard: it restores the previous loader when the scope ends, including when an exception
// leaves it.
class Ladowanie {
public:
    Ladowanie() {
        poprzedniLadowacz = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(&Ladowacz);
    }
    ~Ladowanie() { xmlSetExternalEntityLoader(poprzedniLadowacz); }
};

struct ZwolnijSchemat {
    void operator()(xmlSchemaPtr s) const { xmlSchemaFree(s); }
};

// Compiled schemas are kept for the run: a return and its attachments are checked many times.
xmlSchemaPtr Schemat(const std::string& cPlikXsd) {
    // The cache key is the path string as the caller gives it. A schema that fails to parse is not
    // stored, so a later call tries again.
    static std::map<std::string, std::unique_ptr<xmlSchema, ZwolnijSchemat>> pamiec;
    auto it = pamiec.find(cPlikXsd);
    if (it != pamiec.end()) return it->second.get();
    if (!PlikIstnieje(cPlikXsd)) throw BladWykonania("Nie znaleziono pliku schematu " + cPlikXsd + ".");
    ZbieraczBledow bledy;
    Ladowanie ladowanie;
    // Cleared first so that only a refusal from this parse appears in the message.
    cOdrzuconyAdres.clear();
    xmlSchemaParserCtxtPtr ctxt = xmlSchemaNewParserCtxt(cPlikXsd.c_str());
    if (!ctxt) throw BladWykonania("Nie udało się otworzyć schematu " + cPlikXsd + ".");
    xmlSchemaSetParserStructuredErrors(ctxt, &ZbieraczBledow::Blad, &bledy);
    xmlSchemaPtr s = xmlSchemaParse(ctxt);
    xmlSchemaFreeParserCtxt(ctxt);
    if (!s) {
        // A refused address is reported ahead of the first collected message, since that refusal
        // is what stopped the import.
        const std::string powod = cOdrzuconyAdres.empty()
                                      ? bledy.Pierwszy()
                                      : "adres " + cOdrzuconyAdres + " nie jest w katalogu schematów programu";
        throw BladWykonania("Nie udało się odczytać schematu " + cPlikXsd + ": " + powod + ".");
    }
    pamiec.emplace(cPlikXsd, std::unique_ptr<xmlSchema, ZwolnijSchemat>(s));
    return s;
}

} // namespace

std::string KatalogSchematow() { return PolaczSciezke(PolaczSciezke(KatalogInstalacji(), "data"), "schematy"); }

std::string PlikKataloguSchematow() { return PolaczSciezke(KatalogSchematow(), "catalog.xml"); }

// The address is tried first as a URI mapping, then as a system identifier. A mapping that points
// to a file that does not exist yields empty, the same as no mapping.
std::string LokalnySchemat(const std::string& cAdres) {
    Katalog& k = KatalogProgramu();
    if (!k.k) return "";
    const auto* adres = reinterpret_cast<const xmlChar*>(cAdres.c_str());
    xmlChar* wynik = xmlACatalogResolveURI(k.k, adres);
    if (!wynik) wynik = xmlACatalogResolveSystem(k.k, adres);
    if (!wynik) return "";
    std::string plik = BezFile(reinterpret_cast<const char*>(wynik));
    xmlFree(wynik);
    return PlikIstnieje(plik) ? plik : std::string();
}

namespace xmlwewn {

// On success the caller owns the returned document and must free it with xmlFreeDoc; on failure
// cBlad is set and null is returned. NOERROR and NOWARNING stop libxml2 printing, but structured
// messages still reach the collector.
xmlDocPtr CzytajBezpiecznie(const std::string& cTekst, std::string& cBlad) {
    ZbieraczBledow bledy;
    // No XML_PARSE_NOENT and no DTD loading: entities are never expanded, nothing is fetched.
    xmlDocPtr doc = xmlReadMemory(cTekst.data(), static_cast<int>(cTekst.size()), "dokument.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
    if (!doc) {
        cBlad = "Nieprawidłowy dokument XML" + (bledy.aBledy.empty() ? std::string(".") : " (" + bledy.Pierwszy() + ").");
        return nullptr;
    }
    // A document with an internal or external DTD subset is refused even though that DTD is never
    // loaded or applied.
    if (doc->intSubset || doc->extSubset) {
        xmlFreeDoc(doc);
        cBlad = "Dokument XML zawiera deklarację typu dokumentu (DTD), której program nie przyjmuje.";
        return nullptr;
    }
    return doc;
}

// The schema is compiled, or taken from the cache, before the text is parsed. A parse failure
// throws, as do a missing schema and an internal validator error (negative result). A positive
// result means the document is invalid: false is returned and aBledy gets the messages.
bool SprawdzZeSchematem(const std::string& cTekst, const std::string& cPlikXsd, std::vector<std::string>* aBledy) {
    xmlSchemaPtr schemat = Schemat(cPlikXsd);
    std::string blad;
    xmlDocPtr doc = CzytajBezpiecznie(cTekst, blad);
    if (!doc) throw BladWykonania(blad);
    ZbieraczBledow bledy;
    Ladowanie ladowanie; // hints in the document (xsi:schemaLocation) go through the catalog too
    xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(schemat);
    if (!ctxt) {
        xmlFreeDoc(doc);
        throw BladWykonania("Nie udało się przygotować sprawdzenia ze schematem " + cPlikXsd + ".");
    }
    xmlSchemaSetValidStructuredErrors(ctxt, &ZbieraczBledow::Blad, &bledy);
    int wynik = xmlSchemaValidateDoc(ctxt, doc);
    xmlSchemaFreeValidCtxt(ctxt);
    // Context and document are freed before the negative-result throw, so that path leaks neither.
    xmlFreeDoc(doc);
    if (wynik < 0) throw BladWykonania("Nie udało się sprawdzić dokumentu ze schematem " + cPlikXsd + ".");
    if (aBledy) *aBledy = bledy.aBledy;
    return wynik == 0;
}

} // namespace xmlwewn
