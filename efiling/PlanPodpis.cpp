// Signing and signed files of the plan window. Until signing is built in, its commands say that
// they are not available; "XML" saves the unsigned document.
#include "efiling/PlanEDeklaracji.h"

#include "app/globalne/Uslugi.h"
#include "platform/shared/Dialogi.h"

void PlanEDeklaracji::OknoPodpisu() {
    if (!WybierzBiezacaEDeklaracje()) return;
    NIEPOWODZENIE(KomunikatBrakuUslugi("Podpisz i wyślij"));
}

void PlanEDeklaracji::zapiszWybor() { zapiszPlik(); }
