/*
 * Builds the matrix window and keeps its rows in step with the current channel's program. The
 * constructor makes both pages and all 32 rows, registers the window as the matrix view and then
 * fills the key-map page; afterwards change notices and the view's setters update single rows.
 * Edits travel the other way: the controls' signals lead to LayerRoad, to the mute and solo
 * functions of Layer_Module, or to handlers for the value column. Pointer movements leave a number
 * in ActCnt, by which the keys later find their control. ShowMe settles which rows show and which
 * parameter the value column holds.
 */
#include "LRARR.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

#include "LayMixCell.h"
#include "controls/WithinParent.h"
#include "LayerRoad.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/LEDClass.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayerMatrixRules.h"

namespace {


using namespace LayerMatrixRules;

// The pages lie 24 pixels down the window; the form's places are the window's.
constexpr int kPageTop = 24;
// The status text on the controls page.
constexpr WidgetPlace kStatusPlace {.left = 33, .top = 66 - kPageTop, .width = 100, .height = 20};

// Null when the channel number lies outside the program list or its entry is empty, so callers
// test the result before using it.
const VyxProgClass *currentProgram()
{
    const qint64 ch = Declaration_Module::CUR_CHANNEL;
    if (ch < 0 || ch >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(ch)].get();
}

// `at` is in window coordinates; lifting it by kPageTop gives the place on the page, so a top of
// 35 becomes 11. Init is left to the caller, which sets further fields such as Index or
// layerLabelX before it.
LayMixCell *makeCell(QWidget *page, QRect at, qint64 kind, qint64 param, qint64 max, qint64 labelWidth,
    qint64 sliderSize, qint64 align)
{
    auto *c = new LayMixCell(page);
    c->setGeometry(at.translated(0, -kPageTop));
    c->CntType = kind;
    c->ParamType = param;
    c->Min = 0;
    c->Max = max;
    c->ValueLabWidth = labelWidth;
    c->SliderSize = sliderSize;
    c->Align = align;
    c->HasCaption = true;
    return c;
}

LEDClass *makeLed(QWidget *page, int left, qint64 type, const QString &tip)
{
    auto *led = new LEDClass(page);
    // Only the left edge and the size last: buildRow moves the light to its row's own top
    // afterwards.
    led->setGeometry(left, 64 - kPageTop, 14, 10);
    led->Typex = type;
    led->setToolTip(tip);
    return led;
}

}  // namespace

LRARRWindow::LRARRWindow(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    // Qt deletes the window some time after the close, not within it, so a closed matrix still
    // exists for a while. closeEvent and the destructor both allow for that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("LRARR"));
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(423, 746);
    setFocusPolicy(Qt::StrongFocus);
    Spacer_Q = kValuePitch;
    Spacer_K = kKeyMapPitch;
    GEN_StrLayer_Module::LoadKLYRLabels();
    buildForm();
    // Row n has to land at index n of rows_, so the rows are built in ascending order. rows_ does
    // not grow after this loop, which keeps references into it valid while later loops process
    // events.
    for (int n = 0; n < kRows; ++n)
        buildRow(n);
    orderTabs();
    // The editor's menu bar above the form, whose size and places stay those of the contents.
    WindowMenuBar::Give(*this);
    // Refreshes from elsewhere reach the window only once all 32 rows exist.
    SingleWindows::MarkOpen(this);
    ViewRegistry::Register<Layer_Module::LayerMatrixView>(*this);
    PARANO = 76;
    chooser_->PutValue(PARANO);
    const VyxProgClass *p = currentProgram();
    for (int n = 0; p && n < p->UsedLayers() && n < kRows; ++n) {
        loadKeyMaps(n);
        QCoreApplication::processEvents();
        // Handling events may have switched the channel or replaced the program, so neither the
        // old pointer nor its layer count serves for the next pass.
        p = currentProgram();
    }
    // With `this` as context the connection ends with the window. Notices for organ programs, for
    // other channels and for layers outside 0 to 31 are dropped, so a reload concerns only a row
    // of the program on show.
    connect(&NOTIFY(), &Notify::layerChanged, this, [this](int channel, int layer) {
        if (Program_Banks_Module::HoldsOrganProgram(channel))
            return;
        if (channel == Declaration_Module::CUR_CHANNEL && layer >= 0 && layer < kRows)
            loadKeyMaps(layer);
    });
}

LRARRWindow::~LRARRWindow()
{
    ViewRegistry::Withdraw<Layer_Module::LayerMatrixView>(*this);
    // By the time the deferred deletion runs, a new matrix may already be the single window. This
    // one must not mark that one closed, so the mark is made only if this window still holds the
    // place or no window does.
    if (IsSingleWindow(this) || !ExistingWindow<LRARRWindow>())
        SingleWindows::MarkClosed(this);
}

