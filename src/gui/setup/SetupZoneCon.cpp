/*
 * Builds and runs the page that shows one zone of a setup, with child widgets placed among the
 * parameters its base class handles. Values flow two ways. Edits leave through PutValue on a
 * parameter's control or through SetupKeyTriggers, while changes come back as Notify signals, are
 * filtered by zone and refresh the widgets concerned. The page has no value table of its own:
 * stored reads STP_PAR whenever a strip or the program display is refreshed. The widgets must
 * exist before a signal is handled or UpdateZN runs, so the constructor builds the form first.
 */
#include "SetupZoneCon.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "KeyTrigW.h"
#include "LearnButton.h"
#include "NoteCatch.h"
#include "ParameterSTP.h"
#include "SetupWidgetPlaces.h"
#include "SetupWidgets.h"
#include "SetupWin.h"
#include "Setup_Menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/Graphics_Module.h"
#include "controls/LCDClass.h"
#include "controls/NoteIndClass.h"
#include "controls/QmsGridControl.h"
#include "controls/WidgetPlacement.h"
#include "mainwindow/ProgSelect.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/EditorCommands.h"
#include "objects/ZoneKeyClass.h"
#include "objects/ZoneVelClass.h"
#include "params/ParamGlass.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupArpRules.h"
#include "setup/SetupKeyTriggers.h"
#include "setup/SetupPageRules.h"
#include "setup/SetupPageSkin.h"

namespace {

constexpr int kSetupWindowNotes = 2;

Button_Class *pushButton(QWidget *parent, const QString &caption, const WidgetPlace &place)
{
    return SetupWidgets::PushButton(parent, caption, RectOf(place),
        { .style = 3, .rc = 15, .gc = 25, .bc = 35, .text = QColor(0xDD, 0xDD, 0xDD), .fontSize = 10 });
}

ParameterSTP *keyTriggerControl(QWidget *parent, const QString &caption, const WidgetPlace &place,
    qint64 type, qint64 min, qint64 max, qint64 param, qint64 labelWidth, bool bevel)
{
    auto *p = new ParameterSTP(parent);
    Place(*p, place);
    p->Caption = caption;
    p->CntType = type;
    p->Min = min;
    p->Max = max;
    p->Param = param;
    p->ValueLabWidth = labelWidth;
    p->HasBevel = bevel;
    p->Align = 1;
    p->SliderSize = 100;
    p->Init();
    return p;
}

// A zone outside the table reads as 0, so a refresh without a valid zone does not index past the
// end. The parameter is not checked: callers pass only numbers that are columns of STP_PAR.
qint64 stored(qint64 zone, int parameter)
{
    if (zone < 0 || zone >= New_SetupModule::kZones)
        return 0;
    return New_SetupModule::STP_PAR[size_t(zone)][size_t(parameter)];
}

}  // namespace

SetupZoneCon::SetupZoneCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    resize(850, 200);
    buildForm();
    Punch(width(), height());
    // A change to another zone is ignored; when this page moves to that zone, SetContext reads
    // everything anew.
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (zone == Zone())
            UpdateZN(zone);
    });
    connect(&NOTIFY(), &Notify::setupZoneProgramChosen, this,
        [this](int zone, const QString &name, const QStringList &captions) {
            if (zone != Zone())
                return;
            lcd_->nameCap = name;
            lcd_->SetCaptions(captions);
        });
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int zone, int number) {
        if (domain == kSetupDomain && zone == Zone())
            followParameter(number);
    });
    // Notes played while the setup window takes them (note view 2) show on the page's strip.
    connect(&NOTIFY(), &Notify::noteIndicatorMark, this, [this](int view, int, int note) {
        if (view == kSetupWindowNotes)
            noteInd_->set_Left(note);
    });
    connect(&NOTIFY(), &Notify::noteIndicatorReset, this, [this](int view) {
        if (view == kSetupWindowNotes)
            noteInd_->Reset();
    });
    // The key-trigger group starts at key 0.
    parKT_->SetValue(0);
    // Comes last, since it reads the key just set in parKT_ to fill the destination and value
    // beside it.
    UpdateZN(Zone());
}

SetupZoneCon::~SetupZoneCon() = default;

