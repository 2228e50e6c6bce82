/*
 * Writes a set to a record with Eksportuj and reads it back with Importuj, which takes the record
 * and a file path and reports its outcome through its return value, cInfoImportowania and
 * lWczytanyZStarszychLat. The helpers split a record into its flat list of values and rebuild it
 * with FKBINEKSPORT, so a case can change one position, cut the block between two marker strings,
 * or change the version and year at positions 1 and 2. The cases cover version 24 records, years
 * handed to another year's program, damaged values that throw BladWykonania, and
 * ImportujDaneOsobowe, which reads only personal data, also from the old array layout.
 */
#include "PomocZestawu.h"

#include "platform/company/FKBinEksport.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {

TEST(Rekord, ZapisIOdczytDajaTenSamZestaw) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    const std::string bajty = z.Eksportuj();
    // Writing must give the same bytes every time, since NieznanyFormularzZachowujeWartosci
    // compares records byte for byte.
    EXPECT_EQ(bajty, z.Eksportuj()) << "writing twice gives the same bytes";

    FormularzZestawienie odczytany;
    // An empty path means no link folder is taken from the record's location and no other year's
    // program is tried.
    ASSERT_TRUE(odczytany.Importuj(bajty, ""));
    EXPECT_EQ(odczytany.cInfoImportowania, "Wczytano zestawienie.");
    EXPECT_FALSE(odczytany.lWczytanyZStarszychLat);
    EXPECT_TRUE(odczytany.Zainicjalizowany());
    EXPECT_EQ(odczytany.nSklada, 3);
    EXPECT_EQ(odczytany.nOpcjaWspolnegoRozliczania, 2);
    EXPECT_EQ(odczytany.nPitZGGdzie[1], 1);
    EXPECT_EQ(odczytany.nPit36Opcja[1], 1);
    EXPECT_EQ(odczytany.cTXUID, "uid-1");
    EXPECT_TRUE(odczytany.lTrybEksperta);
    ExpectRowne(z, odczytany);
}

TEST(Rekord, NieznanyFormularzZachowujeWartosci) {
    // Only the PITZG module is registered. Forms without a module must still carry their values
    // through two round trips unchanged.
    FormularzeTestowe formularze({"PITZG"});
    FormularzZestawienie z;
    Wypelnij(z);
    FormularzZestawienie odczytany;
    ASSERT_TRUE(odczytany.Importuj(z.Eksportuj(), ""));
    FormularzZestawienie znowu;
    ASSERT_TRUE(znowu.Importuj(odczytany.Eksportuj(), ""));
    EXPECT_EQ(z.Eksportuj(), znowu.Eksportuj()) << "a form without its module keeps what it read";
}

// A record built value by value, to damage or shorten in one place.
Tablica Wartosci(const std::string& bajty) {
    // The flat list of values in a record, in written order; Rekord below rebuilds the record from
    // it.
    return DeserializujDane(bajty).Elementy();
}
std::string Rekord(const Tablica& w) {
    // Writes each value back in order, so a list taken from Wartosci and edited at a position
    // becomes a record Importuj can read.
    FKBINEKSPORT z;
    for (const Wartosc& v : w) z.Zapisz(v);
    return z.Dane();
}
size_t Indeks(const Tablica& w, const std::string& znacznik) {
    // Returns the first position holding exactly the marker text, or the list size when the marker
    // is absent.
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] == Wartosc(znacznik)) return i;
    return w.size();
}

TEST(Rekord, BrakujacyBlokNiePrzesuwaNastepnych) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    const Tablica pelny = Wartosci(z.Eksportuj());
    struct Przypadek {
        const char* opis;
        const char* od;
        const char* przed; // the block from od up to this marker is cut out
        bool pit11, dzieci, wyniki;
    };
    // Each cut runs from the od marker up to but not including przed, or to the end when przed is
    // null. A missing block must empty only its own data while the blocks after it still load.
    const Przypadek przypadki[] = {
        {"no e-declarations", "E-Deklaracje", "@ Pity-11 Podatnika", true, true, true},
        {"no PIT-11", "@ Pity-11 Podatnika", "@ Dzieci", false, true, true},
        {"no children", "@ Dzieci", "@ DzieciUZ", true, false, true},
        {"ends after the forms", "E-Deklaracje", nullptr, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        Tablica w = pelny;
        const size_t od = Indeks(w, p.od);
        const size_t przed = p.przed ? Indeks(w, p.przed) : w.size();
        w.erase(w.begin() + static_cast<long>(od), w.begin() + static_cast<long>(przed));
        FormularzZestawienie odczytany;
        ASSERT_TRUE(odczytany.Importuj(Rekord(w), "")) << p.opis << ": " << odczytany.cInfoImportowania;
        EXPECT_EQ(odczytany.aPit11[2].size(), p.pit11 ? 2u : 0u) << p.opis;
        EXPECT_EQ(odczytany.aDzieci.size(), p.dzieci ? 2u : 0u) << p.opis;
        // aDzieciUZ is compared whole, because its block is the one cut in the last case.
        EXPECT_EQ(odczytany.aDzieciUZ == z.aDzieciUZ, p.wyniki) << p.opis;
        EXPECT_EQ(odczytany.ZnajdzFormularz(1, "PIT37")->Pole(1), z.ZnajdzFormularz(1, "PIT37")->Pole(1));
    }
}