void LRARRWindow::buildForm()
{
    pages_ = new QStackedWidget(this);
    // The rectangle overruns the window: 434 is wider than 423, and 24 + 737 = 761 lies below 746.
    // It therefore goes through WithinParent, after the constructor has fixed the window's size.
    pages_->setGeometry(WithinParent(this, QRect(0, kPageTop, 434, 737)));
    for (int i = 0; i < 2; ++i) {
        auto *page = new QWidget(pages_);
        // The pages fill no background of their own, so the colour that paintEvent gives the
        // window shows through them.
        page->setAutoFillBackground(false);
        pages_->addWidget(page);
    }
    QWidget *controls = pages_->widget(kControlsPage);
    chooser_ = makeCell(controls, { 8, 35, 150, 19 }, 0, 0, 500, 130, 100, 2);
    chooser_->Domain = 99;
    chooser_->setFocusPolicy(Qt::StrongFocus);
    chooser_->FocusRing = true;
    chooser_->layerLabelX = nullptr;
    chooser_->Init();
    connect(chooser_, &ParameterLAY::ShowMenu, this, &LRARRWindow::LabP_ShowMenu);
    connect(chooser_, &ParameterLAY::ValueChanged, this, &LRARRWindow::LabP_ValueChanged);
    connect(chooser_, &LayMixCell::MouseEnter, this, [this] { ActCnt = 400; });
    connect(chooser_, &ParameterLAY::Pop_Cnt, this, [this] { chooser_->PopCnt(*this); });

    st_ = new QLabel(QStringLiteral("0"), controls);
    Place(*st_, kStatusPlace);
    st_->setFont(QFont(QStringLiteral("System")));
    st_->setStyleSheet(QStringLiteral("color: #FFFF00"));

    const struct
    {
        int left, width;
        const char *caption;
    } buttons[] = { { 4, 58, "Keymaps" }, { 64, 178, "Controls" } };
    // The loop index is both the button's place in buttons_ and the page number handed to
    // ButC_Click, so the order of the table has to match kKeyMapsPage and kControlsPage. The
    // second caption is a start value that ShowMe replaces with the parameter's name.
    for (int i = 0; i < 2; ++i) {
        auto *b = new Button_Class(this);
        b->setGeometry(buttons[i].left, 2, buttons[i].width, 18);
        b->Style = 0;
        b->FontSize = 10;
        b->TextColor = QColor(0xFFFFFF);
        b->TextColor_alt = QColor(0x000001);
        b->RC = b->GC = b->BC = 35;
        b->Caption = QString::fromLatin1(buttons[i].caption);
        connect(b, &Button_Class::Click, this, [this, i] { ButC_Click(i); });
        buttons_[size_t(i)] = b;
    }
}

// Tab goes through the controls by their tab index, a whole array before the next one: on the
// key-map page every first key map, then every second one; on the controls page every value
// control, then the parameter chooser.
void LRARRWindow::orderTabs()
{
    QList<QWidget *> keyMaps, controls;
    for (const Row &row : rows_) {
        keyMaps << row.keyMap1;
        controls << row.value;
    }
    for (const Row &row : rows_)
        keyMaps << row.keyMap2;
    controls << chooser_;
    // The lists are chained apart from each other: 64 key-map boxes in one, 32 value controls and
    // the chooser in the other. Starting at 1 pairs each control with the one before it. The
    // stereo switches are absent because they take no focus.
    for (const QList<QWidget *> &chain : { keyMaps, controls })
        for (qsizetype i = 1; i < chain.size(); ++i)
            setTabOrder(chain[i - 1], chain[i]);
}

