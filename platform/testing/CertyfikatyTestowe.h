#pragma once
// Keys and certificates the tests make for themselves: a self-signed RSA certificate with its key
// as a PKCS#12 file, or as PEM files to be put on a SoftHSM2 token.

#include <string>

struct CertyfikatTestowy {
    std::string cNazwa = "Jan Testowy";
    // Validity in days from the program's clock: from -dniPrzed to +dniPo.
    int dniPrzed = 30;
    int dniPo = 365;
    int bity = 2048;
};

// Writes the PKCS#12 file (key and certificate, protected by the password); false when OpenSSL
// failed.
bool UtworzPlikPKCS12(const std::string& cPlik, const std::string& cHaslo, const CertyfikatTestowy& c = {});
// Writes the key (PKCS#8 PEM) and the certificate (DER) for a token.
bool UtworzKluczICertyfikat(const std::string& cPlikKlucza, const std::string& cPlikCertyfikatuDer,
                            const CertyfikatTestowy& c = {});