TEST(Rekord, WersjeIRokiIUszkodzenia) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    const Tablica pelny = Wartosci(z.Eksportuj());
    // Copies the full record and replaces one position. Position 0 holds the "Wersja" tag, 1 the
    // version number and 2 the year.
    auto zmien = [&pelny](size_t i, Wartosc v) {
        Tablica w = pelny;
        w[i] = std::move(v);
        return Rekord(w);
    };
    // Version 24: no link texts.
    Tablica v24 = pelny;
    // A version 24 record lacks the nine link texts at positions 3 to 11, so they are removed.
    v24[1] = 24;
    v24.erase(v24.begin() + 3, v24.begin() + 12);

    struct Przypadek {
        const char* opis;
        Wartosc dane;
        bool wynik;
        const char* info;
        bool starsze;
    };
    // Version 26 is refused as newer. Plain text, or an array of 120 values, is an unsupported
    // format. Year 2023, a year of letters, or version 24 all load, but only personal data is
    // taken, lWczytanyZStarszychLat is set, and cRok still ends up "2024".
    const Przypadek przypadki[] = {
        {"newer version", zmien(1, 26), false, "Próba wczytania zestawienia z nowszej wersji programu.", false},
        {"not a record", Wartosc("zwykły tekst"), false, "Nieobsługiwany format.", false},
        {"old array layout", Wartosc(Tablica(120, Wartosc(""))), false, "Nieobsługiwany format.", false},
        {"no Wersja", zmien(0, "Version"), false, "Nieobsługiwany format.", false},
        {"year 2023", zmien(2, "2023"), true,
         "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe.", true},
        {"year of letters", zmien(2, "abcd"), true,
         "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe.", true},
        {"version 24", Rekord(v24), true,
         "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe.", true},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie odczytany;
        EXPECT_EQ(odczytany.Importuj(p.dane, ""), p.wynik) << p.opis;
        EXPECT_EQ(odczytany.cInfoImportowania, p.info) << p.opis;
        EXPECT_EQ(odczytany.lWczytanyZStarszychLat, p.starsze) << p.opis;
        if (p.wynik) {
            EXPECT_EQ(odczytany.cRok, "2024") << p.opis;
            EXPECT_EQ(odczytany.aDaneOsobowe, z.aDaneOsobowe) << p.opis;
        }
    }
    // Version 24 keeps the personal data but not the form values of another generation.
    FormularzZestawienie stary;
    ASSERT_TRUE(stary.Importuj(Rekord(v24), ""));
    // The link identifier and the form values are dropped; only personal data comes across.
    EXPECT_EQ(stary.cTXUID, "");
    EXPECT_EQ(stary.ZnajdzFormularz(1, "PIT37")->Pole(1), "");

    // A value of the wrong kind in the fixed part is damage, not a quiet default.
    const size_t nSklada = 3 + 9 + 3 + 60;
    // A text, the integer 7 and 1.5 each make Importuj throw rather than fall back to a default.
    for (Wartosc zly : {Wartosc("1"), Wartosc(7), Wartosc(1.5)}) {
        FormularzZestawienie odczytany;
        EXPECT_THROW(odczytany.Importuj(zmien(nSklada, zly), ""), BladWykonania);
    }
    Tablica duzyLicznik = pelny;
    // A count of 1e9 is rejected with BladWykonania rather than being used.
    duzyLicznik[nSklada + 7 + 4] = 1e9; // person 1's PIT/B of PIT-36
    FormularzZestawienie odczytany;
    EXPECT_THROW(odczytany.Importuj(Rekord(duzyLicznik), ""), BladWykonania);
}

