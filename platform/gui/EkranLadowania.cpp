/*
 * Keeps one splash screen for the whole process: it is drawn into a pixmap and shown at once, then
 * stays until it is closed. The visibility check reads the same pointer.
 */
#include "platform/gui/EkranLadowania.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <memory>

namespace {
std::unique_ptr<QSplashScreen> ekran;
}

void PokazEkranLadowania(const std::string& nazwaProgramu, const std::string& wersja) {
    // A second call while the screen is up does nothing, and without an application object no
    // widget may be made.
    if (ekran || !qApp) return;
    QPixmap obraz(420, 180);
    obraz.fill(QColor(245, 247, 250));
    {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRect(0, 0, 420, 8), QColor(0, 84, 147));
        p.setPen(QColor(0, 84, 147));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(34);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 30, 420, 60), Qt::AlignCenter, QString::fromStdString(nazwaProgramu));
        f.setPixelSize(14);
        f.setBold(false);
        p.setFont(f);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(0, 95, 420, 24), Qt::AlignCenter, QStringLiteral("Wersja ") + QString::fromStdString(wersja));
        p.drawText(QRect(0, 135, 420, 24), Qt::AlignCenter, QStringLiteral("Trwa uruchamianie programu…"));
    }
    // The painter's block has closed above, so painting has ended before the pixmap is handed to
    // the splash screen.
    ekran = std::make_unique<QSplashScreen>(obraz);
    ekran->show();
    // Lets the splash paint now, before start-up work blocks the event loop.
    QApplication::processEvents();
}

void ZamknijEkranLadowania() { ekran.reset(); }

bool EkranLadowaniaWidoczny() { return ekran != nullptr; }
