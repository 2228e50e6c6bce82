// The forms tree: the wanted nodes of the open set for the three ways of filing, and bringing the
// window's tree in line with them without recreating the items that stay.

#include "setfile/MenuZestawu.h"
#include "setfile/Serializator.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/GlobalneStron.h"
#include "platform/core/Drzewo.h"
#include "platform/runtime/Wartosc.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

namespace {
// Function-local static holding the window's tree. It stays empty until UstawDrzewoFormularzy is
// called, so DrzewoFormularzyOkna gives nullptr and every tree operation below returns early.
std::shared_ptr<DrzewoFormularzy>& Drzewo() {
    static std::shared_ptr<DrzewoFormularzy> d;
    return d;
}

// Inert action given to items on their way out of the tree, so selecting such an item opens
// nothing.
void Nic() {}

// An item stands where a node is wanted only when both caption and identifier agree. A leaf with
// the same caption for the other person (for example "PIT371" against "PIT370") is therefore
// replaced, not kept. The captionless root never matches.
bool StoiZa(const DrzewoFormularzy& d, const ElementDrzewa& e, const Wezel& w) {
    return w.caption && e.caption == *w.caption && d.Identyfikator(e) == w.identyfikator;
}

// Builds the nodes of one set; the actions reach the forms through the Serializator that asks.
class Budowa {
public:
    // Keeps references to both, so a Budowa must not outlive them; strukturaMenu creates and uses
    // it within one call.
    Budowa(const Serializator& s, const FormularzZestawienie& z) : s_(s), z_(z) {}

    // A leaf that opens cKod for the person digit d with the argument naming its return.
    Wezel Lisc(const std::string& cCaption, int nObraz, const std::string& cKod, const std::string& cFunkcja,
               std::optional<int> d, std::optional<int> nArg, const std::string& cId) const {
        // The action copies a pointer to the Serializator and the codes, not the Budowa, so it
        // outlives the builder but needs the Serializator alive while the item exists. AktywneMenu
        // is tested at click time, so a click while stworzMenu rebuilds the tree does nothing.
        const Serializator* s = &s_;
        return MAKECHILD(cCaption, nObraz, [s, cKod, cFunkcja, d, nArg] {
            if (s->AktywneMenu()) UruchomFormularzZestawu(cKod, cFunkcja, d, nArg);
        }, cId);
    }
    static std::string D(int d) { return std::to_string(d); }

