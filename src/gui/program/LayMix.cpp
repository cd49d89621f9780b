/*
 * Builds and runs the layer mixer's grid: a fixed set of row widgets made once, moved by scrolling
 * and filled from the current channel's edit buffer. The constructor builds the form first, then
 * the rows, then sets the columns, because the column set-up works on cells that must already
 * exist. The widgets' signals carry the user's edits to the layer module or the edit buffer, and
 * Notify brings outside changes back into the rows. The row backgrounds and layer names are not
 * widgets but are painted by the window, so a scroll or a name change needs a repaint. ActCnt
 * codes the control the keys act on.
 */
#include "LayMix.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "LayMixCell.h"
#include "controls/WithinParent.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/Graphics_Module.h"
#include "controls/LEDClass.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LFAVORG.h"

namespace {


constexpr int kKnobTop = 18;
// Added to the place of a row scrolled past the top. It must exceed the height of all rows
// together: at 90 pixels a row, row 31 lands at 2790 - 4000 = -1210, still well above the window.
constexpr int kOutOfSight = -4000;
constexpr int kColumnLeft[] = { 231, 382, 533, 684, 835 };
constexpr int kHeaderLeft[] = { 241, 392, 544, 694, 846 };
constexpr int kScrollWidth = 16;
// The rows' scroll bar, at the right of the last column (its height follows the window's).
constexpr WidgetPlace kScrollPlace {.left = 1002, .top = 1, .width = kScrollWidth, .height = 100};

// Zero when the current channel has no program, so loops over the layers simply do nothing.
int layerCount()
{
    const VyxProgClass *p = LayMixWindow::CurrentProgram();
    return p ? p->UsedLayers() : 0;
}

// The cell is made at height 0 of its parent, which owns it; placeRow, or a move for the headers,
// gives it its real place. Callers set the range and the index, and call Init where it is needed.
LayMixCell *makeCell(QWidget *parent, int left, int width, int height, qint64 kind, qint64 align,
    bool caption, qint64 labelWidth, qint64 param)
{
    auto *c = new LayMixCell(parent);
    c->setGeometry(left, 0, width, height);
    c->CntType = kind;
    c->Align = align;
    c->HasCaption = caption;
    c->ValueLabWidth = labelWidth;
    c->ParamType = param;
    c->SliderSize = 100;
    return c;
}

LEDClass *makeLed(QWidget *parent, int left, qint64 type, const QString &tip)
{
    auto *led = new LEDClass(parent);
    led->setGeometry(left, 0, 14, 10);
    led->Typex = type;
    led->setToolTip(tip);
    return led;
}

}  // namespace

const VyxProgClass *LayMixWindow::CurrentProgram()
{
    // The channel is checked against the table before use, and the slot itself may be empty, so
    // callers have to handle null in both cases.
    const qint64 ch = Declaration_Module::CUR_CHANNEL;
    if (ch < 0 || ch >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(ch)].get();
}

LayMixWindow::LayMixWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("LayMix"));
    setWindowTitle(QStringLiteral("Layer Mixer"));
    resize(1018, 555);
    setMinimumSize(1018, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    SingleWindows::MarkOpen(this);
    // Set before the rows are built, since buildRow multiplies the row number by it.
    Spacer_Q = 90;
    GEN_StrLayer_Module::LoadKLYRLabels();
    buildRowPicture();
    buildForm();
    for (int r = 0; r < kRows; ++r)
        buildRow(r);
    orderFocus();
    // PARAMLAY is shared state that outlives the window. The opening set is written back to it
    // because the layerChanged handler below reads each column's parameter from there.
    GEN_StrLayer_Module::PARAMLAY = LayerMixerRules::OpeningColumns(GEN_StrLayer_Module::PARAMLAY);
    // This has to follow buildRow, as a header's ValueChanged leads to SetUpColumn, which works on
    // the cells of the rows.
    for (int c = 0; c < kColumns; ++c)
        headers_[size_t(c)]->PutValue(GEN_StrLayer_Module::PARAMLAY[size_t(c)]);
    for (int r = 0; r < layerCount(); ++r)
        loadRow(r);
    // The editor's menu bar above the form, whose size and places stay those of the contents.
    WindowMenuBar::Give(*this);
    // Comes after the menu bar is in place, because the bar's presence decides the contents size
    // used here.
    ResizeMe();
    ViewRegistry::Register<Layer_Module::LayerMixerView>(*this);
    connect(&NOTIFY(), &Notify::layerChanged, this, [this](int channel, int layer) {
        if (Program_Banks_Module::HoldsOrganProgram(channel))
            return;
        if (channel == Declaration_Module::CUR_CHANNEL && layer >= 0 && layer < layerCount()) {
            loadRow(layer);
            // The notification names only the channel and the layer, not the parameter, so each
            // column's cell is loaded again.
            for (int c = 0; c < kColumns; ++c)
                PrepareMix(channel, layer, GEN_StrLayer_Module::PARAMLAY[size_t(c)], c);
            // The layer's name is painted by the window itself, so the widgets' own updates would
            // leave an old name standing.
            update();
        }
    });
    // A column picked elsewhere goes through the header, as the opening columns do.
    connect(&NOTIFY(), &Notify::layerMixerColumnChosen, this, [this](int column, int param) {
        if (column >= 0 && column < kColumns)
            headers_[size_t(column)]->PutValue(param);
    });
}

