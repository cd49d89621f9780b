#include "DebugWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

#include "app/Notify.h"
#include "controls/GridLinesDelegate.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/DebugRows.h"
#include "diagnostics/Debug_Module.h"
#include "diagnostics/TrafficDescription.h"
#include "midi/MIDI_Module.h"

namespace {

constexpr int kListTop = 34;

// clang-format off
// Where the window puts its widgets. The byte patch (copy, send, byte number, value) sits above
// the content area, at negative tops; the lists' height follows the window's.
struct DebugPlaces
{
    WidgetPlace copyText, clearNrpn, sysexList, clearSysex, byteBar, valueSlider, byteCaption,
        valueCaption, byteNumber, valueField, valueText, send, nrpnList;
};
constexpr DebugPlaces kPlaces{
    .copyText =     {.left = 208, .top = -62, .width = 60, .height = 22},
    .clearNrpn =    {.left = 528, .top = 6, .width = 60, .height = 22},
    .sysexList =    {.left = 14, .top = kListTop, .width = 502, .height = 244},
    .clearSysex =   {.left = 14, .top = 6, .width = 60, .height = 22},
    .byteBar =      {.left = 592, .top = -55, .width = 177, .height = 13},
    .valueSlider =  {.left = 592, .top = -39, .width = 175, .height = 23},
    .byteCaption =  {.left = 438, .top = -62, .width = 62, .height = 11},
    .valueCaption = {.left = 512, .top = -62, .width = 62, .height = 11},
    .byteNumber =   {.left = 438, .top = -47, .width = 45, .height = 20},
    .valueField =   {.left = 506, .top = -48, .width = 44, .height = 22},
    .valueText =    {.left = 562, .top = -42, .width = 27, .height = 11},
    .send =         {.left = 323, .top = -62, .width = 60, .height = 22},
    .nrpnList =     {.left = 528, .top = kListTop, .width = 382, .height = 244},
};
// clang-format on

QTreeWidget *list(QWidget *parent, int columns, const WidgetPlace &place)
{
    auto *l = new QTreeWidget(parent);
    DevWindow::SetPointSize(*l, DevWindow::kControlFontSize);
    l->setColumnCount(columns);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setItemDelegate(new GridLinesDelegate(l, GridLinesDelegate::RowLines::Dotted));
    Place(*l, place);
    return l;
}

}  // namespace

DebugWindow::DebugWindow() : DevWindow(QStringLiteral("Debug"), QStringLiteral("Debug"))
{
    resize(930, 442);
    setMinimumSize(565, 427);
    setMaximumSize(32000, 32000);
    // The byte patch sits above the content area, as the window was laid out: its controls work
    // (tests and the keyboard reach them) but take no room from the lists.
    BevelButton1 = button(QStringLiteral("Copy text"), kPlaces.copyText, kControlFontSize);
    BevelButton2 = button(QStringLiteral("Clear"), kPlaces.clearNrpn, kControlFontSize);
    ListSysex = list(this, 3, kPlaces.sysexList);
    ListSysex->setHeaderHidden(true);
    ListSysex->setColumnWidth(0, 70);
    ListSysex->setColumnWidth(1, 300);
    BevelButton3 = button(QStringLiteral("Clear"), kPlaces.clearSysex, kControlFontSize);
    SB = new QScrollBar(Qt::Horizontal, this);
    Place(*SB, kPlaces.byteBar);
    // Byte 0 is the F0 and the last one the F7: only the bytes between can be patched.
    SB->setRange(1, 100);
    SB->setSingleStep(1);
    SB->setPageStep(1);
    SliderV = new QSlider(Qt::Horizontal, this);
    Place(*SliderV, kPlaces.valueSlider);
    SliderV->setRange(0, 127);
    label(QStringLiteral("Byte No."), kPlaces.byteCaption, 11);
    label(QStringLiteral("Value"), kPlaces.valueCaption, 11);
    STNo = label(QStringLiteral("0"), kPlaces.byteNumber, 12, true);
    STNo->setAlignment(Qt::AlignCenter);
    EditV = new QLineEdit(this);
    Place(*EditV, kPlaces.valueField);
    EditV->setToolTip(QStringLiteral("Type decimal value and press 'Enter'"));
    EditV->installEventFilter(this);
    StatV = label(QStringLiteral("0"), kPlaces.valueText, 10);
    BevelButton6 = button(QStringLiteral("Send"), kPlaces.send, kControlFontSize);
    ListNRPN = list(this, 8, kPlaces.nrpnList);
    ListNRPN->setHeaderLabels({QStringLiteral("Chn."), QStringLiteral("Dom:"), QStringLiteral("Lr:"),
                               QStringLiteral("Sr:"), QStringLiteral("Ins:"), QStringLiteral("Pd:"),
                               QStringLiteral("Ms:"), QStringLiteral("Ls:  ")});
    ListNRPN->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListNRPN->setColumnWidth(0, 40);
    for (int c = 1; c < 8; ++c)
        ListNRPN->setColumnWidth(c, (kPlaces.nrpnList.width - 40) / 7);
    for (int c = 0; c < 8; ++c)
        ListNRPN->headerItem()->setTextAlignment(c, Qt::AlignCenter);

    connect(BevelButton2, &QPushButton::clicked, ListNRPN, &QTreeWidget::clear);
    connect(BevelButton3, &QPushButton::clicked, this, [this] {
        ListSysex->clear();
        Togg = 0;
    });
    connect(ListSysex, &QTreeWidget::itemSelectionChanged, this, &DebugWindow::ListSysex_Change);
    connect(SliderV, &QSlider::valueChanged, this, &DebugWindow::SliderV_ValueChanged);
    connect(BevelButton6, &QPushButton::clicked, this, &DebugWindow::BevelButton6_Action);
    connect(&NOTIFY(), &Notify::sysexTraffic, this, [this](bool received, const QByteArray &message) {
        if (!Closed())
            addSysex(received, message);
    });
    connect(&NOTIFY(), &Notify::parameterMessageSent, this, &DebugWindow::PrintNRPN);
    Debug_Module::Debug_Win = true;
    ResizeMe();
}

