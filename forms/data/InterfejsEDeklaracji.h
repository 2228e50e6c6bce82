#pragma once
// What the form data and the set need of an e-declaration: building and naming it, and what the
// set's list reads of it (identifier, change mark, document text, receipt, sending state). The
// e-declaration model (a later folder) derives its base class from this one.

#include <string>

class InterfejsEDeklaracji {
public:
    virtual ~InterfejsEDeklaracji() = default;
    // Builds the whole e-declaration of a main return and gives it its name and identifier.
    virtual InterfejsEDeklaracji& StworzWszystko(const std::string& cNazwa, const std::string& cNazwaID) = 0;
    // Names it only; an empty full name means the short one.
    virtual InterfejsEDeklaracji& UstalNazwe(const std::string& cNazwa, const std::string& cNazwaPelna) = 0;

    // The document's text as saved without a file name; empty while there is no document.
    virtual std::string TekstXML() const { return {}; }
    // The official receipt's XML text; empty until one was received or without a sending record.
    virtual std::string TekstUPO() const { return {}; }
    // Its sending record says confirmed (or sent by other means).
    virtual bool CzyWyslanaIPotwierdzona() const { return false; }
    // Empties the reference number and status shown on its form (nothing when the form is gone).
    virtual InterfejsEDeklaracji& UsunNumerReferencyjny() { return *this; }

    // The identifier of the form it was built from (FormularzDane::PobierzNazweIDEDeklaracji); the
    // only link between the entry and its form.
    std::string cNazwaID;
    // Set by the set's change check: the current forms give a different document.
    bool lWykrytoZmiane = false;
};
