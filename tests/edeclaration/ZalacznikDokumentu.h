#pragma once
// An attachment's element in a document: cut out with its namespaces declared on it, validated
// offline against a shipped schema, compared with a golden file of the form's tests.

#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"

#include <cstdlib>
#include <string>
#include <vector>

inline const char* const PrzestrzenEtdZalacznika =
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/";

// The golden file stem.xml of the folder under the source root (FISKANO_HOME).
inline std::string WzorzecZalacznika(const std::string& folder, const std::string& stem) {
    const char* dom = std::getenv("FISKANO_HOME");
    return std::string(dom ? dom : ".") + "/" + folder + "/" + stem + ".xml";
}

// The element prefix:name out of a document's text, with the prefix declared for the schema path
// and "etd" for the common types; empty when it is not there.
inline std::string ElementZalacznika(const std::string& tekst, const std::string& przedrostek,
                                     const std::string& nazwa, const std::string& sciezka) {
    const std::string otw = "<" + przedrostek + ":" + nazwa, zam = "</" + przedrostek + ":" + nazwa + ">";
    const auto a = tekst.find(otw);
    const auto b = tekst.find(zam);
    if (a == std::string::npos || b == std::string::npos) return "";
    std::string e = tekst.substr(a, b + zam.size() - a);
    e.insert(otw.size(), " xmlns:" + przedrostek + "=\"http://crd.gov.pl" + sciezka + "\" xmlns:etd=\"" +
                             PrzestrzenEtdZalacznika + "\"");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + e;
}

// "" when the text is valid against the schema (its address on the schema host), else the first error.
inline std::string WalidujZalacznik(const std::string& tekst, const std::string& schemat) {
    XMLDOCUMENT d;
    if (!d.loadText(tekst)) return "nieczytelny dokument";
    std::vector<std::string> bledy;
    if (d.schemaValidate(LokalnySchemat(schemat), &bledy)) return "";
    return bledy.empty() ? "niezgodny" : bledy.front();
}
