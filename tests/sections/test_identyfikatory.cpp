// The NIP and PESEL checks, the date of birth from a PESEL and the tax scale, on a form whose
// position 1 is an identifier box (choice, NIP, PESEL) and position 2 a date of birth.

#include "sections/Identyfikatory.h"
#include "sections/SkalaPodatku.h"

#include "platform/testing/DialogiTestowe.h"
#include "tests/forms/data/PomocDanych.h"

#include <gtest/gtest.h>

namespace {
// Every PESEL warning starts with the same prefix and the case tables compare whole dialog texts,
// line breaks included. The two NIP messages also differ in their first sentence ("NIP" against
// "numer NIP"), so each is written out in full.
const std::string kPesel = "Wprowadzony numer PESEL jest nieprawidłowy.\r\n\r\n";
const std::string k11Cyfr = kPesel + "Wymagane 11 cyfr.";
const std::string kData = kPesel + "Wprowadzona data urodzenia różni się od daty wynikającej z numeru PESEL.";
const std::string kSumaPesel = kPesel + "Nieprawidłowa suma kontrolna.";
const std::string k10Cyfr = "Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr.";
const std::string kSumaNip = "Wprowadzony numer NIP jest nieprawidłowy.\r\n\r\nNieprawidłowa suma kontrolna.";

// Position 1 has three sub-fields: the tests put the NIP in sub-field 2 and the PESEL in sub-field
// 3. Position 2 holds the date of birth. Members initialise in declaration order, so `zestaw` must
// stay above `fd`, which binds to an element that `zestaw.Dodaj` creates.
class Identyfikatory : public ::testing::Test {
protected:
    FormularzTestowy rejestracja{"TESTID", Pozycje({3, 1})};
    ZestawTestowy zestaw;
    FormularzDane& fd = zestaw.Dodaj(1, "TESTID");

