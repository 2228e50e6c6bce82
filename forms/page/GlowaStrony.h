#pragma once
// The fixed furniture of an official form page: the head above the form and the page-number box
// at its foot.

#include "forms/page/Formularz.h"

#include <string>

// The rule under which the form begins, the system's name at its left end and the filling
// instruction above it.
void REZERE(Formularz& oF);
// The box with the form's code and variant and the page number out of the page count; on odd
// pages at the right of the foot, on even pages at the left.
void NUMERSTRONY(Formularz& oF, const std::string& cKod, int nWariant, int nStrona, int nStron);
