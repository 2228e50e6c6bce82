#pragma once
// Base64 and digests of the runtime.

#include <optional>
#include <string>
#include <string_view>

std::string Base64Koduj(std::string_view bajty);
// Blanks and line breaks are skipped; nullopt for any other character outside the alphabet.
std::optional<std::string> Base64Dekoduj(std::string_view tekst);

enum class RodzajSkrotu { MD5, SHA1, SHA256 };
// The raw digest bytes; SkrotHex gives them as lower-case hexadecimal.
std::string Skrot(std::string_view bajty, RodzajSkrotu rodzaj = RodzajSkrotu::SHA256);
std::string SkrotHex(std::string_view bajty, RodzajSkrotu rodzaj = RodzajSkrotu::SHA256);
