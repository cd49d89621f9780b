/*
 * Renders one setup zone into a cached picture and turns mouse presses on it into Click or Pop.
 * SetZone looks up the program in the store, keeps the texts and the key range in the public
 * members, and draws them into img_; changing those members alone leaves the picture as it was.
 * paintEvent copies img_ and lays the press frame over it while mDown is set, so a press needs no
 * new drawing of the zone. The keyboard and the frame come from the static helpers of
 * ZoneSummaryClass.
 */
#include "ZoneSumClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "controls/ControlInput.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "controls/ZoneSummaryClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/Key_Piano_Module.h"

namespace {

QFont arial(int points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

ZoneSumClass::ZoneSumClass(QWidget *parent)
    : QWidget(parent)
    , img_(kSize, QImage::Format_ARGB32)
{
    // A new QImage holds undefined pixels, so it is cleared for a paint that comes before the
    // first SetZone.
    img_.fill(Qt::transparent);
    resize(kSize);
}

void ZoneSumClass::SetZone(const std::array<qint64, 5> &values)
{
    // The high byte comes first: 2 and 5 give 2 * 256 + 5 = 517.
    const qint64 id = values[0] * 256 + values[1];
    // An ID outside the store (a damaged zone) shows its number with no program behind it.
    const ObjProgramClass *program = nullptr;
    if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
        store && id >= 0 && id < VyxClass::kStoreEntries)
        program = &store->Program(int(id));
    mProgName = program ? QString::fromLatin1(program->Name()) : QString();
    mCatM = Program_Banks_Module::CategoryMainName(program ? program->CatM() : 0);
    mChan = QStringLiteral("Chn: %1").arg(values[4]);
    mID = QString::number(id);
    // Both ends are stored before the drawing below, because SetKeyZone and the key names read
    // them from the members.
    KeyL = values[2];
    KeyR = values[3];

    img_.fill(QColor(0x19, 0x1A, 0x1C));
    QPainter g(&img_);
    // The LCD row: the shared LCD picture, its left 160 x 38 squeezed into the row.
    g.drawImage(QRect(1, 0, 334, 18), SkinPictures::Get(QStringLiteral("LCD_pic")), QRect(0, 0, 160, 38));
    g.setPen(QColor(0xD3D3D3));
    g.drawLine(333, 2, 333, 14);
    g.drawLine(2, 16, 332, 16);
    g.setPen(Qt::black);
    g.drawLine(0, 1, 0, 16);
    g.drawLine(335, 1, 335, 16);
    g.drawLine(1, 0, 334, 0);
    g.drawLine(1, 17, 334, 17);
    const auto text = [&g](int x, int y, int points, bool bold, QRgb colour, const QString &t) {
        g.setFont(arial(points, bold));
        g.setPen(QColor(colour));
        g.drawText(x, y, t);
    };
    text(90, 13, 11, true, 0xEAEAEA, mProgName);
    text(55, 13, 11, false, 0xEAEAEA, mID);
    text(294, 13, 10, false, 0xEAEAEA, mChan);
    text(210, 13, 10, false, 0xD3D3D3, mCatM);
    g.drawImage(kKeyboardAt, SetKeyZone());
    const QImage label = Visual_Par_Module::DrawBevelGlobal(32, 14);
    g.drawImage(0, 19, label);
    g.drawImage(304, 19, label);
    text(3, 30, 11, false, 0xFFFFF0, Key_Piano_Module::KEYLIST(KeyL));
    text(307, 30, 11, false, 0xFFFFF0, Key_Piano_Module::KEYLIST(KeyR));
    g.end();
    reDraw(false);
}

void ZoneSumClass::reDraw(bool)
{
    update();
}

QImage ZoneSumClass::SetKeyZone() const
{
    return ZoneSummaryClass::KeyZone(KeyL, KeyR);
}

void ZoneSumClass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, img_);
    // The picture fills the strip's whole height, so the frame's lower line goes on the last row,
    // 37 of 0-37.
    if (mDown)
        ZoneSummaryClass::DrawPressFrame(p, width(), height(), height() - 1);
}

void ZoneSumClass::mousePressEvent(QMouseEvent *event)
{
    // mDown stays false for a contextual press, so its release raises no Click. Ignoring the event
    // lets Qt offer it to the parent.
    if (ControlInput::IsContextualPress(event)) {
        emit Pop();
        event->ignore();
        return;
    }
    mDown = true;
    repaint();
}

void ZoneSumClass::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mDown)
        return;
    mDown = false;
    if (rect().contains(event->position().toPoint()))
        emit Click();
    repaint();
}
