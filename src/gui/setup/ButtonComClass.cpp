/*
 * Draws a small button that steps through named modes, TypeX choosing the row of kModes and Value
 * the entry in it. Painting, ModeText and PutValue all look modes up through modeOf. SetValue
 * changes the face silently, whereas PutValue and a completed click also emit ChangeValue.
 */
#include "ButtonComClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinPictures.h"

namespace {

constexpr int kWidth = 34;
constexpr int kHeight = 11;

}  // namespace

ButtonComClass::ButtonComClass(qint64 typeX, qint64 index, QWidget *parent)
    : QWidget(parent)
    , TypeX(typeX)
    , Index(index)
{
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

namespace {

struct Mode
{
    const char *word;
    const char *picture;  // the skin pictures are this with "up" (released) or "dn" (pressed)
};
// Types 0 and 1 have two modes; their empty third entry has a null word, so modeOf(0, 2) gives
// null while modeOf(3, 2) gives "Pre".
constexpr Mode kModes[4][3] = {
    { { "Main", "ComMain" }, { "Sub", "ComSub" }, {} },
    { { "Post", "ComPost" }, { "Pre", "ComPre" }, {} },
    { { "Auto", "ComAuto" }, { "Main", "ComMain" }, { "Sub", "ComSub" } },
    { { "Program", "ComPrg" }, { "Post", "ComPost" }, { "Pre", "ComPre" } },
};

const Mode *modeOf(qint64 typeX, qint64 value)
{
    // The range tests must stay ahead of the table lookup, which they keep within bounds.
    if (typeX < 0 || typeX > 3 || value < 0 || value > 2 || !kModes[typeX][value].word)
        return nullptr;
    return &kModes[typeX][value];
}

}  // namespace

QString ButtonComClass::ModeText(qint64 typeX, qint64 value)
{
    const Mode *m = modeOf(typeX, value);
    return m ? QString::fromLatin1(m->word) : QString();
}

// Types 2 and 3 cycle 0, 1, 2, 0 and leave a value outside that range as it is. Other types
// toggle: 0 gives 1, and anything else gives 0.
qint64 ButtonComClass::NextValue(qint64 typeX, qint64 value)
{
    if (typeX == 2 || typeX == 3)
        return value >= 0 && value <= 2 ? (value + 1) % 3 : value;
    return value == 0 ? 1 : 0;
}

// Takes any value, even one without a mode, which leaves the face blank.
void ButtonComClass::SetValue(qint64 value)
{
    Value = value;
    update();
}

void ButtonComClass::PutValue(qint64 value)
{
    if (!modeOf(TypeX, value))
        return;
    SetValue(value);
    emit ChangeValue(value);
}

void ButtonComClass::PicUp(QPainter &g)
{
    if (const Mode *m = modeOf(TypeX, Value)) {
        g.drawImage(0, 0, SkinPictures::Get(QLatin1String(m->picture) + QStringLiteral("up")));
        // ValueLabel changes only when the released face is painted, not in SetValue.
        ValueLabel = QString::fromLatin1(m->word);
    }
}

void ButtonComClass::PicDn(QPainter &g)
{
    if (const Mode *m = modeOf(TypeX, Value))
        g.drawImage(0, 0, SkinPictures::Get(QLatin1String(m->picture) + QStringLiteral("dn")));
}

void ButtonComClass::paintEvent(QPaintEvent *)
{
    // The mode's word is part of its picture; a value that names no mode draws nothing.
    QPainter p(this);
    if (mDown)
        PicDn(p);
    else
        PicUp(p);
}

void ButtonComClass::mousePressEvent(QMouseEvent *)
{
    mDown = true;
    repaint();
}

void ButtonComClass::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before either exit, so both repaints draw the released face.
    mDown = false;
    const QPoint at = event->position().toPoint();
    // The face is 34 x 11, and a release on its right or lower edge line still counts.
    if (at.x() < 0 || at.x() > kWidth || at.y() < 0 || at.y() > kHeight) {
        repaint();
        return;
    }
    // Value is stored before the signal, so a listener that answers with SetValue, as AuxSendRows
    // does after a refused edit, has the last word.
    Value = NextValue(TypeX, Value);
    repaint();
    emit ChangeValue(Value);
}

void ButtonComClass::enterEvent(QEnterEvent *)
{
    emit MouseEnter();
}
