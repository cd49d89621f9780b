/*
 * Turns played notes or velocities into a range and stores it on request. ShowMe loads the current
 * range and its target, then presents the window; Notify signals feed SetValue, which updates the
 * catch state and redraws the zone widget from it. OK runs CloseMe, which picks the target from
 * the context given to ShowMe and hands the ends to PutControlValue. Every other way of closing
 * skips CloseMe, so the learnt range goes with the window.
 */
#include "NoteCatch.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include "PutControlValue.h"
#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "keymaps/KeyZoneClass.h"
#include "objects/ZoneVelClass.h"
#include "params/Win_Key_Down.h"
#include "program/LAYR.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kCloseDelayMs = 200;

// clang-format off
// Where the note range window puts its widgets.
struct NoteLearnPlaces
{
    WidgetPlace status, keyZone, cancel, ok;
};
// These places belong to the fixed 692 x 91 size given in the constructor: the key strip ends at x
// 612 and the buttons run from 624 to 681, so change both together.
constexpr NoteLearnPlaces kNotePlaces{
    .status =  {.left = 10, .top = 1, .width = 274, .height = 16},
    .keyZone = {.left = 10, .top = 23, .width = 602, .height = 59},
    .cancel =  {.left = 624, .top = 35, .width = 57, .height = 20},
    .ok =      {.left = 624, .top = 60, .width = 57, .height = 20},
};
// clang-format on

// clang-format off
// Where the velocity range window puts its widgets.
struct VelocityLearnPlaces
{
    WidgetPlace velocityZone, instructions, velocity, cancel, ok;
};
// Laid out for a 201 x 167 window: the zone strip ends at y 165 and the buttons at x 191.
constexpr VelocityLearnPlaces kVelocityPlaces{
    .velocityZone = {.left = 5, .top = 2, .width = 55, .height = 163},
    .instructions = {.left = 67, .top = 14, .width = 124, .height = 71},
    .velocity =     {.left = 67, .top = 127, .width = 56, .height = 20},
    .cancel =       {.left = 128, .top = 112, .width = 63, .height = 20},
    .ok =           {.left = 128, .top = 137, .width = 63, .height = 20},
};
// clang-format on

}  // namespace

// --- the shared window

LearningWindow::LearningWindow(
    const char *name, const QSize &size, const QColor &background)
    : FlaggedWindow(name, background)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(size);
    // Centres on the area left free by system bars. A 692 x 91 window gets its corner 346 left of
    // and 45 above the centre; without a primary screen it is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    timer_.setSingleShot(true);
    timer_.setInterval(kCloseDelayMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::close);
}

void LearningWindow::placeButtons(const QRect &cancel, const QRect &ok)
{
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(cancel);
    cancel_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(ok);
    ok_->setAutoDefault(false);
    // CloseMe comes first because close() leads to the deletion of the window, and the range is
    // read from its members.
    connect(ok_, &QPushButton::clicked, this, [this] {
        CloseMe();
        close();
    });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
}

QLabel *LearningWindow::label(const QString &text, const QRect &place, const char *colour)
{
    auto *l = new QLabel(text, this);
    l->setGeometry(place);
    // The transparent background lets the colour painted by FlaggedWindow show behind the text.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    QFont f = l->font();
    f.setPixelSize(12);
    l->setFont(f);
    return l;
}

void LearningWindow::present()
{
    // An instance already on screen may lie behind others, so it is raised and activated too. The
    // activation leads to changeEvent, where the window starts to count as open.
    show();
    raise();
    activateWindow();
}

void LearningWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // The same event reports gaining and losing activation; only the window's present state tells
    // them apart.
    if (isActiveWindow()) {
        // Takes the focus to the window itself, so that keys reach keyPressEvent and not a button.
        setFocus();
        // The next parameter message carries its whole address.
        NRPN_Module::NRPN_1 = 0;
        SingleWindows::MarkOpen(this);
    } else {
        // A window that loses the focus closes itself a moment later.
        timer_.start();
    }
}

void LearningWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

// --- NoteCatch

NoteCatchWindow::NoteCatchWindow()
    : LearningWindow("NoteCatch", QSize(692, 91), QColor(0x23, 0x2C, 0x30))
{
    statUse_ = label(QStringLiteral("Use keyboard keys to set the zone range"), RectOf(kNotePlaces.status));
    keyZone_ = new KeyZoneClass(this);
    Place(*keyZone_, kNotePlaces.keyZone);
    keyZone_->ChannelCount = 1;
    keyZone_->Initialize();
    placeButtons(RectOf(kNotePlaces.cancel), RectOf(kNotePlaces.ok));
    // Dragging either end copies both into the catch state, so OK stores what the strip shows. The
    // row is checked against both lists before either is indexed.
    const auto dragged = [this](qint64 row) {
        if (row < 0 || size_t(row) >= keyZone_->ValueL.size() || size_t(row) >= keyZone_->ValueR.size())
            return;
        state_.ValueL = keyZone_->ValueL[size_t(row)];
        state_.ValueH = keyZone_->ValueR[size_t(row)];
    };
    connect(keyZone_, &KeyZoneClass::ValueChangedL, this, dragged);
    connect(keyZone_, &KeyZoneClass::ValueChangedR, this, dragged);
    // With this window as the context object, the connection ends when the window is destroyed.
    connect(&NOTIFY(), &Notify::noteCatchKey, this, [this](int key) { SetValue(key); });
}

