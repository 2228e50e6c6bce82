// Tokens are reached through OpenSSL's engine interface, which OpenSSL 3 keeps but marks old.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/xml/PodpisXades.h"

#include "platform/xml/Xml.h"

#include "platform/runtime/Blad.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/runtime/Zegar.h"
#include "platform/shared/Dialogi.h"
#include "platform/system/MagazynUstawien.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bn.h>
#include <openssl/engine.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/ui.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

// kTypObiektu and kTypWlasciwosci are the Type attributes of the two references that PodpiszXades
// writes, and SprawdzPodpisXades looks for the same values.
constexpr const char* kNsDs = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kNsXades = "http://uri.etsi.org/01903/v1.3.2#";
constexpr const char* kTypObiektu = "http://www.w3.org/2000/09/xmldsig#Object";
constexpr const char* kTypWlasciwosci = "http://uri.etsi.org/01903#SignedProperties";
constexpr const char* kSha256 = "http://www.w3.org/2001/04/xmlenc#sha256";

const xmlChar* X(const char* t) { return reinterpret_cast<const xmlChar*>(t); }

// The secret's bytes are overwritten before the text is let go.
void Wymaz(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

// Runs the set-up once per process. If any step fails, gotowe stays false, and this call and every
// later one throw, since call_once does not run the lambda again.
void InicjujXmlsec() {
    static std::once_flag raz;
    static bool gotowe = false;
    std::call_once(raz, [] {
        xmlInitParser();
        if (xmlSecInit() < 0) return;
        // Failures reach the caller as reasons; xmlsec's own lines would only go to stderr.
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        if (xmlSecCheckVersion() != 1) return;
        if (xmlSecCryptoAppInit(nullptr) < 0) return;
        if (xmlSecCryptoInit() < 0) return;
        gotowe = true;
    });
    if (!gotowe) throw BladWykonania("Nie udało się przygotować biblioteki podpisu XML.");
}

struct Dokument {
    xmlDocPtr d = nullptr;
    ~Dokument() {
        if (d) xmlFreeDoc(d);
    }
};

// A document with any DTD, internal or external, is refused as nullptr, just like a text that does
// not parse.
xmlDocPtr Parsuj(const std::string& tekst) {
    // No network, no entities, no DTD: the text may come from a file the user picked.
    xmlDocPtr d = xmlReadMemory(tekst.data(), static_cast<int>(tekst.size()), "dokument.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (d && (d->intSubset || d->extSubset)) {
        xmlFreeDoc(d);
        return nullptr;
    }
    return d;
}

std::string Tekst(const xmlChar* t) { return t ? reinterpret_cast<const char*>(t) : ""; }

// xmlGetProp returns a copy that must be freed. A missing attribute gives an empty text.
std::string Atrybut(xmlNodePtr n, const char* nazwa) {
    xmlChar* t = xmlGetProp(n, X(nazwa));
    std::string w = Tekst(t);
    xmlFree(t);
    return w;
}

// Writes the XML declaration and the tree in UTF-8, and returns an empty text when nothing was
// written.
std::string ZapiszDokument(xmlDocPtr d) {
    xmlChar* bufor = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(d, &bufor, &n, "UTF-8");
    std::string w(reinterpret_cast<const char*>(bufor), n > 0 ? static_cast<size_t>(n) : 0);
    xmlFree(bufor);
    return w;
}

// Turns sixteen random bytes into 32 lowercase hex digits, high half first: the byte 163 becomes
// "a3". Throws when RAND_bytes fails.
std::string Losowy() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) throw BladWykonania("Brak liczb losowych dla identyfikatora podpisu.");
    static const char* hex = "0123456789abcdef";
    std::string w;
    for (unsigned char c : b) {
        w += hex[c >> 4];
        w += hex[c & 15];
    }
    return w;
}

// SigningTime: the local time of the program's clock with its offset from UTC, as the sample
// receipts carry it ("2018-07-02T10:02:23+02:00").
std::string CzasPodpisu() {
    const std::time_t t = std::chrono::system_clock::to_time_t(Teraz());
    std::tm tm{};
    localtime_r(&t, &tm);
    char bufor[40];
    std::strftime(bufor, sizeof bufor, "%Y-%m-%dT%H:%M:%S", &tm);
    const long przesuniecie = tm.tm_gmtoff;
    char strefa[40];
    std::snprintf(strefa, sizeof strefa, "%c%02ld:%02ld", przesuniecie < 0 ? '-' : '+', std::labs(przesuniecie) / 3600,
                  std::labs(przesuniecie) % 3600 / 60);
    return std::string(bufor) + strefa;
}

