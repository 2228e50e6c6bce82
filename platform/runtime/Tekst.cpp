/*
 * Implements the runtime's text functions on UTF-8 by walking byte offsets one character at a
 * time. Nastepny decodes one code point and advances, and Przesuniecie turns a character count
 * into a byte offset. The slicing, padding and searching functions then cut the original bytes at
 * those offsets. Case mapping decodes, maps and re-encodes through DopiszZnak. Trimming and EMPTY
 * work byte by byte, which is enough because the four blanks they know are single ASCII bytes.
 */
#include "platform/runtime/Tekst.h"

#include <algorithm>

namespace {
// Decodes one character at i and moves i past it.
char32_t Nastepny(std::string_view t, size_t& i) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    // Sequence length from the lead byte; 0 marks a continuation byte or an invalid lead. For "ż"
    // (C5 BC), C5 >> 5 is 6, so the sequence has 2 bytes.
    int dlugosc = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (dlugosc == 1 || dlugosc == 0 || i + dlugosc > t.size()) {
        ++i;
        return c;
    }
    // Keeps the payload bits of the lead byte: C5 & 0x1F is 0x05, and (0x05 << 6) | (BC & 0x3F)
    // then gives 0x17C.
    char32_t z = c & (0x7F >> dlugosc);
    for (int k = 1; k < dlugosc; ++k) {
        unsigned char n = static_cast<unsigned char>(t[i + k]);
        if ((n & 0xC0) != 0x80) {
            // A broken sequence yields only its lead byte as a character, so the next call
            // restarts at the byte after it.
            ++i;
            return c;
        }
        z = (z << 6) | (n & 0x3F);
    }
    i += dlugosc;
    return z;
}

// Byte offset of character number n (0-based), or t.size().
size_t Przesuniecie(std::string_view t, size_t n) {
    size_t i = 0;
    // Stops at the end of the text, so a count beyond the length gives t.size(); LEFT, SUBSTR and
    // PADR rely on this to clamp.
    while (n > 0 && i < t.size()) {
        Nastepny(t, i);
        --n;
    }
    return i;
}

bool Bialy(char32_t z) { return z == U' ' || z == U'\t' || z == U'\r' || z == U'\n'; }
} // namespace

std::u32string NaZnaki(std::string_view t) {
    std::u32string w;
    w.reserve(t.size());
    for (size_t i = 0; i < t.size();) w.push_back(Nastepny(t, i));
    return w;
}

