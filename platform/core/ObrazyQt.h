#pragma once
// For platform code only: the Qt side of a picture.

#include "platform/core/Obrazy.h"

#include <QPixmap>

struct BITMAPA::Dane {
    QPixmap pixmapa; // with its device pixel ratio set
};

QPixmap PixmapaBitmapy(const BITMAPA& b);
