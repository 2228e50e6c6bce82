// The PIT/O e-declaration and its three headers.

#include "attachments/pito/EDeklaracjaPitO.h"

#include "attachments/pito/PitO.h"
#include "forms/data/FormularzDane.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/MagazynUstawien.h"
#include "platform/xml/Serializator.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>

namespace {

// Builds an element name from a position, for example 23 gives "P_23".
std::string PitONazwa(int n) { return "P_" + std::to_string(n); }

// A sub-field counts as filled when EMPTY reports its text as non-empty. nSub defaults to the
// first sub-field.
bool PitOJestTekst(const FormularzDane& fd, int nPoz, int nSub = 1) { return !EMPTY(fd.Pole(nPoz, nSub)); }

// The server comes from the options file, under section "EDeklaracje" and key "SerwerSchematow",
// with a built-in default when the key is absent.
std::string PitOSerwerSchematow() {
    return MagazynUstawien(PlikOpcji()).Czytaj("EDeklaracje", "SerwerSchematow", "http://crd.gov.pl");
}

constexpr const char* kPitOEtd = "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/";

} // namespace

// Returns an empty path for any prefix it does not know. StworzXML then leaves out that prefix's
// namespace.
std::string PitO::SciezkaPrzestrzeniNazw(const std::string& cPrzedrostek) {
    if (cPrzedrostek == "zo3x") return "/xml/schematy/dziedzinowe/mf/2024/10/17/eD/PITO3X/";
    if (cPrzedrostek == "zo36lx") return "/xml/schematy/dziedzinowe/mf/2024/10/17/eD/PITO36LX/";
    if (cPrzedrostek == "zo28") return "/xml/schematy/dziedzinowe/mf/2024/10/17/eD/PITO28/";
    return "";
}

// Any return other than PIT28 and PIT36L, including an empty one, falls to "zo3x".
std::string PitO::PrzedrostekDlaZwrotu(const std::string& cZwrot) {
    if (cZwrot == "PIT28") return "zo28";
    if (cZwrot == "PIT36L") return "zo36lx";
    return "zo3x";
}

// --- headers ---

EDeklaracjaNaglowekPitO3x& EDeklaracjaNaglowekPitO3x::StworzZKodem(const std::string& cKodSystemowy) {
    // Fills the form code and variant before calling the base Stworz, which runs only after these
    // members are set.
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz("PIT/O", cKodSystemowy, "", "", "1-0E");
    cWariantFormularza = "29";
    // The purpose of filing belongs to the return's header only.
    lCelZlozeniaWymagany = false;
    EDeklaracjaNaglowek::Stworz();
    return *this;
}

// The base header uses "PIT/OD (29)". The PIT-36L and PIT-28 headers differ only in the system
// code they pass.
EDeklaracjaNaglowekPitO3x& EDeklaracjaNaglowekPitO3x::Stworz() { return StworzZKodem("PIT/OD (29)"); }

EDeklaracjaNaglowekPitO36Lx& EDeklaracjaNaglowekPitO36Lx::Stworz() {
    StworzZKodem("PPL/OD (29)");
    return *this;
}

EDeklaracjaNaglowekPitO28& EDeklaracjaNaglowekPitO28::Stworz() {
    StworzZKodem("PPE/OD (29)");
    return *this;
}

// --- the e-declaration ---

std::string EDeklaracjaPitO::Zwrot() const { return oFD ? oFD->cZalacznikDo.value_or("") : std::string(); }

// Without a set, only this form is returned. With a set, every PITO of the same filing mode and
// return is returned, stable-sorted by attachment number, with a missing number counting as 1, so
// ties keep the set's order. This form is put first if the set's list lacks it.
std::vector<FormularzDane*> EDeklaracjaPitO::WszystkieKopie() const {
    std::vector<FormularzDane*> w;
    const auto* z = oFD ? dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie()) : nullptr;
    if (!z) {
        if (oFD) w.push_back(oFD);
        return w;
    }
    w = z->WybierzWszystkie(oFD->nSklada, std::string("PITO"), std::nullopt, Zwrot());
    std::stable_sort(w.begin(), w.end(), [](const FormularzDane* a, const FormularzDane* b) {
        return a->nZalacznikNr.value_or(1) < b->nZalacznikNr.value_or(1);
    });
    if (std::find(w.begin(), w.end(), oFD) == w.end()) w.insert(w.begin(), oFD);
    return w;
}

