/*
 * Implements drawing surfaces that share one interface. The PowierzchniaRysunku setters keep
 * colours, font, page size and view, then call a virtual hook. Three hook sets exist: a bottom-up
 * QImage back buffer, a printer or PDF device working in tenths of a millimetre, and a recorder
 * that stores primitives to replay later. Text is drawn and measured with one cached font per
 * family at a 2048-pixel reference size, scaled by the painter's transform, so widths stay
 * proportional to the font size on every device. Replaying a recording through Odtworz calls the
 * public setters and drawing methods again, so any surface can receive it.
 */
#include "platform/gui/Powierzchnia.h"
#include "platform/gui/PowierzchniaOknaQt.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <map>

namespace {

// Fonts are made once at a large reference size and scaled by the painter's transform, so the
// advance of a text is a linear function of its size on every device: no whole-pixel sizes, no
// hinting, no device resolution in the metrics.
constexpr double kWielkoscWzorcowa = 2048.0;
// The nominal character width of Arial per unit of its em (the average width its tables give);
// a font asked for width w is scaled horizontally so that this width becomes w.
constexpr double kSzerokoscNominalna = 904.0 / 2048.0;

// Common Windows family names map to the Liberation families, which share their metrics; any other
// name goes to Qt unchanged.
QString Rodzina(const std::string& rodzina) {
    QString r = QString::fromStdString(rodzina);
    if (r.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
    if (r.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
    if (r.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    return r;
}

struct FontWzorcowy {
    QFont font;
    QFontMetricsF miary;
    explicit FontWzorcowy(const QFont& f) : font(f), miary(f) {}
};

// Keeps one reference font per requested name, made on first use and kept for the process. A
// returned reference stays valid because entries are never removed.
const FontWzorcowy& Wzorzec(const std::string& rodzina) {
    static std::map<std::string, std::unique_ptr<FontWzorcowy>> fonty;
    auto it = fonty.find(rodzina);
    if (it != fonty.end()) return *it->second;
    QFont f(Rodzina(rodzina));
    f.setPixelSize(static_cast<int>(kWielkoscWzorcowa));
    f.setHintingPreference(QFont::PreferNoHinting);
    // Outline rendering and no hinting keep glyph advances proportional to the size, not snapped
    // to pixels.
    f.setStyleStrategy(QFont::ForceOutline);
    f.setKerning(true);
    return *fonty.emplace(rodzina, std::make_unique<FontWzorcowy>(f)).first->second;
}

QString TekstQt(std::string_view t) {
    QString q = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    // Carriage returns are dropped so "\r\n" text neither draws nor measures an extra glyph.
    q.remove(QChar(13));
    return q;
}

// Horizontal and vertical scale of the reference font for a font of the callers' units.
void SkaleCzcionki(const Czcionka& c, double& sx, double& sy) {
    // The reference font is scaled to the requested height. For a height of 102.4, sy = 102.4 /
    // 2048 = 0.05. A width of 45.2 gives sx = 45.2 / 904 = 0.05; a width of 0 or less keeps the
    // natural proportions (sx = sy).
    sy = c.wysokosc / kWielkoscWzorcowa;
    sx = c.szerokosc > 0 ? c.szerokosc / (kSzerokoscNominalna * kWielkoscWzorcowa) : sy;
}

// Alpha is forced to opaque, since Kolor holds only RGB.
QColor KolorQt(Kolor k) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | k.Rgb())); }

// The painting of the two devices that have a QPainter. (qx, qy) are Qt's device coordinates;
// kx, ky the device pixels per surface unit.
void MalujTekst(QPainter& p, const Czcionka& c, double qx, double qy, double kx, double ky, QColor kolor,
                std::string_view tekst) {
    // A zero or negative height, or text that is empty after removing CRs, draws nothing.
    if (c.wysokosc <= 0) return;
    QString q = TekstQt(tekst);
    if (q.isEmpty()) return;
    double sx, sy;
    SkaleCzcionki(c, sx, sy);
    // The transform is saved and restored so the text scale does not leak into later lines and
    // rectangles.
    p.save();
    p.translate(qx, qy);
    p.scale(sx * kx, sy * ky);
    p.setFont(Wzorzec(c.rodzina).font);
    p.setPen(kolor);
    p.setBackgroundMode(Qt::TransparentMode);
    // The point is the baseline's left end, so (qx, qy) places the baseline, not the top of the
    // text.
    p.drawText(QPointF(0, 0), q);
    p.restore();
}

void MalujProstokat(QPainter& p, QRectF r, QColor kolor, double gruboscLinii, TrybProstokata tryb) {
    // Any mode except Obrys fills and any mode except Wypelnienie outlines; a third mode does
    // both, fill first.
    if (tryb != TrybProstokata::Obrys) p.fillRect(r, kolor);
    if (tryb != TrybProstokata::Wypelnienie) {
        p.setPen(QPen(kolor, gruboscLinii));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

} // namespace

uint32_t Kolor::Rgb() const {
    // A colour built as RGB returns its value directly; otherwise the value is a palette index.
    if (rgb_) return static_cast<uint32_t>(wartosc_);
    static const uint32_t paleta[16] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
                                        0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xC0C0C0};
    // -2 and -1 are special values (white and black); indices 0 to 15 read the table; anything
    // else is black.
    if (wartosc_ == -2) return 0xFFFFFF;
    if (wartosc_ == -1) return 0x000000;
    if (wartosc_ >= 0 && wartosc_ < 16) return paleta[wartosc_];
    return 0x000000;
}

double TekstSzerokosc(const Czcionka& c, std::string_view tekst) {
    // A zero height or empty text measures 0 without touching the font cache.
    if (c.wysokosc <= 0 || tekst.empty()) return 0;
    double sx, sy;
    SkaleCzcionki(c, sx, sy);
    // Fitting a text tries one width after another on the same text: keep its last advance.
    static std::string ostatniaRodzina, ostatniTekst;
    static double ostatniePrzesuniecie = 0;
    if (tekst != ostatniTekst || c.rodzina != ostatniaRodzina) {
        ostatniePrzesuniecie = Wzorzec(c.rodzina).miary.horizontalAdvance(TekstQt(tekst));
        ostatniTekst.assign(tekst);
        ostatniaRodzina = c.rodzina;
    }
    // For example, a reference advance of 9040 with sx = 0.05 gives 452 units.
    return ostatniePrzesuniecie * sx;
}

std::string RodzinaRzeczywista(const std::string& rodzina) {
    // The family Qt actually matched, which may differ from both the requested and the mapped
    // name.
    return QFontInfo(Wzorzec(rodzina).font).family().toStdString();
}

// ---- the interface ----

void PowierzchniaRysunku::UstawKolory(Kolor pierwszy, Kolor tlo) {
    // Each setter stores its value before the hook, so the hook reads the new state through the
    // accessors.
    pierwszy_ = pierwszy;
    tlo_ = tlo;
    NaKolory();
}

void PowierzchniaRysunku::Linia(double x1, double y1, double x2, double y2) { NaLinie(x1, y1, x2, y2); }

void PowierzchniaRysunku::Prostokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) {
    NaProstokat(x1, y1, x2, y2, tryb);
}