DebugWindow::~DebugWindow() { closing(); }

void DebugWindow::closing() { Debug_Module::Debug_Win = false; }

void DebugWindow::RecSysex(const QByteArray &message) { addSysex(true, message); }
void DebugWindow::TrnSysex(const QByteArray &message) { addSysex(false, message); }

void DebugWindow::addSysex(bool received, const QByteArray &message)
{
    const QString hex = DebugRows::SysexHex(message);
    if (ListSysex->topLevelItemCount() >= DebugRows::kMaxSysexRows) {
        ListSysex->clear();
        Togg = 0;
    }
    const QByteArray head = message.left(DebugRows::kDescribedBytes);
    auto *row = new QTreeWidgetItem(
        {DebugRows::SysexMark(received, message.size()), hex,
         received ? TrafficDescription::getRecDesc(head) : TrafficDescription::getTrnDesc(head)});
    ListSysex->addTopLevelItem(row);
    SysRRR[size_t(Togg)] = message;
    ++Togg;
    ListSysex->setCurrentItem(row);
}

void DebugWindow::PrintNRPN(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb,
                            qint64 lsb)
{
    if (Closed())
        return;
    QStringList cells;
    for (qint64 v : {channel, dom, lay, seg, ins, pag, msb, lsb})
        cells.append(QString::number(v));
    auto *row = new QTreeWidgetItem(cells);
    for (int c = 0; c < 8; ++c)
        row->setTextAlignment(c, Qt::AlignCenter);
    ListNRPN->addTopLevelItem(row);
}

void DebugWindow::ChangeDescription(const QString &text)
{
    const int rows = ListSysex->topLevelItemCount();
    if (rows > 0)
        ListSysex->topLevelItem(rows - 1)->setText(2, text);
}

void DebugWindow::ResizeMe()
{
    const int h = height() - kListTop - 20;
    ListSysex->resize(ListSysex->width(), h);
    ListNRPN->resize(ListNRPN->width(), h);
}

QByteArray *DebugWindow::chosenSlot()
{
    QTreeWidgetItem *item = ListSysex->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    const int row = ListSysex->indexOfTopLevelItem(item);
    if (row < 0 || row >= kSlots || SysRRR[size_t(row)].isEmpty())
        return nullptr;
    return &SysRRR[size_t(row)];
}

void DebugWindow::ListSysex_Change()
{
    if (const QByteArray *message = chosenSlot())
        SB->setMaximum(int(std::max<qsizetype>(message->size() - 2, 1)));
}

void DebugWindow::SliderV_ValueChanged()
{
    QByteArray *message = chosenSlot();
    if (!message)
        return;
    const int at = SB->value();
    // The F0 and the closing F7 stay: a patched message must remain one SysEx message.
    if (at >= 1 && at < message->size() - 1)
        (*message)[at] = char(SliderV->value());
    EditV->setText(DebugRows::Hex(SliderV->value()));
    StatV->setText(QString::number(SliderV->value()));
}

void DebugWindow::EditV_KeyDown(int key)
{
    if (!chosenSlot() || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    const int v = MIDI_Module::LeadingNumber(EditV->text());
    if (v >= 0 && v <= 127)
        SliderV->setValue(v);
}

void DebugWindow::BevelButton6_Action()
{
    if (const QByteArray *message = chosenSlot())
        MIDI_Module::Send_sysex(true, *message);
}

void DebugWindow::resizeEvent(QResizeEvent *event)
{
    DevWindow::resizeEvent(event);
    ResizeMe();
}

bool DebugWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditV && event->type() == QEvent::KeyPress)
        EditV_KeyDown(static_cast<QKeyEvent *>(event)->key());
    return DevWindow::eventFilter(watched, event);
}
