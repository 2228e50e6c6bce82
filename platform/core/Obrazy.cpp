/*
 * Loads numbered PNG pictures from a Qt resource built into the library, from the folder of the
 * chosen set. On dense screens or for scaled requests it uses the double-size file when one
 * exists. The constructor resizes the picture to its logical size times the screen's pixel ratio
 * and stores it in a shared Dane. Copies of a BITMAPA share that Dane until transparentClr gives
 * one of them its own.
 */
#include "platform/core/ObrazyQt.h"

#include "platform/core/DpiSkala.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>

// The resource lives in this static library; nothing else would pull it into the program.
static void ZaladujZasoby() {
    // A function-local static makes Q_INIT_RESOURCE run once, on the first call.
    static const bool raz = [] {
        Q_INIT_RESOURCE(obrazy);
        return true;
    }();
    (void)raz;
}

namespace {
QString Sciezka(int n, const char* zbior, bool podwojna) {
    ZaladujZasoby();
    return QStringLiteral(":/obrazy/%1/%2%3.png").arg(QLatin1String(zbior)).arg(n).arg(podwojna ? "@2x" : "");
}

const char* Zbior(int n, ZbiorObrazow z) {
    switch (z) {
    case ZbiorObrazow::Program: return "program";
    case ZbiorObrazow::Rdzen: return "rdzen";
    case ZbiorObrazow::Drzewo: return "drzewo";
    // Decided for each number by whether the program's plain file exists, so a missing program
    // picture falls back to the core set.
    case ZbiorObrazow::ProgramLubRdzen: return QFile::exists(Sciezka(n, "program", false)) ? "program" : "rdzen";
    }
    // Reached only for a value outside the enum.
    return "rdzen";
}

double WspolczynnikEkranu() {
    QScreen* s = QGuiApplication::primaryScreen();
    // 1.0 when there is no primary screen.
    return s ? s->devicePixelRatio() : 1.0;
}
} // namespace

BITMAPA::BITMAPA(int nNumer, std::optional<double> xSkala, ZbiorObrazow zbior) : numer_(nNumer) {
    const char* z = Zbior(nNumer, zbior);
    QImage wzor(Sciezka(nNumer, z, false));
    // A missing picture leaves dane_ null, so valid() is false and rozmiar() is empty.
    if (wzor.isNull()) return;
    double skala = xSkala.value_or(1.0);
    // A zero or negative factor is treated as no scaling.
    if (skala <= 0) skala = 1.0;
    // Draw from the double-size picture where the screen or the scale asks for more pixels.
    double gestosc = skala * WspolczynnikEkranu();
    QImage zrodlo = wzor;
    double zrodlaNaPiksel = 1.0;
    // The small margin keeps a density of exactly 1 from choosing the @2x file. With no @2x file,
    // the plain picture is scaled up instead.
    if (gestosc > 1.01) {
        QImage duzy(Sciezka(nNumer, z, true));
        if (!duzy.isNull()) {
            zrodlo = duzy;
            zrodlaNaPiksel = 2.0;
        }
    }
    // The logical size always comes from the plain picture, even when the @2x file is the source.
    // Example: 40x20 at 0.75 on a screen with ratio 2 is 30x15 logical and 60x30 physical.
    QSize logiczny(static_cast<int>(std::lround(wzor.width() * skala)),
                   static_cast<int>(std::lround(wzor.height() * skala)));
    QSize fizyczny(static_cast<int>(std::lround(logiczny.width() * WspolczynnikEkranu())),
                   static_cast<int>(std::lround(logiczny.height() * WspolczynnikEkranu())));
    QImage gotowy = zrodlo;
    if (zrodlo.size() != fizyczny) {
        gotowy = zrodlo.scaled(fizyczny, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Set only when a resize was needed and either the factor is not 1 or the source density
        // differs from the screen's ratio.
        SoftwareScaled = std::abs(skala - 1.0) > 1e-9 || std::abs(zrodlaNaPiksel - WspolczynnikEkranu()) > 1e-9;
    }
    dane_ = std::make_shared<Dane>();
    dane_->pixmapa = QPixmap::fromImage(gotowy);
    // With the ratio set, Qt draws the pixmap at its logical size.
    dane_->pixmapa.setDevicePixelRatio(WspolczynnikEkranu());
}

std::optional<double> BITMAPA::Skaluj() { return DPISCALE().nScale; }

RozmiarOkna BITMAPA::rozmiar() const {
    if (!dane_) return {};
    // Physical size divided by the ratio gives the logical size, rounded to whole pixels.
    QSizeF s = dane_->pixmapa.deviceIndependentSize();
    return {static_cast<int>(std::lround(s.width())), static_cast<int>(std::lround(s.height()))};
}

void BITMAPA::transparentClr(int r, int g, int b) {
    if (!dane_) return;
    // A copy, so other holders of this picture keep theirs.
    auto nowe = std::make_shared<Dane>();
    // ARGB32 gives every pixel an alpha byte that can be cleared.
    QImage obraz = dane_->pixmapa.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb klucz = qRgb(r, g, b);
    for (int y = 0; y < obraz.height(); ++y) {
        auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
            if ((wiersz[x] & 0xFFFFFF) == (klucz & 0xFFFFFF)) wiersz[x] = 0;
    }
    nowe->pixmapa = QPixmap::fromImage(obraz);
    nowe->pixmapa.setDevicePixelRatio(dane_->pixmapa.devicePixelRatio());
    dane_ = std::move(nowe);
}

// A null QPixmap for a picture that did not load.
QPixmap PixmapaBitmapy(const BITMAPA& b) { return b.dane() ? b.dane()->pixmapa : QPixmap(); }

bool ObrazIstnieje(int nNumer, ZbiorObrazow zbior) {
    // Checks only the plain file, not the @2x one.
    return QFile::exists(Sciezka(nNumer, Zbior(nNumer, zbior), false));
}