    // The leaves of the table, for the person digit d and (attachments of PIT-36 or PIT-36L) a.
    Wezel Zwrot(const std::string& cKod, int d, int nObraz = 4) const {
        // Zwrot("PIT36", 1) gives caption "Pit-36", function "UruchomPit36", identifier "PIT361"
        // and no argument. nObraz stays 4 except when the leaf sits inside a person group, where
        // the callers pass 6 or 7.
        return Lisc(Nazwa(cKod), nObraz, cKod, "Uruchom" + Funkcja(cKod), d, std::nullopt, cKod + D(d));
    }
    Wezel Zalacznik(const std::string& cKod, int d, int a) const { // PIT/B, PIT/BR, PIT/MIT, PIT/DS
        // The argument is a: 0 under PIT-36, 1 under PIT-36L. Zalacznik("PITB", 0, 1) gives
        // identifier "PITB010", function "UruchomPitB" and image 5.
        return Lisc(Nazwa(cKod), 5, cKod, "Uruchom" + Funkcja(cKod), d, a, cKod + D(d) + D(a) + "0");
    }
    Wezel PitZ(int d, int a) const { return Lisc("Pit/Z", 5, "PITZ", "UruchomPitZ", d, a, "PITZ" + D(d) + D(a)); }
    Wezel PitIP(int d, int a, bool lOsobno) const {
        // Under PIT-36L (a == 1) the argument is 4; under PIT-36 it is 1 when filed separately and
        // 0 jointly. Image 4 only for the separate PIT-36 case: PitIP(1, 0, true) gives argument
        // 1, image 4, identifier "PITIP100".
        const int nArg = a == 1 ? 4 : (lOsobno ? 1 : 0);
        return Lisc("Pit/IP", a == 0 && lOsobno ? 4 : 5, "PITIP", "UruchomPitIP", d, nArg, "PITIP" + D(d) + D(a) + "0");
    }
    // nRodzaj: 1 of PIT-36, 2 of PIT-37, 3 of PIT-28, 4 of PIT-36L.
    Wezel PitO(int d, int nRodzaj, bool lOsobno) const {
        // nRodzaj 4 is written as "10", so PitO(0, 4, …) gives "PITO010" while PitO(0, 1, …) gives
        // "PITO01". Image 4 only for separate filing under PIT-36 or PIT-37.
        const std::string id = "PITO" + D(d) + (nRodzaj == 4 ? "10" : D(nRodzaj));
        return Lisc("Pit/O", lOsobno && nRodzaj <= 2 ? 4 : 5, "PITO", "UruchomPitO", d, nRodzaj, id);
    }
    Wezel Pit28B(int d) const { return Lisc("Pit-28/B", 5, "PIT28B", "UruchomPit28B", d, 0, "PIT28B" + D(d) + "0"); }
    Wezel OrdZU(int d, const std::string& cZwrot, int nObraz = 5) const {
        static const std::pair<const char*, std::pair<int, const char*>> kody[] = {
            {"PIT28", {1, "28"}}, {"PIT36", {2, "36"}}, {"PIT36L", {3, "36L"}}, {"PIT37", {4, "37"}},
            {"PIT38", {5, "38"}}, {"PIT39", {6, "39"}}, {"DSF1", {7, "DSF1"}},
        };
        // The return code maps to an argument and a suffix. The codes are distinct, so at most one
        // entry matches. An unknown code leaves argument 0 and suffix "": OrdZU(1, "PIT38") gives
        // argument 5 and identifier "ORDZU1_38".
        int c = 0;
        std::string sfx;
        for (const auto& [kod, cs] : kody)
            if (cZwrot == kod) c = cs.first, sfx = cs.second;
        return Lisc("Ord-ZU", nObraz, "ORDZU", "UruchomOrdZU", d, c, "ORDZU" + D(d) + "_" + sfx);
    }
    Wezel PitD(bool lOsobno) const {
        // No person digit and no argument. The identifier differs by way of filing ("PITD"
        // separate, "PITD0" joint), so switching the way of filing replaces the item instead of
        // keeping it.
        return Lisc("Pit/D", 4, "PITD", "UruchomPitD", std::nullopt, std::nullopt, lOsobno ? "PITD" : "PITD0");
    }
    Wezel Pit2K(bool lOsobno) const {
        return Lisc("Pit-2K", 4, "PIT2K", "UruchomPit2K", std::nullopt, std::nullopt, lOsobno ? "PIT2K" : "PIT2K0");
    }
    Wezel PitZG(int d) const { return Lisc("Pit/ZG", 4, "PITZG", "UruchomPitZG", d, 0, "PITZG" + D(d) + "0"); }
    Wezel PitM(int d) const { return Lisc("Pit/M", 4, "PITM", "UruchomPitM", d, std::nullopt, "PITM" + D(d)); }

    // The same leaf as a spouse's leaf of a group named after the form.
    static Wezel Osoba(Wezel w, int d) {
        // Only caption and image change. The action and identifier stay, so the leaf still opens
        // the form for the digit it was built with.
        w.caption = d == 0 ? "Podatnik" : "Małżonek";
        w.obraz = d == 0 ? 6 : 7;
        return w;
    }
    // A group: image 3, no action, identifier "".
    static Wezel Grupa(const std::string& cCaption) { return MAKECHILD(cCaption, 3); }
    // A group whose first child is the return's leaf; the leaf alone when nothing follows it.
    static Wezel GrupaLubLisc(Wezel lisc, std::vector<Wezel> zalaczniki) {
        // The group takes the leaf's caption, and the leaf stays as its first child under the same
        // caption: a "Pit-36" group holds the "Pit-36" leaf, then its attachments.
        if (zalaczniki.empty()) return lisc;
        Wezel g = Grupa(*lisc.caption);
        ADDCHILD(g, std::move(lisc));
        for (auto& w : zalaczniki) ADDCHILD(g, std::move(w));
        return g;
    }