// Only the calendar date is kept. Returns "?" when the time is missing or cannot be read.
std::string DataCzasuASN1(const ASN1_TIME* t) {
    std::tm tm{};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return "?";
    return DataWyswietlana(Data::Z(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), ".");
}

// Uses RFC 2253 form with ESC_MSB cleared, so the UTF-8 bytes of non-ASCII letters stay as they
// are instead of being escaped.
std::string NazwaX509(const X509_NAME* n) {
    BIO* b = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(b, n, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* dane = nullptr;
    const long len = BIO_get_mem_data(b, &dane);
    std::string w(dane, len > 0 ? static_cast<size_t>(len) : 0);
    BIO_free(b);
    return w;
}

std::string DerCertyfikatu(X509* c) {
    unsigned char* der = nullptr;
    const int n = i2d_X509(c, &der);
    if (n <= 0) throw BladWykonania("Nie udało się zakodować certyfikatu.");
    std::string w(reinterpret_cast<char*>(der), static_cast<size_t>(n));
    OPENSSL_free(der);
    return w;
}

// A reason for a certificate that may not sign today.
std::string PowodWaznosci(X509* c) {
    // Measured against the program's clock, so tests that set the clock get the matching result.
    // X509_cmp_time is positive when the certificate's time is after now and negative when it is
    // before.
    const std::time_t teraz = std::chrono::system_clock::to_time_t(Teraz());
    std::time_t t = teraz;
    if (X509_cmp_time(X509_get0_notBefore(c), &t) > 0)
        return "Certyfikat jest ważny dopiero od " + DataCzasuASN1(X509_get0_notBefore(c)) + ".";
    if (X509_cmp_time(X509_get0_notAfter(c), &t) < 0)
        return "Certyfikat utracił ważność " + DataCzasuASN1(X509_get0_notAfter(c)) + ".";
    return "";
}

// Checks in order the key type, the match between key and certificate, and validity. Returns the
// first reason found, or "" when all pass.
std::string PowodKlucza(EVP_PKEY* k, X509* c) {
    if (EVP_PKEY_get_base_id(k) != EVP_PKEY_RSA) return "Klucz certyfikatu nie jest kluczem RSA.";
    if (X509_check_private_key(c, k) != 1) return "Klucz prywatny nie pasuje do certyfikatu.";
    return PowodWaznosci(c);
}

// Clears OpenSSL's error queue so a failure here leaves nothing for later calls to pick up. The
// result carries no key.
WynikKlucza Powod(std::string p) {
    ERR_clear_error();
    WynikKlucza w;
    w.cPowod = std::move(p);
    return w;
}

// The engine's own questions would wait on a terminal; every prompt is refused instead.
UI_METHOD* BezPytan() {
    static UI_METHOD* m = [] {
        UI_METHOD* u = UI_create_method("fiskano bez pytań");
        UI_method_set_reader(u, [](UI*, UI_STRING*) { return 0; });
        return u;
    }();
    return m;
}

} // namespace

// Owns the key, the certificate and, for a token, the engine. The engine is finished before it is
// freed, because it was initialised when it was stored.
struct KluczPodpisu::Wnetrze {
    EVP_PKEY* klucz = nullptr;
    X509* certyfikat = nullptr;
    ENGINE* silnik = nullptr;
    ~Wnetrze() {
        if (klucz) EVP_PKEY_free(klucz);
        if (certyfikat) X509_free(certyfikat);
        if (silnik) {
            ENGINE_finish(silnik);
            ENGINE_free(silnik);
        }
    }
};

KluczPodpisu::KluczPodpisu() : w_(std::make_unique<Wnetrze>()) {}
KluczPodpisu::~KluczPodpisu() = default;
// A moved-from key has a null w_, and Wlasciciel checks for that.
KluczPodpisu::KluczPodpisu(KluczPodpisu&&) noexcept = default;
KluczPodpisu& KluczPodpisu::operator=(KluczPodpisu&&) noexcept = default;

