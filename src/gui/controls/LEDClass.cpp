/*
 * Shows one picture from a shared LED set, chosen by Typex for the set and by Value for the entry,
 * and flips between 0 and 1 on a click. The mouse handlers keep mDown, which makes the paint show
 * the pressed entry in place of the one for Value.
 */
#include "LEDClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/Visual_Par_Module.h"

namespace {

const Visual_Par_Module::LedSet *setOf(qint64 typex)
{
    switch (typex) {
    case 0: return &Visual_Par_Module::LedRd;
    case 1: return &Visual_Par_Module::LedYe;
    case 2: return &Visual_Par_Module::LedGr;
    case 3: return &Visual_Par_Module::LedPi;
    case 4: return &Visual_Par_Module::LedYem;
    case 5: return &Visual_Par_Module::LedRdm;
    default: return nullptr;
    }
}

void drawEntry(QPainter &g, qint64 typex, qint64 entry)
{
    // An unknown type or an entry outside the set draws nothing.
    const auto *set = setOf(typex);
    if (set && entry >= 0 && entry < qint64(set->size()))
        g.drawImage(0, 0, (*set)[std::size_t(entry)]);
}

}  // namespace

void LEDClass::SetValue(qint64 value)
{
    Value = value;
    reDraw(false);
}

void LEDClass::reDraw(bool) { update(); }

void LEDClass::PicUP(QPainter &g) { drawEntry(g, Typex, Value); }

// Entry 2 of each set serves as the pressed picture, whatever Value is.
void LEDClass::PicDN(QPainter &g) { drawEntry(g, Typex, 2); }

void LEDClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (mDown)
        PicDN(g);
    else
        PicUP(g);
}

void LEDClass::mousePressEvent(QMouseEvent *event)
{
    mDown = true;
    repaint();
    event->accept();
}

void LEDClass::mouseReleaseEvent(QMouseEvent *event)
{
    const qint64 x = qint64(event->position().x()), y = qint64(event->position().y());
    if (x >= 0 && x <= width() && y >= 0 && y < height()) {
        // Value changes before the signal, so a handler already reads the new state; any value
        // other than 0 turns to 0.
        SetValue(Value == 0 ? 1 : 0);
        emit Click(Value);
    }
    mDown = false;
    repaint();
}
