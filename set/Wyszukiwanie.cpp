// Finding forms by person, code, copy number and parent code, and activating one for the pages.

#include "set/FormularzZestawienie.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"

namespace {
// A value not given matches anything, and so does a value the form does not keep.
template <typename T>
bool Pasuje(const std::optional<T>& szukane, const std::optional<T>& formularza) {
    return !szukane || !formularza || *szukane == *formularza;
}

bool PasujeFormularz(const FormularzDane& f, const std::optional<int>& nKto, const std::optional<std::string>& cKod,
                     const std::optional<int>& nNr, const std::optional<std::string>& cDo) {
    return Pasuje(nKto, f.nSklada) && (!cKod || *cKod == f.cFormularz) && Pasuje(nNr, f.nZalacznikNr) &&
           Pasuje(cDo, f.cZalacznikDo);
}

// A person or copy number passed by name: a whole number, or nil.
bool Liczba(const Wartosc& w, std::optional<int>& wynik) {
    if (w.JestNil()) return true;
    if (!w.JestLiczba()) return false;
    wynik = static_cast<int>(w.Liczba());
    return static_cast<double>(*wynik) == w.Liczba();
}

bool Tekst(const Wartosc& w, std::optional<std::string>& wynik) {
    if (w.JestNil()) return true;
    if (!w.JestTekst()) return false;
    wynik = w.Tekst();
    return true;
}
} // namespace

std::optional<int> FormularzZestawienie::UstalKtoSkladaDlaZalacznika(std::optional<int> nKto,
                                                                     const std::string& cZalacznikDo) const {
    if (nSklada == 1) return 1;
    // In a joint set the joint returns are the taxpayer's; every other return stays its person's
    // own, the spouse's PIT-28 included.
    if (nSklada == 2) {
        const WpisFormularza* w = WpisRodzaju(cZalacznikDo);
        if (w && w->lZalacznikiUPodatnikaGdyWspolnie) return 1;
    }
    return nKto;
}

FormularzDane* FormularzZestawienie::ZnajdzFormularz(std::optional<int> nKto, std::optional<std::string> cFormularz,
                                                     std::optional<int> nZalacznikNr,
                                                     std::optional<std::string> cZalacznikDo) {
    if (cZalacznikDo) {
        // An attachment is found only while its return is in the set. The nested lookup has no
        // parent, so it goes no deeper; an empty parent code finds no return.
        if (!ZnajdzFormularz(UstalKtoSkladaDlaZalacznika(nKto, *cZalacznikDo), *cZalacznikDo)) return nullptr;
    }
    for (const auto& f : aFormularzDane)
        if (PasujeFormularz(*f, nKto, cFormularz, nZalacznikNr, cZalacznikDo)) return f.get();
    return nullptr;
}

FormularzDane* FormularzZestawienie::ZnajdzFormularz(const Tablica& a) {
    std::optional<int> nKto, nNr;
    std::optional<std::string> cKod, cDo;
    auto arg = [&](size_t i) -> const Wartosc& {
        static const Wartosc nil;
        return i < a.size() ? a[i] : nil;
    };
    if (!Liczba(arg(0), nKto) || !Tekst(arg(1), cKod) || !Liczba(arg(2), nNr) || !Tekst(arg(3), cDo)) return nullptr;
    return ZnajdzFormularz(nKto, cKod, nNr, cDo);
}

std::vector<FormularzDane*> FormularzZestawienie::WybierzWszystkie(std::optional<int> nKto,
                                                                  std::optional<std::string> cFormularz,
                                                                  std::optional<int> nZalacznikNr,
                                                                  std::optional<std::string> cZalacznikDo) const {
    std::vector<FormularzDane*> w;
    for (const auto& f : aFormularzDane)
        if (PasujeFormularz(*f, nKto, cFormularz, nZalacznikNr, cZalacznikDo)) w.push_back(f.get());
    return w;
}

void FormularzZestawienie::AktywizujFormularz(std::optional<int> nKto, std::optional<std::string> cFormularz,
                                              std::optional<int> nZalacznikNr,
                                              std::optional<std::string> cZalacznikDo) {
    oAktywnyFormularzDane = ZnajdzFormularz(nKto, std::move(cFormularz), nZalacznikNr, std::move(cZalacznikDo));
}

bool FormularzZestawienie::JestNumerReferencyjny() const {
    for (const auto& f : aFormularzDane)
        if (f->JestNumerReferencyjny()) return true;
    return false;
}
