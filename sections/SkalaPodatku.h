#pragma once
// The income tax of 2024 by the tax scale.

// The tax on a base in złoty, not rounded and never below 0: 12% less the reducing amount up to
// the threshold, above it the tax at the threshold plus 32% of the excess.
double OBLICZPODATEKWGSKALI(double nPodstawa);
