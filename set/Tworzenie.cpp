// Creating the forms of a set from its flags and counters, and attaching and detaching forms by
// the rule table that ties each code (and parent return) to its flag or counter.

#include "set/FormularzZestawienie.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/RejestrFormularzy.h"

#include <algorithm>

namespace {
using FZ = FormularzZestawienie;

// One row of the rule table. A row names the flag or counter that holds its forms; a parent of
// nullptr means the code keeps no parent (any parent argument selects the row).
struct Regula {
    const char* kod;
    const char* rodzic;
    ParaOsob<bool> FZ::*flaga = nullptr;
    ParaOsob<int> FZ::*licznik = nullptr;
    bool FZ::*flagaZestawu = nullptr;
    // Added only while this per-person form (the parent of an ORD-ZU) or set-wide one (PIT/D
    // for PIT-2K) is there.
    ParaOsob<bool> FZ::*wymaga = nullptr;
    bool FZ::*wymagaZestawu = nullptr;
};

Regula Flaga(const char* kod, ParaOsob<bool> FZ::*f, const char* rodzic = nullptr) { return {kod, rodzic, f}; }
Regula Licznik(const char* kod, const char* rodzic, ParaOsob<int> FZ::*n) { return {kod, rodzic, nullptr, n}; }
Regula OrdZU(const char* rodzic, ParaOsob<bool> FZ::*f, ParaOsob<bool> FZ::*zwrot) {
    return {"ORDZU", rodzic, f, nullptr, nullptr, zwrot};
}

const std::vector<Regula>& Reguly() {
    static const std::vector<Regula> r = {
        Flaga("PIT28", &FZ::lPit28),
        Licznik("PIT28B", nullptr, &FZ::nPit28Pit28B),
        {"PIT2K", nullptr, nullptr, nullptr, &FZ::lPit2K, nullptr, &FZ::lPitD},
        Flaga("PIT36", &FZ::lPit36),
        Flaga("PIT36L", &FZ::lPit36L),
        Flaga("PIT37", &FZ::lPit37),
        Flaga("PIT38", &FZ::lPit38),
        Flaga("PIT39", &FZ::lPit39),
        Licznik("PITB", "PIT36", &FZ::nPit36PitB),
        Licznik("PITB", "PIT36L", &FZ::nPit36LPitB),
        Licznik("PITBR", "PIT36", &FZ::nPit36PitBR),
        Licznik("PITBR", "PIT36L", &FZ::nPit36LPitBR),
        Licznik("PITMIT", "PIT36", &FZ::nPit36PitMIT),
        Licznik("PITMIT", "PIT36L", &FZ::nPit36LPitMIT),
        Licznik("PITDS", "PIT36", &FZ::nPit36PitDS),
        Licznik("PITDS", "PIT36L", &FZ::nPit36LPitDS),
        {"PITD", nullptr, nullptr, nullptr, &FZ::lPitD},
        Flaga("PITM", &FZ::lPitM),
        Licznik("PITO", "PIT36", &FZ::nPit36PitO),
        Licznik("PITO", "PIT36L", &FZ::nPit36LPitO),
        Licznik("PITO", "PIT37", &FZ::nPit37PitO),
        Licznik("PITO", "PIT28", &FZ::nPit28PitO),
        Flaga("PITIP", &FZ::lPit36PitIP, "PIT36"),
        Flaga("PITIP", &FZ::lPit36LPitIP, "PIT36L"),
        Flaga("PITZ", &FZ::lPit36PitZ, "PIT36"),
        Flaga("PITZ", &FZ::lPit36LPitZ, "PIT36L"),
        Licznik("PITZG", nullptr, &FZ::nPitZG),
        OrdZU("PIT28", &FZ::lPit28OrdZU, &FZ::lPit28),
        OrdZU("PIT36", &FZ::lPit36OrdZU, &FZ::lPit36),
        OrdZU("PIT36L", &FZ::lPit36LOrdZU, &FZ::lPit36L),
        OrdZU("PIT37", &FZ::lPit37OrdZU, &FZ::lPit37),
        OrdZU("PIT38", &FZ::lPit38OrdZU, &FZ::lPit38),
        OrdZU("PIT39", &FZ::lPit39OrdZU, &FZ::lPit39),
        OrdZU("DSF1", &FZ::lDsf1OrdZU, &FZ::lDsf1),
        Flaga("DSF1", &FZ::lDsf1),
    };
    return r;
}

// The row of a code and a parent argument, compared exactly; nullptr when none.
const Regula* ZnajdzRegule(const std::string& kod, const std::optional<std::string>& rodzic) {
    for (const Regula& r : Reguly()) {
        if (kod != r.kod) continue;
        if (!r.rodzic || (rodzic && *rodzic == r.rodzic)) return &r;
    }
    return nullptr;
}

bool OsobaPoprawna(const std::optional<int>& n) { return n && (*n == 1 || *n == 2); }

// The creation order of the set's forms: the set-wide ones, then a first pass over the persons
// for the returns that spouses file jointly with their PIT/O and ORD-ZU, then a second pass for
// every other per-person form.
struct Tworzony {
    const char* kod;
    const char* rodzic;
};
const Tworzony ZestawuKolejno[] = {{"PIT2K", nullptr}, {"PITD", nullptr}};
const Tworzony PierwszyPrzebieg[] = {
    {"PIT36", nullptr}, {"PIT37", nullptr}, {"PITO", "PIT28"},   {"PITO", "PIT36"},
    {"PITO", "PIT36L"}, {"PITO", "PIT37"},  {"ORDZU", "PIT36"}, {"ORDZU", "PIT37"},
};
const Tworzony DrugiPrzebieg[] = {
    {"PIT28", nullptr},   {"PIT28B", nullptr},  {"PIT36L", nullptr},  {"PIT38", nullptr},   {"PIT39", nullptr},
    {"PITB", "PIT36L"},   {"PITB", "PIT36"},    {"PITBR", "PIT36L"},  {"PITBR", "PIT36"},   {"PITIP", "PIT36"},
    {"PITIP", "PIT36L"},  {"PITMIT", "PIT36L"}, {"PITMIT", "PIT36"},  {"PITDS", "PIT36L"},  {"PITDS", "PIT36"},
    {"PITM", nullptr},    {"PITZ", "PIT36"},    {"PITZ", "PIT36L"},   {"ORDZU", "PIT28"},   {"ORDZU", "PIT36L"},
    {"ORDZU", "PIT38"},   {"ORDZU", "PIT39"},   {"ORDZU", "DSF1"},    {"PITZG", nullptr},   {"DSF1", nullptr},
};

std::optional<std::string> Rodzic(const char* r) {
    return r ? std::optional<std::string>(r) : std::nullopt;
}
} // namespace

