/*
 * Edits one zone's riff settings through the page's own controls plus key strips, tempo boxes and
 * position boxes. Edits mostly go out through New_SetupModule::PutValue; changes come back as
 * notifications, which follow applies one parameter at a time and UpdateRF applies as a whole,
 * both reading New_SetupModule::STP_PAR. The lowest stop bar is shared state in
 * SetupRiffRules::StopBarLow: a start position sets it and a stop edit is checked against it. The
 * methods index these tables by zone, and only UpdateRF and PaintOverlay check the zone first.
 */
#include "SetupRiffCon.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <array>

#include "LearnButton.h"
#include "ParameterSTP.h"
#include "SetupKeyRange.h"
#include "SetupPageSkin.h"
#include "SetupWidgetPlaces.h"
#include "SetupWidgets.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/FocusRingOverlay.h"
#include "controls/WidgetPlacement.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "objects/ZoneKeyClass.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupChanges.h"
#include "setup/SetupPageSkins.h"
#include "setup/SetupRiffRules.h"
#include "shell/Win_Manage_Module.h"

namespace {

// These parameter numbers also serve as indexes into a zone's row of STP_PAR.
constexpr int kActive = 257, kTempo = 276, kTempoFraction = 277, kBpm = 292;
// Bar, beat and tick have consecutive numbers from each base, so start uses 250 to 252 and stop
// 253 to 255; 281 and 285 hold the same places as single positions.
constexpr int kStartBar = 250, kStopBar = 253, kStart = 281, kStop = 285;

SetupRiffCon::Box *box(
    QWidget *parent, const WidgetPlace &place, qint64 type, qint64 min, qint64 max, qint64 mix)
{
    auto *b = new SetupRiffCon::Box(parent);
    Place(*b, place);
    b->CntType = type;
    b->Min = min;
    b->Max = max;
    b->Align = 1;
    b->HasBevel = true;
    b->SliderColor = QColor(0x14, 0x14, 0x16);
    b->ValueLabWidth = 40;
    b->MixP = mix;
    return b;
}

// Shows a value on a field by its number; a value below the field's range is kept, not shown.
void showValue(SetupRiffCon::Box *b, qint64 value)
{
    // A start bar of 0 against a minimum of 1 leaves the old text standing, while SetValue still
    // receives the 0.
    if (value >= b->Min)
        b->ValueLabel = QString::number(value);
    b->SetValue(value);
}

}  // namespace

SetupRiffCon::SetupRiffCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    // Any shown riff control redraws when asked; a hidden one waits until it is shown.
    SetRedrawsHidden(false);
    using namespace SetupWidgetPlaces;
    // Entries at the same index form one range: 266 to 267 for the trigger, 268 to 269 for the
    // release, and 265 twice because the root note is a single key.
    static constexpr int kLows[] = { 266, 268, 265 };
    static constexpr int kHighs[] = { 267, 269, 265 };
    static constexpr const char *kContexts[] = { "S466", "S468", "S463" };
    for (int i = 0; i < 3; ++i)
        keys_[size_t(i)] = new SetupKeyRange(*this, RectOf(kRiffKeyStrips[i]), RectOf(kRiffLearnButtons[i]),
            kLows[i], kHighs[i], QString::fromLatin1(kContexts[i]));

    static constexpr const char *kCaptions[] = { "Trigger:", "Release:", "Root Note:" };
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        label->setObjectName(QStringLiteral("STT%1").arg(i));
        Place(*label, kRiffCaptions[i]);
        label->setStyleSheet(QStringLiteral("color: #E4E4E4;"));
        label->setFont(SetupWidgets::SystemFont(11));
        stt_[size_t(i)] = label;
    }

    Box *bpm = box(this, kRiffTempo[0], CanvasParameter::kSliderH, 20, 400, 9);
    bpm->SliderSize = 280;
    bpm->ValueLabWidth = 60;
    Box *hundredths = box(this, kRiffTempo[1], CanvasParameter::kValueBox, 0, 99, 9);
    hundredths->SliderSize = 280;
    hundredths->setToolTip(QStringLiteral("Fractional"));
    parW_ = { bpm, hundredths };
    // The handlers number the tempo fields from 1, so parW_[0] reports as index 1 and matches what
    // ParW expects.
    for (int i = 0; i < 2; ++i) {
        parW_[size_t(i)]->setObjectName(QStringLiteral("ParW%1").arg(i + 1));
        parW_[size_t(i)]->Init();
        parW_[size_t(i)]->hide();
        connect(parW_[size_t(i)], &CanvasParameter::ValueChanged, this,
            [this, i](qint64 v) { ParW_ValueChanged(i + 1, v); });
    }

    // Indexed by field: bars run from 1 to 100, beats from 1 to 4 and ticks from 0 to 959, the
    // same for start and stop.
    static constexpr qint64 kMins[] = { 1, 1, 0 };
    static constexpr qint64 kMaxes[] = { 100, 4, 959 };
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            Box *b = box(
                this, (row ? kRiffStop : kRiffStart)[i], CanvasParameter::kValueBox, kMins[i], kMaxes[i], 8);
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

    tabChain();

    // Passing this page as the context object ends the connections when the page is destroyed.
    // Changes of other domains or zones are ignored here, since the page shows one zone only.
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int zone, int number) {
        if (domain == kSetupDomain && zone == Zone())
            follow(number);
    });
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (zone == Zone())
            UpdateRF(zone);
    });
}

