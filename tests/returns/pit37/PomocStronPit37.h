#pragma once
// PIT-37 opened on its pages as the user drives them: the page engine and the page input
// installed, keys typed, a field clicked and its text replaced, what a field shows.

#include "tests/returns/pit37/PomocPit37.h"
#include "tests/forms/page/UzytkownikStrony.h"

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Tekst.h"

#include <string>

class OtwartyPit37Test : public Pit37Otwarty, public UzytkownikStrony {
protected:
    void TearDown() override {
        WymusWydrukDoPlikuPDF.reset();
        Pit37Otwarty::TearDown();
        UstawAktywneZestawienie(nullptr);
    }
};
