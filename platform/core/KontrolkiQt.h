#pragma once
// For platform code only: the Qt side of a control.

#include "platform/core/Kontrolki.h"

#include <QWidget>

inline QWidget* WidgetKontrolki(UchwytOkna* u) { return reinterpret_cast<QWidget*>(u); }
inline UchwytOkna* UchwytWidgetu(QWidget* w) { return reinterpret_cast<UchwytOkna*>(w); }
inline QWidget* WidgetKontrolki(const Kontrolka& k) { return WidgetKontrolki(k.Uchwyt()); }
QColor KolorQt(const KolorTla& k);
