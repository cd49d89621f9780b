#pragma once
#include <QByteArray>
#include <QList>
#include <array>
#include <optional>

#include "DevWindow.h"

class QListWidget;
class QScrollBar;

// A byte viewer: a block listed one byte per row, beside the block listed before it, the offsets
// where the two differ picked out. Blocks fill the left and the right list by turns.
class ByteViewerWindow : public DevWindow
{
    Q_OBJECT
public:
    // A viewer's name, title and width, and where it puts its status line, its right list and
    // its scroll bar (the left list stands at the same place in every viewer).
    struct Layout
    {
        const char *name;
        const char *title;
        int width;
        WidgetPlace stat, rightList, scrollBar;
    };
    explicit ByteViewerWindow(const Layout &layout);

    // Lists a block and reports every differing offset in stat.
    void ShowMB(const QByteArray &block);
    // Lists values as bytes (their low eight bits), shows the window and reports the first
    // differing offset in the title.
    void ShowBT(const QList<qint64> &values);

    std::array<std::optional<QByteArray>, 2> D;
    qint64 trig = 0;
    QLabel *stat = nullptr;
    std::array<QListWidget *, 2> ListB{};
    QScrollBar *ScrollBar1 = nullptr;

    void ScrollBar1_MouseDown();
    void ScrollBar1_ValueChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lists the block in the list of slot trig, keeps it there and turns to the other slot;
    // returns the differing offsets, or none before there are two blocks.
    std::optional<QList<qint64>> list(const QByteArray &block);
    void pick(qint64 row);
};

class DebMstWindow : public ByteViewerWindow
{
    Q_OBJECT
public:
    // clang-format off
    DebMstWindow()
        : ByteViewerWindow({.name = "DebMst", .title = "Untitled", .width = 619,
              .stat =      {.left = 7, .top = 0, .width = 598, .height = 20},
              .rightList = {.left = 133, .top = 24, .width = 100, .height = 534},
              .scrollBar = {.left = 251, .top = 24, .width = 16, .height = 100}})
    {
    }
    // clang-format on
};

class DebFXWindow : public ByteViewerWindow
{
    Q_OBJECT
public:
    // clang-format off
    DebFXWindow()
        : ByteViewerWindow({.name = "DebFX", .title = "Zone deb ", .width = 666,
              .stat =      {.left = 7, .top = 0, .width = 547, .height = 20},
              .rightList = {.left = 139, .top = 24, .width = 100, .height = 534},
              .scrollBar = {.left = 258, .top = 24, .width = 16, .height = 100}})
    {
    }
    // clang-format on
};