    // The attachments of person k's PIT-36L and PIT-28, in the order the tree shows them.
    std::vector<Wezel> DzieciPit36L(int k, bool lOsobno) const {
        // k is the 1-based index into the per-person fields; d = k - 1 is the digit passed to the
        // forms. This push order is the tree order, and odlaczZbedne compares by position, so
        // reordering recreates the items that follow.
        const FormularzZestawienie& z = z_;
        const int d = k - 1;
        std::vector<Wezel> dzieci;
        if (z.nPit36LPitB[k] > 0) dzieci.push_back(Zalacznik("PITB", d, 1));
        if (z.nPit36LPitO[k] > 0) dzieci.push_back(PitO(d, 4, lOsobno));
        if (z.nPit36LPitBR[k] > 0) dzieci.push_back(Zalacznik("PITBR", d, 1));
        if (z.lPit36LPitIP[k]) dzieci.push_back(PitIP(d, 1, lOsobno));
        if (z.nPit36LPitMIT[k] > 0) dzieci.push_back(Zalacznik("PITMIT", d, 1));
        if (z.nPit36LPitDS[k] > 0) dzieci.push_back(Zalacznik("PITDS", d, 1));
        if (z.lPit36LPitZ[k]) dzieci.push_back(PitZ(d, 1));
        if (z.lPit36LOrdZU[k]) dzieci.push_back(OrdZU(d, "PIT36L"));
        return dzieci;
    }
    std::vector<Wezel> DzieciPit28(int k, bool lOsobno) const {
        const FormularzZestawienie& z = z_;
        const int d = k - 1;
        std::vector<Wezel> dzieci;
        if (z.nPit28Pit28B[k] > 0) dzieci.push_back(Pit28B(d));
        if (z.nPit28PitO[k] > 0) dzieci.push_back(PitO(d, 3, lOsobno));
        if (z.lPit28OrdZU[k]) dzieci.push_back(OrdZU(d, "PIT28", lOsobno ? 5 : 4));
        return dzieci;
    }

    // Counts the person's PITZG forms; callers only test for more than zero.
    int IleZG(int k) const { return static_cast<int>(z_.WybierzWszystkie(k, std::string("PITZG")).size()); }

    void Wspolnie(Wezel& root) const;
    void Osobno(Wezel& root) const;

private:
    static std::string Nazwa(const std::string& cKod) {
        static const std::pair<const char*, const char*> nazwy[] = {
            {"PIT36", "Pit-36"}, {"PIT37", "Pit-37"}, {"PIT38", "Pit-38"}, {"PIT39", "Pit-39"},
            {"DSF1", "Dsf-1"}, {"PIT36L", "Pit-36L"}, {"PIT28", "Pit-28"}, {"PITB", "Pit/B"},
            {"PITBR", "Pit/BR"}, {"PITMIT", "Pit/MIT"}, {"PITDS", "Pit/DS"},
        };
        for (const auto& [k, n] : nazwy)
            if (cKod == k) return n;
        return cKod;
    }
    // "PIT36L" gives "Pit36L", "DSF1" "Dsf1", "PITMIT" "PitMIT": the opening function's name.
    static std::string Funkcja(const std::string& cKod) {
        if (cKod == "DSF1") return "Dsf1";
        return "Pit" + cKod.substr(3);
    }

