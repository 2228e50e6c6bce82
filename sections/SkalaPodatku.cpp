/*
 * Computes the scale tax from fixed constants; a base of 150000 gives 30000 × 32% + 14400 − 3600 =
 * 20400.
 */
#include "sections/SkalaPodatku.h"

namespace {
constexpr double kProg = 120000.0;
constexpr double kKwotaZmniejszajaca = 3600.0;
constexpr double kPodatekDoProgu = 14400.0; // 12% of the threshold
} // namespace

double OBLICZPODATEKWGSKALI(double nPodstawa) {
    double nPodatek;
    if (nPodstawa <= kProg) nPodatek = nPodstawa * 12 / 100 - kKwotaZmniejszajaca;
    else nPodatek = (nPodstawa - kProg) * 32 / 100 + kPodatekDoProgu - kKwotaZmniejszajaca;
    // Bases up to 30000 give 0, since 30000 × 12% equals the reducing amount.
    return nPodatek < 0 ? 0.0 : nPodatek;
}
