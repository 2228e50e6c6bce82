#pragma once
// Where the e-filing talks to: the gateway's document service, production and test, and the tax
// administration's e-filing portal. Settings of the options store, section "EDeklaracje"; an
// absent or empty entry gives the tax administration's own address. A test sending is told from
// a real one by the letters "test" in the address, so a production setting that holds them, or a
// test setting that does not, is not taken either.

#include <string>

inline constexpr const char* SekcjaEDeklaracji = "EDeklaracje";

std::string AdresBramkiProdukcyjnej();
std::string AdresBramkiTestowej();
std::string AdresPortaluEDeklaracji();
// Whether the address is the test gateway's (it holds "test", in any case).
bool CzyAdresTestowy(const std::string& cAdres);
