/*
 * Runs an HTTPS SOAP server on a loopback port for tests, with a certificate authority made at
 * start and written to a PEM file the client can trust. Tests queue prepared answers through the
 * queuing methods before the client calls; a server thread takes one connection at a time, records
 * its request and answers with the next queued entry. Stan is shared by the test thread and the
 * server thread, and its mutex guards the queue and the records. On destruction the thread is
 * stopped and joined, and requests that found no answer, or answers never used, are reported as
 * test failures.
 */
#include "platform/testing/BramkaTestowa.h"

#include "platform/xml/Xml.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* NS_BRAMKI = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

// These hold their OpenSSL object and free it when Stan is destroyed, also when the constructor
// throws after making it.
struct Klucz {
    EVP_PKEY* k = nullptr;
    ~Klucz() { EVP_PKEY_free(k); }
};
struct Certyfikat {
    X509* c = nullptr;
    ~Certyfikat() { X509_free(c); }
};

// Adds one extension given in OpenSSL's configuration syntax; the context names wystawca as
// issuer, from which the authority key identifier is read.
void Rozszerzenie(X509* cert, X509* wystawca, int nid, const char* wartosc) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, wystawca, cert, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, wartosc);
    if (!e) throw std::runtime_error("rozszerzenie certyfikatu");
    X509_add_ext(cert, e, -1);
    X509_EXTENSION_free(e);
}

// A certificate for cNazwa, signed by the authority (or by itself when it is the authority).
X509* Wystaw(EVP_PKEY* klucz, const std::string& cNazwa, X509* wystawca, EVP_PKEY* kluczWystawcy, bool lCA,
             const std::string& cSan, long nSeria) {
    X509* c = X509_new();
    // Version value 2 means an X.509 v3 certificate, which can carry extensions; it is valid from
    // one hour back to three days ahead of now.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), nSeria);
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 3L * 24 * 3600);
    X509_set_pubkey(c, klucz);
    X509_NAME* n = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cNazwa.c_str()), -1, -1, 0);
    // Without a wystawca the certificate is self-signed: its issuer is its own subject, and
    // kluczWystawcy is expected to be its own key.
    X509_set_issuer_name(c, wystawca ? X509_get_subject_name(wystawca) : n);
    X509* kto = wystawca ? wystawca : c;
    if (lCA) {
        Rozszerzenie(c, kto, NID_basic_constraints, "critical,CA:TRUE");
        Rozszerzenie(c, kto, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        Rozszerzenie(c, kto, NID_basic_constraints, "critical,CA:FALSE");
        Rozszerzenie(c, kto, NID_key_usage, "critical,digitalSignature");
        Rozszerzenie(c, kto, NID_ext_key_usage, "serverAuth");
        // The server certificate carries serverAuth and the subject alternative names that a
        // client checks the host against.
        Rozszerzenie(c, kto, NID_subject_alt_name, cSan.c_str());
    }
    Rozszerzenie(c, kto, NID_subject_key_identifier, "hash");
    Rozszerzenie(c, kto, NID_authority_key_identifier, "keyid:always");
    X509_sign(c, kluczWystawcy, EVP_sha256());
    return c;
}

SSL_CTX* Kontekst(X509* cert, EVP_PKEY* klucz) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    // Clients offering only TLS versions below 1.2 are refused.
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, klucz);
    return ctx;
}

std::string TekstStatusu(int n) {
    switch (n) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

std::string Http(int nKod, const std::string& cTyp, const std::string& cTresc) {
    // Connection: close matches the server, which answers one request per accepted connection.
    return "HTTP/1.1 " + std::to_string(nKod) + " " + TekstStatusu(nKod) + "\r\nContent-Type: " + cTyp +
           "\r\nContent-Length: " + std::to_string(cTresc.size()) + "\r\nConnection: close\r\n\r\n" + cTresc;
}

std::string Koperta(const std::string& cCialo) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"") + NS_SOAP +
           "\"><soapenv:Body>" + cCialo + "</soapenv:Body></soapenv:Envelope>";
}

std::string Fault(const std::string& cOpis) {
    return Koperta("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>" + TekstXML(cOpis) +
                   "</faultstring></soapenv:Fault>");
}

