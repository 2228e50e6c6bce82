/*
 * Turns a Wartosc into bytes and back: a 13-byte header (magic, format version, payload length and
 * CRC of the payload) followed by a tagged payload that Zapisz writes recursively and Czytnik
 * reads. Objects are stored as their class name plus the serialized Stan() and rebuilt through
 * factories registered with RejestrujKlaseObiektu. Code blocks are stored by name and looked up
 * with Akcja. DeserializujDane refuses both objects and blocks, so it yields plain values only,
 * while DeserializujWartosc accepts them. Writer and reader share MaksGlebokosc, so anything
 * written stays within the depth the reader accepts.
 */
#include "platform/runtime/SerializatorWartosci.h"

#include "platform/runtime/Akcje.h"

#include <array>
#include <cstring>
#include <unordered_map>

namespace {
constexpr char Magia[4] = {'F', 'K', 'S', 'W'};
// Magic 4, version 1, length 4 and CRC 4 make 13 bytes before the payload.
constexpr size_t Naglowek = 4 + 1 + 4 + 4;
constexpr int MaksGlebokosc = 256;

// The tag byte that opens each encoded value; these numbers are what is written to the bytes.
enum Znacznik : uint8_t { ZNil = 0, ZLiczba, ZTekst, ZPrawda, ZFalsz, ZData, ZTablica, ZObiekt, ZBlok };

// Created on first use, so registration works whenever it is first called.
std::unordered_map<std::string, FabrykaObiektu>& Fabryki() {
    static std::unordered_map<std::string, FabrykaObiektu> f;
    return f;
}

void DopiszU32(std::string& w, uint32_t n) {
    // Little-endian, lowest byte first.
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

void DopiszDlugosc(std::string& w, uint64_t n) {
    // Seven bits per byte, lowest bits first, with the high bit set on every byte but the last:
    // 300 is written as 0xAC 0x02.
    while (n >= 0x80) {
        w.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    w.push_back(static_cast<char>(n));
}

void DopiszTekst(std::string& w, const std::string& t) {
    DopiszDlugosc(w, t.size());
    w += t;
}

void Zapisz(std::string& w, const Wartosc& v, int glebokosc) {
    if (glebokosc > MaksGlebokosc) throw BladSerializacji("Wartość jest zagnieżdżona zbyt głęboko do zapisania.");
    switch (v.Rodzaj()) {
    case Wartosc::Typ::Nil: w.push_back(ZNil); break;
    case Wartosc::Typ::Liczba: {
        w.push_back(ZLiczba);
        double d = v.Liczba();
        uint64_t b;
        // The double's exact bit pattern is stored, little-endian.
        std::memcpy(&b, &d, 8);
        for (int i = 0; i < 8; ++i) w.push_back(static_cast<char>((b >> (8 * i)) & 0xFF));
        break;
    }
    case Wartosc::Typ::Tekst: w.push_back(ZTekst); DopiszTekst(w, v.Tekst()); break;
    case Wartosc::Typ::Logiczna: w.push_back(v.Logiczna() ? ZPrawda : ZFalsz); break;
    // The int32 day number travels as its uint32 bit pattern and is cast back when read, so
    // negative numbers round-trip.
    case Wartosc::Typ::Data: w.push_back(ZData); DopiszU32(w, static_cast<uint32_t>(v.DataW().NumerDnia())); break;
    case Wartosc::Typ::Tablica:
        w.push_back(ZTablica);
        DopiszDlugosc(w, v.Elementy().size());
        for (const Wartosc& e : v.Elementy()) Zapisz(w, e, glebokosc + 1);
        break;
    case Wartosc::Typ::Obiekt: {
        // Only objects that declare themselves serializable are written; a NIL object also throws.
        auto o = v.Obiekt();
        if (!o || !o->Serializowalny())
            throw BladSerializacji("Obiektu klasy " + (o ? o->NazwaKlasy() : std::string("NIL")) +
                                   " nie można zapisać.");
        w.push_back(ZObiekt);
        DopiszTekst(w, o->NazwaKlasy());
        // The class name is written before the state, the order in which Czytnik reads them.
        Zapisz(w, o->Stan(), glebokosc + 1);
        break;
    }
    case Wartosc::Typ::Blok: {
        const Blok* b = v.BlokW();
        if (!b || b->nazwa.empty()) throw BladSerializacji("Bloku kodu bez nazwy nie można zapisać.");
        w.push_back(ZBlok);
        DopiszTekst(w, b->nazwa);
        break;
    }
    }
}

class Czytnik {
public:
    Czytnik(std::string_view b, bool tylkoDane) : b_(b), tylkoDane_(tylkoDane) {}

    // Each call consumes exactly one encoded value at i_ and moves past it; an unknown tag or any
    // overrun throws through Blad.
    Wartosc Czytaj(int glebokosc) {
        if (glebokosc > MaksGlebokosc) Blad("zbyt głębokie zagnieżdżenie");
        uint8_t z = Bajt();
        switch (z) {
        case ZNil: return Wartosc();
        case ZLiczba: {
            Wymagaj(8);
            uint64_t b = 0;
            for (int i = 0; i < 8; ++i) b |= uint64_t(static_cast<uint8_t>(b_[i_ + i])) << (8 * i);
            i_ += 8;
            double d;
            std::memcpy(&d, &b, 8);
            return Wartosc(d);
        }
        case ZTekst: return Wartosc(Tekst());
        case ZPrawda: return Wartosc(true);
        case ZFalsz: return Wartosc(false);
        case ZData: {
            Wymagaj(4);
            uint32_t n = 0;
            for (int i = 0; i < 4; ++i) n |= uint32_t(static_cast<uint8_t>(b_[i_ + i])) << (8 * i);
            i_ += 4;
            return Wartosc(Data::ZNumeruDnia(static_cast<int32_t>(n)));
        }
        case ZTablica: {
            uint64_t n = Dlugosc();
            // Every element takes at least one byte: a count beyond the rest is damage.
            if (n > b_.size() - i_) Blad("liczba elementów tablicy przekracza dane");
            Tablica a;
            a.reserve(static_cast<size_t>(n));
            for (uint64_t k = 0; k < n; ++k) a.push_back(Czytaj(glebokosc + 1));
            return Wartosc(std::move(a));
        }
        case ZObiekt: {
            if (tylkoDane_) Blad("obiekt w danych, które mogą zawierać tylko wartości");
            std::string klasa = Tekst();
            // The state is read before the class is looked up, so damaged state is reported ahead
            // of an unknown class.
            Wartosc stan = Czytaj(glebokosc + 1);
            auto it = Fabryki().find(klasa);
            if (it == Fabryki().end()) Blad("nieznana klasa obiektu " + klasa);
            auto o = it->second(stan);
            if (!o) Blad("nie udało się odtworzyć obiektu klasy " + klasa);
            return Wartosc(o);
        }
        case ZBlok: {
            if (tylkoDane_) Blad("blok kodu w danych, które mogą zawierać tylko wartości");
            std::string nazwa = Tekst();
            // A NIL result from Akcja is reported as an unknown action.
            Wartosc a = Akcja(nazwa);
            if (a.JestNil()) Blad("nieznana akcja " + nazwa);
            return a;
        }
        default: Blad("nieznany znacznik wartości"); return Wartosc();
        }
    }

    bool Koniec() const { return i_ == b_.size(); }

    [[noreturn]] void Blad(const std::string& co) const {
        throw BladSerializacji("Dane są uszkodzone (" + co + " w bajcie " + std::to_string(i_) + ").");
    }

private:
    void Wymagaj(size_t n) const {
        // i_ never exceeds b_.size(), so the subtraction cannot wrap.
        if (b_.size() - i_ < n) Blad("dane urywają się");
    }
    uint8_t Bajt() {
        Wymagaj(1);
        return static_cast<uint8_t>(b_[i_++]);
    }
    uint64_t Dlugosc() {
        uint64_t n = 0;
        // At most ten bytes are read (shifts 0 to 63); a tenth byte still flagged as continued is
        // damage.
        for (int przes = 0; przes < 64; przes += 7) {
            uint8_t b = Bajt();
            n |= uint64_t(b & 0x7F) << przes;
            if (!(b & 0x80)) return n;
        }
        Blad("nieprawidłowa długość");
    }
    std::string Tekst() {
        uint64_t n = Dlugosc();
        // The length is compared against the bytes left rather than added to i_, so a huge length
        // cannot overflow.
        if (n > b_.size() - i_) Blad("tekst wykracza poza dane");
        std::string t(b_.substr(i_, static_cast<size_t>(n)));
        i_ += static_cast<size_t>(n);
        return t;
    }

    std::string_view b_;
    size_t i_ = 0;
    bool tylkoDane_;
};
} // namespace

uint32_t Crc32(std::string_view bajty) {
    // The 256-entry table is built once, on the first call.
    static const std::array<uint32_t, 256> tablica = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    // Table-driven, one byte per step, with the register started and finished inverted.
    for (char b : bajty) c = tablica[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void RejestrujKlaseObiektu(const std::string& nazwaKlasy, FabrykaObiektu fabryka) {
    Fabryki()[nazwaKlasy] = std::move(fabryka);
}

std::string SerializujWartosc(const Wartosc& w) {
    std::string dane;
    Zapisz(dane, w, 0);
    // The header stores the length in 32 bits, so a larger payload cannot be described.
    if (dane.size() > 0xFFFFFFFFu) throw BladSerializacji("Wartość jest zbyt duża do zapisania.");
    std::string wynik(Magia, 4);
    wynik.push_back(static_cast<char>(WersjaSerializatoraWartosci));
    DopiszU32(wynik, static_cast<uint32_t>(dane.size()));
    // The CRC covers the payload alone, not the header.
    DopiszU32(wynik, Crc32(dane));
    wynik += dane;
    return wynik;
}

namespace {
Wartosc Deserializuj(std::string_view bajty, bool tylkoDane) {
    auto u32 = [&](size_t od) {
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= uint32_t(static_cast<uint8_t>(bajty[od + i])) << (8 * i);
        return n;
    };
    if (bajty.size() < Naglowek || std::memcmp(bajty.data(), Magia, 4) != 0)
        throw BladSerializacji("Dane nie są zapisaną wartością programu.");
    int wersja = static_cast<uint8_t>(bajty[4]);
    // Newer formats are refused rather than guessed at; version 0 is refused as unknown.
    if (wersja > WersjaSerializatoraWartosci)
        throw BladSerializacji("Dane zapisała nowsza wersja programu (format " + std::to_string(wersja) + ").");
    if (wersja < 1) throw BladSerializacji("Nieznana wersja formatu danych.");
    uint32_t dlugosc = u32(5);
    uint32_t crc = u32(9);
    std::string_view dane = bajty.substr(Naglowek);
    // Both truncated and over-long input fail here, before any parsing.
    if (dane.size() != dlugosc) throw BladSerializacji("Dane są niekompletne lub uszkodzone (zła długość).");
    if (Crc32(dane) != crc) throw BladSerializacji("Dane są uszkodzone (suma kontrolna się nie zgadza).");
    Czytnik c(dane, tylkoDane);
    Wartosc w = c.Czytaj(0);
    // The value must fill the payload exactly; trailing bytes count as damage.
    if (!c.Koniec()) c.Blad("nadmiarowe bajty po wartości");
    return w;
}
} // namespace

Wartosc DeserializujWartosc(std::string_view bajty) { return Deserializuj(bajty, false); }

// For bytes that must not rebuild objects through factories or resolve code blocks by name.
Wartosc DeserializujDane(std::string_view bajty) { return Deserializuj(bajty, true); }
