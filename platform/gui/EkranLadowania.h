#pragma once
// The loading screen shown while the program starts.

#include <string>

void PokazEkranLadowania(const std::string& nazwaProgramu, const std::string& wersja);
void ZamknijEkranLadowania();
bool EkranLadowaniaWidoczny();
