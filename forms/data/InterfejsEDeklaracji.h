#pragma once
// What the form data needs of an e-declaration: building and naming it. The e-declaration model
// (a later folder) derives its base class from this one.

#include <string>

class InterfejsEDeklaracji {
public:
    virtual ~InterfejsEDeklaracji() = default;
    // Builds the whole e-declaration of a main return and gives it its name and identifier.
    virtual InterfejsEDeklaracji& StworzWszystko(const std::string& cNazwa, const std::string& cNazwaID) = 0;
    // Names it only; an empty full name means the short one.
    virtual InterfejsEDeklaracji& UstalNazwe(const std::string& cNazwa, const std::string& cNazwaPelna) = 0;
};