    const Serializator& s_;
    const FormularzZestawienie& z_;
};

// Used for nSklada 1 and 2. razem holds only for 2; with 1, every spouse (index 2) flag is ignored
// and the tree reads as a one-person set.
void Budowa::Wspolnie(Wezel& root) const {
    const FormularzZestawienie& z = z_;
    const bool razem = z.nSklada == 2;
    // PIT-36, PIT-37 and PIT-28 are the taxpayer's (in a joint set the spouses' joint) returns.
    if (z.lPit36[1]) {
        // Pairs a leaf maker taking the digit d with a presence test taking the index k. The
        // vector order is the order of PIT-36's attachments.
        struct Zal {
            std::function<Wezel(int)> lisc;
            std::function<bool(int)> jest;
        };
        const std::vector<Zal> zal = {
            {[&](int d) { return Zalacznik("PITB", d, 0); }, [&](int k) { return z.nPit36PitB[k] > 0; }},
            {[&](int d) { return Zalacznik("PITBR", d, 0); }, [&](int k) { return z.nPit36PitBR[k] > 0; }},
            {[&](int d) { return PitIP(d, 0, false); }, [&](int k) { return z.lPit36PitIP[k]; }},
            {[&](int d) { return Zalacznik("PITMIT", d, 0); }, [&](int k) { return z.nPit36PitMIT[k] > 0; }},
            {[&](int d) { return Zalacznik("PITDS", d, 0); }, [&](int k) { return z.nPit36PitDS[k] > 0; }},
            {[&](int d) { return PitZ(d, 0); }, [&](int k) { return z.lPit36PitZ[k]; }},
        };
        std::vector<Wezel> dzieci;
        for (const Zal& a : zal) {
            // Apart: only the taxpayer's attachment, as a direct leaf of PIT-36.
            if (!razem) {
                if (a.jest(1)) dzieci.push_back(a.lisc(0));
                continue;
            }
            if (!a.jest(1) && !a.jest(2)) continue;
            // Jointly: a group named after the attachment, with a relabelled leaf for each spouse
            // who has it. If only the spouse has PIT/B, this gives group "Pit/B" with one child
            // "Małżonek", identifier "PITB100".
            Wezel g = Grupa(*a.lisc(0).caption);
            for (int k = 1; k <= 2; ++k)
                if (a.jest(k)) ADDCHILD(g, Osoba(a.lisc(k - 1), k - 1));
            dzieci.push_back(std::move(g));
        }
        // PIT/O and ORD-ZU of PIT-36 are read from the taxpayer's index only and open with digit
        // 0, in a joint set too.
        if (z.nPit36PitO[1] > 0) dzieci.push_back(PitO(0, 1, false));
        if (z.lPit36OrdZU[1]) dzieci.push_back(OrdZU(0, "PIT36"));
        ADDCHILD(root, GrupaLubLisc(Zwrot("PIT36", 0), std::move(dzieci)));
    }
    if (z.lPit37[1]) {
        std::vector<Wezel> dzieci;
        if (z.nPit37PitO[1] > 0) dzieci.push_back(PitO(0, 2, false));
        if (z.lPit37OrdZU[1]) dzieci.push_back(OrdZU(0, "PIT37"));
        ADDCHILD(root, GrupaLubLisc(Zwrot("PIT37", 0), std::move(dzieci)));
    }
    // PIT-38, PIT-39 and DSF-1 are each spouse's own.
    const std::pair<const char*, std::pair<const ParaOsob<bool>*, const ParaOsob<bool>*>> wlasne[] = {
        {"PIT38", {&z.lPit38, &z.lPit38OrdZU}}, {"PIT39", {&z.lPit39, &z.lPit39OrdZU}}, {"DSF1", {&z.lDsf1, &z.lDsf1OrdZU}}};
    // Jointly, if either spouse has ORD-ZU, each person becomes a subgroup holding the return leaf
    // (image 6 or 7) and their own ORD-ZU. Otherwise the person leaves sit directly in the group.
    // Example: PIT-38 for both, ORD-ZU for the spouse only, gives Pit-38 → Podatnik{Pit-38},
    // Małżonek{Pit-38, Ord-ZU}.
    for (const auto& [kod, flagi] : wlasne) {
        const ParaOsob<bool>& jest = *flagi.first;
        const ParaOsob<bool>& ordzu = *flagi.second;
        if (!razem) {
            if (!jest[1]) continue;
            std::vector<Wezel> dzieci;
            if (ordzu[1]) dzieci.push_back(OrdZU(0, kod));
            ADDCHILD(root, GrupaLubLisc(Zwrot(kod, 0), std::move(dzieci)));
            continue;
        }
        if (!jest[1] && !jest[2]) continue;
        Wezel g = Grupa(*Zwrot(kod, 0).caption);
        const bool zOrdZU = ordzu[1] || ordzu[2];
        for (int k = 1; k <= 2; ++k) {
            if (!jest[k]) continue;
            const int d = k - 1;
            if (!zOrdZU) {
                ADDCHILD(g, Osoba(Zwrot(kod, d), d));
                continue;
            }
            Wezel osoba = Grupa(d == 0 ? "Podatnik" : "Małżonek");
            ADDCHILD(osoba, Zwrot(kod, d, d == 0 ? 6 : 7));
            if (ordzu[k]) ADDCHILD(osoba, OrdZU(d, kod));
            ADDCHILD(g, std::move(osoba));
        }
        ADDCHILD(root, std::move(g));
    }
    // PIT-36L and PIT-28 are each spouse's own. The taxpayer's alone reads as in a one-person set;
    // with the spouse's, a group of both, each person a group of its own when attachments follow,
    // as PIT-38 has, since the set creates, prints and files them.
    auto wlasny = [&](const char* kod, const ParaOsob<bool>& jest, auto dzieciOsoby) {
        // Apart, or when the spouse lacks the form, only the taxpayer's return and attachments
        // appear, exactly as in a one-person set.
        if (!razem || !jest[2]) {
            if (jest[1]) ADDCHILD(root, GrupaLubLisc(Zwrot(kod, 0), dzieciOsoby(1)));
            return;
        }
        Wezel g = Grupa(*Zwrot(kod, 0).caption);
        // Subgroups for both persons are chosen if either present person has attachments, so the
        // two never mix shapes. The attachment lists are built again in the loop below.
        const bool zZalacznikami = (jest[1] && !dzieciOsoby(1).empty()) || !dzieciOsoby(2).empty();
        for (int k = 1; k <= 2; ++k) {
            if (!jest[k]) continue;
            const int d = k - 1;
            if (!zZalacznikami) {
                ADDCHILD(g, Osoba(Zwrot(kod, d), d));
                continue;
            }
            Wezel osoba = Grupa(d == 0 ? "Podatnik" : "Małżonek");
            ADDCHILD(osoba, Zwrot(kod, d, d == 0 ? 6 : 7));
            for (auto& w : dzieciOsoby(k)) ADDCHILD(osoba, std::move(w));
            ADDCHILD(g, std::move(osoba));
        }
        ADDCHILD(root, std::move(g));
    };
    wlasny("PIT36L", z.lPit36L, [&](int k) { return DzieciPit36L(k, false); });
    wlasny("PIT28", z.lPit28, [&](int k) { return DzieciPit28(k, false); });
    // PIT/D and PIT-2K hang at the root; PIT-2K is shown only together with PIT/D.
    if (z.lPitD) {
        ADDCHILD(root, PitD(false));
        if (z.lPit2K) ADDCHILD(root, Pit2K(false));
    }
    // PIT/ZG and PIT/M are each spouse's own.
    const std::pair<std::function<bool(int)>, std::function<Wezel(int)>> osobiste[] = {
        {[&](int k) { return IleZG(k) > 0; }, [&](int d) { return PitZG(d); }},
        {[&](int k) { return z.lPitM[k]; }, [&](int d) { return PitM(d); }},
    };
    // PIT/ZG and PIT/M follow the attachment pattern: apart, the taxpayer's leaf; jointly, a group
    // with a leaf per spouse who has one.
    for (const auto& [jest, lisc] : osobiste) {
        if (!razem) {
            if (jest(1)) ADDCHILD(root, lisc(0));
            continue;
        }
        if (!jest(1) && !jest(2)) continue;
        Wezel g = Grupa(*lisc(0).caption);
        for (int k = 1; k <= 2; ++k)
            if (jest(k)) ADDCHILD(g, Osoba(lisc(k - 1), k - 1));
        ADDCHILD(root, std::move(g));
    }
}

// Used for any nSklada other than 1 and 2. Both person groups are always created, even when a
// person has no forms, and every leaf is built with lOsobno true.
void Budowa::Osobno(Wezel& root) const {
    const FormularzZestawienie& z = z_;
    for (int k = 1; k <= 2; ++k) {
        const int d = k - 1;
        // ADDCHILD returns a reference into root.dzieci. It is used only within this iteration,
        // before the next ADDCHILD on root could reallocate that vector.
        Wezel& osoba = ADDCHILD(root, Grupa(k == 1 ? "Podatnik" : "Małżonek"));
        if (z.lPit36[k]) {
            std::vector<Wezel> dzieci;
            if (z.nPit36PitB[k] > 0) dzieci.push_back(Zalacznik("PITB", d, 0));
            if (z.nPit36PitBR[k] > 0) dzieci.push_back(Zalacznik("PITBR", d, 0));
            if (z.lPit36PitIP[k]) dzieci.push_back(PitIP(d, 0, true));
            if (z.nPit36PitMIT[k] > 0) dzieci.push_back(Zalacznik("PITMIT", d, 0));
            if (z.nPit36PitDS[k] > 0) dzieci.push_back(Zalacznik("PITDS", d, 0));
            if (z.lPit36PitZ[k]) dzieci.push_back(PitZ(d, 0));
            if (z.nPit36PitO[k] > 0) dzieci.push_back(PitO(d, 1, true));
            if (z.lPit36OrdZU[k]) dzieci.push_back(OrdZU(d, "PIT36"));
            ADDCHILD(osoba, GrupaLubLisc(Zwrot("PIT36", d), std::move(dzieci)));
        }
        if (z.lPit37[k]) {
            std::vector<Wezel> dzieci;
            if (z.nPit37PitO[k] > 0) dzieci.push_back(PitO(d, 2, true));
            if (z.lPit37OrdZU[k]) dzieci.push_back(OrdZU(d, "PIT37"));
            ADDCHILD(osoba, GrupaLubLisc(Zwrot("PIT37", d), std::move(dzieci)));
        }
        const std::pair<const char*, std::pair<const ParaOsob<bool>*, const ParaOsob<bool>*>> wlasne[] = {
            {"PIT38", {&z.lPit38, &z.lPit38OrdZU}}, {"PIT39", {&z.lPit39, &z.lPit39OrdZU}}, {"DSF1", {&z.lDsf1, &z.lDsf1OrdZU}}};
        for (const auto& [kod, flagi] : wlasne) {
            if (!(*flagi.first)[k]) continue;
            std::vector<Wezel> dzieci;
            if ((*flagi.second)[k]) dzieci.push_back(OrdZU(d, kod));
            ADDCHILD(osoba, GrupaLubLisc(Zwrot(kod, d), std::move(dzieci)));
        }
        if (z.lPit36L[k]) ADDCHILD(osoba, GrupaLubLisc(Zwrot("PIT36L", d), DzieciPit36L(k, true)));
        if (z.lPit28[k]) ADDCHILD(osoba, GrupaLubLisc(Zwrot("PIT28", d), DzieciPit28(k, true)));
        // PIT/D and PIT-2K go under the person whose index nPitDKogo holds. Any other value places
        // them under neither person.
        if (z.lPitD && z.nPitDKogo == k) {
            ADDCHILD(osoba, PitD(true));
            if (z.lPit2K) ADDCHILD(osoba, Pit2K(true));
        }
        if (IleZG(k) > 0) ADDCHILD(osoba, PitZG(d));
        if (z.lPitM[k]) ADDCHILD(osoba, PitM(d));
    }
}
} // namespace

