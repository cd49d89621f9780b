/*
 * Shows that a signal of the shared Notify object reaches a widget's slot within the emit itself,
 * and that widgets render on the offscreen platform.
 */
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/Notify.h"

TEST(GuiPlumbing, RunsOffscreenAndAWidgetShowsACoreSignal)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QLabel label;
    QObject::connect(&NOTIFY(), &Notify::statusText, &label, &QLabel::setText);
    label.show();
    emit NOTIFY().statusText(QStringLiteral("Not Connected"));
    EXPECT_EQ(label.text(), QStringLiteral("Not Connected"));
    EXPECT_FALSE(label.grab().isNull());
}
