#pragma once
// What the files of the form share: its code, kind, positions and its functions, one file each.

#include <memory>

class FormularzDane;
class InterfejsEDeklaracji;

namespace Wzor1 {
inline constexpr const char* Kod = "WZOR1";
inline constexpr int Rodzaj = 91;

// The positions by their numbers on the form.
enum Poz : int {
    Imie = 1,      // 1. first name
    Przychod = 2,  // 2. income
    Koszty = 3,    // 3. costs
    Dochod = 4,    // 4. income less costs, not below zero
    Liczba = 4,
};
} // namespace Wzor1

void InicjalizujFormularzDaneWZOR1(FormularzDane& fd);
void ObliczFormularzDaneWZOR1(FormularzDane& fd, int nPoz, int nSub, bool lUzupelniaj);
// Opens the form of the person nKto (0 the taxpayer, 1 the spouse); false when it cannot.
bool UruchomWZOR1(int nKto);
void ZrobWZOR1_1();
std::shared_ptr<InterfejsEDeklaracji> StworzEDeklaracjeWZOR1(FormularzDane& fd);