std::string MalymiLiterami(std::string t) {
    // ASCII only, so header names can be found case-insensitively while every offset stays the
    // same.
    for (char& z : t)
        if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
    return t;
}

} // namespace

struct BramkaTestowa::Stan {
    Klucz kluczCA, kluczSerwera;
    // inny is signed by the same authority but names inny.example, so a client that checks the
    // host name must refuse it.
    Certyfikat ca, serwer, inny;
    SSL_CTX* ctx = nullptr;
    // Presents inny, for a connection that meets InnaNazwa at the front of the queue.
    SSL_CTX* ctxInny = nullptr;
    std::string cKatalog;
    std::string cPlikCA;
    int gniazdo = -1;
    int port = 0;
    // Set by the destructor; the serving and waiting loops poll every 50 ms, so they notice it
    // within about that long.
    std::atomic<bool> lStop{false};
    std::thread watek;
    // Guards kolejka, zadania and nieoczekiwane, which both the test thread and the server thread
    // touch.
    mutable std::mutex m;
    // Prepared answers, taken from the front, one per connection.
    std::deque<OdpowiedzBramki> kolejka;
    std::vector<ZadanieBramki> zadania;
    // Action and path of each request that arrived with no answer queued.
    std::vector<std::string> nieoczekiwane;

    void Sluz();
    void Obsluz(int klient);
    bool Czytaj(SSL* ssl, int fd, ZadanieBramki& z);
    void Czekaj(int fd, int nMs);
};

void BramkaTestowa::Stan::Czekaj(int fd, int nMs) {
    // Until the client gives up (closes) or the gateway stops.
    auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs);
    while (!lStop && std::chrono::steady_clock::now() < koniec) {
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, 50);
        if (r > 0) {
            char b[256];
            // A peek of zero or an error means the client closed or failed and ends the wait;
            // otherwise the pending bytes are read raw off the socket and dropped, so poll stops
            // reporting them.
            if (recv(fd, b, sizeof b, MSG_PEEK | MSG_DONTWAIT) <= 0) return;
            // data after the request: read and ignore
            if (recv(fd, b, sizeof b, MSG_DONTWAIT) <= 0) return;
        }
    }
}

bool BramkaTestowa::Stan::Czytaj(SSL* ssl, int fd, ZadanieBramki& z) {
    std::string cDane;
    char b[16384];
    size_t nKoniecNaglowkow = std::string::npos;
    size_t nDlugosc = 0;
    bool lKontynuuj = false;
    while (true) {
        // Headers are parsed once, when the blank line ending them first shows up in the buffer.
        if (nKoniecNaglowkow == std::string::npos) {
            nKoniecNaglowkow = cDane.find("\r\n\r\n");
            if (nKoniecNaglowkow != std::string::npos) {
                std::string cNaglowki = MalymiLiterami(cDane.substr(0, nKoniecNaglowkow));
                auto linia = cDane.substr(0, cDane.find("\r\n"));
                auto s1 = linia.find(' '), s2 = linia.rfind(' ');
                // The path lies between the first and the last space of the request line: POST
                // /uslugi HTTP/1.1 gives /uslugi.
                if (s1 != std::string::npos && s2 > s1) z.cSciezka = linia.substr(s1 + 1, s2 - s1 - 1);
                auto p = cNaglowki.find("\r\ncontent-length:");
                // 17 is the length of the CRLF plus content-length:, so the number starts right
                // after the colon; without this header the body length stays 0.
                if (p != std::string::npos) nDlugosc = std::stoul(cNaglowki.substr(p + 17));
                auto a = cNaglowki.find("\r\nsoapaction:");
                if (a != std::string::npos) {
                    // The value is cut from the original-case buffer, whose offsets match the
                    // lowercased copy: SOAPAction: "urn:sendDocument" yields urn:sendDocument once
                    // blanks and quotes are stripped.
                    std::string cAkcja = cDane.substr(a + 13, cDane.find("\r\n", a + 2) - a - 13);
                    while (!cAkcja.empty() && (cAkcja.front() == ' ' || cAkcja.front() == '"')) cAkcja.erase(0, 1);
                    while (!cAkcja.empty() && (cAkcja.back() == ' ' || cAkcja.back() == '"')) cAkcja.pop_back();
                    z.cAkcja = cAkcja;
                }
                lKontynuuj = cNaglowki.find("expect: 100-continue") != std::string::npos;
                // A client that waits for 100 Continue would otherwise hold back its body.
                if (lKontynuuj) {
                    const char* c = "HTTP/1.1 100 Continue\r\n\r\n";
                    SSL_write(ssl, c, static_cast<int>(strlen(c)));
                }
            }
        }
        // Done once the buffer holds the headers, the blank line and nDlugosc body bytes; bytes
        // beyond that are left out of the body.
        if (nKoniecNaglowkow != std::string::npos && cDane.size() >= nKoniecNaglowkow + 4 + nDlugosc) {
            z.cTresc = cDane.substr(nKoniecNaglowkow + 4, nDlugosc);
            return true;
        }
        int n = SSL_read(ssl, b, sizeof b);
        // End of stream, an error or the socket's receive timeout before the request is complete
        // gives false.
        if (n <= 0) return false;
        cDane.append(b, static_cast<size_t>(n));
    }
}