// With the default action and identifier this yields a group node.
Wezel MAKECHILD(const std::string& cCaption, int nObraz, std::function<void()> bAkcja, const std::string& cIdentyfikator) {
    Wezel w;
    w.caption = cCaption;
    w.akcja = std::move(bAkcja);
    w.obraz = nObraz;
    w.identyfikator = cIdentyfikator;
    return w;
}

// The reference stays valid until the next child is appended to the same parent.
Wezel& ADDCHILD(Wezel& oRodzic, Wezel oDziecko) {
    oRodzic.dzieci.push_back(std::move(oDziecko));
    return oRodzic.dzieci.back();
}

void UstawDrzewoFormularzy(std::shared_ptr<DrzewoFormularzy> drzewo) { Drzewo() = std::move(drzewo); }
DrzewoFormularzy* DrzewoFormularzyOkna() { return Drzewo().get(); }

// First the registry lookup, then the set check, then the kind's globals, then Uruchom. nKto is
// the digit: KtoSklada takes it, and the copy flag at index nKto + 1 is set to 1. A missing
// argument writes an empty Wartosc, so the previous form's argument does not carry over.
bool UruchomFormularzZestawu(const std::string& cKod, const std::string& cFunkcja, std::optional<int> nKto,
                             std::optional<int> nArgument, bool lCicho) {
    const WpisFormularza* w = ZnajdzWpisFormularza(cKod);
    if (!w || !w->Uruchom) {
        if (!lCicho) NIEPOWODZENIE(KomunikatBrakuUslugi(cFunkcja));
        return false;
    }
    const FormularzZestawienie* z = AktywneZestawienie();
    // A missing or uninitialised set gives false without a message, whatever lCicho is.
    if (!z || !z->Zainicjalizowany()) return false;
    if (nKto) {
        KtoSklada = *nKto;
        if (w->pKtorySklada) (*w->pKtorySklada)[*nKto + 1] = 1;
    }
    if (w->pDoKtoregoSklada) *w->pDoKtoregoSklada = nArgument ? Wartosc(*nArgument) : Wartosc();
    w->Uruchom();
    return true;
}

