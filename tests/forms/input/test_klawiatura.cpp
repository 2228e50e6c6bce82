// The keyboard on a page: editing keys by field kind, moves between fields and pages, multi-line
// texts, summing sheets.

#include "PomocWejscia.h"

#include "platform/gui/Schowek.h"
#include "platform/testing/DialogiTestowe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {
// A field of the given kind in slot 1 of page 1, entered, with its text and caret set.
CPole& PoleDoEdycji(FormularzWejscia& fw, int typ, std::optional<double> dl, const std::string& tresc, int kursor,
                    bool pola = false, Rozmiar size = {900, 50}) {
    fw.Strona(1).Pole[1] = FormularzWejscia::Pole({200, 2600}, size, "", typ, dl, true, pola);
    // Entering comes first, so the text and caret set below are what the keys act on.
    Zaznacz(fw.Strona(1), 1, &fw.grupa, fw.grupa.zakladka(1));
    CPole& p = fw.Pole(1, 1);
    p.tresc = tresc;
    // Caret positions count from 1. Position 1 is before the first character and size()+1 is after
    // the last, so "abcd" with End gives 5.
    fw.Strona(1).PoleKursor = kursor;
    return p;
}
} // namespace

TEST(Klawiatura, EdycjaWedlugRodzajuPola) {
    // Fifty digits fill the whole-number field. The case with caret 51 expects one more digit to
    // be refused and the text to stay as it is.
    const std::string piecdziesiat(50, '1');
    struct {
        const char* opis;
        int typ;
        std::optional<double> dl;
        std::string tresc;
        int kursor;
        std::vector<std::string> klawisze;
        std::string po;
        int kursorPo;
    } const przypadki[] = {
        {"data: nadpisanie", PoleData, 8, "12052024", 3, {"9"}, "12952024", 4},
        {"data: Backspace zostawia odstęp", PoleData, 8, "12952024", 4, {"Backspace"}, "12 52024", 3},
        {"data pełna: cyfra za tekstem odcięta", PoleData, 8, "12052024", 9, {"5"}, "12052024", 9},
        {"data: Delete na początku nic", PoleData, 8, "12052024", 1, {"Delete"}, "12052024", 1},
        {"data: Delete w środku odstęp", PoleData, 8, "12052024", 3, {"Delete"}, "12 52024", 3},
        {"kwota: przecinek jako kropka, raz", PoleKwota, -1.0, "12", 3, {",", ".", "5"}, "12.5", 5},
        {"kwota: litery odrzucone", PoleKwota, -1.0, "12", 3, {"a", "ż", "-"}, "12", 3},
        {"kwota ze znakiem: minus zaczyna", PoleKwotaZeZnakiem, -1.0, "300", 4, {"-", "4"}, "-4", 3},
        {"liczba: nie więcej niż 50 znaków", PoleCalkowita, 0.0, piecdziesiat, 51, {"7"}, piecdziesiat, 51},
        {"tekst: polskie litery", PoleTekst, 40, "", 1, {"Ż", "ó", "ł", "w"}, "Żółw", 5},
        {"tekst: wstawianie w środku", PoleTekst, 40, "ac", 2, {"b"}, "abc", 3},
        {"tekst pełny: znak odrzucony, Backspace działa", PoleTekst, 3, "abc", 4, {"d", "Backspace"}, "ab", 3},
        {"tekst: Home, End, strzałki", PoleTekst, 40, "abcd", 3, {"Home", "Right", "Right", "End", "Left"}, "abcd", 4},
        {"tekst: Delete", PoleTekst, 40, "abcd", 2, {"Delete"}, "acd", 2},
        {"tekst: Delete za tekstem nic", PoleTekst, 40, "abcd", 5, {"Delete"}, "abcd", 5},
        {"tekst: Backspace na początku nic", PoleTekst, 40, "abcd", 1, {"Backspace"}, "abcd", 1},
        {"NIP: kreski", PoleNip, 13, "", 1, {"1", "2", "-", "x"}, "12-", 4},
        {"Esc na stronie nic", PoleTekst, 40, "abc", 2, {"Esc"}, "abc", 2},
    };
    // Each case starts from a fresh form. Trace for the arrows case: "abcd" at caret 3, Home gives
    // 1, Right twice gives 3, End gives 5 and Left gives 4. The text is untouched and the caret
    // ends at 4.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzWejscia fw;
        CPole& pole = PoleDoEdycji(fw, p.typ, p.dl, p.tresc, p.kursor);
        // Keys are sent one at a time. With the date "12052024" at caret 3, '9' overwrites the '0'
        // instead of inserting, giving "12952024" at caret 4. For the amount "12", ',' becomes
        // '.', a second '.' is refused and '5' follows, giving "12.5" at caret 5.
        for (const auto& k : p.klawisze) fw.Klawisz(k);
        EXPECT_EQ(pole.tresc, p.po);
        EXPECT_EQ(fw.Strona(1).PoleKursor, p.kursorPo);
        // No key in the table may leave the field, Esc included.
        EXPECT_EQ(fw.Strona(1).aktPole, 1);
    }
}

