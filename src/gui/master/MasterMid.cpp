#include "MasterMid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/SingleWindows.h"
#include "app/Win_Key_Down.h"
#include "master/MasterDefinitions.h"
#include "params/ParamPageCanvas.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Module.h"

namespace {

// The MIDI page with its two column captions over the controls.
class MidiCanvas : public ParamPageCanvas
{
public:
    using ParamPageCanvas::ParamPageCanvas;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ParamPageCanvas::paintEvent(event);
        QPainter p(this);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(QColor(0xBB, 0xF3, 0xFD));
        p.drawText(128, 25, tr("MIDI Transmit"));
        p.drawText(416, 25, tr("MIDI Receive"));
    }
};

QPointer<MasterMidWindow> theWindow;

}  // namespace

const int MasterMidWindow::kDisplayOrder[16]
    = { 42, 43, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60, 62, 45, 55 };

MasterMidWindow::MasterMidWindow(QWidget *parent)
    : QDialog(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
            | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("MasterMid"));
    setWindowTitle(tr("MIDI Settings"));
    setFixedSize(638, 259);
    CMN_MSTmidi_ = new MidiCanvas(New_MasterModule::kMasterMidiPage, this);
    CMN_MSTmidi_->setGeometry(0, 0, 638, 259);
    ExitC_ = new QPushButton(tr("Close"), CMN_MSTmidi_);
    ExitC_->setGeometry(540, 221, 52, 18);
    ExitC_->setFocusPolicy(Qt::NoFocus);
    connect(ExitC_, &QPushButton::clicked, this, &QWidget::close);
}

void MasterMidWindow::DisplayMTR()
{
    for (int number : kDisplayOrder)
        CMN_MSTmidi_->RefreshParameter(711, number);
}

bool MasterMidWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The instrument's values may have changed from its panel: read them at every return.
        DumpReq_Module::ASK_MASTER_MIDI();
        CMN_MSTmidi_->setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
    return QDialog::event(event);
}

void MasterMidWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        Declaration_Module::MasterMid_Win = 1;
        Diagnostics::log(QStringLiteral("window shown: MasterMid"));
        if (!blocks_)
            blocks_ = connect(&NOTIFY(), &Notify::masterMidiChanged, this, &MasterMidWindow::DisplayMTR);
    }
    QDialog::showEvent(event);
}

void MasterMidWindow::hideEvent(QHideEvent *event)
{
    // A minimised window stays open; any other way of closing ends with the channel query.
    if (!event->spontaneous() && Declaration_Module::MasterMid_Win) {
        disconnect(std::exchange(blocks_, {}));
        Master_Module::COM_GetChannel();
        Declaration_Module::MasterMid_Win = 0;
    }
    QDialog::hideEvent(event);
}

void MasterMidWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->text().isEmpty() && event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QByteArray key = event->key() == Qt::Key_Escape ? QByteArray(1, 27) : event->text().toLatin1();
    Win_Manage_Module::Win_Key_Down(this, 0, 0, key);
}

MasterMidWindow &MasterMid()
{
    if (!theWindow) {
        theWindow = new MasterMidWindow;
        SingleWindows::Add(theWindow);
    }
    return *theWindow;
}
