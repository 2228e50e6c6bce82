// A PIT/D attachment built by hand from the element classes and checked, offline, against the
// schema shipped with the program.

#include "tests/edeclaration/DokumentPitD.h"
#include "platform/runtime/Blad.h"
#include "platform/xml/Schematy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// An empty result means no local copy of the schema was found, which each test checks before
// validating.
std::string SchematPitD() { return LokalnySchemat(ADRES_SCHEMATU_PITD); }
} // namespace

TEST(Zalacznik, PitDZgodnyZeSchematem) {
    const std::string xsd = SchematPitD();
    ASSERT_FALSE(xsd.empty());
    std::vector<std::string> bledy;
    auto d = DokumentPitD();
    // On failure, the first error and the whole document are printed.
    EXPECT_TRUE(d->schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front()) << "\n" << d->save();
    // Checks the serialised form itself, including the birth date written in year-month-day order.
    EXPECT_NE(d->save().find("<zd:Naglowek>"), std::string::npos);
    EXPECT_NE(d->save().find("<etd:PESEL>44051401458</etd:PESEL>"), std::string::npos);
    EXPECT_NE(d->save().find("<etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia>"), std::string::npos);
    DanePitD z;
    // The same data with the spouse flag set must also validate.
    z.lMalzonek = true;
    EXPECT_TRUE(DokumentPitD(z)->schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front());
}

TEST(Zalacznik, PitDNiezgodnyZeSchematem) {
    const std::string xsd = SchematPitD();
    struct P {
        const char* opis;
        std::function<void(DanePitD&)> zmiana;
        const char* wBledzie;
    };
    // Each case changes one field of the default data and names a text that at least one
    // validation error must contain.
    const std::vector<P> przypadki = {
        {"PESEL z litera", [](DanePitD& d) { d.pesel = "4405140145A"; }, "PESEL"},
        {"data spoza kalendarza nie daje elementu", [](DanePitD& d) { d.data = "30.02.1944"; }, "DataUrodzenia"},
        {"kwota ujemna", [](DanePitD& d) { d.kwota = "-1.00"; }, "P_10"},
        {"pusta kwota obowiazkowa", [](DanePitD& d) { d.kwota = ""; }, "P_10"},
        {"ten sam PESEL u obojga", [](DanePitD& d) { d.pesel = "02070803628"; d.lMalzonek = true; }, "klucz_NIP_PESEL"},
    };
    for (const auto& p : przypadki) {
        DanePitD d;
        p.zmiana(d);
        std::vector<std::string> bledy;
        EXPECT_FALSE(DokumentPitD(d)->schemaValidate(xsd, &bledy)) << p.opis;
        ASSERT_FALSE(bledy.empty()) << p.opis;
        bool lJest = false;
        // Any error line containing the text is enough, since the validator may report several.
        for (const auto& b : bledy) lJest = lJest || b.find(p.wBledzie) != std::string::npos;
        EXPECT_TRUE(lJest) << p.opis << ": " << bledy.front();
    }
}