void BramkaTestowa::Stan::Obsluz(int klient) {
    timeval t{5, 0};
    // Five-second send and receive timeouts keep a stalled client from holding the only server
    // thread for longer.
    setsockopt(klient, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    setsockopt(klient, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
    bool lInny = false;
    {
        std::lock_guard<std::mutex> l(m);
        // InnaNazwa has to be taken before the handshake, because the certificate shown is fixed
        // when the SSL object is made from a context.
        if (!kolejka.empty() && kolejka.front().rodzaj == OdpowiedzBramki::Rodzaj::InnaNazwa) {
            kolejka.pop_front();
            lInny = true;
        }
    }
    SSL* ssl = SSL_new(lInny ? ctxInny : ctx);
    SSL_set_fd(ssl, klient);
    // With the other certificate the connection is dropped right after the handshake attempt, so
    // no request is recorded and no further answer is used.
    if (SSL_accept(ssl) != 1 || lInny) {
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    ZadanieBramki z;
    if (!Czytaj(ssl, klient, z)) {
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    OdpowiedzBramki o;
    bool lJest = false;
    {
        std::lock_guard<std::mutex> l(m);
        zadania.push_back(z);
        if (!kolejka.empty()) {
            o = kolejka.front();
            kolejka.pop_front();
            lJest = true;
        } else {
            // With nothing queued, the request is kept for the destructor to report, and the
            // client gets a SOAP fault.
            nieoczekiwane.push_back(z.cAkcja + " " + z.cSciezka);
        }
    }
    std::string cOdp;
    if (!lJest) {
        cOdp = Http(500, "text/xml; charset=utf-8", Fault("Nieprzewidziane żądanie bramki testowej"));
    } else {
        // The operation is the action without a leading urn:; urn:requestUPO is answered by a
        // requestUPOResponse element carrying upo, other operations carry refId when it is set.
        std::string cOperacja = z.cAkcja.rfind("urn:", 0) == 0 ? z.cAkcja.substr(4) : z.cAkcja;
        using R = OdpowiedzBramki::Rodzaj;
        switch (o.rodzaj) {
        case R::Odpowiedz: {
            std::string c = "<" + cOperacja + "Response xmlns=\"" + NS_BRAMKI + "\">";
            if (cOperacja == "requestUPO") {
                if (!o.cUpo.empty()) c += "<upo>" + TekstXML(o.cUpo) + "</upo>";
            } else if (!o.cRefId.empty()) {
                c += "<refId>" + TekstXML(o.cRefId) + "</refId>";
            }
            c += "<status>" + std::to_string(o.nStatus) + "</status><statusOpis>" + TekstXML(o.cOpis) + "</statusOpis></" +
                 cOperacja + "Response>";
            cOdp = Http(200, "text/xml; charset=utf-8", Koperta(c));
            break;
        }
        case R::BladHttp:
            cOdp = Http(o.nHttp, "text/html", "<html><body>Blad " + std::to_string(o.nHttp) + "</body></html>");
            break;
        case R::BladSoap: cOdp = Http(500, "text/xml; charset=utf-8", Fault(o.cOpis)); break;
        case R::Tresc: cOdp = Http(200, "text/xml; charset=utf-8", o.cTresc); break;
        // Keeps the connection open and unanswered for up to 30 s, or until the client closes or
        // the gateway stops.
        case R::Cisza: Czekaj(klient, 30000); break;
        case R::Zerwanie:
        // Zerwanie writes nothing, so the connection closes without an answer after the request
        // was read.
        case R::InnaNazwa: break;
        }
    }
    if (!cOdp.empty()) {
        SSL_write(ssl, cOdp.data(), static_cast<int>(cOdp.size()));
        // The TLS close alert follows only a written answer; silent and dropped connections end
        // without it.
        SSL_shutdown(ssl);
    }
    ERR_clear_error();
    SSL_free(ssl);
}

void BramkaTestowa::Stan::Sluz() {
    // One connection at a time: the next accept waits until Obsluz returns, so a Cisza answer
    // holds back later clients.
    while (!lStop) {
        pollfd p{gniazdo, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        int klient = accept(gniazdo, nullptr, nullptr);
        if (klient < 0) continue;
        Obsluz(klient);
        close(klient);
    }
}

BramkaTestowa::BramkaTestowa() : s_(std::make_unique<Stan>()) {
    // A client that gives up mid-answer must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    s_->kluczCA.k = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    // Both server certificates share this key; only the name they carry differs.
    s_->kluczSerwera.k = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (!s_->kluczCA.k || !s_->kluczSerwera.k) throw std::runtime_error("klucze bramki testowej");
    s_->ca.c = Wystaw(s_->kluczCA.k, "Bramka testowa CA", nullptr, s_->kluczCA.k, true, "", 1);
    s_->serwer.c = Wystaw(s_->kluczSerwera.k, "127.0.0.1", s_->ca.c, s_->kluczCA.k, false,
                          "IP:127.0.0.1,DNS:localhost", 2);
    s_->inny.c = Wystaw(s_->kluczSerwera.k, "inny.example", s_->ca.c, s_->kluczCA.k, false, "DNS:inny.example", 3);
    s_->ctx = Kontekst(s_->serwer.c, s_->kluczSerwera.k);
    s_->ctxInny = Kontekst(s_->inny.c, s_->kluczSerwera.k);

    // mkdtemp makes a fresh folder for each gateway, so separate test programs never share the CA
    // file.
    char wzor[] = "/tmp/fiskano-bramka-XXXXXX";
    if (!mkdtemp(wzor)) throw std::runtime_error("katalog bramki testowej");
    s_->cKatalog = wzor;
    s_->cPlikCA = s_->cKatalog + "/bramka-ca.pem";
    FILE* f = fopen(s_->cPlikCA.c_str(), "w");
    if (!f) throw std::runtime_error("plik CA bramki testowej");
    PEM_write_X509(f, s_->ca.c);
    fclose(f);

    s_->gniazdo = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int jeden = 1;
    setsockopt(s_->gniazdo, SOL_SOCKET, SO_REUSEADDR, &jeden, sizeof jeden);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, read back below with getsockname.
    a.sin_port = 0;
    if (bind(s_->gniazdo, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s_->gniazdo, 8) != 0)
        throw std::runtime_error("gniazdo bramki testowej");
    socklen_t d = sizeof a;
    getsockname(s_->gniazdo, reinterpret_cast<sockaddr*>(&a), &d);
    s_->port = ntohs(a.sin_port);
    // Started last, once every field is ready; the raw pointer stays valid because the destructor
    // joins the thread before Stan is destroyed.
    s_->watek = std::thread([s = s_.get()] { s->Sluz(); });
}

BramkaTestowa::~BramkaTestowa() {
    s_->lStop = true;
    // Joined before the contexts and files are freed, since the thread may be mid-connection;
    // after the join the lists are read without the lock.
    if (s_->watek.joinable()) s_->watek.join();
    close(s_->gniazdo);
    SSL_CTX_free(s_->ctx);
    SSL_CTX_free(s_->ctxInny);
    ::unlink(s_->cPlikCA.c_str());
    ::rmdir(s_->cKatalog.c_str());
    for (const auto& n : s_->nieoczekiwane) ADD_FAILURE() << "Nieprzewidziane żądanie bramki testowej: " << n;
    // Answers left in the queue mean the client made fewer calls than the test prepared.
    if (!s_->kolejka.empty())
        ADD_FAILURE() << "Przygotowane odpowiedzi bramki, o które nikt nie zapytał: " << s_->kolejka.size();
}

std::string BramkaTestowa::Adres(const std::string& cSciezka) const {
    return "https://127.0.0.1:" + std::to_string(s_->port) + cSciezka;
}

std::string BramkaTestowa::PlikCA() const { return s_->cPlikCA; }
int BramkaTestowa::Port() const { return s_->port; }

void BramkaTestowa::Kolejkuj(OdpowiedzBramki o) {
    std::lock_guard<std::mutex> l(s_->m);
    // Callable while the server runs; the lock keeps this push apart from the pops in Obsluz.
    s_->kolejka.push_back(std::move(o));
}

void BramkaTestowa::Przyjmij(const std::string& cRefId, int nStatus, const std::string& cOpis) {
    // Leaves rodzaj at its default and sets refId, which the answer carries for any operation but
    // requestUPO.
    OdpowiedzBramki o;
    o.cRefId = cRefId;
    o.nStatus = nStatus;
    o.cOpis = cOpis;
    Kolejkuj(o);
}

void BramkaTestowa::Odrzuc(int nStatus, const std::string& cOpis) {
    // Sets no refId, so the answer carries only status and statusOpis.
    OdpowiedzBramki o;
    o.nStatus = nStatus;
    o.cOpis = cOpis;
    Kolejkuj(o);
}

void BramkaTestowa::Status(int nStatus, const std::string& cOpis, const std::string& cUpo) {
    OdpowiedzBramki o;
    o.nStatus = nStatus;
    o.cOpis = cOpis;
    // The UPO text goes out only when the request's operation is requestUPO.
    o.cUpo = cUpo;
    Kolejkuj(o);
}

// nHttp is the status sent as is; codes without a known reason phrase get Error.
void BramkaTestowa::BladHttp(int nHttp) {
    OdpowiedzBramki o;
    o.rodzaj = OdpowiedzBramki::Rodzaj::BladHttp;
    o.nHttp = nHttp;
    Kolejkuj(o);
}

void BramkaTestowa::BladSoap(const std::string& cOpis) {
    OdpowiedzBramki o;
    o.rodzaj = OdpowiedzBramki::Rodzaj::BladSoap;
    o.cOpis = cOpis;
    Kolejkuj(o);
}

void BramkaTestowa::Tresc(const std::string& cTresc) {
    OdpowiedzBramki o;
    o.rodzaj = OdpowiedzBramki::Rodzaj::Tresc;
    o.cTresc = cTresc;
    Kolejkuj(o);
}

void BramkaTestowa::Milcz() {
    OdpowiedzBramki o;
    o.rodzaj = OdpowiedzBramki::Rodzaj::Cisza;
    Kolejkuj(o);
}

// The request is read and recorded, then the connection closes with no answer.
void BramkaTestowa::Zerwij() {
    OdpowiedzBramki o;
    o.rodzaj = OdpowiedzBramki::Rodzaj::Zerwanie;
    Kolejkuj(o);
}

// Taken before the handshake by the next connection, which records no request.
void BramkaTestowa::InnaNazwa() {
    OdpowiedzBramki o;
    o.rodzaj = OdpowiedzBramki::Rodzaj::InnaNazwa;
    Kolejkuj(o);
}

std::vector<ZadanieBramki> BramkaTestowa::Zadania() const {
    std::lock_guard<std::mutex> l(s_->m);
    // A copy taken under the lock, so the test can inspect it while the thread runs.
    return s_->zadania;
}

size_t BramkaTestowa::NiewykorzystaneOdpowiedzi() const {
    std::lock_guard<std::mutex> l(s_->m);
    return s_->kolejka.size();
}
