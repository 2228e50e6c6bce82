/*
 * Builds SOAP 1.1 requests for the tax gateway, posts them over HTTPS with libcurl, and accepts a
 * reply only after libxml2 has checked its envelope and validated its body element against the
 * shipped gateway schema. SendDocument and RequestUpo build the operation's child elements and
 * hand them to Wymiana. Wymiana wraps them with KopertaSOAP, performs the transfer, turns libcurl
 * failures into messages in Error and passes the reply to SprawdzKoperteSOAP. The parsed schema is
 * loaded on first use and shared by every object behind its own mutex, and libcurl's global setup
 * runs once per process. RefID, Status, Opis and UPO are cleared before each exchange and filled
 * only on success.
 */
#include "platform/gate/GateService.h"

#include "platform/system/MagazynUstawien.h"
#include "platform/xml/Schematy.h"

#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Both namespaces are compared as exact text against each element's namespace href. The gateway
// one is also declared with prefix b in every request envelope.
constexpr const char* NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* NS_BRAMKI = "https://bramka.e-deklaracje.mf.gov.pl/xsd";
// A reply larger than this is no gateway's answer.
constexpr size_t MAKS_ODPOWIEDZ = 32u * 1024u * 1024u;

// curl_global_init must run before any easy handle exists, so the once_flag runs it a single time
// however many objects or threads call Wymiana.
void CurlRaz() {
    static std::once_flag raz;
    std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The parsed gateway schema, shared by the whole process. m guards both the lazy load and each
// validation, and cBlad holds the reason a load failed.
struct Schemat {
    std::mutex m;
    xmlSchemaPtr s = nullptr;
    std::string cBlad;
};
// Parses the schema on the first call while holding the mutex. If parsing fails, s stays null, so
// every later call tries again and rewrites cBlad. The lock is released on return, so callers lock
// m again before validating.
Schemat& SchematBramki() {
    static Schemat schemat;
    std::lock_guard<std::mutex> l(schemat.m);
    if (!schemat.s) {
        xmlInitParser();
        xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(PlikSchematuBramki().c_str());
        if (p) {
            // An empty handler keeps schema parse errors off stderr; success is judged only by
            // whether s is set.
            xmlSchemaSetParserStructuredErrors(p, [](void*, xmlErrorPtr) {}, nullptr);
            schemat.s = xmlSchemaParse(p);
            xmlSchemaFreeParserCtxt(p);
        }
        if (!schemat.s) schemat.cBlad = "nie można odczytać schematu " + PlikSchematuBramki();
    }
    return schemat;
}

// True for an element whose namespace href equals cNs exactly. A null cNazwa accepts any local
// name, and elements without a namespace never match.
bool Nazwa(xmlNodePtr n, const char* cNs, const char* cNazwa) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
           std::string(reinterpret_cast<const char*>(n->ns->href)) == cNs &&
           (!cNazwa || std::string(reinterpret_cast<const char*>(n->name)) == cNazwa);
}