std::string KluczPodpisu::Wlasciciel() const {
    return w_ && w_->certyfikat ? NazwaX509(X509_get_subject_name(w_->certyfikat)) : "";
}

// Reads the file, checks the password against the MAC, unpacks the key and certificate, then
// checks them with PowodKlucza. Any failure gives a WynikKlucza that holds only a reason.
WynikKlucza KluczZPlikuPKCS12(const std::string& cPlik, const std::string& cHaslo) {
    std::optional<std::string> dane = CzytajPlik(cPlik);
    if (!dane) return Powod("Nie udało się odczytać pliku certyfikatu " + NazwaPliku(cPlik) + ".");
    const unsigned char* p = reinterpret_cast<const unsigned char*>(dane->data());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(dane->size()));
    if (!p12) return Powod("Plik " + NazwaPliku(cPlik) + " nie zawiera certyfikatu z kluczem (PKCS#12).");
    // Checking the MAC first gives a wrong password its own reason. A file with no MAC goes
    // straight on to PKCS12_parse.
    if (PKCS12_mac_present(p12) && PKCS12_verify_mac(p12, cHaslo.c_str(), static_cast<int>(cHaslo.size())) != 1) {
        PKCS12_free(p12);
        return Powod("Nieprawidłowe hasło do pliku certyfikatu.");
    }
    EVP_PKEY* klucz = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    const int ok = PKCS12_parse(p12, cHaslo.c_str(), &klucz, &cert, &ca);
    PKCS12_free(p12);
    // Any further certificates in the file are dropped; only the signer's certificate is used.
    if (ca) sk_X509_pop_free(ca, X509_free);
    WynikKlucza w;
    // The key and certificate go into the result before the checks, so on each early return the
    // discarded result's Wnetrze frees them.
    w.klucz.emplace();
    w.klucz->wnetrze().klucz = klucz;
    w.klucz->wnetrze().certyfikat = cert;
    if (ok != 1) return Powod("Nieprawidłowe hasło do pliku certyfikatu lub plik uszkodzony.");
    if (!klucz) return Powod("Plik certyfikatu nie zawiera klucza prywatnego.");
    if (!cert) return Powod("Plik nie zawiera certyfikatu do klucza prywatnego.");
    if (std::string powod = PowodKlucza(klucz, cert); !powod.empty()) return Powod(powod);
    ERR_clear_error();
    return w;
}

// Loads OpenSSL's engines and initialises pkcs11 with the module path. It then gives the engine
// the PIN, reads a certificate and the private key from the token, clears the PIN in the engine
// and checks the pair with PowodKlucza.
WynikKlucza KluczZTokenaPKCS11(const std::string& cModul, const std::string& cPin) {
    ENGINE_load_builtin_engines();
    ENGINE* e = ENGINE_by_id("pkcs11");
    if (!e) return Powod("Brak obsługi kart kryptograficznych (silnik pkcs11 biblioteki OpenSSL).");
    WynikKlucza w;
    w.klucz.emplace();
    KluczPodpisu::Wnetrze& k = w.klucz->wnetrze();
    // Until ENGINE_init succeeds, the engine is only freed here, not finished. Once it is stored
    // in k.silnik, the result's destructor finishes and frees it on every return.
    if (!ENGINE_ctrl_cmd_string(e, "MODULE_PATH", cModul.c_str(), 0) || !ENGINE_init(e)) {
        ENGINE_free(e);
        return Powod("Nie udało się załadować modułu karty " + cModul + ".");
    }
    k.silnik = e;
    if (!ENGINE_ctrl_cmd_string(e, "PIN", cPin.c_str(), 0)) return Powod("Karta nie przyjęła kodu PIN.");
    // This is the layout that LOAD_CERT_CTRL fills: a URI goes in and a certificate comes out. A
    // null cert means nothing matched.
    struct {
        const char* s_slot_cert_id;
        X509* cert;
    } parametry{"pkcs11:type=cert", nullptr};
    if (!ENGINE_ctrl_cmd(e, "LOAD_CERT_CTRL", 0, &parametry, nullptr, 0) || !parametry.cert)
        return Powod("Na karcie nie ma certyfikatu.");
    k.certyfikat = parametry.cert;
    // BezPytan refuses the engine's own prompts, so the PIN already given is the only one tried.
    k.klucz = ENGINE_load_private_key(e, "pkcs11:type=private", BezPytan(), nullptr);
    // The PIN goes from the engine as soon as the key is there.
    ENGINE_ctrl_cmd_string(e, "PIN", "", 0);
    if (!k.klucz) return Powod("Nie udało się zalogować do karty: nieprawidłowy PIN lub brak klucza prywatnego.");
    if (std::string powod = PowodKlucza(k.klucz, k.certyfikat); !powod.empty()) return Powod(powod);
    ERR_clear_error();
    return w;
}

