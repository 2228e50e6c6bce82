// Entering and leaving fields as the user does it: the commit runs the form's computation and
// repaints what changed; a bad value keeps the focus.

#include "PomocWejscia.h"

#include "platform/testing/DialogiTestowe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first Tab enters field 1 and the second reaches Kwota1. Typing "150,5" only changes the
// field's text. Leaving it formats the text to "150.50", stores it in position 2 and runs the
// computation once, so Suma becomes 150.50 + 0 and is repainted.
TEST(Fokus, WpisanieIZatwierdzenieLiczyIPrzerysowuje) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klawisz("Tab");
    EXPECT_EQ(s.aktPole, P1::Imie) << "bez aktywnego pola Tab wchodzi w pierwsze";
    fw.Klawisz("Tab");
    ASSERT_EQ(s.aktPole, P1::Kwota1);
    // The fingerprint taken before is compared at the end, to prove that Suma's pixels changed and
    // not only its text.
    const auto przed = fw.Odcisk(1, P1::Suma);
    fw.Pisz("150,5");
    // The comma typed appears as a dot in the field's text.
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "150.5");
    EXPECT_THAT(fw.obliczenia, IsEmpty()) << "pisanie zmienia tylko tekst pola";
    fw.Klawisz("Tab");
    EXPECT_EQ(s.aktPole, P1::Kwota2);
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "150.50");
    EXPECT_EQ(fw.dane->Pole(2), "150.50");
    // The computation gets position 2, which is where FormularzWejscia maps Kwota1.
    EXPECT_THAT(fw.obliczenia, ElementsAre(2));
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "150.50");
    EXPECT_EQ(fw.Pole(1, P1::Suma).poptresc, "150.50") << "pole wyniku przerysowane";
    EXPECT_NE(fw.Odcisk(1, P1::Suma), przed);
    EXPECT_TRUE(s.przerysuj);
}

// Passing through Imie and Kwota1 without typing commits nothing, so the computation does not run
// and the page is not marked for repainting.
TEST(Fokus, OpuszczenieBezZmianyNieLiczy) {
    FormularzWejscia fw;
    fw.Klawisz("Tab");
    fw.Klawisz("Tab");
    fw.Klawisz("Tab");
    EXPECT_EQ(fw.Strona(1).aktPole, P1::Kwota2);
    EXPECT_THAT(fw.obliczenia, IsEmpty());
    EXPECT_FALSE(fw.Strona(1).przerysuj);
}

TEST(Fokus, ZlaDataZatrzymujeFokus) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klik(1, fw.Srodek(1, P1::Data));
    ASSERT_EQ(s.aktPole, P1::Data);
    fw.Pisz("31022024");
    // Cleared here so that only the dialog raised by the coming Tab is counted.
    DialogiTestu().Wyczysc();
    fw.Klawisz("Tab");
    EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), ElementsAre("Wartość nieprawidłowa"));
    EXPECT_EQ(s.aktPole, P1::Data);
    EXPECT_EQ(s.aktPoleP, P1::Data);
    EXPECT_EQ(fw.Pole(1, P1::Data).tresc, "31022024");
    // The refused text never reaches position 5, which stays empty.
    EXPECT_EQ(fw.dane->Pole(5), "");
    // A click elsewhere cannot take the focus away either.
    fw.Klik(1, fw.Srodek(1, P1::Imie));
    EXPECT_EQ(s.aktPole, P1::Data);
    // Home followed by "28" makes the text "28022024", which the next Tab accepts.
    fw.Klawisz("Home");
    fw.Pisz("28");
    fw.Klawisz("Tab");
    EXPECT_EQ(fw.dane->Pole(5), "28022024");
    // After Data, Tab goes past Opis, which is display only, and lands on TakNie.
    EXPECT_EQ(s.aktPole, P1::TakNie) << "pole tylko do wyświetlania jest pomijane";
}