void DopiszZnak(std::string& w, char32_t z) {
    if (z < 0x80) {
        w.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        // A code point taken from a stray byte, such as 0xC5 alone, is re-encoded as two bytes.
        // NaZnaki followed by ZZnakow therefore does not give damaged input back byte for byte.
        w.push_back(static_cast<char>(0xC0 | (z >> 6)));
        w.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else if (z < 0x10000) {
        w.push_back(static_cast<char>(0xE0 | (z >> 12)));
        w.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        w.push_back(static_cast<char>(0xF0 | (z >> 18)));
        w.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

std::string ZZnakow(std::u32string_view z) {
    std::string w;
    w.reserve(z.size());
    for (char32_t c : z) DopiszZnak(w, c);
    return w;
}

size_t LEN(std::string_view t) {
    size_t n = 0;
    for (size_t i = 0; i < t.size(); ++n) Nastepny(t, i);
    return n;
}

std::string LEFT(std::string_view t, long n) {
    if (n <= 0) return "";
    return std::string(t.substr(0, Przesuniecie(t, static_cast<size_t>(n))));
}

std::string RIGHT(std::string_view t, long n) {
    if (n <= 0) return "";
    size_t dl = LEN(t);
    if (static_cast<size_t>(n) >= dl) return std::string(t);
    // Skips the first dl - n characters: for a five-character text and n = 2 it starts at
    // character 4.
    return std::string(t.substr(Przesuniecie(t, dl - static_cast<size_t>(n))));
}

std::string SUBSTR(std::string_view t, long start, long n) {
    long dl = static_cast<long>(LEN(t));
    // A negative start counts from the end: with five characters, -2 gives 5 - 2 + 1 = 4, the last
    // two. A start before the beginning is pulled to 1.
    if (start < 0) start = std::max(1L, dl + start + 1);
    if (start == 0) start = 1;
    if (start > dl) return "";
    size_t od = Przesuniecie(t, static_cast<size_t>(start - 1));
    if (n < 0) return std::string(t.substr(od));
    if (n == 0) return "";
    std::string_view reszta = t.substr(od);
    // Counts n characters from the start position, not from the text's beginning, and stops early
    // at the end.
    return std::string(reszta.substr(0, Przesuniecie(reszta, static_cast<size_t>(n))));
}

std::string PADR(std::string_view t, long n, char32_t znak) {
    if (n <= 0) return "";
    size_t dl = LEN(t);
    if (dl >= static_cast<size_t>(n)) return LEFT(t, n);
    std::string w(t);
    for (size_t i = dl; i < static_cast<size_t>(n); ++i) DopiszZnak(w, znak);
    return w;
}

std::string PADL(std::string_view t, long n, char32_t znak) {
    if (n <= 0) return "";
    size_t dl = LEN(t);
    if (dl >= static_cast<size_t>(n)) return RIGHT(t, n);
    std::string w;
    for (size_t i = dl; i < static_cast<size_t>(n); ++i) DopiszZnak(w, znak);
    w += t;
    return w;
}

std::string PADC(std::string_view t, long n, char32_t znak) {
    if (n <= 0) return "";
    size_t dl = LEN(t);
    if (dl >= static_cast<size_t>(n)) return LEFT(t, n);
    // The smaller half goes left: n = 7 around two characters puts two fill characters before and
    // three after, the latter added by PADR.
    size_t lewe = (static_cast<size_t>(n) - dl) / 2;
    std::string w;
    for (size_t i = 0; i < lewe; ++i) DopiszZnak(w, znak);
    w += t;
    return PADR(w, n, znak);
}

std::string LTRIM(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && Bialy(static_cast<unsigned char>(t[i]))) ++i;
    return std::string(t.substr(i));
}

std::string RTRIM(std::string_view t) {
    size_t k = t.size();
    while (k > 0 && Bialy(static_cast<unsigned char>(t[k - 1]))) --k;
    return std::string(t.substr(0, k));
}

std::string ALLTRIM(std::string_view t) { return LTRIM(RTRIM(t)); }

char32_t WielkaLitera(char32_t z) {
    if (z >= U'a' && z <= U'z') return z - 32;
    // Latin-1 lower-case letters sit 32 above their capitals; 0xF7 is the division sign and has no
    // partner.
    if (z >= 0xE0 && z <= 0xFE && z != 0xF7) return z - 32;
    if (z == 0x142) return 0x141;                                        // ł
    if (z == 0x144) return 0x143;                                        // ń
    if (z == 0x17A || z == 0x17C || z == 0x17E) return z - 1;             // ź ż ž
    // In these Latin Extended-A runs capitals are even and small letters odd. ł, ń and ź ż ž lie
    // in runs with the opposite parity, hence their own lines above; 0x131 gets no capital here.
    if (z >= 0x100 && z <= 0x137 && (z & 1) && z != 0x131) return z - 1;  // ą ć ę ...
    if (z >= 0x14A && z <= 0x177 && (z & 1)) return z - 1;                // ś š ...
    return z;
}

char32_t MalaLitera(char32_t z) {
    if (z >= U'A' && z <= U'Z') return z + 32;
    if (z >= 0xC0 && z <= 0xDE && z != 0xD7) return z + 32;
    if (z == 0x141) return 0x142;
    if (z == 0x143) return 0x144;
    if (z == 0x179 || z == 0x17B || z == 0x17D) return z + 1;
    if (z >= 0x100 && z <= 0x137 && !(z & 1) && z != 0x130) return z + 1;
    if (z >= 0x14A && z <= 0x177 && !(z & 1)) return z + 1;
    return z;
}

std::string UPPER(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    for (size_t i = 0; i < t.size();) DopiszZnak(w, WielkaLitera(Nastepny(t, i)));
    return w;
}

std::string LOWER(std::string_view t) {
    std::string w;
    w.reserve(t.size());
    for (size_t i = 0; i < t.size();) DopiszZnak(w, MalaLitera(Nastepny(t, i)));
    return w;
}

std::string SPACE(long n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string REPLICATE(std::string_view t, long n) {
    std::string w;
    for (long i = 0; i < n; ++i) w += t;
    return w;
}

size_t AT(std::string_view szukany, std::string_view t) {
    if (szukany.empty()) return 0;
    size_t p = t.find(szukany);
    if (p == std::string_view::npos) return 0;
    // find works on bytes. Counting the characters before the match turns the byte offset into a
    // 1-based character position.
    return LEN(t.substr(0, p)) + 1;
}

std::string STRTRAN(std::string_view t, std::string_view co, std::string_view naCo) {
    if (co.empty()) return std::string(t);
    std::string w;
    size_t i = 0;
    while (true) {
        // Searching resumes after the replaced match, so replacements are never rescanned and
        // matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
        size_t p = t.find(co, i);
        if (p == std::string_view::npos) break;
        w += t.substr(i, p - i);
        w += naCo;
        i = p + co.size();
    }
    w += t.substr(i);
    return w;
}

bool EMPTY(std::string_view t) {
    for (char c : t)
        if (!Bialy(static_cast<unsigned char>(c))) return false;
    return true;
}

// Every separator splits, so "a,,b" on "," gives "a", "" and "b". A trailing separator leaves a
// final empty part, and an empty text gives one empty part.
std::vector<std::string> Podziel(std::string_view t, std::string_view separator) {
    std::vector<std::string> w;
    if (separator.empty()) {
        w.emplace_back(t);
        return w;
    }
    size_t i = 0;
    while (true) {
        size_t p = t.find(separator, i);
        if (p == std::string_view::npos) {
            w.emplace_back(t.substr(i));
            return w;
        }
        w.emplace_back(t.substr(i, p - i));
        i = p + separator.size();
    }
}
