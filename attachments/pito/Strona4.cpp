// Page 4: children 2 to 5.

#include "attachments/pito/PitO.h"

#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"

// The last argument, 4, equals the number of children this page draws (2 to 5); page 5 passes 3
// for children 6 to 8.
void ZrobPitO_4(Formularz& oF) { PitO::StronaDzieci(oF, 4, 4); }

void RysujPitO_4(Formularz& oF) {
    oF.ProstR({165, 655}, {1930, 2735}, FormSzary);
    // Drawing starts at the grey area's top edge, and numbering restarts at 1 on each page.
    double nY = 2735;
    int nNumer = 1;
    for (int k = 2; k <= 5; ++k) RYSUJPITO_DZIECKO(oF, nY, nNumer, k);
    NUMERSTRONY(oF, "PIT/O", 29, 4, 5);
}

void ZmianaPitO_4(int nStrona, int nPole, FKGrupaZakladek*, bool lWszystkie) { PitO::ZmianaStrony(4, nStrona, nPole, lWszystkie); }