void SetupZoneCon::buildForm()
{
    // Each widget gets the page as its parent, so Qt deletes it with the page and the raw pointers
    // need no cleanup.
    zoneKey_ = new ZoneKeyClass(this);
    const SetupWidgetPlaces::ZonePage &places = SetupWidgetPlaces::kZonePage;
    Place(*zoneKey_, places.zoneKey);
    velZone_ = new ZoneVelClass(this);
    Place(*velZone_, places.velZone);
    velZone_->Caption = QStringLiteral("Vel Zone");
    butK_ = new LearnButton(this);
    Place(*butK_, places.learnKeys);
    butK_->setToolTip(QStringLiteral("Set Zone using keyboard keys"));
    butV_ = new LearnButton(this);
    Place(*butV_, places.learnVelocity);
    butV_->setToolTip(QStringLiteral("Set Velocity using keyboard keys"));
    butA_ = pushButton(this, QStringLiteral("Arp Settings"), places.arpSettings);
    noteInd_ = new NoteIndClass(this);
    Place(*noteInd_, places.noteStrip);
    noteInd_->Small = false;
    butP_ = pushButton(this, QStringLiteral("Edit Program"), places.editProgram);
    parKT_ = keyTriggerControl(
        this, QStringLiteral("Key Trigger"), places.keyTrigger, 5, 0, 127, 1000, 50, true);
    parKTD_ = keyTriggerControl(this, QStringLiteral("Dest"), places.keyTriggerDestination, 0,
        SetupKeyTriggers::kMinDestination, SetupKeyTriggers::kMaxDestination, 18, 140, false);
    parKTV_
        = keyTriggerControl(this, QStringLiteral("Value"), places.keyTriggerValue, 5, 0, 127, 0, 50, true);
    butKT_ = pushButton(this, QStringLiteral("Edit"), places.keyTriggerEdit);
    lcd_ = new LCDClass(this);
    Place(*lcd_, places.programDisplay);
    lcd_->Add_Label(0, 0, 280, 16, false, 12, true, QColor(0, 0, 0));
    lcd_->Add_Label(2, 16, 40, 15, false, 10, false, QColor(0x4A, 0x4A, 0x4A));
    lcd_->Add_Label(45, 16, 85, 15, false, 10, false, QColor(0x4A, 0x4A, 0x4A));
    lcd_->Add_Label(133, 16, 85, 15, false, 10, false, QColor(0x4A, 0x4A, 0x4A));
    // Without tracking, Qt reports moves only while a mouse button is down, and eventFilter would
    // miss the pointer passing over the display.
    lcd_->setMouseTracking(true);
    lcd_->installEventFilter(this);

    connect(zoneKey_, &ZoneKeyClass::ValueChangedL, this, [this](qint64 key) { putZone(17, key); });
    connect(zoneKey_, &ZoneKeyClass::ValueChangedR, this, [this](qint64 key) { putZone(18, key); });
    // Makes the drawn control of a strip's end the active one, although the pointer is on the
    // strip and not on that control. The connections below copy this lambda, since the local one
    // is gone when buildForm returns.
    const auto target = [this](int parameter) {
        if (QmSVirPRGCont *c = Control(parameter)) {
            New_ProgramModule::QMSACT = c;
            New_ProgramModule::ACT_READY = true;
        }
    };
    connect(zoneKey_, &ZoneKeyClass::MoveL, this, [target] { target(17); });
    connect(zoneKey_, &ZoneKeyClass::MoveR, this, [target] { target(18); });
    connect(velZone_, &ZoneVelClass::ValueChangedB, this, [this](qint64 v) { putZone(34, v); });
    connect(velZone_, &ZoneVelClass::ValueChangedT, this, [this](qint64 v) { putZone(35, v); });
    connect(butK_, &LearnButton::Released, this, [this] {
        NoteCatch().ShowMe(
            QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, zoneKey_->mValueL, zoneKey_->mValueR);
    });
    connect(butV_, &LearnButton::Released, this, [this] {
        VeloCatch().ShowMe(
            QStringLiteral("Szone"), 0, Declaration_Module::CUR_Zone, velZone_->mValueB, velZone_->mValueT);
    });
    connect(butA_, &Button_Class::Click, this, [] {
        if (SetupWindow *w = SetupWinIfOpen())
            w->DisplayCon(SetupWindow::kArp);
    });
    connect(butP_, &Button_Class::Click, this, [this] { ButP_Click(); });
    connect(butKT_, &Button_Class::Click, this, [this] { ButKT_Click(); });
    connect(parKT_, &ParameterSTP::ValueChanged, this, [this](qint64 v) { ParKT_ValueChanged(v); });
    connect(parKTD_, &ParameterSTP::ValueChanged, this, [this](qint64 v) { ParKTD_ValueChanged(v); });
    connect(parKTV_, &ParameterSTP::ValueChanged, this, [this](qint64 v) { ParKTV_ValueChanged(v); });
    connect(parKTD_, &ParameterSTP::ShowMenu, this, [this] { ParKTD_ShowMenu(); });
    connect(lcd_, &LCDClass::Click, this, [this](qint64 line) { LCD_Click(line); });
}

