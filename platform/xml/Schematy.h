#pragma once
// The tax administration's schemas that the program ships (data/schematy in the program's own,
// read-only folder) and the XML catalog that maps their published addresses to those files.

#include <string>

// KatalogInstalacji() + "/data/schematy".
std::string KatalogSchematow();
// The catalog file of that folder.
std::string PlikKataloguSchematow();
// A published address ("http://crd.gov.pl/...") as the shipped file it maps to; empty when the
// catalog has no such file.
std::string LokalnySchemat(const std::string& cAdres);