TEST(Klawiatura, PolaWyboruZmieniajaOdRazu) {
    struct {
        int pole;
        std::string tresc;
        std::vector<std::string> klawisze;
        std::vector<std::string> kolejne; // the text after each key
    } const przypadki[] = {
        {P1::TakNie, "", {"Space", "Space", "Left", "Right", "Home", "End"}, {"1", "0", "1", "0", "0", "0"}},
        {P1::Wybor, "1", {"Left", "Right", "Space", "Right", "Right"}, {"3", "1", "-1", "0", "1"}},
    };
    for (const auto& p : przypadki) {
        FormularzWejscia fw;
        // The expected choice texts wrap around. From "1", Left gives "3" and Right goes back to
        // "1". Space gives "-1" and Right from there gives "0", as the table lists.
        Zaznacz(fw.Strona(1), p.pole, &fw.grupa, fw.grupa.zakladka(1));
        fw.Pole(1, p.pole).tresc = p.tresc;
        // The change list is cleared before each key, so the count below covers that key alone.
        for (size_t i = 0; i < p.klawisze.size(); ++i) {
            SCOPED_TRACE(p.klawisze[i]);
            fw.zmiany.clear();
            fw.Klawisz(p.klawisze[i]);
            EXPECT_EQ(fw.Pole(1, p.pole).tresc, p.kolejne[i]);
            // Home and End leave the choice as it is and must fire no change. Every other key in
            // the table fires exactly one.
            const bool zmienia = p.klawisze[i] != "Home" && p.klawisze[i] != "End";
            EXPECT_EQ(fw.zmiany.size(), zmienia ? 1u : 0u) << "wybór uruchamia zmianę przy każdym klawiszu";
        }
        // The change chain took the choice into the data.
        EXPECT_EQ(fw.dane->Pole(fw.dane->ZnajdzNrPola(1, p.pole)), p.kolejne.back());
    }
}

TEST(Klawiatura, PrzejsciaMiedzyPolami) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    struct {
        std::string klawisz;
        int pole;
    } const kroki[] = {
        {"Shift+Tab", P1::Rok}, // no field yet: the last one
        {"Up", P1::Pesel},
        {"Tab", P1::Rok},
    };
    for (const auto& k : kroki) {
        // The first Shift+Tab starts with no field entered and goes to the last enterable field.
        // Up then steps back one field and Tab goes forward again.
        fw.Klawisz(k.klawisz);
        EXPECT_EQ(s.aktPole, k.pole) << k.klawisz;
    }
    Zaznacz(s, P1::Data, &fw.grupa, fw.grupa.zakladka(1));
    // Down from the date skips the display-only field after it. Shift+Tab lands back on the date,
    // so the skip works in both directions.
    fw.Klawisz("Down");
    EXPECT_EQ(s.aktPole, P1::TakNie) << "pole do wyświetlania pominięte";
    fw.Klawisz("Shift+Tab");
    EXPECT_EQ(s.aktPole, P1::Data);
    // "." in a whole number written in cells moves on and is typed where it arrives.
    Zaznacz(s, P1::Rok, &fw.grupa, fw.grupa.zakladka(1));
    // The cell flag is set on the page's own field after entering it, so the field keeps its kind
    // and only the way it is written changes.
    fw.Pole(1, P1::Rok).pola = true;
    fw.Pisz("20");
    // Cleared so that front() below is the change made by the '.' alone.
    fw.naZmianePola.clear();
    fw.Klawisz(".");
    EXPECT_EQ(fw.grupa.wybrana, fw.grupa.zakladka(2)) << "z ostatniego pola na następną stronę";
    EXPECT_EQ(fw.Strona(2).aktPole, 1);
    EXPECT_EQ(fw.Pole(2, 1).tresc, "") << "kropka przeszła na stronę, której pole ją dostanie przy następnym klawiszu";
    // The first recorded change names page 1 and the field being left, P1::Rok.
    EXPECT_EQ(fw.naZmianePola.front(), (std::array<int, 3>{1, 0, P1::Rok}));
    // Leaving by '.' commits "20" to data position 10, as any other move does.
    EXPECT_EQ(fw.dane->Pole(10), "20");
    // Back from the first field of page 2 to the last enterable field of page 1.
    fw.Klawisz("Up");
    // Up from field 1 of page 2 switches the tab back and enters the last enterable field of page
    // 1.
    EXPECT_EQ(fw.grupa.wybrana, fw.grupa.zakladka(1));
    EXPECT_EQ(s.aktPole, P1::Rok);
}