// --- skin

void SetupZoneCon::Punch(int w, int h)
{
    // At least 1 by 1: a QImage with a zero side is null and cannot be painted on.
    Pic = QImage(qMax(w, 1), qMax(h, 1), QImage::Format_ARGB32_Premultiplied);
    Pic.fill(QColor(0x14, 0x16, 0x18));
    Graphics_Module::PunchGroupSkin(Pic, 0, 0);
    // Every visible control takes the piece of the skin under it as its background, before the
    // key-trigger frame is drawn: the controls look laid on the panel. The glass covers the face
    // the control drew for its value when the page was made, so each draws its value anew at the
    // next refresh, whether or not that value has changed.
    for (int i = 0; i < count(); ++i)
        if (QmSVirPRGCont *c = At(i); c && c->Visible)
            Global_Module::LayParamGlass(Pic, *c);
    QPainter p(&Pic);
    // The frame around the key-trigger group.
    SetupPageSkin::Frame(p, { 567, 86, 198, 78 });
}

void SetupZoneCon::PaintBackdrop(QPainter &g)
{
    g.drawImage(0, 0, Pic);
}

// --- refresh

void SetupZoneCon::SetContext(qint64 first, qint64 second)
{
    // Comes first, because UpdateZN reaches followParameter and showKeyTrigger, which ask Zone()
    // instead of taking the zone passed in.
    SetupPageCon::SetContext(first, second);
    UpdateZN(second);
}

// z has to be the page's own zone: the strips and the program display are filled from z, but
// followParameter and the key-trigger group use Zone(), so another zone would give a mixed page.
void SetupZoneCon::UpdateZN(qint64 z)
{
    showProgram(z);
    zoneKey_->Set_Zone(stored(z, 17), stored(z, 18));
    velZone_->Set_Zone(stored(z, 34), stored(z, 35));
    // Run as if the arpeggiator switch had just changed, which shows or hides the "Arp Settings"
    // button for this zone and may put the arpeggiator page away.
    followParameter(SetupArpRules::kArpOn);
    for (int i = 0; i < count(); ++i)
        Par_SetValueS(int(At(i)->xIndex));
    // The selected key stays the same across zones; its destination and value are looked up again
    // for this zone.
    showKeyTrigger(parKT_->Value());
}

void SetupZoneCon::showProgram(qint64 z)
{
    const qint64 program = stored(z, 93);
    lcd_->nameCap = SetupPageRules::ZoneProgramName(program, Vyx_Program_Setup_Module::VyxOBJ());
    lcd_->SetCaptions(SetupPageRules::ZoneProgramLines(program, Vyx_Program_Setup_Module::VyxOBJ()));
}

// Updates only what the page shows in widgets of its own: the strips, the program display and the
// arpeggiator button. Any other number falls to the default case and changes nothing here.
void SetupZoneCon::followParameter(int number)
{
    const qint64 z = Zone();
    switch (number) {
    case 17:
    case 18:
        zoneKey_->Set_Zone(stored(z, 17), stored(z, 18));
        break;
    case 34:
    case 35:
        velZone_->Set_Zone(stored(z, 34), stored(z, 35));
        break;
    case SetupArpRules::kArpOn:
        if (!SetupArpRules::PageOffered(stored(z, SetupArpRules::kArpOn))) {
            butA_->hide();
            // The arpeggiator page of a zone without arpeggiator is put away.
            if (SetupWindow *w = SetupWinIfOpen(); w && w->SetupArpON) {
                if (w->SetupArp)
                    w->SetupArp->hide();
                // Cleared along with the hiding, because SetupWindowView::ArpPageOnShow answers
                // from this flag.
                w->SetupArpON = false;
            }
        } else {
            butA_->show();
        }
        break;
    case 93:
        showProgram(z);
        break;
    default:
        break;
    }
}

void SetupZoneCon::putZone(int parameter, qint64 value)
{
    // The pair (0, zone) is the page's context. The strip itself is not touched here; it follows
    // when parameterChanged arrives for this number. If the page has no such control, the value is
    // dropped.
    if (QmSVirPRGCont *c = Control(parameter))
        c->PutValue(0, Zone(), value);
}

