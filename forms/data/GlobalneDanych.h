#pragma once
// Program-wide globals that the form data reads. They are declared here, in the first folder that
// needs them; the framework's start-up (FORMULARZEINIT, DEFINICJE) gives them their initial values.

class FormularzDane;
class FormularzZestawienieBaza;

// The open set (nothing when none) and the data of the open form (nothing when none).
extern FormularzZestawienieBaza* oAktywneZestawienie;
extern FormularzDane* oAktywnyFormularzDane;
// Hints about limits are shown (defined with the program-wide globals).
#include "app/globalne/ZmienneProgramu.h"
