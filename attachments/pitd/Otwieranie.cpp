// Opening PIT/D on its two pages, which of its cells take typing by the set's returns, and the
// check before printing.

#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "sections/NipPesel.h"
#include "sections/StronyFormularza.h"
#include "set/FormularzZestawienie.h"

namespace {

struct EdytowalnePitD {
    int nStrona;
    int nPole;
    bool (*warunek)(bool a28, bool s28, bool a3637, bool s3637);
};

bool Tylko28(bool a28, bool, bool, bool) { return a28; }
bool Tylko3637(bool, bool, bool a3637, bool) { return a3637; }
bool Osobno28(bool a28, bool s28, bool, bool) { return a28 && s28; }
bool Osobno3637(bool, bool, bool a3637, bool s3637) { return a3637 && s3637; }

// The cells whose use depends on the set's returns; every other keeps what its page gave it.
constexpr EdytowalnePitD TabelaEdytowalnychPitD[] = {
    {1, 15, Tylko28},    {1, 16, Tylko3637},  {1, 17, Osobno28},   {1, 18, Osobno28},   {1, 19, Osobno3637},
    {1, 20, Osobno3637}, {1, 26, Tylko28},    {1, 27, Tylko3637},  {2, 1, Osobno28},    {2, 2, Osobno28},
    {2, 3, Osobno3637},  {2, 4, Osobno3637},  {2, 8, Tylko28},     {2, 9, Tylko3637},   {2, 10, Osobno28},
    {2, 11, Osobno28},   {2, 12, Osobno3637}, {2, 13, Osobno3637},
};

} // namespace

// Whoever owns it, PIT/D is shown as the taxpayer's form.
bool UruchomPitD() {
    return UruchomFormularzZestawu(PitD::Kod, PitD::Rodzaj, "PIT/D", PitD::LiczbaStron, PitD::PolaStrony, UZUPELNIJPITD,
                                   SprawdzFormularzPitD);
}

void UZUPELNIJPITD() {
    FormularzDane* fd = oAktywnyFormularzDane;
    if (!fd) return;
    const bool a28 = PitD::AKTYWNYPITDDLAPIT28(), s28 = PitD::OSOBNOPITDDLAPIT28();
    const bool a3637 = PitD::AKTYWNYPITDDLAPIT3637(), s3637 = PitD::OSOBNOPITDDLAPIT3637();
    if (InterfejsStron* s = SilnikStron())
        for (const EdytowalnePitD& e : TabelaEdytowalnychPitD)
            if (s->Kontrolka(e.nStrona, e.nPole)) s->UstawEdytowalne(e.nStrona, e.nPole, e.warunek(a28, s28, a3637, s3637));
    if (fd->Zestawienie() && !fd->Zestawienie()->lTrybEksperta) PitD::PODLICZDLAPITD();
    fd->UaktualnijFormularz();
    if (F.Zawiera(1) && F[1]) UZUPELNIJFORMULARZNIPPESEL_2(*F[1]);
}

// Nothing on PIT/D is required before printing.
void SprawdzFormularzPitD() {}
