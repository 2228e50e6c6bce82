// The sending window, sending through the gateway and the status request of the plan window.
// Until they are built in, their commands say that they are not available.
#include "efiling/PlanEDeklaracji.h"

#include "app/globalne/Uslugi.h"
#include "platform/shared/Dialogi.h"

void PlanEDeklaracji::OknoWysylki() {
    if (!WybierzBiezacaEDeklaracje()) return;
    NIEPOWODZENIE(KomunikatBrakuUslugi("Wysyłka e-deklaracji"));
}

// The button has said so already when it opened the sending window.
void PlanEDeklaracji::wyslij() {}
void PlanEDeklaracji::sprawdz() {}
