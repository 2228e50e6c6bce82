// Copy and paste of a field's text through the system clipboard.

#include "PomocWejscia.h"

#include "platform/gui/Schowek.h"

#include <gtest/gtest.h>

TEST(Schowek, KopiujIWklej) {
    FormularzWejscia fw;
    // Clicking into Imie enters it with its text "Jan". value_or("?") turns an empty clipboard
    // into a visible mismatch.
    fw.Klik(1, fw.Srodek(1, P1::Imie));
    fw.Klawisz("Ctrl+C");
    EXPECT_EQ(TekstZeSchowka().value_or("?"), "Jan");
    struct {
        const char* opis;
        int typ;
        std::optional<double> dl;
        bool edytowalne;
        std::string wklejany;
        std::string po;
    } const przypadki[] = {
        {"kwota: tylko cyfry i jedna kropka", PoleKwota, -1.0, true, " 1 234,56 zł.", "1234.56"},
        {"tekst: przycięty do długości", PoleTekst, 5, true, "abcdefgh", "abcde"},
        {"tekst: łamania na spacje", PoleTekst, 40, true, "Żółta\r\nłódź", "Żółta łódź"},
        {"pole zablokowane: bez zmian", PoleTekst, 40, false, "nowy", "stary"},
        {"kwota ze znakiem", PoleKwotaZeZnakiem, -1.0, true, "-12-3", "-123.00"},
        {"kwota naprawiona jak wpisana", PoleKwota, -1.0, true, "12.345", "12.35"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Slot Imie is rebuilt with "stary" for each case. In the first case, only digits and one
        // point are kept: the comma becomes the point and the '.' after zł is dropped, giving
        // "1234.56".
        fw.Strona(1).Pole[P1::Imie] =
            FormularzWejscia::Pole({200, 2600}, {900, 50}, "stary", p.typ, p.dl, p.edytowalne);
        Zaznacz(fw.Strona(1), P1::Imie, &fw.grupa, fw.grupa.zakladka(1));
        TekstDoSchowka(p.wklejany);
        fw.Klawisz("Ctrl+V");
        EXPECT_EQ(fw.Pole(1, P1::Imie).tresc, p.po);
        // A locked field takes no paste, so only editable fields are checked against data position
        // 1.
        if (p.edytowalne) {
            EXPECT_EQ(fw.dane->Pole(1), p.po) << "wklejenie zatwierdza pole";
        }
    }
    // Shift+Insert pastes too, into a multi-line field with its line breaks.
    Zaznacz(fw.Strona(1), P1::Uwagi, &fw.grupa, fw.grupa.zakladka(1));
    // In a multi-line field "\r\n" becomes one '\r', where a one-line field got a space.
    TekstDoSchowka("raz\r\ndwa");
    fw.Klawisz("Shift+Insert");
    EXPECT_EQ(fw.Pole(1, P1::Uwagi).tresc, "raz\rdwa");
}

TEST(Schowek, TekstDzielonyNaWiersze) {
    FormularzWejscia fw;
    Formularz& s = fw.Strona(1);
    // Three rows of one long text, 100 characters per row.
    for (int i = 0; i < 3; ++i) {
        // Three rows under Uwagi, 60 units apart, each tied to Uwagi as its main field with 100
        // characters per row.
        s.Pole[static_cast<size_t>(P1::Uwagi + i)] =
            FormularzWejscia::Pole({200, 1800.0 - 60 * i}, {1500, 50}, "", PoleTekst, 200);
        s.Pole[static_cast<size_t>(P1::Uwagi + i)]->UstalPoleGlowne(P1::Uwagi, 100);
    }
    s.Pole[P1::Uwagi + 2]->nDzielDlaPolaGlownego = 0;
    // The caret is in the middle row, yet w1 below comes from the first row. The paste fills the
    // rows starting from the main field.
    s.aktPole = P1::Uwagi + 1;
    std::string slowa;
    // Thirty words of seven characters each make 210 characters, too many for two rows of 100.
    for (int i = 0; i < 30; ++i) slowa += "wyraz" + std::to_string(i % 10) + " ";
    Wklej(s, slowa);
    const std::string w1 = fw.Pole(1, P1::Uwagi).tresc, w2 = fw.Pole(1, P1::Uwagi + 1).tresc,
                      w3 = fw.Pole(1, P1::Uwagi + 2).tresc;
    EXPECT_LE(w1.size(), 100u);
    EXPECT_LE(w2.size(), 100u);
    // The character right after row 1 in the source is a space, so the row broke between words.
    EXPECT_EQ(slowa[w1.size()], ' ') << "wiersz kończy się całym wyrazem";
    EXPECT_EQ(w1 + " " + w2 + " " + w3 + " ", slowa);
    // Copy gathers the rows; pasted back it gives the same rows.
    EXPECT_EQ(Kopiuj(s), w1 + "\r " + w2 + "\r " + w3);
    Wklej(s, Kopiuj(s));
    EXPECT_EQ(fw.Pole(1, P1::Uwagi).tresc, w1);
    EXPECT_EQ(fw.Pole(1, P1::Uwagi + 1).tresc, w2);
    EXPECT_EQ(fw.Pole(1, P1::Uwagi + 2).tresc, w3);
    // A line break starts a new row.
    Wklej(s, "pierwszy\r\ndrugi wiersz\rtrzeci");
    EXPECT_EQ(fw.Pole(1, P1::Uwagi).tresc, "pierwszy");
    EXPECT_EQ(fw.Pole(1, P1::Uwagi + 1).tresc, "drugi wiersz");
    EXPECT_EQ(fw.Pole(1, P1::Uwagi + 2).tresc, "trzeci");
    // No text on the clipboard: nothing changes.
    Wklej(s, std::nullopt);
    EXPECT_EQ(fw.Pole(1, P1::Uwagi).tresc, "pierwszy");
}
