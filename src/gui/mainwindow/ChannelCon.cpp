#include "ChannelCon.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "BankControl.h"
#include "BarButtons.h"
#include "CategoryControl.h"
#include "FrameViewPrgControl.h"
#include "HMAIN.h"
#include "MainBarCon.h"
#include "ProgBankCon.h"
#include "app/Notify.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/UpperWindows.h"
#include "controls/WidgetPlacement.h"
#include "mainwindow/BankBrowserPlaces.h"
#include "mixer/Mix_Module.h"
#include "model/MasterClass.h"
#include "objects/CommandModule.h"
#include "shell/Win_Manage_Module.h"

namespace {

// A panel that paints the skin it was given.
class SkinPanel : public QWidget
{
public:
    explicit SkinPanel(QWidget *parent)
        : QWidget(parent)
    {
        resize(ChannelCon::kPanelWidth, ChannelCon::kPanelHeight);
        skin_ = QImage(size(), QImage::Format_ARGB32);
        skin_.fill(Qt::transparent);
        Graphics_Module::PunchGroupSkin(skin_, 0, 0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.drawImage(0, 0, skin_);
    }

private:
    QImage skin_;
};

void mark(ButtonChanClass *b, bool current)
{
    if (!b)
        return;
    b->RC = current ? 31 : 21;
    b->GC = current ? 31 : 21;
    b->BC = current ? 40 : 30;
    b->Selected = current;
    b->Bold = current;
    b->reDraw(false);
}

}  // namespace

ChannelCon::ChannelCon(QWidget *parent)
    : QWidget(parent)
{
    BarCan4 = new SkinPanel(this);
    BarCan4->move(0, kPanelTop);
    for (int i = 0; i < 16; ++i) {
        auto *b = new ButtonChanClass(i, BarCan4);
        b->FontSize = 12;
        b->NotCentered = true;
        b->RC = 21;
        b->GC = 21;
        b->BC = 30;
        b->setFocusPolicy(Qt::NoFocus);
        Place(*b, BankBrowserPlaces::kChannelChooser.channels[i]);
        connect(b, &ButtonChanClass::Click, this, [this, i] { ChanButClick(i); });
        buttons_[size_t(i)] = b;
    }
    Lab = new QLabel(QStringLiteral("Select Channel:"), BarCan4);
    Place(*Lab, BankBrowserPlaces::kChannelChooser.caption);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    Lab->setFont(font);
    Lab->setStyleSheet(QStringLiteral("color: #D1D1D1; background: transparent;"));
    ExitC = BarButtons::Make(
        this, { QStringLiteral("Close"), RectOf(BankBrowserPlaces::kChannelChooser.close), 5, 11, false });
    connect(ExitC, &Button_Class::Click, this, &ChannelCon::HideMe);

    Notify &n = NOTIFY();
    connect(&n, &Notify::channelProgramShown, this,
        [this](int channel, int, const QString &, const QStringList &, const QString &caption) {
            if (ButtonChanClass *b = ChanBut(channel))
                b->setCaption(caption);
        });
    connect(&n, &Notify::storedProgramShown, this,
        [this](int, int channel, const QString &, const QStringList &, const QString &caption) {
            if (ButtonChanClass *b = ChanBut(channel))
                b->setCaption(caption);
        });
    connect(&n, &Notify::channelCaptionChanged, this, [this](int channel, const QString &caption) {
        if (ButtonChanClass *b = ChanBut(channel))
            b->setCaption(caption);
    });
    connect(&n, &Notify::channelSelected, this, [this](int old, int channel, const QString &) {
        mark(ChanBut(old), false);
        mark(ChanBut(channel), true);
    });
    connect(&n, &Notify::channelProgramsChanged, this, [this] {
        for (int ch = 0; ch < 16; ++ch)
            buttons_[size_t(ch)]->setCaption(MasterClass::ChannelCaption(ch));
    });
}

ButtonChanClass *ChannelCon::ChanBut(qint64 index) const
{
    return index >= 0 && index < 16 ? buttons_[size_t(index)] : nullptr;
}

int ChannelCon::PanelLeft(int width)
{
    return qMax(320, int((width - kPanelWidth) / 2.0));
}

void ChannelCon::ShowMe()
{
    QWidget *host = parentWidget();
    setGeometry(0, 0, host ? host->width() : width(), host ? host->height() : height());
    enableBars(false);
    BarCan4->move(PanelLeft(width()), kPanelTop);
    // Close stands beside the panel, 12 pixels right of it, at its own top.
    ExitC->move(BarCan4->x() + BarCan4->width() + kCloseGap, ExitC->y());
    ExitC->raise();
    raise();
    show();
}

void ChannelCon::HideMe()
{
    Place(*this, BankBrowserPlaces::kChannelChooser.hidden);
    enableBars(true);
    hide();
}

void ChannelCon::enableBars(bool enabled)
{
    HMAINWindow &main = HMAIN();
    main.BANKSPRG->FrameBanks->SetEnable(enabled);
    main.BANKSPRG->FrameCats->SetEnable(enabled);
    main.BANKSPRG->FrameView->SetEnable(enabled);
    main.MainBar->SetEnable(enabled);
}

void ChannelCon::ChanButClick(qint64 channel)
{
    CommandModule::Select_ProgramChannel(channel);
}

void ChannelCon::BarButClick(qint64 code)
{
    switch (code) {
    case 0:
        UpperWindows::current().ShowMixer();
        break;
    case 1:
        Mix_Module::Start_Request_Mixer();
        break;
    case 3:
        Win_Manage_Module::Write_Program();
        break;
    default:
        break;
    }
}

void ChannelCon::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const QRect panel = BarCan4->geometry();
    // The panel's own edge line counts as outside.
    const bool inside = p.x() > panel.left() && p.x() < panel.left() + panel.width() && p.y() > panel.top()
        && p.y() < panel.top() + panel.height();
    if (!inside)
        HideMe();
    event->accept();
}

void ChannelCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, Global_Module::MakeDimmer(width(), height(), 127));
}
