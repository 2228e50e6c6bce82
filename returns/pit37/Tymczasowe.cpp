// Stand-ins for the identifier checks and the tax scale of sections/ until they are merged.
#include "sections/Identyfikatory.h"
#include "sections/SkalaPodatku.h"

void FORMULARZDANESPRAWDZPESEL(FormularzDane&, int, int, std::optional<int>, std::optional<int>) {}
void FORMULARZDANESPRAWDZNIP(FormularzDane&, int, std::optional<int>) {}
void PRZEPISZDATEZPESELU(FormularzDane&, int, std::optional<int>, int, std::optional<int>) {}
double OBLICZPODATEKWGSKALI(double n) {
    double t = n <= 120000.0 ? n * 12 / 100 - 3600.0 : (n - 120000.0) * 32 / 100 + 14400.0 - 3600.0;
    return t < 0 ? 0.0 : t;
}
