/*
 * Forwards the returns' attachment queries to hooks held in one shared UslugiZalacznikow. Each
 * wrapper gives a neutral answer (0, false or no action) when its hook is empty. Two calls work
 * directly on the form data: the ORD-ZU field setup and the filled check.
 */
#include "sections/UslugiZalacznikow.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

UslugiZalacznikow& Zalaczniki() {
    // A function-local static: every caller gets the same instance, so a hook registered there
    // affects all later calls.
    static UslugiZalacznikow u;
    return u;
}

double ODLICZENIAPITO(FormularzZestawienieBaza* oZestaw, int nOsoba, int nCzesc, const std::string& cRodzic) {
    // Person 0, a null set or no hook gives 0 without any call.
    if (nOsoba == 0 || !oZestaw || !Zalaczniki().OdliczeniaPitO) return 0.0;
    return Zalaczniki().OdliczeniaPitO(*oZestaw, nOsoba, nCzesc, cRodzic);
}

double ODLICZENIAPITD(FormularzZestawienieBaza* oZestaw, int nOsoba, int nCzesc, int nRodzaj) {
    if (nOsoba == 0 || !oZestaw || !Zalaczniki().OdliczeniaPitD) return 0.0;
    return Zalaczniki().OdliczeniaPitD(*oZestaw, nOsoba, nCzesc, nRodzaj);
}

bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& oFD, int nOsoba, int nPoz, int nPozKto, int nPozGdzie) {
    if (!Zalaczniki().ZmianaPolDolaczeniaPitD) return false;
    return Zalaczniki().ZmianaPolDolaczeniaPitD(oFD, nOsoba, nPoz, nPozKto, nPozGdzie);
}

void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& oFD, int nOsoba, int nPozKto, int nPozGdzie,
                                         int nPozMalzonek, bool lAktywny) {
    // A registered hook replaces the whole fallback below.
    if (Zalaczniki().ZmianaPolDolaczeniaFormularza) {
        Zalaczniki().ZmianaPolDolaczeniaFormularza(oFD, nOsoba, nPozKto, nPozGdzie, nPozMalzonek, lAktywny);
        return;
    }
    // The notice appears only when active, with the who-attaches position filled and the
    // to-which-return position empty.
    if (lAktywny && !ALLTRIM(oFD.Pole(nPozKto)).empty() && ALLTRIM(oFD.Pole(nPozGdzie)).empty())
        POWIADOMIENIE("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone.");
    oFD.T(nPozKto, "");
    oFD.T(nPozGdzie, "");
    // Every sub-position of the spouse data is emptied whatever lAktywny is; locking follows only
    // when active.
    for (int i = 1; i <= oFD.PoleLiczbaSub(nPozMalzonek); ++i) oFD.TSub(nPozMalzonek, i, "");
    if (!lAktywny) return;
    if (InterfejsStron* s = SilnikStron())
        for (int i = 1; i <= oFD.PoleLiczbaSub(nPozMalzonek); ++i) {
            const FormularzDanePole& p = oFD.aPole[static_cast<size_t>(nPozMalzonek)][static_cast<size_t>(i)];
            // Only sub-positions without a sumator are locked, and only when the page engine
            // exists.
            if (p.nSumator == 0) s->UstawEdytowalne(p.nStrona, p.nPole, false);
        }
}

void OBSLUZSKLADANIEORDZU(FormularzDane& oFD, int nPoz, std::optional<bool> lKorekta) {
    if (Zalaczniki().SkladanieOrdZu) Zalaczniki().SkladanieOrdZu(oFD, nPoz, lKorekta);
}

void DODAJPOLAUZASADNIENIADLAORDZU(FormularzDane& oFD, int nPoz) {
    // Appends nine sub-fields to position nPoz, with the same arguments each time.
    for (int i = 0; i < 9; ++i) oFD.DodajPole(nPoz, 1, 1, 2, -1);
}

bool CZYCOSJESTORDZU(const FormularzDane* oOrdZU) {
    if (!oOrdZU) return false;
    // Checks sub-positions 1 to 9 of position 13; a line of only blanks, tabs or line breaks
    // counts as empty.
    for (int k = 1; k <= 9; ++k)
        if (oOrdZU->Pole(13, k).find_first_not_of(" \t\r\n") != std::string::npos) return true;
    return false;
}

bool DODAJZALACZNIKORDZU(FormularzDane& oRodzic, XMLOBJECT& oZalaczniki) {
    // False when no hook is registered.
    return Zalaczniki().ZalacznikOrdZu && Zalaczniki().ZalacznikOrdZu(oRodzic, oZalaczniki);
}