// The root has no caption. It stays empty when there is no initialised set, and stworzMenu then
// removes every item.
Wezel Serializator::strukturaMenu() const {
    Wezel root;
    const FormularzZestawienie* z = AktywneZestawienie();
    if (!z || !z->Zainicjalizowany()) return root;
    Budowa b(*this, *z);
    if (z->nSklada == 1 || z->nSklada == 2) b.Wspolnie(root);
    else b.Osobno(root);
    return root;
}

void Serializator::stworzMenu() {
    // Actions check AktywneMenu, so they are inert while items change. Afterwards the previous
    // value is restored, not forced to true.
    const bool lAktywne = lAktywneMenu;
    lAktywneMenu = false;
    Wezel root = strukturaMenu();
    DrzewoFormularzy* d = DrzewoFormularzyOkna();
    ElementDrzewa* korzen = d ? d->Korzen() : nullptr;
    if (korzen) {
        // Selection is disabled during the two passes. Removal comes first, so that the items left
        // are a leading run of the wanted nodes; inserting then fills positions after them.
        d->wlacz(false);
        odlaczZbedne(root.dzieci, *korzen);
        uzupelnijBrakujace(root, *korzen);
        d->rozwin();
        d->wlacz(true);
    }
    lAktywneMenu = lAktywne;
}

