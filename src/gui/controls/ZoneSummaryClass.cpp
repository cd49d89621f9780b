/*
 * Draws the setup bank's zone strips from the shared Off_Line_Module::ZoneSum and reports clicks
 * on them. A strip keeps no copy of its zone: texts, SetKeyZone and IMG read the shared entry at
 * each call, and paintEvent builds the picture anew through IMG. What the strip does hold is the
 * state of its own picture, namely key marks and click lines, which Refresh drops once the entry's
 * fill count has changed. ZoneSummaryStrips creates the strips and refreshes them all when the
 * core signals a change. Code that alters a strip's state therefore only has to call update.
 */
#include "ZoneSummaryClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "controls/ControlInput.h"
#include "app/Notify.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WidgetPlacement.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Off_Line_Module.h"

namespace {

// Where the first zone strip stands; each next one stands a strip's height lower.
constexpr WidgetPlace kStripPlace { .left = 0, .top = 0, .width = 700, .height = 20 };

const Off_Line_Module::ZoneStrip &state(int index)
{
    return Off_Line_Module::ZoneSum.at(size_t(index));
}

// Where each key of an octave starts and ends on the keyboard, 25 pixels to the octave.
constexpr int kKeyStart[12] = { 0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25 };
// The last column of each key, itself included; LitSpan adds 1 to turn it into an exclusive end.
constexpr int kKeyEnd[12] = { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
// The two key names stand on a sunken plate each.
constexpr QSize kKeyPlate { 32, 14 };
constexpr int kKeyPlateLeft[2] = { 362, 666 };

// Left column of a key, counted from the keyboard's own left edge. Key 64 is the fifth key of
// octave 5: 25 * 5 + 9 = 134. The key must not be negative, since the remainder would then index
// before the table.
int keyStart(qint64 key)
{
    return int(25 * (key / 12) + kKeyStart[key % 12]);
}

QFont arial(int size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

}  // namespace

QImage ZoneSummaryClass::Keyboard(bool lit)
{
    return SkinPictures::Get(lit ? QStringLiteral("uOct127") : QStringLiteral("uOct127drk"));
}

ZoneSummaryClass::ZoneSummaryClass(int index, QWidget *parent)
    : QWidget(parent)
    , index_(index)
{
    // Hiding the strip explicitly keeps Qt from showing it along with its parent; from then on
    // Refresh decides by the entry's Visible.
    setVisible(false);
}

// The values go into the shared entry, not into the widget, so everything else that reads this
// entry sees them too.
void ZoneSummaryClass::SetZone(const std::array<qint64, 5> &values)
{
    Off_Line_Module::ZoneSum.at(size_t(index_)).SetZone(values);
    Refresh();
}

void ZoneSummaryClass::Refresh()
{
    const Off_Line_Module::ZoneStrip &s = state(index_);
    // Refresh also runs when other strips change or only the visibility does. Comparing fill
    // counts keeps the marks and click lines in those cases. keys_ and pressed_ are left alone
    // even on a new fill, so ResetKeys still knows the sounding keys and a press under way can
    // still end in a Click.
    if (s.Filled != filled_) {
        filled_ = s.Filled;
        shownMarks_.reset();
        pressFrame_ = false;
        releaseLine_ = false;
    }
    setVisible(s.Visible);
    update();
}

QByteArray ZoneSummaryClass::mProgName() const
{
    return state(index_).mProgName;
}

QStringList ZoneSummaryClass::texts() const
{
    const Off_Line_Module::ZoneStrip &s = state(index_);
    if (!s.Shown)
        return {};
    // IMG picks these texts by position, t[0] to t[7], so the order must change in both places
    // together. The channel is stored from 0: a stored 0 reads "Chn: 1". Program ID 517 reads
    // "0517".
    return { QStringLiteral("%1.").arg(index_ + 1),
        Program_Banks_Module::BankNameSM(DumpReq_Module::GET_BANK_N(s.ProgramID)) + QStringLiteral(": ")
            + QStringLiteral("%1").arg(DumpReq_Module::GET_PROG_N(s.ProgramID), 3, 10, QLatin1Char('0')),
        QStringLiteral("%1").arg(s.ProgramID, 4, 10, QLatin1Char('0')), QString::fromLatin1(s.mProgName),
        s.mCatM, QStringLiteral("Chn: %1").arg(s.Channel + 1), Key_Piano_Module::KEYLIST(s.LowKey),
        Key_Piano_Module::KEYLIST(s.HighKey) };
}

std::pair<int, int> ZoneSummaryClass::LitSpan(qint64 low, qint64 high)
{
    // A key below 0 names no key of the octave table; one above 127 lies right of the picture.
    if (low < 0 || low > high)
        return { 0, 0 };
    // For keys 60 to 64 the start is 25 * 5 + 0 = 125 and the end 25 * 5 + 10 + 1 = 136, so
    // columns 125 to 135 are lit.
    const int s = keyStart(low);
    const int e = int(25 * (high / 12) + kKeyEnd[high % 12] + 1);
    return e > s ? std::pair { s, e } : std::pair { 0, 0 };
}

QImage ZoneSummaryClass::KeyZone(qint64 low, qint64 high)
{
    QImage img(kKeyboard, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.drawImage(0, 0, Keyboard(false));
    // The lit picture is copied over the unlit one from the same columns it lands on, so the keys
    // of both line up. An empty range leaves the keyboard unlit.
    const auto [first, end] = LitSpan(low, high);
    if (end > first)
        g.drawImage(QPoint(first, 0), Keyboard(true), QRect(first, 0, end - first, kKeyboard.height()));
    return img;
}

QImage ZoneSummaryClass::SetKeyZone() const
{
    const Off_Line_Module::ZoneStrip &s = state(index_);
    return KeyZone(s.LowKey, s.HighKey);
}

QImage ZoneSummaryClass::IMG() const
{
    QImage img(700, 18, QImage::Format_ARGB32);
    img.fill(QColor(0x13, 0x13, 0x16));
    const QStringList t = texts();
    QPainter g(&img);
    // A cleared strip has no texts to index, yet still shows its click lines on the plain
    // background.
    if (t.isEmpty()) {
        drawClickFrame(g);
        return img;
    }
    // The display background of the program texts.
    g.drawImage(QRect(20, 0, 334, 18), SkinPictures::Get(QStringLiteral("LCD_pic")), QRect(0, 0, 160, 38));
    g.setFont(arial(11, false));
    g.setPen(QColor(0xC0C0C0));
    // Indices 0-8 give one digit and start at 7; "10." to "16." are wider and start at 1.
    g.drawText(index_ < 9 ? 7 : 1, 13, t[0]);
    g.setFont(arial(11, true));
    g.setPen(QColor(Qt::black));
    g.drawText(26, 13, t[1]);
    g.drawText(110, 13, t[3]);
    g.setFont(arial(11, false));
    g.drawText(80, 13, t[2]);
    g.setFont(arial(10, false));
    g.drawText(314, 13, t[5]);
    g.setPen(QColor(0x4A4A4A));
    g.drawText(230, 13, t[4]);
    g.drawImage(kKeyboardLeft, 1, SetKeyZone());
    const QImage plate = Visual_Par_Module::DrawBevelGlobal(kKeyPlate.width(), kKeyPlate.height());
    for (int x : kKeyPlateLeft)
        g.drawImage(x, 1, plate);
    g.setFont(arial(11, false));
    g.setPen(QColor(0xFFFFF0));
    g.drawText(365, 12, t[6]);
    g.drawText(669, 12, t[7]);
    // Marks come after the keyboard, which would otherwise cover them. Key 60 is marked at x 395 +
    // 125 = 520. The mark is 8 high from row 12, so the 18-row picture keeps rows 12-17 of it.
    for (int key = 0; key < 128; ++key)
        if (shownMarks_.test(size_t(key)))
            g.fillRect(QRect(kKeyboardLeft + keyStart(key), 12, 2, 8), QColor(0xFFFFF0));
    drawClickFrame(g);
    return img;
}

// The lower line has a row of its own because a caller's picture can be shorter than its widget,
// as it is here but not in ZoneSumClass.
void ZoneSummaryClass::DrawPressFrame(QPainter &g, int w, int h, int bottom)
{
    g.setPen(QColor(0x808080));
    g.drawLine(1, 0, w - 1, 0);
    g.drawLine(0, 1, 0, h - 1);
    g.setPen(QColor(0xCCCCCC));
    g.drawLine(1, bottom, w - 1, bottom);
    g.drawLine(w - 1, 1, w - 1, h);
}

// Drawn into the 18-pixel picture of a strip placed 20 high, so the lines at its bottom (y 18)
// leave no mark.
void ZoneSummaryClass::drawClickFrame(QPainter &g) const
{
    const int w = width(), h = height();
    if (pressFrame_)
        DrawPressFrame(g, w, h, h - 2);
    if (releaseLine_) {
        g.setPen(QColor(0x0B131A));
        g.drawLine(1, h - 2, w - 1, h - 2);
    }
}

void ZoneSummaryClass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, IMG());
}

void ZoneSummaryClass::mousePressEvent(QMouseEvent *event)
{
    // A contextual press raises Pop and goes no further: the host opens nothing for it.
    if (ControlInput::IsContextualPress(event)) {
        emit Pop();
        event->accept();
        return;
    }
    pressed_ = true;
    pressFrame_ = true;
    update();
}

void ZoneSummaryClass::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a plain press sets pressed_, so the release after a contextual one neither draws the
    // closing line nor raises Click.
    if (!pressed_)
        return;
    pressed_ = false;
    releaseLine_ = true;
    update();
    // The strip's far edges count as on it.
    const QPoint at = event->position().toPoint();
    if (at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height())
        emit Click();
}

