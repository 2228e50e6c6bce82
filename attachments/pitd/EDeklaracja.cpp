// The PIT/D e-declaration: header, the owner and the other spouse as identifications, and the
// deduction groups, each written only when it holds something.

#include "attachments/pitd/EDeklaracjaPitD.h"
#include "attachments/pitd/PitD.h"

#include "forms/data/FormularzDane.h"
#include "platform/runtime/Tekst.h"
#include "platform/xml/Serializator.h"
#include "set/FormularzZestawienie.h"

#include <memory>

// The code, name, kind and schema version go into the form-code object before the base header's
// Stworz runs. The variant is set to "31", and lCelZlozeniaWymagany is false, so the header does
// not require a purpose-of-filing value.
EDeklaracjaNaglowekPitD& EDeklaracjaNaglowekPitD::Stworz() {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz("PIT/D", "PIT/D (31)", "PIT", "", "1-0E");
    cWariantFormularza = "31";
    lCelZlozeniaWymagany = false;
    EDeklaracjaNaglowek::Stworz();
    return *this;
}

// Without form data nothing is built and the object returns unchanged. The header is created only
// when missing, so a repeated call keeps the existing header. The groups follow the form's order:
// B.1 at 10 to 16, acquired rights at 17 to 26, the savings amounts 27 and 28, then C.2 at 29 to
// 35.
EDeklaracjaPitD& EDeklaracjaPitD::Stworz() {
    if (!oFD) return *this;
    if (!oNaglowek) {
        auto n = std::make_unique<EDeklaracjaNaglowekPitD>();
        n->Stworz();
        oNaglowek = std::move(n);
    }
    const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie());
    // A set that is not a FormularzZestawienie counts as a one-person set, which makes the spouse
    // come from the PIT/D's own fields.
    const int nSklada = z ? z->nSklada : 1;
    // Podmiot1 is the owner; the other spouse whenever the set has two persons.
    StworzPodmioty("", "", true, "", "", nSklada != 1, false);
    if (nSklada == 1) StworzDrugiPodmiot();
    DodajOdliczenia(PitD::BazaB1);
    DodajOdliczeniaMieszkaniowe(17);
    // Positions 27 and 28 are written as a plain pair; no emptiness check is made for them.
    DodajKwoty2(27, 28);
    // The C.2 group is always written, even when all seven positions are zero.
    DodajOdliczenia(PitD::BazaC2, true);
    EDeklaracja::Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaPitD::StworzXML(XMLOBJECT oRodzic) {
    return StworzXMLZalacznika(oRodzic, "Zalacznik_PIT_D", true, true);
}

void EDeklaracjaPitD::StworzDrugiPodmiot() {
    const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD ? oFD->Zestawienie() : nullptr);
    if (!z || z->nSklada != 1) return;
    const FormularzDane& fd = *oFD;
    const std::string wybor = fd.Pole(2, 1);
    // Spouse data counts only when it agrees with the choice box. For example, choice "1" with
    // only a NIP and no surname, first name or date gives no Podmiot2.
    const bool lDane = (wybor == "0" && !EMPTY(fd.Pole(2, 2))) || (wybor == "1" && !EMPTY(fd.Pole(2, 3))) ||
                       !EMPTY(fd.Pole(7)) || !EMPTY(fd.Pole(8)) || !EMPTY(fd.Pole(9));
    if (!lDane) return;
    // A copy of the spouse's row with the data typed into the PIT/D: the set's row stays as it is.
    WierszDanychOsobowych w = z->aDaneOsobowe[2];
    // Row elements take the same indices the computation uses: 14 choice, 1 NIP, 13 PESEL, 3
    // surname, 4 first name, 8 date of birth.
    w[14] = fd.Pole(2, 1);
    w[1] = fd.Pole(2, 2);
    w[13] = fd.Pole(2, 3);
    w[3] = fd.Pole(7);
    w[4] = fd.Pole(8);
    w[8] = fd.Pole(9);
    auto p = std::make_unique<EDeklaracjaOsobaFizyczna>("Podmiot2");
    p->cRola = "Małżonek";
    auto osoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    EDEKUTILS_WYPELNIJOSOBEZWIERSZA(*this, *osoba, w);
    osoba->Stworz();
    p->oOsoba = std::move(osoba);
    p->Stworz();
    oPodmiot2 = std::move(p);
}

void EDeklaracjaPitD::DodajOdliczenia(int b, bool lObowiazkowe) {
    // For b = 29 with lObowiazkowe, 29 to 31 are written as obligatory and 32 to 35 only when they
    // hold an amount.
    if (!lObowiazkowe && !CzyJestJakasKwota(b, b + 6)) return;
    DodajKwoty2(b, b + 2, true);
    DodajKwoty2(b + 3, b + 6);
}

void EDeklaracjaPitD::DodajOdliczeniaMieszkaniowe(int b) {
    // With b = 17, the group is skipped only when 18 to 26 are all empty and the first line of
    // text 17 is empty too.
    if (!CzyJestJakasKwota(b + 1, b + 9) && EMPTY(oFD ? oFD->Pole(b, 1) : std::string())) return;
    DodajTekst(b, true);
    // Positions 18 to 22 are obligatory; 23 to 26 on page 2 appear only when they hold an amount.
    DodajKwoty2(b + 1, b + 5, true);
    DodajKwoty2(b + 6, b + 9);
}

void RejestrujEDeklaracjePitD() {
    // The registered names match NazwaKlasy, which lets stored objects of both classes be
    // recreated by name.
    RejestrujKlaseXML("EDeklaracjaNaglowekPitD", [] { return std::make_unique<EDeklaracjaNaglowekPitD>(); });
    RejestrujKlaseEDeklaracji("EDeklaracjaPitD", [] { return std::make_unique<EDeklaracjaPitD>(); });
}
