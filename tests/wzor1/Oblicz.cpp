// The computation, in the form's own order.

#include "tests/wzor1/Wzor1.h"

#include "forms/data/FormularzDane.h"

#include <algorithm>

void ObliczFormularzDaneWZOR1(FormularzDane& fd, int nPoz, int nSub, bool lUzupelniaj) {
    if (!lUzupelniaj) return; // expert mode: the user's values stay as typed
    fd.P(Wzor1::Dochod, std::max(0.0, fd.W(Wzor1::Przychod) - fd.W(Wzor1::Koszty)));
}
