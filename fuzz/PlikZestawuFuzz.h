#pragma once
// The check the fuzz target and the corpus test run on the bytes of one .pit file: reading them
// may refuse them (BladWykonania) but never crash, hang or throw anything else, and what was
// read writes out and reads back to the same record.

#include <string_view>

void SprawdzPlikZestawu(std::string_view bajty);
