#include "SetupRiffCon.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "SetupPageSkin.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/Win_Manage_Module.h"
#include "controls/ParameterANY.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupChanges.h"
#include "setup/SetupPageSkins.h"
#include "setup/SetupRiffRules.h"

namespace {

constexpr int kSetupDomain = 713;
constexpr int kActive = 257, kTempo = 276, kTempoFraction = 277, kBpm = 292;
constexpr int kStartBar = 250, kStopBar = 253, kStart = 281, kStop = 285;

SetupRiffCon::Box *box(QWidget *parent, const QRect &place, qint64 type, qint64 min, qint64 max)
{
    auto *b = new SetupRiffCon::Box(parent);
    b->setGeometry(place);
    b->CntType = type;
    b->Min = min;
    b->Max = max;
    b->Align = 1;
    b->HasBevel = true;
    b->SliderColor = QColor(0x14, 0x14, 0x16);
    b->ValueLabWidth = 40;
    return b;
}

}  // namespace

SetupRiffCon::SetupRiffCon(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });

    static constexpr const char *kCaptions[] = { "Trigger:", "Release:", "Root Note:" };
    static constexpr int kCaptionTops[] = { 56, 87, 135 };
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        label->setObjectName(QStringLiteral("STT%1").arg(i));
        label->setGeometry(100, kCaptionTops[i], 54, 18);
        label->setStyleSheet(QStringLiteral("color: #E4E4E4; font-size: 11px;"));
        stt_[size_t(i)] = label;
    }

    Box *bpm = box(this, QRect(350, 234, 361, 24), CanvasParameter::kSliderH, 20, 400);
    bpm->SliderSize = 280;
    bpm->ValueLabWidth = 60;
    Box *hundredths = box(this, QRect(717, 234, 41, 24), CanvasParameter::kValueBox, 0, 99);
    hundredths->SliderSize = 280;
    hundredths->setToolTip(QStringLiteral("Fractional"));
    parW_ = { bpm, hundredths };
    for (int i = 0; i < 2; ++i) {
        parW_[size_t(i)]->setObjectName(QStringLiteral("ParW%1").arg(i + 1));
        parW_[size_t(i)]->Init();
        parW_[size_t(i)]->hide();
        connect(parW_[size_t(i)], &CanvasParameter::ValueChanged, this,
            [this, i](qint64 v) { ParW_ValueChanged(i + 1, v); });
    }

    static constexpr int kLefts[] = { 185, 270, 315 };
    static constexpr int kWidths[] = { 80, 40, 40 };
    static constexpr qint64 kMins[] = { 1, 1, 0 };
    static constexpr qint64 kMaxes[] = { 100, 4, 959 };
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            Box *b = box(this, QRect(kLefts[i], row ? 286 : 260, kWidths[i], 24), CanvasParameter::kValueBox,
                kMins[i], kMaxes[i]);
            b->setObjectName(QStringLiteral("%1%2")
                                 .arg(row ? QStringLiteral("ParSTOP") : QStringLiteral("ParSTART"))
                                 .arg(i));
            if (i == 0)
                b->Caption = row ? QStringLiteral("Stop") : QStringLiteral("Start");
            b->Init();
            (row ? parStop_ : parStart_)[size_t(i)] = b;
            connect(b, &CanvasParameter::ValueChanged, this, [this, row, i](qint64 v) {
                if (row)
                    ParSTOP_ValueChanged(i, v);
                else
                    ParSTART_ValueChanged(i, v);
            });
        }

    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int zone, int number) {
        if (domain == kSetupDomain && zone == second())
            follow(number);
    });
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (zone == second())
            UpdateRF(zone);
    });
}

void SetupRiffCon::ContextChanged()
{
    UpdateRF(second());
}

void SetupRiffCon::follow(int parameter)
{
    const auto &p = New_SetupModule::STP_PAR[size_t(zone())];
    switch (parameter) {
    case kActive:
        HideCnt(p[kActive] != 0);
        update();  // the riff panel's frame comes and goes with it
        break;
    case kTempo:
        SetTempoVisible(SetupRiffRules::TempoIsBpm(p[kTempo]));
        if (p[kTempo] == 1) {
            // Just switched to BPM: the runtime starts the riff at the BPM and fraction it keeps.
            SetTempoField(1, p[kBpm]);
            SetTempoField(2, p[kTempoFraction]);
        }
        break;
    case kStart:
    case kStop:
        showPositionOf(parameter);
        break;
    default:
        break;
    }
}

void SetupRiffCon::showPositionOf(int positionParameter)
{
    const SetupRiffRules::Place at
        = SetupRiffRules::PlaceOf(New_SetupModule::STP_PAR[size_t(zone())][size_t(positionParameter)]);
    SetPosition(positionParameter == kStop, at.bar, at.beat, at.tick);
}