TEST(Klawiatura, KoniecIPoczatekFormularza) {
    FormularzWejscia fw;
    fw.grupa.ustawAktywna(fw.grupa.zakladka(3));
    // With no field entered, Tab goes to field 1, which the test then uses as the last field of
    // the last page.
    fw.Klawisz("Tab");
    ASSERT_EQ(fw.Strona(3).aktPole, 1);
    fw.Pisz("x");
    // Down from the last field of the last page has nowhere to go. The field stays entered, yet
    // "x" is still committed to data position 13.
    fw.Klawisz("Down");
    EXPECT_EQ(fw.grupa.wybrana, fw.grupa.zakladka(3)) << "ostatnie pole ostatniej strony zostaje";
    EXPECT_EQ(fw.Strona(3).aktPole, 1);
    EXPECT_EQ(fw.dane->Pole(13), "x") << "ale wartość jest zatwierdzona";
    fw.grupa.ustawAktywna(fw.grupa.zakladka(1));
    Zaznacz(fw.Strona(1), P1::Imie, &fw.grupa, fw.grupa.zakladka(1));
    fw.Pole(1, P1::Imie).tresc = "Jan";
    // Up on the first enterable field also stays put, and the caret goes after the text. "Jan" has
    // three characters, so the caret is 4.
    fw.Klawisz("Up");
    EXPECT_EQ(fw.grupa.wybrana, fw.grupa.zakladka(1));
    EXPECT_EQ(fw.Strona(1).aktPole, P1::Imie);
    EXPECT_EQ(fw.Strona(1).PoleKursor, 4);
}

TEST(Klawiatura, StronaBezPolDoWpisaniaNieZawiesza) {
    FormularzWejscia fw;
    // With field 1 display-only and nrmin set to 3, the page has nothing to enter. Each move key
    // must return with aktPole still 0.
    fw.Pole(3, 1).typ = PoleWyswietlane;
    fw.Strona(3).nrmin = 3;
    fw.grupa.ustawAktywna(fw.grupa.zakladka(3));
    for (const char* k : {"Tab", "Shift+Tab", "Down", "Up"}) {
        SCOPED_TRACE(k);
        fw.Klawisz(k);
        EXPECT_EQ(fw.Strona(3).aktPole, 0);
    }
}

TEST(Klawiatura, OdrzuconaWartoscZatrzymujeRuch) {
    FormularzWejscia fw;
    Zaznacz(fw.Strona(1), P1::Data, &fw.grupa, fw.grupa.zakladka(1));
    // "3102" is refused as a date. Once it is typed, every move key must keep both the field and
    // its text.
    fw.Pisz("3102");
    // Cleared so the count below covers only the loop: five keys, one failure dialog each.
    DialogiTestu().Wyczysc();
    for (const char* k : {"Tab", "Shift+Tab", "Up", "Down", "Enter"}) {
        SCOPED_TRACE(k);
        fw.Klawisz(k);
        EXPECT_EQ(fw.Strona(1).aktPole, P1::Data);
        EXPECT_EQ(fw.Pole(1, P1::Data).tresc, "3102");
    }
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 5u);
}

TEST(Klawiatura, AltEnterZatwierdzaWMiejscu) {
    FormularzWejscia fw;
    Zaznacz(fw.Strona(1), P1::Kwota1, &fw.grupa, fw.grupa.zakladka(1));
    fw.Pisz("5");
    // Alt+Enter commits without moving. Data position 2 gets "5.00", and the caret goes after
    // those four characters, to 5.
    fw.Klawisz("Alt+Enter");
    EXPECT_EQ(fw.Strona(1).aktPole, P1::Kwota1);
    EXPECT_EQ(fw.dane->Pole(2), "5.00");
    EXPECT_EQ(fw.Strona(1).PoleKursor, 5);
}