TEST(Rekord, WierszeDzieciIPit11ZPustymPierwszymElementem) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    Tablica w = Wartosci(z.Eksportuj());
    const size_t d = Indeks(w, "@ Dzieci");
    // Child rows of 13, 3 and 15 values: completed, completed, dropped.
    Tablica trzynascie = z.aDzieci[0].Tablica().Elementy();
    trzynascie.pop_back();
    Tablica pietnascie = z.aDzieci[0].Tablica().Elementy();
    pietnascie.push_back(1);
    w[d + 1] = 3;
    w[d + 2] = SerializujWartosc(trzynascie);
    w[d + 3] = SerializujWartosc(Tablica{"Ola", "K", "1"});
    w.insert(w.begin() + static_cast<long>(d + 4), Wartosc(SerializujWartosc(pietnascie)));
    FormularzZestawienie odczytany;
    ASSERT_TRUE(odczytany.Importuj(Rekord(w), ""));
    ASSERT_EQ(odczytany.aDzieci.size(), 2u);
    EXPECT_EQ(odczytany.aDzieci[0].cImie, "Ala");
    EXPECT_FALSE(odczytany.aDzieci[0].lNiepelnosprawne);
    EXPECT_EQ(odczytany.aDzieci[1].cImie, "Ola");
    // The completed three-value row still has this month flag set.
    EXPECT_TRUE(odczytany.aDzieci[1].aMiesiace[2][12]);
    // The spouse's first PIT-11 row has an empty first element and is read back all the same.
    EXPECT_EQ(odczytany.aPit11[2], z.aPit11[2]);
    EXPECT_EQ(odczytany.aDzieciUZ, z.aDzieciUZ);
}

TEST(Rekord, FormularzeSpozaZestawuIBezWpisu) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 2;
    z.StworzFormularze();
    // A second PIT/O attached to PIT-37, carrying the value "druga".
    z.ZnajdzFormularz(1, "PITO", 2, "PIT37")->T(1, "druga");
    z.ZnajdzFormularz(1, "PIT37")->T(1, "zeznanie");
    Tablica w = Wartosci(z.Eksportuj());
    // The flags now ask for one PIT/O and a PIT-38 the record holds no entry for.
    const size_t osoba1 = 3 + 9 + 3 + 60 + 7;
    w[osoba1 + 16] = 1;  // nPit37PitO
    w[osoba1 + 23] = true; // lPit38
    FormularzZestawienie odczytany;
    ASSERT_TRUE(odczytany.Importuj(Rekord(w), ""));
    // Only one PIT/O survives, and PIT-38 is created empty.
    EXPECT_EQ(Opisy(odczytany), (std::vector<std::string>{"1 PIT37 - -", "1 PITO 1 PIT37", "1 PIT38 - -"}));
    EXPECT_EQ(odczytany.ZnajdzFormularz(1, "PIT37")->Pole(1), "zeznanie") << "reading goes on after a dropped entry";
    EXPECT_EQ(odczytany.ZnajdzFormularz(1, "PIT38")->Pole(1), "");
}

TEST(Rekord, InnyRokIdzieDoSwojegoProgramu) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    Tablica w = Wartosci(z.Eksportuj());
    const std::string katalog = KatalogTymczasowyTestu();
    const std::string stary = KatalogProgramu;
    // The program folder is swapped for the temporary one here and restored at the end of the
    // test.
    KatalogProgramu = katalog;
    std::vector<std::vector<std::string>> przekazane;
    // Records each handoff as the program followed by its arguments and reports success, so no
    // other program is started.
    UstawPrzekazanieInnemuRokowi([&](const std::string& program, const std::vector<std::string>& argumenty) {
        std::vector<std::string> v{program};
        v.insert(v.end(), argumenty.begin(), argumenty.end());
        przekazane.push_back(v);
        return true;
    });
    // Only 2023 gets a program file; 2022 has none, so it is read here as an older year.
    ZapiszPlik(ProgramRoku("2023"), "#!");
    // Spaces, quotes and "$(x)" in the file name check that it is passed on unchanged as a single
    // argument.
    const std::string plik = katalog + "/mój \"zestaw\" $(x).pit";

    struct Przypadek {
        const char* rok;
        const char* plik;
        bool przekazany, wynik;
        const char* info;
    };
    // 2023 with a path is handed over and Importuj returns false. Without a path it is read here
    // as an older year. 2025 is refused with a message naming that year's program, and 2024 loads
    // normally.
    const Przypadek przypadki[] = {
        {"2023", plik.c_str(), true, false, "Zestawienie z roku 2023 przekazano do programu Fiskano 2023."},
        {"2023", "", false, true, "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe."},
        {"2022", plik.c_str(), false, true,
         "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe."},
        {"2025", plik.c_str(), false, false,
         "Zestawienie dotyczy roku 2025. Do jego otwarcia potrzebny jest program Fiskano 2025."},
        {"2024", plik.c_str(), false, true, "Wczytano zestawienie."},
    };
    for (const Przypadek& p : przypadki) {
        przekazane.clear();
        w[2] = p.rok;
        FormularzZestawienie odczytany;
        EXPECT_EQ(odczytany.Importuj(Rekord(w), p.plik), p.wynik) << p.rok;
        EXPECT_EQ(odczytany.cInfoImportowania, p.info) << p.rok;
        ASSERT_EQ(przekazane.size(), p.przekazany ? 1u : 0u) << p.rok;
        if (p.przekazany) {
            EXPECT_EQ(przekazane[0], (std::vector<std::string>{ProgramRoku("2023"), katalog, plik}))
                << "the file name goes as one argument, unquoted";
        }
    }
    // The handoff hook is reset so later tests do not record into the destroyed vector.
    UstawPrzekazanieInnemuRokowi({});
    KatalogProgramu = stary;
}

