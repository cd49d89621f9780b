/*
 * A fixed-size window filled by one percussion panel, with a Close button lying on the panel.
 * Values reach the panel through its own notifications or through Par_SetValueK, which DisplayMe
 * runs over kDisplayPerc to refresh the listed controls. The constructor marks the window open in
 * SingleWindows and closeEvent takes the mark away. On activation it becomes the current editor
 * form, and its keys go to the shared editor key handler with the current channel and layer.
 */
#include "PercWin.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "OrganPanel.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "params/LastEditorWindow.h"
#include "params/Win_Key_Down.h"
#include "program/OrganWindowRules.h"
#include "protocol/NRPN_Module.h"

namespace {

// clang-format off
// Where the window puts its widgets.
struct PercussionPlaces
{
    WidgetPlace percussion, close;
};
constexpr PercussionPlaces kPlaces{
    .percussion = {.left = 0, .top = 0, .width = 710, .height = 351},
    .close =      {.left = 608, .top = 313, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

PercWinWindow::PercWinWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PercWin"));
    setWindowTitle(QStringLiteral("Percussion and Key Click"));
    setFixedSize(710, 351);
    perc_ = new QrnC_PercCon(this);
    Place(*perc_, kPlaces.percussion);
    exitC_ = new Button_Class(perc_);
    exitC_->Style = 5;
    exitC_->RC = exitC_->GC = exitC_->BC = 35;
    exitC_->FontSize = 11;
    exitC_->Caption = QStringLiteral("Close");
    exitC_->setToolTip(QStringLiteral("Esc Key"));
    exitC_->setFocusPolicy(Qt::NoFocus);
    Place(*exitC_, kPlaces.close);
    connect(exitC_, &Button_Class::Click, this, &QWidget::close);
    // The panel takes a changed organ value itself (Notify::parameterChanged).
    SingleWindows::MarkOpen(this);
}

// WA_DeleteOnClose destroys the object some time after closeEvent, so a new instance may already
// be registered by then. The mark is left alone in that case, because it then stands for the newer
// window.
PercWinWindow::~PercWinWindow()
{
    if (IsSingleWindow(this) || !ExistingWindow<PercWinWindow>())
        SingleWindows::MarkClosed(this);
}

void PercWinWindow::Par_SetValueK(qint64 parameter)
{
    perc_->Par_SetValueK(parameter);
}

void PercWinWindow::DisplayMe()
{
    for (int n : OrganWindowRules::kDisplayPerc)
        Par_SetValueK(n);
}

void PercWinWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Losing the activation raises the same event, so isActiveWindow() is needed to act on gaining
    // it alone.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    setFocus();
    New_ProgramModule::SetCur_Form(*this);
    NRPN_Module::NRPN_1 = 0;
}

void PercWinWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}

void PercWinWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(
        this, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, event);
}

void PercWinWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

PercWinWindow &PercWin()
{
    return SingleWindow<PercWinWindow>();
}

PercWinWindow *PercWinOpen()
{
    return ExistingWindow<PercWinWindow>();
}
