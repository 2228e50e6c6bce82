/*
 * Keeps the print state its callers share in globals and carries a job from choosing the output to
 * delivering it. WYBORDRUKARKI picks an UrzadzenieWydruku: the one kept for the printer, or the
 * single reused device for preview or for PDF. DRUKROZPOCZNIJ or DRUKARKAPOCZATEK clears that
 * device, DRUKARKAPOCZATEK and DRUKARKASTWORZNASTEPNASTRONE open sheets, and each sheet records
 * the drawing on its own PowierzchniaZapisu. DRUKARKAKONIEC replays the sheets into a PDF written
 * beside its target and renamed over it, or hands them to the print service. That service is the
 * Qt dialogs unless UstawUsluguDrukowania replaced it.
 */
#include "platform/print/Drukowanie.h"

#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

UrzadzenieWydruku* Drukarka = nullptr;
UrzadzenieWydruku* UrzadzenieDoPodgladu = nullptr;
PowierzchniaRysunku* oDruk = nullptr;
PowierzchniaRysunku* PrzestrzenDruku = nullptr;
// The job size in the callers' units. PRZYGOTUJPOLEWYDRUKU overwrites it and uses these same
// values in place of a size of zero or less.
double DrukarkaPX = 2110;
double DrukarkaPY = 2960;
bool DrukarkaMono = false;
bool DrukarkaZacieniowanie = true;
bool lDrukPDF = false;
std::string NazwaWydruku;
// When set, WYBORDRUKARKI asks nothing and writes PDF to this name, with .pdf put in place of any
// other extension.
std::optional<std::string> WymusWydrukDoPlikuPDF;
// Makes DRUKARKAPAPERSIZE report the whole paper as printable, and makes new sheets place the
// job's origin at the paper's corner.
bool IgnorujOgraniczeniaDrukarki = false;

std::unique_ptr<UslugaDrukowania> UtworzUsluguOkienkowaDrukowania();

namespace {

// Made on first use by UrzadzenieDrukarki and destroyed by ZapomnijDrukarke.
std::unique_ptr<UrzadzenieWydruku> urzadzenieDrukarki;
// One device per kind of output, kept for the program's life: a page may still name the device
// it printed on last.
std::unique_ptr<UrzadzenieWydruku> urzadzeniePodgladu, urzadzeniePdf;
// 1 is portrait and 2 landscape; any other value given is stored as 1.
int orientacjaPreferowana = 1;
std::string nazwaProponowana;
// Set once the dialog chose a printer. WYBORDRUKARKI with lBezPytania reuses that choice only
// while this flag holds.
bool wybranoDrukarke = false;

// A function-local static, so the slot is made on first use whatever the order of static
// initialisation.
std::unique_ptr<UslugaDrukowania>& Usluga() {
    static std::unique_ptr<UslugaDrukowania> u;
    return u;
}

UrzadzenieWydruku& UrzadzenieDrukarki() {
    if (!urzadzenieDrukarki) urzadzenieDrukarki = std::make_unique<UrzadzenieWydruku>(RodzajWyjscia::Drukarka);
    // Drukarka is set again on each call, since ZapomnijDrukarke nulls it.
    Drukarka = urzadzenieDrukarki.get();
    return *urzadzenieDrukarki;
}

// Reuses the one device of the given kind, drops what it recorded, and makes it the preview
// device.
UrzadzenieWydruku& NowePodgladu(RodzajWyjscia rodzaj) {
    auto& u = rodzaj == RodzajWyjscia::Pdf ? urzadzeniePdf : urzadzeniePodgladu;
    if (!u) u = std::make_unique<UrzadzenieWydruku>(rodzaj);
    u->Wyczysc();
    UrzadzenieDoPodgladu = u.get();
    return *u;
}

bool KonczySiePdf(const std::string& s) {
    if (s.size() < 4) return false;
    std::string k = s.substr(s.size() - 4);
    // Lowercases only the last four characters, so REPORT.PDF also counts.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k == ".pdf";
}

// A PDF file may be replaced; anything else that stands at the path may not.
void SprawdzCelPdf(const std::string& sciezka) {
    if (sciezka.empty()) throw BladWydruku("Nie podano nazwy pliku PDF.");
    std::error_code e;
    if (!std::filesystem::exists(sciezka, e)) return;
    if (!std::filesystem::is_regular_file(sciezka, e))
        throw BladWydruku("Pod nazwą " + sciezka + " jest już coś, co nie jest plikiem PDF.");
    // Only the first five bytes are read. A file that cannot be opened, or is shorter than that,
    // is refused as well.
    std::FILE* f = std::fopen(sciezka.c_str(), "rb");
    char naglowek[5] = {};
    size_t n = f ? std::fread(naglowek, 1, 5, f) : 0;
    if (f) std::fclose(f);
    if (n != 5 || std::string(naglowek, 5) != "%PDF-")
        throw BladWydruku("Plik " + sciezka + " nie jest plikiem PDF i nie zostanie zastąpiony wydrukiem.");
}

// Writes beside the target and renames over it only when the whole document is written, so a
// failed job leaves an earlier PDF whole.
void ZapiszPdf(const UrzadzenieWydruku& u) {
    const std::string& cel = u.wybor.cPlikPdf;
    SprawdzCelPdf(cel);
    // The document is written under the target's name with .tworzony appended.
    const std::string tymczasowy = cel + ".tworzony";
    auto usun = [&] {
        std::error_code e;
        std::filesystem::remove(tymczasowy, e);
    };
    try {
        auto pdf = PowierzchniaDruku::Pdf(tymczasowy, NazwaWydruku);
        u.OdtworzNa(*pdf);
        if (!pdf->Zakoncz()) throw BladWydruku("Nie można zapisać pliku " + cel + ".");
    } catch (...) {
        usun();
        throw;
    }
    std::error_code e;
    // This form of rename reports failure in e rather than by throwing.
    std::filesystem::rename(tymczasowy, cel, e);
    if (e) {
        usun();
        throw BladWydruku("Nie można zapisać pliku " + cel + ": " + e.message() + ".");
    }
}

} // namespace

