#include "WinCopyLayer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/LayButtonClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "model/LayerIntClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjects.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "objects/CommandModule.h"
#include "params/Vyx_Labels_Module.h"
#include "params/Win_Key_Down.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Sent_Module.h"

namespace {

constexpr qint64 kPrograms = 138;  // the object kind of the program lists
constexpr int kButtonTops[16]
    = { 51, 73, 95, 117, 141, 163, 185, 207, 231, 253, 275, 297, 321, 343, 365, 387 };

Button_Class *button(QWidget *parent, QRect at, const QString &caption, qint64 style, QColor text,
    qint64 fontSize, qint64 grey)
{
    auto *b = new Button_Class(parent);
    b->setGeometry(at);
    b->Caption = caption;
    b->Style = style;
    b->TextColor = text;
    b->FontSize = fontSize;
    b->RC = b->GC = b->BC = grey;
    return b;
}

// clang-format off
// Where the window puts its widgets.
struct LayerCopyPlaces
{
    WidgetPlace view, programs, layers, cancel, ok;
};
constexpr LayerCopyPlaces kPlaces{
    .view =     {.left = 8, .top = 47, .width = 60, .height = 18},
    .programs = {.left = 8, .top = 73, .width = 310, .height = 360},
    .layers =   {.left = -70, .top = 7, .width = 770, .height = 34},
    .cancel =   {.left = 523, .top = 415, .width = 52, .height = 18},
    .ok =       {.left = 582, .top = 415, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

WinCopyLayerWindow::WinCopyLayerWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WinCopyLayer"));
    setWindowTitle(QStringLiteral("-"));
    setFixedSize(670, 439);
    setAttribute(Qt::WA_DeleteOnClose);

    ButF_ = button(this, RectOf(kPlaces.view), QString(), 92, QColor(0xFFFFFF), 10, 96);
    connect(ButF_, &Button_Class::Click, this, [this] { GridShowType(GridMode); });

    PRGGrid_ = new QmsGridControl(this);
    Place(*PRGGrid_, kPlaces.programs);
    PRGGrid_->DisplayType = 2;
    PRGGrid_->HeadHeight = 24;
    PRGGrid_->RowHeight = 20;
    PRGGrid_->TextSize = 12;
    PRGGrid_->MultiSelect = false;
    PRGGrid_->DragON = false;
    PRGGrid_->Initialize(40, 160, 100, 3);
    PRGGrid_->SetCustomColors(1, false);
    PRGGrid_->GetCaption = [](qint64 id, qint64 column) -> QString {
        const ObjProgramClass *p = StoredObjects::Program(id);
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return p ? QString::fromLatin1(p->Name()) : QString();
        case 2: {
            const qint64 category = p ? p->CatM() : 0;
            return Program_Banks_Module::CategoryPrg_M.at(
                size_t(category >= 0 && category < Program_Banks_Module::kCategoryNames ? category : 0));
        }
        default:
            return {};
        }
    };
    connect(
        PRGGrid_, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) { GridAction(value); });

    for (int i = 0; i < kLayerButtons; ++i) {
        auto *b = LayButtonClass::InCopyList(this);
        b->FocusRing = true;
        b->setGeometry(i < 16 ? 326 : 498, kButtonTops[i % 16], 160, 20);
        connect(b, &LayButtonClass::Click, this, [this, i] { PickLayer(i); });
        ButL_[size_t(i)] = b;
    }

    LYRW_ = new ButtonLayerClass(this);
    Place(*LYRW_, kPlaces.layers);
    LYRW_->RC = LYRW_->GC = 10;
    LYRW_->BC = 28;
    // Only a preview: it takes neither the pointer nor the focus.
    LYRW_->setEnabled(false);
    LYRW_->hide();

    ExitC1_ = button(this, RectOf(kPlaces.cancel), tr("Cancel"), 91, QColor(0xEFEFEF), 11, 35);
    ExitC_ = button(this, RectOf(kPlaces.ok), tr("OK"), 5, QColor(0xEFEFEF), 11, 35);
    connect(ExitC1_, &Button_Class::Click, this, [this] { Finish(true); });
    connect(ExitC_, &Button_Class::Click, this, [this] { Finish(false); });

    // Focus order: the grid, the first layer, OK, Cancel, the other layers, the list button. Every
    // stop shows its focus and says what it is; the hidden layer buttons and the disabled preview
    // take none.
    for (Button_Class *b : { ButF_, ExitC_, ExitC1_ }) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->FocusRing = true;
    }
    PRGGrid_->FocusRing = true;
    PRGGrid_->iTalk = QStringLiteral("Select Program");
    QWidget::setTabOrder(PRGGrid_, ButL_[0]);
    QWidget::setTabOrder(ButL_[0], ExitC_);
    QWidget::setTabOrder(ExitC_, ExitC1_);
    QWidget *last = ExitC1_;
    for (int i = 1; i < kLayerButtons; ++i) {
        QWidget::setTabOrder(last, ButL_[size_t(i)]);
        last = ButL_[size_t(i)];
    }
    QWidget::setTabOrder(last, ButF_);

    GridShowType(0);
    SingleWindows::MarkOpen(this);
}

WinCopyLayerWindow::~WinCopyLayerWindow()
{
    SingleWindows::MarkClosed(this);
}

QString WinCopyLayerWindow::LayerCaption(int j, const QString &name)
{
    const QString number = QString::number(j + 1);
    return number + QString(j + 1 < 10 ? 4 : 3, QLatin1Char(' ')) + name;
}

