/*
 * Defines the globals declared in the header: no open set or form at start, the per-person
 * attachment lists starting from {1, 1}, and default-constructed return values.
 */
#include "forms/data/GlobalneDanych.h"

#include "platform/runtime/Wartosc.h"

FormularzZestawienieBaza* oAktywneZestawienie = nullptr;
FormularzDane* oAktywnyFormularzDane = nullptr;

Lista1<int> KtorySklada28B{1, 1}, KtorySkladaB{1, 1}, KtorySkladaBR{1, 1}, KtorySkladaMIT{1, 1}, KtorySkladaDS{1, 1},
    KtorySkladaO{1, 1}, KtorySkladaZG{1, 1};
Wartosc DoKtoregoSkladaB, DoKtoregoSkladaBR, DoKtoregoSkladaMIT, DoKtoregoSkladaDS, DoKtoregoSkladaZ,
    DoKtoregoSkladaOrdZU, DoKtoregoSkladaO, DoKtoregoSkladaIP, DoKtoregoSkladaX;
