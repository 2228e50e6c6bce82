#pragma once
// A gateway of our own for tests: HTTPS on 127.0.0.1 at a free port, with an authority and
// certificates made when it starts, serving on its own thread until it is destroyed. A test
// queues the outcome of each coming request and reads the requests back; a request nobody
// scripted, or an outcome nobody asked for, fails the test.

#include <memory>
#include <string>
#include <vector>

struct ZadanieBramki {
    std::string cSciezka;  // the HTTP path
    std::string cAkcja;    // the SOAPAction header, without its quotes
    std::string cTresc;    // the SOAP envelope as received
};

struct OdpowiedzBramki {
    enum class Rodzaj {
        Odpowiedz,   // a valid reply of the asked operation: refId (when set), status, statusOpis, upo (requestUPO)
        BladHttp,    // an HTTP error with an HTML page
        BladSoap,    // HTTP 500 with a SOAP fault
        Tresc,       // HTTP 200 with cTresc as the body, whatever it is
        Cisza,       // reads the request and never answers
        Zerwanie,    // reads the request and drops the connection
        InnaNazwa,   // the handshake shows a certificate for another host name
    };
    Rodzaj rodzaj = Rodzaj::Odpowiedz;
    std::string cRefId;
    int nStatus = 0;
    std::string cOpis;
    std::string cUpo;
    int nHttp = 200;
    std::string cTresc;
};

class BramkaTestowa {
public:
    BramkaTestowa();
    ~BramkaTestowa();
    BramkaTestowa(const BramkaTestowa&) = delete;
    BramkaTestowa& operator=(const BramkaTestowa&) = delete;

    // "https://127.0.0.1:<port>" + cSciezka.
    std::string Adres(const std::string& cSciezka = "/uslugi/dokumenty") const;
    // The authority's certificate (PEM) that signed the gateway's certificates.
    std::string PlikCA() const;
    int Port() const;

    void Kolejkuj(OdpowiedzBramki o);
    // Shorthands: a sending accepted with a reference number, refused with a status, a status
    // answer (with a receipt), an HTTP error, a SOAP fault, a body of any text.
    void Przyjmij(const std::string& cRefId, int nStatus = 100, const std::string& cOpis = "Przyjęto dokument do przetwarzania");
    void Odrzuc(int nStatus, const std::string& cOpis);
    void Status(int nStatus, const std::string& cOpis, const std::string& cUpo = "");
    void BladHttp(int nHttp);
    void BladSoap(const std::string& cOpis);
    void Tresc(const std::string& cTresc);
    void Milcz();
    void Zerwij();
    void InnaNazwa();

    std::vector<ZadanieBramki> Zadania() const;
    size_t NiewykorzystaneOdpowiedzi() const;

private:
    struct Stan;
    std::unique_ptr<Stan> s_;
};
