// The accessors every computation reads and writes a form's values with. Values stay texts:
// each read converts its text again, so a write is seen by the next read at once.

#include "forms/data/FormularzDane.h"

#include "forms/data/GlobalneDanych.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Liczby.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"

double FormularzDane::WSub(int nPoz, int nSub) const {
    const FormularzDanePole* p = Komorka(nPoz, nSub);
    if (!p) return 0.0;
    const double w = VAL(p->cZawartosc);
    if (p->cOgraniczenie.empty()) return w;
    const double o = VAL(p->cOgraniczenie);
    return o < w ? o : w;
}

double FormularzDane::WNOgrSub(int nPoz, int nSub) const {
    const FormularzDanePole* p = Komorka(nPoz, nSub);
    return p ? VAL(p->cZawartosc) : 0.0;
}

void FormularzDane::TSub(int nPoz, int nSub, std::string_view x) {
    if (FormularzDanePole* p = Komorka(nPoz, nSub)) p->cZawartosc.assign(x);
}

void FormularzDane::TSub(int nPoz, int nSub, const Data& x) {
    // An empty date is stored as the empty text: eight zeros would fail the date check and keep
    // the user from leaving the field empty.
    if (FormularzDanePole* p = Komorka(nPoz, nSub)) p->cZawartosc = DataNaTekst8(x);
}

void FormularzDane::PSub(int nPoz, int nSub, double x) {
    if (FormularzDanePole* p = Komorka(nPoz, nSub)) p->cZawartosc = StrTrim(x, p->nIlMPPrzecinku);
}

FormularzDane& FormularzDane::NZeroSub(int nPoz, int nSub, double x) {
    if (FormularzDanePole* p = Komorka(nPoz, nSub)) p->cZawartosc = StrTrim(x < 0 ? 0.0 : x, p->nIlMPPrzecinku);
    return *this;
}

FormularzDane& FormularzDane::OgrSub(int nPoz, int nSub, double x) {
    if (FormularzDanePole* p = Komorka(nPoz, nSub)) p->cOgraniczenie = StrTrim(x < 0 ? 0.0 : x, p->nIlMPPrzecinku);
    return *this;
}

FormularzDane& FormularzDane::OgrInfoSub(int nPoz, int nSub, double nLimit, const std::string& cTekst) {
    if (!POKAZUJ_INFORMACJE) return *this;
    if (WNOgrSub(nPoz, nSub) > ZAOKRAGLIJ(nLimit, 2))
        POWIADOMIENIE(cTekst + "\r\n\r\n" + "Informację tę możesz wyłączyć w menu Opcje.");
    return *this;
}
