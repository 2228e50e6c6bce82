// Opening a PIT/O copy on its five pages and moving between the copies, refreshing the open copy
// and its check before printing.

#include "attachments/pito/PitO.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "sections/NipPesel.h"
#include "set/FormularzZestawienie.h"

#include <memory>

namespace {

int LicznikKopii(const FormularzZestawienie& z, int nDoKtorego, int p) {
    switch (nDoKtorego) {
    case 1: return z.nPit36PitO[p];
    case 2: return z.nPit37PitO[p];
    case 3: return z.nPit28PitO[p];
    default: return z.nPit36LPitO[p];
    }
}

bool ZwrotOsoby(const FormularzZestawienie& z, int nDoKtorego, int p) {
    switch (nDoKtorego) {
    case 1: return z.lPit36[p];
    case 2: return z.lPit37[p];
    case 3: return z.lPit28[p];
    default: return z.lPit36L[p];
    }
}

// A page whose own code has not given it a change handler still passes its changes to the data.
void ZmianaStronyPitO(int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
    if (F.Zawiera(nStrona) && F[static_cast<size_t>(nStrona)]) F[static_cast<size_t>(nStrona)]->PrzerysujPola(false, nPole);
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
            if (LicznikKopii(*z, n, p) > 0) nDoKtorego = n;
        for (int n = 1; n <= 4 && !nDoKtorego; ++n)
            if (ZwrotOsoby(*z, n, p)) nDoKtorego = n;
    }
    // The framework keeps the copy opened last as its number, from 1.
    DoKtoregoSkladaO = nDoKtorego;
    KtorySkladaO[p] = std::max(nKtory, 0) + 1;
    if (nKtory < 0) nKtory = 0;
    if (nDoKtorego == 0) return false;
    const std::string kod = PitO::Zwroty[nDoKtorego];
    // Spouses filing jointly share the taxpayer's copies of the joint return.
    const int h = z->UstalKtoSkladaDlaZalacznika(p, kod).value_or(p);
    if (nKtory + 1 > LicznikKopii(*z, nDoKtorego, h)) {
        if (lDodaj) z->DodajFormularz(h, "PITO", kod);
        nKtory = std::max(LicznikKopii(*z, nDoKtorego, h) - 1, 0);
    }
    z->AktywizujFormularz(h, std::string("PITO"), nKtory + 1, kod);
    if (!InicjalizacjaFormularza()) return false;
    const WpisFormularza* wpis = ZnajdzWpisFormularza("PITO");
    TypFormularza = wpis ? wpis->nRodzaj : 4;

    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz("PIT/O (" + kod + ")", PitO::LiczbaStron);
    for (int n = 1; n <= PitO::LiczbaStron; ++n) {
        auto s = std::make_unique<Formularz>(PitO::PolaStrony[n], 2100, 2950, 800, 1123, ZFormularz,
                                             ZFormularz->zakladka(n), "PITO");
        s->Zmiana = ZmianaStronyPitO;
        // Each page's own code draws it and makes its fields; a page not written yet stays blank.
        if (wpis && n <= static_cast<int>(wpis->aStrony.size())) {
            const StronaFormularza& strona = wpis->aStrony[static_cast<size_t>(n - 1)];
            if (strona.Zrob) strona.Zrob(*s);
        }
        F[static_cast<size_t>(n)] = std::move(s);
    }
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    KtorySkladaO[p] = nKtory + 1;
    UZUPELNIJPITO();
    const int licznik = LicznikKopii(*z, nDoKtorego, h);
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
