// Whose PIT/D it is and for which returns it counts, the deduction each return takes from it, and
// the recomputation of the returns when the PIT/D is opened.

#include "attachments/pitd/PitD.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "set/FormularzZestawienie.h"

namespace {

bool R28(const FormularzZestawienie& z, int i) { return z.lPit28[i]; }
bool R3637(const FormularzZestawienie& z, int i) { return z.lPit36[i] || z.lPit37[i]; }

bool AktywnyPitD(const FormularzZestawienie& z, bool (*r)(const FormularzZestawienie&, int)) {
    return z.nSklada == 1 ? r(z, 1) : r(z, 1) || r(z, 2);
}

// Each person filing the kind switches on his or her own column: the owner's is the first.
int KolumnyPitD(const FormularzZestawienie& z, bool (*r)(const FormularzZestawienie&, int)) {
    if (z.nSklada != 3) return 0;
    int c = 0;
    if (r(z, 1)) c += z.nPitDKogo == 1 ? 1 : 2;
    if (r(z, 2)) c += z.nPitDKogo == 1 ? 2 : 1;
    return c;
}

FormularzZestawienie* OtwartyZestawPitD() { return dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie); }

} // namespace

namespace PitD {

bool AKTYWNYPITDDLAPIT28(const FormularzZestawienie& z) { return AktywnyPitD(z, R28); }
bool AKTYWNYPITDDLAPIT3637(const FormularzZestawienie& z) { return AktywnyPitD(z, R3637); }
bool OSOBNOPITDDLAPIT28(const FormularzZestawienie& z) { return z.nSklada == 3 && R28(z, 1) && R28(z, 2); }
bool OSOBNOPITDDLAPIT3637(const FormularzZestawienie& z) { return z.nSklada == 3 && R3637(z, 1) && R3637(z, 2); }

// In a set of one person the spouse's flags mean nothing: a stale PIT-28 flag of the spouse must
// not move the taxpayer's share into an application column.
bool WNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z) {
    if (z.nSklada == 1) return false;
    if (z.nSklada == 2) return R28(z, 2);
    return R28(z, 1) || R28(z, 2);
}
bool WNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z) { return z.nSklada == 3 && (R3637(z, 1) || R3637(z, 2)); }
int KTOWNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z) { return KolumnyPitD(z, R28); }
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z) { return KolumnyPitD(z, R3637); }

bool AKTYWNYPITDDLAPIT28() { auto* z = OtwartyZestawPitD(); return z && AKTYWNYPITDDLAPIT28(*z); }
bool AKTYWNYPITDDLAPIT3637() { auto* z = OtwartyZestawPitD(); return z && AKTYWNYPITDDLAPIT3637(*z); }
bool OSOBNOPITDDLAPIT28() { auto* z = OtwartyZestawPitD(); return z && OSOBNOPITDDLAPIT28(*z); }
bool OSOBNOPITDDLAPIT3637() { auto* z = OtwartyZestawPitD(); return z && OSOBNOPITDDLAPIT3637(*z); }
bool WNIOSEKMALZONKOWPITDDLAPIT28() { auto* z = OtwartyZestawPitD(); return z && WNIOSEKMALZONKOWPITDDLAPIT28(*z); }
bool WNIOSEKMALZONKOWPITDDLAPIT3637() { auto* z = OtwartyZestawPitD(); return z && WNIOSEKMALZONKOWPITDDLAPIT3637(*z); }
int KTOWNIOSEKMALZONKOWPITDDLAPIT28() { auto* z = OtwartyZestawPitD(); return z ? KTOWNIOSEKMALZONKOWPITDDLAPIT28(*z) : 0; }
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637() { auto* z = OtwartyZestawPitD(); return z ? KTOWNIOSEKMALZONKOWPITDDLAPIT3637(*z) : 0; }

FormularzZestawienie* Zestaw(const FormularzDane& oFD) {
    FormularzZestawienieBaza* z = oFD.Zestawienie() ? oFD.Zestawienie() : oAktywneZestawienie;
    return dynamic_cast<FormularzZestawienie*>(z);
}

FormularzDane* DanePitD(FormularzZestawienie& z) {
    return z.lPitD ? z.ZnajdzFormularz(std::nullopt, std::string(Kod)) : nullptr;
}

double ODLICZENIAPITD(FormularzZestawienie& z, int nKto, int nGrupa, int nRodzaj) {
    FormularzDane* fd = DanePitD(z);
    if (!fd || (nKto != 1 && nKto != 2)) return 0.0;
    // The person now names the column: the first is the owner's.
    if (z.nPitDKogo != 1) nKto = 3 - nKto;
    int nPrzesuniecie = 0;
    if (nRodzaj == 2) {
        if (AKTYWNYPITDDLAPIT28(z)) nPrzesuniecie = WNIOSEKMALZONKOWPITDDLAPIT28(z) ? nKto + 2 : 1;
    } else {
        if (AKTYWNYPITDDLAPIT3637(z)) nPrzesuniecie = WNIOSEKMALZONKOWPITDDLAPIT3637(z) ? nKto + 4 : 2;
    }
    if (nPrzesuniecie == 0) return 0.0;
    const int nBaza = nGrupa == 0 ? BazaB1 : nGrupa == 1 ? BazaB3 : BazaC2;
    return fd->W(nBaza + nPrzesuniecie);
}

void PODLICZDLAPITD(FormularzZestawienie& z) {
    const int nOsob = z.nSklada == 3 ? 2 : 1;
    for (int i = 1; i <= nOsob; ++i) {
        if (z.lPit36[i])
            if (FormularzDane* fd = z.ZnajdzFormularz(i, std::string("PIT36"))) fd->Oblicz();
        if (z.lPit37[i])
            if (FormularzDane* fd = z.ZnajdzFormularz(i, std::string("PIT37"))) fd->Oblicz();
        if (z.lPit28[i]) {
            // PIT-28 sums its PIT-28/B attachments itself once it is in the program.
            UslugaJesliJest(NazwyUslug::UzupelnijPit28ZZalacznikow, {Wartosc(i)});
            if (FormularzDane* fd = z.ZnajdzFormularz(i, std::string("PIT28"))) fd->Oblicz();
        }
    }
}

void PODLICZDLAPITD() {
    if (auto* z = OtwartyZestawPitD()) PODLICZDLAPITD(*z);
}

} // namespace PitD
