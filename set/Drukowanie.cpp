// Printing the whole set in one job, in the fixed order of returns, persons and attachment copies,
// followed by the receipts; and opening the taxpayer's main return afterwards.

#include "set/FormularzZestawienie.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "platform/core/Diagnostyka.h"
#include "platform/print/Drukowanie.h"

namespace {
// With nSklada 3 both persons, otherwise person 1 alone; used below for PIT-36 and PIT-37, the
// returns that spouses may file jointly, so a joint return is printed once, under the taxpayer.
std::vector<int> PierwszyZakres(int nSklada) { return nSklada == 3 ? std::vector<int>{1, 2} : std::vector<int>{1}; }
// Person 1 alone when nSklada is 1, both persons otherwise; used for the returns each person files
// separately and for the per-person extras.
std::vector<int> DrugiZakres(int nSklada) { return nSklada == 1 ? std::vector<int>{1} : std::vector<int>{1, 2}; }

// The persons whose attachments follow person i's PIT-36.
std::vector<int> OsobyZalacznikowPit36(int nSklada, int i) {
    // With nSklada 2 the one PIT-36 under person 1 is followed by both persons' attachments;
    // PierwszyZakres never yields person 2 here, and if it did, that person would get an empty
    // list.
    if (nSklada == 2) return i == 1 ? std::vector<int>{1, 2} : std::vector<int>{};
    if (nSklada == 1) return i == 1 ? std::vector<int>{1} : std::vector<int>{};
    // With nSklada 3 each person's PIT-36 takes only that person's attachments, e.g. i 2 gives
    // {2}.
    return {i};
}

// Ties the set to an open print job for one printing: each call looks a form up in the set and,
// when one is found, runs it and adds its pages to the job, so a form missing from the set is
// skipped without notice.
class WydrukZestawu {
public:
    WydrukZestawu(FormularzZestawienie& z, FormularzWydruk& w) : z_(z), w_(w) {}

    // nNr picks the attachment copy and cDo the parent return; left as nullopt they match any
    // value, as ZnajdzFormularz takes it.
    void Formularz(int nKto, const char* cKod, std::optional<int> nNr = std::nullopt,
                   std::optional<std::string> cDo = std::nullopt) {
        if (FormularzDane* f = z_.ZnajdzFormularz(nKto, std::string(cKod), nNr, std::move(cDo)))
            f->UruchomIDodajDoWydruku(w_);
    }
    // Copies 1 to nIle in turn; a count of zero or less prints nothing.
    void Kopie(int nKto, const char* cKod, int nIle, std::optional<std::string> cDo = std::nullopt) {
        for (int nr = 1; nr <= nIle; ++nr) Formularz(nKto, cKod, nr, cDo);
    }
    void Jesli(bool l, int nKto, const char* cKod, std::optional<std::string> cDo = std::nullopt) {
        if (l) Formularz(nKto, cKod, std::nullopt, std::move(cDo));
    }

    // The set's flags and counters decide what is printed, not its list of forms; families come in
    // a fixed order (PIT-28, PIT-36, PIT-36L, PIT-37, PIT-38, PIT-39, then PIT-2K and PIT-D, then
    // DSF-1, PIT-M and PIT-ZG), each return followed by its ORD-ZU and then its attachments.
    void Wszystkie() {
        FormularzZestawienie& z = z_;
        for (int i : DrugiZakres(z.nSklada)) {
            // A person without this return also skips its ORD-ZU and attachments, whatever their
            // counters hold.
            if (!z.lPit28[i]) continue;
            Formularz(i, "PIT28");
            Jesli(z.lPit28OrdZU[i], i, "ORDZU", "PIT28");
            Kopie(i, "PIT28B", z.nPit28Pit28B[i]);
            Kopie(i, "PITO", z.nPit28PitO[i], "PIT28");
        }
        for (int i : PierwszyZakres(z.nSklada)) {
            if (!z.lPit36[i]) continue;
            Formularz(i, "PIT36");
            Jesli(z.lPit36OrdZU[i], i, "ORDZU", "PIT36");
            Kopie(i, "PITO", z.nPit36PitO[i], "PIT36");
            // The attachments are counted under their own person k but tied to the PIT-36 through
            // cDo, so in a joint set both persons' PIT/B and the rest follow the one return.
            for (int k : OsobyZalacznikowPit36(z.nSklada, i)) {
                Kopie(k, "PITB", z.nPit36PitB[k], "PIT36");
                Kopie(k, "PITBR", z.nPit36PitBR[k], "PIT36");
                Kopie(k, "PITMIT", z.nPit36PitMIT[k], "PIT36");
                Kopie(k, "PITDS", z.nPit36PitDS[k], "PIT36");
                Jesli(z.lPit36PitZ[k], k, "PITZ", "PIT36");
                Jesli(z.lPit36PitIP[k], k, "PITIP", "PIT36");
            }
        }
        for (int i : DrugiZakres(z.nSklada)) {
            if (!z.lPit36L[i]) continue;
            Formularz(i, "PIT36L");
            Jesli(z.lPit36LOrdZU[i], i, "ORDZU", "PIT36L");
            Kopie(i, "PITB", z.nPit36LPitB[i], "PIT36L");
            Kopie(i, "PITBR", z.nPit36LPitBR[i], "PIT36L");
            Kopie(i, "PITO", z.nPit36LPitO[i], "PIT36L");
            Kopie(i, "PITMIT", z.nPit36LPitMIT[i], "PIT36L");
            Kopie(i, "PITDS", z.nPit36LPitDS[i], "PIT36L");
            Jesli(z.lPit36LPitZ[i], i, "PITZ", "PIT36L");
            Jesli(z.lPit36LPitIP[i], i, "PITIP", "PIT36L");
        }
        for (int i : PierwszyZakres(z.nSklada)) {
            if (!z.lPit37[i]) continue;
            Formularz(i, "PIT37");
            Jesli(z.lPit37OrdZU[i], i, "ORDZU", "PIT37");
            Kopie(i, "PITO", z.nPit37PitO[i], "PIT37");
        }
        for (int i : DrugiZakres(z.nSklada)) {
            if (!z.lPit38[i]) continue;
            Formularz(i, "PIT38");
            Jesli(z.lPit38OrdZU[i], i, "ORDZU", "PIT38");
        }
        for (int i : DrugiZakres(z.nSklada)) {
            if (!z.lPit39[i]) continue;
            Formularz(i, "PIT39");
            Jesli(z.lPit39OrdZU[i], i, "ORDZU", "PIT39");
        }
        // The set-wide forms carry no person, so any person finds them.
        Jesli(z.lPit2K, 0, "PIT2K");
        Jesli(z.lPitD, 0, "PITD");
        // DSF-1 needs its flag, but a person's PIT-M and PIT-ZG copies print whether or not that
        // person has a DSF-1.
        for (int i : DrugiZakres(z.nSklada)) {
            if (z.lDsf1[i]) {
                Formularz(i, "DSF1");
                Jesli(z.lDsf1OrdZU[i], i, "ORDZU", "DSF1");
            }
            Jesli(z.lPitM[i], i, "PITM");
            Kopie(i, "PITZG", z.nPitZG[i]);
        }
    }