LayMixWindow::~LayMixWindow()
{
    // closeEvent withdraws the view as well; this covers a window destroyed without a close, which
    // would otherwise stay registered after its end.
    ViewRegistry::Withdraw<Layer_Module::LayerMixerView>(*this);
    SingleWindows::MarkClosed(this);
}

void LayMixWindow::buildRowPicture()
{
    // One picture serves all rows. At 86 pixels high and a row step of 90 it leaves a gap of 4
    // pixels between rows.
    GX = QImage(996, 86, QImage::Format_ARGB32_Premultiplied);
    GX.fill(Qt::transparent);
    Graphics_Module::PunchGroupSkin(GX, 0, 0);
    QPainter g(&GX);
    g.setPen(QColor(0x1D273F));
    for (int x : { 231, 381, 532, 683, 834 })
        g.drawLine(x, 8, x, 70);
    g.setPen(QColor(0xA8A8A8));
    QFont f = g.font();
    f.setPixelSize(10);
    g.setFont(f);
    g.drawText(15, 41, QStringLiteral("M"));
    g.drawText(35, 41, QStringLiteral("S"));
    g.drawText(168, 25, QStringLiteral("Stereo"));
}

void LayMixWindow::buildForm()
{
    struct Design
    {
        int index;
        int left;
        const char *caption;
        const char *tip;
    };
    // The numbers are not consecutive: index 1 has no button, so its slot in buttons_ stays null
    // and anything walking the array must allow for that.
    const Design buttons[] = {
        { kReceiveButton, 5, "Receive", "Receive all layers data" },
        { kWriteButton, 66, "Write", "" },
        { kFavouritesButton, 127, "Favorites", "" },
    };
    for (const Design &d : buttons) {
        auto *b = new Button_Class(this);
        b->setGeometry(d.left, 2, 58, 18);
        b->Style = 0;
        b->FontSize = 10;
        b->TextColor = QColor(0xEEEEEE);
        b->RC = b->GC = b->BC = 35;
        b->Caption = QString::fromLatin1(d.caption);
        b->setToolTip(QString::fromLatin1(d.tip));
        connect(b, &Button_Class::Click, this, [this, i = d.index] { ButC_Click(i); });
        buttons_[size_t(d.index)] = b;
    }
    for (int c = 0; c < kColumns; ++c) {
        LayMixCell *h = makeCell(this, kHeaderLeft[c], 130, 19, 0, 2, true, 130, 0);
        h->move(kHeaderLeft[c], 1);
        h->Domain = 99;
        h->SetMinMax(0, 500);
        h->Index = c;
        h->layerLabelX = nullptr;
        h->Init();
        connect(h, &ParameterLAY::ShowMenu, this, [this, c] { LabP_ShowMenu(c); });
        connect(h, &ParameterLAY::ValueChanged, this, [this, c](qint64 v) { SetUpColumn(c, v); });
        // ActCnt holds a hundred for the kind of control plus its index: 100 for key map 1, 200
        // for key map 2, 300 for stereo and 400 for a header. The third column's header is thus
        // 402. The cells get their code from ColumnCode.
        connect(h, &LayMixCell::MouseEnter, this, [this, c] { ActCnt = 400 + c; });
        connect(h, &ParameterLAY::Pop_Cnt, this, [this, h] { h->PopCnt(*this); });
        headers_[size_t(c)] = h;
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    Place(*scroll_, kScrollPlace);
    // A first range for the full set of rows; changeEvent narrows it to the program's layers when
    // the window is activated.
    scroll_->setRange(0, kRows - 1);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(20);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The handler places all kRows rows, which do not exist yet at this point, so the scroll value
    // must not change until the constructor has built them.
    connect(scroll_, &QScrollBar::valueChanged, this, &LayMixWindow::ScrollB_ValueChanged);
}

// Every control but the scroll bar takes the keyboard focus, in the order of its array: the
// buttons, the column headers, then each row array's members from the first layer on. Only the
// last column header and the last column's cells show the focus ring.
void LayMixWindow::orderFocus()
{
    QList<QWidget *> order;
    for (int index : { kReceiveButton, kWriteButton, kFavouritesButton })
        order << buttons_[size_t(index)];
    for (LayMixCell *h : headers_)
        order << h;
    // Appends one kind of control for all rows, so Tab runs down a column of mutes before it
    // reaches the first solo.
    const auto each = [&](auto member) {
        for (const Row &row : rows_)
            order << row.*member;
    };
    each(&Row::mute);
    each(&Row::solo);
    each(&Row::stereo);
    each(&Row::keyMap1);
    each(&Row::keyMap2);
    for (int c = 0; c < kColumns; ++c)
        for (const Row &row : rows_)
            order << row.cells[size_t(c)];
    // Tab reaches these controls, but a mouse click does not move the focus to them.
    for (QWidget *w : order)
        w->setFocusPolicy(Qt::TabFocus);
    // Qt links the order pair by pair, so the chain must be set from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    headers_[kColumns - 1]->FocusRing = true;
    for (const Row &row : rows_)
        row.cells[kColumns - 1]->FocusRing = true;
}

// Must be called with r counting up from 0, because the row is appended and its place in rows_ has
// to equal r, the layer number its handlers capture.
void LayMixWindow::buildRow(int r)
{
    Row row;
    row.mute = makeLed(this, 13, 5, QStringLiteral("Mute Layer %1").arg(r + 1));
    row.solo = makeLed(this, 31, 4, QStringLiteral("Solo Layer %1").arg(r + 1));
    row.stereo = makeCell(this, 142, 81, 14, 1, 1, true, 120, 6);
    // Layer parameter 6 is the stereo switch, so the range is just off and on.
    row.stereo->SetMinMax(0, 1);
    row.keyMap1 = makeCell(this, 52, 171, 19, 0, 1, false, 170, 0);
    row.keyMap2 = makeCell(this, 52, 171, 19, 0, 1, false, 170, 1);
    for (LayMixCell *k : { row.keyMap1, row.keyMap2 })
        k->SetMinMax(0, LayerMixerRules::kKeyMapBoxMax);
    for (int c = 0; c < kColumns; ++c)
        row.cells[size_t(c)] = makeCell(this, kColumnLeft[c], 150, 78, 3, 0, true, 100, 0);
    for (LayMixCell *cell : { row.stereo, row.keyMap1, row.keyMap2 })
        cell->Index = r;
    for (LayMixCell *cell : row.cells)
        cell->Index = r;
    row.stereo->Init();
    row.keyMap1->Init();
    row.keyMap2->Init();
    // Hidden until loadRow or the core finds the layer in stereo.
    row.keyMap2->hide();

    // The mute light hands on its state plus one and the solo light its state unchanged: a click
    // reported as 0 reaches MuteLayer as 1 but SoloLayer as 0.
    connect(row.mute, &LEDClass::Click, this,
        [r](qint64 s) { Layer_Module::MuteLayer(Declaration_Module::CUR_CHANNEL, r, s + 1); });
    connect(row.solo, &LEDClass::Click, this,
        [r](qint64 s) { Layer_Module::SoloLayer(Declaration_Module::CUR_CHANNEL, r, s); });
    connect(row.stereo, &LayMixCell::MouseEnter, this, [this, r] { ActCnt = 300 + r; });
    connect(row.stereo, &ParameterLAY::ValueChanged, this, [this, r](qint64 v) { putLayerValue(r, 6, v); });
    connect(row.keyMap1, &LayMixCell::MouseEnter, this, [this, r] { ActCnt = 100 + r; });
    // Key map 2 becomes the keyboard target when the pointer leaves it, not when it enters.
    connect(row.keyMap2, &LayMixCell::MouseExit, this, [this, r] { ActCnt = 200 + r; });
    // The slot doubles as the layer parameter number: key map 1 is stored in parameter 0 and key
    // map 2 in parameter 1.
    for (qint64 slot : { 0, 1 }) {
        LayMixCell *k = slot == 0 ? row.keyMap1 : row.keyMap2;
        connect(
            k, &ParameterLAY::ValueChanged, this, [this, r, slot](qint64 v) { putLayerValue(r, slot, v); });
        connect(k, &ParameterLAY::ShowMenu, this, [this, r, slot] { ParK_ShowMenu(r, slot); });
        connect(k, &ParameterLAY::Pop_Cnt, this, [this, k] { k->PopCnt(*this); });
    }
    for (int c = 0; c < kColumns; ++c) {
        LayMixCell *cell = row.cells[size_t(c)];
        connect(
            cell, &ParameterLAY::ValueChanged, this, [this, c, r](qint64 v) { ParV_ValueChanged(c, r, v); });
        connect(cell, &ParameterLAY::ShowMenu, this, [this, c, r] { ParV_ShowMenu(c, r); });
        // Handlers capture the numbers or the widget pointer, never the local row, which is gone
        // once this method returns.
        connect(cell, &LayMixCell::MouseEnter, this,
            [this, c, r] { ActCnt = LayerMixerRules::ColumnCode(c, r); });
        connect(cell, &ParameterLAY::Pop_Cnt, this, [this, cell] { cell->PopCnt(*this); });
    }
    // The row goes into rows_ before it is placed, since placeRow looks it up there.
    rows_.push_back(row);
    placeRow(r, kKnobTop + qint64(r) * Spacer_Q);
}

// Sets the heights only; each control keeps its x. With the knobs at 18, the stereo switch goes to
// 32, key map 1 to 48, the two lights to 64 and key map 2 to 72.
void LayMixWindow::placeRow(int r, qint64 knobTop)
{
    Row &row = rows_[size_t(r)];
    const int y = int(knobTop);
    for (LayMixCell *cell : row.cells)
        cell->move(cell->x(), y);
    row.stereo->move(row.stereo->x(), y + 14);
    row.keyMap1->move(row.keyMap1->x(), y + 30);
    row.mute->move(row.mute->x(), y + 46);
    row.solo->move(row.solo->x(), y + 46);
    row.keyMap2->move(row.keyMap2->x(), y + 54);
}

// The stereo switch and key maps of a layer, shown quietly.
void LayMixWindow::loadRow(int r)
{
    const VyxProgClass *p = CurrentProgram();
    if (!p || r < 0 || r >= kRows)
        return;
    const LayerIntClass &layer = p->LAY_X[size_t(r)];
    Row &row = rows_[size_t(r)];
    row.stereo->SetValue(layer.Value(6));
    // The second key map is shown only for a stereo layer.
    row.keyMap2->setVisible(layer.Value(6) != 0);
    row.keyMap1->SetValue(layer.Value(0));
    row.keyMap2->SetValue(layer.Value(1));
}

void LayMixWindow::refreshLeds()
{
    const qint64 ch = Declaration_Module::CUR_CHANNEL;
    // The solo and mute tables are indexed by channel without a further check, so a channel beyond
    // them leaves the lights as they were.
    if (ch < 0 || ch >= Layer_Module::kSoloChannels)
        return;
    for (int r = 0; r < kRows; ++r) {
        rows_[size_t(r)].solo->SetValue(Layer_Module::SoloL_ON[size_t(ch)][size_t(r)]);
        rows_[size_t(r)].mute->SetValue(Layer_Module::MuteL_ON[size_t(ch)][size_t(r)]);
    }
}

Button_Class *LayMixWindow::ButC(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

LayMixCell *LayMixWindow::LabP(int column) const
{
    return column >= 0 && column < kColumns ? headers_[size_t(column)] : nullptr;
}

LEDClass *LayMixWindow::MuteL(int row) const
{
    // Tested against the rows built so far and not against kRows, so the answer is null while the
    // constructor is still adding rows.
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].mute : nullptr;
}

LEDClass *LayMixWindow::SoloL(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].solo : nullptr;
}

