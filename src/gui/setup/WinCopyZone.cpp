#include "WinCopyZone.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/SingleWindows.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/LayButtonClass.h"
#include "controls/QmsGridControl.h"
#include "controls/QmsVirCan.h"
#include "files/Loader_declar.h"
#include "listmode/Speech_Module.h"
#include "mainwindow/BrowserLists.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "objects/CommandModule.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Opcode_Module.h"
#include "setup/SetupPageRules.h"
#include "setup/ZoneSummaryClass.h"

namespace {

QPointer<WinCopyZoneWindow> instance;

constexpr int kZoneTops[16] = { 48, 70, 92, 115, 140, 163, 186, 209, 234, 257, 280, 303, 328, 351, 374, 397 };

Button_Class *pushButton(QWidget *parent, const QString &caption, qint64 style, const QRect &place,
    qint64 tint, const QColor &text, qint64 size)
{
    auto *b = new Button_Class(parent);
    b->Caption = caption;
    b->Style = style;
    b->TextColor = text;
    b->FontSize = size;
    b->RC = b->GC = b->BC = tint;
    b->setGeometry(place);
    return b;
}

ObjSetupClass *storedSetup(qint64 id)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    if (!store || id < 1 || id >= VyxClass::kStoreEntries)
        return nullptr;
    ObjSetupClass &s = store->Setup(int(id));
    return s.OK() ? &s : nullptr;
}

}  // namespace

WinCopyZoneWindow::WinCopyZoneWindow()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("WinCopyZone"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(472, 458);

    grid_ = new QmsGridControl(this);
    grid_->setGeometry(14, 46, 227, 400);
    grid_->RowHeight = 20;
    grid_->HeadHeight = 24;
    grid_->TextSize = 12;
    grid_->iTalk = QStringLiteral("Select Setup Zones");
    grid_->Initialize(40, 170, 100, 2);
    grid_->SetCustomColors(2, false);
    grid_->GetCaption = [](qint64 id, qint64 column) -> QString {
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return BrowserLists::SetupName(id);
        default:
            return {};
        }
    };
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 id, qint64) { GridAction(id); });

    for (int i = 0; i < 16; ++i) {
        auto *b = new LayButtonClass(this);
        b->setGeometry(255, kZoneTops[i], 203, 20);
        b->NotCentered = true;
        b->TextColor = QColor(0xFF, 0xFF, 0xFF);
        b->FontSize = 11;
        b->RC = 11;
        b->GC = 24;
        b->BC = 38;
        b->iTalk = QStringLiteral("Zone");
        b->hide();
        connect(b, &LayButtonClass::Click, this, [this, i] { ButL_Click(i); });
        zones_[size_t(i)] = b;
    }
    summary_ = new ZoneSummaryClass(0, this);
    summary_->setGeometry(123, 4, 336, 38);
    summary_->hide();
    ok_ = pushButton(
        this, QStringLiteral("OK"), 5, QRect(406, 428, 52, 18), 35, QColor(0xEF, 0xEF, 0xEF), 11);
    cancel_ = pushButton(
        this, QStringLiteral("Cancel"), 91, QRect(342, 428, 52, 18), 35, QColor(0xEF, 0xEF, 0xEF), 11);
    view_ = pushButton(
        this, QStringLiteral("Found"), 92, QRect(14, 24, 60, 18), 96, QColor(0xFF, 0xFF, 0xFF), 10);
    connect(ok_, &Button_Class::Click, this, &QWidget::close);
    connect(cancel_, &Button_Class::Click, this, [this] { cancel(); });
    connect(view_, &Button_Class::Click, this, [this] { GridShowType(GridMode); });

    // The instrument's answer to the paste-mode request: the target zone as it is before any paste.
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (!getback || zone != ToL || !Program_Banks_Module::VyxSET)
            return;
        const QByteArray &block = Program_Banks_Module::VyxSET->DAT_Z.at(size_t(zone));
        ZoneM = QByteArray(block.constData(), block.size());
        getback = false;
    });

    GridShowType(GridMode);
    Declaration_Module::WinCopyZone_Win = 1;
}

WinCopyZoneWindow::~WinCopyZoneWindow()
{
    Declaration_Module::WinCopyZone_Win = 0;
}

qint64 WinCopyZoneWindow::AllSetupRows()
{
    return Loader_declar::OBJrange_Stp - 1;
}

void WinCopyZoneWindow::Open(const QString &mode, qint64 zone, qint64 channel)
{
    WinCopyZone().ShowMe(mode, zone, channel);
}

