/*
 * Runs a wizard that changes how the open set is filed. The first step lists the four ways with
 * the current one selected, the second warns when another way was chosen, and the last writes
 * nSklada and nOpcjaWspolnegoRozliczania. The steps share cBiezacySposob, the current way's text
 * set by wyborSposobu, and compare it with the list's value read back by Wybrany. Ways are matched
 * only by their texts, so the texts of typSposobuRozliczania must stay distinct.
 */
#include "wizards/composition/KreatorDodajUsunMalzonka.h"

#include "app/globalne/Uslugi.h"
#include "platform/core/KontrolkiKreatora.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/ObslugaSkladu.h"

#include <memory>

std::string KreatorDodajUsunMalzonka::typSposobuRozliczania(int n) {
    switch (n) {
    case 1: return "Indywidualnie (tylko podatnik)";
    case 2: return "Małżeństwo wspólnie (zgodnie z art. 6. ust. 2 ustawy)";
    case 3: return "Małżeństwo wspólnie (zgodnie z art. 6a. ust. 1 ustawy)";
    default: return "Małżeństwo osobno";
    }
}

bool KreatorDodajUsunMalzonka::init() {
    FormularzZestawienie* z = AktywneZestawienie();
    if (!z || z->JestNumerReferencyjny()) return false;
    Kreator::init("Kreator dodawania/usuwania małżonka", {545, 450}, nullptr,
                  "Kreator dodawania i usuwania małżonka oraz zmiany sposobu rozliczania");
    wyborSposobu();
    EVENTLOOP(*this);
    return true;
}

std::string KreatorDodajUsunMalzonka::Wybrany() const {
    // Reads the list value stored under the step "WyborSposobu"; a value that is not text gives an
    // empty string.
    const Wartosc w = oKrok->dozor("WyborSposobu");
    return w.JestTekst() ? w.Tekst() : "";
}

void KreatorDodajUsunMalzonka::wyborSposobu() {
    oKrok->ustawID("WyborSposobu");
    oKrok->ustawObecny([this] { wyborSposobu(); });
    oKrok->dodajLinie("Proszę wybrać nowy sposób rozliczania.");
    const FormularzZestawienie& z = *AktywneZestawienie();
    // nSklada 1 is way 1; nSklada 2 is way 2 with option 1 and way 3 with any other option; every
    // other nSklada is way 4. For example nSklada 2 with option 2 gives way 3.
    const int sposob = z.nSklada == 1 ? 1 : z.nSklada == 2 ? (z.nOpcjaWspolnegoRozliczania == 1 ? 2 : 3) : 4;
    cBiezacySposob = typSposobuRozliczania(sposob);
    auto lista = std::make_shared<POLEZWIJANE>(drawingArea(), PunktOkna{10, 160}, RozmiarOkna{520, 200});
    lista->create();
    for (int n = 1; n <= 4; ++n) lista->addItem(typSposobuRozliczania(n));
    lista->ustawDana(Wartosc(cBiezacySposob));
    oKrok->dodajElement(lista);
    oKrok->dodajPole(lista);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { ostrzezenie(); });
    SETAPPFOCUS(*lista);
}

void KreatorDodajUsunMalzonka::ostrzezenie() {
    const std::string wybrany = Wybrany();
    // Keeping the current way skips the warning and goes straight to the last step.
    if (wybrany == cBiezacySposob) {
        koniec();
        return;
    }
    oKrok->ustawID("Ostrzezenie");
    oKrok->ustawObecny([this] { ostrzezenie(); });
    oKrok->ustawKoniec();
    oKrok->dodajLinie("Chcesz zmienić typ sposobu rozliczania z:");
    oKrok->dodajLinie("    " + cBiezacySposob);
    oKrok->dodajLinie("Na:");
    oKrok->dodajLinie("    " + wybrany);
    oKrok->dodajLinie("Zmiana ta jest odwracalna, ale prosimy o wcześniejsze zapisanie formularzy,");
    oKrok->dodajLinie("gdyż niektóre dane mogą zostać utracone.");
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { koniec(); });
}

void KreatorDodajUsunMalzonka::koniec() {
    const std::string wybrany = Wybrany();
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this] { koniec(); });
    oKrok->ustawKoniec();
    if (wybrany == cBiezacySposob) {
        oKrok->dodajLinie("Nie dokonano zmian.");
    } else {
        // The open form is closed before the set changes; afterwards the menu is rebuilt and the
        // set's forms are opened again through the service, if present.
        sklad::ZamknijOtwarty();
        FormularzZestawienie& z = *AktywneZestawienie();
        if (wybrany == typSposobuRozliczania(1)) {
            z.nSklada = 1;
        } else if (wybrany == typSposobuRozliczania(2)) {
            z.nSklada = 2;
            z.nOpcjaWspolnegoRozliczania = 1;
        } else if (wybrany == typSposobuRozliczania(3)) {
            z.nSklada = 2;
            z.nOpcjaWspolnegoRozliczania = 2;
        } else {
            // Way 4 leaves nOpcjaWspolnegoRozliczania as it was.
            z.nSklada = 3;
        }
        oKrok->dodajLinie("Zmieniono sposób rozliczania na:");
        oKrok->dodajLinie("    " + wybrany);
        sklad::PrzebudujMenu();
        UslugaJesliJest(NazwyUslug::SerializatorOtworzFormularze);
    }
    oKrok->utworz();
    aPrzycisk(1).disable();
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}
