#pragma once
// The windows of signing: "Podpisywanie E-Deklaracji" with its three ways to sign, "Zapis
// E-Deklaracji" with the choice of what to save, and "Dane uwierzytelniające" with the
// authorization data. The plan window makes them and gives their buttons their actions; the
// controls are members so that tests can reach them.

#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/OknoModalne.h"
#include "platform/core/PasekPrzyciskow.h"

#include <memory>

class OknoPodpisywania : public OknoModalne {
public:
    OknoPodpisywania();
    ~OknoPodpisywania() override;
    std::unique_ptr<NAPIS> oNapis;
    std::unique_ptr<PRZYCISKZIKONA> oKwalifikowany;
    std::unique_ptr<PRZYCISKZIKONA> oDanymi;
    std::unique_ptr<PRZYCISKZIKONA> oProfil;
};

class OknoWyboruZapisu : public OknoModalne {
public:
    OknoWyboruZapisu();
    ~OknoWyboruZapisu() override;
    std::unique_ptr<PasekPrzyciskow> oPasek;
};

class OknoDanychUwierzytelniajacych : public OknoModalne {
public:
    OknoDanychUwierzytelniajacych();
    ~OknoDanychUwierzytelniajacych() override;
    std::vector<std::unique_ptr<NAPIS>> aNapisy;
    std::unique_ptr<POLEWYBIORCZE> oNIP;
    std::unique_ptr<POLEWYBIORCZE> oPESEL;
    std::unique_ptr<POLEDATY> oDataUrodzenia;
    std::unique_ptr<POLETEKSTOWE> oImie;
    std::unique_ptr<POLETEKSTOWE> oNazwisko;
    std::unique_ptr<POLEKWOTYDOPODPISU> oKwota;
    std::unique_ptr<PasekPrzyciskow> oPasek;
};