TEST(Klawiatura, TekstWieloliniowy) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    // The lines ab, cd and ef are split by '\r'. Caret 7 is at the start of ef.
    CPole& p = PoleDoEdycji(fw, PoleTekst, 100, "ab\rcd\ref", 7, false, {1500, 300});
    // Up from the start of the third line is expected to land after cd (caret 6). A second Up
    // lands after ab (caret 3).
    fw.Klawisz("Up");
    EXPECT_EQ(s.PoleKursor, 6) << "za cd";
    fw.Klawisz("Up");
    EXPECT_EQ(s.PoleKursor, 3) << "za ab";
    s.PoleKursor = 2;
    // From caret 2, between a and b, Down keeps the column on the next line, before c: caret 4.
    fw.Klawisz("Down");
    EXPECT_EQ(s.PoleKursor, 4) << "przed c";
    // In a multi-line field, Enter inserts '\r' at the caret and does not leave the field.
    fw.Klawisz("Enter");
    EXPECT_EQ(p.tresc, "ab\r\rcd\ref") << "Enter łamie linię, nie wychodzi z pola";
    EXPECT_EQ(s.aktPole, 1);
    // Ctrl+Enter needs room for the break and one more character.
    for (size_t n : {98u, 97u}) {
        p.tresc = std::string(n, 'x');
        s.PoleKursor = static_cast<int>(n) + 1;
        fw.Klawisz("Ctrl+Enter");
        EXPECT_EQ(p.tresc.size(), 98u);
        EXPECT_EQ(p.tresc.back() == '\r', n == 97);
    }
    // The one-line text has no break before the caret, so Up has no line to go to. It leaves the
    // field and commits "jedna" to data position 1.
    s.PoleKursor = 1;
    p.tresc = "jedna";
    fw.Klawisz("Up");
    EXPECT_EQ(fw.dane->Pole(1), "jedna") << "bez łamania przed kursorem Up opuszcza pole";
    EXPECT_EQ(s.PoleKursor, 6);
    // In a one-line field Ctrl+Enter does nothing.
    CPole& q = PoleDoEdycji(fw, PoleTekst, 40, "ab", 3);
    fw.Klawisz("Ctrl+Enter");
    EXPECT_EQ(q.tresc, "ab");
}

TEST(Klawiatura, KlawiszStronyNiepokazanejPomijany) {
    FormularzWejscia fw;
    // Klawiatura returns false for a key sent to page 2 while tab 1 is shown, and true for the
    // shown page.
    EXPECT_FALSE(Klawiatura(fw.Strona(2), 'a', &fw.grupa, fw.grupa.zakladka(2)));
    EXPECT_TRUE(Klawiatura(fw.Strona(1), 'a', &fw.grupa, fw.grupa.zakladka(1)));
}

namespace {
// A summing sheet of two cells over page 1, as the summing-sheet code would make it, closed by a
// handler that writes the total into the field that opened it.
struct ArkuszTestowy {
    std::unique_ptr<Formularz> arkusz;
    int otwarcia = 0, zamkniecia = 0;
    explicit ArkuszTestowy(FormularzWejscia& fw) {
        // The form calls this hook to open a sheet. It builds two cells, an amount and a date,
        // over page nStrona and records the opening field. The returned pointer stays owned by
        // arkusz until the next open or this object's end.
        Sumatory().Zrob = [this, &fw](int, int nStrona, int nPole) {
            ++otwarcia;
            arkusz = std::make_unique<Formularz>(2, 2100, 2950, 800, 1123, &fw.grupa, nullptr, "sum");
            Formularz& a = *arkusz;
            a.JestSum = true;
            a.nr = -1;
            a.nrglowny = nStrona;
            a.XX = 50;
            a.YY = 500;
            a.wXX = 300;
            a.wYY = 100;
            a.Pole[1] = FormularzWejscia::Pole({200, 2600}, {500, 50}, "", PoleKwota, -1.0);
            a.Pole[2] = FormularzWejscia::Pole({200, 2500}, {500, 50}, "", PoleData, 8);
            a.aktPole = 1;
            // A no-op change handler, so edits in the sheet change nothing outside its cells.
            a.Zmiana = [](int, int, FKGrupaZakladek*, KanwaStrony*) {};
            wejsciowe = nPole;
            return arkusz.get();
        };
        // Closes the sheet: it clears AktSum on the page, copies cell 1 into the opening field and
        // returns that field, which the test expects to be entered again.
        Sumatory().Zakoncz = [this, &fw](Formularz& a, FKGrupaZakladek*, KanwaStrony*) {
            ++zamkniecia;
            fw.Strona(a.nrglowny).AktSum = false;
            fw.Pole(a.nrglowny, wejsciowe).tresc = a.Pole[1]->tresc;
            return wejsciowe;
        };
    }
    ~ArkuszTestowy() {
        // FSum points at the open sheet, and arkusz is destroyed right after this body runs. The
        // hooks are reset so no later test calls back into this object.
        FSum = nullptr;
        Sumatory() = {};
    }
    // Written by Zrob and read by Zakoncz; it is 0 until a sheet opens.
    int wejsciowe = 0;
};

// The first amount of page 1 fed by a sheet of kind 3, entered.
Formularz& PoleZArkuszem(FormularzWejscia& fw) {
    Formularz& s = fw.Strona(1);
    // Sheet kind 3 on the first amount makes Enter, typing and paste open a sheet instead of
    // acting on the field.
    fw.Pole(1, P1::Kwota1).sumator = 3;
    Zaznacz(s, P1::Kwota1, &fw.grupa, fw.grupa.zakladka(1));
    return s;
}
} // namespace