void FormularzZestawienie::StworzFormularz(std::optional<int> nKto, std::optional<std::string> cFormularz,
                                           std::optional<int> nZalacznikNr, std::optional<std::string> cZalacznikDo) {
    const std::string kod = cFormularz.value_or("");
    auto fd = std::make_shared<FormularzDane>(this, nKto.value_or(1), kod, nZalacznikNr.value_or(1),
                                              cZalacznikDo.value_or(""));
    if (fd->Nieobslugiwany()) {
        // A form whose module is not there yet keeps the identification its kind keeps, so that
        // lookups and the set record find the right copy of it.
        const WpisFormularza* w = WpisRodzaju(kod);
        const unsigned po = w ? w->nPoInicjalizacji : 0;
        if (po & UstawNrZalacznika) fd->nZalacznikNr = nZalacznikNr.value_or(1);
        if (po & (UstawZalacznikDo | ZalacznikDoPrzedInicjalizacja)) fd->cZalacznikDo = cZalacznikDo.value_or("");
        if (w && !w->lOsobaWlasna) fd->nSklada.reset();
    }
    aFormularzDane.push_back(std::move(fd));
}

bool FormularzZestawienie::StworzFormularze() {
    if (!lInicjalizacja) return false;
    lInicjalizacja = false;
    const int pierwszy = nSklada == 3 ? 2 : 1;
    const int drugi = nSklada == 2 || nSklada == 3 ? 2 : 1;

    auto tworz = [this](int osoba, const Tworzony& t) {
        const Regula* r = ZnajdzRegule(t.kod, Rodzic(t.rodzic));
        if (r->flagaZestawu) {
            if (this->*(r->flagaZestawu)) StworzFormularz(std::nullopt, t.kod);
        } else if (r->flaga) {
            if ((this->*(r->flaga))[osoba]) StworzFormularz(osoba, t.kod, std::nullopt, Rodzic(t.rodzic));
        } else {
            const int n = (this->*(r->licznik))[osoba];
            for (int k = 1; k <= n; ++k) StworzFormularz(osoba, t.kod, k, Rodzic(t.rodzic));
        }
    };
    for (const Tworzony& t : ZestawuKolejno) tworz(1, t);
    for (int i = 1; i <= pierwszy; ++i)
        for (const Tworzony& t : PierwszyPrzebieg) tworz(i, t);
    for (int i = 1; i <= drugi; ++i)
        for (const Tworzony& t : DrugiPrzebieg) tworz(i, t);
    return true;
}

