/*
 * Checks the dialog test double: scripted answers are used by the questions asked, every dialog
 * shown is recorded, and a question with no scripted answer fails the test.
 */
#include "platform/shared/Dialogi.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

TEST(Dialogi, SkryptowaneOdpowiedzi) {
    DialogiTestu().Odpowiedz(true);
    // The yes/no answer goes to PYTANIE and the three-way answer to PYTANIETNA.
    DialogiTestu().Odpowiedz(OdpowiedzTNA::Anuluj);
    EXPECT_TRUE(PYTANIE("Czy na pewno?"));
    EXPECT_EQ(PYTANIETNA("Czy przed zamknięciem zestawienia chcesz zapisać zmiany?"), OdpowiedzTNA::Anuluj);
    NIEPOWODZENIE("Wartość nieprawidłowa");
    POWIADOMIENIE("Pomyślnie zapisano zestaw deklaracji podatkowych.");
    ASSERT_EQ(DialogiTestu().Pokazane().size(), 4u);
    EXPECT_EQ(DialogiTestu().Pokazane()[1].tytul, "Pytanie");
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), std::vector<std::string>{"Wartość nieprawidłowa"});
}

TEST(Dialogi, NieskryptowanePytanieOblewaTest) {
    // The double reports a non-fatal failure naming the question and throws NieoczekiwanyDialog.
    // The throw is caught here so that only the reported failure is checked.
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                PYTANIE("Czy usunąć?");
            } catch (const NieoczekiwanyDialog&) {
            }
        },
        "Pytanie bez przygotowanej odpowiedzi: Czy usunąć?");
}
