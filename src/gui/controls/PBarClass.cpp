#include "PBarClass.h"

#include <QPainter>
#include <algorithm>

PBarClass::PBarClass(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PBarClass::SetValue(qint64 value)
{
    // Hidden is the bar's own flag: a bar in a window not shown yet takes the value, and shows it
    // when the window opens.
    if (isHidden() || value == VAlue)
        return;
    VAlue = value;
    reDraw(false);
}

void PBarClass::Reset()
{
    reDraw(false);
}

void PBarClass::reDraw(bool)
{
    update();
}

QRect PBarClass::markRect() const
{
    // A count that runs past the bar's width holds the mark at the bar's end: it never leaves the
    // bar, and a finished walk reads as done.
    const qint64 x = std::clamp<qint64>(VAlue * Multip, 0, std::max<qint64>(0, width() - 2));
    return QRect(int(x), 0, 2, 6);
}

void PBarClass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect mark = markRect();
    p.fillRect(mark, Forecolor);
    p.fillRect(mark.adjusted(0, 1, 0, -1), BAckColor);
}