LayMixCell *LayMixWindow::ParS(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].stereo : nullptr;
}

LayMixCell *LayMixWindow::ParK1(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].keyMap1 : nullptr;
}

LayMixCell *LayMixWindow::ParK2(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].keyMap2 : nullptr;
}

LayMixCell *LayMixWindow::ParL(int column, int row) const
{
    if (column < 0 || column >= kColumns || row < 0 || row >= int(rows_.size()))
        return nullptr;
    return rows_[size_t(row)].cells[size_t(column)];
}

void LayMixWindow::ShowMe(qint64 last)
{
    // The argument is the last layer's index, not a count: 3 shows rows 1 to 3 and hides those
    // from 4 on, and 0 leaves only row 0.
    LastRow = last;
    for (int r = 1; r < kRows; ++r) {
        const bool shown = r <= last;
        Row &row = rows_[size_t(r)];
        for (QWidget *w :
            std::initializer_list<QWidget *> { row.mute, row.solo, row.stereo, row.keyMap1, row.keyMap2 })
            w->setVisible(shown);
        for (LayMixCell *cell : row.cells)
            cell->setVisible(shown);
    }
    // The first show leads to showEvent, which starts the receive, so the rows are set to their
    // visibility before it.
    show();
    raise();
}

QWidget &LayMixWindow::area() const
{
    // Contents takes a window it may change, so the const is cast away for this lookup.
    return WindowMenuBar::Contents(const_cast<LayMixWindow &>(*this));
}