void WinCopyLayerWindow::ShowMe(const QString &mode, qint64 channel, qint64 layer)
{
    ToC = channel;
    ToL = layer;
    mode_ = mode;
    // A new target: undo would go back to this one's layer as it is now.
    picked_ = false;
    LyrD.clear();
    if (mode == QLatin1String("P")) {
        setWindowTitle(tr("Paste Layer From..."));
        // The editor's copy of the target layer is made current before anything replaces it.
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    } else if (mode == QLatin1String("A")) {
        setWindowTitle(tr("Import Layer From..."));
        ExitC1_->hide();
    }
    show();
    raise();
    activateWindow();
    setFocus();
    PRGGrid_->setFocus();
    // The window system activates the window later: that activation gives the focus to the
    // window and then, for this opening, to the grid again.
    gridAfterActivation_ = !isActiveWindow();
}

void WinCopyLayerWindow::GridShowType(int type)
{
    switch (type) {
    case 0:
    case 1: {
        const bool sorted = type == 1;
        CommandModule::FillList_Object(kPrograms, *PRGGrid_, sortList_,
            sorted ? QStringLiteral("Sorted A...Z:") : QStringLiteral("Found:"), sorted);
        ButF_->Caption = sorted ? QStringLiteral("All") : QStringLiteral("A...Z");
        GridMode = sorted ? 2 : 1;
        break;
    }
    default:
        PRGGrid_->ChangeMode(0, {}, kAllPrograms, QStringLiteral("All Programs:"));
        ButF_->Caption = QStringLiteral("Found");
        GridMode = 0;
        break;
    }
    PRGGrid_->reDraw(false);
    ButF_->reDraw(false);
}

void WinCopyLayerWindow::unmarkButtons()
{
    for (LayButtonClass *b : ButL_)
        if (b->mValue)
            b->SetValue(false);
}

void WinCopyLayerWindow::hideButtons(int from)
{
    for (int i = from; i < kLayerButtons; ++i)
        ButL_[size_t(i)]->hide();
}

void WinCopyLayerWindow::GridAction(qint64 id)
{
    if (id < 1)
        return;
    FromPN = id;
    unmarkButtons();
    Cur_But = -1;
    const ObjProgramClass *p = StoredObjects::Program(id);
    if (!p) {
        hideButtons(0);
        return;
    }
    const int n = p->WholeLayers();
    for (int j = 0; j < n; ++j) {
        LayButtonClass *b = ButL_[size_t(j)];
        b->setCaption(LayerCaption(j, QString::fromLatin1(p->Name_Layer(j))));
        b->show();
    }
    hideButtons(n);
}

void WinCopyLayerWindow::PickLayer(int index)
{
    if (index < 0 || index >= kLayerButtons)
        return;
    if (FromPN == 0) {
        UI().message(QStringLiteral("Select Program!"));
        return;
    }
    unmarkButtons();
    ButL_[size_t(index)]->SetValue(true);
    Cur_But = index;
    const ObjProgramClass *p = StoredObjects::Program(FromPN);
    if (!p || index >= p->WholeLayers())
        return;
    const QByteArray image = p->GET_Layer(index);
    if (image.size() != ObjProgramClass::kLayerLength)
        return;

    LayerIntClass layer;
    layer.SETLayer(index, image);
    const auto v = layer.Values();
    LYRW_->Set_NameCap(QString::fromLatin1(p->Name_Layer(index)));
    LYRW_->Set_KeyMap(0, v[0]);
    LYRW_->Set_KeyMap(1, v[6] > 0 ? v[1] : 0);
    LYRW_->Set_Gain(Vyx_Labels_Module::PEPDB(v[76]));
    LYRW_->Set_KeyZone(v[106], v[107]);
    LYRW_->Set_ASR(v[88], v[89], v[90], v[93], v[94], v[95]);
    LYRW_->show();

    // What the target held before the first pick is what Cancel puts back.
    if (!picked_) {
        VyxProgClass *b = ToC >= 0 && ToC < 16 ? Program_Banks_Module::VyxEDIT[size_t(ToC)].get() : nullptr;
        if (b && ToL >= 0 && ToL < VyxProgClass::kLayerSlots)
            LyrD = b->LAY_X[size_t(ToL)].Collect_Layer(int(ToL));
        picked_ = true;
    }
    // The image goes over as it is, imported or pasted: every byte of the source layer, its layer
    // references included.
    PasteMe(image);
}

void WinCopyLayerWindow::PasteMe(const QByteArray &image)
{
    Sent_Module::Send_Edit_Layer(ToC, ToL, image, 1);
}

void WinCopyLayerWindow::Finish(bool undo)
{
    settle(undo);
    close();
}

void WinCopyLayerWindow::settle(bool undo)
{
    if (std::exchange(finished_, true))
        return;
    // The target goes back to what it held when the dialog opened on it; the layer an import
    // was opened on stays in the program, as its caller added it.
    if (undo && picked_ && !LyrD.isEmpty())
        PasteMe(LyrD);
}

bool WinCopyLayerWindow::event(QEvent *event)
{
    // Whenever the window becomes active it takes the keyboard focus itself; brought up by
    // ShowMe, it hands it on to the grid.
    if (event->type() == QEvent::WindowActivate) {
        setFocus();
        if (std::exchange(gridAfterActivation_, false))
            PRGGrid_->setFocus();
    }
    return QDialog::event(event);
}

void WinCopyLayerWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    case Qt::Key_Escape:
        Finish(true);
        return;
    default:
        break;
    }
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void WinCopyLayerWindow::closeEvent(QCloseEvent *event)
{
    // The close box keeps what was picked, as OK does.
    settle(false);
    SingleWindows::MarkClosed(this);
    QDialog::closeEvent(event);
}

void WinCopyLayerWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x44474D));
}

WinCopyLayerWindow &WinCopyLayer()
{
    return SingleWindow<WinCopyLayerWindow>();
}
