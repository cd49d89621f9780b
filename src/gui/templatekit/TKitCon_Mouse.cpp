// The design canvas and the mouse: selecting, moving with Shift and Alt, the control menu and the
// value menu of a panel control.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "TKitCon.h"
#include "TKitProp.h"
#include "TKitWindow.h"
#include "controls/PopupMenu.h"
#include "templatekit/KitMath.h"
#include "templatekit/KitValue.h"

// The panel is addressed by the control's number, not by the widget, so c->Index has to match the
// control's place in the design.
void TKitCon::ParK_MouseIn(ParameterKIT *c)
{
    TKit().TKitP()->ShowMe(c->Index);
}

// Deleting any control but the last moves the settings of the later ones down one place
// (DelControl), so this same widget then shows what was the next control.
void TKitCon::ParK_Right_Click(ParameterKIT *c)
{
    const qint64 n = c->Index;
    const QPoint at = c->mapToGlobal(QPoint(100, 0));
    switch (KitPopMenu({ QStringLiteral("Copy "), QStringLiteral("Delete") }, at.x(), at.y())) {
    case 0:
        CopyControl(n);
        break;
    case 1:
        DelControl(n);
        break;
    default:
        break;
    }
}

void TKitCon::ParK_ShowMenu(ParameterKIT *c)
{
    const qint64 min = KitValue::ToInt(c->Min);
    const QPoint at = c->mapToGlobal(QPoint(0, 0));
    // Entry p stands for the value Min + p: with Min -2, choosing entry 3 sets 1. A dismissed menu
    // gives -1 and leaves the value alone.
    const qint64 p = KitPopMenu(KitMath::ValueMenuItems(min, KitValue::ToInt(c->Max)), at.x(), at.y());
    if (p >= 0)
        c->ValueChanged(min + p);
}

qint64 TKitCon::KitPopMenu(const QStringList &items, qint64 x, qint64 y)
{
    QMenu menu;
    // Each action carries its list position plus one, and separators use up a position too: in A,
    // -, B the choice of B carries 3 and returns 2.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].isEmpty())
            break;
        if (items[i] == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(items[i])->setData(qint64(i + 1));
    }
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen && chosen->data().isValid() ? chosen->data().toLongLong() - 1 : -1;
}

bool TKitCon::Event_MouseDown(qint64 x, qint64 y, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ShiftModifier) || !(modifiers & Qt::AltModifier))
        return false;
    for (qint64 i = 0; i < CntCount; ++i) {
        ParameterKIT *c = ParK(i);
        if (!c)
            break;
        const QRect r = c->geometry();
        // The comparisons are strict: a control at left 10 with width 50 is hit from x 11 to 59.
        // Where controls overlap, the lowest number wins.
        if (r.left() < x && x < r.left() + r.width() && r.top() < y && y < r.top() + r.height()) {
            Cur_TK = i;
            // The grab point inside the control is kept so that it does not jump to the pointer:
            // grabbed at 55 with its left at 40, the offset is 15, and a drag to 100 puts the left
            // at 85.
            Cur_X = x - r.left();
            Cur_Y = y - r.top();
            MovePark = true;
            c->Moving = true;
            c->repaint();
            return true;
        }
    }
    return false;
}

void TKitCon::Event_MouseDrag(qint64 x, qint64 y)
{
    if (!MovePark)
        return;
    if (ParameterKIT *c = ParK(Cur_TK)) {
        c->move(int(x - Cur_X), int(y - Cur_Y));
        c->repaint();
    }
}

void TKitCon::Event_MouseUp(qint64 x, qint64 y)
{
    if (!MovePark)
        return;
    MovePark = false;
    if (ParameterKIT *c = ParK(Cur_TK)) {
        // A drag may run past the left or top edge, but the drop is held at 0: released at 5 with
        // an offset of 15, the control lands at 0, not -10. The right and bottom are not bounded.
        c->move(int(std::max<qint64>(x - Cur_X, 0)), int(std::max<qint64>(y - Cur_Y, 0)));
        c->Moving = false;
        c->repaint();
    }
}

void TKitCon::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (Event_MouseDown(at.x(), at.y(), event->modifiers()))
        event->accept();
    else
        event->ignore();
}

void TKitCon::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void TKitCon::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}
