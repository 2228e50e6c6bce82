#pragma once
// Inside platform/xml only: libxml2 with the network, DTDs and entity expansion off.

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace xmlwewn {
// Parses a text; nullptr (and the reason in cBlad) when it is not well-formed or carries a DTD.
xmlDocPtr CzytajBezpiecznie(const std::string& cTekst, std::string& cBlad);
// Checks a document text against a schema file; throws BladWykonania when it cannot check.
bool SprawdzZeSchematem(const std::string& cTekst, const std::string& cPlikXsd, std::vector<std::string>* aBledy);
} // namespace xmlwewn
