#pragma once
// The picture buttons live with the core library's controls, so that the page strip uses them too.
#include "platform/core/PrzyciskGrafika.h"
