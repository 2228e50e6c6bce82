// The main window before any later service is built in: nothing registered. Only the window's
// own commands (the options menu, the search page) work.

#include "app/GlowneOkno.h"

#include "platform/gui/Aplikacja.h"

#include <gtest/gtest.h>

TEST(OknoBezUslug, PolecenieBezUslugiJestWylaczoneAZamkniecieUkrywa) {
    auto o = std::make_unique<Okno>();
    o->create(true);
    PrzetworzZdarzenia();
    ASSERT_TRUE(o->oRibbon);
    for (const auto& p : PrzyciskiWstazki())
        EXPECT_EQ(o->oRibbon->przycisk(p.nazwa)->isEnabled(), p.nazwa == "Wyszukaj" || p.nazwa == "Opcje") << p.nazwa;
    EXPECT_TRUE(o->zamknij()) << "no set service, nothing to keep";
    EXPECT_FALSE(o->isVisible());
}
