// The ribbon of the main window: its table, its enabling conditions and the layout that runs on
// every resize.

#include "app/GlowneOkno.h"
#include "app/globalne/Uslugi.h"

#include "platform/core/DpiSkala.h"
#include "platform/runtime/Akcje.h"
#include "platform/system/Rejestr.h"

namespace {
// Read from the current user's branch of the registry.
const char* const KluczAdresow = "Software\\Fiskano\\Fiskano 2024\\Adresy";

// The default is used when the value is absent.
std::string Adres(const char* nazwa, const char* domyslny) {
    auto a = CzytajRejestr(GalazRejestru::BiezacyUzytkownik, KluczAdresow, nazwa);
    return a ? *a : std::string(domyslny);
}
} // namespace

std::string AdresWyszukiwarkiOPP() {
    return Adres("WyszukiwarkaOPP", "https://www.podatki.gov.pl/pp/wyszukiwarki/wyszukiwarka-opp");
}

// No organisation is named by default; the page is a setting of the one the program supports.
std::string AdresSponsora() { return Adres("Sponsor", ""); }

// Sections appear in this order; the second field becomes the section's compactable setting, left
// unset for "Plik".
const std::vector<OpisSekcjiWstazki>& SekcjeWstazki() {
    static const std::vector<OpisSekcjiWstazki> s = {
        {"Plik", std::nullopt}, {"Dane", true}, {"1,5% podatku", true}, {"E-Deklaracje", false}};
    return s;
}

// Columns: section, caption, image, disabled image, condition, action. Buttons join the section
// whose name matches, in table order. An empty action marks a button handled by its caption alone;
// the "Korekta" action only gates enabling, since its button calls Korekta.
const std::vector<OpisPrzyciskuWstazki>& PrzyciskiWstazki() {
    using W = WarunekWstazki;
    static const std::vector<OpisPrzyciskuWstazki> p = {
        {"Plik", "Nowy", 6, 0, W::Zawsze, "Serializator:Nowy"},
        {"Plik", "Otwórz", 170, 0, W::Zawsze, "Serializator:Otworz"},
        {"Plik", "Zapisz", 48, 173, W::A, "Serializator:Zapisz"},
        {"Plik", "Drukuj", 4, 174, W::A, "Serializator:Drukuj"},
        {"Plik", "Korekta", 163, 132, W::B, "Serializator:ZapiszJako"},
        {"Plik", "Opcje", 157, 0, W::Zawsze, ""},
        {"Dane", "Dane osobowe", 79, 175, W::C, "KreatorDO"},
        {"Dane", "Urzędy skarbowe", 121, 176, W::C, "KreatorUS"},
        {"Dane", "PIT-11, PIT-40A/11A", 50, 177, W::C, "KreatorPit11"},
        {"Dane", "Importuj", 23, 178, W::C, "ImportowanieWybor"},
        {"Dane", "Dzieci", 172, 184, W::C, "KreatorDzieci"},
        {"1,5% podatku", "Wybierz", 171, 181, W::C, "KreatorOPP"},
        {"1,5% podatku", "Wyszukaj", 182, 0, W::Zawsze, ""},
        {"E-Deklaracje", "", 116, 183, W::A, "PlanEDeklaracji"},
    };
    return p;
}

