// The forms tree of a set: the nodes for one person, spouses jointly and separately, what their
// leaves open, and bringing a tree in line with new nodes without recreating what stays.

#include "../set/PomocZestawu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "platform/core/Drzewo.h"
#include "platform/testing/DialogiTestowe.h"
#include "setfile/Serializator.h"

#include <gtest/gtest.h>

namespace {

// "  Pit/O 5 PITO02": two blanks per level, caption, image, identifier.
void Opisz(const Wezel& w, int poziom, std::vector<std::string>& linie) {
    // A node without a caption adds no line and no indent, so its children print at that node's
    // level. This is how the top-level nodes come out at zero indent.
    if (w.caption) {
        std::string l = std::string(static_cast<size_t>(poziom) * 2, ' ') + *w.caption + " " + std::to_string(w.obraz);
        if (!w.identyfikator.empty()) l += " " + w.identyfikator;
        linie.push_back(l);
    }
    for (const Wezel& d : w.dzieci) Opisz(d, w.caption ? poziom + 1 : poziom, linie);
}

std::vector<std::string> Opisz(const Wezel& root) {
    std::vector<std::string> linie;
    Opisz(root, 0, linie);
    return linie;
}

const Wezel* Znajdz(const Wezel& w, const std::string& id) {
    // Only a node that carries an action is returned. The search is depth-first, and the first
    // match wins.
    if (w.identyfikator == id && w.akcja) return &w;
    for (const Wezel& d : w.dzieci)
        if (const Wezel* z = Znajdz(d, id)) return z;
    return nullptr;
}

// A tree item that keeps the action and identifier the tree hands it, so tests can read them and
// call the action.
class ElementTestowy : public ElementDrzewa {
public:
    std::function<void()> akcja;
    std::string info;
};

// A tree that counts the items it made.
class DrzewoTestowe : public DrzewoFormularzy {
public:
    // A real dialog and tree view supply the root item under which the tree places its items.
    XbpDialogScalable okno{{0, 0}, {400, 500}};
    XbpTreeViewScalable widok{okno.drawingArea(), {0, 0}, {200, 400}};
    ElementDrzewa* korzen = &widok.rootItem();
    // Counts the NowyElement calls, which shows how many items a rebuild made anew rather than
    // kept.
    int utworzone = 0;
    bool przyciski = false;
    bool wlaczone = true;

    ElementDrzewa* Korzen() override { return korzen; }
    std::shared_ptr<ElementDrzewa> NowyElement(const Wezel& w) override {
        ++utworzone;
        auto e = std::make_shared<ElementTestowy>();
        e->caption = w.caption.value_or("");
        e->image = e->markedImage = w.obraz;
        e->akcja = w.akcja;
        e->info = w.identyfikator;
        return e;
    }
    // Both casts assume the item came from NowyElement, which makes only ElementTestowy objects.
    std::string Identyfikator(const ElementDrzewa& e) const override { return static_cast<const ElementTestowy&>(e).info; }
    void UstawAkcje(ElementDrzewa& e, std::function<void()> b) override { static_cast<ElementTestowy&>(e).akcja = std::move(b); }
    void wlacz(bool l) override { wlaczone = l; }
    void usun() override {
        // Works from a copy of the child list, so the loop does not walk the list it is removing
        // items from.
        auto dzieci = korzen->getChildItems();
        for (auto& d : dzieci) korzen->delItem(*d);
    }
    void rozwin() override {}
    void WlaczPrzyciski(bool l) override { przyciski = l; }

