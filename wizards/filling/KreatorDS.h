#pragma once
// KreatorDS: a row of PIT/DS (a special branch of agricultural production and its size), the
// branch picked from the list "DS" that shows each branch's unit of measure. Started from the
// row's branch or size field with the page and the row's branch-number field.

#include "platform/core/Kreator.h"

class FormularzDane;
class NAPIS;

class KreatorDS : public Kreator {
public:
    static void initClass() { Kreator::initClass(); }
    // Runs the whole wizard; false when it did not open.
    bool init(int nStrona, int nPole);
    void WyborDS();
    void Koniec(int nDzial, double nIle);
    void BrakDS();

private:
    bool WpiszDaneDoFormularza(int nDzial, double nIle);
    int nPoleDzialu = 0;
    int nSubPoleDzialu = 0;
    FormularzDane* oFD = nullptr;
    int nDzial = 0;
    double nIle = 0;
};
