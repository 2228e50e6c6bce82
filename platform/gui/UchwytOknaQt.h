#pragma once
// For platform code only: the Qt side of a window handle.

#include "platform/gui/UchwytOkna.h"

class QWidget;

inline QWidget* WidgetOkna(UchwytOkna* u) { return reinterpret_cast<QWidget*>(u); }
inline UchwytOkna* UchwytWidgetu(QWidget* w) { return reinterpret_cast<UchwytOkna*>(w); }