void FormularzZestawienie::DodajFormularz(std::optional<int> nKto, const std::string& cFormularz,
                                          const std::optional<std::string>& cZalacznikDo) {
    const Regula* r = ZnajdzRegule(cFormularz, cZalacznikDo);
    if (!r) return;
    if (r->flagaZestawu) {
        if (this->*(r->flagaZestawu)) return;
        if (r->wymagaZestawu && !(this->*(r->wymagaZestawu))) return;
        this->*(r->flagaZestawu) = true;
        StworzFormularz(std::nullopt, cFormularz);
        return;
    }
    if (!OsobaPoprawna(nKto)) return;
    const int osoba = *nKto;
    if (r->flaga) {
        if ((this->*(r->flaga))[osoba]) return;
        if (r->wymaga && !(this->*(r->wymaga))[osoba]) return;
        (this->*(r->flaga))[osoba] = true;
        StworzFormularz(osoba, cFormularz, std::nullopt, Rodzic(r->rodzic));
    } else {
        const int n = ++(this->*(r->licznik))[osoba];
        StworzFormularz(osoba, cFormularz, n, Rodzic(r->rodzic));
    }
}

// ---------------------------------------------------------------- detaching

std::vector<FormularzDane*> FormularzZestawienie::FormularzeOdlaczaneZ(std::optional<int> nKto,
                                                                       const std::string& cFormularz,
                                                                       std::optional<int> nZalacznikNr,
                                                                       const std::optional<std::string>& cZalacznikDo) {
    std::vector<FormularzDane*> w;
    FormularzDane* fd = ZnajdzFormularz(nKto, cFormularz, nZalacznikNr, cZalacznikDo);
    const Regula* r = ZnajdzRegule(cFormularz, cZalacznikDo);
    if (!fd || !r) return w;
    const std::optional<int> osoba = nKto ? nKto : fd->nSklada;
    if (!r->flagaZestawu && !OsobaPoprawna(osoba)) return w;
    w.push_back(fd);
    auto dolacz = [&w](FormularzDane* f) {
        if (std::find(w.begin(), w.end(), f) == w.end()) w.push_back(f);
    };

    // The attachments and the ORD-ZU of a return go with it: without their return they could be
    // neither found nor detached.
    const std::optional<int> posiadacz = UstalKtoSkladaDlaZalacznika(osoba, cFormularz);
    for (const auto& f : aFormularzDane)
        if (f.get() != fd && f->cZalacznikDo && *f->cZalacznikDo == cFormularz &&
            UstalKtoSkladaDlaZalacznika(f->nSklada, cFormularz) == posiadacz)
            dolacz(f.get());

    // The last PIT/B of a return takes that return's PIT/BR with it.
    if (cFormularz == "PITB") {
        bool zostajeInny = false;
        for (const auto& f : aFormularzDane)
            if (f.get() != fd && f->cFormularz == "PITB" && f->nSklada == fd->nSklada && f->cZalacznikDo == fd->cZalacznikDo)
                zostajeInny = true;
        if (!zostajeInny)
            for (const auto& f : aFormularzDane)
                if (f->cFormularz == "PITBR" && f->nSklada == osoba && f->cZalacznikDo == cZalacznikDo) dolacz(f.get());
    }
    // PIT-2K exists only beside PIT/D.
    if (cFormularz == "PITD" && lPit2K)
        if (FormularzDane* k = ZnajdzFormularz(std::nullopt, std::string("PIT2K"))) dolacz(k);
    return w;
}

