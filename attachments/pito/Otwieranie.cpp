// Opening a PIT/O copy on its five pages and moving between the copies, refreshing the open copy
// and its check before printing.

#include "attachments/pito/PitO.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "sections/NipPesel.h"
#include "sections/StronyFormularza.h"
#include "set/FormularzZestawienie.h"

#include <memory>

namespace {

int LicznikKopiiNr(const FormularzZestawienie& z, int nDoKtorego, int p) {
    return PitO::LicznikKopii(z, PitO::Zwroty[nDoKtorego], p);
}

} // namespace

bool UruchomPitO(int nKto, int nDoKtorego, int nKtory, bool lDodaj) {
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    if (!z || !z->Zainicjalizowany() || (nKto != 0 && nKto != 1)) return false;
    KtoSklada = nKto;
    const int p = nKto + 1;
    if (nDoKtorego < 1 || nDoKtorego > 4) {
        // Counters before flags: a copy the person holds wins over a return without one.
        nDoKtorego = 0;
        for (int n = 1; n <= 4 && !nDoKtorego; ++n)
            if (LicznikKopiiNr(*z, n, p) > 0) nDoKtorego = n;
        for (int n = 1; n <= 4 && !nDoKtorego; ++n)
            if (PitO::MaZwrot(*z, PitO::Zwroty[n], p)) nDoKtorego = n;
    }
    // The framework keeps the copy opened last as its number, from 1.
    DoKtoregoSkladaO = nDoKtorego;
    KtorySkladaO[p] = std::max(nKtory, 0) + 1;
    if (nKtory < 0) nKtory = 0;
    if (nDoKtorego == 0) return false;
    const std::string kod = PitO::Zwroty[nDoKtorego];
    // Spouses filing jointly share the taxpayer's copies of the joint return.
    const int h = z->UstalKtoSkladaDlaZalacznika(p, kod).value_or(p);
    if (nKtory + 1 > LicznikKopiiNr(*z, nDoKtorego, h)) {
        if (lDodaj) z->DodajFormularz(h, "PITO", kod);
        nKtory = std::max(LicznikKopiiNr(*z, nDoKtorego, h) - 1, 0);
    }
    z->AktywizujFormularz(h, std::string("PITO"), nKtory + 1, kod);
    if (!InicjalizacjaFormularza()) return false;
    const WpisFormularza* wpis = ZnajdzWpisFormularza("PITO");
    TypFormularza = wpis ? wpis->nRodzaj : 4;

    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz("PIT/O (" + kod + ")", PitO::LiczbaStron);
    ZbudujStronyFormularza(wpis, PitO::LiczbaStron, PitO::PolaStrony, "PITO");
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    KtorySkladaO[p] = nKtory + 1;
    UZUPELNIJPITO();
    const int licznik = LicznikKopiiNr(*z, nDoKtorego, h);
    ZFormularz->deklaracja(
        nKtory, licznik, [=] { UruchomPitO(nKto, nDoKtorego, nKtory - 1, false); },
        [=] { UruchomPitO(nKto, nDoKtorego, nKtory + 1, false); }, [=] { UruchomPitO(nKto, nDoKtorego, licznik + 1); });
    SprawdzFormularz = [] { SprawdzFormularzPitO(); };
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
    return true;
}

void UZUPELNIJPITO() {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd) return;
    fd->UaktualnijFormularz();
    if (F.Zawiera(1) && F[1]) UZUPELNIJFORMULARZNIPPESEL_2(*F[1]);
    // Each page's change function as for field 1, every value taken and the page repainted.
    if (const WpisFormularza* wpis = ZnajdzWpisFormularza("PITO"))
        for (int n = 1; n <= static_cast<int>(wpis->aStrony.size()); ++n)
            if (const auto& zmiana = wpis->aStrony[static_cast<size_t>(n - 1)].Zmiana) zmiana(n, 1, ZFormularz, true);
}

// Nothing on PIT/O is required before printing.
void SprawdzFormularzPitO() {}