    // Prints the items actually present in the view, in the same line format as Opisz, so the live
    // tree can be compared with the expected node lines.
    std::vector<std::string> Opis() const {
        std::vector<std::string> linie;
        std::function<void(const ElementDrzewa&, int)> idz = [&](const ElementDrzewa& e, int poziom) {
            for (const auto& d : e.getChildItems()) {
                const auto& t = static_cast<const ElementTestowy&>(*d);
                std::string l = std::string(static_cast<size_t>(poziom) * 2, ' ') + t.caption + " " + std::to_string(t.image);
                if (!t.info.empty()) l += " " + t.info;
                linie.push_back(l);
                idz(*d, poziom + 1);
            }
        };
        idz(*korzen, 0);
        return linie;
    }
};

class MenuZestawu : public ::testing::Test {
protected:
    FormularzeTestowe formularze;
    Serializator s;
    std::shared_ptr<DrzewoTestowe> drzewo = std::make_shared<DrzewoTestowe>();
    std::vector<std::string> otwarte;

    // The test tree is installed before each test. It is removed after the test, together with the
    // active set.
    void SetUp() override { UstawDrzewoFormularzy(drzewo); }
    void TearDown() override {
        UstawDrzewoFormularzy(nullptr);
        ZabierzAktywneZestawienie();
    }
    // The flags are applied before StworzFormularze, then the set with its forms becomes the
    // active set that strukturaMenu and stworzMenu read.
    FormularzZestawienie& Zestaw(int nSklada, const std::function<void(FormularzZestawienie&)>& flagi) {
        auto z = std::make_unique<FormularzZestawienie>();
        z->nSklada = nSklada;
        flagi(*z);
        z->StworzFormularze();
        UstawAktywneZestawienie(std::move(z));
        return *AktywneZestawienie();
    }
    // The form's opening records who, which return and which copy its globals name.
    void Otwierane(const std::string& kod) {
        // Dereferences the lookup result, so the code must already be registered. The copy is
        // re-registered with a launcher that only records the call: the code and KtoSklada, then
        // pDoKtoregoSklada's value (or nil) when the entry has that pointer, then the copy number
        // at index KtoSklada+1 when it has pKtorySklada. For example, PITB100 records
        // "PITB(1,0,kopia 1)".
        WpisFormularza w = *ZnajdzWpisFormularza(kod);
        w.Uruchom = [this, kod, k = w.pKtorySklada, r = w.pDoKtoregoSklada] {
            std::string o = kod + "(" + std::to_string(KtoSklada);
            if (r) o += "," + (r->JestLiczba() ? std::to_string(static_cast<int>(r->Liczba())) : std::string("nil"));
            if (k) o += ",kopia " + std::to_string((*k)[KtoSklada + 1]);
            otwarte.push_back(o + ")");
        };
        RejestrujFormularz(std::move(w));
    }
};

} // namespace

