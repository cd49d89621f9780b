#pragma once
#include <QString>

// The folder under the build tree where GUI tests leave grab() pictures for a person to look at.
// Only its source carries the build tree's path, so the tests' own compile commands do not.
QString ScreenshotDir();