// Returns the module path from the options file, trimmed. An empty path means no token, and the
// key then comes from a file.
std::string ModulPKCS11ZOpcji() { return ALLTRIM(MagazynUstawien(PlikOpcji()).Czytaj("Opcje", "ModulPKCS11", "")); }

// Asks for what the options choose: the token's PIN, or a PKCS#12 file and its password. Closing
// any dialog, or choosing an empty path, returns a result with lAnulowano set. The PIN or password
// is wiped once the key load is done.
WynikKlucza WybierzKluczPodpisu() {
    WynikKlucza anulowano;
    anulowano.lAnulowano = true;
    const std::string modul = ModulPKCS11ZOpcji();
    if (!modul.empty()) {
        std::optional<std::string> pin = DIALOGHASLA("Kod PIN karty z certyfikatem kwalifikowanym:", "Podpis kwalifikowany");
        if (!pin) return anulowano;
        WynikKlucza w = KluczZTokenaPKCS11(modul, *pin);
        Wymaz(*pin);
        return w;
    }
    OpisDialoguPliku opis;
    opis.tytul = "Wybór certyfikatu do podpisu";
    opis.domyslneRozszerzenie = "p12";
    opis.filtry = {{"Certyfikat z kluczem prywatnym (*.p12, *.pfx)", "*.p12 *.pfx"}, {"Wszystkie pliki (*.*)", "*"}};
    std::optional<std::string> plik = DIALOGOTWARCIA(opis);
    if (!plik || plik->empty()) return anulowano;
    std::optional<std::string> haslo =
        DIALOGHASLA("Hasło do pliku certyfikatu " + NazwaPliku(*plik) + ":", "Podpis kwalifikowany");
    if (!haslo) return anulowano;
    WynikKlucza w = KluczZPlikuPKCS12(*plik, *haslo);
    Wymaz(*haslo);
    return w;
}

namespace {

// With an empty text the element gets no text node. xmlNewTextChild escapes the text.
xmlNodePtr Dziecko(xmlNodePtr rodzic, xmlNsPtr ns, const char* nazwa, const std::string& tekst = "") {
    return xmlNewTextChild(rodzic, ns, X(nazwa), tekst.empty() ? nullptr : X(tekst.c_str()));
}

// xmlsec's key: a reference to the key and the certificate it writes into KeyInfo.
xmlSecKeyPtr KluczXmlsec(EVP_PKEY* pkey, X509* certyfikat) {
    // xmlsec adopts the key it is given, so an extra reference is taken first to keep the caller's
    // key alive. That reference is dropped again if the adoption fails.
    if (!EVP_PKEY_up_ref(pkey)) throw BladWykonania("Nie udało się użyć klucza.");
    xmlSecKeyDataPtr dane = xmlSecOpenSSLEvpKeyAdopt(pkey);
    if (!dane) {
        EVP_PKEY_free(pkey);
        throw BladWykonania("Biblioteka podpisu nie przyjęła klucza.");
    }
    xmlSecKeyPtr w = xmlSecKeyCreate();
    if (!w || xmlSecKeySetValue(w, dane) < 0) {
        xmlSecKeyDataDestroy(dane);
        if (w) xmlSecKeyDestroy(w);
        throw BladWykonania("Biblioteka podpisu nie przyjęła klucza.");
    }
    xmlSecKeyDataPtr x509 = xmlSecKeyEnsureData(w, xmlSecOpenSSLKeyDataX509Id);
    // Two copies are made because xmlsec adopts each one: one becomes the key's own certificate,
    // the other goes into the list written into X509Certificate.
    X509* c1 = X509_dup(certyfikat);
    X509* c2 = X509_dup(certyfikat);
    if (!x509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, c1) < 0 || xmlSecOpenSSLKeyDataX509AdoptCert(x509, c2) < 0) {
        xmlSecKeyDestroy(w);
        throw BladWykonania("Biblioteka podpisu nie przyjęła certyfikatu.");
    }
    return w;
}