// The tops given to makeCell and makeLed are only start values: the value control is moved down by
// Spacer_Q per row, and the other five take the tops that OpenKeyMapTops works out. The
// constructor therefore has to set Spacer_Q before it builds rows.
void LRARRWindow::buildRow(int n)
{
    QWidget *keyMaps = pages_->widget(kKeyMapsPage);
    Row row;
    // The range 0 to 0 is a placeholder; PrepareMix puts in the limits of the chosen parameter.
    row.value = makeCell(pages_->widget(kControlsPage), { 170, 35, 150, 41 }, 3, 0, 0, 100, 100, 0);
    row.stereo = makeCell(keyMaps, { 218, 56, 24, 14 }, 1, 6, 1, 120, 0, 1);
    row.keyMap1 = makeCell(keyMaps, { 47, 56, 171, 24 }, 0, 0, LayerMixerRules::kKeyMapBoxMax, 170, 0, 1);
    row.keyMap2 = makeCell(keyMaps, { 245, 56, 171, 24 }, 0, 1, LayerMixerRules::kKeyMapBoxMax, 170, 0, 1);
    row.mute = makeLed(keyMaps, 8, 5, QStringLiteral("Mute Layer"));
    row.solo = makeLed(keyMaps, 26, 4, QStringLiteral("Solo Layer"));
    for (LayMixCell *c : { row.value, row.stereo, row.keyMap1, row.keyMap2 }) {
        c->Index = n;
        c->Init();
    }
    row.stereo->setFocusPolicy(Qt::NoFocus);
    // The value control and the key-map boxes take the focus and show where it is.
    for (LayMixCell *c : { row.value, row.keyMap1, row.keyMap2 }) {
        c->setFocusPolicy(Qt::StrongFocus);
        c->FocusRing = true;
    }
    // Stays hidden until loadKeyMaps finds the layer stereo or ShowMe shows the whole row.
    row.keyMap2->hide();
    row.value->move(row.value->x(), int(kValueTop + Spacer_Q * n) - kPageTop);

    // The lambdas capture n and copies of the control pointers, not `row` itself, which is a local
    // that ends with this call.
    connect(row.value, &ParameterLAY::ValueChanged, this, [this, n](qint64 v) { ParV_ValueChanged(n, v); });
    connect(row.value, &ParameterLAY::ShowMenu, this, [this, n] { ParV_ShowMenu(n); });
    connect(row.value, &LayMixCell::MouseEnter, this, [this, n] { ActCnt = 1000 + n; });
    connect(row.value, &ParameterLAY::Pop_Cnt, this, [this, c = row.value] { c->PopCnt(*this); });
    connect(row.stereo, &LayMixCell::MouseEnter, this, [this, n] { ActCnt = 300 + n; });
    connect(
        row.stereo, &ParameterLAY::ValueChanged, this, [n](qint64 v) { LayerRoad::PutLayerValue(n, 6, v); });
    connect(row.keyMap1, &LayMixCell::MouseEnter, this, [this, n] { ActCnt = 100 + n; });
    // Key map 2 becomes the keyboard target when the pointer leaves it, not when it enters.
    connect(row.keyMap2, &LayMixCell::MouseExit, this, [this, n] { ActCnt = 200 + n; });
    for (qint64 slot : { 0, 1 }) {
        LayMixCell *k = slot == 0 ? row.keyMap1 : row.keyMap2;
        connect(k, &ParameterLAY::ValueChanged, this,
            [n, slot](qint64 v) { LayerRoad::PutLayerValue(n, slot, v); });
        connect(k, &ParameterLAY::ShowMenu, this, [this, n, slot] { ParK_ShowMenu(n, slot); });
        connect(k, &ParameterLAY::Pop_Cnt, this, [this, k] { k->PopCnt(*this); });
    }
    connect(row.mute, &LEDClass::Click, this,
        [n](qint64 s) { Layer_Module::MuteLayer(Declaration_Module::CUR_CHANNEL, n, s + 1); });
    connect(row.solo, &LEDClass::Click, this,
        [n](qint64 s) { Layer_Module::SoloLayer(Declaration_Module::CUR_CHANNEL, n, s); });
    rows_.push_back(row);
    const KeyMapRowTops tops = OpenKeyMapTops(n);
    row.keyMap1->move(row.keyMap1->x(), tops.keyMap1 - kPageTop);
    row.keyMap2->move(row.keyMap2->x(), tops.keyMap2 - kPageTop);
    row.stereo->move(row.stereo->x(), tops.stereo - kPageTop);
    row.mute->move(row.mute->x(), tops.leds - kPageTop);
    row.solo->move(row.solo->x(), tops.leds - kPageTop);
}

// The stereo switch and key maps of a layer, shown quietly; key map 2 only for a stereo layer.
void LRARRWindow::loadKeyMaps(int layer)
{
    const VyxProgClass *p = currentProgram();
    if (!p || layer < 0 || layer >= int(rows_.size()))
        return;
    const LayerIntClass &l = p->LAY_X[size_t(layer)];
    Row &row = rows_[size_t(layer)];
    row.stereo->SetValue(l.Value(6));
    // CCount is the number of the last shown row, not a count of rows: with 3, rows 0 to 3 may
    // show key map 2. A negative CCount is taken as 0, so row 0 stays eligible.
    row.keyMap2->setVisible(l.Value(6) != 0 && layer <= qMax<qint64>(CCount, 0));
    row.keyMap1->SetValue(l.Value(0));
    row.keyMap2->SetValue(l.Value(1));
    for (LayMixCell *c : { row.stereo, row.keyMap1, row.keyMap2 })
        c->update();
}