// For each case the cursor ends one past the text, counted from 1. For example "0.00" kept gives
// 5, an emptied field gives 1, and a "0" text gives 2. Zero disappears from editable amounts and
// integers, stays when zachowajPuste is set or the field is computed, and disappears from a
// computed field in expert mode.
TEST(Fokus, ZeroZnikaPrzyWejsciu) {
    struct {
        const char* opis;
        int typ;
        std::string tresc;
        bool edytowalne, zachowajPuste, ekspert;
        std::string po;
        int kursor;
    } const przypadki[] = {
        {"kwota edytowalna", PoleKwota, "0.00", true, false, false, "", 1},
        {"zachowaj puste", PoleKwota, "0.00", true, true, false, "0.00", 5},
        {"wyliczona", PoleKwota, "0.00", false, false, false, "0.00", 5},
        {"wyliczona w trybie eksperta", PoleKwota, "0.00", false, false, true, "", 1},
        {"tekst", PoleTekst, "0", true, false, false, "0", 2},
        {"liczba całkowita", PoleCalkowita, "0", true, false, false, "", 1},
        {"niezerowa", PoleKwota, "5.00", true, false, false, "5.00", 5},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzWejscia fw;
        fw.zestaw.lTrybEksperta = p.ekspert;
        // Replaces Imie with this case's field, so the rest of page 1 stays as FormularzWejscia
        // built it.
        auto pole = FormularzWejscia::Pole({200, 2600}, {900, 50}, p.tresc, p.typ, 40, p.edytowalne);
        pole->zachowajPuste = p.zachowajPuste;
        fw.Strona(1).Pole[P1::Imie] = std::move(pole);
        Zaznacz(fw.Strona(1), P1::Imie, &fw.grupa, fw.grupa.zakladka(1));
        EXPECT_EQ(fw.Pole(1, P1::Imie).tresc, p.po);
        EXPECT_EQ(fw.Strona(1).PoleKursor, p.kursor);
        // poptresc matching the new text shows that what is drawn agrees with the field.
        EXPECT_EQ(fw.Pole(1, P1::Imie).poptresc, p.po);
    }
}

TEST(Fokus, ZaznaczPozaPolamiIPoleDoWyswietlania) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    // 0, 13 (one past page 1's twelve fields) and -1 all leave the page with no active field.
    for (int n : {0, 13, -1}) {
        Zaznacz(s, n, &fw.grupa, fw.grupa.zakladka(1));
        EXPECT_EQ(s.aktPole, 0);
    }
    EXPECT_TRUE(Odznacz(s, 99, &fw.grupa, fw.grupa.zakladka(1)));
    Zaznacz(s, P1::Imie, &fw.grupa, fw.grupa.zakladka(1));
    // Choosing display-only Opis while Imie is active leaves no active field, not Imie.
    Zaznacz(s, P1::Opis, &fw.grupa, fw.grupa.zakladka(1));
    EXPECT_EQ(s.aktPole, 0);
}

TEST(Fokus, PolePrzewijaneDoWidoku) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    // Moves Rok to y 250, out of the first view, while Imie at y 2600 is already in view.
    s.Pole[P1::Rok] = FormularzWejscia::Pole({1400, 250}, {400, 50}, "", PoleCalkowita, 4, true, true);
    const double vPrzed = oScrV->getData();
    Zaznacz(s, P1::Imie, &fw.grupa, fw.grupa.zakladka(1));
    EXPECT_EQ(oScrV->getData(), vPrzed) << "pole w widoku nie przewija";
    Zaznacz(s, P1::Rok, &fw.grupa, fw.grupa.zakladka(1));
    // The field's box lies inside the visible part of the page now.
    const CPole& p = fw.Pole(1, P1::Rok);
    const double S = SCROLLGRUBOSC();
    // sy is the page's lowest visible canvas y: the page height wY less the scroll value and the
    // thumb size, clamped at 0. The field's box must fit between sy and sy plus the strip height
    // less 2 and the scroll thickness.
    const double sy = std::max(0.0, s.wY - oScrV->getData() - oScrV->RozmiarSuwaka());
    EXPECT_GT(oScrV->getData(), vPrzed);
    EXPECT_GE(p._pos.y * s.wY / s.pY, sy);
    EXPECT_LE((p._pos.y + p._size.wys) * s.wY / s.pY, sy + fw.grupa.rozmiar.wys - 2 - S);
    EXPECT_EQ(s.Y, sy) << "strona pokazana z pozycji suwaków";
}

TEST(Fokus, UtrataFokusuStronyZatwierdzaPole) {
    FormularzWejscia fw;
    // Typing 7 into Kwota1 and then switching to page 2 commits the field. The page reports one
    // field change, from Kwota1 to 0, and Suma is recomputed.
    fw.Klik(1, fw.Srodek(1, P1::Kwota1));
    fw.Pisz("7");
    fw.naZmianePola.clear();
    fw.grupa.ustawAktywna(fw.grupa.zakladka(2));
    EXPECT_EQ(fw.dane->Pole(2), "7.00");
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "7.00");
    EXPECT_THAT(fw.naZmianePola, ElementsAre(std::array<int, 3>{1, 0, P1::Kwota1}));
    // Keys now go to the page shown.
    fw.Klawisz("Tab");
    EXPECT_EQ(fw.Strona(2).aktPole, 1);
    // Page 1 keeps Kwota1 as its active field, so returning to it resumes there.
    EXPECT_EQ(fw.Strona(1).aktPole, P1::Kwota1);
}