xmlNodePtr PierwszyElement(xmlNodePtr n) {
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

// xmlNodeGetContent joins the text of all descendants; a null result becomes the empty string.
std::string Tekst(xmlNodePtr n) {
    xmlChar* t = xmlNodeGetContent(n);
    std::string w = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return w;
}

// Frees the document on every early return of SprawdzKoperteSOAP.
struct Dokument {
    xmlDocPtr d = nullptr;
    ~Dokument() {
        if (d) xmlFreeDoc(d);
    }
};

// Structured-error callback that keeps only the first message, stripped of trailing newlines and
// spaces. Later errors are ignored because the target string is no longer empty.
void PierwszyBlad(void* dane, xmlErrorPtr e) {
    auto* c = static_cast<std::string*>(dane);
    if (c->empty() && e && e->message) {
        *c = e->message;
        while (!c->empty() && (c->back() == '\n' || c->back() == ' ')) c->pop_back();
    }
}

struct Odbior {
    std::string cTresc;
    bool lZaDuzo = false;
};

// libcurl write callback. Returning fewer bytes than it was given makes curl abort with
// CURLE_WRITE_ERROR, and lZaDuzo marks that case. For example, once 33554432 bytes (32 MiB) are
// held, the next chunk of any size stops the transfer.
size_t Pisz(char* p, size_t n, size_t m, void* dane) {
    auto* o = static_cast<Odbior*>(dane);
    if (o->cTresc.size() + n * m > MAKS_ODPOWIEDZ) {
        o->lZaDuzo = true;
        return 0;
    }
    o->cTresc.append(p, n * m);
    return n * m;
}

struct Postep {
    const std::function<void()>* b = nullptr;
    std::chrono::steady_clock::time_point ostatni{};
};

// libcurl calls this during the transfer, and it forwards to bCzekanie at most once per 40 ms.
// ostatni starts at the clock's epoch, so the first call fires at once. Returning 0 never aborts
// the transfer.
int PostepWywolanie(void* dane, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* p = static_cast<Postep*>(dane);
    auto teraz = std::chrono::steady_clock::now();
    if (p->b && *p->b && teraz - p->ostatni > std::chrono::milliseconds(40)) {
        p->ostatni = teraz;
        (*p->b)();
    }
    return 0;
}

// The extra authority joins the system's ones in the connection's store.
CURLcode DodajCA(CURL*, void* ctx, void* dane) {
    // An empty path leaves only the system authorities. A file that cannot be loaded fails the
    // handshake with CURLE_SSL_CACERT_BADFILE, which Wymiana reports as an unreadable certificate
    // file.
    const auto* plik = static_cast<const std::string*>(dane);
    if (plik->empty()) return CURLE_OK;
    X509_STORE* magazyn = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(ctx));
    if (!magazyn || X509_STORE_load_file(magazyn, plik->c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

// Rounds milliseconds up to whole seconds: 75000 gives "75", and 1001 gives "2".
std::string Sekundy(long ms) { return std::to_string((ms + 999) / 1000); }

// Reads a setting given in seconds and returns milliseconds, so "2.5" gives 2500. A missing or
// unparsable value, zero, a negative value, or 3600 and above gives nDomyslna.
long Liczba(const MagazynUstawien& m, const char* cKlucz, long nDomyslna) {
    auto t = m.Czytaj(SEKCJA_BRAMKI, cKlucz);
    if (!t) return nDomyslna;
    try {
        double s = std::stod(*t);
        if (s > 0 && s < 3600) return static_cast<long>(s * 1000);
    } catch (...) {
    }
    return nDomyslna;
}

} // namespace

std::string PlikSchematuBramki() {
    return KatalogSchematow() + "/bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty/GateService.xsd";
}

std::string TrescSOAP::Pole(const std::string& cNazwa) const {
    for (const auto& [n, w] : aPola)
        if (n == cNazwa) return w;
    return "";
}

bool TrescSOAP::MaPole(const std::string& cNazwa) const {
    for (const auto& p : aPola)
        if (p.first == cNazwa) return true;
    return false;
}

// cOperacja and cTresc are inserted without escaping. The caller must therefore supply well-formed
// XML whose gateway elements use the prefix b declared here.
std::string KopertaSOAP(const std::string& cOperacja, const std::string& cTresc) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + "<soapenv:Envelope xmlns:soapenv=\"" + NS_SOAP +
           "\" xmlns:b=\"" + NS_BRAMKI + "\"><soapenv:Body><b:" + cOperacja + ">" + cTresc + "</b:" + cOperacja +
           "></soapenv:Body></soapenv:Envelope>\n";
}

TrescSOAP SprawdzKoperteSOAP(const std::string& cKoperta, const std::string& cElement) {
    TrescSOAP w;
    xmlInitParser();
    Dokument d;
    std::string cParser;
    xmlParserCtxtPtr p = xmlNewParserCtxt();
    if (!p) {
        w.cBlad = "brak pamięci";
        return w;
    }
    // XML_PARSE_NONET forbids network fetches, and the two quiet flags stop libxml2 from printing.
    // The error text is read from the context before the context is freed.
    d.d = xmlCtxtReadMemory(p, cKoperta.data(), static_cast<int>(cKoperta.size()), "odpowiedz.xml", nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!d.d) PierwszyBlad(&cParser, xmlCtxtGetLastError(p));
    xmlFreeParserCtxt(p);
    if (!d.d) {
        w.cBlad = "to nie jest dokument XML (" + cParser + ")";
        return w;
    }
    // A reply with an internal DTD subset is rejected before its content is read, so nothing
    // declared in that subset is ever used.
    if (d.d->intSubset) {
        w.cBlad = "dokument z definicją typu dokumentu";
        return w;
    }
    xmlNodePtr koperta = xmlDocGetRootElement(d.d);
    if (!Nazwa(koperta, NS_SOAP, "Envelope")) {
        w.cBlad = "brak koperty SOAP 1.1";
        return w;
    }
    xmlNodePtr cialo = nullptr;
    // Each Body child overwrites cialo, so when there are several Body elements the last one is
    // read. With no Body at all, PierwszyElement gets null and the reply counts as empty.
    for (xmlNodePtr c = koperta->children; c; c = c->next)
        if (Nazwa(c, NS_SOAP, "Body")) cialo = c;
    xmlNodePtr el = PierwszyElement(cialo);
    if (!el) {
        w.cBlad = "pusta treść koperty SOAP";
        return w;
    }
    // A fault is matched before the element-name check, so it is reported with its faultstring
    // whatever element was expected.
    if (Nazwa(el, NS_SOAP, "Fault")) {
        w.lFault = true;
        std::string cOpis;
        for (xmlNodePtr c = el->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(c->name)) == "faultstring")
                cOpis = Tekst(c);
        w.cBlad = cOpis.empty() ? "błąd SOAP bez opisu" : cOpis;
        return w;
    }
    w.cElement = reinterpret_cast<const char*>(el->name);
    if (!Nazwa(el, NS_BRAMKI, nullptr) || (!cElement.empty() && w.cElement != cElement)) {
        w.cBlad = "oczekiwano elementu " + (cElement.empty() ? std::string("bramki") : cElement) + ", jest " + w.cElement;
        return w;
    }
    // The body element alone, as a document of its own, against the gateway's schema.
    Dokument sam;
    sam.d = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr kopia = xmlDocCopyNode(el, sam.d, 1);
    xmlDocSetRootElement(sam.d, kopia);
    // The copied element may use prefixes declared only on the envelope. This adds those
    // declarations to the copy so its namespaces resolve inside the new document.
    xmlReconciliateNs(sam.d, kopia);
    Schemat& s = SchematBramki();
    if (!s.s) {
        w.cBlad = s.cBlad;
        return w;
    }
    std::string cWalidacja;
    int wynik;
    {
        // Validation holds the shared schema's mutex, so concurrent checks against the same schema
        // run one at a time.
        std::lock_guard<std::mutex> l(s.m);
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(s.s);
        xmlSchemaSetValidStructuredErrors(v, PierwszyBlad, &cWalidacja);
        wynik = xmlSchemaValidateDoc(v, sam.d);
        xmlSchemaFreeValidCtxt(v);
    }
    if (wynik != 0) {
        w.cBlad = "niezgodna ze schematem bramki" + (cWalidacja.empty() ? std::string() : " (" + cWalidacja + ")");
        return w;
    }
    // Children are taken in document order and duplicate names are all kept; Pole returns the
    // first of them.
    for (xmlNodePtr c = el->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) w.aPola.emplace_back(reinterpret_cast<const char*>(c->name), Tekst(c));
    w.lPoprawna = true;
    return w;
}