// ---- the device ----

void UrzadzenieWydruku::NowyArkusz(double szerokosc, double wysokosc, double dx, double dy) {
    // The offsets are stored first, so that NaWidok below maps the current viewport with them.
    dx_ = dx;
    dy_ = dy;
    arkusze_.push_back({szerokosc, wysokosc, std::make_shared<PowierzchniaZapisu>()});
    PowierzchniaZapisu& z = *arkusze_.back().zapis;
    // The sheet starts in the state the drawing is in now.
    z.UstawRozmiarStrony(SzerokoscStrony(), WysokoscStrony());
    // NaWidok is called instead of z.UstawWidok so that the sheet's viewport gets the dx, dy
    // shift.
    NaWidok();
    z.UstawKolory(KolorPierwszy(), KolorTla());
    z.UstawCzcionke(AktualnaCzcionka());
}

void UrzadzenieWydruku::OdtworzNa(PowierzchniaDruku& cel) const {
    int n = 0;
    for (const Arkusz& a : arkusze_) {
        ++n;
        // Each sheet becomes a device page with its own paper size before its recording is
        // replayed onto it; errors count pages from 1.
        if (!cel.NowaStrona(a.szerokosc, a.wysokosc))
            throw BladWydruku("Urządzenie nie przyjęło strony " + std::to_string(n) + " wydruku.");
        a.zapis->Odtworz(cel);
    }
}

// State changes go to Biezacy and drawing to Rysowany. When either gives no recording, the call is
// dropped.
void UrzadzenieWydruku::NaKolory() {
    if (auto* z = Biezacy()) z->UstawKolory(KolorPierwszy(), KolorTla());
}
void UrzadzenieWydruku::NaLinie(double x1, double y1, double x2, double y2) {
    if (auto* z = Rysowany()) z->Linia(x1, y1, x2, y2);
}
void UrzadzenieWydruku::NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) {
    if (auto* z = Rysowany()) z->Prostokat(x1, y1, x2, y2, tryb);
}
void UrzadzenieWydruku::NaTekst(double x, double y, std::string_view tekst) {
    if (auto* z = Rysowany()) z->Tekst(x, y, tekst);
}
void UrzadzenieWydruku::NaCzcionke() {
    if (auto* z = Biezacy()) z->UstawCzcionke(AktualnaCzcionka());
}
void UrzadzenieWydruku::NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) {
    if (auto* z = Rysowany()) z->KopiujObraz(zrodlo, obszar, x, y);
}
void UrzadzenieWydruku::NaRozmiarStrony() {
    if (auto* z = Biezacy()) z->UstawRozmiarStrony(SzerokoscStrony(), WysokoscStrony());
}
void UrzadzenieWydruku::NaWidok() {
    // The job's units start at the printable area's corner; the sheet's at the paper's.
    ProstokatUrz w = Widok();
    // A viewport starting at (0, 0), with dx = 50 and dy = 60, starts at (50, 60) on the sheet.
    if (auto* z = Biezacy()) z->UstawWidok({w.x1 + dx_, w.y1 + dy_, w.x2 + dx_, w.y2 + dy_});
}