// Urzad cannot be edited but has an action. Enter runs the action once and the field stays active.
// A typed "x" and a Backspace each run it again, for three in all, and the text never changes.
TEST(Fokus, PoleAkcjiWracaPoAkcji) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klik(1, fw.Srodek(1, P1::Urzad));
    ASSERT_EQ(s.aktPole, P1::Urzad);
    fw.Klawisz("Enter");
    EXPECT_EQ(fw.akcje, 1);
    EXPECT_EQ(s.aktPole, P1::Urzad);
    EXPECT_EQ(s.aktPoleP, P1::Urzad);
    // A key that would type runs the action of a field that takes no typing.
    fw.Pisz("x");
    fw.Klawisz("Backspace");
    EXPECT_EQ(fw.akcje, 3);
    EXPECT_EQ(fw.Pole(1, P1::Urzad).tresc, "Urząd");
}

TEST(Fokus, ZatwierdzenieEdytowanegoPolaPrzedZapisem) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    fw.Klik(1, fw.Srodek(1, P1::Kwota2));
    fw.Pisz("42");
    // A successful commit returns true, stores "42.00" and computes Suma from the empty Kwota1 and
    // 42.
    EXPECT_TRUE(ZatwierdzEdytowanePole());
    EXPECT_EQ(fw.dane->Pole(3), "42.00");
    EXPECT_EQ(fw.Pole(1, P1::Suma).tresc, "42.00");
    EXPECT_EQ(s.aktPole, P1::Kwota2) << "pole zostaje aktywne";
    fw.Klik(1, fw.Srodek(1, P1::Data));
    fw.Pisz("99");
    DialogiTestu().Wyczysc();
    // A refused date makes the commit return false, show the dialog and keep Data active.
    EXPECT_FALSE(ZatwierdzEdytowanePole());
    EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), ElementsAre("Wartość nieprawidłowa"));
    EXPECT_EQ(s.aktPole, P1::Data);
}

// A refused value in the field being edited never reaches the form, however the editing ends:
// ending the form and leaving the page put the last accepted text back silently, saving stops
// with the message and leaves the field as typed.
TEST(Fokus, OdrzuconaWartoscNieTrafiaDoDanych) {
    struct {
        const char* nazwa;
        std::function<void(FormularzWejscia&)> koniec;
        bool komunikat;
        const char* tekstPola;
    } przypadki[] = {
        {"koniec formularza", [](FormularzWejscia&) { ZakonczenieFormularza(); }, false, "05052024"},
        {"utrata fokusu", [](FormularzWejscia& fw) { fw.grupa.ustawAktywna(fw.grupa.zakladka(2)); }, false, "05052024"},
        {"zapis", [](FormularzWejscia&) { EXPECT_FALSE(ZatwierdzEdytowanePole()); }, true, "31022024"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        FormularzWejscia fw;
        fw.Klik(1, fw.Srodek(1, P1::Data));
        fw.Pisz("05052024");
        fw.Klawisz("Tab");
        // The first, valid date must reach position 5, because every case then checks that it
        // survives.
        ASSERT_EQ(fw.dane->Pole(5), "05052024");
        fw.Klik(1, fw.Srodek(1, P1::Data));
        fw.Klawisz("Home");
        fw.Pisz("31022024");
        DialogiTestu().Wyczysc();
        fw.zmiany.clear();
        p.koniec(fw);
        EXPECT_EQ(fw.dane->Pole(5), "05052024");
        EXPECT_EQ(fw.Pole(1, P1::Data).tresc, p.tekstPola);
        // Only saving reports the refusal. The other two endings restore the text silently.
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), p.komunikat ? 1u : 0u);
        DialogiTestu().Wyczysc();
    }
}

// Ending the form commits the shown page's active field only; a page with none commits nothing.
TEST(Fokus, KoniecFormularzaZatwierdzaTylkoPokazanePole) {
    FormularzWejscia fw;
    fw.Klik(1, fw.Srodek(1, P1::Kwota1));
    fw.Pisz("12");
    // Page 2 is given an active field directly, but it is not the page shown, so ending the form
    // must not commit it.
    fw.Strona(2).aktPole = 2;
    fw.zmiany.clear();
    fw.obliczenia.clear();
    ZakonczenieFormularza();
    // Only page 1's Kwota1 reaches the change path, and the computation runs once, for position 2.
    EXPECT_THAT(fw.zmiany, ElementsAre(std::pair<int, int>{1, P1::Kwota1}));
    EXPECT_THAT(fw.obliczenia, ElementsAre(2)) << "one position taken, not the whole form";
    EXPECT_EQ(fw.dane->Pole(2), "12.00");
}
