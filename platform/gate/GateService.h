#pragma once
// The e-filing gateway client GATESERVICE: the tax administration's document service spoken as
// SOAP 1.1 over HTTPS (the gateway's published WSDL, shipped with the program's schemas). One
// object per call. A reply counts only when its body is valid against GateService.xsd; HTTPS
// always checks the server's certificate and name against the system's authorities plus the CA
// file of the settings. Nothing here turns that off.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The settings of the connection, section "EDeklaracje" of the options file: "PlikCA" (an extra
// certificate authority, PEM), "LimitPolaczenia" and "LimitOdpowiedzi" (seconds, 15 and 60).
inline constexpr const char* SEKCJA_BRAMKI = "EDeklaracje";

class GATESERVICE {
public:
    GATESERVICE();

    // The address of the document service; set before a call.
    std::string URL;
    const std::string& Url() const { return URL; }

    // After an answered call: the reference number, the gateway's status code and its description,
    // and (status request) the receipt text as the gateway gave it.
    std::string RefID;
    int Status = 0;
    std::string Opis;
    std::string UPO;
    // After a failed call: the reason in words.
    std::string Error;

    // Sends the document (Base64): sendUnsignDocument (language "pl", signatureType "PIT") for a
    // document signed with authorization data, else sendDocument. True when the gateway accepted
    // it: a valid reply with a reference number and a status below 400.
    bool SendDocument(const std::string& cDokumentB64, bool lPodpisanyDanymi);
    // Waits nCzekajMs milliseconds, then asks for the status and receipt of cRefID (requestUPO,
    // language "pl"). True when the gateway answered with a valid reply.
    bool RequestUpo(const std::string& cRefID, int nCzekajMs = 0);

    // Called now and then while a call waits (the waiting window keeps drawing).
    std::function<void()> bCzekanie;

    // Set from the settings at construction; tests and callers may change them.
    std::string cPlikCA;
    long nLimitPolaczeniaMs = 15000;
    long nLimitOdpowiedziMs = 60000;

private:
    // One SOAP exchange: the answer's body element cOdpowiedz as its children's texts; false with
    // Error set when there is none.
    bool Wymiana(const std::string& cOperacja, const std::string& cTresc, const std::string& cOdpowiedz,
                 std::string* cRefId, std::string* cStatus, std::string* cOpis, std::string* cUpo);
};

// The SOAP 1.1 envelope of one gateway operation: cTresc is the operation element's children.
std::string KopertaSOAP(const std::string& cOperacja, const std::string& cTresc);

// Checks a SOAP 1.1 envelope: its body's first element must be cElement (in the gateway's
// namespace; any of its elements when cElement is empty) and valid against GateService.xsd. A SOAP
// fault is never valid; cBlad then holds the fault's text. The element's children's texts land in
// aPola by local name.
struct TrescSOAP {
    bool lPoprawna = false;
    bool lFault = false;
    std::string cBlad;
    std::string cElement; // the body element's local name
    std::vector<std::pair<std::string, std::string>> aPola;
    std::string Pole(const std::string& cNazwa) const;
    bool MaPole(const std::string& cNazwa) const;
};
TrescSOAP SprawdzKoperteSOAP(const std::string& cKoperta, const std::string& cElement = "");

// The shipped GateService.xsd.
std::string PlikSchematuBramki();
