/*
 * Plays eight pads as MIDI notes and shows a number and a note field under each. A pad turns the
 * height of a press into a velocity and emits Play, then Release; the panel sends the note-on and
 * note-off and remembers in sounding_ the channel each pad is sounding on. The panel's background
 * is kept in a buffer that is rebuilt when the size changes.
 */
#include "DrumPadCont.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "controls/RoundedFrame.h"
#include "params/ParameterANY.h"
#include "midi/MIDI_Module.h"
#include "params/ProgramControlTables.h"
#include "performance/DrumPadVelocity.h"
#include "performance/Key_Piano_Module.h"

namespace {

// The steps are not even (240 to 348 is 108, 348 to 460 is 112), so the places are listed and not
// calculated.
constexpr int kPadLefts[DrumPadCont::kPads] = { 20, 130, 240, 348, 460, 570, 680, 790 };

ParameterANY *valueBox(QWidget *parent, const QRect &at, qint64 max)
{
    auto *box = new ParameterANY(parent);
    box->setGeometry(at);
    box->CntType = CanvasParameter::kValueBox;
    box->Domain = -1;
    box->Min = 0;
    box->Max = max;
    box->ValueLabWidth = 53;
    box->HasBevel = true;
    box->Align = 1;
    box->SliderColor = QColor(0x14, 0x14, 0x16);
    box->Init();
    return box;
}

}  // namespace

DPadClass::DPadClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void DPadClass::mousePressEvent(QMouseEvent *event)
{
    // The level only tints the pad; the velocity that is played is worked out separately.
    const int level = DrumPadVelocity::Level(event->position().toPoint().y(), height());
    // A press low on the pad still sounds: a velocity of 0 would be a note-off.
    emit Play(DrumPadVelocity::Velocity(event->position().toPoint().y(), height()));
    Value = level;
    Down = true;
    update();
    event->accept();
}

void DPadClass::mouseReleaseEvent(QMouseEvent *)
{
    // A release without a press before it must not emit Release.
    if (!Down)
        return;
    Down = false;
    update();
    emit Release();
}

void DPadClass::paintEvent(QPaintEvent *)
{
    // A pad at rest paints nothing, and the panel's picture shows through.
    if (!Down)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A higher level takes red away: 0 gives 254, and 90 gives 254 - 50 = 204, a bluer tint.
    p.setBrush(QColor(int(254 - double(Value) / 1.8), 222, 251));
    RoundedFrame::Draw(p, QRectF(5, 5, width() - 10, height() - 10), 5, 5);
}

DrumPadCont::DrumPadCont(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DrumPadCont1"));
    resize(910, 203);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent would
    // miss plain hovering.
    setMouseTracking(true);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(12);
    labelFont.setBold(true);
    for (int i = 0; i < kPads; ++i) {
        DPadClass *pad = new DPadClass(this);
        pad->setGeometry(kPadLefts[i], 14, 100, 100);
        pad->KNote = DrumPadVelocity::kNotes[i];
        connect(pad, &DPadClass::Play, this, [this, pad](qint64 v) { Pad_Play(pad, v); });
        connect(pad, &DPadClass::Release, this, [this, pad] { Pad_Release(pad); });
        pads_[size_t(i)] = pad;

        auto *label = new QLabel(QString::number(i + 1), this);
        label->setGeometry(kPadLefts[i], 118, 100, 13);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(labelFont);
        label->setStyleSheet(QStringLiteral("color: #FFFFFF"));
        labN_[size_t(i)] = label;

        // The offset of 24 centres the 53-pixel field under its 100-pixel pad.
        dKey_[size_t(i)] = valueBox(this, QRect(kPadLefts[i] + 24, 135, 53, 18), 127);
        // The note fields are one set, each at its pad's index: the wheel steps them.
        dKey_[size_t(i)]->Index = i;
        dKey_[size_t(i)]->SetValue(DrumPadVelocity::kNotes[i]);
    }
    parD_ = valueBox(this, QRect(20, 165, 187, 18), 100);
    parD_->Caption = QStringLiteral("AUX Send Level Offset");
    parD_->GetCaption = [this] { return QString::number(parD_->mValue) + QLatin1Char('%'); };
    parD_->SetValue(0);
    connect(parD_, &CanvasParameter::ValueChanged, this, [this](qint64 v) { parD_->SetValue(v); });
    // Minus one marks a silent pad, since 0 is a valid channel.
    sounding_.fill(-1);
}

void DrumPadCont::Pad_Play(DPadClass *pad, qint64 velocity)
{
    const int index = int(std::find(pads_.begin(), pads_.end(), pad) - pads_.begin());
    const int channel = int(Key_Piano_Module::MIDI_CH);
    // Send_CC carries notes as well: channel index 9 gives the note-on status 0x99, and its
    // release gives 0x89.
    MIDI_Module::Send_CC(true, 0x90 + channel, int(pad->KNote), int(velocity));
    if (index < kPads)
        sounding_[size_t(index)] = channel;
}

void DrumPadCont::Pad_Release(DPadClass *pad)
{
    const int index = int(std::find(pads_.begin(), pads_.end(), pad) - pads_.begin());
    // The exchange below sets the entry back to -1, so a second release sends nothing.
    if (index >= kPads || sounding_[size_t(index)] < 0)
        return;
    // The note-off goes where the note-on went, even when the channel changed in between.
    MIDI_Module::Send_CC(true, 0x80 + std::exchange(sounding_[size_t(index)], -1), int(pad->KNote), 0);
}

void DrumPadCont::init_BUFF()
{
    // An unchanged size keeps the filled buffer, so an ordinary repaint only copies it.
    if (width() == gWidth && height() == gHeight)
        return;
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    gWidth = width();
    gHeight = height();
    BUFF.fill(QColor(0x4A, 0x4E, 0x60));
}

void DrumPadCont::paintEvent(QPaintEvent *)
{
    init_BUFF();
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void DrumPadCont::mouseMoveEvent(QMouseEvent *)
{
    // Arrow and Return keys no longer act on the control last hovered elsewhere.
    New_ProgramModule::ACT_READY = false;
}
