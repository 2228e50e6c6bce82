#include "wizards/composition/OdlaczFormularz.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/GlobalneStron.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/ObslugaSkladu.h"

#include <string>
#include <vector>

namespace {
using Flaga = ParaOsob<bool> FormularzZestawienie::*;

struct Zeznanie {
    const char* kod;
    const char* funkcja;
    const char* nazwa;
    Flaga flaga;
};
const Zeznanie Zeznania[] = {
    {"PIT36", "UruchomPit36", "PIT-36", &FormularzZestawienie::lPit36},
    {"PIT37", "UruchomPit37", "PIT-37", &FormularzZestawienie::lPit37},
    {"PIT28", "UruchomPit28", "PIT-28", &FormularzZestawienie::lPit28},
    {"PIT36L", "UruchomPit36L", "PIT-36L", &FormularzZestawienie::lPit36L},
    {"PIT38", "UruchomPit38", "PIT-38", &FormularzZestawienie::lPit38},
    {"PIT39", "UruchomPit39", "PIT-39", &FormularzZestawienie::lPit39},
};
const Zeznanie* ZeznanieKodu(const std::string& kod) {
    for (const auto& z : Zeznania)
        if (kod == z.kod) return &z;
    return nullptr;
}

// After detaching a main return: which of the others opens, in order (the last untested).
const std::vector<const char*>& KolejnoscPo(const std::string& kod) {
    static const std::vector<std::pair<std::string, std::vector<const char*>>> k = {
        {"PIT36", {"PIT36L", "PIT37", "PIT28", "PIT38", "PIT39"}},
        {"PIT37", {"PIT36L", "PIT36", "PIT28", "PIT38", "PIT39"}},
        {"PIT28", {"PIT36L", "PIT37", "PIT36", "PIT38", "PIT39"}},
        {"PIT36L", {"PIT36", "PIT37", "PIT28", "PIT38", "PIT39"}},
        {"PIT38", {"PIT36", "PIT36L", "PIT37", "PIT28", "PIT39"}},
        {"PIT39", {"PIT36", "PIT36L", "PIT37", "PIT28", "PIT38"}},
    };
    for (const auto& [c, v] : k)
        if (c == kod) return v;
    static const std::vector<const char*> brak;
    return brak;
}

bool OtworzZeznanie(const std::string& kod, int nKto) {
    const Zeznanie* z = ZeznanieKodu(kod);
    return z && sklad::Otworz(z->kod, z->funkcja, nKto);
}

// The first of the codes the person element n files; nullptr when none.
const char* Pierwsze(const FormularzZestawienie& z, const std::vector<const char*>& kody, int n) {
    for (const char* k : kody)
        if ((z.*(ZeznanieKodu(k)->flaga))[n]) return k;
    return nullptr;
}

// The question, with the forms the set takes out together with this one when they hold data.
std::string Pytanie(FormularzZestawienie& z, const FormularzDane& fd, const std::string& nazwa) {
    std::string t = "Czy jesteś pewien, że chcesz odłączyć " + nazwa + "?";
    const auto plan = z.FormularzeOdlaczaneZ(fd.nSklada, fd.cFormularz, fd.nZalacznikNr, fd.cZalacznikDo);
    std::string lista;
    for (size_t i = 1; i < plan.size(); ++i)
        if (FormularzZestawienie::MaDane(*plan[i]))
            lista += (lista.empty() ? "" : ", ") + plan[i]->PobierzNazweDeklaracjiPrzyjazna();
    if (!lista.empty()) t += "\r\n\r\nRazem z nim zostaną odłączone: " + lista;
    return t;
}

struct Zalacznik {
    const char* kod;
    const char* nazwa;
};
const Zalacznik Zalaczniki[] = {
    {"PITD", "PIT/D"},   {"PIT2K", "PIT-2K"},   {"PITO", "PIT/O"},   {"PITIP", "PIT/IP"}, {"PITM", "PIT/M"},
    {"PITB", "PIT/B"},   {"PIT28B", "PIT-28/B"}, {"PITZ", "PIT/Z"},  {"PITZG", "PIT/ZG"}, {"PITBR", "PIT/BR"},
    {"PITDS", "PIT/DS"}, {"PITMIT", "PIT/MIT"}, {"DSF1", "DSF-1"},
};

bool DlaPit36(const Wartosc& doKtorego) { return doKtorego.JestNil() || (doKtorego.JestLiczba() && doKtorego.Liczba() == 0); }

// The return that carries the set's PIT/D (and its PIT-2K): its code and the person digit, or
// nullptr when it is not in the set.
const char* HostPitD(const FormularzZestawienie& z, int& nKto) {
    nKto = z.nSklada == 3 && z.nPitDKogo == 2 ? 1 : 0;
    const char* kod = z.nPitDGdzie == 1 ? "PIT28" : z.nPitDGdzie == 2 ? "PIT36" : z.nPitDGdzie == 3 ? "PIT37" : nullptr;
    if (!kod || !(z.*(ZeznanieKodu(kod)->flaga))[nKto + 1]) return nullptr;
    return kod;
}
} // namespace

