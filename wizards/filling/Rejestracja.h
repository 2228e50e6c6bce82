#pragma once
// The data-entry wizards as the ribbon and the form pages reach them by name: "KreatorDO",
// "KreatorUS", "KreatorOPP", "KreatorPit11", and "KreatorDS"(nStrona, nPole) for the rows of
// PIT/DS. bFokus gives the main window the focus after a wizard.

#include <functional>

void ZarejestrujKreatoryDanych(std::function<void()> bFokus = {});
