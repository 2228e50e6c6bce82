#pragma once
// For platform code only: the runtime's key code of a Qt key event (the codes of PetlaZdarzen.h);
// 0 for a lone modifier.

class QKeyEvent;

int KodKlawiszaZdarzenia(const QKeyEvent& e);
