/*
 * Shows the modulation slots as a grid and keeps each row consistent with its slot's box.
 * Everything that changes a row goes through FXMODCon::ShowSlot, which reads MOD_BoxNum to decide
 * whether the cells after the box are visible, then refreshes them. The window calls it for all
 * rows when shown or when the edited chain arrives, and for a single row after a parameter edit.
 * Notifications count only between the first show event, which marks the window open, and the
 * close.
 */
#include "FXMODWin.h"

#include "FXWindowInput.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXModDefinitions.h"
#include "fx/New_FXModuleSlots.h"
#include "model/New_FXModule.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"

using namespace New_FXModule;

// --- the page

FXMODCon::FXMODCon(QWidget *parent)
    : ParamPageCanvas(kFXModPageDef, parent)
{
    // A tight grid: rows touch, so only a point strictly inside a cell hits it.
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
}

void FXMODCon::Par_SetValueF(int entry)
{
    RefreshParameter(kFXModDomain, entry);
}

void FXMODCon::Par_SetVisibleF(int entry, bool visible)
{
    QmSVirPRGCont *c = Control(entry);
    // An entry without a control is ignored, and an unchanged flag costs no repaint. Otherwise
    // only the control's own rectangle is redrawn.
    if (!c || c->Visible == visible)
        return;
    c->Visible = visible;
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void FXMODCon::ShowSlot(int slot)
{
    if (slot < 0 || slot >= kModSlotCount)
        return;
    // A negative box number means the slot has no box. The box cell itself is refreshed either
    // way, so a slot that has just lost its box shows that too.
    const bool hasBox = MOD_BoxNum[size_t(slot)] >= 0;
    Par_SetValueF(slot);
    // The cells of a row lie 20 entries apart: slot 3 owns 3 for its box and 23, 43, 63 and 83 for
    // the rest.
    for (int base : { 20, 40, 60, 80 })
        Par_SetVisibleF(base + slot, hasBox);
    // Values are refreshed after the cells became visible; hidden cells are left alone until the
    // slot has a box again.
    if (hasBox)
        for (int base : { 20, 40, 80, 60 })
            Par_SetValueF(base + slot);
}

void FXMODCon::PaintBackdrop(QPainter &g)
{
    ParamPageCanvas::PaintBackdrop(g);
    struct Caption
    {
        const char *text;
        int x;
    };
    static constexpr Caption kCaptions[] = { { "Box:", 16 }, { "Parameter:", 230 }, { "Adjust:", 360 },
        { "Source:", 473 }, { "Depth:", 605 } };
    // Saved and restored so that the caption font and pen do not carry over into whatever is
    // painted next with the same painter.
    g.save();
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(QColor(0xD4D4D4));
    for (const Caption &c : kCaptions)
        g.drawText(c.x, 14, QString::fromLatin1(c.text));
    g.restore();
}

// --- the window

FXMODWinWindow &FXMODWin()
{
    return SingleWindow<FXMODWinWindow>();
}

namespace {

// clang-format off
// Where the window puts its widgets.
struct ModulationWindowPlaces
{
    WidgetPlace page, close;
};
// The page ends at 373 and the window at 415, which leaves a strip of 42 pixels for the button.
// The button is therefore a child of the window, not of the page.
constexpr ModulationWindowPlaces kPlaces{
    .page =  {.left = 0, .top = 0, .width = 702, .height = 373},
    .close = {.left = 623, .top = 385, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

FXMODWinWindow::FXMODWinWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("FX Mods"));
    setFixedSize(702, 415);
    setAttribute(Qt::WA_DeleteOnClose);
    page_ = new FXMODCon(this);
    Place(*page_, kPlaces.page);
    exit_ = new Button_Class(this);
    exit_->Style = 5;
    exit_->Caption = QStringLiteral("Close");
    exit_->FontSize = 11;
    Place(*exit_, kPlaces.close);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);

    const Notify &n = NOTIFY();
    connect(&n, &Notify::fxChainBaseChanged, this, [this](int context, int) {
        if (WindowOpen<FXMODWinWindow>() && context == ObjectModule::Cur_Chain)
            UpdateMeFM();
    });
    // A box or a parameter sets the slot's other cells anew: the whole row follows an edit.
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        // ShowSlot ignores a slot out of range, so a number that belongs to no slot needs no check
        // here.
        if (WindowOpen<FXMODWinWindow>() && domain == kFXModDomain)
            page_->ShowSlot(ModSlot(number));
    });
}

FXMODWinWindow::~FXMODWinWindow()
{
    // A window torn down while open (the editor ending) is closed for everyone who asks.
    if (opened_)
        SingleWindows::MarkClosed(this);
}

void FXMODWinWindow::UpdateMeFM()
{
    for (int n = 0; n < kModSlotCount; ++n) {
        // The box is taken before the row is shown, because ShowSlot chooses the visible cells by
        // the slot's box.
        MOD_TakeBox(n);
        page_->ShowSlot(n);
    }
}

void FXMODWinWindow::ShowMe()
{
    // The rows below are drawn from the values held at this moment. When a chain base for
    // Cur_Chain is announced while the window is open, UpdateMeFM draws them again.
    DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
    for (int n = 0; n < kModSlotCount; ++n)
        page_->ShowSlot(n);
    // Modal without a nested loop: the editor waits, the event loop stays the one loop.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void FXMODWinWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A restore from the minimised state sends another show event; only the first one after
    // opening may mark the window and reset the NRPN state.
    if (!opened_) {
        opened_ = true;
        SingleWindows::MarkOpen(this);
        // The next parameter message carries its full address.
        NRPN_Module::NRPN_1 = 0;
    }
}

void FXMODWinWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    // With the flag down, the destructor that follows the close does not mark the window closed a
    // second time.
    opened_ = false;
    closed_ = true;
    QWidget::closeEvent(event);
}

void FXMODWinWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void FXMODWinWindow::changeEvent(QEvent *event)
{
    FXWindowInput::Changed(*this, event, true);
    QWidget::changeEvent(event);
}

void FXMODWinWindow::keyPressEvent(QKeyEvent *event)
{
    FXWindowInput::Key(*this, event);
}
