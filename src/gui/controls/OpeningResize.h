#pragma once
#include <QResizeEvent>

#include "app/MacModule.h"

// Whether a container that lays itself out at its opening only on macOS does so for this resize:
// for every resize after it was first shown, and on macOS (MacModule::MACX) also for the one Qt
// sends as it is first shown, which stands for that opening. Elsewhere the container keeps its
// design layout until it is resized.
inline bool LaysOutOnResize(const QResizeEvent &event)
{
    return event.oldSize().isValid() || MacModule::MACX;
}