void SetupRiffCon::tabChain()
{
    // Every widget of the form is a tab stop with a focus ring, in the order the form lays them
    // out: the trigger strip, its button, the two upper captions, the release strip and button,
    // the root-note strip, its caption and button, the tempo, start, stop and the hundredths.
    const std::array<QWidget *, 17> chain { keys_[0]->Strip(), keys_[0]->Button(), stt_[0], stt_[1],
        keys_[1]->Strip(), keys_[1]->Button(), keys_[2]->Strip(), stt_[2], keys_[2]->Button(), parW_[0],
        parStart_[0], parStart_[1], parStart_[2], parStop_[0], parStop_[1], parStop_[2], parW_[1] };
    // The ring is made after all the widgets it tracks, so tabChain has to stay behind their
    // creation in the constructor.
    ring_ = new FocusRingOverlay(this);
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i]->setFocusPolicy(Qt::TabFocus);
        ring_->Track(chain[i]);
        // Each call links just one pair, so walking the array in order is what produces the whole
        // chain.
        if (i > 0)
            setTabOrder(chain[i - 1], chain[i]);
    }
}

void SetupRiffCon::ContextChanged()
{
    ZIndex = Zone();
    UpdateRF(Zone());
}

void SetupRiffCon::follow(int parameter)
{
    const auto &p = New_SetupModule::STP_PAR[size_t(zone())];
    // This runs for every parameter, before the switch, because the key numbers have no case
    // there. A change of 266 or 267 updates the trigger strip only.
    for (SetupKeyRange *keys : keys_)
        if (keys->Holds(parameter))
            keys->Follow();
    switch (parameter) {
    case kActive:
        HideCnt(SetupRiffRules::ControlsShown(p[kActive]));
        break;
    case kTempo:
        SetTempoVisible(SetupRiffRules::TempoIsBpm(p[kTempo]));
        if (p[kTempo] == 1) {
            // Just switched to BPM: the runtime has started the riff at 120 BPM with no fraction.
            SetTempoField(1, 120);
            SetTempoField(2, 0);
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

// Splits the zone's stored position into bar, beat and tick and passes them to the start or stop
// boxes. For a start position this also moves the lowest stop bar, through SetPosition.
void SetupRiffCon::showPositionOf(int positionParameter)
{
    const SetupRiffRules::Place at
        = SetupRiffRules::PlaceOf(New_SetupModule::STP_PAR[size_t(zone())][size_t(positionParameter)]);
    SetPosition(positionParameter == kStop, at.bar, at.beat, at.tick);
}

void SetupRiffCon::UpdateRF(qint64 zone)
{
    // The zone indexes STP_PAR below, so an out-of-range zone leaves the page as it was.
    if (!SetupRiffRules::ZoneInRange(zone))
        return;
    const auto &p = New_SetupModule::STP_PAR[size_t(zone)];
    HideCnt(SetupRiffRules::ControlsShown(p[kActive]));
    Refresh();
    for (SetupKeyRange *keys : keys_)
        keys->Follow();
    const qint64 tempo = p[kTempo];
    // This must come after HideCnt, which sets the visibility of the whole-BPM box by the active
    // state alone; here the tempo type decides for both boxes.
    SetTempoVisible(SetupRiffRules::TempoIsBpm(tempo));
    SetTempoField(1, SetupRiffRules::TempoWhole(tempo));
    SetTempoField(2, SetupRiffRules::TempoHundredths(tempo));
    for (int i = 0; i < 3; ++i)
        showValue(parStart_[size_t(i)], p[size_t(kStartBar + i)]);
    // The stop-bar box offers bars from the start bar on; the lowest stop bar the zone takes stays
    // the one its last start edit set.
    setStopBarLow(p[kStartBar]);
    for (int i = 0; i < 3; ++i)
        showValue(parStop_[size_t(i)], p[size_t(kStopBar + i)]);
}

void SetupRiffCon::setStopBarLow(qint64 low)
{
    // Only the range offered by the box changes. The limit that ParSTOP_ValueChanged enforces is
    // kept separately in StopBarLow, and the two can differ.
    parStop_[0]->SetMinMax(low, SetupRiffRules::kLastBar, false);
}

void SetupRiffCon::HideCnt(bool visible)
{
    for (QLabel *label : stt_)
        label->setVisible(visible);
    for (SetupKeyRange *keys : keys_)
        keys->SetVisible(visible);
    // These are the page's own controls; going through Par_SetVisibleS also fetches their values
    // when they are shown.
    for (int p : SetupRiffRules::kActiveOnly)
        Par_SetVisibleS(p, visible);
    parW_[0]->setVisible(visible);
    for (int i = 0; i < 3; ++i) {
        parStart_[size_t(i)]->setVisible(visible);
        parStop_[size_t(i)]->setVisible(visible);
    }
}

void SetupRiffCon::SetTempoVisible(bool visible)
{
    for (Box *b : parW_)
        b->setVisible(visible);
}

void SetupRiffCon::SetTempoField(int index, qint64 value)
{
    // ParW gives null for any index but 1 or 2, so such a call changes nothing.
    if (Box *b = ParW(index))
        showValue(b, value);
}

void SetupRiffCon::SetPosition(bool stop, qint64 bar, qint64 beat, qint64 tick)
{
    const std::array<Box *, 3> &boxes = stop ? parStop_ : parStart_;
    // Only a start position moves the limit, for the zone and for the box alike. A start at bar 5
    // makes 7 the lowest stop bar; a stop position leaves both untouched.
    if (!stop) {
        SetupRiffRules::StopBarLow[size_t(zone())] = SetupRiffRules::StopBarLowAfterStart(bar);
        setStopBarLow(SetupRiffRules::StopBarLow[size_t(zone())]);
    }
    showValue(boxes[0], bar);
    showValue(boxes[1], beat);
    showValue(boxes[2], tick);
}

// Takes an edit of a tempo box: index 1 stores the whole BPM through PutValue, index 2 sends the
// hundredths to the instrument, if there is one. Either edit marks the setup as changed.
void SetupRiffCon::ParW_ValueChanged(int index, qint64 value)
{
    Box *b = ParW(index);
    if (!b)
        return;
    showValue(b, value);
    if (index == 1) {
        // The hundredths box follows the whole-BPM box, so the two are seen together or not at all
        // after an edit.
        parW_[1]->setVisible(parW_[0]->isVisible());
        New_SetupModule::PutValue(int(zone()), kBpm, value);
    } else if (VyxSetupClass *setup = Program_Banks_Module::VyxSET.get()) {
        // The hundredths go to the instrument at once, past the fraction's control (which takes
        // only 0), and are not kept.
        setup->Upd_Zone(int(zone()), kTempoFraction, value);
    }
    Declaration_Module::SetupHasChanged = true;
}

void SetupRiffCon::ParSTART_ValueChanged(int index, qint64 value)
{
    // The index is added to the base number, so tick, index 2, is stored as parameter 252. Any
    // index outside 0 to 2 would reach an unrelated parameter and is dropped.
    if (index >= 0 && index < 3)
        New_SetupModule::PutValue(int(zone()), kStartBar + index, value);
}

void SetupRiffCon::ParSTOP_ValueChanged(int index, qint64 value)
{
    if (index < 0 || index > 2)
        return;
    const qint64 low = SetupRiffRules::StopBarLow[size_t(zone())];
    // The box can offer bars below the limit, because UpdateRF starts its range at the start bar
    // itself. With a start edited to bar 5 the limit is 7, so a 6 chosen after UpdateRF is refused
    // here. Beats and ticks are not checked.
    if (index == 0 && value < low) {
        Diagnostics::log(QStringLiteral("riff stop bar %1 of zone %2 is before bar %3: not taken")
                             .arg(value)
                             .arg(zone() + 1)
                             .arg(low));
        // The box already holds the refused bar, so the stored one is put back.
        showValue(parStop_[0], New_SetupModule::STP_PAR[size_t(zone())][kStopBar]);
        return;
    }
    New_SetupModule::PutValue(int(zone()), kStopBar + index, value);
}

void SetupRiffCon::PaintOverlay(QPainter &g)
{
    // The active state is sampled once per painted skin and then kept, so later repaints do not
    // follow a change of the stored value. For a zone out of range the check stops before STP_PAR
    // is indexed.
    if (!skinPainted_) {
        skinPainted_ = true;
        frameDrawn_
            = SetupRiffRules::ZoneInRange(zone()) && New_SetupModule::STP_PAR[size_t(zone())][kActive] > 0;
    }
    if (frameDrawn_)
        SetupPageSkin::Frame(g, New_SetupModule::kRiffPanel);
    // The captions come straight from the riff table and are drawn whether or not the riff is
    // active; the base overlay is not called.
    SetupPageSkin::Paint(g, {}, New_SetupModule::kRiffTexts);
}

void SetupRiffCon::Released(int index)
{
    const QmSVirPRGCont *c = At(index);
    if (!c || c->xIndex != kActive)
        return;
    // Switching off leaves frameDrawn_ alone, so the frame remains until a resize makes
    // PaintOverlay sample the state again.
    if (c->mValue > 0)
        frameDrawn_ = true;
    update(QRect(28, 166, 744, 154));
}

void SetupRiffCon::resizeEvent(QResizeEvent *event)
{
    // Besides real size changes, this covers RestoreMe: going from the parked 20 by 10 to 786 by
    // 420 is a resize, so a page brought back decides about its frame anew.
    skinPainted_ = false;
    SetupPageCon::resizeEvent(event);
}