void ZoneSummaryClass::SetKeyNoteSm(int key, bool on)
{
    if (key < 0 || key > 127)
        return;
    // Two sets are kept because a refill wipes the picture's marks while the keys go on sounding:
    // shownMarks_ is what IMG draws, keys_ what ResetKeys has to undo.
    keys_.set(size_t(key), on);
    shownMarks_.set(size_t(key), on);
    // The picture is painted at the widget's origin, so the mark's rectangle in IMG is also the
    // part of the widget to repaint.
    update(QRect(kKeyboardLeft + keyStart(key), 12, 2, 8));
}

void ZoneSummaryClass::ResetKeys()
{
    // Going through SetKeyNoteSm clears both sets and repaints just the marks concerned. A mark is
    // only ever set together with its flag in keys_, so testing keys_ finds them all.
    for (int key = 0; key < 128; ++key)
        if (keys_.test(size_t(key)))
            SetKeyNoteSm(key, false);
}

ZoneSummaryStrips::ZoneSummaryStrips(QWidget *parent)
    : QWidget(parent)
{
    for (int i = 0; i < int(strips_.size()); ++i) {
        strips_[size_t(i)] = new ZoneSummaryClass(i, this);
        // Strip i stands at y 20 * i, so strip 3 is at 60. The strips are children of this widget,
        // which deletes them.
        strips_[size_t(i)]->setGeometry(RectOf(kStripPlace).translated(0, kStripPlace.height * i));
    }
    connect(&NOTIFY(), &Notify::setupZoneStripsChanged, this, &ZoneSummaryStrips::refresh);
    // The signal reports later changes only, so the zones already set are picked up here.
    refresh();
}

void ZoneSummaryStrips::refresh()
{
    for (ZoneSummaryClass *strip : strips_)
        strip->Refresh();
}
