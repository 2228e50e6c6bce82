// The XAdES signature of a document with a key the test makes: from a PKCS#12 file and from a
// SoftHSM2 token, checked back with xmlsec; the refusals the user can meet, and cancelling.

#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Zegar.h"
#include "platform/system/MagazynUstawien.h"
#include "platform/testing/CertyfikatyTestowe.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/xml/PodpisXades.h"
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

XMLOBJECT Dodaj(XMLOBJECT rodzic, const std::string& nazwa, const std::string& tekst = "") {
    return rodzic.addChild(XMLOBJECT(rodzic, nazwa, tekst));
}

void Deklaracja(XMLDOCUMENT& d) {
    XMLOBJECT dek = Dodaj(d.GetRootElement(), "Deklaracja");
    dek.setAtribute("xmlns", "http://crd.gov.pl/wzor/2024/12/05/13430/");
    dek.setAtribute("xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/");
    XMLOBJECT nag = Dodaj(dek, "Naglowek");
    XMLOBJECT kod = Dodaj(nag, "KodFormularza", "PIT-37");
    kod.setAtribute("kodSystemowy", "PIT-37 (30)");
    Dodaj(nag, "WariantFormularza", "30");
    Dodaj(Dodaj(dek, "Podmiot1"), "etd:NIP", "5260001246");
    Dodaj(dek, "P_1", "Zażółć gęślą jaźń & <więcej>");
    Dodaj(dek, "Pouczenia", "1");
}

// The signed document's element read back into our own document: the same tree gives the same text.
std::string TekstDokumentu(const std::string& element) {
    XMLDOCUMENT d;
    if (!d.loadText(element)) return "nieczytelny: " + d.BladOstatni();
    return d.save();
}

struct Fixture {
    std::string katalog = KatalogTymczasowyTestu();
    std::string plik = PolaczSciezke(katalog, "podpis.p12");
};

// "2025-03-15T10:20:30" and the zone's offset: the stopped clock's local time.
bool CzasZgodny(const std::string& czas, const std::string& oczekiwany) { return czas.rfind(oczekiwany, 0) == 0 && czas.size() == 25; }

} // namespace

TEST(PodpisXades, ZPlikuPKCS12PodpisSprawdzaSieIObejmujeDokument) {
    ZatrzymanyZegar zegar(2025, 3, 15, 10, 20, 30);
    Fixture f;
    ASSERT_TRUE(UtworzPlikPKCS12(f.plik, "tajne hasło"));
    XMLDOCUMENT d;
    Deklaracja(d);
    DialogiTestu().OdpowiedzPlik(f.plik);
    DialogiTestu().OdpowiedzHaslo("tajne hasło");
    const std::string b64 = d.SignWithXades("qualified");
    ASSERT_FALSE(b64.empty()) << d.BladOstatni();
    std::optional<std::string> podpisany = Base64Dekoduj(b64);
    ASSERT_TRUE(podpisany);

    std::string blad, dokument, czas;
    ASSERT_TRUE(SprawdzPodpisXades(*podpisany, &blad, &dokument, &czas)) << blad;
    EXPECT_EQ(TekstDokumentu(dokument), d.save());
    EXPECT_TRUE(CzasZgodny(czas, "2025-03-15T10:20:30")) << czas;
    for (const char* czesc : {"<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"id-",
                              "Type=\"http://uri.etsi.org/01903#SignedProperties\"",
                              "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256", "<xades:SigningCertificate>",
                              "<ds:X509SerialNumber>123456789</ds:X509SerialNumber>", "<ds:Object Id=\"o-id-1\">"})
        EXPECT_NE(podpisany->find(czesc), std::string::npos) << czesc;
    // Neither the password nor the dialogs' record keeps it.
    for (const auto& p : DialogiTestu().Pokazane()) EXPECT_EQ(p.tekst.find("tajne"), std::string::npos);
    EXPECT_EQ(podpisany->find("tajne"), std::string::npos);

    // A changed digit of the document, or of the signing time, breaks the signature.
    for (const auto& [z, na] : std::vector<std::pair<std::string, std::string>>{{"5260001246", "5260001247"},
                                                                               {"10:20:30", "10:20:31"}}) {
        std::string zmieniony = *podpisany;
        zmieniony.replace(zmieniony.find(z), z.size(), na);
        EXPECT_FALSE(SprawdzPodpisXades(zmieniony, &blad)) << z;
    }
    EXPECT_FALSE(SprawdzPodpisXades(d.save(), &blad));
}