// A setting replaces a default only when it is present and in range, as Liczba decides.
GATESERVICE::GATESERVICE() {
    MagazynUstawien m(PlikOpcji());
    cPlikCA = m.Czytaj(SEKCJA_BRAMKI, "PlikCA", "");
    nLimitPolaczeniaMs = Liczba(m, "LimitPolaczenia", nLimitPolaczeniaMs);
    nLimitOdpowiedziMs = Liczba(m, "LimitOdpowiedzi", nLimitOdpowiedziMs);
}

bool GATESERVICE::Wymiana(const std::string& cOperacja, const std::string& cTresc, const std::string& cOdpowiedz,
                          std::string* cRefId, std::string* cStatus, std::string* cOpis, std::string* cUpo) {
    Error.clear();
    if (URL.empty()) {
        Error = "Nie podano adresu bramki.";
        return false;
    }
    // Only https addresses are attempted; the check is a case-sensitive prefix match.
    if (URL.rfind("https://", 0) != 0) {
        Error = "Adres bramki musi zaczynać się od https:// (" + URL + ").";
        return false;
    }
    CurlRaz();
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c) {
        Error = "Nie udało się przygotować połączenia z bramką.";
        return false;
    }
    std::string cKoperta = KopertaSOAP(cOperacja, cTresc);
    std::string cAkcja = "SOAPAction: \"urn:" + cOperacja + "\"";
    curl_slist* naglowki = nullptr;
    naglowki = curl_slist_append(naglowki, "Content-Type: text/xml; charset=utf-8");
    naglowki = curl_slist_append(naglowki, cAkcja.c_str());
    // A header with no value stops curl from sending Expect: 100-continue and then waiting for the
    // server's go-ahead before the body.
    naglowki = curl_slist_append(naglowki, "Expect:");
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> straznik(naglowki, curl_slist_free_all);
    Odbior odbior;
    Postep postep{&bCzekanie, {}};
    char cBladCurl[CURL_ERROR_SIZE] = {0};
    CURL* h = c.get();
    curl_easy_setopt(h, CURLOPT_URL, URL.c_str());
    // Allowing only https and refusing redirects keeps the request on the address whose
    // certificate is checked.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // libcurl then keeps SIGPIPE of a connection the server dropped away from the program.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, DodajCA);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &cPlikCA);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, nLimitPolaczeniaMs);
    // The total limit is the sum of both limits. With the defaults, 15000 + 60000 = 75000 ms,
    // which a timeout reports as 75 s.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, nLimitPolaczeniaMs + nLimitOdpowiedziMs);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl does not copy POSTFIELDS data, so cKoperta must live until curl_easy_perform
    // returns; as a local of this function, it does.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, cKoperta.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cKoperta.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, naglowki);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Pisz);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &odbior);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, PostepWywolanie);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &postep);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, cBladCurl);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Fiskano 2024");
    CURLcode r = curl_easy_perform(h);
    // curl's own error buffer is more specific. When it is empty, the generic text for the result
    // code is used instead.
    std::string cSzczegol = cBladCurl[0] ? cBladCurl : curl_easy_strerror(r);
    switch (r) {
    case CURLE_OK: break;
    case CURLE_OPERATION_TIMEDOUT:
        Error = "Bramka nie odpowiedziała w wyznaczonym czasie (" + Sekundy(nLimitPolaczeniaMs + nLimitOdpowiedziMs) +
                " s).";
        return false;
    case CURLE_COULDNT_CONNECT:
        Error = "Nie można połączyć się z bramką pod adresem " + URL + ".";
        return false;
    case CURLE_COULDNT_RESOLVE_HOST:
        Error = "Nie znaleziono serwera bramki " + URL + ".";
        return false;
    case CURLE_PEER_FAILED_VERIFICATION:
#if LIBCURL_VERSION_NUM < 0x073e00
    case CURLE_SSL_CACERT:
#endif
        Error = "Nie potwierdzono tożsamości serwera bramki: " + cSzczegol + ".";
        return false;
    case CURLE_SSL_CACERT_BADFILE:
        Error = "Nie można odczytać pliku certyfikatu " + cPlikCA + ".";
        return false;
    case CURLE_SSL_CONNECT_ERROR:
        Error = "Nie udało się nawiązać bezpiecznego połączenia z bramką: " + cSzczegol + ".";
        return false;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        Error = "Bramka zerwała połączenie przed udzieleniem odpowiedzi.";
        return false;
    // A write error with lZaDuzo set came from Pisz refusing an oversized reply. Any other write
    // error falls through to the generic message.
    case CURLE_WRITE_ERROR:
        if (odbior.lZaDuzo) {
            Error = "Odpowiedź bramki jest zbyt duża.";
            return false;
        }
        [[fallthrough]];
    default: Error = "Błąd połączenia z bramką: " + cSzczegol + "."; return false;
    }
    long nHttp = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &nHttp);
    // The reply is parsed before the HTTP status is checked, because SOAP 1.1 servers send faults
    // with HTTP 500. The fault's own text then takes precedence over the status code.
    TrescSOAP t = SprawdzKoperteSOAP(odbior.cTresc, cOdpowiedz);
    if (t.lFault) {
        Error = "Bramka zgłosiła błąd: " + t.cBlad;
        return false;
    }
    if (nHttp != 200) {
        Error = "Bramka odpowiedziała błędem HTTP " + std::to_string(nHttp) + ".";
        return false;
    }
    if (!t.lPoprawna) {
        Error = "Odpowiedź bramki ma nieprawidłową budowę: " + t.cBlad + ".";
        return false;
    }
    // Each requested field is the text of the first child with that local name, or empty when
    // there is no such child.
    if (cRefId) *cRefId = t.Pole("refId");
    if (cStatus) *cStatus = t.Pole("status");
    if (cOpis) *cOpis = t.Pole("statusOpis");
    if (cUpo) *cUpo = t.Pole("upo");
    return true;
}

