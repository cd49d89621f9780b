#pragma once
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/MenuBars.h"
#include "controls/WindowMenuBar.h"

// Whether a window carries the editor's menu bar (its very menus, not copies) over contents of the
// given size, and a key of that bar reaches its item while the window is in front. The key is
// "Speach Enable ON/OFF" (Ctrl+T), pressed twice so the speech switch ends as it was.
inline ::testing::AssertionResult CarriesTheEditorMenuBar(QWidget &window, QSize contents)
{
    QMenuBar *bar = WindowMenuBar::Of(window);
    if (!bar)
        return ::testing::AssertionFailure() << "no menu bar";
    if (bar->actions() != MenuBarAppVyx()->actions())
        return ::testing::AssertionFailure() << "the bar does not hold the editor's menus";
    const QSize size = WindowMenuBar::ContentsSize(window);
    if (size != contents)
        return ::testing::AssertionFailure() << "contents " << size.width() << " x " << size.height();
    if (!window.isVisible())
        window.show();
    window.raise();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return ::testing::AssertionFailure() << "the window did not come to the front";
    QAction *item = MenuBars::Find(MenuBarAppVyx(), QStringLiteral("OptionsSpeachEnable"));
    if (!item)
        return ::testing::AssertionFailure() << "no speech item";
    QSignalSpy chosen(item, &QAction::triggered);
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_T,
        Qt::ControlModifier);
    if (chosen.count() != 2)
        return ::testing::AssertionFailure() << "Ctrl+T reached the item " << chosen.count() << " of 2 times";
    return ::testing::AssertionSuccess();
}