void PowierzchniaRysunku::Tekst(double x, double y, std::string_view tekst) { NaTekst(x, y, tekst); }

void PowierzchniaRysunku::UstawCzcionke(const Czcionka& czcionka) {
    czcionka_ = czcionka;
    NaCzcionke();
}

void PowierzchniaRysunku::KopiujObraz(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) {
    NaKopie(zrodlo, obszar, x, y);
}

void PowierzchniaRysunku::UstawRozmiarStrony(double szerokosc, double wysokosc) {
    stronaSzer_ = szerokosc;
    stronaWys_ = wysokosc;
    NaRozmiarStrony();
}

void PowierzchniaRysunku::UstawWidok(ProstokatUrz widok) {
    widok_ = widok;
    NaWidok();
}

double PowierzchniaRysunku::SkalaX() const {
    double w = widok_.x2 - widok_.x1;
    // Surface units per page unit horizontally: a view 4200 wide over a page 2100 wide gives 2. It
    // stays 1.0 until both a page and a positive view width are set.
    return stronaSzer_ > 0 && w > 0 ? w / stronaSzer_ : 1.0;
}

double PowierzchniaRysunku::SkalaY() const {
    double h = widok_.y2 - widok_.y1;
    return stronaWys_ > 0 && h > 0 ? h / stronaWys_ : 1.0;
}

// ---- back buffer ----

struct PowierzchniaObrazu::Stan {
    QImage obraz;
    // Opened on first draw and closed before the image is read or replaced.
    std::unique_ptr<QPainter> malarz;

