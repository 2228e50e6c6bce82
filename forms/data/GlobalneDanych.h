#pragma once
// Program-wide globals that the form data reads. They are declared here, in the first folder that
// needs them; the framework's start-up (FORMULARZEINIT, DEFINICJE) gives them their initial values.

#include "app/globalne/GlobalneFormularzy.h"
#include "platform/runtime/Lista1.h"

class FormularzDane;
class FormularzZestawienieBaza;
class Wartosc;

// The open set (nothing when none) and the data of the open form (nothing when none).
extern FormularzZestawienieBaza* oAktywneZestawienie;
extern FormularzDane* oAktywnyFormularzDane;

// Per person (element 1 the taxpayer, KtorySkladaO[KtoSklada + 1]), the copy of the attachment
// opened last. The registry entry of each kind points at its own.
extern Lista1<int> KtorySklada28B, KtorySkladaB, KtorySkladaBR, KtorySkladaMIT, KtorySkladaDS, KtorySkladaO,
    KtorySkladaZG;
// The return the attachment opened last belongs to, as its opening function received it;
// DoKtoregoSkladaX is only read (by the detach wizard).
extern Wartosc DoKtoregoSkladaB, DoKtoregoSkladaBR, DoKtoregoSkladaMIT, DoKtoregoSkladaDS, DoKtoregoSkladaZ,
    DoKtoregoSkladaOrdZU, DoKtoregoSkladaO, DoKtoregoSkladaIP, DoKtoregoSkladaX;