// ---- the service ----

std::unique_ptr<UslugaDrukowania> UstawUsluguDrukowania(std::unique_ptr<UslugaDrukowania> usluga) {
    // Returns the service it replaced, which the caller may set back later.
    auto poprzednia = std::move(Usluga());
    Usluga() = std::move(usluga);
    return poprzednia;
}

UslugaDrukowania& UslugaDruku() {
    // The Qt dialog service is made on first use when nothing was set.
    if (!Usluga()) Usluga() = UtworzUsluguOkienkowaDrukowania();
    return *Usluga();
}

// ---- operations ----

void DRUKARKAINIT() {
    UrzadzenieDrukarki();
    oDruk = nullptr;
    PrzestrzenDruku = nullptr;
}

void WCZYTAJOPCJEDRUKARKIOGOLNE(const std::function<std::optional<std::string>(const std::string&)>& czytaj) {
    auto logiczna = [&](const std::string& klucz, bool domyslna) {
        std::optional<std::string> t = czytaj ? czytaj(klucz) : std::nullopt;
        if (!t || t->empty()) return domyslna;
        // Only the first character counts: 1, T or Y in either case means true, and anything else
        // false. A missing or empty value keeps the current setting.
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>((*t)[0])));
        return c == '1' || c == 'T' || c == 'Y';
    };
    DrukarkaMono = logiczna("DrukarkaMono", DrukarkaMono);
    DrukarkaZacieniowanie = logiczna("DrukarkaZacieniowanie", DrukarkaZacieniowanie);
}

void ZRESETUJDOWYBORUDRUKARKI() {
    orientacjaPreferowana = 1;
    nazwaProponowana.clear();
}

void DRUKARKAUSTALORIENTACJEPREFEROWANA(int nOrientacja) { orientacjaPreferowana = nOrientacja == 2 ? 2 : 1; }

void PROPONOWANANAZWAWYDRUKU(const std::string& cNazwa) {
    nazwaProponowana = cNazwa;
    NazwaWydruku = cNazwa;
}

std::string PlikPdfZNazwy(const std::string& cNazwa) {
    // A name ending in .pdf in any case is kept. Otherwise the extension is replaced, so
    // raport.txt becomes raport.pdf and raport becomes raport.pdf.
    if (KonczySiePdf(cNazwa)) return cNazwa;
    std::filesystem::path p(cNazwa);
    p.replace_extension(".pdf");
    return p.string();
}

bool WYBORDRUKARKI(bool lBezPytania, bool lZPodgladem, bool lZZakresemStron) {
    // The forced PDF target is checked now, so a refusal is reported before any page is drawn.
    if (WymusWydrukDoPlikuPDF) {
        WyborWydruku w;
        w.rodzaj = RodzajWyjscia::Pdf;
        w.cPlikPdf = PlikPdfZNazwy(*WymusWydrukDoPlikuPDF);
        try {
            SprawdzCelPdf(w.cPlikPdf);
        } catch (const BladWydruku& e) {
            NIEPOWODZENIE(e.what());
            return false;
        }
        UrzadzenieWydruku& u = NowePodgladu(RodzajWyjscia::Pdf);
        u.wybor = w;
        oDruk = &u;
        lDrukPDF = true;
        return true;
    }
    UrzadzenieWydruku& drukarka = UrzadzenieDrukarki();
    // Skips the question only when a printer was chosen before; otherwise the dialog shows even
    // with lBezPytania.
    if (lBezPytania && wybranoDrukarke) {
        oDruk = &drukarka;
        lDrukPDF = false;
        return true;
    }
    std::optional<WyborWydruku> w =
        UslugaDruku().WybierzDrukarke(nazwaProponowana, orientacjaPreferowana == 1, lZPodgladem, lZZakresemStron);
    if (!w) return false;
    // A printer choice keeps the printer device. Preview and PDF get their kind's device, emptied.
    if (w->rodzaj == RodzajWyjscia::Drukarka) {
        drukarka.wybor = *w;
        wybranoDrukarke = true;
        oDruk = &drukarka;
        lDrukPDF = false;
        return true;
    }
    UrzadzenieWydruku& u = NowePodgladu(w->rodzaj);
    u.wybor = *w;
    oDruk = &u;
    lDrukPDF = w->rodzaj == RodzajWyjscia::Pdf;
    return true;
}

