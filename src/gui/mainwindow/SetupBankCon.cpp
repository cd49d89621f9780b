#include "SetupBankCon.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "BrowserPanel.h"
#include "FrameViewStpControl.h"
#include "FunctionStpBarControl.h"
#include "HMAIN.h"
#include "Menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/Velk_64_Module.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "listmode/VIMSearchCombo.h"
#include "mainwindow/BrowserLists.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "objects/CommandModule.h"
#include "objects/EditorCommands.h"
#include "protocol/Off_Line_Module.h"
#include "setup/ZoneSummaryClass.h"

namespace {

constexpr int kSetupKind = 155;
// The note indicators' view of the setup browser's zone strips.
constexpr int kZoneStripsView = 3;

}  // namespace

SetupBankCon::SetupBankCon(QWidget *parent)
    : QWidget(parent)
{
    resize(988, 579);
    auto *panel = new BrowserPanel(this);
    BarCan5 = panel;
    BarCan5->setGeometry(0, 0, 821, 128);

    LCD = panel->AddDisplay({ { 3, 87, QColor(0x4A, 0x4A, 0x4A) }, { 93, 107, QColor(0x40, 0x40, 0x40) } },
        [this] { RenameSetupHere(); });

    FunctionBar = new FunctionStpBarControl(BarCan5);
    FunctionBar->setGeometry(16, 94, 282, 18);

    SpGrid = new QmsGridControl(this);
    SpGrid->setGeometry(16, 135, 227, 404);
    BrowserPanels::SetUpGrid(*SpGrid, 170, 2);
    SpGrid->GetCaption = [](qint64 id, qint64 column) -> QString {
        if (column == 0)
            return QString::number(id);
        return column == 1 ? BrowserLists::SetupName(id) : QString();
    };
    SpGrid->installEventFilter(this);
    connect(SpGrid, &QmsGridControl::ValueChanged, this, [](qint64 id, qint64) {
        if (id >= 1)
            CommandModule::Select_Setup(id);
    });
    connect(SpGrid, &QmsGridControl::Double_Click, this, [] { CommandModule::Edit_Setup(true); });
    connect(SpGrid, &QmsGridControl::Pop, this, [this](qint64 id, qint64 column, qint64 x, qint64 y) {
        if (id < 1 || (column != 0 && column != 1))
            return;
        const QPoint at = SpGrid->mapToGlobal(QPoint(int(x), int(y)));
        Menu_Module::PopUpSetupInBank(id, at.x(), at.y());
    });

    for (int i = 0; i < 16; ++i) {
        auto *strip = new ZoneSummaryClass(i, this);
        strip->setGeometry(256, 208 + 20 * i, 700, 20);
        strip->hide();
        connect(strip, &ZoneSummaryClass::Click, this, [i] {
            CommandModule::Edit_Setup(true);
            CommandModule::Edit_Zone(i);
        });
        ZoneSum[size_t(i)] = strip;
    }

    SearchBox = new VIMSearchCombo(this);
    SearchBox->setGeometry(755, 178, 191, 20);
    SearchBox->hide();
    SearchBox->Grid = SpGrid;
    SearchBox->installEventFilter(this);

    FrameView = new FrameViewStpControl(this);
    FrameView->setGeometry(400, 140, 344, 56);

    Notify &n = NOTIFY();
    connect(&n, &Notify::setupZoneStripsChanged, this, &SetupBankCon::showStrips);
    connect(&n, &Notify::setupBaseChanged, this, &SetupBankCon::showBase);
    // Notes played in setup mode show on the strips of their channel.
    connect(&n, &Notify::noteIndicatorMark, this, [this](int view, int channel, int note) {
        if (view != kZoneStripsView)
            return;
        for (ZoneSummaryClass *strip : ZoneSum)
            if (strip->isVisible() && Off_Line_Module::ZoneSum[strip->index()].Channel == channel)
                strip->SetKeyNoteSm(note, true);
    });
    connect(&n, &Notify::noteIndicatorReset, this, [this](int view) {
        if (view == kZoneStripsView)
            for (ZoneSummaryClass *strip : ZoneSum)
                strip->ResetKeys();
    });
    auto changed = [this](int kind) {
        if (kind != kSetupKind)
            return;
        ++StoreRefreshes;
        SpGrid->PaintMe();
    };
    connect(&n, &Notify::storeObjectChanged, this, [changed](int kind, int) { changed(kind); });
    connect(&n, &Notify::storeObjectsChanged, this, [changed](int kind, int, int) { changed(kind); });
}

void SetupBankCon::showStrips()
{
    for (ZoneSummaryClass *strip : ZoneSum) {
        strip->setVisible(Off_Line_Module::ZoneSum[strip->index()].Visible);
        strip->update();
    }
}

void SetupBankCon::showBase()
{
    const VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup)
        return;
    const QString name = QString::fromLatin1(setup->SetupName());
    LCD->nameCap = name;
    LCD->SetCaptions(
        BrowserLists::SetupDisplayLines(Declaration_Module::CUR_SetNo, name, setup->CatM, setup->NoOfZones));
}

void SetupBankCon::BOrgClick(qint64 view)
{
    Show_Search_Box(false);
    switch (view) {
    case 0:
        SpGrid->ChangeMode(0, {}, BrowserLists::kPlainRows, QString());
        break;
    case 1:
    case 2:
        BrowserLists::SetupFound(*SpGrid, SortList, view == 1);
        break;
    case 3:
    case 4:
        BrowserLists::PlainForSearch(*SpGrid);
        SearchBox->PREPARESEARCH(
            -1, view == 3 ? QStringLiteral("By Setup Name Search") : QStringLiteral("By Setup Number"));
        SearchBox->setFocus();
        break;
    default:
        break;
    }
}

void SetupBankCon::ButVelkDis()
{
    Show_Search_Box(false);
    BrowserLists::SetupBoard(*SpGrid, BrowserLists::kVelkSetupFirst, BrowserLists::kVelkSetupLast);
}

void SetupBankCon::Show_Search_Box(bool visible)
{
    SearchBox->setVisible(visible);
}

void SetupBankCon::RenameSetupHere()
{
    BrowserPanels::RenameOver(*LCD, QStringLiteral("SetupRom"), Declaration_Module::CUR_SetNo, LCD->nameCap);
}

void SetupBankCon::ResizeGrids()
{
    BarCan5->resize(width(), BarCan5->height());
    SpGrid->ResizeMe(height() - SpGrid->y() - 5, SpGrid->width());
}

void SetupBankCon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ResizeGrids();
}

void SetupBankCon::mousePressEvent(QMouseEvent *event)
{
    Show_Search_Box(false);
    event->ignore();
}

void SetupBankCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (auto *main = qobject_cast<HMAINWindow *>(window()))
        main->PaintLogo(g);
}

bool SetupBankCon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SpGrid && event->type() == QEvent::Enter)
        Show_Search_Box(false);
    if (watched == SearchBox && event->type() == QEvent::FocusOut)
        FrameView->ButVelk->setVisible(Velk_64_Module::VELK64);
    return QWidget::eventFilter(watched, event);
}
