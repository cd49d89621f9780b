#include "LayerSumCon.h"

#include <QRegion>

#include <QPainter>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Global_Module_Theme.h"
#include "controls/LscrollClass.h"
#include "controls/NoteIndClass.h"
#include "controls/WidgetPlacement.h"
#include "model/Program_Banks_Module.h"
#include "objects/EditorCommands.h"
#include "program/Layer_Menu_Module_Menus.h"
#include "program/Layer_Module.h"
#include "protocol/SummaryRecords.h"

namespace {

// clang-format off
// Where the layer summary puts its note strip, scroll bar and layer strips.
struct LayerSummaryPlaces
{
    WidgetPlace noteStrip, scroll;
    WidgetPlace layerButton;  // the first layer's (hidden) strip; each next one stands 50 lower
};
constexpr LayerSummaryPlaces kPlaces{
    .noteStrip =   {.left = 494, .top = 36, .width = 378, .height = 5},
    .scroll =      {.left = 939, .top = 0, .width = 16, .height = 324},
    .layerButton = {.left = -23, .top = 180, .width = 13, .height = LayerSumCon::kButtonHeight},
};
// clang-format on

}  // namespace

LayerSumCon::LayerSumCon(QWidget *parent)
    : QWidget(parent)
{
    resize(955, 324);
    for (int i = 0; i < kButtons; ++i) {
        auto *b = new ButtonLayerClass(this);
        b->ControlIndex = i;
        b->RC = 10;
        b->GC = 10;
        b->BC = 28;
        b->setGeometry(RectOf(kPlaces.layerButton).translated(0, 50 * i));
        b->setVisible(false);
        connect(b, &ButtonLayerClass::Click, this, [this, i] { LYR_Click(i); });
        connect(b, &ButtonLayerClass::Pop, this, [this, i](qint64 x, qint64 y) { LYR_Pop(i, x, y); });
        connect(b, &ButtonLayerClass::PopMute, this, [this, i](qint64 state) { LYR_PopMute(i, state); });
        connect(b, &ButtonLayerClass::PopSolo, this, [this, i](qint64 state) { LYR_PopSolo(i, state); });
        buttons_[size_t(i)] = b;
    }
    noteInd_ = new NoteIndClass(this);
    Place(*noteInd_, kPlaces.noteStrip);
    scrollMe_ = new LscrollClass(this);
    Place(*scrollMe_, kPlaces.scroll);
    scrollMe_->Orient = 0;
    scrollMe_->LargeChange = 10;
    connect(scrollMe_, &LscrollClass::Changed, this, &LayerSumCon::ScrollMe_Changed);
    // Notes of the current channel played while the program common window takes them (note view
    // 1) show on the strip above the layers' key ranges, until the note timer clears it.
    constexpr int kProgramWindowNotes = 1;
    connect(&NOTIFY(), &Notify::noteIndicatorMark, this, [this](int view, int, int note) {
        if (view == kProgramWindowNotes)
            noteInd_->set_Left(note);
    });
    connect(&NOTIFY(), &Notify::noteIndicatorReset, this, [this](int view) {
        if (view == kProgramWindowNotes)
            noteInd_->Reset();
    });
    // The strip lists the layers of the program being edited.
    connect(&NOTIFY(), &Notify::programCommonChanged, this, [this](int channel) {
        const auto &b = Program_Banks_Module::VyxEDIT[size_t(channel)];
        if (channel == Declaration_Module::CUR_CHANNEL && b && !b->Qrnon)
            Set_BLayers(b->UsedLayers() - 1);
    });
    connect(&NOTIFY(), &Notify::layerSummaryChanged, this, [this](int channel, int layer) {
        const auto &b = Program_Banks_Module::VyxEDIT[size_t(channel)];
        if (b && layer >= 0 && layer < kButtons)
            showSummary(*buttons_[size_t(layer)], b->Summary(layer));
    });
    // The instrument's own description of the program's layers wins over what the editor's copy
    // of the program says: names, levels and zones of layers the copy lacks come from here.
    connect(&NOTIFY(), &Notify::layerSummaryReceived, this, &LayerSumCon::showReceived);
    ViewRegistry::Register<Layer_Module::LayerStripView>(*this);
}

LayerSumCon::~LayerSumCon()
{
    ViewRegistry::Withdraw<Layer_Module::LayerStripView>(*this);
}

void LayerSumCon::ShowSoloMute(qint64 channel)
{
    if (channel < 0 || channel >= Layer_Module::kSoloChannels)
        return;
    for (int i = 0; i < kButtons; ++i) {
        buttons_[size_t(i)]->Set_Solo(Layer_Module::SoloL_ON[size_t(channel)][size_t(i)]);
        buttons_[size_t(i)]->Set_Mute(Layer_Module::MuteL_ON[size_t(channel)][size_t(i)]);
    }
}

