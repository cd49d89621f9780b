#include "KeyTrigW.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "SetupWidgetPlaces.h"
#include "Setup_Menu_Module.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "params/LastEditorWindow.h"
#include "params/ParamPageCanvas.h"
#include "params/ParameterANY.h"
#include "params/ProgramControlTables.h"
#include "params/Vyx_Labels_Module.h"
#include "params/Win_Key_Down.h"
#include "performance/Key_Piano_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupKeyTriggers.h"

namespace {

constexpr int kSetupDomain = 713;
constexpr int kDestinations = SetupKeyTriggers::kDestinationBase;
constexpr int kValues = SetupKeyTriggers::kValueBase;
// The destination box takes the destinations a key trigger takes, as the zone page's does.
constexpr qint64 kLastDestination = SetupKeyTriggers::kMaxDestination;

int zone()
{
    const int z = Declaration_Module::CUR_Zone;
    return z >= 0 && z < New_SetupModule::kZones ? z : 0;
}

qint64 &stored(int base, qint64 key)
{
    return New_SetupModule::STP_PAR[size_t(zone())][size_t(base + key)];
}

bool validKey(qint64 key)
{
    return key >= 0 && key < 128;
}

// The window's page: its background under the key list, the two key-trigger fields and the
// button. It has no drawn controls of its own and never takes the focus, so keys reach the
// window as they always did.
class KeyTrigPage : public ParamPageCanvas
{
public:
    explicit KeyTrigPage(QWidget *parent)
        : ParamPageCanvas(kSetupDomain, std::span<const ParamPlace> {}, parent)
    {
        setObjectName(QStringLiteral("KeyTrigPage"));
        // A turn the fields leave goes on to the window, as it did before the page was there. The
        // pointer in this window rests on no control the keys step, so a control of another
        // window it hovered before is no longer the keys' target.
        SetPointerRules({ .clearActiveOffControls = true, .wheelPassesUntaken = true });
        Place(*this, SetupWidgetPlaces::kKeyTrigWindow.page);
    }

protected:
    void PaintBackdrop(QPainter &p) override { p.fillRect(rect(), QColor(0x191A1C)); }
};

}  // namespace

