#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "app/MessageBoxUserInterface.h"

// A person at the editor's windows, with its real message boxes: strikes keys at a person's pace,
// each going where the keyboard is as it is struck, and reads every box that comes up, answering
// it a moment later (unless the keys answered it first). Each box is kept with the window it
// stands over and whether it came up after the last key.
class PersonAtTheWindows
{
public:
    explicit PersonAtTheWindows(int answerAfter_ms)
        : answerAfter_ms_(answerAfter_ms)
    {
        UserInterface::install(&boxes_);
        auto *poll = new QTimer(&watcher_);
        QObject::connect(poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || seen_.contains(box))
                return;
            seen_ << box;
            Box shown { box->text(), typed_, nullptr };
            if (QWindow *handle = box->windowHandle())
                shown.over = handle->transientParent();
            boxes << shown;
            const QPointer<QMessageBox> open(box);
            QTimer::singleShot(leaving_ ? 0 : answerAfter_ms_, [open] {
                if (open && open->button(QMessageBox::Ok))
                    open->button(QMessageBox::Ok)->click();
            });
        });
        poll->start(1);
    }
    ~PersonAtTheWindows()
    {
        leaving_ = true;
        PumpEvents::until([] { return !QApplication::activeModalWidget(); }, 3000);
        UserInterface::install(nullptr);
    }
    PersonAtTheWindows(const PersonAtTheWindows &) = delete;
    PersonAtTheWindows &operator=(const PersonAtTheWindows &) = delete;

    struct Box
    {
        QString text;
        bool afterTheKeys;  // came up once the last key was struck
        QWindow *over;  // the window it stands over
    };
    QList<Box> boxes;

    QStringList texts() const
    {
        QStringList all;
        for (const Box &b : boxes)
            all << b.text;
        return all;
    }

    // The keys one every 150 ms, the last 400 ms after the one before, the first 150 ms from now;
    // each goes to `target` (by default where the keyboard is), and `during` runs after key k.
    // Returns once the last is struck.
    void type(const QList<Qt::Key> &keys, const std::function<QWidget *()> &target = {},
        const std::function<void(int)> &during = {})
    {
        typed_ = false;
        std::function<void(int)> strike = [&](int k) {
            QWidget *to = target              ? target()
                : QApplication::focusWidget() ? QApplication::focusWidget()
                                              : QApplication::activeWindow();
            if (to)
                QTest::keyClick(to, keys[k]);
            if (during)
                during(k);
            if (k + 1 < keys.size())
                QTimer::singleShot(k + 2 == keys.size() ? 400 : 150, [&, k] { strike(k + 1); });
            else
                typed_ = true;
        };
        QTimer::singleShot(150, [&] { strike(0); });
        ASSERT_TRUE(PumpEvents::until([&] { return typed_; }, 10000));
    }

private:
    int answerAfter_ms_;
    MessageBoxUserInterface boxes_;
    QObject watcher_;
    QList<QObject *> seen_;
    bool typed_ = false;
    bool leaving_ = false;
};