// --- key triggers

void SetupZoneCon::showKeyTrigger(qint64 key)
{
    // Destination and value are looked up together for this zone and key. Each label is set from
    // its raw value before the repaint, since the text comes from SetupKeyTriggers and not from
    // the control.
    const SetupKeyTriggers::Shown s = SetupKeyTriggers::Show(Zone(), key);
    parKTD_->ValueLabel = SetupKeyTriggers::Text(parKTD_->Param, s.destination);
    parKTD_->SetValue(s.destination);
    parKTV_->ValueLabel = SetupKeyTriggers::Text(parKTV_->Param, s.value);
    parKTV_->SetValue(s.value);
    parKT_->ValueLabel = SetupKeyTriggers::Text(parKT_->Param, key);
    parKT_->update();
    parKTD_->update();
    parKTV_->update();
}

void SetupZoneCon::ParKT_ValueChanged(qint64 key)
{
    parKT_->SetValue(key);
    showKeyTrigger(key);
}

void SetupZoneCon::ParKTD_ValueChanged(qint64 destination)
{
    // The edit belongs to the key selected in parKT_; with a negative key there is nothing to
    // write to, so neither the display nor the stored trigger changes.
    const qint64 key = parKT_->Value();
    if (key < 0)
        return;
    parKTD_->ValueLabel = SetupKeyTriggers::Text(parKTD_->Param, destination);
    parKTD_->SetValue(destination);
    parKTD_->update();
    SetupKeyTriggers::SetDestination(Zone(), key, destination);
}

void SetupZoneCon::ParKTV_ValueChanged(qint64 value)
{
    const qint64 key = parKT_->Value();
    if (key < 0)
        return;
    parKTV_->ValueLabel = SetupKeyTriggers::Text(parKTV_->Param, value);
    parKTV_->SetValue(value);
    parKTV_->update();
    SetupKeyTriggers::SetValue(Zone(), key, value);
}

void SetupZoneCon::ParKTD_ShowMenu()
{
    const QPoint at = QCursor::pos();
    const qint64 chosen = Setup_Module::PopMenuWheelDes(at.x(), at.y());
    if (chosen != Setup_Menu_Module::kNoChoice)
        parKTD_->PutValue(chosen);
}

void SetupZoneCon::ButKT_Click()
{
    KeyTrigWindow &w = KeyTrigW();
    w.show();
    w.raise();
    w.activateWindow();
    const qint64 key = parKT_->Value();
    // The grid's value is one above the key: key 0 selects 1 and key 127 selects 128. SetCont
    // takes the key unshifted, and it is called for a negative key too.
    if (key >= 0)
        w.GridKT()->SetValue(key + 1, true);
    w.SetCont(key);
}

// --- buttons and display

void SetupZoneCon::ButP_Click()
{
    // The setup stores the channel counting from 1, while Edit_Program gets it counting from 0: a
    // stored 10 is passed as 9.
    const qint64 channel = stored(Zone(), 3) - 1;
    CommandModule::Edit_Program(channel, true);
}

void SetupZoneCon::LCD_Click(qint64 line)
{
    if (line != 0)
        return;
    ProgSelect().ShowMe(QByteArrayLiteral("Szone"), Declaration_Module::CUR_Zone, stored(Zone(), 93));
}

int SetupZoneCon::AreaAt(const QPoint &at) const
{
    // Compared in page coordinates with the borders left out: a display at x 100 and 280 wide
    // takes 101 to 379. The result is the control's index on the page, not the number 93, and -1
    // means no control.
    const QRect display = lcd_->geometry();
    const bool inside = at.x() > display.left() && at.x() < display.left() + display.width()
        && at.y() > display.top() && at.y() < display.top() + display.height();
    return inside ? IndexOf(93) : -1;
}

bool SetupZoneCon::eventFilter(QObject *watched, QEvent *event)
{
    // The display's moves are the page's: over it the zone's program is the keyboard target.
    if (watched == lcd_ && event->type() == QEvent::MouseMove) {
        // The event's position is relative to the display, while AreaAt works in page coordinates:
        // with the display at (20, 10), a move at (5, 4) becomes (25, 14).
        MovedBeyond(lcd_->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;  // the page under the display must not take the move as one over no control
    }
    return SetupPageCon::eventFilter(watched, event);
}