    // Only dialogs of the notification kind count as warnings. Texts of other dialog kinds are not
    // returned here.
    std::vector<std::string> Ostrzezenia() const { return DialogiTestu().Teksty(RodzajDialogu::Powiadomienie); }
};

struct PrzypadekPesel {
    const char* opis;
    const char* pesel;
    const char* data;
    // The message each case expects, or an empty string when the check must stay silent.
    std::string komunikat; // empty: nothing shown
};

// The cases fix the order in which failures are reported. A wrong length (ten digits, or a letter
// or space among the eleven) gives the 11-digit message. A date that differs wins over a bad check
// digit ("data różna i zła cyfra"). Only a PESEL that passes both gets the checksum message.
// Spaces at the ends, characters after the eleventh digit, a date of another length and the
// century of the date are not checked.
TEST_F(Identyfikatory, PeselOstrzegaRazPierwszymBledemITekstuNieRusza) {
    const std::vector<PrzypadekPesel> przypadki = {
        {"pusty", "", "14051944", ""},
        {"same odstępy", "   ", "", ""},
        {"poprawny, data zgodna", "44051401359", "14051944", ""},
        {"poprawny z odstępami na końcach", "  44051401359 ", "14051944", ""},
        {"poprawny, bez daty", "44051401359", "", ""},
        {"data innej długości pomijana", "44051401359", "1405194", ""},
        {"cyfra kontrolna 0", "90051501230", "15051990", ""},
        {"lata 1800 (+80)", "85811201235", "12011885", ""},
        {"lata 2000 (+20)", "05252901237", "29052005", ""},
        {"grudzień lat 2000", "02322901236", "29122002", ""},
        {"lata 2100 (+40)", "05453101236", "31052105", ""},
        {"lata 2200 (+60)", "05650101235", "01052205", ""},
        {"stulecie daty nieporównywane", "44051401359", "14052044", ""},
        {"znaki po jedenastej cyfrze pomijane", "44051401359xyz", "14051944", ""},
        {"10 cyfr", "4405140135", "14051944", k11Cyfr},
        {"litera wśród 11", "4405140135a", "", k11Cyfr},
        {"odstęp wśród 11", "44051 401359", "", k11Cyfr},
        {"zła cyfra kontrolna", "44051401358", "14051944", kSumaPesel},
        {"zła cyfra kontrolna, bez daty", "44051401358", "", kSumaPesel},
        {"inny dzień", "44051401359", "15051944", kData},
        {"inny miesiąc lat 2000", "05252901237", "29062005", kData},
        {"data różna i zła cyfra: tylko data", "44051401358", "15051944", kData},
        {"miesiąc spoza przesunięć", "44151401352", "14051944", kData},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Recorded dialogs are cleared before each case, so a warning left by an earlier case
        // cannot pass or fail this one.
        DialogiTestu().Wyczysc();
        fd.TSub(1, 3, p.pesel);
        fd.T(2, p.data);
        FORMULARZDANESPRAWDZPESEL(fd, 2, 1, std::nullopt, 3);
        // A non-empty expectation must produce exactly one notification, never the same message
        // twice.
        if (p.komunikat.empty()) EXPECT_TRUE(Ostrzezenia().empty());
        else EXPECT_EQ(Ostrzezenia(), std::vector<std::string>{p.komunikat});
        // Both texts must read as typed afterwards: the check reports problems but does not trim
        // or rewrite either field.
        EXPECT_EQ(fd.Pole(1, 3), p.pesel);
        EXPECT_EQ(fd.Pole(2), p.data);
    }
}

// Dashes anywhere and spaces at the ends are dropped before the digits are counted. A space
// inside, a letter or nine digits fail the 10-digit rule. Ten digits with a wrong check digit give
// the checksum message.
TEST_F(Identyfikatory, NipOstrzegaIKreskiNieLicza) {
    const std::vector<std::pair<const char*, std::string>> przypadki = {
        {"", ""},
        {"  ", ""},
        {"1234563218", ""},
        {"123-456-32-18", ""},
        {" 1-2345632-18- ", ""},
        {"123456321", k10Cyfr},
        {"123 4563218", k10Cyfr},
        {"12345632a8", k10Cyfr},
        {"1234563217", kSumaNip},
        {"1234567890", kSumaNip}, // remainder 10: no check digit can match
    };
    for (const auto& [nip, komunikat] : przypadki) {
        SCOPED_TRACE(nip);
        DialogiTestu().Wyczysc();
        fd.TSub(1, 2, nip);
        FORMULARZDANESPRAWDZNIP(fd, 1, 2);
        if (komunikat.empty()) EXPECT_TRUE(Ostrzezenia().empty());
        else EXPECT_EQ(Ostrzezenia(), std::vector<std::string>{komunikat});
        EXPECT_EQ(fd.Pole(1, 2), nip);
    }
}

// Position 9 does not exist on this form. All three calls must stay silent, and the date at
// position 2 must remain empty.
TEST_F(Identyfikatory, NieistniejacaPozycjaMilczy) {
    FORMULARZDANESPRAWDZNIP(fd, 9, 2);
    FORMULARZDANESPRAWDZPESEL(fd, 9, 9, 1, 3);
    PRZEPISZDATEZPESELU(fd, 9, 3, 2);
    EXPECT_TRUE(Ostrzezenia().empty());
    EXPECT_EQ(fd.Pole(2), "");
}

// The date is written as day, month and four-digit year. It is copied only from a PESEL that
// passes. The month offsets in the cases follow the earlier test's descriptions: +80 for the
// 1800s, +20, +40 and +60 for later centuries. A PESEL that fails, including one encoding 30
// February, leaves the sentinel "01011900" untouched.
TEST_F(Identyfikatory, DataZPeseluTylkoZPoprawnego) {
    const std::vector<std::pair<const char*, const char*>> przypadki = {
        {"44051401359", "14051944"},
        {" 44051401359 ", "14051944"},
        {"85811201235", "12011885"},
        {"02322901236", "29122002"},
        {"05453101236", "31052105"},
        {"05650101235", "01052205"},
        // Left as it was: empty, wrong check digit, too short, a day that does not exist.
        {"", "01011900"},
        {"44051401358", "01011900"},
        {"4405140135", "01011900"},
        {"44023001356", "01011900"},
    };
    for (const auto& [pesel, data] : przypadki) {
        SCOPED_TRACE(pesel);
        // The sentinel is reset before each case, so "left as it was" can be told apart from a
        // copied date.
        fd.T(2, "01011900");
        fd.TSub(1, 3, pesel);
        PRZEPISZDATEZPESELU(fd, 1, 3, 2);
        EXPECT_EQ(fd.Pole(2), data);
        // A copied date of any century satisfies the check.
        if (fd.Pole(2) != "01011900") FORMULARZDANESPRAWDZPESEL(fd, 2, 1, std::nullopt, 3);
    }
    // Dialogs are not cleared inside this loop, so this single check covers the validation of
    // every copied date.
    EXPECT_TRUE(Ostrzezenia().empty());
}

TEST(SkalaPodatku, Progi2024) {
    const std::vector<std::pair<double, double>> przypadki = {
        {0.0, 0.0},        {-500.0, 0.0},         {20000.0, 0.0}, {30000.0, 0.0},
        {30000.01, 0.0012}, {120000.0, 10800.0}, {130000.0, 14000.0}, {50000.55, 2400.066},
    };
    for (const auto& [podstawa, podatek] : przypadki) {
        SCOPED_TRACE(podstawa);
        EXPECT_NEAR(OBLICZPODATEKWGSKALI(podstawa), podatek, 1e-9);
    }
}
} // namespace
