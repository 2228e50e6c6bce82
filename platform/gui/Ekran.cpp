/*
 * Returns the primary screen's usable width, or 1280 when there is no application or screen.
 */
#include "platform/gui/Ekran.h"

#include <QGuiApplication>
#include <QScreen>

int SzerokoscPulpitu() {
    if (!QGuiApplication::instance()) return 1280;
    QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry().width() : 1280;
}
