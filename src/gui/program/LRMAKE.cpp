/*
 * Moves the Level of a program's layers together from one master control. The master's lmValue
 * holds the layers' levels as last read from storage, and SetGroups is called after ShowSelf or
 * UpdateControls has refilled it. A turn of the master enters ParLM_ValueChanged, and the
 * resulting levels come back through ParLM_GroupChanged, which stores them and passes them to the
 * matrix window if that is open. CCount, the last layer's index, bounds these loops.
 */
#include "LRMAKE.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <algorithm>

#include "LRARR.h"
#include "LayMixCell.h"
#include "LayerRoad.h"
#include "ParameterLAYM.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/KeyText.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/Win_Key_Down.h"
#include "protocol/M_REC_SM.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr WidgetPlace kMasterPlace {.left = 4, .top = 26, .width = 132, .height = 78};

}  // namespace

LRMAKEWindow::LRMAKEWindow(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    // Qt deletes the window after a close, so code that runs an event loop must not touch members
    // afterwards without checking that the window still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("LRMAKE"));
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(561, 505);
    setFocusPolicy(Qt::StrongFocus);

    const struct
    {
        int left;
        const char *caption;
        const char *tip;
    } buttons[] = {
        { 4, "Receive", "Receive all layers data" },
        { 65, "Write", "" },
        { 144, "Keymaps", "" },
        { 205, "Control", "" },
    };
    // The position in the table is the number ButC_Click switches on, so reordering the entries
    // would change what the buttons do.
    for (int i = 0; i < 4; ++i) {
        auto *b = new Button_Class(this);
        b->setGeometry(buttons[i].left, 4, 58, 18);
        b->Style = 0;
        b->FontSize = 10;
        b->TextColor = QColor(0xFFFFFF);
        b->Caption = QString::fromLatin1(buttons[i].caption);
        b->setToolTip(QString::fromLatin1(buttons[i].tip));
        // A click on a button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &Button_Class::Click, this, [this, i] { ButC_Click(i); });
        buttons_[size_t(i)] = b;
    }

    master_ = new ParameterLAYM(this);
    Place(*master_, kMasterPlace);
    master_->ParamType = kLevel;
    master_->Min = -96;
    master_->Max = 24;
    master_->GoupON = true;
    master_->HasBevel = true;
    master_->SliderSize = 100;
    master_->ValueLabWidth = 100;
    master_->CntType = 3;
    master_->Index = 0;
    master_->setFocusPolicy(Qt::StrongFocus);
    master_->FocusRing = true;
    master_->AcceptTabs = true;
    master_->Open();
    // Connected after Open, so nothing the master emits while it is being set up reaches these
    // handlers.
    connect(master_, &ParameterLAY::ValueChanged, this, &LRMAKEWindow::ParLM_ValueChanged);
    connect(master_, &ParameterLAYM::GroupChanged, this, &LRMAKEWindow::ParLM_GroupChanged);

    // The editor's menu bar above the form, whose size and places stay those of the contents.
    WindowMenuBar::Give(*this);
    SingleWindows::MarkOpen(this);
    GEN_StrLayer_Module::LoadKLYRLabels();
    // The window shows the current channel only, so news of other channels is dropped, as is news
    // of a channel holding an organ program. Passing this as context ends the connection with the
    // window.
    connect(&NOTIFY(), &Notify::layerChanged, this, [this](int channel, int layer) {
        if (Program_Banks_Module::HoldsOrganProgram(channel))
            return;
        if (channel == Declaration_Module::CUR_CHANNEL && layer >= 0 && layer < LayerOverviewRules::kLayers)
            UpdateControls(layer);
    });
}

LRMAKEWindow::~LRMAKEWindow()
{
    // closeEvent does this too; here it covers a window deleted without being closed.
    SingleWindows::MarkClosed(this);
}

