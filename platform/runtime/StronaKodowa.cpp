/*
 * Converts text between UTF-8 and a code page named for iconv. The input goes through a fixed 1
 * KiB buffer, and each character that cannot be converted becomes "?" instead of failing the call.
 * The public wrappers only fix the direction and the page name.
 */
#include "platform/runtime/StronaKodowa.h"

#include "platform/runtime/Blad.h"

#include <cerrno>
#include <iconv.h>

namespace {
std::string Konwertuj(std::string_view wejscie, const char* z, const char* na) {
    // iconv_open takes the target first and the source second. An unknown page name throws before
    // any output is made.
    iconv_t cd = iconv_open(na, z);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw BladWykonania(std::string("Brak konwersji znaków z ") + z + " na " + na + ".");
    std::string wynik;
    wynik.reserve(wejscie.size() * 2);
    char* we = const_cast<char*>(wejscie.data());
    size_t zostalo = wejscie.size();
    char bufor[1024];
    while (zostalo > 0) {
        char* wy = bufor;
        size_t miejsce = sizeof bufor;
        // Converts as much as fits. Whatever was written before a stop is appended below even when
        // iconv reports an error, so converted output is kept.
        size_t r = iconv(cd, &we, &zostalo, &wy, &miejsce);
        wynik.append(bufor, static_cast<size_t>(wy - bufor));
        if (r == static_cast<size_t>(-1)) {
            // The buffer filled up: drain it and call again from where iconv stopped.
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: one unreadable byte (or a character with no counterpart) becomes "?".
            wynik.push_back('?');
            if (errno == EILSEQ && std::string_view(z) == "UTF-8") {
                // skip the whole UTF-8 character, not just its first byte
                unsigned char c = static_cast<unsigned char>(*we);
                size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
                // A lead byte near the end that promises more bytes than remain must not step past
                // the input.
                if (n > zostalo) n = zostalo;
                we += n;
                zostalo -= n;
            } else {
                ++we;
                --zostalo;
            }
        }
    }
    iconv_close(cd);
    return wynik;
}
} // namespace

std::string ZeStrony(std::string_view bajty, const char* strona) { return Konwertuj(bajty, strona, "UTF-8"); }
std::string NaStrone(std::string_view utf8, const char* strona) { return Konwertuj(utf8, "UTF-8", strona); }
std::string Z852(std::string_view bajty) { return ZeStrony(bajty, "CP852"); }
std::string Do852(std::string_view utf8) { return NaStrone(utf8, "CP852"); }
std::string Z1250(std::string_view bajty) { return ZeStrony(bajty, "CP1250"); }
std::string Do1250(std::string_view utf8) { return NaStrone(utf8, "CP1250"); }
