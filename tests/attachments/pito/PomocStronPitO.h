#pragma once
// PIT/O opened on its pages as the user drives them, and its pages painted into a recording with
// the frames read back.

#include "tests/attachments/pito/PomocPitO.h"
#include "tests/forms/page/FormularzNaEkranie.h"
#include "tests/forms/page/UzytkownikStrony.h"
#include "tests/sections/PomocSekcji.h"


class PitONaEkranie : public PitOTest, public UzytkownikStrony {
protected:
    void SetUp() override {
        PitOTest::SetUp();
        PrzygotujFormularzNaEkranie();
        oAktywneZestawienie = &z;
    }
    void TearDown() override {
        ZamknijFormularzNaEkranie();
        PitOTest::TearDown();
    }
};
