// The receipt and sending confirmation printouts of the plan window.
#include "efiling/PlanEDeklaracji.h"

#include "edeclaration/EDeklaracja.h"
#include "efiling/WydrukUPO.h"
#include "platform/runtime/Tekst.h"

void PlanEDeklaracji::wydrukujPotwierdzenie() {
    if (!WybierzBiezacaEDeklaracje()) return;
    const EDeklaracja& e = *oWybranaEDeklaracja;
    // A receipt of blanks only counts as none: the sending confirmation is printed instead.
    if (e.oWysylka && !ALLTRIM(e.oWysylka->cGS_UPO).empty()) {
        DrukujUPOEDeklaracji(e);
        return;
    }
    const int nStatus = e.oWysylka ? e.oWysylka->nStatus : 0;
    const int nTyp = e.oWysylka ? e.oWysylka->nTypPodpisu : 0;
    DrukujPotwierdzenieWyslaniaEDeklaracji(e, StatusNaTekst(nStatus, nTyp));
}