UrzadzenieWydruku* UrzadzenieZadania() {
    // The preview or PDF device serves the job only while oDruk names it. Every other case goes to
    // the printer device, which is made if missing.
    if (oDruk && oDruk == UrzadzenieDoPodgladu && !oDruk->JestDrukarka()) return UrzadzenieDoPodgladu;
    return &UrzadzenieDrukarki();
}

RozmiarPapieru DRUKARKAPAPERSIZE() {
    RozmiarPapieru p = UrzadzenieZadania()->wybor.aPapier;
    // Indices 2 to 5 hold the printable area's corners; here the area becomes the whole paper.
    if (IgnorujOgraniczeniaDrukarki) {
        p[2] = 0;
        p[3] = 0;
        p[4] = p[0];
        p[5] = p[1];
    }
    return p;
}

namespace {
ObszarWydruku obszarWydruku;
bool papierObrocony = false;

RozmiarPapieru Obrocony(const RozmiarPapieru& p) { return {p[1], p[0], p[3], p[2], p[5], p[4]}; }
} // namespace

void PRZYGOTUJPOLEWYDRUKU(const RozmiarPapieru& aPole, int nOrientacja, double nPX, double nPY, bool, bool, bool) {
    // Only a portrait size asked for in landscape is turned; a paper already wider than tall stays
    // as it is.
    papierObrocony = nOrientacja == 2 && aPole[0] < aPole[1];
    const RozmiarPapieru p = papierObrocony ? Obrocony(aPole) : aPole;
    nPX = nPX > 0 ? nPX : 2110;
    nPY = nPY > 0 ? nPY : 2960;
    // The job's units start at the printable area's corner.
    const double szer = p[4] - p[2], wys = p[5] - p[3];
    // Fits the job into the printable area and keeps its aspect: an area of 2000 x 2800 with a job
    // of 2110 x 2960 gives min(0.948, 0.946) = 0.946.
    const double skala = std::max(0.0, std::min(szer / nPX, wys / nPY));
    // The field hangs from the top of the area: its top edge is at wys and its height nPY * skala.
    obszarWydruku = {p, {0, wys - nPY * skala, nPX * skala, wys}};
    DrukarkaPX = nPX;
    DrukarkaPY = nPY;
}

ObszarWydruku ObszarPolaWydruku() { return obszarWydruku; }

void ZapomnijDrukarke() {
    // Pointers to the printer device are cleared before it is destroyed, so that none is left
    // dangling.
    if (PrzestrzenDruku == urzadzenieDrukarki.get()) PrzestrzenDruku = nullptr;
    if (oDruk == urzadzenieDrukarki.get()) oDruk = nullptr;
    urzadzenieDrukarki.reset();
    Drukarka = nullptr;
    wybranoDrukarke = false;
    oDruk = nullptr;
}

void DRUKROZPOCZNIJ() {
    UrzadzenieWydruku* u = UrzadzenieZadania();
    u->Wyczysc();
    lDrukPDF = u->JestPdf();
}

PowierzchniaRysunku* UtworzPrzestrzenDruku(UrzadzenieWydruku* u, double nSzer, double nWys) {
    u->UstawRozmiarStrony(nSzer, nWys);
    // A viewport equal to the page size makes the scale 1, so the job's units pass to the sheets
    // unchanged.
    u->UstawWidok({0, 0, nSzer, nWys});
    PrzestrzenDruku = u;
    return u;
}