Button_Class *LRMAKEWindow::ButC(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

qint64 LRMAKEWindow::storedLevel(qint64 layer) const
{
    return LayerRoad::StoredValue(int(layer), kLevel);
}

void LRMAKEWindow::showInMatrix(qint64 layer, qint64 value)
{
    if (!WindowOpen<LRARRWindow>() || !LRARRExists())
        return;
    LayMixCell *row = LRARR().ParV(int(layer));
    // The matrix may be showing another parameter, and a level written into its row would then be
    // read as that parameter's value.
    if (row && row->ParamType == kLevel) {
        row->SetValue(value);
        row->update();
    }
}

void LRMAKEWindow::ShowSelf(qint64 count)
{
    // The master goes back to 0 before the levels are read, so the new snapshot belongs to a shift
    // of nothing.
    master_->SetValue(0);
    master_->update();
    // The count is the last layer's index, hence the inclusive loop below. A count of -1 becomes
    // 0, so layer 0 is loaded in any case.
    CCount = std::clamp<qint64>(count, 0, LayerOverviewRules::kLayers - 1);
    for (qint64 i = 0; i <= CCount; ++i)
        master_->lmValue[size_t(i)] = storedLevel(i);
    master_->SetGroups();
    // The receive runs its own event loop; the window may be closed meanwhile.
    const QPointer<LRMAKEWindow> self(this);
    ReceiveData();
    if (!self)
        return;
    show();
    raise();
}

void LRMAKEWindow::UpdateControls(qint64 layer)
{
    // The layer indexes lmValue directly, so anything outside the array has to stop here.
    if (layer < 0 || layer >= LayerOverviewRules::kLayers)
        return;
    const qint64 level = storedLevel(layer);
    master_->lmValue[size_t(layer)] = level;
    master_->SetGroups();
    showInMatrix(layer, level);
}

void LRMAKEWindow::ReceiveData()
{
    M_REC_SM().ShowMeModal(QStringLiteral("LMix"), 205, Declaration_Module::CUR_CHANNEL, 0, 0, 0, 0);
}

void LRMAKEWindow::ParLM_ValueChanged(qint64 value)
{
    // GroupChange takes no argument and works from the master's own state, so the new value must
    // be set first.
    master_->SetValue(value);
    master_->update();
    master_->GroupChange();
}

void LRMAKEWindow::ParLM_GroupChanged(const std::array<qint64, LayerOverviewRules::kLayers> &values)
{
    // With CCount at 3, layers 0 to 3 are written and the entries from 4 on are ignored.
    for (qint64 j = 0; j <= CCount; ++j) {
        LayerRoad::PutLayerValue(int(j), kLevel, values[size_t(j)]);
        // The remembered level is the one the layer now holds, so the snapshot a later arriving
        // layer takes never starts another layer from a level it no longer has.
        master_->lmValue[size_t(j)] = storedLevel(j);
    }
    if (WindowOpen<LRARRWindow>())
        for (qint64 i = 0; i <= CCount; ++i)
            showInMatrix(i, values[size_t(i)]);
}

void LRMAKEWindow::ButC_Click(int index)
{
    switch (index) {
    case 0:
        ReceiveData();
        break;
    case 1:
        Win_Manage_Module::Write_Program();
        break;
    case 2:
    case 3: {
        LRARRWindow &matrix = LRARR();
        // The page is picked before ShowMe, which gets the last layer and the master's parameter,
        // so the matrix opens on the Level.
        matrix.PageP()->setCurrentIndex(index == 2 ? LRARRWindow::kKeyMapsPage : LRARRWindow::kControlsPage);
        matrix.ShowMe(CCount, master_->ParamType);
        break;
    }
    default:
        break;
    }
}

bool LRMAKEWindow::Event_KeyDown(const QByteArray &key)
{
    return Win_Manage_Module::Win_Key_Down(this, 0, 0, key);
}

bool LRMAKEWindow::focusNextPrevChild(bool next)
{
    // The master control takes tabs: a Tab it passes on comes to the window's keys, and the focus
    // stays on the master.
    if (master_ && master_->AcceptTabs && focusWidget() == master_)
        return false;
    return QWidget::focusNextPrevChild(next);
}

void LRMAKEWindow::keyPressEvent(QKeyEvent *event)
{
    // An ignored key event goes on to the parent widget, as Qt does for keys nobody took.
    if (!Event_KeyDown(KeyText(*event)))
        event->ignore();
}

void LRMAKEWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The keys go to the window, not to the master control.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void LRMAKEWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x191A1C));
}

void LRMAKEWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
    closed_ = true;
}

LRMAKEWindow &LRMAKE()
{
    return SingleWindow<LRMAKEWindow>();
}