void NoteCatchWindow::ShowMe(const QString &context, qint64 channel, qint64 index, qint64 low, qint64 high)
{
    state_.ValueL = low;
    state_.ValueH = high;
    state_.TypeX = context;
    state_.Lindex = index;
    state_.CIndex = channel;
    keyZone_->SetValueLR(0, state_.ValueH, state_.ValueL);
    statUse_->setVisible(SetupRangeLearning::ShowsInstruction(context));
    present();
}

void NoteCatchWindow::SetValue(qint64 note)
{
    // The strip is set again only when the catch state reports that it took the note.
    if (state_.Note(note))
        keyZone_->SetValueLR(0, state_.ValueH, state_.ValueL);
}

void NoteCatchWindow::CloseMe()
{
    // A context without a key target stores nothing; OK still closes the window.
    const SetupRangeLearning::KeyTarget *t = SetupRangeLearning::FindKeyTarget(state_.TypeX);
    if (!t)
        return;
    // Lindex has two meanings: for a layer target it is the layer within channel CIndex, for a
    // setup target it is the zone and the channel is not used.
    const auto put = [&](int parameter, qint64 value) {
        if (t->layer)
            PutControlValue::Layer(parameter, state_.CIndex, state_.Lindex, value);
        else
            PutControlValue::Setup(parameter, state_.Lindex, value);
    };
    // Low first, then high, as the instrument has always been sent a learnt range.
    put(t->low, state_.ValueL);
    // A negative high parameter marks a target of one note, for which only the low value is sent.
    if (t->high >= 0)
        put(t->high, state_.ValueH);
}

void NoteCatchWindow::Install()
{
    SingleWindows::AddUndo([] { LAYRWindow::LearnKeyRange = nullptr; });
    // The hook asks NoteCatch() for the window at each call and keeps no pointer, since a closed
    // window is deleted.
    LAYRWindow::LearnKeyRange = [](qint64 channel, qint64 layer, qint64 low, qint64 high) {
        NoteCatch().ShowMe(QStringLiteral("Lzone"), channel, layer, low, high);
    };
}

NoteCatchWindow &NoteCatch()
{
    return SingleWindow<NoteCatchWindow>();
}

// --- VeloCatch

VeloCatchWindow::VeloCatchWindow()
    : LearningWindow("VeloCatch", QSize(201, 167), QColor(0x19, 0x1A, 0x1C))
{
    velZone_ = new ZoneVelClass(this);
    Place(*velZone_, kVelocityPlaces.velocityZone);
    velZone_->Caption = QStringLiteral("Vel Zone");
    statUse_ = label(QStringLiteral("Use keyboard keys to set the note velocity zone range"),
        RectOf(kVelocityPlaces.instructions));
    statUse_->setWordWrap(true);
    statV_ = label(QStringLiteral("-"), RectOf(kVelocityPlaces.velocity), "#00FF00");
    placeButtons(RectOf(kVelocityPlaces.cancel), RectOf(kVelocityPlaces.ok));
    connect(&NOTIFY(), &Notify::veloCatchValue, this, [this](int velocity) { SetValue(velocity); });
}

void VeloCatchWindow::ShowMe(const QString &context, qint64 channel, qint64 index, qint64 low, qint64 high)
{
    state_.ValueL = low;
    state_.ValueH = high;
    typeX_ = context;
    lIndex_ = index;
    cIndex_ = channel;
    velZone_->Set_Zone(state_.ValueL, state_.ValueH);
    statUse_->setVisible(SetupRangeLearning::ShowsInstruction(context));
    present();
}

void VeloCatchWindow::SetValue(qint64 velocity)
{
    // Velocity() takes the played value into the range and returns the text to show, so it has to
    // run before the zone strip is set from the two ends.
    statV_->setText(state_.Velocity(velocity));
    velZone_->Set_Zone(state_.ValueL, state_.ValueH);
}

void VeloCatchWindow::CloseMe()
{
    // Only the "Szone" context, in any letter case, has a velocity target; with another one OK
    // closes the window and stores nothing.
    if (typeX_.compare(QLatin1String("Szone"), Qt::CaseInsensitive) != 0)
        return;
    // Through the zone's controls, so the setup values and the zone page keep what was sent.
    PutControlValue::Setup(34, lIndex_, state_.ValueL);
    // Parameter 34 takes the low end and 35 the high end, both for zone lIndex_.
    PutControlValue::Setup(35, lIndex_, state_.ValueH);
}

VeloCatchWindow &VeloCatch()
{
    return SingleWindow<VeloCatchWindow>();
}