namespace {
UrzadzenieWydruku* UrzadzenieZ(PowierzchniaRysunku* oPS) {
    // Only surfaces that are print devices, as UtworzPrzestrzenDruku returns, are accepted.
    auto* u = dynamic_cast<UrzadzenieWydruku*>(oPS);
    if (!u) throw BladWydruku("Powierzchnia wydruku nie należy do żadnego urządzenia.");
    return u;
}

// The area's corner as the paper has it, so sheets keep the printer's margins when asked to.
void NowyArkuszZadania(UrzadzenieWydruku* u) {
    // When PRZYGOTUJPOLEWYDRUKU turned the paper, sheets get the turned size and margins too.
    const RozmiarPapieru p = papierObrocony ? Obrocony(u->wybor.aPapier) : u->wybor.aPapier;
    double dx = IgnorujOgraniczeniaDrukarki ? 0 : p[2];
    double dy = IgnorujOgraniczeniaDrukarki ? 0 : p[3];
    u->NowyArkusz(p[0], p[1], dx, dy);
}
} // namespace

void DRUKARKAPOCZATEK(PowierzchniaRysunku* oPS) {
    UrzadzenieWydruku* u = UrzadzenieZ(oPS);
    u->Wyczysc();
    NowyArkuszZadania(u);
}

// Only checks that the surface is a print device.
void DRUKARKAWZNOW(PowierzchniaRysunku* oPS) { UrzadzenieZ(oPS); }

int DRUKARKANASTEPNASTRONA(PowierzchniaRysunku* oPS, int nStrona, bool) {
    const WyborWydruku& w = UrzadzenieZ(oPS)->wybor;
    // With no range, every page prints. With a range of 2 to 4, pages 1 and 5 give 0 and pages 2
    // to 4 give 1.
    if (w.nOdStrony <= 0 && w.nDoStrony <= 0) return 1;
    if (w.nOdStrony > 0 && nStrona < w.nOdStrony) return 0;
    if (w.nDoStrony > 0 && nStrona > w.nDoStrony) return 0;
    return 1;
}

void DRUKARKASTWORZNASTEPNASTRONE() {
    // Relies on PrzestrzenDruku, which UtworzPrzestrzenDruku sets.
    auto* u = dynamic_cast<UrzadzenieWydruku*>(PrzestrzenDruku);
    if (!u) throw BladWydruku("Nie rozpoczęto wydruku.");
    NowyArkuszZadania(u);
}

void DRUKARKAKONIEC(PowierzchniaRysunku* oPS) {
    UrzadzenieWydruku* u = UrzadzenieZ(oPS);
    // A job of which no page was printed sends nothing and writes no file.
    const auto& a = u->Arkusze();
    // A sheet counts only when its lZapisany is set.
    if (std::none_of(a.begin(), a.end(), [](const UrzadzenieWydruku::Arkusz& x) { return x.lZapisany; })) return;
    if (u->JestPdf())
        ZapiszPdf(*u);
    else
        UslugaDruku().Wyslij(u->wybor, NazwaWydruku, *u);
}

void DRUKZAKONCZ() {
    // Drops the recordings and forgets the surface; the device itself stays.
    if (auto* u = dynamic_cast<UrzadzenieWydruku*>(PrzestrzenDruku)) u->Wyczysc();
    PrzestrzenDruku = nullptr;
}

CzcionkaDrukarki DRUKARKAEXTFONT() { return {}; }

std::string ZLOTY(double n) {
    char bufor[64];
    // Values under half a grosz print as 0,00, so -0.004 does not show as -0,00.
    std::snprintf(bufor, sizeof bufor, "%.2f", std::fabs(n) < 0.005 ? 0.0 : n);
    std::string t = bufor;
    size_t kropka = t.find('.');
    t[kropka] = ',';
    size_t poczatek = t[0] == '-' ? 1 : 0;
    // Puts spaces between thousands, going left from the comma and stopping before any minus sign:
    // 1234567.5 gives 1 234 567,50 and -1234 gives -1 234,00.
    for (long i = static_cast<long>(kropka) - 3; i > static_cast<long>(poczatek); i -= 3) t.insert(static_cast<size_t>(i), " ");
    // Every amount ends with one space.
    return t + " ";
}
