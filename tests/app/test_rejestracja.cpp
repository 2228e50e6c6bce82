// The file type of sets: the desktop entry and the MIME type written under the XDG data folder.

#include "app/Start.h"
#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"
#include "platform/system/TypPliku.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {
// Builds a description for the given program path; the other fields are fixed, so the ".pit"
// extension gives the "*.pit" glob and the program name gives the Name line checked below.
OpisTypuPliku Opis(const std::string& program) {
    OpisTypuPliku o;
    o.program = program;
    o.nazwaWpisu = NazwaWpisuPulpitu;
    o.nazwaProgramu = "Fiskano 2024";
    o.typMime = TypMimeZestawu;
    o.opisTypu = OpisTypuZestawu;
    o.rozszerzenie = ".pit";
    o.ikonaTypu = "<svg/>";
    return o;
}

bool Zawiera(const std::string& t, const std::string& co) { return t.find(co) != std::string::npos; }
} // namespace

TEST(TypPliku, PolecenieOtwarciaPrzekazujePlikJakoJedenArgument) {
    struct {
        const char* program;
        const char* exec;
    } const przypadki[] = {
        {"/opt/fiskano/fiskano", R"("/opt/fiskano/fiskano" %f)"},
        {"/home/jan/Programy księgowe/fiskano", R"("/home/jan/Programy księgowe/fiskano" %f)"},
        {"/opt/a$b/100%/fiskano", R"("/opt/a\\$b/100%%/fiskano" %f)"},
        {"/opt/\"x\"/fiskano", R"("/opt/\\"x\\"/fiskano" %f)"},
        {"/opt/a\\b/fiskano", R"("/opt/a\\\\b/fiskano" %f)"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(PolecenieWpisuPulpitu(p.program), p.exec) << p.program;
}

TEST(TypPliku, WpisIPlikTypuZapisane) {
    // The folder name has a space, so the quoting is tested on a real file.
    const std::string program = KatalogTymczasowyTestu() + "/Fiskano 2024/fiskano";
    UtworzKatalog(KatalogPliku(program));
    // The program file must exist; with no file nothing is written, as tested further down.
    ZapiszPlik(program, "#!/bin/sh\n");
    OpisTypuPliku o = Opis(program);
    WynikRejestracji w = RejestrujTypPliku(o);
    ASSERT_TRUE(w.zapisano) << w.blad;
    EXPECT_TRUE(w.zmieniono);

    auto wpis = CzytajPlik(KatalogXdgDanych() + "/applications/fiskano2024.desktop");
    ASSERT_TRUE(wpis);
    EXPECT_TRUE(Zawiera(*wpis, "[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(Zawiera(*wpis, "\nExec=\"" + program + "\" %f\n"));
    EXPECT_TRUE(Zawiera(*wpis, "\nMimeType=application/x-fiskano-pit;\n"));
    EXPECT_TRUE(Zawiera(*wpis, "\nName=Fiskano 2024\n"));

    auto typ = CzytajPlik(KatalogXdgDanych() + "/mime/packages/fiskano2024.xml");
    ASSERT_TRUE(typ);
    EXPECT_TRUE(Zawiera(*typ, "<mime-type type=\"application/x-fiskano-pit\">"));
    EXPECT_TRUE(Zawiera(*typ, "<comment>Zestaw Deklaracji Podatkowych Programu Fiskano 2024</comment>"));
    EXPECT_TRUE(Zawiera(*typ, "<glob pattern=\"*.pit\"/>"));
    EXPECT_TRUE(PlikIstnieje(KatalogXdgDanych() + "/icons/hicolor/scalable/mimetypes/application-x-fiskano-pit.svg"));

    // At the next start the same texts are found and nothing is written again.
    WynikRejestracji drugi = RejestrujTypPliku(o);
    // A second call with the same description still counts as saved but reports no change.
    EXPECT_TRUE(drugi.zapisano);
    EXPECT_FALSE(drugi.zmieniono);

    // A start from another folder overwrites the entry with that folder.
    const std::string inny = KatalogTymczasowyTestu() + "/fiskano";
    ZapiszPlik(inny, "#!/bin/sh\n");
    // A different program path changes the Exec line, so the entry is rewritten.
    EXPECT_TRUE(RejestrujTypPliku(Opis(inny)).zmieniono);
    EXPECT_TRUE(Zawiera(*CzytajPlik(PlikWpisuPulpitu(o)), "Exec=\"" + inny + "\" %f"));
}

TEST(TypPliku, BezPlikuProgramuNicNieZapisano) {
    const std::string dane = KatalogTymczasowyTestu();
    std::string stary = getenv("XDG_DATA_HOME");
    // The data folder is moved to an empty temp folder, so nothing written by an earlier test is
    // found; the old value is put back at the end.
    setenv("XDG_DATA_HOME", dane.c_str(), 1);
    WynikRejestracji w = RejestrujTypPliku(Opis(dane + "/nie-ma/fiskano"));
    EXPECT_FALSE(w.zapisano);
    EXPECT_FALSE(PlikIstnieje(dane + "/applications/fiskano2024.desktop"));
    setenv("XDG_DATA_HOME", stary.c_str(), 1);
}

TEST(TypPliku, NiezapisywalnyKatalogNieZatrzymujeStartu) {
    const std::string dane = KatalogTymczasowyTestu();
    // A plain file where the applications folder should be makes the write fail.
    ZapiszPlik(dane + "/applications", "to nie jest katalog");
    std::string stary = getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", dane.c_str(), 1);
    const std::string program = KatalogTymczasowyTestu() + "/fiskano";
    ZapiszPlik(program, "#!/bin/sh\n");
    WynikRejestracji w = RejestrujTypPliku(Opis(program));
    EXPECT_FALSE(w.zapisano);
    EXPECT_FALSE(w.blad.empty());
    // The normal start registration runs under the same broken folder and must not throw.
    EXPECT_NO_THROW(Rejestruj());
    setenv("XDG_DATA_HOME", stary.c_str(), 1);
}
