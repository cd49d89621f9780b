#include "SMSlidVClass.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/FocusRing.h"
#include "controls/SkinPictures.h"
#include "controls/WholePixel.h"

namespace {

const QColor kThumb(0x9D, 0x9D, 0x9D);

const QImage &piece(const char *name) { return SkinPictures::Get(QLatin1String(name)); }

}  // namespace

SMSlidVClass::SMSlidVClass(QWidget *parent)
    : LookPage(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void SMSlidVClass::setValue(qint64 v)
{
    if (v < Min)
        v = Min;
    if (v > Max)
        v = Max;
    mValue = v;
    reDraw(false);
}

void SMSlidVClass::SetMinMax(qint64 min, qint64 max)
{
    Min = min;
    Max = max;
    const int track = (horizontal() ? width() : height()) - 6 - 2;
    // A slider without a track or without a span has no scale: it stays at its start.
    Range = track > 0 ? float(double(Max - Min) / double(track)) : 0.0F;
}

void SMSlidVClass::GroupChange()
{
    QList<qint64> moved;
    moved.reserve(qsizetype(HSMem.size()));
    for (size_t i = 0; i < HSMem.size(); ++i) {
        const auto [low, high] = i < HSMemRange.size() ? HSMemRange[i] : std::pair { Min, Max };
        moved << std::clamp(HSMem[i] + mValue - HSMemX, low, std::max(low, high));
    }
    emit GroupChanged(moved);
}

void SMSlidVClass::reDraw(bool erase)
{
    Q_UNUSED(erase)
    update();
}

void SMSlidVClass::Increment(qint64 step)
{
    const qint64 v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return;
    setValue(v);
    emit Change(mValue);
}

qint64 SMSlidVClass::GetValueH(qint64 x) const
{
    return Min + qint64(std::floor(double(x - 3) * double(Range)));
}

qint64 SMSlidVClass::GetValueV(qint64 y) const
{
    return Max - qint64(std::floor(double(y - 3) * double(Range)));
}

double SMSlidVClass::thumbAt() const
{
    if (Range == 0.0F)
        return 1;
    const double d = horizontal() ? double(mValue - Min) : double(Max - mValue);
    return d / double(Range) + 1;
}

void SMSlidVClass::showEvent(QShowEvent *e)
{
    // The scale is taken once, from the size the slider opens with.
    if (!opened_) {
        opened_ = true;
        SetMinMax(Min, Max);
    }
    LookPage::showEvent(e);
}

void SMSlidVClass::PaintLook(QPainter &g, int)
{
    // The track is laid from its skin pieces: middle tiles every 40 pixels, then the two caps,
    // then the grey thumb at the value's place.
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const double at = thumbAt();
    if (horizontal()) {
        for (int x = 0; x <= width(); x += 40)
            p.drawImage(x, 0, piece("EnvSuvHM"));
        p.drawImage(0, 0, piece("EnvSuvHL"));
        p.drawImage(width() - 10, 0, piece("EnvSuvHR"));
        QImage thumb(6, qMax(height() - 3, 1), QImage::Format_ARGB32_Premultiplied);
        thumb.fill(kThumb);
        p.drawImage(WholePixel::At(at, 1), thumb);
    } else {
        for (int y = 0; y <= height(); y += 40)
            p.drawImage(0, y, piece("EnvSuvVM"));
        p.drawImage(0, 0, piece("EnvSuvVT"));
        p.drawImage(0, height() - 10, piece("EnvSuvVB"));
        QImage thumb(qMax(width() - 3, 1), 6, QImage::Format_ARGB32_Premultiplied);
        thumb.fill(kThumb);
        p.drawImage(WholePixel::At(1, at), thumb);
    }
    p.end();
    g.drawImage(0, 0, picture);
    if (FocusRing && hasFocus())
        DrawFocusRing(g, *this);
}

void SMSlidVClass::focusInEvent(QFocusEvent *e)
{
    LookPage::focusInEvent(e);
    update();
}

void SMSlidVClass::focusOutEvent(QFocusEvent *e)
{
    LookPage::focusOutEvent(e);
    update();
}

// Any button: on the thumb the press is held for the drag, beside it it steps toward the press.
bool SMSlidVClass::PressLook(int, const QPoint &at, bool)
{
    dragging_ = false;
    if (GroupON)
        emit SetGroups();
    const qint64 g = qint64(thumbAt());
    const qint64 pos = horizontal() ? qint64(at.x()) : qint64(at.y());
    if (pos >= g && pos <= g + 6) {
        dragging_ = true;
        return true;
    }
    if (horizontal())
        Increment(pos < g + 3 ? -1 : 1);
    else
        Increment(pos < g + 3 ? 1 : -1);
    return false;
}

void SMSlidVClass::DragLook(int, const QPoint &at)
{
    if (!dragging_)
        return;
    qint64 c = horizontal() ? GetValueH(qint64(at.x())) : GetValueV(qint64(at.y()));
    if (c > Max)
        c = Max;
    if (c < Min)
        c = Min;
    if (c == nValue)
        return;
    nValue = c;
    setValue(c);
    emit Change(c);
    if (GroupON)
        GroupChange();
}

void SMSlidVClass::ReleaseLook(int, const QPoint &)
{
    dragging_ = false;
}

// A slider outside the host's control array (Index -1) does not turn; the turn goes on to the
// host either way. The slider steps one unit with the turn whatever the wheel preference says:
// turning towards the user raises the value.
bool SMSlidVClass::WheelLook(int, const QPoint &, qint64)
{
    if (Index != -1 && WheelDown())
        Increment(WheelDown());
    return false;
}

// Left and up step down, right and down step up; the keys go on to the host too.
bool SMSlidVClass::KeyLook(int, const QByteArray &key)
{
    switch (key.isEmpty() ? 0 : uchar(key.at(0))) {
    case 28:
    case 30:
        Increment(-1);
        break;
    case 29:
    case 31:
        Increment(1);
        break;
    default:
        break;
    }
    return false;
}