    // Text is antialiased but lines and rectangles are not, keeping one-pixel rules sharp in the
    // buffer.
    QPainter& Malarz() {
        if (!malarz) {
            malarz = std::make_unique<QPainter>(&obraz);
            malarz->setRenderHint(QPainter::TextAntialiasing, true);
            malarz->setRenderHint(QPainter::Antialiasing, false);
        }
        return *malarz;
    }
    // The bitmap is read only with no painter open on it.
    void Zamknij() { malarz.reset(); }
};

PowierzchniaObrazu::PowierzchniaObrazu(int szerokosc, int wysokosc) : s_(std::make_unique<Stan>()) {
    ZmienRozmiar(szerokosc, wysokosc);
}

PowierzchniaObrazu::~PowierzchniaObrazu() = default;

int PowierzchniaObrazu::Szerokosc() const { return s_->obraz.width(); }
int PowierzchniaObrazu::Wysokosc() const { return s_->obraz.height(); }

void PowierzchniaObrazu::ZmienRozmiar(int szerokosc, int wysokosc) {
    // The painter must be ended before its image is replaced.
    s_->Zamknij();
    // At least 1×1, since Qt cannot paint on an empty image; new buffers start white.
    s_->obraz = QImage(std::max(1, szerokosc), std::max(1, wysokosc), QImage::Format_RGB32);
    s_->obraz.fill(Qt::white);
}

void PowierzchniaObrazu::Wyczysc(Kolor kolor) {
    s_->Zamknij();
    s_->obraz.fill(KolorQt(kolor));
}

uint32_t PowierzchniaObrazu::Piksel(int x, int y) const {
    s_->Zamknij();
    // Rows count up from the bottom: in a 100-high buffer, y = 0 is Qt row 99. Points outside give
    // 0.
    int wiersz = s_->obraz.height() - 1 - y;
    if (x < 0 || x >= s_->obraz.width() || wiersz < 0 || wiersz >= s_->obraz.height()) return 0;
    // Alpha is masked off, so the result compares with Kolor::Rgb values.
    return s_->obraz.pixel(x, wiersz) & 0xFFFFFFu;
}

bool PowierzchniaObrazu::ZapiszPng(const std::string& sciezka) const {
    s_->Zamknij();
    return s_->obraz.save(QString::fromStdString(sciezka), "PNG");
}

// Closing the painter first means the returned image holds every drawn primitive.
const QImage& PowierzchniaObrazu::Obraz() const {
    s_->Zamknij();
    return s_->obraz;
}

void PowierzchniaObrazu::NaLinie(double x1, double y1, double x2, double y2) {
    QPainter& p = s_->Malarz();
    const double h = s_->obraz.height();
    p.setPen(QPen(KolorQt(KolorPierwszy()), 1.0));
    // The y flip makes surface y count up from the bottom edge, as in Piksel.
    p.drawLine(QPointF(MapujX(x1), h - MapujY(y1)), QPointF(MapujX(x2), h - MapujY(y2)));
}

void PowierzchniaObrazu::NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) {
    const double h = s_->obraz.height();
    QRectF r(QPointF(MapujX(x1), h - MapujY(y1)), QPointF(MapujX(x2), h - MapujY(y2)));
    // normalized() makes the rectangle right for corners given in any order.
    MalujProstokat(s_->Malarz(), r.normalized(), KolorQt(KolorPierwszy()), 1.0, tryb);
}

void PowierzchniaObrazu::NaTekst(double x, double y, std::string_view tekst) {
    MalujTekst(s_->Malarz(), AktualnaCzcionka(), MapujX(x), s_->obraz.height() - MapujY(y), SkalaX(), SkalaY(),
               KolorQt(KolorPierwszy()), tekst);
}

// The source rectangle in Qt's rows, clipped to the bitmap.
QRect ObszarZrodla(const QImage& obraz, ProstokatUrz o) {
    // Converts a bottom-up area to Qt rows. In a 100-high image, x 10..30 and y 20..50 give rows
    // 50..79 and columns 10..29, a 20×30 rect; whatever lies outside the image is cut off.
    int x1 = static_cast<int>(std::min(o.x1, o.x2)), x2 = static_cast<int>(std::max(o.x1, o.x2));
    int y1 = static_cast<int>(std::min(o.y1, o.y2)), y2 = static_cast<int>(std::max(o.y1, o.y2));
    QRect r(QPoint(x1, obraz.height() - y2), QPoint(x2 - 1, obraz.height() - y1 - 1));
    return r.intersected(obraz.rect());
}

