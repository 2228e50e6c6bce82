#pragma once
// A window of the platform as the system sees it: an opaque handle. Inside platform/gui it is the
// QWidget itself (see UchwytOknaQt.h).

struct UchwytOkna;