void LayMixWindow::ResizeMe()
{
    const QSize size = WindowMenuBar::ContentsSize(*this);
    // Keeps the bar's own width and top and moves it to the right edge; resizeEvent repeats this
    // for each new size.
    scroll_->setGeometry(size.width() - scroll_->width(), scroll_->y(), scroll_->width(), size.height());
    // Laid a pixel below the top, as tall as the window: its last row lies past the bottom edge.
    DrawWithinParent(scroll_);
}

void LayMixWindow::ScrollB_ValueChanged(int value)
{
    MostTop = value;
    // Rows are moved, never reassigned to other layers. With MostTop at 2, row 2 stands at 18, row
    // 3 at 108, and row 1 goes to 90 - 4000 = -3910.
    for (int r = 0; r < kRows; ++r)
        placeRow(r, r < MostTop ? qint64(r) * Spacer_Q + kOutOfSight : (r - MostTop) * Spacer_Q + kKnobTop);
    // Moving the widgets does not move the painted backgrounds and names, so they are drawn again
    // for the new top row.
    update();
}

void LayMixWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x141618));
    // The rows stand in the contents, below the menu bar.
    g.translate(0, WindowMenuBar::Height(*this));
    g.setPen(QColor(0x20BEDF));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    const VyxProgClass *p = CurrentProgram();
    qint64 row = MostTop;
    for (int top : RowPictureTops()) {
        g.drawImage(0, top, GX);
        // Without a program, or past its last layer, the row is still painted with its number but
        // with an empty name.
        const bool held = p && row >= 0 && row < qint64(p->LAY_X.size());
        const QString name
            = held ? QString::fromLatin1(NameBeforeNul(p->LAY_X[size_t(row)].Layer_Name)) : QString();
        g.drawText(24, top + 16, QStringLiteral("L.%1:       %2").arg(row + 1).arg(name));
        ++row;
    }
}