// A key held by a token has no private part that xmlsec could see, so xmlsec takes it for a
// public key and refuses to sign. The signature is then made in two steps: xmlsec computes the
// references and the structure with a throwaway key of the process, and the token signs the
// canonical SignedInfo, whose value replaces the throwaway one.
EVP_PKEY* KluczZastepczy() {
    // Generated once per process. A failed generation leaves the static null, so every later call
    // throws.
    static EVP_PKEY* k = EVP_RSA_gen(2048);
    if (!k) throw BladWykonania("Nie udało się przygotować podpisu.");
    return k;
}

// True when n is korzen or one of its ancestors.
bool CzyWPoddrzewie(xmlNodePtr n, xmlNodePtr korzen) {
    for (; n; n = n->parent)
        if (n == korzen) return true;
    return false;
}

std::string KanonicznySignedInfo(xmlDocPtr d, xmlNodePtr signedInfo) {
    // A namespace declaration or attribute is kept when its parent element lies in SignedInfo; any
    // other node is kept when it lies there itself. The output is therefore the SignedInfo subtree
    // alone.
    auto widoczny = [](void* dane, xmlNodePtr wezel, xmlNodePtr rodzic) -> int {
        auto* korzen = static_cast<xmlNodePtr>(dane);
        if (wezel && wezel->type == XML_NAMESPACE_DECL) return CzyWPoddrzewie(rodzic, korzen);
        if (wezel && wezel->type == XML_ATTRIBUTE_NODE) return CzyWPoddrzewie(rodzic, korzen);
        return CzyWPoddrzewie(wezel, korzen);
    };
    xmlOutputBufferPtr bufor = xmlAllocOutputBuffer(nullptr);
    // Uses inclusive C14N 1.0 with comments, the method the template sets for SignedInfo, so the
    // bytes signed here are the ones a verifier digests.
    const int r = xmlC14NExecute(d, widoczny, signedInfo, XML_C14N_1_0, nullptr, 1, bufor);
    std::string w;
    if (r >= 0) {
        const xmlChar* t = xmlOutputBufferGetContent(bufor);
        w.assign(reinterpret_cast<const char*>(t), xmlOutputBufferGetSize(bufor));
    }
    xmlOutputBufferClose(bufor);
    if (r < 0) throw BladWykonania("Nie udało się przygotować danych do podpisu.");
    return w;
}

// Needs the structure that xmlSecDSigCtxSign has filled, because SignedInfo must already hold the
// final digests. It signs SHA-256 over the canonical SignedInfo with the token's key and writes
// the Base64 value into SignatureValue, replacing the throwaway key's value.
void PodpiszSignedInfoKluczem(xmlDocPtr d, xmlNodePtr podpis, EVP_PKEY* pkey) {
    xmlNodePtr signedInfo = xmlSecFindChild(podpis, xmlSecNodeSignedInfo, xmlSecDSigNs);
    xmlNodePtr wartosc = xmlSecFindChild(podpis, xmlSecNodeSignatureValue, xmlSecDSigNs);
    if (!signedInfo || !wartosc) throw BladWykonania("Niepełny podpis.");
    const std::string dane = KanonicznySignedInfo(d, signedInfo);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    size_t n = 0;
    std::string sygnatura;
    // The first DigestSignFinal only asks for the size. The second writes the signature and may
    // return a smaller n, hence the second resize.
    bool ok = md && EVP_DigestSignInit(md, nullptr, EVP_sha256(), nullptr, pkey) == 1 &&
              EVP_DigestSignUpdate(md, dane.data(), dane.size()) == 1 && EVP_DigestSignFinal(md, nullptr, &n) == 1;
    if (ok) {
        sygnatura.resize(n);
        ok = EVP_DigestSignFinal(md, reinterpret_cast<unsigned char*>(sygnatura.data()), &n) == 1;
        sygnatura.resize(n);
    }
    EVP_MD_CTX_free(md);
    if (!ok) {
        ERR_clear_error();
        throw BladWykonania("Karta nie złożyła podpisu.");
    }
    xmlNodeSetContent(wartosc, X(Base64Koduj(sygnatura).c_str()));
}

} // namespace

