#pragma once
// Named callbacks. Where the original compiled a callback from text at run time, the system
// registers a named action instead; a record that stores a callback stores only its name.

#include "platform/runtime/Wartosc.h"

#include <functional>
#include <string>

void RejestrujAkcje(const std::string& nazwa, std::function<Wartosc(const Tablica&)> kod);
bool AkcjaIstnieje(const std::string& nazwa);
// Removes the named action; nothing when there is none.
void UsunAkcje(const std::string& nazwa);
// The action as a callback value; nil when no action has that name.
Wartosc Akcja(const std::string& nazwa);
