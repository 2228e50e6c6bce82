// The form's share of the set record, and the operations on all its values at once: clearing,
// expert mode, the lock of a filed return and radio groups.

#include "forms/data/FormularzDane.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/company/FKBinEksport.h"

#include <cmath>

namespace {
// A position or value number read from a record: a whole number within int, else 0.
int NumerZRekordu(double n) {
    if (!(n >= 1.0 && n <= 1e9) || n != std::floor(n)) return 0;
    return static_cast<int>(n);
}
} // namespace

void FormularzDane::EksportujDo(FKBINEKSPORT& oZapis) const {
    if (lNieobslugiwany_) {
        for (const SurowaWartosc& s : aSurowe_) oZapis.Zapisz(s.i).Zapisz(s.j).Zapisz(s.tekst);
        oZapis.Zapisz(0);
        return;
    }
    for (size_t i = 1; i <= aPole.size(); ++i)
        for (size_t j = 1; j <= aPole[i].size(); ++j)
            oZapis.Zapisz(static_cast<double>(i)).Zapisz(static_cast<double>(j)).Zapisz(aPole[i][j].cZawartosc);
    oZapis.Zapisz(0);
}

void FormularzDane::ImportujZ(FKBINEKSPORT& oOdczyt) {
    // Reading past the end gives 0, which ends the list: a cut record cannot loop.
    for (;;) {
        const double i = oOdczyt.CzytajN();
        if (!(i >= 1.0)) break;
        const double j = oOdczyt.CzytajN();
        std::string tekst = oOdczyt.CzytajC();
        if (lNieobslugiwany_) {
            aSurowe_.push_back({i, j, std::move(tekst)});
            continue;
        }
        if (FormularzDanePole* p = Komorka(NumerZRekordu(i), NumerZRekordu(j))) p->cZawartosc = std::move(tekst);
    }
}

void FormularzDane::PustyImportZ(FKBINEKSPORT& oOdczyt) {
    for (;;) {
        const double i = oOdczyt.CzytajN();
        if (!(i >= 1.0)) break;
        oOdczyt.CzytajN();
        oOdczyt.CzytajC();
    }
}

void FormularzDane::Wyczysc() {
    aSurowe_.clear();
    for (Pozycja& p : aPole)
        for (FormularzDanePole& w : p) {
            w.cOgraniczenie.clear();
            w.cZawartosc.clear();
        }
}

void FormularzDane::UstawTrybEksperta(bool lWlacz) {
    if (!lWlacz) return;
    for (Pozycja& p : aPole)
        for (FormularzDanePole& w : p) {
            w.cZawartosc = w.ZawartoscWidoczna();
            w.cOgraniczenie.clear();
        }
}

bool FormularzDane::JestNumerReferencyjny() const {
    FormularzZestawienieBaza* zestaw = oFormularzZestawienie ? oFormularzZestawienie : oAktywneZestawienie;
    const int nKto = KtoSklada();
    const int osoba = zestaw && zestaw->nSklada == 2 ? 1 : nKto;

    std::string rodzic = cZalacznikDo.value_or("");
    if (const WpisFormularza* wpis = WpisRodzaju(cFormularz)) {
        std::string wybrany = wpis->cRodzicNumeru;
        if (wybrany.empty() && wpis->RodzicNumeruWZestawie && zestaw) wybrany = wpis->RodzicNumeruWZestawie(*zestaw, osoba);
        if (!wybrany.empty()) rodzic = wybrany;
    }

    const FormularzDane* glowny = this;
    if (!rodzic.empty()) glowny = zestaw ? zestaw->ZnajdzFormularz(osoba, rodzic) : nullptr;
    if (!glowny) return false;
    const WpisFormularza* wpisGlownego = WpisRodzaju(glowny->cFormularz);
    const int poz = wpisGlownego ? wpisGlownego->nPozycjaNumeruReferencyjnego : 2;
    return !glowny->Pole(poz).empty();
}

void FormularzDane::UwzglednijNumerReferencyjny() {
    // Only the pages of this form are locked: a computation of another form, run while this one
    // is not on screen, must not lock the fields of the form that is.
    if (oAktywnyFormularzDane != this) return;
    InterfejsStron* strony = SilnikStron();
    if (!strony || !JestNumerReferencyjny()) return;
    const int stron = strony->LiczbaStron();
    for (const Pozycja& p : aPole)
        for (const FormularzDanePole& w : p) {
            if (w.nStrona < 1 || w.nStrona > stron) continue;
            if (w.nPole < 1 || w.nPole > strony->LiczbaSlotow(w.nStrona)) continue;
            if (strony->Kontrolka(w.nStrona, w.nPole)) strony->UstawEdytowalne(w.nStrona, w.nPole, false);
        }
}

void FormularzDane::RadioButton(int nGrupa, int nPoz, int nSub, std::optional<int> nIle) {
    const int ile = nIle.value_or(PoleLiczbaSub(nGrupa));
    if (nPoz == nGrupa) {
        // A choice the user clicked stays ticked even when the click turned it off.
        if (WSub(nPoz, nSub) == 0) TSub(nPoz, nSub, "1");
        for (int i = 1; i <= ile; ++i)
            if (i != nSub) TSub(nPoz, i, "0");
    }
    for (int i = 1; i <= ile; ++i)
        if (WSub(nGrupa, i) != 0) return;
    TSub(nGrupa, 1, "1");
}
