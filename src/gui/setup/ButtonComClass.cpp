#include "ButtonComClass.h"

#include <QMouseEvent>
#include <QPainter>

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

QString ButtonComClass::ModeText(qint64 typeX, qint64 value)
{
    static const char *const kModes[4][3] = {
        { "Main", "Sub", nullptr },
        { "Post", "Pre", nullptr },
        { "Auto", "Main", "Sub" },
        { "Program", "Post", "Pre" },
    };
    if (typeX < 0 || typeX > 3 || value < 0 || value > 2 || !kModes[typeX][value])
        return {};
    return QString::fromLatin1(kModes[typeX][value]);
}

qint64 ButtonComClass::NextValue(qint64 typeX, qint64 value)
{
    // A state the kind has no mode for (a block may hold any byte) steps to the first mode, so a
    // click always leads back to a mode the instrument takes.
    if (typeX == 2 || typeX == 3)
        return value >= 0 && value <= 2 ? (value + 1) % 3 : 0;
    return value == 0 ? 1 : 0;
}

void ButtonComClass::SetValue(qint64 value)
{
    Value = value;
    update();
}

void ButtonComClass::PutValue(qint64 value)
{
    if (ModeText(TypeX, value).isEmpty())
        return;
    SetValue(value);
    emit ChangeValue(value);
}

void ButtonComClass::paintEvent(QPaintEvent *)
{
    // A state the kind has no word for shows the bare face: the button stays there to be clicked.
    const QString text = ModeText(TypeX, Value);
    QPainter p(this);
    p.fillRect(rect(), mDown ? QColor(0x70, 0x78, 0x88) : QColor(0x30, 0x34, 0x3C));
    p.setPen(QColor(0x5B, 0x5B, 0x5B));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(mDown ? QColor(Qt::black) : QColor(0xE1, 0xE1, 0xE1));
    p.drawText(rect(), Qt::AlignCenter, text);
    if (!mDown)
        ValueLabel = text;
}

void ButtonComClass::mousePressEvent(QMouseEvent *)
{
    mDown = true;
    repaint();
}

void ButtonComClass::mouseReleaseEvent(QMouseEvent *event)
{
    mDown = false;
    const QPoint at = event->position().toPoint();
    // The face is 34 x 11, and a release on its right or lower edge line still counts.
    if (at.x() < 0 || at.x() > kWidth || at.y() < 0 || at.y() > kHeight) {
        repaint();
        return;
    }
    Value = NextValue(TypeX, Value);
    repaint();
    emit ChangeValue(Value);
}

void ButtonComClass::enterEvent(QEnterEvent *)
{
    emit MouseEnter();
}
