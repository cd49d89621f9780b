#pragma once
#include <QDir>
#include <QWidget>

#include "app/AboutWin.h"
#include "Screenshots.h"

// Saves a window's picture in the screenshots folder under `name`. What moves by the clock is
// first put at its start and held there, so that every run photographs the same picture: the
// About window's scrolling credits.
inline void Photograph(QWidget &w, const QString &name)
{
    if (auto *about = qobject_cast<AboutWinWindow *>(&w)) {
        about->Timer2()->stop();
        about->g3 = 0;
        about->Timer2_Action();
    }
    QDir().mkpath(ScreenshotDir());
    w.grab().save((ScreenshotDir() + QStringLiteral("/")) + name + QStringLiteral(".png"));
}