TEST(Klawiatura, ArkuszSumujacy) {
    FormularzWejscia fw;
    ArkuszTestowy at(fw);
    Formularz& s = PoleZArkuszem(fw);
    fw.Klawisz("Enter");
    ASSERT_EQ(at.otwarcia, 1) << "Enter otwiera arkusz zamiast przejść dalej";
    EXPECT_TRUE(s.AktSum);
    EXPECT_EQ(FSum, at.arkusz.get());
    // The opening field keeps its empty text while the sheet is open.
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "");
    fw.Pisz("12");
    EXPECT_EQ(at.arkusz->Pole[1]->tresc, "12") << "klawisze idą do arkusza";
    fw.Klawisz("Tab");
    EXPECT_EQ(at.arkusz->aktPole, 2);
    // A refused value on the last cell keeps the sheet open.
    fw.Pisz("99");
    // "99" is refused as a date, so Tab from the last cell cannot close the sheet.
    fw.Klawisz("Tab");
    EXPECT_TRUE(s.AktSum);
    EXPECT_EQ(at.zamkniecia, 0);
    // Esc gives the refused cell its last accepted text and closes the sheet.
    fw.Klawisz("Esc");
    EXPECT_EQ(at.zamkniecia, 1);
    EXPECT_FALSE(s.AktSum);
    // Esc put the refused cell back to its last accepted text, which was empty. Cell 1 had been
    // committed as "12.00", and Zakoncz copied that.
    EXPECT_EQ(at.arkusz->Pole[2]->tresc, "");
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "12.00");
    EXPECT_EQ(s.aktPole, P1::Kwota1) << "wraca do pola, które otworzyło arkusz";
    // Typing into the sheet-fed field opens the sheet again; the key is not typed.
    fw.Pisz("7");
    // The '7' opened a second sheet and was not typed, so cell 1 of the new sheet is empty.
    EXPECT_EQ(at.otwarcia, 2);
    EXPECT_EQ(at.arkusz->Pole[1]->tresc, "");
    fw.Pisz("3");
    // The first Tab leaves cell 1 holding "3". The second goes forward from the last cell and
    // closes the sheet, so the field gets "3.00".
    fw.Klawisz("Tab");
    fw.Klawisz("Tab");
    EXPECT_EQ(at.zamkniecia, 2) << "z ostatniej komórki naprzód zamyka";
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "3.00");
}

// A field that takes no typing takes nothing else that would change its text.
TEST(Klawiatura, ZablokowanePoleNieZmieniaTekstu) {
    FormularzWejscia fw;
    for (const char* klawisz : {"x", "Enter", "Ctrl+Enter", "Ctrl+V", "Shift+Insert", "Backspace", "Delete"}) {
        SCOPED_TRACE(klawisz);
        CPole& p = PoleDoEdycji(fw, PoleTekst, 100, "ab", 2, false, {1500, 300});
        // The field is rebuilt each round, so every key meets "ab" at caret 2 with different text
        // on the clipboard.
        p.editable = false;
        TekstDoSchowka("wklejone");
        fw.Klawisz(klawisz);
        EXPECT_EQ(p.tresc, "ab");
        EXPECT_EQ(fw.Strona(1).aktPole, 1);
    }
}

// Paste into a field fed by a summing sheet opens the sheet, as typing does; the text is not taken.
TEST(Klawiatura, WklejenieDoPolaZArkuszem) {
    FormularzWejscia fw;
    ArkuszTestowy at(fw);
    Formularz& s = PoleZArkuszem(fw);
    TekstDoSchowka("55");
    // Paste on the sheet-fed field opens the sheet. Neither the field nor data position 2 takes
    // "55".
    fw.Klawisz("Ctrl+V");
    EXPECT_EQ(at.otwarcia, 1);
    EXPECT_TRUE(s.AktSum);
    EXPECT_EQ(fw.Pole(1, P1::Kwota1).tresc, "");
    EXPECT_EQ(fw.dane->Pole(2), "");
    fw.Klawisz("Esc");
    EXPECT_FALSE(s.AktSum);
}
