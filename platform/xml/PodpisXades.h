#pragma once
// The XAdES-BES signature of an XML document: enveloping, the document inside ds:Object, the
// signed properties (signing time, signing certificate) referenced with their type, RSA with
// SHA-256. The key and its certificate come from a PKCS#12 file or from a PKCS#11 token
// through OpenSSL's pkcs11 engine. Secrets (the file's password, the token's PIN) are used once
// and wiped; nothing of them is kept, logged or shown.

#include <memory>
#include <optional>
#include <string>

// The key and certificate a signature is made with; move-only, the key is freed with it.
class KluczPodpisu {
public:
    KluczPodpisu();
    ~KluczPodpisu();
    KluczPodpisu(KluczPodpisu&&) noexcept;
    KluczPodpisu& operator=(KluczPodpisu&&) noexcept;

    struct Wnetrze;
    Wnetrze& wnetrze() const { return *w_; }

    // The certificate's subject, for messages.
    std::string Wlasciciel() const;

private:
    std::unique_ptr<Wnetrze> w_;
};

// Why no key came: the user cancelled (no message is due) or the reason, in the user's words.
struct WynikKlucza {
    std::optional<KluczPodpisu> klucz;
    bool lAnulowano = false;
    std::string cPowod;
};

// The key and certificate of a PKCS#12 file opened with the password. The certificate must be
// valid today (the program's clock).
WynikKlucza KluczZPlikuPKCS12(const std::string& cPlik, const std::string& cHaslo);
// The first certificate of the token behind the PKCS#11 module and the private key that belongs
// to it, after logging in with the PIN.
WynikKlucza KluczZTokenaPKCS11(const std::string& cModul, const std::string& cPin);

// The signing as the user does it: with a module named in the options ("Opcje", "ModulPKCS11")
// the token's PIN is asked, otherwise a PKCS#12 file is chosen in the file dialog and its password
// asked, all through the dialog service.
WynikKlucza WybierzKluczPodpisu();

// The enveloping signature of the document's text; the signed document's text (UTF-8, written
// without any reformatting, since the signature covers its canonical form). Throws BladWykonania
// when the signature cannot be made (a document that does not parse, a failing crypto library).
std::string PodpiszXades(const std::string& cDokument, const KluczPodpisu& klucz);

// Checks an enveloping signature made so: the signature value with the key of the certificate in
// KeyInfo, every reference (the document and the signed properties) matching. On success
// *cDokument gets the signed document's element as text and *cCzasPodpisu the SigningTime.
// The certificate's trust is not checked here.
bool SprawdzPodpisXades(const std::string& cPodpisany, std::string* cBlad = nullptr, std::string* cDokument = nullptr,
                        std::string* cCzasPodpisu = nullptr);

// The option naming the PKCS#11 module; empty when the program signs from files.
std::string ModulPKCS11ZOpcji();