void LayerSumCon::ShowEditBuffer(qint64 channel)
{
    if (channel != Declaration_Module::CUR_CHANNEL || channel < 0
        || channel >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return;
    const auto &b = Program_Banks_Module::VyxEDIT[size_t(channel)];
    if (!b || b->Qrnon)
        return;
    Set_BLayers(b->UsedLayers() - 1);
    for (int layer = 0; layer < b->UsedLayers() && layer < kButtons; ++layer)
        showSummary(*buttons_[size_t(layer)], b->Summary(layer));
}

void LayerSumCon::Set_KeyMap(int layer, int slot, qint64 id)
{
    if (ButtonLayerClass *b = LYR(layer); b && (slot == 0 || slot == 1))
        b->Set_KeyMap(slot, id);
}

void LayerSumCon::Set_Gain(int layer, const QString &text)
{
    if (ButtonLayerClass *b = LYR(layer))
        b->Set_Gain(text);
}

void LayerSumCon::Set_KeyZone(int layer, qint64 first, qint64 second)
{
    if (ButtonLayerClass *b = LYR(layer))
        b->Set_KeyZone(first, second);
}

void LayerSumCon::Set_ASR(int layer, const std::array<qint64, 6> &v)
{
    if (ButtonLayerClass *b = LYR(layer))
        b->Set_ASR(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void LayerSumCon::Set_Solo(int layer, qint64 state)
{
    if (ButtonLayerClass *b = LYR(layer))
        b->Set_Solo(state);
}

void LayerSumCon::Set_Mute(int layer, qint64 state)
{
    if (ButtonLayerClass *b = LYR(layer))
        b->Set_Mute(state);
}

void LayerSumCon::showReceived(int channel, int count, const QByteArray &payload)
{
    if (channel < 0 || channel != Declaration_Module::CUR_CHANNEL || !VIEWS().IsOpen(OpenViews::PrgCOMM))
        return;
    // Only the buttons of the summary's layers change: the strip's layer count and every other
    // part of the window stay as the program's own data set them.
    const int shown = std::min(count, int(kButtons));
    for (int i = 0; i < shown; ++i) {
        const LayerSummaryRecord r = LayerSummaryRecord::read(payload, i);
        ButtonLayerClass &button = *buttons_[size_t(i)];
        // A blank name shows key map 1's name, so the key map goes first.
        button.Set_KeyMap(0, r.keyMap1);
        // A name padded with NULs ends at the first one, as the editor's own layer names do: the
        // NULs would be drawn as boxes after the name.
        button.Set_NameCap(QString::fromLatin1(NameBeforeNul(r.name)));
        button.Set_KeyMap(1, r.stereo ? r.keyMap2 : 0);
        button.Set_Gain(r.gainText());
        button.Layer_FX_Mode = r.fxMode;
        button.Layer_Alt = r.alt;
        button.Set_KeyZone(r.keyLow, r.keyHigh);
        button.Set_ASR(r.asr1Delay, r.asr1Attack, r.asr1Release, r.asr2Delay, r.asr2Attack, r.asr2Release);
    }
}

void LayerSumCon::showSummary(ButtonLayerClass &button, const VyxProgClass::LayerSummary &s)
{
    button.Set_NameCap(QString::fromLatin1(s.name));
    button.Set_KeyMap(0, s.keyMap1);
    button.Set_KeyMap(1, s.keyMap2);
    button.Set_Gain(s.gain);
    button.Set_KeyZone(s.lowKey, s.highKey);
    button.Set_ASR(s.asr[0], s.asr[1], s.asr[2], s.asr[3], s.asr[4], s.asr[5]);
}

ButtonLayerClass *LayerSumCon::LYR(qint64 index) const
{
    return index >= 0 && index < kButtons ? buttons_[size_t(index)] : nullptr;
}

void LayerSumCon::Set_BLayers(qint64 last)
{
    L_Count = std::clamp<qint64>(last, 0, kButtons - 1);
    for (int i = 0; i < kButtons; ++i) {
        ButtonLayerClass *b = buttons_[size_t(i)];
        if (i <= L_Count) {
            b->move(b->x(), i * kPitch);
            b->ShowMe();
        } else {
            b->HideMe();
        }
    }
    // A new program starts at its first layer, with the bar agreeing.
    scrollMe_->Value = 0;
    ScrollON();
    scrollMe_->update();
}

void LayerSumCon::ScrollON()
{
    // The bar shows once the last button's bottom edge lies below the strip, not only its top;
    // its steps count from that button's top.
    const qint64 needed = L_Count * kPitch;
    const qint64 h = height();
    if (h < needed + kButtonHeight) {
        scrollMe_->Max = (needed - h) / kPitch + 2;
        scrollMe_->setVisible(true);
    } else {
        scrollMe_->setVisible(false);
    }
}

void LayerSumCon::ScrollMe_Changed()
{
    const qint64 p = std::clamp<qint64>(scrollMe_->Value, 0, kButtons - 1);
    for (int i = 0; i < kButtons; ++i) {
        ButtonLayerClass *b = buttons_[size_t(i)];
        b->move(b->x(), i < p ? -1000 : int((i - p) * kPitch));
    }
}

void LayerSumCon::ResizeMe(qint64 width, qint64 height)
{
    const int t = y();
    resize(int(width), int(height) - t);
    scrollMe_->setGeometry(int(width) - scrollMe_->width(), scrollMe_->y(), scrollMe_->width(),
        int(height) - t - scrollMe_->y());
    ScrollON();
}

void LayerSumCon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    drawInsideWindow();
}

void LayerSumCon::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    drawInsideWindow();
}

void LayerSumCon::drawInsideWindow()
{
    // The form lays the strip a few pixels left of its window's edge: it draws only what lies
    // inside the window.
    const int hidden = std::max(0, -x());
    setMask(QRegion(hidden, 0, width() - hidden, height()));
}

void LayerSumCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void LayerSumCon::LYR_Click(qint64 index)
{
    CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, index, true);
}

void LayerSumCon::LYR_Pop(qint64 index, qint64 x, qint64 y)
{
    const QPoint at = buttons_[size_t(index)]->mapToGlobal(QPoint(int(x), int(y)));
    Layer_Menu_Module::PopOneLayer(index, at.x(), at.y());
}

void LayerSumCon::LYR_PopMute(qint64 index, qint64 state)
{
    Layer_Module::MuteLayer(Declaration_Module::CUR_CHANNEL, index, state + 1);
}

void LayerSumCon::LYR_PopSolo(qint64 index, qint64 state)
{
    Layer_Module::SoloLayer(Declaration_Module::CUR_CHANNEL, index, state);
}