void WinCopyZoneWindow::ShowMe(const QString &mode, qint64 zone, qint64 channel)
{
    midi_Ch = channel;
    ToL = zone;
    TypeX = mode;
    if (mode == QLatin1String("P")) {
        setWindowTitle(QStringLiteral("Paste Zone From..."));
        // The zone as the editor holds it now, replaced by the instrument's answer when that comes
        // before any paste: Cancel puts back what was there before the window changed it.
        VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
        if (setup && zone >= 0 && zone < qint64(setup->DAT_Z.size())
            && !setup->DAT_Z.at(size_t(zone)).isEmpty()) {
            const QByteArray &block = setup->DAT_Z.at(size_t(zone));
            ZoneM = QByteArray(block.constData(), block.size());
        }
        getback = true;
        DumpReq_Module::ASK_SETUP_ZONE(0, ToL);
    } else if (mode == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Import Zone From..."));
        cancel_->hide();
        getback = false;
    }
    show();
    raise();
    activateWindow();
    grid_->setFocus();
}

void WinCopyZoneWindow::GridShowType(qint64 view)
{
    switch (view) {
    case 0:
        CommandModule::FillList_Object(
            ObjSetupClass::kObjectKind, *grid_, sortList_, QStringLiteral("Found:"), false);
        view_->Caption = QStringLiteral("A...Z");
        GridMode = 1;
        break;
    case 1:
        CommandModule::FillList_Object(
            ObjSetupClass::kObjectKind, *grid_, sortList_, QStringLiteral("Sorted A...Z:"), true);
        view_->Caption = QStringLiteral("All");
        GridMode = 2;
        break;
    case 2:
        grid_->ChangeMode(0, {}, AllSetupRows(), QStringLiteral("All Setups:"));
        view_->Caption = QStringLiteral("Found");
        GridMode = 0;
        break;
    default:
        break;
    }
    grid_->PaintMe();
    view_->reDraw(false);
}

void WinCopyZoneWindow::GridAction(qint64 id)
{
    if (id < 1)
        return;
    FromPN = id;
    for (LayButtonClass *b : zones_)
        if (b->mValue)
            b->SetValue(false);
    const ObjSetupClass *setup = storedSetup(id);
    if (!setup) {
        for (LayButtonClass *b : zones_)
            b->hide();
        return;
    }
    Speech_Module::Talk(
        ("Setup " + QString::number(id) + "  " + QString::fromLatin1(setup->Name())).toUtf8());
    const qint64 zones = std::clamp<qint64>(setup->FUN_Zone_Count(), 0, 16);
    for (qint64 l = 0; l < 16; ++l) {
        LayButtonClass *b = zones_[size_t(l)];
        if (l >= zones) {
            b->hide();
            continue;
        }
        const qint64 program = setup->FUN_Zone_Program(l);
        b->setCaption(SetupPageRules::ZoneButtonCaption(l, program, BrowserLists::ProgramName(program)));
        b->reDraw(false);
        b->show();
    }
}

void WinCopyZoneWindow::ButL_Click(int e)
{
    if (FromPN == 0) {
        UI().message(QStringLiteral("Select Setup!"));
        return;
    }
    for (int i = 0; i < 16; ++i)
        if (i != e && zones_[size_t(i)]->mValue)
            zones_[size_t(i)]->SetValue(false);
    zones_[size_t(e)]->SetValue(true);
    const ObjSetupClass *setup = storedSetup(FromPN);
    if (!setup)
        return;
    const std::optional<QByteArray> block = SetupPageRules::ImportedZone(setup->GET_ZONE(e), midi_Ch, ZoneM);
    if (!block)
        return;
    VyxSetupClass shown;
    shown.Set_Zone(e, *block);
    summary_->SetZone(shown.ZoneSumValues(e));
    summary_->show();
    PasteMe(*block);
}

void WinCopyZoneWindow::PasteMe(const QByteArray &block)
{
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup || ToL < 0 || ToL >= qint64(setup->DAT_Z.size()))
        return;
    // From the first paste on, what arrives for the zone is no longer the zone as it was.
    getback = false;
    if (TypeX != QLatin1String("P")) {
        Opcode_Module::Arm(2000, {});
        Opcode_Module::ACK_VALUE[0] = setup->NoOfZones - 1;
        Opcode_Module::ACK_VALUE[1] = Declaration_Module::MSC_channel;
    }
    setup->DAT_Z.at(size_t(ToL)) = QByteArray(block.constData(), block.size());
    setup->Send_Edit_SetupZone(int(ToL), 1);
}

void WinCopyZoneWindow::cancel()
{
    if (!ZoneM.isEmpty())
        PasteMe(ZoneM);
    close();
}

void WinCopyZoneWindow::keyPressEvent(QKeyEvent *event)
{
    if (Declaration_Module::Select_Key(QmsVirCan::KeyText(event->key(), event->text())) == 999)
        cancel();
    else
        QWidget::keyPressEvent(event);
}

void WinCopyZoneWindow::closeEvent(QCloseEvent *event)
{
    Declaration_Module::WinCopyZone_Win = 0;
    QWidget::closeEvent(event);
}

void WinCopyZoneWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x44, 0x47, 0x4D));
}

WinCopyZoneWindow &WinCopyZone()
{
    if (!instance) {
        instance = new WinCopyZoneWindow;
        SingleWindows::Add(instance);
    }
    return *instance;
}