void SetupRiffCon::UpdateRF(qint64 zone)
{
    if (!SetupRiffRules::ZoneInRange(zone))
        return;
    const auto &p = New_SetupModule::STP_PAR[size_t(zone)];
    HideCnt(p[kActive] != 0);
    Refresh();
    const qint64 tempo = p[kTempo];
    SetTempoVisible(SetupRiffRules::TempoIsBpm(tempo));
    SetTempoField(1, SetupRiffRules::TempoWhole(tempo));
    SetTempoField(2, SetupRiffRules::TempoHundredths(tempo));
    for (int i = 0; i < 3; ++i)
        parStart_[size_t(i)]->SetValue(p[size_t(kStartBar + i)]);
    // The stop bar takes from the start bar on; kept per zone, so the field and the check agree.
    SetupRiffRules::StopBarLow[size_t(zone)] = std::max<qint64>(1, p[kStartBar]);
    setStopBarLow(SetupRiffRules::StopBarLow[size_t(zone)]);
    for (int i = 0; i < 3; ++i)
        parStop_[size_t(i)]->SetValue(p[size_t(kStopBar + i)]);
}

void SetupRiffCon::setStopBarLow(qint64 low)
{
    parStop_[0]->SetMinMax(low, SetupRiffRules::kLastBar, false);
}

void SetupRiffCon::HideCnt(bool visible)
{
    for (QLabel *label : stt_)
        label->setVisible(visible);
    for (int p : SetupRiffRules::kActiveOnly)
        Par_SetVisibleS(p, visible);
    parW_[0]->setVisible(visible);
    for (int i = 0; i < 3; ++i) {
        parStart_[size_t(i)]->setVisible(visible);
        parStop_[size_t(i)]->setVisible(visible);
    }
}

void SetupRiffCon::Par_SetValueS(int parameter)
{
    if (const QmSVirPRGCont *c = Control(parameter); c && c->Visible)
        RefreshParameter(kSetupDomain, parameter);
}

void SetupRiffCon::Par_SetVisibleS(int parameter, bool visible)
{
    QmSVirPRGCont *c = Control(parameter);
    if (!c)
        return;
    c->Visible = visible;
    if (visible)
        RefreshParameter(kSetupDomain, parameter);
    // The page paints from its background up: a hidden control is gone at the next paint.
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void SetupRiffCon::SetTempoVisible(bool visible)
{
    for (Box *b : parW_)
        b->setVisible(visible);
}

void SetupRiffCon::SetTempoField(int index, qint64 value)
{
    if (Box *b = ParW(index))
        b->SetValue(value);
}

void SetupRiffCon::SetPosition(bool stop, qint64 bar, qint64 beat, qint64 tick)
{
    const std::array<Box *, 3> &boxes = stop ? parStop_ : parStart_;
    if (!stop) {
        SetupRiffRules::StopBarLow[size_t(zone())] = SetupRiffRules::StopBarLowAfterStart(bar);
        setStopBarLow(SetupRiffRules::StopBarLow[size_t(zone())]);
    }
    boxes[0]->SetValue(bar);
    boxes[1]->SetValue(beat);
    boxes[2]->SetValue(tick);
}

void SetupRiffCon::ParW_ValueChanged(int index, qint64 value)
{
    Box *b = ParW(index);
    if (!b)
        return;
    b->SetValue(value);
    if (index == 1) {
        parW_[1]->setVisible(parW_[0]->isVisible());
        New_SetupModule::PutValue(int(zone()), kBpm, value);
    } else {
        // The hundredths are kept with the zone as well as sent, so the next whole-BPM edit and the
        // next look at the zone use them.
        New_SetupModule::PutValue(int(zone()), kTempoFraction, value);
    }
    Win_Manage_Module::SetupHasChanged = true;
}

void SetupRiffCon::ParSTART_ValueChanged(int index, qint64 value)
{
    if (index >= 0 && index < 3)
        New_SetupModule::PutValue(int(zone()), kStartBar + index, value);
}

void SetupRiffCon::ParSTOP_ValueChanged(int index, qint64 value)
{
    if (index < 0 || index > 2)
        return;
    const qint64 low = SetupRiffRules::StopBarLow[size_t(zone())];
    if (index == 0 && value < low) {
        Diagnostics::log(QStringLiteral("riff stop bar %1 of zone %2 is before bar %3: not taken")
                             .arg(value)
                             .arg(zone() + 1)
                             .arg(low));
        parStop_[0]->SetValue(New_SetupModule::STP_PAR[size_t(zone())][kStopBar]);
        return;
    }
    New_SetupModule::PutValue(int(zone()), kStopBar + index, value);
}

void SetupRiffCon::paintEvent(QPaintEvent *event)
{
    ParamPageCanvas::paintEvent(event);
    QPainter g(this);
    if (SetupRiffRules::ZoneInRange(zone()) && New_SetupModule::STP_PAR[size_t(zone())][kActive] > 0)
        SetupPageSkin::Frame(g, New_SetupModule::kRiffPanel);
    SetupPageSkin::Paint(g, {}, New_SetupModule::kRiffTexts);
}
