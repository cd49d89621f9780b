#include "VinfoP.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Global_Module_Theme.h"
#include "controls/GuiState.h"
#include "controls/RenameContainer.h"
#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "params/Win_Key_Down.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/VinfoP_Module.h"
#include "vpt/VPTWindowRules.h"
#include "vpt/VP_Module.h"
#include "vpt/VptGridControl.h"

VinfoP &VinfoP::Instance()
{
    return SingleWindow<VinfoP>([] { return new VinfoP(); });
}

VinfoP *VinfoP::Current()
{
    return WindowOpen<VinfoP>() ? ExistingWindow<VinfoP>() : nullptr;
}

VinfoP::VinfoP(QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(882, 580);
    setMinimumSize(780, 360);
    setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("0."));
    CreateControls();
    // The window is open from here on: the receive path chains its requests for it.
    SingleWindows::MarkOpen(this);
    ResizeMe();
    BUFF = ShadedFace::NewPicture(width(), height());
    connect(&NOTIFY(), &Notify::virtualParameterBlockShown, this,
        [this](bool infoPages, const QByteArray &block) {
            if (!WindowOpen<VinfoP>())
                return;
            if (infoPages)
                Display_IP_FromDump(block);
            else
                Display_VP_FromDump(block);
        });
}

VPTClass &VinfoP::Model() const
{
    return VP_Module::INFOVP[size_t(qBound(0, Declaration_Module::CUR_CHANNEL, 15))];
}

VyxProgClass *VinfoP::PRGp() const
{
    if (VinfoP_Module::PRGp)
        return VinfoP_Module::PRGp.get();
    if (PNO == 0 && CHN >= 0 && CHN < Program_Banks_Module::kChannels)
        return Program_Banks_Module::VyxEDIT[size_t(CHN)].get();
    return nullptr;
}

void VinfoP::BindPrg(qint64 channel, VyxProgClass &program)
{
    PNO = 0;
    CHN = channel;
    // The channel's edit buffer is the working program until the receive path brings a new one.
    VinfoP_Module::PRGp.reset();
    DumpReq_Module::ASK_PROGRAM_COMM(0, CHN);
    setWindowTitle(VPTWindowRules::Title(0, program.ProgramName()));
    VPTWindowRules::Get_Program_FX_Prg(Model(), program);
}

void VinfoP::BindObj(qint64 id, const ObjProgramClass &program)
{
    PNO = id;
    CHN = Declaration_Module::CUR_CHANNEL;
    const QByteArray info = program.GET_Info();
    const QByteArray table = program.GET_VPS();
    VinfoP_Module::PRGp = std::make_unique<VyxProgClass>();
    VinfoP_Module::PRGp->DAT_I = QByteArray(info.constData(), info.size());
    Model().Decode_IP(QByteArray(info.constData(), info.size()));
    Display_IP_FromDump(info);
    VinfoP_Module::PRGp->DAT_VPS = QByteArray(table.constData(), table.size());
    Model().Decode_VP(QByteArray(table.constData(), table.size()));
    Display_VP_FromDump(table);
    // The stored program's own blocks follow: asking for the edit buffer's would let "Write" store
    // the buffer's blocks into this program.
    DumpReq_Module::ASK_PROGRAM_COMM(PNO, CHN);
    setWindowTitle(VPTWindowRules::Title(id, program.Name()));
    VPTWindowRules::Get_Program_FX_obj(Model(), program);
    if (GuiState::VinfoP_L > 0)
        setGeometry(int(GuiState::VinfoP_L), int(GuiState::VinfoP_T), int(GuiState::VinfoP_W),
            int(GuiState::VinfoP_H));
}

void VinfoP::ShowMePrg(qint64 channel, VyxProgClass &program)
{
    BindPrg(channel, program);
    exec();
}

void VinfoP::ShowMeObj(qint64 id, const ObjProgramClass &program)
{
    BindObj(id, program);
    exec();
}

void VinfoP::Display_VP_FromDump(const QByteArray &block)
{
    Q_UNUSED(block)
    IPT->Rows = Model().MostCount;
    IPT->reDraw(false);
}

void VinfoP::Display_IP_FromDump(const QByteArray &block)
{
    Q_UNUSED(block)
    IPT->reDraw(false);
}

void VinfoP::init_BUFF()
{
    if (width() == gWidth && height() == gHeight)
        return;
    BUFF = ShadedFace::NewPicture(width(), height());
    gWidth = width();
    gHeight = height();
    QPainter g(&BUFF);
    PaintBack(g);
}

void VinfoP::PaintBack(QPainter &g)
{
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void VinfoP::reDrawRect(int x, int y, int w, int h, bool erase)
{
    Q_UNUSED(erase)
    update(x, y, w, h);
}

void VinfoP::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(0x19, 0x1A, 0x1C));
    init_BUFF();
    g.drawImage(0, 0, BUFF);
}

bool VinfoP::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        setFocus();
        DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    }
    return QDialog::event(event);
}

// The size and place a hidden window is given, and those the window system gives it as it is
// shown, are no move or resize of the user's: only a window shown and placed records its bounds.
void VinfoP::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ResizeMe();
    if (placed_)
        set_LTWH();
}

void VinfoP::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (placed_)
        set_LTWH();
}

void VinfoP::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system's answers to the show come before the next turn of the loop.
    if (!placed_)
        QTimer::singleShot(0, this, [this] { placed_ = isVisible(); });
}

// The inner area's bounds, frame left out: the opening gives them back through setGeometry, which
// places that area, so the window comes back where it was left.
void VinfoP::set_LTWH()
{
    const QRect bounds = geometry();
    GuiState::VinfoP_L = bounds.x();
    GuiState::VinfoP_T = bounds.y();
    GuiState::VinfoP_W = bounds.width();
    GuiState::VinfoP_H = bounds.height();
}

void VinfoP::keyPressEvent(QKeyEvent *event)
{
    if (RenameCon->isVisible())
        return;
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void VinfoP::closed()
{
    SingleWindows::MarkClosed(this);
    VinfoP_Module::PRGp.reset();
    // The next opening makes a new window, also while this one is still being taken down.
    closed_ = true;
}

void VinfoP::closeEvent(QCloseEvent *event)
{
    closed();
    QDialog::closeEvent(event);
}

void VinfoP::done(int result)
{
    closed();
    QDialog::done(result);
}
