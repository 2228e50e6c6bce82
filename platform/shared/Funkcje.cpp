#include "platform/shared/Funkcje.h"

#include "platform/runtime/Liczby.h"

#include <cmath>

double ZAOKRAGLIJ(double n, int miejsca) { return ZaokraglijDziesietnie(n, miejsca); }

double ZAOKRAGLIJWDOL(double n, int miejsca) { return ZaokraglijDziesietnieWDol(n, miejsca); }

std::string StrTrim(double n, int miejsca) {
    if (miejsca < 0) {
        double r = ZaokraglijDziesietnie(n, 2);
        miejsca = r == std::round(r) ? 0 : 2;
    }
    return LiczbaNaTekst(n, miejsca);
}
