#pragma once
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "params/QmSVirPRGCont.h"
#include "program/CommonPages.h"

// What the tests of the program-common pages and windows do to them.
namespace CommonPageClicks {

// A click on a control's LED.
inline void clickLed(QWidget &page, const QmSVirPRGCont &c)
{
    QTest::mouseClick(
        &page, Qt::LeftButton, {}, QPoint(int(c.Left + c.KnLeft + 6), int(c.Top + c.KnTop + 6)));
}

// The controls of the mono group the page shows now.
inline QStringList monoShown(const CMN_ComCon &page)
{
    QStringList out;
    for (int n : { 103, 104, 105, 199, 38 })
        if (page.Control(n)->Visible)
            out << QString::number(n);
    return out;
}

// A picture of the widget under the screenshot folder, when one is named.
inline void screenshot(QWidget &w, const char *name)
{
    if (const QByteArray dir = qgetenv("VYX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }
}

}  // namespace CommonPageClicks