// Adds one non-negative amount element per position, from nOd to nDo inclusive.
void EDeklaracjaPitO::KwotyPitO(int nOd, int nDo, bool lObowiazkowe) {
    for (int n = nOd; n <= nDo; ++n) DodajPozycjeKwote2Nieujemna(PitONazwa(n), oFD->W(n), lObowiazkowe);
}

// Builds the header only when none is present yet. It picks the header by return: PIT28, PIT36L,
// or otherwise the base header. It then adds the elements in a fixed sequence: 11–22, the D
// blocks, 23–47, the children's group, then E before 52 for every return except PIT36L, where E
// comes after 58.
EDeklaracjaPitO& EDeklaracjaPitO::Stworz() {
    if (!oFD) return *this;
    const FormularzDane& fd = *oFD;
    const std::string zwrot = Zwrot();
    const auto* z = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
    const int nSklada = z ? z->nSklada : 1;

    if (!oNaglowek) {
        std::unique_ptr<EDeklaracjaNaglowekPitO3x> n;
        if (zwrot == "PIT28") n = std::make_unique<EDeklaracjaNaglowekPitO28>();
        else if (zwrot == "PIT36L") n = std::make_unique<EDeklaracjaNaglowekPitO36Lx>();
        else n = std::make_unique<EDeklaracjaNaglowekPitO3x>();
        n->Stworz();
        oNaglowek = std::move(n);
    }
    // The short subjects carry no address: none is asked of the personal data.
    StworzPodmioty("", "", true, "", "", nSklada != 1, false);
    // In a one-person set the spouse can still come from the attachment's own data, through
    // stworzDrugiPodmiot.
    if (nSklada == 1) stworzDrugiPodmiot();

    const std::vector<FormularzDane*> kopie = WszystkieKopie();
    KwotyPitO(11, 22);
    const int nObdarowanych = sekcja_P_D(kopie);
    bool lDarowizny = false;
    // A note is added when any of amounts 11–22 is non-zero but no recipient block was found in
    // any copy.
    for (int n = 11; n <= 22; ++n) lDarowizny = lDarowizny || fd.W(n) != 0;
    if (nObdarowanych == 0 && lDarowizny) DodajUwage("Nie wypełniono sekcji D formularza PIT/O");
    KwotyPitO(23, 38);
    // The 39–41 group is written only when its text or either of its amounts is filled.
    if (PitOJestTekst(fd, 39) || fd.W(40) != 0 || fd.W(41) != 0) {
        DodajTekst(39, true);
        KwotyPitO(40, 41);
    }
    KwotyPitO(42, 43);
    KwotyPitO(44, 47);

    // The children's group appears only when one of 48–51 is non-zero. k is 2 only when KtoSklada
    // returns 2, so 3 - k picks the other person (k 1 gives 2). The amounts due come from the
    // set's children.
    if (fd.W(48) != 0 || fd.W(49) != 0 || fd.W(50) != 0 || fd.W(51) != 0) {
        DodajPozycjeNaturalna("P_48", fd.W(48), true);
        DodajPozycjeWybor("P_49", fd.W(49));
        const int k = fd.KtoSklada() == 2 ? 2 : 1;
        const double nNalezna = z ? z->aDzieciUZ.nNalezna[k] : 0;
        const double nNaleznaDrugiej = z ? z->aDzieciUZ.nNalezna[3 - k] : 0;
        if (fd.W(50) != 0 || nNalezna != 0) {
            DodajPozycjeKwote2Nieujemna("P_48A", nNalezna, true);
            KwotyPitO(50, 50, true);
        }
        // The second person's amount due is written only in a joint filing (nSklada 2).
        if (nSklada == 2 && (fd.W(51) != 0 || nNaleznaDrugiej != 0)) {
            DodajPozycjeKwote2Nieujemna("P_48B", nNaleznaDrugiej, true);
            KwotyPitO(51, 51, true);
        }
    }
    if (zwrot != "PIT36L") sekcja_P_E(kopie);
    KwotyPitO(52, 53);
    if (PitOJestTekst(fd, 54) || fd.W(55) != 0 || fd.W(56) != 0) {
        DodajTekst(54, true);
        KwotyPitO(55, 56);
    }
    KwotyPitO(57, 57, true);
    KwotyPitO(58, 58);
    if (zwrot == "PIT36L") sekcja_P_E(kopie);

    EDeklaracja::Stworz();
    return *this;
}

