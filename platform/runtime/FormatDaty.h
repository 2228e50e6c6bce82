#pragma once
// The runtime's date format, set once at start-up from the options' date separator; DTOC and
// CTOD follow it.

#include "platform/runtime/Data.h"

#include <string>

// A format made of "dd", "mm" and "yyyy" with one separator between them ("dd.mm.yyyy"). A format
// that is not of that shape is refused (false) and the previous one stays.
bool SETDATEFORMAT(const std::string& format);
const std::string& FormatDaty();
// The separator of the current format ("." for "dd.mm.yyyy").
std::string SeparatorFormatuDaty();
// The date as text in the current format; the empty text for the empty date.
std::string DTOC(const Data& d);
// Reads a date written in the current format; the empty date for a text that is not one.
Data CTOD(const std::string& t);

// The local time of now in strftime's format ("%H:%M:%S", the runtime's TIME()).
std::string CzasTeraz(const char* cFormat = "%H:%M:%S");