void PowierzchniaObrazu::NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) {
    // Copying a buffer onto itself is skipped, since its image would be read while its own painter
    // is open.
    if (&zrodlo == this) return;
    const QImage& obraz = zrodlo.Obraz();
    QRect r = ObszarZrodla(obraz, obszar);
    if (r.isEmpty()) return;
    const double h = s_->obraz.height();
    // Subtracting the height makes (x, y) the lower-left corner of the copy.
    s_->Malarz().drawImage(QPointF(MapujX(x), h - MapujY(y) - r.height()), obraz, r);
}

// ---- printer and PDF ----

struct PowierzchniaDruku::Stan {
    QPagedPaintDevice* urzadzenie = nullptr;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> drukarka;
    QPainter malarz;
    bool rozpoczeta = false;
    bool zepsuta = false;
    // Paper size in tenths of a millimetre, A4 until the first page sets it.
    double szerPapieru = 2100, wysPapieru = 2970;
    // Device pixels per 0.1 mm.
    double kx = 1, ky = 1;

    // Converts tenths of a millimetre, measured up from the paper's bottom, into device pixels
    // measured down from the top.
    QPointF Punkt(double x, double y) const { return QPointF(x * kx, (wysPapieru - y) * ky); }
};

std::unique_ptr<PowierzchniaDruku> PowierzchniaDruku::Pdf(const std::string& sciezka, const std::string& tytul) {
    auto pdf = std::make_unique<QPdfWriter>(QString::fromStdString(sciezka));
    // At 1200 dpi, one tenth of a millimetre is about 4.72 device pixels.
    pdf->setResolution(1200);
    pdf->setCreator(QStringLiteral("Fiskano 2024"));
    if (!tytul.empty()) pdf->setTitle(QString::fromStdString(tytul));
    // The surface keeps only a raw pointer to the device; the state's unique_ptr then owns the
    // device, so it lives as long as the surface.
    auto w = std::make_unique<PowierzchniaDruku>(pdf.get());
    w->s_->pdf = std::move(pdf);
    return w;
}

std::unique_ptr<PowierzchniaDruku> PowierzchniaDruku::Drukarka(const std::string& nazwa, const std::string& tytul) {
    auto d = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!nazwa.empty()) d->setPrinterName(QString::fromStdString(nazwa));
    d->setFullPage(true);
    if (!tytul.empty()) d->setDocName(QString::fromStdString(tytul));
    auto w = std::make_unique<PowierzchniaDruku>(d.get());
    w->s_->drukarka = std::move(d);
    return w;
}

PowierzchniaDruku::PowierzchniaDruku(QPagedPaintDevice* urzadzenie) : s_(std::make_unique<Stan>()) {
    s_->urzadzenie = urzadzenie;
    if (auto* d = dynamic_cast<QPrinter*>(urzadzenie)) d->setFullPage(true);
}

// Ends a page sequence left open, so the device is not destroyed with an active painter.
PowierzchniaDruku::~PowierzchniaDruku() {
    if (s_->malarz.isActive()) s_->malarz.end();
}

