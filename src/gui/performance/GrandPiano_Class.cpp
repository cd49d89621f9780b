#include "GrandPiano_Class.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlInput.h"
#include "controls/SkinPictures.h"
#include "performance/PianoKeyGeometry.h"

namespace {

const QColor kBack(0x0B, 0x13, 0x1A);
const QColor kStatusText(0xFF, 0x9D, 0x3C);

const QImage &keyPicture(int pitchClass, bool down)
{
    static const char *const kNames[] = { "key_C", "key_S", "key_D", "key_S", "key_E", "key_F", "key_S",
        "key_G", "key_S", "key_A", "key_S", "key_B" };
    return SkinPictures::Get(QLatin1String(kNames[pitchClass]) + QLatin1Char(down ? 'd' : 'u'));
}

bool isKey(qint64 n)
{
    return n >= 0 && n <= 127;
}

}  // namespace

GrandPiano_Class::GrandPiano_Class(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GrandP"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

bool GrandPiano_Class::KON(qint64 n) const
{
    return isKey(n) && (lit_[size_t(n)] || played_[size_t(n)]);
}

bool GrandPiano_Class::Played(qint64 n) const
{
    return isKey(n) && played_[size_t(n)];
}

int GrandPiano_Class::PianoZone(int x, int y)
{
    return PianoKeyGeometry::PianoZone(x, y);
}

void GrandPiano_Class::Paint_KeyDN(qint64 n)
{
    if (!isKey(n))
        return;
    lit_[size_t(n)] = true;
    // A lit key counts as the last one played, so a click on it strikes nothing more. While the
    // mouse holds a key it stays the last one: the next small move would strike it again.
    if (gesture_ == Qt::NoButton)
        LastN = int(n);
    drawKey(int(n));
}

void GrandPiano_Class::Paint_KeyUP(qint64 n)
{
    if (!isKey(n))
        return;
    lit_[size_t(n)] = false;
    if (gesture_ == Qt::NoButton)
        LastN = -1;
    drawKey(int(n));
}

void GrandPiano_Class::drawKey(int n)
{
    const int left = PianoKeyGeometry::KeyLeft(n);
    if (BUFF.isNull() || left >= BUFF.width())
        return;
    const QImage &picture = keyPicture(n % 12, KON(n));
    {
        QPainter g(&BUFF);
        g.drawImage(left, 0, picture);
        // A white key's picture leaves its black neighbours' places clear: they are drawn again.
        if (!PianoKeyGeometry::IsBlack(n % 12))
            for (int b : { n - 1, n + 1 })
                if (isKey(b) && PianoKeyGeometry::IsBlack(b % 12)
                    && PianoKeyGeometry::KeyLeft(b) < BUFF.width())
                    g.drawImage(PianoKeyGeometry::KeyLeft(b), 0, keyPicture(b % 12, KON(b)));
    }
    update(left - PianoKeyGeometry::kBlackWidth, 0, picture.width() + 2 * PianoKeyGeometry::kBlackWidth,
        picture.height());
}

void GrandPiano_Class::Paint_KeyALL()
{
    if (BUFF.isNull())
        return;
    {
        QPainter g(&BUFF);
        // White keys first, so that the black keys lie on top.
        for (bool black : { false, true })
            for (int n = 0; n < 128; ++n)
                if (PianoKeyGeometry::IsBlack(n % 12) == black && PianoKeyGeometry::KeyLeft(n) < BUFF.width())
                    g.drawImage(PianoKeyGeometry::KeyLeft(n), 0, keyPicture(n % 12, KON(n)));
    }
    update();
}

void GrandPiano_Class::SetParamerStat(const QString &text)
{
    status_ = text;
    drawStatus();
    update(0, kStatusTop + 1, width(), 12);
}

void GrandPiano_Class::drawStatus()
{
    if (BUFF.isNull())
        return;
    QPainter g(&BUFF);
    g.fillRect(0, kStatusTop, BUFF.width(), 12, kBack);
    QFont f = font();
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(kStatusText);
    g.drawText(10, 105, status_);
}

void GrandPiano_Class::resizeEvent(QResizeEvent *)
{
    // The keys follow the window's width: the buffer is made anew at every size.
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BUFF.fill(kBack);
    Paint_KeyALL();
    drawStatus();
}

void GrandPiano_Class::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

bool GrandPiano_Class::inKeys(int x, int y) const
{
    return x >= 0 && x <= width() - 1 && y >= 0 && y < PianoKeyGeometry::kKeysHeight;
}

void GrandPiano_Class::play(int n)
{
    emit Key_ON(n);
    played_[size_t(n)] = true;
    LastN = n;
    drawKey(n);
}

void GrandPiano_Class::mousePressEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    if (ControlInput::IsFurtherPress(gesture_, event) || ControlInput::IsContextualPress(event)
        || !inKeys(x, y)) {
        event->ignore();
        return;
    }
    xqx = x;
    const int n = PianoZone(x, y);
    if (!isKey(n)) {
        event->ignore();
        return;
    }
    gesture_ = event->button();
    if (n != LastN)
        play(n);
    event->accept();
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    if (event->buttons() == Qt::NoButton) {
        if (const int n = PianoZone(x, y); isKey(n))
            emit Key_Over(n);
        return;
    }
    if (!(event->buttons() & gesture_) || !DragMe || x == xqx || !inKeys(x, y))
        return;
    xqx = x;
    if (const int n = PianoZone(x, y); isKey(n) && n != LastN)
        play(n);
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release of the button that played ends the gesture.
    if (gesture_ == Qt::NoButton || event->button() != gesture_)
        return;
    gesture_ = Qt::NoButton;
    // Every key shown pressed is let go, the ones lit by incoming notes too. A key the mouse holds
    // stays pressed when its incoming note ends, so that its own release still comes here.
    for (int n = 0; n < 128; ++n) {
        if (!KON(n))
            continue;
        emit Key_OFF(n);
        lit_[size_t(n)] = false;
        played_[size_t(n)] = false;
        drawKey(n);
    }
    LastN = -1;
    xqx = -1;
}
