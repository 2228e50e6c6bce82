/*
 * Gives PIT-37 its view of a set: a DaneZestawieniaPit37 is returned as it is, and any other set,
 * or none, gets one shared default object.
 */
#include "returns/pit37/ZestawieniePit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"

DaneZestawieniaPit37& ZestawieniePit37(FormularzZestawienieBaza* oZestaw) {
    static DaneZestawieniaPit37 brak;
    auto* z = dynamic_cast<DaneZestawieniaPit37*>(oZestaw);
    return z ? *z : brak;
}

DaneZestawieniaPit37& ZestawieniePit37(const FormularzDane& oFD) {
    return ZestawieniePit37(oFD.Zestawienie() ? oFD.Zestawienie() : oAktywneZestawienie);
}