void Serializator::usunMenu() {
    DrzewoFormularzy* d = DrzewoFormularzyOkna();
    if (!d || !d->Korzen()) return;
    d->wlacz(false);
    d->usun();
    d->wlacz(true);
}

void Serializator::wlacz(bool l) {
    if (DrzewoFormularzy* d = DrzewoFormularzyOkna()) d->WlaczPrzyciski(l);
    lAktywneMenu = l;
}

// Compares items with wanted nodes by position. A match is kept and its children are checked. A
// mismatch within the wanted count is deleted and the list re-read without advancing, so the next
// item is tested at the same place. Items past the count are deleted from the snapshot. Example:
// items [A, X, B] against wanted [A, B]: X is deleted, then B matches at position 1.
void Serializator::odlaczZbedne(const std::vector<Wezel>& aWezly, ElementDrzewa& oRodzic) {
    DrzewoFormularzy* d = DrzewoFormularzyOkna();
    if (!d) return;
    std::vector<std::shared_ptr<ElementDrzewa>> dzieci = oRodzic.getChildItems();
    size_t i = 0;
    while (i < dzieci.size()) {
        // The copy keeps the item alive while delItem removes it from its parent.
        std::shared_ptr<ElementDrzewa> e = dzieci[i]; // held while it is deleted
        if (i < aWezly.size() && StoiZa(*d, *e, aWezly[i])) {
            odlaczZbedne(aWezly[i].dzieci, *e);
            ++i;
        } else if (i < aWezly.size()) {
            // The next item moves into this place and is examined there.
            wylaczWszystkie(*e);
            oRodzic.delItem(*e);
            dzieci = oRodzic.getChildItems();
        } else {
            wylaczWszystkie(*e);
            oRodzic.delItem(*e);
            ++i;
        }
    }
}

