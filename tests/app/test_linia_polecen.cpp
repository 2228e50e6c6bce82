// Reading the command line: every typical command line and the edge cases, as one table.

#include "app/LiniaPolecen.h"

#include <gtest/gtest.h>

namespace {
// Stands for an option that the command line did not give.
const std::optional<std::string> Brak;

// One expected reading per row: the set file, program folder, PDF target, company data folder, TX
// id, and whether PDF mode is on.
struct Przypadek {
    const char* opis;
    std::vector<std::string> argumenty;
    std::string cFile;
    std::optional<std::string> katalog;
    std::optional<std::string> pdf;
    // Empty text, not an optional, when -f is not given.
    std::string firma;
    std::optional<std::string> txuid;
    bool trybPDF;
};

// With three plain arguments A B C, C is the set file and B the program folder. After -pdf, A is
// both the PDF target and the folder, and B is the set. An unknown option such as -x or -PDF
// counts as a plain argument. -pdf with an empty value sets the target to empty text yet leaves
// PDF mode off.
const Przypadek Przypadki[] = {
    {"bez argumentów", {}, "", Brak, Brak, "", Brak, false},
    {"plik zestawu", {"/d/z.pit"}, "/d/z.pit", Brak, Brak, "", Brak, false},
    {"polecenie otwarcia: katalog i plik", {"/opt/fk", "/d/z.pit"}, "/d/z.pit", "/opt/fk", Brak, "", Brak, false},
    {"-f, -txuid i dane wspólnika", {"-f", "/tx/firma", "-txuid", "AB_1", "-txwimie", "Jan", "-txwnazwisko", "Kos",
      "-txwnip", "5260001246", "-txwpesel", "44051401458"}, "", Brak, Brak, "/tx/firma", "AB_1", false},
    {"-f, -txuid i istniejący plik", {"-f", "/tx", "-txuid", "AB", "/d/z.pit"}, "/d/z.pit", Brak, Brak, "/tx", "AB", false},
    {"-pdf i plik: cel i zestaw naraz", {"-pdf", "/d/z.pit"}, "/d/z.pit", Brak, "/d/z.pit", "", Brak, true},
    {"-d gdziekolwiek nie jest plikiem", {"/d/z.pit", "-d"}, "/d/z.pit", Brak, Brak, "", Brak, false},
    {"-d na początku", {"-d", "/d/z.pit"}, "/d/z.pit", Brak, Brak, "", Brak, false},
    {"-pdf na końcu: bez trybu PDF", {"/d/z.pit", "-pdf"}, "/d/z.pit", Brak, Brak, "", Brak, false},
    {"-pdf A B: A cel i katalog, B zestaw", {"-pdf", "A", "B"}, "B", "A", "A", "", Brak, true},
    {"trzy zwykłe argumenty", {"A", "B", "C"}, "C", "B", Brak, "", Brak, false},
    {"późniejszy argument nadpisuje plik", {"A", "-d", "B", "-d"}, "B", Brak, Brak, "", Brak, false},
    {"opcja z wartością na końcu", {"/d/z.pit", "-f"}, "/d/z.pit", Brak, Brak, "", Brak, false},
    {"opcja bierze następny argument, nawet opcję", {"-txuid", "-d"}, "", Brak, Brak, "", "-d", false},
    {"wielkość liter się liczy", {"-PDF", "/d/z.pit"}, "/d/z.pit", "-PDF", Brak, "", Brak, false},
    {"nieznana opcja to zwykły argument", {"-x"}, "-x", Brak, Brak, "", Brak, false},
    {"pusta wartość -pdf nie włącza trybu", {"-pdf", ""}, "", Brak, "", "", Brak, false},
};
} // namespace

// Each row is read afresh and every field is compared, with the row's description shown on
// failure.
TEST(LiniaPolecen, TabelaPrzypadkow) {
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.opis);
        ParametryStartu w = CzytajLiniePolecen(p.argumenty);
        EXPECT_EQ(w.cFile, p.cFile);
        EXPECT_EQ(w.katalogProgramu, p.katalog);
        EXPECT_EQ(w.cWydrukDoPDF, p.pdf);
        EXPECT_EQ(w.cKatalogZDanymiFirmy, p.firma);
        EXPECT_EQ(w.cTXUID, p.txuid);
        EXPECT_EQ(w.TrybPDF(), p.trybPDF);
    }
}

// The four partner options fill only their own fields; none of their values is taken as the set
// file.
TEST(LiniaPolecen, DaneWspolnika) {
    ParametryStartu w = CzytajLiniePolecen({"-txwimie", "Żaneta", "-txwnazwisko", "Łęcka", "-txwnip", "5260001246",
                                            "-txwpesel", "44051401458"});
    EXPECT_EQ(w.cTXWspolnikImie, "Żaneta");
    EXPECT_EQ(w.cTXWspolnikNazwisko, "Łęcka");
    EXPECT_EQ(w.cTXWspolnikNIP, "5260001246");
    EXPECT_EQ(w.cTXWspolnikPESEL, "44051401458");
    EXPECT_EQ(w.cFile, "");
}

TEST(LiniaPolecen, OpcjaPoPlikuNieJestPlikiem) {
    // A plain argument followed by one option is the set file, not the program folder.
    for (const char* opcja : {"-d", "-pdf", "-f", "-txuid"}) {
        SCOPED_TRACE(opcja);
        ParametryStartu w = CzytajLiniePolecen({"/d/z.pit", opcja});
        EXPECT_EQ(w.cFile, "/d/z.pit");
        EXPECT_FALSE(w.katalogProgramu);
        EXPECT_FALSE(w.TrybPDF());
    }
}
