#pragma once
// Globals that the system addresses by a name built at run time (a per-attachment copy number
// named after the form code, for example). Every other global is a plain C++ global.

#include "platform/runtime/Wartosc.h"

#include <string>

// The value of the named global; nil when it was never set.
const Wartosc& ZmiennaGlobalna(const std::string& nazwa);
void UstawZmiennaGlobalna(const std::string& nazwa, Wartosc wartosc);
bool ZmiennaGlobalnaIstnieje(const std::string& nazwa);
void UsunZmiennaGlobalna(const std::string& nazwa);
