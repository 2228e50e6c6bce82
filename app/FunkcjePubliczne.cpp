// The two public functions of start-up that no code of the program calls: kept for whoever needs
// to repaint the open form or to make printing choose its printer afresh.

#include "app/Start.h"

#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/print/Drukowanie.h"

void ODRYSUJBIEAZACYFORMULARZ() {
    if (!JestFormularz) return;
    for (int i = 1; i <= static_cast<int>(F.size()); ++i) {
        Formularz* s = F[static_cast<size_t>(i)].get();
        if (!s || !s->Zmiana) continue;
        // The page's change callback with field 0 takes every field into the form's data, so a
        // value refused in the field being edited goes back to its last accepted text first.
        s->PrzywrocOdrzuconaWartosc();
        auto zmiana = s->Zmiana;
        zmiana(i, 0, ZFormularz, nullptr);
        if (!JestFormularz) return;
    }
    if (!ZFormularz) return;
    for (int i = 1; i <= static_cast<int>(F.size()); ++i) {
        KanwaStrony* Zz = ZFormularz->zakladka(i);
        if (F[static_cast<size_t>(i)] && Zz && Zz == ZFormularz->wybrana) POKAZ(F[static_cast<size_t>(i)].get(), ZFormularz, Zz, true);
    }
}

void ZMIANADRUKARKAKORZYSTAJZPRINTER() {
    try {
        ZapomnijDrukarke();
    } catch (...) {
        // Nothing is reported: the next print asks for the printer anyway.
    }
}