void FormularzZestawienie::OdlaczFormularz(std::optional<int> nKto, const std::string& cFormularz,
                                           std::optional<int> nZalacznikNr,
                                           const std::optional<std::string>& cZalacznikDo) {
    const std::vector<FormularzDane*> plan = FormularzeOdlaczaneZ(nKto, cFormularz, nZalacznikNr, cZalacznikDo);
    if (plan.empty()) return;
    // The form asked for takes the flag or counter named by the arguments; each form going with
    // it takes its own.
    const std::optional<int> osoba = nKto ? nKto : plan.front()->nSklada;
    Odlacz(plan.front(), osoba, cFormularz, cZalacznikDo);
    for (size_t i = 1; i < plan.size(); ++i) Odlacz(plan[i], plan[i]->nSklada, plan[i]->cFormularz, plan[i]->cZalacznikDo);
}

void FormularzZestawienie::OdlaczFormularzWskazany(const FormularzDane& oFD) {
    // The identification is copied first: the form leaves the list during the call.
    const std::optional<int> nKto = oFD.nSklada;
    const std::string kod = oFD.cFormularz;
    const std::optional<int> nr = oFD.nZalacznikNr;
    const std::optional<std::string> rodzic = oFD.cZalacznikDo;
    OdlaczFormularz(nKto, kod, nr, rodzic);
}

void FormularzZestawienie::UsunZListy(FormularzDane* oFD) {
    auto it = std::find_if(aFormularzDane.begin(), aFormularzDane.end(), [oFD](const auto& f) { return f.get() == oFD; });
    if (it == aFormularzDane.end()) return;
    aOdlaczone_.push_back(std::move(*it));
    aFormularzDane.erase(it);
}

void FormularzZestawienie::Odlacz(FormularzDane* oFD, std::optional<int> nKto, const std::string& cFormularz,
                                  const std::optional<std::string>& cZalacznikDo) {
    const Regula* r = ZnajdzRegule(cFormularz, cZalacznikDo);
    if (!r) return;
    // Copies are renumbered by the form's own person, code and parent.
    const std::optional<int> osobaFormularza = oFD->nSklada;
    const std::string kod = oFD->cFormularz;
    const std::optional<std::string> rodzic = oFD->cZalacznikDo;
    UsunZListy(oFD);
    if (r->flagaZestawu) {
        this->*(r->flagaZestawu) = false;
        return;
    }
    if (!OsobaPoprawna(nKto)) return;
    if (r->flaga) {
        (this->*(r->flaga))[*nKto] = false;
        return;
    }
    int& licznik = (this->*(r->licznik))[*nKto];
    licznik = 0;
    for (const auto& f : aFormularzDane)
        if (f->nSklada == osobaFormularza && f->cFormularz == kod && f->cZalacznikDo.value_or("") == rodzic.value_or(""))
            f->nZalacznikNr = ++licznik;
}

FormularzZestawienie& FormularzZestawienie::UsunNiemozliweFormularze() {
    // Since 2021 a joint set may hold either spouse's own PIT-36L: joint filing is barred only by
    // linear-tax income actually earned, which the attach list's hint tells the user. Dropping it
    // here would lose a filled PIT-36L on the next reading of the set.
    return *this;
}