// Looks at 8 recipient blocks per copy. A block counts when any of its three texts or two amounts
// is set. The return value is the number of blocks written across all copies.
int EDeklaracjaPitO::sekcja_P_D(const std::vector<FormularzDane*>& aKopie) {
    int nGrup = 0;
    for (const FormularzDane* kopia : aKopie) {
        for (int j = 0; j < 8; ++j) {
            const int poz = PitO::PierwszyObdarowany + j;
            const FormularzDane& k = *kopia;
            const bool lJest = PitOJestTekst(k, poz, 1) || PitOJestTekst(k, poz, 2) || PitOJestTekst(k, poz, 3) ||
                               k.WSub(poz, 4) != 0 || k.WSub(poz, 5) != 0;
            if (!lJest) continue;
            ++nGrup;
            DodajZbiornik("P_D").DodajAtrybut("typ", "G");
            DodajPozycje("P_D1", ALLTRIM(k.Pole(poz, 1)), true);
            // The code typed, when the dictionary knows it; with no code, the country's name.
            const std::string kod = UPPER(ALLTRIM(k.Pole(poz, 3)));
            WynikKonwersji kraj;
            // A typed code is kept only if decoding it gives a name. Otherwise the recognition
            // note is used. With no code at all, the country is recognised from its name.
            if (!kod.empty())
                kraj = ZdekodujKodKraju(kod).empty() ? WynikKonwersji{"", TEKST_NIEROZPOZNANY_KRAJ} : WynikKonwersji{kod, ""};
            else
                kraj = RozpoznajKraj(k.Pole(poz, 2));
            if (!kraj.cWartosc.empty()) DodajPozycje("P_D3", kraj.cWartosc, true);
            else DodajUwage(kraj.cUwaga.empty() ? TEKST_NIEROZPOZNANY_KRAJ : kraj.cUwaga);
            if (k.WSub(poz, 4) == 0 && k.WSub(poz, 5) == 0) {
                DodajUwage("Brak wypełnionego pola D4 i/lub D5 w formularzu PIT/O.");
                DodajUwage(" (zostały wypełnione pola D1 i D2 w część związanej z darowiznami, uzupełnij D4 i/lub D5 "
                           "lub wyczyść D1 i D2)");
            }
            // Both amounts are marked mandatory only when the spouse's amount is non-zero. For
            // example, D4 100 and D5 0 leave both optional.
            const bool lMalzonka = k.WSub(poz, 5) != 0;
            DodajPozycjeKwote2Nieujemna("P_D4", k.WSub(poz, 4), lMalzonka);
            DodajPozycjeKwote2Nieujemna("P_D5", k.WSub(poz, 5), lMalzonka);
            ZamknijZbiornik();
        }
    }
    return nGrup;
}

// A child block is written when any of its first four text sub-fields is filled. The PESEL alone
// stands for the child; without it, the surname, first name and date of birth are used.
void EDeklaracjaPitO::sekcja_P_E(const std::vector<FormularzDane*>& aKopie) {
    const std::string zwrot = Zwrot();
    for (const FormularzDane* kopia : aKopie) {
        for (int j = 0; j < PitO::BlokiDzieci; ++j) {
            const int poz = PitO::PierwszyBlokDziecka + j;
            const FormularzDane& k = *kopia;
            bool lJest = false;
            for (int s = 1; s <= 4; ++s) lJest = lJest || PitOJestTekst(k, poz, s);
            if (!lJest) continue;
            DodajZbiornik("P_E").DodajAtrybut("typ", "G");
            if (PitOJestTekst(k, poz, 1)) {
                DodajPozycje("P_E1", ALLTRIM(k.Pole(poz, 1)), true);
            } else {
                DodajPozycje("P_E2", ALLTRIM(k.Pole(poz, 2)), true);
                DodajPozycje("P_E3", ALLTRIM(k.Pole(poz, 3)), true);
                DodajPozycje("P_E4", PrzygotujDate(ALLTRIM(k.Pole(poz, 4))), true);
            }
            // Month and relief pairs are skipped for PIT28. Each pair is written only when its
            // month count is non-zero.
            if (zwrot != "PIT28") {
                if (k.WSub(poz, 5) != 0) {
                    DodajPozycjeNaturalna("P_E5", k.WSub(poz, 5));
                    DodajPozycjeKwote2Nieujemna("P_E7", k.WSub(poz, 7), true);
                }
                if (k.WSub(poz, 6) != 0) {
                    DodajPozycjeNaturalna("P_E6", k.WSub(poz, 6));
                    DodajPozycjeKwote2Nieujemna("P_E8", k.WSub(poz, 8), true);
                }
            }
            if (k.WSub(poz, 9) != 0) DodajPozycje("P_E9", "1");
            if (k.WSub(poz, 10) != 0) DodajPozycje("P_E10", "1");
            // Element P_E11 is set to "1" only for PIT36 and PIT37.
            if (zwrot == "PIT36" || zwrot == "PIT37") DodajPozycje("P_E11", "1", true);
            ZamknijZbiornik();
        }
    }
}