TEST(Rekord, KatalogDanychPowiazanegoZestawu) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.cTXUID = "u";
    z.cTXKatalogDanych = "/stary/";
    z.StworzFormularze();
    const std::string bajty = z.Eksportuj();
    FormularzZestawienie a, b;
    // The location only offers its folder: a copy lying elsewhere does not move the link.
    ASSERT_TRUE(a.Importuj(bajty, "/firma/dane/2024/Fiskano/u.pit"));
    EXPECT_EQ(a.cTXKatalogDanych, "/stary/");
    EXPECT_EQ(a.cTXKatalogZPolozenia, "/firma/dane");
    ASSERT_TRUE(b.Importuj(bajty, "/gdzie/indziej/u.pit"));
    EXPECT_EQ(b.cTXKatalogDanych, "/stary/");
    EXPECT_EQ(b.cTXKatalogZPolozenia, "");
}

TEST(Rekord, DaneOsoboweZInnegoZestawu) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    Wypelnij(z);
    // A form value that reads like the children's marker is no marker.
    z.ZnajdzFormularz(1, "PIT37")->T(1, "@ Dzieci");
    DaneOsoboweZZestawu d = FormularzZestawienie::ImportujDaneOsobowe(z.Eksportuj());
    ASSERT_EQ(d.aOsoby.size(), 2u);
    EXPECT_EQ(d.aOsoby[1], z.aDaneOsobowe[2]);
    EXPECT_EQ(d.aDzieci, z.aDzieci);

    // With nSklada 1 only the first person's data is returned.
    z.nSklada = 1;
    d = FormularzZestawienie::ImportujDaneOsobowe(z.Eksportuj());
    EXPECT_EQ(d.aOsoby.size(), 1u);

    Tablica w = Wartosci(z.Eksportuj());
    w[1] = 26;
    try {
        FormularzZestawienie::ImportujDaneOsobowe(Rekord(w));
        // A newer version throws with the same message Importuj reports, rather than returning
        // empty rows.
        ADD_FAILURE() << "a newer record gives rows of nothing";
    } catch (const BladWykonania& e) {
        EXPECT_EQ(std::string(e.what()), "Próba wczytania zestawienia z nowszej wersji programu.");
    }

    // The old array layout.
    struct Przypadek {
        const char* kto;
        size_t osob;
    };
    // In the old 99-value layout, position 1 decides the number of people: " 1 " is trimmed to one
    // person, while "2" or an empty value means two.
    for (const Przypadek& p : {Przypadek{" 1 ", 1}, Przypadek{"2", 2}, Przypadek{"", 2}}) {
        Tablica stary(99, Wartosc(""));
        stary[1] = p.kto;
        // Each position i-1 holds "e" followed by i, so the expectations show which old position
        // feeds each personal field. For example, person 1's field 8 comes from e53 and field 2
        // from the last value.
        for (size_t i = 50; i <= 83; ++i) stary[i - 1] = "e" + std::to_string(i);
        stary[98] = "urząd";
        DaneOsoboweZZestawu o = FormularzZestawienie::ImportujDaneOsobowe(Wartosc(stary));
        ASSERT_EQ(o.aOsoby.size(), p.osob);
        EXPECT_EQ(o.aOsoby[0][1], "e50");
        EXPECT_EQ(o.aOsoby[0][2], "urząd");
        EXPECT_EQ(o.aOsoby[0][8], "e53");
        EXPECT_EQ(o.aOsoby[0][24], "e63");
        EXPECT_EQ(o.aOsoby[0][13], "");
        EXPECT_EQ(o.aOsoby[0][14], "");
        if (p.osob == 2) {
            EXPECT_EQ(o.aOsoby[1][3], "e71");
        }
        EXPECT_TRUE(o.aDzieci.empty());
    }
    // A 98-value array, or a value that is not an array, cannot be read and throws.
    EXPECT_THROW(FormularzZestawienie::ImportujDaneOsobowe(Wartosc(Tablica(98, Wartosc("")))), BladWykonania);
    EXPECT_THROW(FormularzZestawienie::ImportujDaneOsobowe(Wartosc(5)), BladWykonania);
}

} // namespace