QList<int> LayMixWindow::RowPictureTops() const
{
    // The top row is always painted, also when the program has fewer layers than the scroll
    // position (the scroll range follows the program at the next activation); the rows below it
    // end after the program's last layer or at the bottom edge.
    QList<int> tops;
    const int count = layerCount();
    const int bottom = WindowMenuBar::ContentsSize(*this).height();
    qint64 row = MostTop;
    // Three layers with MostTop at 0 give 20, 110 and 200 if the window is tall enough. The layer
    // test comes after the append, so even an empty program yields the entry 20.
    for (qint64 y = 20; y <= bottom; y += Spacer_Q) {
        tops << int(y);
        if (++row >= count)
            break;
    }
    return tops;
}

void LayMixWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void LayMixWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The program is asked for once per opening, as the window first shows.
    if (!received_) {
        // Set before the receive starts, so a show event that arrives while it is running cannot
        // start a second one.
        received_ = true;
        ReceiveData();
    }
}

void LayMixWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event also comes when the window loses activation, and then nothing is to be refreshed.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    setFocus();
    // Five layers give a maximum of 4, and no program gives 0. If the bar stood beyond the new
    // maximum, Qt pulls its value back, which runs ScrollB_ValueChanged and moves the rows.
    scroll_->setMaximum(qMax(0, layerCount() - 1));
    refreshLeds();
}

void LayMixWindow::closeEvent(QCloseEvent *event)
{
    // The favourites window is reached only if it is already open, and it goes out of sight
    // together with the mixer.
    if (WindowOpen<LFAVORGWindow>() && LFAVORGExists())
        LFAVORG().hide();
    // LFav is null until favourites have been loaded, and then there is nothing to write.
    if (LFav)
        GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("W"), LFav);
    SingleWindows::MarkClosed(this);
    // Withdrawn here and not only in the destructor, because the deletion after a close comes
    // later and the core should not address a closed mixer in between.
    ViewRegistry::Withdraw<Layer_Module::LayerMixerView>(*this);
    QWidget::closeEvent(event);
    // A new layer mixer starts again without favourites.
    closed_ = true;
}

LayMixWindow &LayMix()
{
    return SingleWindow<LayMixWindow>();
}
