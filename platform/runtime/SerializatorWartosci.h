#pragma once
// The value serialiser: any value to bytes and back. The byte format is our own: a magic number,
// a version, the payload's length and its CRC-32, then the value. Damaged bytes raise
// BladSerializacji with a readable reason; they never crash or loop.

#include "platform/runtime/Blad.h"
#include "platform/runtime/Wartosc.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class BladSerializacji : public BladWykonania {
public:
    using BladWykonania::BladWykonania;
};

// Recreates an object of a registered class from the state its Stan() gave.
using FabrykaObiektu = std::function<std::shared_ptr<ObiektWartosci>(const Wartosc& stan)>;
void RejestrujKlaseObiektu(const std::string& nazwaKlasy, FabrykaObiektu fabryka);

constexpr int WersjaSerializatoraWartosci = 1;

std::string SerializujWartosc(const Wartosc& w);
Wartosc DeserializujWartosc(std::string_view bajty);
// The same for bytes from outside (a file): only plain values (nil, numbers, texts, logicals,
// dates, arrays) are accepted; an object or a callback is refused as damage, so nothing read
// names a class to create or code to reach.
Wartosc DeserializujDane(std::string_view bajty);

uint32_t Crc32(std::string_view bajty);
