#pragma once
// The display: the desktop's size. Its DPI scale is DPISCALE of the core library
// (platform/core/DpiSkala.h); back buffers are painted at Qt's logical size.

// The width of the desktop in logical pixels (1280 when there is no screen).
int SzerokoscPulpitu();