    // Without the receipt printing service it returns, leaving a trace only when some receipt went
    // unprinted; otherwise each entry with receipt text is passed to that service together with a
    // block through which the service can move the job to a new page.
    void Potwierdzenia() {
        if (!UslugaDostepna(NazwyUslug::WYDRUKUPOEDEKLARACJI)) {
            if (z_.CzySaUPO()) Diagnostyka().trace("DrukujWszystkieFormularze: brak wydruku UPO");
            return;
        }
        // A copy: the printout must not see entries come and go while it runs.
        const auto lista = z_.aEDeklaracje;
        for (const auto& e : lista) {
            if (!e) continue;
            const std::string cUPO = e->TekstUPO();
            if (cUPO.empty()) continue;
            FormularzWydruk* w = &w_;
            // The block captures the job by address, which stays valid until
            // DrukujWszystkieFormularze ends the job and returns.
            Blok bStrona{"NastepnaStrona", [w](const Tablica&) { return Wartosc(w->NastepnaStrona()); }};
            Usluga(NazwyUslug::WYDRUKUPOEDEKLARACJI, {Wartosc(cUPO), Wartosc(std::move(bStrona))});
        }
    }

private:
    FormularzZestawienie& z_;
    FormularzWydruk& w_;
};

// Opens the registered form with this code as the taxpayer's by setting KtoSklada to 0 before
// running it; false when there is no registered entry or the entry has no Uruchom.
bool OtworzZwrotPodatnika(const char* cKod) {
    const WpisFormularza* w = ZnajdzWpisFormularza(cKod);
    if (!w || !w->Uruchom) return false;
    KtoSklada = 0;
    w->Uruchom();
    return true;
}
} // namespace

// Nothing happens before the forms have been created or when the printer choice is declined; the
// job name comes from NazwaZestawuDoWydruku when that is set, otherwise it is empty.
void FormularzZestawienie::DrukujWszystkieFormularze(bool lDrukujUPO) {
    if (!Zainicjalizowany()) return;
    NazwaWydruku = NazwaZestawuDoWydruku ? NazwaZestawuDoWydruku() : std::string();
    PROPONOWANANAZWAWYDRUKU(NazwaWydruku);
    if (!WYBORDRUKARKI(false, true, true)) return;
    FormularzWydruk oFormularzWydruk;
    // If the job fails to start nothing is printed, but the main return is still opened at the
    // end.
    if (oFormularzWydruk.Rozpocznij(true)) {
        WydrukZestawu wydruk(*this, oFormularzWydruk);
        try {
            wydruk.Wszystkie();
            if (lDrukujUPO) wydruk.Potwierdzenia();
        } catch (...) {
            // The job ends and the screen comes back whatever broke off the printing.
            oFormularzWydruk.Zakoncz();
            // The same closing steps as the normal path, after which the exception goes on to the
            // caller.
            UruchomPodstawowy();
            throw;
        }
        oFormularzWydruk.Zakoncz();
    }
    UruchomPodstawowy();
}

void FormularzZestawienie::UruchomPodstawowy() {
    // The taxpayer's own main return, always as person 0; PIT-38, PIT-39 and DSF-1 are not opened.
    // A joint set may hold the taxpayer's own PIT-36L too.
    if (lPit36[1]) OtworzZwrotPodatnika("PIT36");
    else if (lPit37[1]) OtworzZwrotPodatnika("PIT37");
    else if (lPit36L[1]) OtworzZwrotPodatnika("PIT36L");
    else if (lPit28[1]) OtworzZwrotPodatnika("PIT28");
}
