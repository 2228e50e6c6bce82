#pragma once
// The program's part of the top-level event loop: its keys, the wheel, the focus of the main
// window and posted callbacks, before the event reaches its window.

#include "platform/gui/PetlaZdarzen.h"

void ObsluzZdarzenieGlowne(const ZdarzeniePetli& z);
