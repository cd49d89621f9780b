/*
 * Builds the drum-pad window around one DrumPadCont panel, which does the playing, and adds a
 * warning and an OK button on top of it. Each time the window becomes active it takes the focus
 * and registers itself as the current form. Its keys go through the shared Win_Key_Down, so they
 * can close it, reach a control or play the piano.
 */
#include "DrumPad.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "controls/Button_Class.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "params/LastEditorWindow.h"
#include "params/Win_Key_Down.h"
#include "performance/DrumPadCont.h"
#include "protocol/NRPN_Module.h"

namespace {

// clang-format off
// Where the window puts its pad panel, and the warning and OK button on the panel.
struct DrumPadWindowPlaces
{
    WidgetPlace pads, warning, ok;
};
constexpr DrumPadWindowPlaces kPlaces{
    .pads =    {.left = 0, .top = 0, .width = 910, .height = 203},
    .warning = {.left = 242, .top = 161, .width = 466, .height = 26},
    .ok =      {.left = 814, .top = 161, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

DrumPadWindow::DrumPadWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("DrumPad"));
    setWindowTitle(QStringLiteral(" Drum Pads"));
    // While this window is open, Qt blocks input to the application's other windows.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(910, 203);
    panel_ = new DrumPadCont(this);
    Place(*panel_, kPlaces.pads);

    // The label and the button are children of the panel, so their places count from the panel's
    // corner and they are drawn above it.
    label_ = new QLabel(QStringLiteral("Do not use - Under construction"), panel_);
    Place(*label_, kPlaces.warning);
    QFont f = label_->font();
    f.setPixelSize(27);  // the whole warning fits its 466 pixels
    f.setItalic(true);
    label_->setFont(f);
    label_->setStyleSheet(QStringLiteral("color: #FF8000"));

    exitC_ = new Button_Class(panel_);
    Place(*exitC_, kPlaces.ok);
    exitC_->Caption = QStringLiteral("OK");
    exitC_->Bold = true;
    exitC_->FontSize = 10;
    exitC_->TextColor = QColor(0xEF, 0xEF, 0xEF);
    exitC_->Style = 5;
    connect(exitC_, &Button_Class::Click, this, &QWidget::close);
    // The editor's menu bar above the 910 x 203 panel.
    WindowMenuBar::Give(*this);
}

void DrumPadWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Losing activation raises the same event, and must not register this window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
        New_ProgramModule::SetCur_Form(*this);
    }
}

void DrumPadWindow::closeEvent(QCloseEvent *event)
{
    // Deletion follows later, so Closed() can still be asked in between.
    closed_ = true;
    QWidget::closeEvent(event);
}

void DrumPadWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void DrumPadWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x15, 0x24, 0x31));
}
