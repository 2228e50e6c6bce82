#pragma once
// The rows of an e-declaration's preview as the elements add them: description rows of texts and
// field rows of values, each element at an x position in the preview's units, a field marked when
// its value is not valid. Any row may hold both kinds; the kind of a row only sets its height.
// The preview window (EDeklaracjaInterfejs) shows them; tests read them.

#include <string>
#include <vector>

struct EDeklaracjaWierszElement {
    int nX = 0;
    int nSzer = 0;         // fields only
    std::string cTekst;
    bool lOK = true;       // fields only: false marks the field as required
    bool lPole = false;    // a value field, else a description
    bool operator==(const EDeklaracjaWierszElement&) const = default;
};

struct EDeklaracjaWiersz {
    bool lPola = false; // started as a row of fields, else of descriptions
    int nWysokosc = 30;
    std::vector<EDeklaracjaWierszElement> aElementy;
};

class EDeklaracjaWiersze {
public:
    virtual ~EDeklaracjaWiersze() = default;
    EDeklaracjaWiersze& NowyWiersz(int nWysokosc = 30);
    // 15 high, 25 with lWyzszy.
    EDeklaracjaWiersze& NowyWierszOpisu(bool lWyzszy = false);
    // 30 high, 20 without lWyzszy.
    EDeklaracjaWiersze& NowyWierszPola(bool lWyzszy = true);
    // Into the last row; the first call without a row starts one of its kind.
    EDeklaracjaWiersze& DodajOpis(int nX, const std::string& cTekst);
    EDeklaracjaWiersze& DodajPole(int nX, int nSzer, const std::string& cWartosc, bool lOK = true);

    const std::vector<EDeklaracjaWiersz>& Wiersze() const { return aWiersze; }
    // No field is marked.
    bool WszystkiePoprawne() const;

private:
    std::vector<EDeklaracjaWiersz> aWiersze;
};