// Acts only in a one-person set or with no set. The first copy that carries spouse data is used: a
// choice of "0" with sub-field 2 filled, a choice of "1" with sub-field 3 filled, or any of
// positions 8 to 10. The break stops the search at that copy.
EDeklaracjaPitO& EDeklaracjaPitO::stworzDrugiPodmiot() {
    if (!oFD) return *this;
    const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD->Zestawienie());
    if (z && z->nSklada != 1) return *this;
    for (const FormularzDane* kopia : WszystkieKopie()) {
        const FormularzDane& k = *kopia;
        const std::string wybor = ALLTRIM(k.Pole(2, 1));
        const bool lMalzonek = (wybor == "0" && PitOJestTekst(k, 2, 2)) || (wybor == "1" && PitOJestTekst(k, 2, 3)) ||
                               PitOJestTekst(k, 8) || PitOJestTekst(k, 9) || PitOJestTekst(k, 10);
        if (!lMalzonek) continue;
        // The spouse as this copy gives it, in a row of our own: the set's rows stay as they are.
        WierszDanychOsobowych w = z ? z->aDaneOsobowe[2] : WierszDanychOsobowych{};
        w[14] = k.Pole(2, 1);
        w[1] = k.Pole(2, 2);
        w[13] = k.Pole(2, 3);
        w[3] = k.Pole(8);
        w[4] = k.Pole(9);
        w[8] = k.Pole(10);
        auto osoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
        EDEKUTILS_WYPELNIJOSOBEZWIERSZA(*this, *osoba, w);
        osoba->Stworz();
        auto p = std::make_unique<EDeklaracjaOsobaFizyczna>("Podmiot2");
        p->cRola = "Małżonek";
        p->oOsoba = std::move(osoba);
        p->Stworz();
        oPodmiot2 = std::move(p);
        break;
    }
    return *this;
}

// lSam is true when no parent is given. The prefix namespace is set only when its path is known;
// the etd namespace is set whenever the element stands alone.
XMLOBJECT EDeklaracjaPitO::StworzXML(XMLOBJECT oRodzic) {
    const bool lSam = !oRodzic;
    XMLOBJECT e = StworzXMLZalacznika(oRodzic, "Zalacznik_PIT_O", true, true);
    // Alone it declares its own namespaces; inside a return they stand on the return's root.
    if (lSam && e) {
        const std::string sciezka = PitO::SciezkaPrzestrzeniNazw(cPrzedrostek);
        const std::string serwer = PitOSerwerSchematow();
        if (!sciezka.empty()) e.setAtribute("xmlns:" + cPrzedrostek, serwer + sciezka);
        e.setAtribute("xmlns:etd", serwer + kPitOEtd);
    }
    return e;
}

// Registers the three header classes for XML loading and the e-declaration classes by name.
void RejestrujEDeklaracjePitO() {
    ZarejestrujKlasyEDeklaracji();
    RejestrujKlaseXML("EDeklaracjaNaglowekPitO3x", [] { return std::make_unique<EDeklaracjaNaglowekPitO3x>(); });
    RejestrujKlaseXML("EDeklaracjaNaglowekPitO36Lx", [] { return std::make_unique<EDeklaracjaNaglowekPitO36Lx>(); });
    RejestrujKlaseXML("EDeklaracjaNaglowekPitO28", [] { return std::make_unique<EDeklaracjaNaglowekPitO28>(); });
    RejestrujKlaseEDeklaracji("EDeklaracjaPitO3x", [] { return std::make_unique<EDeklaracjaPitO3x>(); });
    RejestrujKlaseEDeklaracji("EDeklaracjaPitO28", [] { return std::make_unique<EDeklaracjaPitO28>(); });
}
