// Opening PIT-37 on its pages, refreshing the open form from its data, the check before
// printing, the switch of the additional summing sheets and the focus hook of pages 2 and 3.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Tekst.h"
#include "sections/NipPesel.h"
#include "sections/StronyFormularza.h"
#include "set/FormularzZestawienie.h"

#include <memory>

namespace {

constexpr const char* Kod = "PIT37";

std::string TekstPola(int nStrona, int nPole) {
    InterfejsStron* s = SilnikStron();
    CPole* c = s ? s->Kontrolka(nStrona, nPole) : nullptr;
    return c ? ALLTRIM(c->trescwidoczna()) : std::string();
}

} // namespace

bool UruchomPit37(int nKto) {
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    auto* zestaw = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!zestaw || !zestaw->Zainicjalizowany()) return false;
    if (zestaw->nSklada == 2) nKto = 0; // a joint return is the taxpayer's
    KtoSklada = nKto;
    zestaw->AktywizujFormularz(KtoSklada + 1, std::string(Kod));
    if (!InicjalizacjaFormularza()) return false;
    const WpisFormularza* wpis = ZnajdzWpisFormularza(Kod);
    TypFormularza = wpis ? wpis->nRodzaj : 2;

    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz("PIT-37", Pit37::LiczbaStron);
    FormKolor = Kolor::RGB(220, 199, 182);
    ZbudujStronyFormularza(wpis, Pit37::LiczbaStron, Pit37::PolaStrony, "PIT37", [](Formularz& s, int n) {
        if (n == 2 || n == 3)
            s.NaZmianePola = [](int nStrona, int nNowe, int, FKGrupaZakladek*) { NaZmianePolaPit37(nStrona, nNowe); };
    });
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    UZUPELNIJPIT37();
    SprawdzFormularz = [] { SprawdzFormularzPit37(); };
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}

void UZUPELNIJPIT37() {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd) return;
    fd->UaktualnijFormularz();
    if (fd->Zestawienie() && fd->Zestawienie()->lDodatkoweSumatory) {
        // An amount typed straight into an income position (its page field opens no sheet)
        // becomes the row 1 of its empty sheet first, so the totals that follow keep it.
        for (int n = 10; n <= 26; ++n) ZachowajKwotyWpisanePit37(*fd, n);
        for (int n = 10; n <= 16; ++n) PODSUMUJSUMATORPIT37(n, false);
        for (int n = 20; n <= 26; ++n) PODSUMUJSUMATORPIT37(n, false);
        fd->DoFormularza();
    }
    if (F.Zawiera(1) && F[1]) UZUPELNIJFORMULARZNIPPESEL_2(*F[1]);
    ZMIANAPIT37KOREKTA();
    USTAWPOLADZIECIPIT37();
}

void SprawdzFormularzPit37() {
    FormularzPoprawny.resize(1);
    FormularzPoprawny[0] = {"PIT-37", true};
    if (TekstPola(1, 2).empty() && TekstPola(1, 3).empty()) FormularzPoprawny.push_back({"w poz.1", false});
    FormularzDane* fd = oAktywnyFormularzDane;
    if (fd && fd->Zestawienie() && fd->Zestawienie()->nSklada == 2 && TekstPola(1, 5).empty() && TekstPola(1, 6).empty())
        FormularzPoprawny.push_back({"w poz.2", false});
}

// Every PIT-37 of the set is carried, open or not: the set calls this for each form data, and
// an amount typed straight into a position must become its sheet's row in each of them.
void ZmienionoDodatkoweSumatoryPit37(FormularzDane& oFD, bool lDodatkoweSumatory) {
    if (oFD.cFormularz != Kod) return;
    for (int n : {1, 2}) PodsumujSumatorPit37(oFD, n, lDodatkoweSumatory);
    for (int n = 10; n <= 16; ++n) PodsumujSumatorPit37(oFD, n, lDodatkoweSumatory);
    for (int n = 20; n <= 26; ++n) PodsumujSumatorPit37(oFD, n, lDodatkoweSumatory);
    if (&oFD == oAktywnyFormularzDane && JestFormularz) oFD.DoFormularza();
}

void NaZmianePolaPit37(int nStrona, int nPole) {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd || (fd->Zestawienie() && fd->Zestawienie()->lDodatkoweSumatory)) return;
    const int nPoz = fd->ZnajdzNrPola(nStrona, nPole);
    InterfejsStron* s = SilnikStron();
    CPole* c = s ? s->Kontrolka(nStrona, nPole) : nullptr;
    if (!c) return;
    if (nPoz == 122 || nPoz == 123) {
        // Only while the field takes a typed amount: otherwise it stands for the sum of its sheet
        // and showing one row of it would hide the total.
        if (c->blokujSumator) c->tresc = fd->Pole(nPoz, 2);
    } else if (nPoz == 140 || nPoz == 141) {
        c->tresc = fd->Pole(nPoz, 2);
        c->zerowpis = false;
        c->zachowajPuste = true;
        c->pozwalajWpisacPustePole = true;
    }
}
