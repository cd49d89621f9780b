#include "Speaker.h"

namespace {
Speaker *installed = nullptr;
}

Speaker *Speaker::current() { return installed; }

void Speaker::install(Speaker *speaker) { installed = speaker; }