bool PowierzchniaDruku::NowaStrona(double szerokosc, double wysokosc) {
    // After a failed begin the surface stays broken, and every later page is refused.
    if (s_->zepsuta || !s_->urzadzenie || szerokosc <= 0 || wysokosc <= 0) return false;
    const bool pozioma = szerokosc > wysokosc;
    // QPageSize takes the short side first; the orientation carries landscape. A 2970×2100 page
    // becomes 210×297 mm landscape.
    QPageSize rozmiar(QSizeF(std::min(szerokosc, wysokosc) / 10.0, std::max(szerokosc, wysokosc) / 10.0),
                      QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    QPageLayout uklad(rozmiar, pozioma ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                      QPageLayout::Millimeter);
    if (!s_->urzadzenie->setPageLayout(uklad)) {
        // A printer may insist on its margins; the paper size and orientation still count.
        s_->urzadzenie->setPageSize(rozmiar);
        s_->urzadzenie->setPageOrientation(uklad.orientation());
    }
    // The first page starts the painter; each later one asks the device for a new page.
    if (!s_->rozpoczeta) {
        if (!s_->malarz.begin(s_->urzadzenie)) {
            s_->zepsuta = true;
            return false;
        }
        s_->rozpoczeta = true;
    } else if (!s_->urzadzenie->newPage()) {
        return false;
    }
    // The size is read back from the device, since the layout actually used may differ from the
    // one requested.
    QSizeF papier = s_->urzadzenie->pageLayout().fullRect(QPageLayout::Millimeter).size();
    s_->szerPapieru = papier.width() * 10.0;
    s_->wysPapieru = papier.height() * 10.0;
    // Device dots per tenth of a millimetre: 254 tenths make an inch.
    s_->kx = s_->urzadzenie->logicalDpiX() / 254.0;
    s_->ky = s_->urzadzenie->logicalDpiY() / 254.0;
    s_->malarz.setRenderHint(QPainter::Antialiasing, true);
    s_->malarz.setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

bool PowierzchniaDruku::Zakoncz() {
    if (!s_->rozpoczeta) return false;
    s_->rozpoczeta = false;
    // Clears the started flag before ending, so drawing calls made afterwards are ignored.
    return s_->malarz.end();
}

bool PowierzchniaDruku::JestPdf() const { return s_->pdf != nullptr; }
bool PowierzchniaDruku::StronaRozpoczeta() const { return s_->rozpoczeta; }
double PowierzchniaDruku::SzerokoscPapieru() const { return s_->szerPapieru; }
double PowierzchniaDruku::WysokoscPapieru() const { return s_->wysPapieru; }

ProstokatUrz PowierzchniaDruku::ObszarDrukowania() const {
    if (auto* d = dynamic_cast<QPrinter*>(s_->urzadzenie)) {
        QRectF r = d->pageRect(QPrinter::Millimeter);
        // A printer's printable area is given in tenths of a millimetre, flipped to count up from
        // the bottom; other devices return the whole sheet.
        return {r.left() * 10.0, s_->wysPapieru - r.bottom() * 10.0, r.right() * 10.0, s_->wysPapieru - r.top() * 10.0};
    }
    return {0, 0, s_->szerPapieru, s_->wysPapieru};
}

void PowierzchniaDruku::NaLinie(double x1, double y1, double x2, double y2) {
    if (!s_->rozpoczeta) return;
    // The pen is one tenth of a millimetre wide.
    s_->malarz.setPen(QPen(KolorQt(KolorPierwszy()), s_->kx));
    s_->malarz.drawLine(s_->Punkt(MapujX(x1), MapujY(y1)), s_->Punkt(MapujX(x2), MapujY(y2)));
}

void PowierzchniaDruku::NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) {
    if (!s_->rozpoczeta) return;
    QRectF r(s_->Punkt(MapujX(x1), MapujY(y1)), s_->Punkt(MapujX(x2), MapujY(y2)));
    MalujProstokat(s_->malarz, r.normalized(), KolorQt(KolorPierwszy()), s_->kx, tryb);
}

void PowierzchniaDruku::NaTekst(double x, double y, std::string_view tekst) {
    if (!s_->rozpoczeta) return;
    QPointF p = s_->Punkt(MapujX(x), MapujY(y));
    // The view scale is multiplied by dots per tenth of a millimetre, so text keeps the same size
    // on paper at any resolution.
    MalujTekst(s_->malarz, AktualnaCzcionka(), p.x(), p.y(), SkalaX() * s_->kx, SkalaY() * s_->ky,
               KolorQt(KolorPierwszy()), tekst);
}

void PowierzchniaDruku::NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) {
    if (!s_->rozpoczeta) return;
    const QImage& obraz = zrodlo.Obraz();
    QRect r = ObszarZrodla(obraz, obszar);
    if (r.isEmpty()) return;
    // Adding the height turns the lower-left anchor into the top-left corner. Each source pixel is
    // drawn one tenth of a millimetre wide.
    QPointF lg = s_->Punkt(MapujX(x), MapujY(y) + r.height());
    s_->malarz.drawImage(QRectF(lg, QSizeF(r.width() * s_->kx, r.height() * s_->ky)), obraz, r);
}

// ---- recording ----

Prymityw PowierzchniaZapisu::Nowy(Prymityw::Rodzaj rodzaj) const {
    // Each primitive takes a snapshot of the current colours and font, so a filter such as Tylko
    // still knows how an item was drawn.
    Prymityw p;
    p.rodzaj = rodzaj;
    p.pierwszy = KolorPierwszy();
    p.tlo = KolorTla();
    p.czcionka = AktualnaCzcionka();
    return p;
}

void PowierzchniaZapisu::NaKolory() { lista_.push_back(Nowy(Prymityw::Rodzaj::Kolory)); }

void PowierzchniaZapisu::NaLinie(double x1, double y1, double x2, double y2) {
    Prymityw p = Nowy(Prymityw::Rodzaj::Linia);
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    lista_.push_back(std::move(p));
}

void PowierzchniaZapisu::NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) {
    Prymityw p = Nowy(Prymityw::Rodzaj::Prostokat);
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.tryb = tryb;
    lista_.push_back(std::move(p));
}

