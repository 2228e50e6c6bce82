#pragma once
// Text helpers of the runtime on UTF-8 texts. Lengths and positions count characters (code
// points), so a Polish letter is one character; positions start at 1 as in the original.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

size_t LEN(std::string_view t);
std::string LEFT(std::string_view t, long n);
std::string RIGHT(std::string_view t, long n);
// Characters from position start (1-based; a negative start counts from the end); n < 0 means to the end.
std::string SUBSTR(std::string_view t, long start, long n = -1);
std::string PADR(std::string_view t, long n, char32_t znak = U' ');
std::string PADL(std::string_view t, long n, char32_t znak = U' ');
std::string PADC(std::string_view t, long n, char32_t znak = U' ');
std::string ALLTRIM(std::string_view t);
std::string LTRIM(std::string_view t);
std::string RTRIM(std::string_view t);
std::string UPPER(std::string_view t);
std::string LOWER(std::string_view t);
std::string SPACE(long n);
std::string REPLICATE(std::string_view t, long n);
// Position (1-based, in characters) of the first occurrence of szukany in t; 0 when absent.
size_t AT(std::string_view szukany, std::string_view t);
std::string STRTRAN(std::string_view t, std::string_view co, std::string_view naCo);
bool EMPTY(std::string_view t); // blank or empty

// Code points of a text and back. A byte that is not valid UTF-8 reads as one character of its own
// value, so damaged input never loses or merges characters.
std::u32string NaZnaki(std::string_view t);
std::string ZZnakow(std::u32string_view z);
void DopiszZnak(std::string& t, char32_t z);
char32_t WielkaLitera(char32_t z);
char32_t MalaLitera(char32_t z);

std::vector<std::string> Podziel(std::string_view t, std::string_view separator);
