/*
 * Encodes and decodes base64 over the 64-character Alfabet, with Indeks as its reverse lookup. It
 * also computes MD5, SHA-1 or SHA-256 digests through OpenSSL's one-shot EVP_Digest, and SkrotHex
 * turns those into hexadecimal.
 */
#include "platform/runtime/Kodowanie.h"

#include "platform/runtime/Blad.h"

#include <cstdint>
#include <openssl/evp.h>

namespace {
const char Alfabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Indeks(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

std::string Base64Koduj(std::string_view b) {
    std::string w;
    w.reserve((b.size() + 2) / 3 * 4);
    size_t i = 0;
    // Each full group of three bytes becomes one 24-bit number split into four 6-bit indices:
    // "Man" gives "TWFu".
    for (; i + 2 < b.size(); i += 3) {
        uint32_t n = (uint8_t(b[i]) << 16) | (uint8_t(b[i + 1]) << 8) | uint8_t(b[i + 2]);
        w += Alfabet[(n >> 18) & 63];
        w += Alfabet[(n >> 12) & 63];
        w += Alfabet[(n >> 6) & 63];
        w += Alfabet[n & 63];
    }
    // One byte left over gives two characters and "==", and two bytes give three characters and
    // "=", so 4 input bytes give the 8 characters reserved.
    if (i + 1 == b.size()) {
        uint32_t n = uint8_t(b[i]) << 16;
        w += Alfabet[(n >> 18) & 63];
        w += Alfabet[(n >> 12) & 63];
        w += "==";
    } else if (i + 2 == b.size()) {
        uint32_t n = (uint8_t(b[i]) << 16) | (uint8_t(b[i + 1]) << 8);
        w += Alfabet[(n >> 18) & 63];
        w += Alfabet[(n >> 12) & 63];
        w += Alfabet[(n >> 6) & 63];
        w += '=';
    }
    return w;
}

std::optional<std::string> Base64Dekoduj(std::string_view t) {
    std::string w;
    w.reserve(t.size() * 3 / 4);
    uint32_t bufor = 0;
    int bity = 0;
    bool koniec = false;
    for (char c : t) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') continue;
        if (c == '=') {
            koniec = true;
            continue;
        }
        int k = Indeks(c);
        // Once "=" has been seen, any later alphabet character fails the whole text.
        if (k < 0 || koniec) return std::nullopt;
        // Each character adds six bits to the buffer, and a byte leaves as soon as eight are held.
        // "TQ==" gives 19, then 19*64+16 = 1232 with 12 bits, and 1232 >> 4 = 77, "M"; the 4 bits
        // left over are dropped.
        bufor = (bufor << 6) | uint32_t(k);
        bity += 6;
        if (bity >= 8) {
            bity -= 8;
            w.push_back(static_cast<char>((bufor >> bity) & 0xFF));
        }
    }
    return w;
}

std::string Skrot(std::string_view bajty, RodzajSkrotu rodzaj) {
    // Any kind other than MD5 and SHA1 takes SHA-256; dl receives the actual digest length.
    const EVP_MD* md = rodzaj == RodzajSkrotu::MD5 ? EVP_md5() : rodzaj == RodzajSkrotu::SHA1 ? EVP_sha1() : EVP_sha256();
    unsigned char wynik[EVP_MAX_MD_SIZE];
    unsigned int dl = 0;
    if (EVP_Digest(bajty.data(), bajty.size(), wynik, &dl, md, nullptr) != 1)
        throw BladWykonania("Nie udało się obliczyć skrótu danych.");
    return std::string(reinterpret_cast<char*>(wynik), dl);
}

std::string SkrotHex(std::string_view bajty, RodzajSkrotu rodzaj) {
    static const char hex[] = "0123456789abcdef";
    std::string s = Skrot(bajty, rodzaj), w;
    for (unsigned char c : s) {
        w += hex[c >> 4];
        w += hex[c & 15];
    }
    return w;
}