void PowierzchniaZapisu::NaTekst(double x, double y, std::string_view tekst) {
    Prymityw p = Nowy(Prymityw::Rodzaj::Tekst);
    p.x = x, p.y = y;
    p.tekst = std::string(tekst);
    // The extent box runs from x to x + SzerokoscTekstu(tekst), so recorded text can be located
    // without measuring again.
    p.x1 = x, p.y1 = y, p.x2 = x + SzerokoscTekstu(tekst), p.y2 = y;
    lista_.push_back(std::move(p));
}

void PowierzchniaZapisu::NaCzcionke() { lista_.push_back(Nowy(Prymityw::Rodzaj::Czcionka)); }

void PowierzchniaZapisu::NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) {
    const QImage& obraz = zrodlo.Obraz();
    QRect r = ObszarZrodla(obraz, obszar);
    Prymityw p = Nowy(Prymityw::Rodzaj::Kopia);
    // The requested area is kept as given, while the stored image holds only the clipped pixels.
    p.x1 = obszar.x1, p.y1 = obszar.y1, p.x2 = obszar.x2, p.y2 = obszar.y2;
    p.x = x, p.y = y;
    // The pixels as they are now: the buffer will have changed by the time a preview replays it.
    p.obraz = std::make_shared<const QImage>(r.isEmpty() ? QImage() : obraz.copy(r));
    lista_.push_back(std::move(p));
}

void PowierzchniaZapisu::NaRozmiarStrony() {
    Prymityw p = Nowy(Prymityw::Rodzaj::RozmiarStrony);
    // The page size is taken from the accessors after UstawRozmiarStrony has stored it.
    p.x2 = SzerokoscStrony(), p.y2 = WysokoscStrony();
    lista_.push_back(std::move(p));
}

void PowierzchniaZapisu::NaWidok() {
    Prymityw p = Nowy(Prymityw::Rodzaj::Widok);
    ProstokatUrz w = Widok();
    p.x1 = w.x1, p.y1 = w.y1, p.x2 = w.x2, p.y2 = w.y2;
    lista_.push_back(std::move(p));
}

// Replays in recorded order through the public setters, so the target's own state and hooks follow
// the same sequence as the original drawing.
void PowierzchniaZapisu::Odtworz(PowierzchniaRysunku& cel) const {
    for (const Prymityw& p : lista_) {
        switch (p.rodzaj) {
        case Prymityw::Rodzaj::Kolory: cel.UstawKolory(p.pierwszy, p.tlo); break;
        case Prymityw::Rodzaj::Linia: cel.Linia(p.x1, p.y1, p.x2, p.y2); break;
        case Prymityw::Rodzaj::Prostokat: cel.Prostokat(p.x1, p.y1, p.x2, p.y2, p.tryb); break;
        case Prymityw::Rodzaj::Tekst: cel.Tekst(p.x, p.y, p.tekst); break;
        case Prymityw::Rodzaj::Czcionka: cel.UstawCzcionke(p.czcionka); break;
        case Prymityw::Rodzaj::RozmiarStrony: cel.UstawRozmiarStrony(p.x2, p.y2); break;
        case Prymityw::Rodzaj::Widok: cel.UstawWidok({p.x1, p.y1, p.x2, p.y2}); break;
        case Prymityw::Rodzaj::Kopia:
            if (p.obraz && !p.obraz->isNull()) {
                PowierzchniaObrazu kopia(p.obraz->width(), p.obraz->height());
                // The recorded pixels replace the fresh white buffer, which is then copied whole
                // with its lower-left corner at the recorded point.
                kopia.s_->obraz = *p.obraz;
                cel.KopiujObraz(kopia, {0, 0, double(p.obraz->width()), double(p.obraz->height())}, p.x, p.y);
            }
            break;
        }
    }
}

// Returns copies of the primitives of one kind, in recorded order.
std::vector<Prymityw> PowierzchniaZapisu::Tylko(Prymityw::Rodzaj rodzaj) const {
    std::vector<Prymityw> w;
    for (const Prymityw& p : lista_)
        if (p.rodzaj == rodzaj) w.push_back(p);
    return w;
}

// The texts of the Tekst primitives, in the order they were drawn.
std::vector<std::string> PowierzchniaZapisu::Teksty() const {
    std::vector<std::string> w;
    for (const Prymityw& p : lista_)
        if (p.rodzaj == Prymityw::Rodzaj::Tekst) w.push_back(p.tekst);
    return w;
}