// The schema checks the Base64 content, so the line breaks, spaces and tabs of wrapped input are
// removed first.
bool GATESERVICE::SendDocument(const std::string& cDokumentB64, bool lPodpisanyDanymi) {
    std::string cB64;
    for (char z : cDokumentB64)
        if (z != '\r' && z != '\n' && z != ' ' && z != '\t') cB64 += z;
    std::string cOperacja = lPodpisanyDanymi ? "sendUnsignDocument" : "sendDocument";
    std::string cTresc = "<b:document>" + cB64 + "</b:document>";
    if (lPodpisanyDanymi) cTresc += "<b:language>pl</b:language><b:signatureType>PIT</b:signatureType>";
    std::string cRef, cStatus, cOpis;
    // Results are cleared before the exchange, so after any failure RefID, Status, Opis and UPO
    // are empty or zero.
    RefID.clear();
    Status = 0;
    Opis.clear();
    UPO.clear();
    if (!Wymiana(cOperacja, cTresc, cOperacja + "Response", &cRef, &cStatus, &cOpis, nullptr)) return false;
    int nStatus = std::stoi(cStatus); // the schema made it an int
    // A valid reply still counts as a rejection when it has no reference number or a status of 400
    // or more. For example, status 301 with a refId is accepted and stored.
    if (cRef.empty() || nStatus >= 400) {
        Error = "Bramka nie przyjęła dokumentu (status " + std::to_string(nStatus) + "): " + cOpis;
        return false;
    }
    RefID = cRef;
    Status = nStatus;
    Opis = cOpis;
    return true;
}