KeyTrigWindow::KeyTrigWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("KeyTrigW"));
    setWindowTitle(tr("Key Triggers"));
    setAttribute(Qt::WA_DeleteOnClose);
    const SetupWidgetPlaces::KeyTrigWindow &places = SetupWidgetPlaces::kKeyTrigWindow;
    setFixedSize(RectOf(places.page).size());
    auto *page = new KeyTrigPage(this);

    GridKT_ = new QmsGridControl(page);
    Place(*GridKT_, places.keys);
    GridKT_->ColorBack = QColor(0x0F0F0F);
    GridKT_->ColorFore = QColor(0x80FFFF);
    GridKT_->ColorSel = QColor(0x567678);
    GridKT_->ColorGrid = QColor(0x4F4F4F);
    GridKT_->ColorFixBack = QColor(0x27293A);
    GridKT_->ColorFixFore = QColor(0x40CFDB);
    GridKT_->ColorHead = QColor(0xE0DABE);
    GridKT_->ColorHeadFore = QColor(0xE2E2E2);
    GridKT_->ColorForeCatM = QColor(0xA5A5D3);
    GridKT_->ColorForeCatS = QColor(0xD2D2D2);
    GridKT_->RowHeight = 20;
    GridKT_->TextSize = 12;
    GridKT_->HeadHeight = 0;
    GridKT_->DisplayType = 0;
    GridKT_->Initialize(40, 180, 40, 3);
    GridKT_->setRows(128);
    GridKT_->GetCaption = [this](qint64 row, qint64 column) { return cellText(row, column); };
    connect(GridKT_, &QmsGridControl::ValueChanged, this, [this](qint64 row, qint64) {
        if (row - 1 >= 0)
            SetCont(row - 1);
    });

    ExitC_ = new Button_Class(page);
    ExitC_->Caption = QStringLiteral("OK");
    ExitC_->Style = 5;
    ExitC_->FontSize = 11;
    ExitC_->Bold = true;
    ExitC_->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ExitC_->RC = ExitC_->GC = ExitC_->BC = 35;
    Place(*ExitC_, places.ok);
    connect(ExitC_, &Button_Class::Click, this, &QWidget::close);

    ParVal_ = new ParameterANY(page);
    Place(*ParVal_, places.value);
    ParVal_->CntType = CanvasParameter::kSliderV;
    ParVal_->Min = 0;
    ParVal_->Max = 127;
    ParVal_->SliderSize = 120;
    ParVal_->ValueLabWidth = 40;
    ParVal_->HasBevel = true;
    // A control of the window in its own right, not an unplaced one: the wheel steps it.
    ParVal_->Index = 0;
    ParVal_->Init();
    connect(ParVal_, &CanvasParameter::ValueChanged, this, &KeyTrigWindow::ParVal_ValueChanged);

    ParKTD_ = new ParameterANY(page);
    Place(*ParKTD_, places.destination);
    ParKTD_->Caption = QStringLiteral("Dest");
    ParKTD_->Min = -1;
    ParKTD_->Max = kLastDestination;
    ParKTD_->CntType = CanvasParameter::kText;
    ParKTD_->ValueLabWidth = 140;
    ParKTD_->Align = 1;
    ParKTD_->GetCaption = [this] { return Vyx_Labels_Module::SEP_ModDest(ParKTD_->mValue); };
    ParKTD_->Init();
    connect(ParKTD_, &CanvasParameter::ValueChanged, this, &KeyTrigWindow::ParKTD_ValueChanged);
    connect(ParKTD_, &CanvasParameter::ShowMenu, this, [this] {
        const QPoint at = QCursor::pos();
        const qint64 chosen = Setup_Module::PopMenuWheelDes(at.x(), at.y());
        if (chosen != Setup_Menu_Module::kNoChoice)
            ParKTD_->PutValue(chosen);
    });
    SetCont(0);
}

QString KeyTrigWindow::cellText(qint64 row, qint64 column) const
{
    const qint64 key = row - 1;
    if (!validKey(key))
        return {};
    switch (column) {
    case 0:
        return Key_Piano_Module::KEYLIST(key);
    case 1:
        return Vyx_Labels_Module::SEP_ModDest(stored(kDestinations, key));
    case 2:
        return QString::number(stored(kValues, key));
    default:
        return {};
    }
}

void KeyTrigWindow::SetCont(qint64 key)
{
    if (!validKey(key))
        return;
    CurRow = key;
    ParVal_->Caption = Key_Piano_Module::KEYLIST(key);
    ParKTD_->SetValue(stored(kDestinations, key));
    ParVal_->SetValue(stored(kValues, key));
    // The slider's caption names the key even when the value shown stays the same.
    ParKTD_->reDraw(false);
    ParVal_->reDraw(false);
}

void KeyTrigWindow::ParKTD_ValueChanged(qint64 destination)
{
    if (destination < -1 || destination > kLastDestination)
        return;
    ParKTD_->SetValue(destination);
    ParKTD_->reDraw(false);
    SetupKeyTriggers::SetDestination(zone(), CurRow, destination);
    GridKT_->reDraw(false);
}

void KeyTrigWindow::ParVal_ValueChanged(qint64 value)
{
    if (value < 0 || value > 127)
        return;
    ParVal_->SetValue(value);
    SetupKeyTriggers::SetValue(zone(), CurRow, value);
    GridKT_->reDraw(false);
}

bool KeyTrigWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        setFocus();
        New_ProgramModule::SetCur_Form(*this);
    }
    return QWidget::event(e);
}

void KeyTrigWindow::keyPressEvent(QKeyEvent *e)
{
    Win_Manage_Module::Win_Key_Down(this, 0, Declaration_Module::CUR_Zone, e);
}

KeyTrigWindow &KeyTrigW()
{
    return SingleWindow<KeyTrigWindow>();
}