TEST(PodpisXades, OdmowyIAnulowanie) {
    ZatrzymanyZegar zegar(2025, 3, 15);
    Fixture f;
    CertyfikatTestowy przeterminowany;
    przeterminowany.dniPrzed = 400;
    przeterminowany.dniPo = -10;
    CertyfikatTestowy przyszly;
    przyszly.dniPrzed = -5;
    const std::string plikPrzeterminowany = PolaczSciezke(f.katalog, "stary.p12");
    const std::string plikPrzyszly = PolaczSciezke(f.katalog, "przyszly.p12");
    const std::string plikZly = PolaczSciezke(f.katalog, "zly.p12");
    ASSERT_TRUE(UtworzPlikPKCS12(f.plik, "abc"));
    ASSERT_TRUE(UtworzPlikPKCS12(plikPrzeterminowany, "abc", przeterminowany));
    ASSERT_TRUE(UtworzPlikPKCS12(plikPrzyszly, "abc", przyszly));
    ZapiszPlik(plikZly, "to nie jest certyfikat");

    struct Przypadek {
        const char* opis;
        std::optional<std::string> plik;
        std::optional<std::string> haslo; // not asked when the file is cancelled
        std::string powod;                // empty: cancelled, nothing to say
    };
    const std::vector<Przypadek> przypadki = {
        {"złe hasło", f.plik, "xyz", "Nieprawidłowe hasło do pliku certyfikatu."},
        {"przeterminowany", plikPrzeterminowany, "abc", "Certyfikat utracił ważność 05.03.2025."},
        {"jeszcze nieważny", plikPrzyszly, "abc", "Certyfikat jest ważny dopiero od 20.03.2025."},
        {"nie PKCS#12", plikZly, "abc", "Plik zly.p12 nie zawiera certyfikatu z kluczem (PKCS#12)."},
        {"brak pliku", PolaczSciezke(f.katalog, "nie-ma.p12"), "abc", "Nie udało się odczytać pliku certyfikatu nie-ma.p12."},
        {"anulowany wybór pliku", std::nullopt, std::nullopt, ""},
        {"anulowane hasło", f.plik, std::nullopt, ""},
    };
    for (const Przypadek& p : przypadki) {
        XMLDOCUMENT d;
        Deklaracja(d);
        const std::string przed = d.save();
        DialogiTestu().OdpowiedzPlik(p.plik);
        if (p.plik) DialogiTestu().OdpowiedzHaslo(p.haslo);
        EXPECT_EQ(d.SignWithXades("qualified"), "") << p.opis;
        EXPECT_EQ(d.BladOstatni(), p.powod) << p.opis;
        EXPECT_EQ(d.save(), przed) << p.opis;
        EXPECT_EQ(DialogiTestu().NiewykorzystaneOdpowiedzi(), 0u) << p.opis;
    }
    XMLDOCUMENT d;
    Deklaracja(d);
    EXPECT_EQ(d.SignWithXades("external"), "");
    EXPECT_FALSE(d.BladOstatni().empty());
}

// The same signature from a SoftHSM2 token behind OpenSSL's pkcs11 engine, the module named in
// the options; a wrong PIN is refused with its reason.
TEST(PodpisXades, ZTokenaPKCS11) {
    const std::string modul = "/usr/lib/softhsm/libsofthsm2.so";
    if (!PlikIstnieje(modul) || std::system("command -v softhsm2-util >/dev/null && command -v pkcs11-tool >/dev/null") != 0)
        GTEST_SKIP() << "SoftHSM2 i pkcs11-tool nie są zainstalowane (scripts/zaleznosci.sh)";
    ZatrzymanyZegar zegar(2025, 3, 15, 8, 0, 0);
    Fixture f;
    const std::string konf = PolaczSciezke(f.katalog, "softhsm2.conf");
    const std::string tokeny = PolaczSciezke(f.katalog, "tokeny");
    ASSERT_TRUE(UtworzKatalog(tokeny));
    ZapiszPlik(konf, "directories.tokendir = " + tokeny + "\nobjectstore.backend = file\nlog.level = ERROR\n");
    setenv("SOFTHSM2_CONF", konf.c_str(), 1);
    const std::string klucz = PolaczSciezke(f.katalog, "klucz.pem"), cert = PolaczSciezke(f.katalog, "cert.der");
    ASSERT_TRUE(UtworzKluczICertyfikat(klucz, cert));
    const std::string cicho = " >/dev/null 2>&1";
    ASSERT_EQ(std::system(("softhsm2-util --init-token --free --label fiskano --pin 1234 --so-pin 87654321" + cicho).c_str()), 0);
    ASSERT_EQ(std::system(("softhsm2-util --import '" + klucz + "' --token fiskano --label podpis --id 01 --pin 1234" + cicho).c_str()), 0);
    ASSERT_EQ(std::system(("pkcs11-tool --module " + modul + " --token-label fiskano --login --pin 1234 --write-object '" +
                           cert + "' --type cert --id 01 --label podpis" + cicho).c_str()),
              0);
    ASSERT_TRUE(MagazynUstawien(PlikOpcji()).Zapisz("Opcje", "ModulPKCS11", modul));

    XMLDOCUMENT d;
    Deklaracja(d);
    DialogiTestu().OdpowiedzHaslo("0000");
    EXPECT_EQ(d.SignWithXades("qualified"), "");
    EXPECT_EQ(d.BladOstatni(), "Nie udało się zalogować do karty: nieprawidłowy PIN lub brak klucza prywatnego.");

    DialogiTestu().OdpowiedzHaslo(std::nullopt);
    EXPECT_EQ(d.SignWithXades("qualified"), "");
    EXPECT_EQ(d.BladOstatni(), "");

    DialogiTestu().OdpowiedzHaslo("1234");
    const std::string b64 = d.SignWithXades("qualified");
    ASSERT_FALSE(b64.empty()) << d.BladOstatni();
    std::string blad, dokument, czas;
    ASSERT_TRUE(SprawdzPodpisXades(Base64Dekoduj(b64).value_or(""), &blad, &dokument, &czas)) << blad;
    EXPECT_EQ(TekstDokumentu(dokument), d.save());
    EXPECT_TRUE(CzasZgodny(czas, "2025-03-15T08:00:00")) << czas;
    MagazynUstawien(PlikOpcji()).Zapisz("Opcje", "ModulPKCS11", "");
    unsetenv("SOFTHSM2_CONF");
}