bool GATESERVICE::RequestUpo(const std::string& cRefID, int nCzekajMs) {
    // A zero or negative wait skips the loop. Otherwise bCzekanie runs about every 10 ms, so the
    // window keeps drawing during the delay.
    auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(nCzekajMs > 0 ? nCzekajMs : 0);
    while (std::chrono::steady_clock::now() < koniec) {
        if (bCzekanie) bCzekanie();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string cRef;
    // <, > and & are escaped because KopertaSOAP inserts the body text unescaped.
    for (char z : cRefID) {
        if (z == '<') cRef += "&lt;";
        else if (z == '>') cRef += "&gt;";
        else if (z == '&') cRef += "&amp;";
        else cRef += z;
    }
    std::string cTresc = "<b:refId>" + cRef + "</b:refId><b:language>pl</b:language>";
    std::string cStatus, cOpis, cUpo;
    // RefID keeps the requested reference even when the exchange then fails; Status, Opis and UPO
    // are cleared.
    RefID = cRefID;
    Status = 0;
    Opis.clear();
    UPO.clear();
    if (!Wymiana("requestUPO", cTresc, "requestUPOResponse", nullptr, &cStatus, &cOpis, &cUpo)) return false;
    Status = std::stoi(cStatus);
    Opis = cOpis;
    UPO = cUpo;
    return true;
}
