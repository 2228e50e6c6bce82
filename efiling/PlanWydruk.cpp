// The receipt and sending confirmation printouts of the plan window. Until they are built in,
// the command says that it is not available.
#include "efiling/PlanEDeklaracji.h"

#include "app/globalne/Uslugi.h"
#include "platform/shared/Dialogi.h"

void PlanEDeklaracji::wydrukujPotwierdzenie() {
    if (!WybierzBiezacaEDeklaracje()) return;
    NIEPOWODZENIE(KomunikatBrakuUslugi("Drukuj UPO"));
}
