#pragma once
// Code pages 852 and 1250, used only at the outside boundaries whose bytes are fixed (the
// accounting program's tables and files). A byte or character with no counterpart becomes "?".

#include <string>
#include <string_view>

std::string Z852(std::string_view bajty);
std::string Do852(std::string_view utf8);
std::string Z1250(std::string_view bajty);
std::string Do1250(std::string_view utf8);
// Any code page iconv knows, by its name ("CP852", "CP1250", "ISO-8859-2").
std::string ZeStrony(std::string_view bajty, const char* strona);
std::string NaStrone(std::string_view utf8, const char* strona);