// nPozycja is 1-based and read only for a captioned node. The root is not placed itself, and each
// recursive call passes 1 or more.
void Serializator::uzupelnijBrakujace(const Wezel& aWezel, ElementDrzewa& oRodzic, int nPozycja) {
    DrzewoFormularzy* d = DrzewoFormularzyOkna();
    if (!d) return;
    ElementDrzewa* rodzic = &oRodzic;
    if (aWezel.caption) {
        const auto& dzieci = oRodzic.getChildItems();
        const size_t n = static_cast<size_t>(nPozycja);
        // The item already at the position is reused and its subtree completed. Otherwise a new
        // item is inserted there, or appended when the list is shorter.
        if (dzieci.size() >= n && StoiZa(*d, *dzieci[n - 1], aWezel)) {
            rodzic = dzieci[n - 1].get();
        } else {
            std::shared_ptr<ElementDrzewa> e = d->NowyElement(aWezel);
            if (dzieci.size() >= n) oRodzic.insertItem(nPozycja, e);
            else oRodzic.addItem(e);
            rodzic = e.get();
        }
    }
    for (size_t j = 0; j < aWezel.dzieci.size(); ++j)
        uzupelnijBrakujace(aWezel.dzieci[j], *rodzic, static_cast<int>(j + 1));
}

// The child list is taken before the action changes. The item and all its descendants get the
// inert action, so nothing that is leaving can open a form.
void Serializator::wylaczWszystkie(ElementDrzewa& oElement) {
    DrzewoFormularzy* d = DrzewoFormularzyOkna();
    if (!d) return;
    std::vector<std::shared_ptr<ElementDrzewa>> dzieci = oElement.getChildItems();
    d->UstawAkcje(oElement, Nic);
    for (auto& e : dzieci) wylaczWszystkie(*e);
}

// Appends the whole subtree with no matching against existing items. A captionless node puts its
// children straight into oRodzic.
void Serializator::wprowadzStrukture(const Wezel& aWezel, ElementDrzewa& oRodzic) {
    DrzewoFormularzy* d = DrzewoFormularzyOkna();
    if (!d) return;
    ElementDrzewa* rodzic = &oRodzic;
    if (aWezel.caption) {
        std::shared_ptr<ElementDrzewa> e = d->NowyElement(aWezel);
        oRodzic.addItem(e);
        rodzic = e.get();
    }
    for (const Wezel& w : aWezel.dzieci) wprowadzStrukture(w, *rodzic);
}
