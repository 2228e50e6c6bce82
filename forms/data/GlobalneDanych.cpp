#include "forms/data/GlobalneDanych.h"

FormularzZestawienieBaza* oAktywneZestawienie = nullptr;
FormularzDane* oAktywnyFormularzDane = nullptr;
