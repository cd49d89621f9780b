#include "MixerWindow.h"

#include <QCloseEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/MixCatClass.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "files/Orf_FileM_Module.h"
#include "midi/MIDI_Module.h"
#include "mixer/ChanButClass.h"
#include "mixer/MixComp.h"
#include "mixer/Mix_Files.h"
#include "mixer/Mix_Module.h"
#include "mixer/MixerVyxClass.h"
#include "model/Program_Banks_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "setup/SetupProgramChoice.h"

MixerPWindow::MixerPWindow(QWidget *parent)
    : QWidget(
        parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("MixerP"));
    setWindowTitle(QStringLiteral("Channel Mixer"));
    setMinimumSize(64, 64);
    setMaximumSize(MixerVyxClass::kWidth, MixerVyxClass::kHeight);
    resize(984, 688);
    setFocusPolicy(Qt::StrongFocus);
    // The window paints the whole of itself (and the mixer covers it): no background fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mix_ = new MixerVyxClass(this);
    mix_->setGeometry(0, 0, MixerVyxClass::kWidth, MixerVyxClass::kHeight);
    // The editor's menu bar above the mixer, which keeps its size and places.
    WindowMenuBar::Give(*this);
    // Event_Open
    LoadON = false;
    SingleWindows::MarkOpen(this);
    Mix_Module::NoReplyTold = false;
    follow();
}

void MixerPWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The mixer's columns keep their places; the container shows as much of them as the window
    // holds (the sixteenth strip from 984 on), never reaching past the window's edge.
    const QSize area = WindowMenuBar::ContentsSize(*this);
    mix_->resize(std::min(area.width(), int(MixerVyxClass::kWidth)),
        std::min(area.height(), int(MixerVyxClass::kHeight)));
}

MixerPWindow::~MixerPWindow()
{
    SingleWindows::MarkClosed(this);
    ViewRegistry::Withdraw<Setup_Menu_Module::MixerProgramView>(*this);
}

// What the rest of the editor changes reaches the columns while the window is open.
void MixerPWindow::follow()
{
    Notify &n = NOTIFY();
    connect(&n, &Notify::programCommonChanged, this, [this](int channel) { mix_->UpChannel(channel); });
    connect(&n, &Notify::channelProgramsChanged, this, [this] { mix_->UpdateVolp(); });
    connect(&n, &Notify::programSelected, this,
        [this](int channel, int id) { mix_->SetPrgChannel(channel, id); });
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int channel, int, int number) {
        // The send types have no control of their own: the send knobs show their unit.
        if (domain == 701 && (number == 176 || number == 177))
            if (MixComp *strip = mix_->ChnV(channel))
                strip->update();
    });
    ViewRegistry::Register<Setup_Menu_Module::MixerProgramView>(*this);
}

void MixerPWindow::ShowOnMixer(qint64 zone, qint64 id, const Setup_Menu_Module::ProgramCaptions &c)
{
    if (zone < 0 || zone > 15)
        return;
    mix_->ChanBut(int(zone))->SetCaptions(id, c.name);
    if (c.category >= 0 && c.category < Program_Banks_Module::kCategoryNames)
        mix_->MixCat(int(zone))->SetCatCap(Program_Banks_Module::CategoryPrg_M[size_t(c.category)]);
}

void MixerPWindow::showMe()
{
    show();
    raise();
    activateWindow();
}

void MixerPWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void MixerPWindow::Event_Activate()
{
    if (LoadON) {
        setFocus();
        LoadON = false;
        return;
    }
    if (!MIDI_Module::HasOutput()) {
        // Off line there is no one to ask: the strips show the edit buffers as they stand.
        DISREC = false;
        for (int channel = 0; channel < 16; ++channel)
            mix_->UpChannel(channel);
        setFocus();
        return;
    }
    DumpReq_Module::ASK_MASTER_VOLP();
    if (DISREC) {
        DISREC = false;
        return;
    }
    Mix_Module::Start_Request_Mixer();
    setFocus();
}

void MixerPWindow::LoadMIXER()
{
    LoadON = true;
    if (Mix_Module::LoadTo_Single_Mixer(true, QString()))
        mix_->LoadMix(Orf_FileM_Module::FILEMANData, 0);
    LoadON = false;
}

void MixerPWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore();
        return;
    case Qt::Key_Escape:
        close();
        event->ignore();
        return;
    default:
        Key_Piano_Module::PlayNoteON(event->text().toLatin1());
        event->accept();
    }
}

void MixerPWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x14, 0x16, 0x18));
}

void MixerPWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        SingleWindows::MarkOpen(this);
        Diagnostics::log(QStringLiteral("window shown: MixerP"));
    }
    QWidget::showEvent(event);
}

void MixerPWindow::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    SingleWindows::MarkClosed(this);
    ViewRegistry::Withdraw<Setup_Menu_Module::MixerProgramView>(*this);
    QWidget::closeEvent(event);
}

MixerPWindow &MixerP()
{
    MixerPWindow &w = SingleWindow<MixerPWindow>();
    if (!w.isVisible())
        w.show();
    return w;
}
