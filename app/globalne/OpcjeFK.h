#pragma once
// The program's options: the core library's options and the payroll rules.

#include "platform/core/OpcjeRdzenia.h"
#include "platform/runtime/Wartosc.h"

class OpcjeFK : public OpcjeRdzenia {
public:
    static void INITCLASS() { OpcjeRdzenia::initClass(); }
    OpcjeFK& Init() override;
    // Asks the payroll rules to refresh themselves; nothing when there are none.
    void uaktualnijZasadyPlacy();

    // The payroll rules object, made by the payroll library's registered class; nil without it.
    Wartosc oZasadyPlacy;
};
