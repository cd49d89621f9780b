/*
 * Returns a folder path fixed at compile time by a macro.
 */
#include "Screenshots.h"

QString ScreenshotDir()
{
    return QStringLiteral(VYX_SCREENSHOT_DIR);
}
