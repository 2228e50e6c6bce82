/*
 * Makes a fresh RSA key and a self-signed certificate for it with Utworz, then writes them out in
 * one of two forms: a password-protected PKCS#12 file, or a PKCS#8 PEM key beside a DER
 * certificate. Para owns the key and the certificate, so every early return frees both. Validity
 * is counted from the program's clock, Teraz, not the system's, so a test that moves that clock
 * also moves the certificate's dates. Each function returns false when any OpenSSL step or the
 * file write fails.
 */
#include "platform/testing/CertyfikatyTestowe.h"

#include "platform/runtime/Zegar.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>

namespace {
struct Para {
    EVP_PKEY* klucz = nullptr;
    X509* cert = nullptr;
    ~Para() {
        EVP_PKEY_free(klucz);
        X509_free(cert);
    }
};

// The subject is C=PL plus a CN taken from cNazwa, and the same name is set as issuer, which makes
// the certificate self-signed. With dniPrzed 30 and dniPo 365 it is valid from 30 days before to
// 365 days after the clock's now.
bool Utworz(Para& p, const CertyfikatTestowy& c) {
    p.klucz = EVP_RSA_gen(static_cast<unsigned>(c.bity));
    if (!p.klucz) return false;
    p.cert = X509_new();
    // The value 2 means X.509 version 3, because this field counts from zero.
    X509_set_version(p.cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(p.cert), 123456789);
    const std::time_t teraz = std::chrono::system_clock::to_time_t(Teraz());
    X509_time_adj_ex(X509_getm_notBefore(p.cert), -c.dniPrzed, 0, const_cast<std::time_t*>(&teraz));
    X509_time_adj_ex(X509_getm_notAfter(p.cert), c.dniPo, 0, const_cast<std::time_t*>(&teraz));
    X509_set_pubkey(p.cert, p.klucz);
    X509_NAME* n = X509_get_subject_name(p.cert);
    X509_NAME_add_entry_by_txt(n, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("PL"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(c.cNazwa.c_str()), -1, -1, 0);
    X509_set_issuer_name(p.cert, n);
    return X509_sign(p.cert, p.klucz, EVP_sha256()) > 0;
}

bool Zapisz(const std::string& plik, const unsigned char* dane, int n) {
    if (n <= 0) return false;
    std::FILE* f = std::fopen(plik.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(dane, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n);
    return std::fclose(f) == 0 && ok;
}
} // namespace

bool UtworzPlikPKCS12(const std::string& cPlik, const std::string& cHaslo, const CertyfikatTestowy& c) {
    Para p;
    if (!Utworz(p, c)) return false;
    PKCS12* p12 = PKCS12_create(cHaslo.c_str(), c.cNazwa.c_str(), p.klucz, p.cert, nullptr, 0, 0, 0, 0, 0);
    if (!p12) return false;
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p12, &der);
    PKCS12_free(p12);
    const bool ok = Zapisz(cPlik, der, n);
    OPENSSL_free(der);
    return ok;
}

bool UtworzKluczICertyfikat(const std::string& cPlikKlucza, const std::string& cPlikCertyfikatuDer,
                            const CertyfikatTestowy& c) {
    Para p;
    if (!Utworz(p, c)) return false;
    std::FILE* f = std::fopen(cPlikKlucza.c_str(), "wb");
    if (!f) return false;
    const bool kluczOk = PEM_write_PKCS8PrivateKey(f, p.klucz, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (std::fclose(f) != 0 || !kluczOk) return false;
    unsigned char* der = nullptr;
    const int n = i2d_X509(p.cert, &der);
    const bool ok = Zapisz(cPlikCertyfikatuDer, der, n);
    OPENSSL_free(der);
    return ok;
}