// Builds an enveloping XAdES signature in a new document. Its ds:Signature root has a SignedInfo
// that references two things: the Object with Id o-id-1, which holds the whole input document, and
// the xades SignedProperties. It also has a KeyInfo with the certificate, and uses RSA-SHA256 over
// both references. Every Id is built from one random id, as in id-<id>, value-id-<id> and
// xades-id-<id>. Any failure throws BladWykonania.
std::string PodpiszXades(const std::string& cDokument, const KluczPodpisu& klucz) {
    InicjujXmlsec();
    Dokument zrodlo;
    zrodlo.d = Parsuj(cDokument);
    if (!zrodlo.d || !xmlDocGetRootElement(zrodlo.d)) throw BladWykonania("Dokument do podpisu nie jest poprawnym XML.");

    const std::string id = Losowy();
    Dokument wynik;
    wynik.d = xmlNewDoc(X("1.0"));
    xmlNodePtr podpis = xmlSecTmplSignatureCreateNsPref(wynik.d, xmlSecTransformInclC14NWithCommentsId,
                                                        xmlSecTransformRsaSha256Id, X(("id-" + id).c_str()), X("ds"));
    if (!podpis) throw BladWykonania("Nie udało się utworzyć podpisu.");
    xmlDocSetRootElement(wynik.d, podpis);
    xmlNsPtr ds = xmlSearchNsByHref(wynik.d, podpis, X(kNsDs));

    // The first reference fixes the URI #o-id-1 that SprawdzPodpisXades requires. Its Id, r-id-1,
    // is what DataObjectFormat points at.
    xmlNodePtr ref1 = xmlSecTmplSignatureAddReference(podpis, xmlSecTransformSha256Id, X("r-id-1"), X("#o-id-1"), X(kTypObiektu));
    xmlNodePtr ref2 = xmlSecTmplSignatureAddReference(podpis, xmlSecTransformSha256Id, nullptr,
                                                      X(("#xades-id-" + id).c_str()), X(kTypWlasciwosci));
    if (!ref1 || !ref2 || !xmlSecTmplReferenceAddTransform(ref1, xmlSecTransformInclC14NId) ||
        !xmlSecTmplReferenceAddTransform(ref2, xmlSecTransformInclC14NWithCommentsId))
        throw BladWykonania("Nie udało się utworzyć odwołań podpisu.");
    if (xmlNodePtr wartosc = xmlSecFindChild(podpis, xmlSecNodeSignatureValue, xmlSecDSigNs))
        xmlSetProp(wartosc, X("Id"), X(("value-id-" + id).c_str()));
    xmlNodePtr info = xmlSecTmplSignatureEnsureKeyInfo(podpis, nullptr);
    xmlNodePtr x509 = info ? xmlSecTmplKeyInfoAddX509Data(info) : nullptr;
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509)) throw BladWykonania("Nie udało się utworzyć KeyInfo.");

    // The qualifying properties: when and with which certificate.
    X509* cert = klucz.wnetrze().certyfikat;
    xmlNodePtr obiekt = xmlSecTmplSignatureAddObject(podpis, nullptr, nullptr, nullptr);
    xmlNodePtr kwal = xmlNewChild(obiekt, nullptr, X("QualifyingProperties"), nullptr);
    xmlNsPtr xades = xmlNewNs(kwal, X(kNsXades), X("xades"));
    xmlSetNs(kwal, xades);
    // Target points at the Signature's own Id, "#id-" followed by the same random id.
    xmlSetProp(kwal, X("Target"), X(("#id-" + id).c_str()));
    xmlNodePtr wlasc = Dziecko(kwal, xades, "SignedProperties");
    xmlSetProp(wlasc, X("Id"), X(("xades-id-" + id).c_str()));
    xmlNodePtr ssp = Dziecko(wlasc, xades, "SignedSignatureProperties");
    Dziecko(ssp, xades, "SigningTime", CzasPodpisu());
    xmlNodePtr certNode = Dziecko(Dziecko(ssp, xades, "SigningCertificate"), xades, "Cert");
    xmlNodePtr skrot = Dziecko(certNode, xades, "CertDigest");
    xmlSetProp(Dziecko(skrot, ds, "DigestMethod"), X("Algorithm"), X(kSha256));
    // DigestValue is the Base64 of Skrot over the certificate's DER bytes.
    Dziecko(skrot, ds, "DigestValue", Base64Koduj(Skrot(DerCertyfikatu(cert))));
    xmlNodePtr wydawca = Dziecko(certNode, xades, "IssuerSerial");
    Dziecko(wydawca, ds, "X509IssuerName", NazwaX509(X509_get_issuer_name(cert)));
    // The serial goes in as a decimal number, or "0" when the conversion fails.
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
    char* numer = bn ? BN_bn2dec(bn) : nullptr;
    Dziecko(wydawca, ds, "X509SerialNumber", numer ? numer : "0");
    OPENSSL_free(numer);
    BN_free(bn);
    xmlNodePtr format = Dziecko(Dziecko(wlasc, xades, "SignedDataObjectProperties"), xades, "DataObjectFormat");
    xmlSetProp(format, X("ObjectReference"), X("#r-id-1"));
    Dziecko(format, xades, "MimeType", "text/xml");

    // The document itself, whole, in the second object.
    xmlNodePtr dokument = xmlSecTmplSignatureAddObject(podpis, X("o-id-1"), nullptr, nullptr);
    // Makes a deep copy of the root in the result document. xmlReconciliateNs then declares,
    // within the new tree, each namespace the copy uses.
    xmlNodePtr kopia = xmlDocCopyNode(xmlDocGetRootElement(zrodlo.d), wynik.d, 1);
    if (!dokument || !kopia) throw BladWykonania("Nie udało się umieścić dokumentu w podpisie.");
    xmlAddChild(dokument, kopia);
    xmlReconciliateNs(wynik.d, kopia);

    // Registers every Id attribute as an XML ID so the "#..." reference URIs resolve. This must
    // come after the last Id set above.
    const xmlChar* idy[] = {X("Id"), nullptr};
    xmlSecAddIDs(wynik.d, podpis, idy);

    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) throw BladWykonania("Nie udało się przygotować podpisu.");
    const KluczPodpisu::Wnetrze& k = klucz.wnetrze();
    const bool zTokena = k.silnik != nullptr;
    // The context owns signKey and destroys it along with itself. For a token, the throwaway key
    // signs first, and PodpiszSignedInfoKluczem then replaces the value.
    ctx->signKey = KluczXmlsec(zTokena ? KluczZastepczy() : k.klucz, k.certyfikat);
    const int r = xmlSecDSigCtxSign(ctx, podpis);
    xmlSecDSigCtxDestroy(ctx);
    if (r < 0) {
        ERR_clear_error();
        throw BladWykonania("Biblioteka podpisu nie złożyła podpisu.");
    }
    if (zTokena) PodpiszSignedInfoKluczem(wynik.d, podpis, k.klucz);
    return ZapiszDokument(wynik.d);
}

