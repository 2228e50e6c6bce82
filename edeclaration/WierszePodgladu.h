#pragma once
// The rows of an e-declaration's preview as the elements add them: description rows of texts and
// field rows of values, each at an x position in the preview's units, a field marked when its value
// is not valid. The preview window shows them; tests read them.

#include <string>
#include <vector>

struct EDeklaracjaWierszElement {
    int nX = 0;
    int nSzer = 0;         // fields only
    std::string cTekst;
    bool lOK = true;       // fields only: false marks the field as required
    bool operator==(const EDeklaracjaWierszElement&) const = default;
};

struct EDeklaracjaWiersz {
    bool lPola = false; // a row of fields, else of descriptions
    std::vector<EDeklaracjaWierszElement> aElementy;
};

class EDeklaracjaWiersze {
public:
    void NowyWierszOpisu();
    void NowyWierszPola();
    void DodajOpis(int nX, const std::string& cTekst);
    void DodajPole(int nX, int nSzer, const std::string& cWartosc, bool lOK = true);

    const std::vector<EDeklaracjaWiersz>& Wiersze() const { return aWiersze; }
    // No field is marked.
    bool WszystkiePoprawne() const;

private:
    std::vector<EDeklaracjaWiersz> aWiersze;
};