TEST_F(MenuZestawu, WezlyDlaSposobowRozliczenia) {
    struct Przypadek {
        const char* opis;
        int nSklada;
        std::function<void(FormularzZestawienie&)> flagi;
        std::vector<std::string> wezly;
    };
    // Each expected line is indent, caption, image and, for leaves, the identifier. A return
    // without attachments is a single leaf. With attachments it becomes a group (image 3) that
    // holds the return's own leaf and its attachments. When both spouses file a return jointly, it
    // splits into Podatnik (6) and Małżonek (7) entries, which are leaves when neither spouse has
    // attachments and groups otherwise.
    const std::vector<Przypadek> przypadki = {
        {"one person, PIT-37 alone", 1, [](auto& z) { z.lPit37[1] = true; }, {"Pit-37 4 PIT370"}},
        {"one person, PIT-37 with PIT/O", 1, [](auto& z) { z.lPit37[1] = true, z.nPit37PitO[1] = 1; },
         {"Pit-37 3", "  Pit-37 4 PIT370", "  Pit/O 5 PITO02"}},
        {"three PIT/B copies: one leaf", 1, [](auto& z) { z.lPit36[1] = true, z.nPit36PitB[1] = 3; },
         {"Pit-36 3", "  Pit-36 4 PIT360", "  Pit/B 5 PITB000"}},
        {"DSF-1 with ORD-ZU", 1, [](auto& z) { z.lDsf1[1] = z.lDsf1OrdZU[1] = true; },
         {"Dsf-1 3", "  Dsf-1 4 DSF10", "  Ord-ZU 5 ORDZU0_DSF1"}},
        {"PIT-36L with its attachments in their order", 1,
         [](auto& z) {
             // The expected attachment order is PIT/B, PIT/O, PIT/Z, ORD-ZU, whatever order the
             // flags are set in here.
             z.lPit36L[1] = z.lPit36LPitZ[1] = z.lPit36LOrdZU[1] = true;
             z.nPit36LPitB[1] = z.nPit36LPitO[1] = 1;
         },
         {"Pit-36L 3", "  Pit-36L 4 PIT36L0", "  Pit/B 5 PITB010", "  Pit/O 5 PITO010", "  Pit/Z 5 PITZ01",
          "  Ord-ZU 5 ORDZU0_36L"}},
        {"PIT-28 with its ORD-ZU (image 4), PIT-2K without PIT/D", 1,
         [](auto& z) { z.lPit28[1] = z.lPit28OrdZU[1] = z.lPit2K = true; },
         {"Pit-28 3", "  Pit-28 4 PIT280", "  Ord-ZU 4 ORDZU0_28"}},
        {"jointly: both PIT-38, no ORD-ZU", 2, [](auto& z) { z.lPit38 = {true, true}; },
         {"Pit-38 3", "  Podatnik 6 PIT380", "  Małżonek 7 PIT381"}},
        {"jointly: both PIT-38, the spouse's ORD-ZU", 2, [](auto& z) { z.lPit38 = {true, true}, z.lPit38OrdZU[2] = true; },
         {"Pit-38 3", "  Podatnik 3", "    Pit-38 6 PIT380", "  Małżonek 3", "    Pit-38 7 PIT381", "    Ord-ZU 5 ORDZU1_38"}},
        {"jointly: the spouse's PIT/IP only", 2, [](auto& z) { z.lPit36[1] = z.lPit36PitIP[2] = true; },
         {"Pit-36 3", "  Pit-36 4 PIT360", "  Pit/IP 3", "    Małżonek 7 PITIP100"}},
        {"jointly: each spouse's PIT-36L, no spouse's PIT-37; PIT/D, PIT/M", 2,
         [](auto& z) {
             // The spouse's PIT-37 gets no node, while both PIT-36L returns split by person. PIT/D
             // and PIT-2K stay top-level leaves, and PIT/M forms a group holding only the spouse's
             // leaf.
             z.lPit37 = {true, true};
             z.lPit36L = {true, true};
             z.lPitD = z.lPit2K = true;
             z.lPitM[2] = true;
         },
         {"Pit-37 4 PIT370", "Pit-36L 3", "  Podatnik 6 PIT36L0", "  Małżonek 7 PIT36L1", "Pit/D 4 PITD0",
          "Pit-2K 4 PIT2K0", "Pit/M 3", "  Małżonek 7 PITM1"}},
        {"jointly: the taxpayer's PIT-36L alone", 2,
         [](auto& z) { z.lPit36L[1] = true; }, {"Pit-36L 4 PIT36L0"}},
        {"jointly: the spouse's PIT-36L with its PIT/B", 2,
         [](auto& z) { z.lPit36L = {true, true}, z.nPit36LPitB[2] = 1; },
         {"Pit-36L 3", "  Podatnik 3", "    Pit-36L 6 PIT36L0", "  Małżonek 3", "    Pit-36L 7 PIT36L1",
          "    Pit/B 5 PITB110"}},
        {"jointly: the spouse's PIT-28 under a Pit-28 group", 2,
         [](auto& z) { z.lPit28 = {true, true}, z.nPit28Pit28B[2] = 1; },
         {"Pit-28 3", "  Podatnik 3", "    Pit-28 6 PIT280", "  Małżonek 3", "    Pit-28 7 PIT281",
          "    Pit-28/B 5 PIT28B10"}},
        {"separately: the spouse's empty group stays", 3, [](auto& z) { z.lPit37[1] = true; },
         {"Podatnik 3", "  Pit-37 4 PIT370", "Małżonek 3"}},
        {"separately: PIT/IP and PIT/O of PIT-36 as forms, PIT/D under nPitDKogo", 3,
         [](auto& z) {
             // When filing separately, each person gets a top-level group even when it is empty.
             // PIT/IP and PIT/O appear as plain leaves with image 4. PIT/D and PIT-2K move under
             // the person named by nPitDKogo, here the spouse, with identifiers that have no
             // trailing digit.
             z.lPit36[2] = z.lPit36PitIP[2] = z.lPit36OrdZU[2] = true;
             z.nPit36PitO[2] = 2;
             z.lPitD = z.lPit2K = true;
             z.nPitDKogo = 2;
             z.lPit28[1] = z.lPit28OrdZU[1] = true;
         },
         {"Podatnik 3", "  Pit-28 3", "    Pit-28 4 PIT280", "    Ord-ZU 5 ORDZU0_28", "Małżonek 3", "  Pit-36 3",
          "    Pit-36 4 PIT361", "    Pit/IP 4 PITIP100", "    Pit/O 4 PITO11", "    Ord-ZU 5 ORDZU1_36", "  Pit/D 4 PITD",
          "  Pit-2K 4 PIT2K"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each Zestaw call replaces the active set, so the cases share no state.
        Zestaw(p.nSklada, p.flagi);
        EXPECT_EQ(Opisz(s.strukturaMenu()), p.wezly);
    }
    UstawAktywneZestawienie(std::make_unique<FormularzZestawienie>());
    EXPECT_TRUE(s.strukturaMenu().dzieci.empty()) << "a set whose forms do not exist gives an empty tree";
}

TEST_F(MenuZestawu, LiscOtwieraSwojFormularz) {
    // The launchers are replaced before the set exists, so choosing a leaf records the call
    // instead of running the registered launcher.
    for (const char* kod : {"PIT36", "PITB", "PITO", "ORDZU", "PIT38"}) Otwierane(kod);
    Zestaw(2, [](auto& z) {
        z.lPit36[1] = z.lPit38[2] = z.lPit38OrdZU[2] = z.lPitD = true;
        z.nPit36PitB[2] = 2;
        z.nPit36PitO[1] = 1;
    });
    // Leaves launch only while lAktywneMenu is on, as the end of this test checks.
    s.lAktywneMenu = true;
    const Wezel root = s.strukturaMenu();
    struct Przypadek {
        const char* id;
        const char* otwarty;
    } const przypadki[] = {
        {"PIT360", "PIT36(0)"},
        {"PITB100", "PITB(1,0,kopia 1)"},
        {"PITO01", "PITO(0,1,kopia 1)"},
        {"ORDZU1_38", "ORDZU(1,5)"},
        {"PIT381", "PIT38(1)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.id);
        const Wezel* w = Znajdz(root, p.id);
        ASSERT_TRUE(w);
        otwarte.clear();
        // Each action sets the globals for its person, return and copy before launching. For
        // example, ORDZU1_38 records KtoSklada 1 and the value 5, with no copy number.
        w->akcja();
        EXPECT_EQ(otwarte, (std::vector<std::string>{p.otwarty}));
    }
    otwarte.clear();
    s.lAktywneMenu = false;
    Znajdz(root, "PIT360")->akcja();
    EXPECT_TRUE(otwarte.empty()) << "while the tree is inactive a leaf opens nothing";

    // A form this build does not have keeps its leaf and says so when it is chosen.
    s.lAktywneMenu = true;
    WyrejestrujFormularz("PIT38");
    // The root was built while PIT38 was still registered, so the leaf looks its entry up when
    // chosen and reports the missing UruchomPit38 service.
    Znajdz(root, "PIT381")->akcja();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).back(), KomunikatBrakuUslugi("UruchomPit38"));
}

TEST_F(MenuZestawu, OdswiezenieZostawiaNiezmienione) {
    FormularzZestawienie& z = Zestaw(1, [](auto& z) { z.lPit37[1] = z.lPit38[1] = z.lPitD = true; });
    s.lAktywneMenu = true;
    // stworzMenu fills the test tree from the active set.
    s.stworzMenu();
    EXPECT_EQ(drzewo->Opis(), (std::vector<std::string>{"Pit-37 4 PIT370", "Pit-38 4 PIT380", "Pit/D 4 PITD0"}));
    EXPECT_TRUE(s.lAktywneMenu) << "the rebuild gives the menu back as it was";
    EXPECT_TRUE(drzewo->wlaczone);
    // Records the item count before a second build of the unchanged set. The first item is kept so
    // the test can check what happens to it once it leaves the tree.
    const int przed = drzewo->utworzone;
    auto pit37 = drzewo->korzen->getChildItems()[0];
    s.stworzMenu();
    EXPECT_EQ(drzewo->utworzone, przed) << "an unchanged set recreates no item";

    // A PIT/O for PIT-37: the group replaces the leaf (the caption stays, the identifier not);
    // every item after it is made anew.
    z.DodajFormularz(1, "PITO", std::string("PIT37"));
    ASSERT_EQ(z.nPit37PitO[1], 1);
    s.lAktywneMenu = false;
    // A rebuild keeps lAktywneMenu as it was, off here, just as it stayed on above.
    s.stworzMenu();
    EXPECT_FALSE(s.lAktywneMenu);
    EXPECT_EQ(drzewo->Opis(), (std::vector<std::string>{"Pit-37 3", "  Pit-37 4 PIT370", "  Pit/O 5 PITO02",
                                                        "Pit-38 4 PIT380", "Pit/D 4 PITD0"}));
    // The five new items are the Pit-37 group, its two leaves, and the Pit-38 and Pit/D items that
    // are made again after it.
    EXPECT_EQ(drzewo->utworzone, przed + 5);
    ASSERT_TRUE(static_cast<ElementTestowy&>(*pit37).akcja) << "an item leaving the tree gets the inert action";
    otwarte.clear();
    Otwierane("PIT37");
    s.lAktywneMenu = true;
    // Even with a recorder registered for PIT37 and the tree active, calling the removed item's
    // action records nothing.
    static_cast<ElementTestowy&>(*pit37).akcja();
    EXPECT_TRUE(otwarte.empty());

    // Removing the middle return keeps the items before and after it.
    auto pit38 = drzewo->korzen->getChildItems()[1];
    auto pitD = drzewo->korzen->getChildItems()[2];
    // After OdlaczFormularz drops PIT38, the rebuild makes no new item, and the existing Pit/D
    // item moves up to second place.
    z.OdlaczFormularz(1, "PIT38");
    const int poOdlaczeniu = drzewo->utworzone;
    s.stworzMenu();
    EXPECT_EQ(drzewo->Opis(), (std::vector<std::string>{"Pit-37 3", "  Pit-37 4 PIT370", "  Pit/O 5 PITO02", "Pit/D 4 PITD0"}));
    EXPECT_EQ(drzewo->utworzone, poOdlaczeniu);
    EXPECT_EQ(drzewo->korzen->getChildItems()[1], pitD);
    (void)pit38;

    // wlacz switches the tree's buttons. usunMenu then empties the root and leaves the tree
    // enabled.
    s.wlacz(false);
    EXPECT_FALSE(drzewo->przyciski);
    s.wlacz();
    EXPECT_TRUE(drzewo->przyciski);
    EXPECT_TRUE(s.AktywneMenu());
    s.usunMenu();
    EXPECT_TRUE(drzewo->korzen->getChildItems().empty());
    EXPECT_TRUE(drzewo->wlaczone);
}