std::optional<bool> OdlaczFormularz::init() {
    const int nKto = KtoSklada + 1;
    FormularzDane* fd = oAktywnyFormularzDane;
    FormularzZestawienie* z = AktywneZestawienie();
    if (!fd || !fd->Zestawienie() || !z || fd->Zestawienie() != z) return std::nullopt;
    // The detached data stays a valid object while the set lives: the set keeps what it detached.
    const FormularzDane& zapamietany = *fd;
    const std::string kod = fd->cFormularz;

    if (kod == "ORDZU") {
        NIEPOWODZENIE("Nie można odłączyć formularza ORD-ZU. Określ cel złożenia zeznania na pierwszej stronie formularza.");
        return false;
    }

    if (const Zeznanie* zez = ZeznanieKodu(kod)) {
        const auto& kolejnosc = KolejnoscPo(kod);
        const int n = z->nSklada == 2 ? 1 : nKto;
        if (!Pierwsze(*z, kolejnosc, n)) {
            NIEPOWODZENIE(std::string("Nie można odłączyć formularza ") + zez->nazwa);
            return false;
        }
        if (PYTANIE(Pytanie(*z, zapamietany, zez->nazwa))) {
            if (z->nSklada == 2) KtoSklada = 0;
            const char* nastepny = Pierwsze(*z, {kolejnosc.begin(), kolejnosc.end() - 1}, KtoSklada + 1);
            OtworzZeznanie(nastepny ? nastepny : kolejnosc.back(), KtoSklada);
            z->OdlaczFormularzWskazany(zapamietany);
        }
        sklad::PrzebudujMenu();
        return true;
    }

    const Zalacznik* zal = nullptr;
    for (const auto& a : Zalaczniki)
        if (kod == a.kod) zal = &a;
    if (!zal) return std::nullopt;
    if (!PYTANIE(Pytanie(*z, zapamietany, zal->nazwa))) {
        sklad::PrzebudujMenu();
        return true;
    }

    const int k = KtoSklada;
    const std::string rodzic = fd->cZalacznikDo.value_or("");
    // Opens the return and detaches the form; then refreshes that return when asked to.
    auto otworzIOdlacz = [&](const char* zwrot, int kto, bool lOdswiez) {
        if (zwrot) OtworzZeznanie(zwrot, kto);
        z->OdlaczFormularzWskazany(zapamietany);
        if (zwrot && lOdswiez) sklad::Odswiez(zwrot);
    };
    const std::vector<const char*> piec = {"PIT36", "PIT37", "PIT28", "PIT38", "PIT39"};

    if (kod == "PITD" || kod == "PIT2K") {
        // The return that carried the PIT/D opens; the fixed order of the taxpayer's returns only
        // when that return is gone.
        int kto = 0;
        const char* zwrot = HostPitD(*z, kto);
        if (!zwrot) {
            kto = 0;
            zwrot = kod == "PITD" ? Pierwsze(*z, piec, 1)
                                  : (z->lPit36[1] ? "PIT36" : z->lPit37[1] ? "PIT37" : "PIT28");
        }
        if (zwrot) OtworzZeznanie(zwrot, kto);
        if (kod == "PITD") {
            z->OdlaczFormularz(std::nullopt, "PITD");
            z->OdlaczFormularz(std::nullopt, "PIT2K");
        } else {
            z->OdlaczFormularzWskazany(zapamietany);
        }
        if (zwrot) sklad::Odswiez(zwrot);
    } else if (kod == "PITO" || kod == "PITIP") {
        const char* zwrot = rodzic == "PIT36L" ? "PIT36L" : rodzic == "PIT36" ? "PIT36"
                            : kod == "PITIP"   ? "PIT36"
                            : rodzic == "PIT37" ? "PIT37"
                                                : "PIT28";
        otworzIOdlacz(zwrot, k, true);
    } else if (kod == "PITM") {
        otworzIOdlacz("PIT36", z->nSklada == 2 ? 0 : k, true);
    } else if (kod == "PITB") {
        const bool lPit36 = DlaPit36(DoKtoregoSkladaB);
        const Wartosc doKtorego = DoKtoregoSkladaB;
        const int kopia = KtorySkladaB.Zawiera(k + 1) ? KtorySkladaB[k + 1] : 1;
        otworzIOdlacz(lPit36 ? "PIT36" : "PIT36L", k, false);
        const int zostalo = (lPit36 ? z->nPit36PitB : z->nPit36LPitB)[k + 1];
        // The copy that took the detached one's place; after the last copy, the one before it.
        if (zostalo > 0)
            sklad::Otworz("PITB", "UruchomPitB", k, doKtorego.JestLiczba() ? std::optional<int>(static_cast<int>(doKtorego.Liczba())) : 0,
                          std::min(kopia, zostalo));
    } else if (kod == "PIT28B") {
        otworzIOdlacz("PIT28", k, true);
    } else if (kod == "PITZ") {
        otworzIOdlacz(DlaPit36(DoKtoregoSkladaZ) ? "PIT36" : "PIT36L", k, true);
    } else if (kod == "PITBR" || kod == "PITDS" || kod == "PITMIT") {
        const Wartosc& d = kod == "PITBR" ? DoKtoregoSkladaBR : kod == "PITDS" ? DoKtoregoSkladaDS : DoKtoregoSkladaMIT;
        otworzIOdlacz(DlaPit36(d) ? "PIT36" : "PIT36L", k, false);
    } else if (kod == "PITZG") {
        // The return that carried it; the taxpayer's first return in the fixed order only when
        // that return is gone.
        const int n = z->nSklada == 2 ? 1 : nKto;
        const char* zwrot = nullptr;
        int kto = n - 1;
        if (!rodzic.empty() && ZeznanieKodu(rodzic) && (z->*(ZeznanieKodu(rodzic)->flaga))[n]) zwrot = ZeznanieKodu(rodzic)->kod;
        if (!zwrot) {
            const bool lPref38 = z->nPitZGGdzie[static_cast<size_t>(nKto - 1)] == 1;
            zwrot = Pierwsze(*z, lPref38 ? std::vector<const char*>{"PIT36", "PIT38", "PIT36L", "PIT39"}
                                         : std::vector<const char*>{"PIT36", "PIT36L", "PIT38", "PIT39"}, n);
        }
        if (!zwrot) {
            kto = 0;
            zwrot = Pierwsze(*z, {"PIT36", "PIT37", "PIT36L", "PIT28"}, 1);
        }
        otworzIOdlacz(zwrot, kto, true);
    } else if (kod == "DSF1") {
        // The DSF-1 goes with its last edit committed; then the set's main return is shown.
        sklad::ZamknijOtwarty();
        z->OdlaczFormularzWskazany(zapamietany);
        UslugaJesliJest(NazwyUslug::SerializatorOtworzFormularze);
    }
    sklad::PrzebudujMenu();
    return true;
}