// A: an initialised set is open. B: it also has a reference number, so it was filed; only
// correction needs this. C: not filed yet; the data wizards need this.
bool SpelnionyWarunek(WarunekWstazki w, const StanZestawienia& s) {
    const bool a = s.jest && s.zainicjalizowany;
    switch (w) {
    case WarunekWstazki::Zawsze: return true;
    case WarunekWstazki::A: return a;
    case WarunekWstazki::B: return a && s.numerReferencyjny;
    case WarunekWstazki::C: return a && !s.numerReferencyjny;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// Run again by every canActivate check, so enabling follows the set's current state.
StanZestawienia BiezacyStanZestawienia() {
    StanZestawienia s;
    Wartosc z = Akcja("oAktywneZestawienie:Zainicjalizowany").Wykonaj();
    // nil: no set is open (or the set's service is not there yet).
    s.jest = !z.JestNil();
    s.zainicjalizowany = z.Logiczna();
    // The reference number is asked for only when a set is open; otherwise it keeps the default of
    // StanZestawienia.
    if (s.jest) s.numerReferencyjny = Akcja("oAktywneZestawienie:JestNumerReferencyjny").Wykonaj().Logiczna();
    return s;
}

void Okno::ZbudujWstazke() {
    const RozmiarOkna okno = currentSize();
    // The width is the larger of the drawing area and the desktop, so a wider window does not
    // outgrow the ribbon.
    const int szerokosc = std::max(drawingArea().currentSize().szerokosc, RozmiarPulpitu().szerokosc);
    oRibbon = std::make_unique<RIBBON>(*this, ScaleSize(PunktOkna{0, okno.wysokosc - 60}),
                                       RozmiarOkna{szerokosc, ScaleSize(100)});
    oRibbon->setColorFG(KolorOKodzie(0));
    RIBBONTAB& zakladka = oRibbon->nowaZakladka();
    for (const auto& opis : SekcjeWstazki()) {
        RIBBONSECTION& sekcja = zakladka.nowaSekcja();
        sekcja.name = opis.nazwa;
        sekcja.compactable = opis.compactable;
        for (const auto& p : PrzyciskiWstazki()) {
            if (p.sekcja != opis.nazwa) continue;
            RIBBONBUTTON& b = sekcja.nowyPrzycisk();
            b.name = p.nazwa;
            b.image = p.obraz;
            b.imageDisabled = p.obrazWylaczony;
            const std::string usluga = p.usluga;
            const std::string nazwa = p.nazwa;
            // Buttons are first chosen by caption, then by action; the last branch runs the named
            // action for all the rest.
            if (nazwa == "Otwórz") b.activate = [this](RIBBONBUTTON& x) { Otworz(x); };
            else if (nazwa == "Zapisz") b.activate = [this](RIBBONBUTTON& x) { Zapisz(x); };
            else if (nazwa == "Drukuj") b.activate = [this](RIBBONBUTTON& x) { Drukuj(x); };
            else if (nazwa == "Korekta") b.activate = [this](RIBBONBUTTON&) { Korekta(); };
            else if (nazwa == "Opcje") b.activate = [this](RIBBONBUTTON& x) { Opcje(x); };
            else if (nazwa == "Wyszukaj") b.activate = [](RIBBONBUTTON&) { OPENWEB(AdresWyszukiwarkiOPP()); };
            else if (usluga == "PlanEDeklaracji")
                b.activate = [usluga](RIBBONBUTTON&) {
                    // E-filing starts from the form as typed, the field being edited included.
                    if (ZatwierdzEdycje()) Akcja(usluga).Wykonaj();
                };
            else b.activate = [usluga](RIBBONBUTTON&) { Akcja(usluga).Wykonaj(); };
            // A command whose service is not built in stays disabled; the table's condition
            // decides otherwise.
            const WarunekWstazki w = p.warunek;
            // A button with no action and the Zawsze condition, such as "Opcje" or "Wyszukaj",
            // gets no canActivate at all.
            if (!usluga.empty() || w != WarunekWstazki::Zawsze)
                b.canActivate = [usluga, w] {
                    return (usluga.empty() || AkcjaIstnieje(usluga)) && SpelnionyWarunek(w, BiezacyStanZestawienia());
                };
        }
    }
    oRibbon->create();
}

void Okno::resize() {
    // Resizing before the panel exists does nothing; the ribbon is built on the first resize after
    // it.
    if (!oPanel) return;
    if (!oRibbon) ZbudujWstazke();
    // h is in unscaled units (passed through ScaleSize), while obszarPiksele below is in pixels.
    const int h = drawingAreaCurrentSize().wysokosc;
    oRibbon->layOut();
    oRibbon->setPos(ScaleSize(PunktOkna{0, h}));

    const int obszarPiksele = drawingArea().currentSize().wysokosc;
    // Placed again from the bottom: a taller window must not lift them.
    oPanel->setPosAndSize({0, 0}, {oPanel->currentSize().szerokosc, obszarPiksele}, false);
    const int szerokoscPanelu = oPanel->currentSize().szerokosc;
    const int wysokoscPrzycisku = aPrzycisk[0]->currentSize().wysokosc;
    // The menu stops 110 units plus one button height above the bottom, leaving room for the
    // sponsor and the two buttons.
    oMenu->setSize({DescaleSize(szerokoscPanelu), h - 110 - wysokoscPrzycisku}, false);
    oMenu->setPos({0, 0}, false);
    oSplitBar->setPosAndSize({oSplitBar->currentPos().x, 0}, {oSplitBar->currentSize().szerokosc, obszarPiksele}, false);
    UaktualnijTlo();
    // The buttons sit on either side of the panel's centre: with a centre of 100 and buttons 80
    // wide, the first starts at 20 and the second at 100.
    const int srodek = DescaleSize(szerokoscPanelu / 2);
    oSponsor->setPos({srodek - oSponsor->currentSize().szerokosc / 2, h - 110}, false);
    aPrzycisk[0]->setPos({srodek - aPrzycisk[0]->currentSize().szerokosc, h - 110 - wysokoscPrzycisku}, false);
    aPrzycisk[1]->setPos({srodek, h - 110 - aPrzycisk[1]->currentSize().wysokosc}, false);

    // The page strip lays itself out again once a form has been opened.
    Akcja("ZFormularz:dostosuj").Wykonaj();
    invalidateRect();
}
