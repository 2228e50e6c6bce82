#pragma once
// The window "Zmiana numeru referencyjnego" of the plan window's manual reference number: one
// text field and the buttons "Zmień" and "Anuluj".

#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/OknoModalne.h"
#include "platform/core/PasekPrzyciskow.h"

#include <memory>
#include <string>

class OknoNumeruReferencyjnego : public OknoModalne {
public:
    OknoNumeruReferencyjnego();
    std::unique_ptr<POLETEKSTOWE> oPoleNrRef;
    std::unique_ptr<PasekPrzyciskow> oPasek;
};

// A reference number as it may be typed by hand: 1 to 32 letters and digits, after trimming.
bool PoprawnyNumerReferencyjny(const std::string& cNumer);