void LRARRWindow::KeyMapTops(qint64 top, qint64 pitch)
{
    MostTop = top;
    for (int n = 0; n < int(rows_.size()); ++n) {
        // The namespace is spelled out because inside the class the bare name finds this method
        // instead of the rule function.
        const KeyMapRowTops tops = LayerMatrixRules::KeyMapTops(n, 0, int(pitch));
        Row &row = rows_[size_t(n)];
        row.stereo->move(row.stereo->x(), tops.stereo - kPageTop);
        row.keyMap1->move(row.keyMap1->x(), tops.keyMap1 - kPageTop);
        row.solo->move(row.solo->x(), tops.leds - kPageTop);
        row.mute->move(row.mute->x(), tops.leds - kPageTop);
        row.keyMap2->move(row.keyMap2->x(), tops.keyMap2 - kPageTop);
        QCoreApplication::processEvents();
    }
}

// Null for a row outside rows_, here and in the lookups below. The view's setters lean on this to
// skip such layers, while the row handlers expect a number from 0 to 31.
LayMixCell *LRARRWindow::ParV(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].value : nullptr;
}

LayMixCell *LRARRWindow::ParS(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].stereo : nullptr;
}

LayMixCell *LRARRWindow::ParK1(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].keyMap1 : nullptr;
}

LayMixCell *LRARRWindow::ParK2(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].keyMap2 : nullptr;
}

LEDClass *LRARRWindow::MuteL(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].mute : nullptr;
}

LEDClass *LRARRWindow::SoloL(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].solo : nullptr;
}

Button_Class *LRARRWindow::ButC(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

void LRARRWindow::ShowMe(qint64 count, qint64 param)
{
    CCount = count;
    // Every control of a shown row is shown, key map 2 of a mono layer too; row 0 is left as it is.
    for (int n = 1; n < kRows; ++n) {
        // `count` names the last row to show: 0 leaves only row 0, and 31 shows them all.
        const bool shown = n <= count;
        Row &row = rows_[size_t(n)];
        for (QWidget *w : std::initializer_list<QWidget *> {
                 row.value, row.solo, row.mute, row.stereo, row.keyMap1, row.keyMap2 })
            w->setVisible(shown);
        QCoreApplication::processEvents();
    }
    const qint64 ch = Declaration_Module::CUR_CHANNEL;
    // The light tables are indexed by channel first, so a channel outside 0 to kSoloChannels - 1
    // must not reach them; the lights then stay as they were.
    for (int n = 0; n < kRows && ch >= 0 && ch < Layer_Module::kSoloChannels; ++n) {
        rows_[size_t(n)].solo->SetValue(Layer_Module::SoloL_ON[size_t(ch)][size_t(n)]);
        rows_[size_t(n)].mute->SetValue(Layer_Module::MuteL_ON[size_t(ch)][size_t(n)]);
    }
    // Has to follow the row loop: PrepareMix sets the visibility of each value control again, by
    // the parameter and the layers in use, and the later setting counts. A value control shown
    // above may be hidden here.
    SetParamet(param);
    Button_Class *controls = buttons_[1];
    controls->Caption = GEN_StrLayer_Module::LayerParamName(param);
    controls->reDraw(false);
    show();
    raise();
}

void LRARRWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x191A1C));
}

void LRARRWindow::closeEvent(QCloseEvent *event)
{
    // Both registrations end here because the object outlives its close; otherwise refreshes could
    // still be sent to a closed window until Qt deletes it.
    SingleWindows::MarkClosed(this);
    ViewRegistry::Withdraw<Layer_Module::LayerMatrixView>(*this);
    QWidget::closeEvent(event);
    closed_ = true;
}

// Reaches the two key maps and the stereo switch only. Another control, or a layer without a row,
// gives a null cell and changes nothing.
void LRARRWindow::SetValue(int layer, Control control, qint64 value)
{
    LayMixCell *cell = control == KeyMap1 ? ParK1(layer)
        : control == KeyMap2              ? ParK2(layer)
        : control == Stereo               ? ParS(layer)
                                          : nullptr;
    if (cell) {
        cell->SetValue(value);
        cell->update();
    }
}

// A request to show is held to the same limit as in loadKeyMaps: with CCount 3, layer 4 stays
// hidden even when `visible` is true. Hiding works for every row.
void LRARRWindow::SetKeyMap2Visible(int layer, bool visible)
{
    if (LayMixCell *k = ParK2(layer))
        k->setVisible(visible && layer <= qMax<qint64>(CCount, 0));
}

void LRARRWindow::SetSoloLight(int layer, qint64 state)
{
    if (LEDClass *led = SoloL(layer))
        led->SetValue(state);
}

LRARRWindow &LRARR()
{
    return SingleWindow<LRARRWindow>();
}

bool LRARRExists()
{
    return ExistingWindow<LRARRWindow>() != nullptr;
}