// Parses the text, rebuilds the verifying key from the certificate carried in X509Certificate and
// verifies with xmlsec. It then requires both the document's Object and the signed properties to
// be among the verified references. Each out pointer may be null. On failure cBlad gets the reason
// and false is returned; cDokument and cCzasPodpisu are written only on success.
bool SprawdzPodpisXades(const std::string& cPodpisany, std::string* cBlad, std::string* cDokument, std::string* cCzasPodpisu) {
    auto blad = [&](const std::string& t) {
        if (cBlad) *cBlad = t;
        ERR_clear_error();
        return false;
    };
    InicjujXmlsec();
    Dokument d;
    d.d = Parsuj(cPodpisany);
    xmlNodePtr podpis = d.d ? xmlDocGetRootElement(d.d) : nullptr;
    if (!podpis || !xmlSecCheckNodeName(podpis, xmlSecNodeSignature, xmlSecDSigNs)) return blad("Brak elementu ds:Signature.");
    const xmlChar* idy[] = {X("Id"), nullptr};
    xmlSecAddIDs(d.d, podpis, idy);

    xmlNodePtr certNode = xmlSecFindNode(podpis, xmlSecNodeX509Certificate, xmlSecDSigNs);
    if (!certNode) return blad("Brak certyfikatu w podpisie.");
    xmlChar* b64 = xmlNodeGetContent(certNode);
    // Line breaks and spaces inside the Base64 are dropped before decoding.
    std::string czysty;
    for (char c : Tekst(b64))
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') czysty += c;
    xmlFree(b64);
    std::optional<std::string> der = Base64Dekoduj(czysty);
    if (!der) return blad("Certyfikat podpisu nie jest w Base64.");
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der->data());
    X509* cert = d2i_X509(nullptr, &p, static_cast<long>(der->size()));
    if (!cert) return blad("Nieczytelny certyfikat podpisu.");
    // X509_get_pubkey returns a new reference, which xmlsec adopts, so the certificate can be
    // freed straight away.
    xmlSecKeyDataPtr dane = xmlSecOpenSSLEvpKeyAdopt(X509_get_pubkey(cert));
    X509_free(cert);
    xmlSecKeyPtr klucz = xmlSecKeyCreate();
    if (!dane || !klucz || xmlSecKeySetValue(klucz, dane) < 0) {
        if (klucz) xmlSecKeyDestroy(klucz);
        return blad("Nieczytelny klucz certyfikatu podpisu.");
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // Setting signKey makes xmlsec verify with this key rather than look one up.
    ctx->signKey = klucz;
    const int r = xmlSecDSigCtxVerify(ctx, podpis);
    // A successful call is not enough on its own; the context's status must also say the signature
    // matched.
    const bool ok = r >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    // Both references must be there: the document's object and the signed properties.
    bool obiekt = false, wlasciwosci = false;
    for (xmlSecSize i = 0; ok && i < xmlSecPtrListGetSize(&ctx->signedInfoReferences); ++i) {
        auto* ref = static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetItem(&ctx->signedInfoReferences, i));
        if (!ref || ref->status != xmlSecDSigStatusSucceeded) continue;
        // A reference counts only if it verified. The document's reference needs both the object
        // type and the URI #o-id-1; the properties' reference needs only the type.
        if (Tekst(ref->type) == kTypObiektu && Tekst(ref->uri) == "#o-id-1") obiekt = true;
        if (Tekst(ref->type) == kTypWlasciwosci) wlasciwosci = true;
    }
    xmlSecDSigCtxDestroy(ctx);
    if (!ok) return blad("Podpis nie zgadza się z dokumentem.");
    if (!obiekt || !wlasciwosci) return blad("Podpis nie obejmuje dokumentu i właściwości podpisu.");

    if (cCzasPodpisu) {
        // Takes the first SigningTime under the signature, or "" when there is none.
        xmlNodePtr czas = xmlSecFindNode(podpis, X("SigningTime"), X(kNsXades));
        xmlChar* t = czas ? xmlNodeGetContent(czas) : nullptr;
        *cCzasPodpisu = Tekst(t);
        xmlFree(t);
    }
    if (cDokument) {
        cDokument->clear();
        // Returns the first element inside the Object with Id o-id-1, dumped without indentation.
        // Text and other nodes around it are skipped.
        for (xmlNodePtr o = podpis->children; o; o = o->next) {
            if (!xmlSecCheckNodeName(o, xmlSecNodeObject, xmlSecDSigNs) || Atrybut(o, "Id") != "o-id-1")
                continue;
            for (xmlNodePtr e = o->children; e; e = e->next) {
                if (e->type != XML_ELEMENT_NODE) continue;
                xmlBufferPtr bufor = xmlBufferCreate();
                xmlNodeDump(bufor, d.d, e, 0, 0);
                *cDokument = Tekst(xmlBufferContent(bufor));
                xmlBufferFree(bufor);
                break;
            }
        }
    }
    return true;
}

// Only "qualified" signs; any other value sets cBlad_ and returns "". Cancelling also returns ""
// but leaves cBlad_ empty, which tells a cancel apart from a failure. On success the signed XML is
// returned as Base64, and a BladWykonania from PodpiszXades passes on to the caller.
std::string XMLDOCUMENT::SignWithXades(const std::string& cRodzaj) {
    cBlad_.clear();
    if (cRodzaj != "qualified") {
        cBlad_ = "Podpis profilem zaufanym nie jest dostępny w programie.";
        return "";
    }
    WynikKlucza k = WybierzKluczPodpisu();
    if (k.lAnulowano) return "";
    if (!k.klucz || !k.cPowod.empty()) {
        cBlad_ = k.cPowod.empty() ? "Nie wybrano klucza do podpisu." : k.cPowod;
        return "";
    }
    return Base64Koduj(PodpiszXades(save(), *k.klucz));
}
