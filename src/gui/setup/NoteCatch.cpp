#include "NoteCatch.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "PutControlValue.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/SingleWindows.h"
#include "app/Win_Key_Down.h"
#include "controls/QmsVirCan.h"
#include "objects/KeyZoneClass.h"
#include "objects/ZoneVelClass.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kCloseDelayMs = 200;

QPointer<NoteCatchWindow> noteCatch;
QPointer<VeloCatchWindow> veloCatch;

void frameLearningWindow(QWidget &w, const QSize &size)
{
    w.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    w.setAttribute(Qt::WA_DeleteOnClose);
    w.setFixedSize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
}

QLabel *whiteLabel(QWidget *parent, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    QFont f = label->font();
    f.setPointSize(12);
    label->setFont(f);
    return label;
}

QPushButton *bevelButton(QWidget *parent, const QString &caption, const QRect &place)
{
    auto *b = new QPushButton(caption, parent);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

// A window that loses the focus closes itself a moment later.
void closeSoon(QEvent *event, QWidget &w, QTimer &timer)
{
    if (event->type() == QEvent::ActivationChange && !w.isActiveWindow())
        timer.start();
}

}  // namespace

// --- NoteCatch

NoteCatchWindow::NoteCatchWindow()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("NoteCatch"));
    frameLearningWindow(*this, QSize(692, 91));
    statUse_
        = whiteLabel(this, QStringLiteral("Use keyboard keys to set the zone range"), QRect(10, 1, 274, 16));
    keyZone_ = new KeyZoneClass(this);
    keyZone_->setGeometry(10, 23, 602, 59);
    keyZone_->ChannelCount = 1;
    cancel_ = bevelButton(this, QStringLiteral("Cancel"), QRect(624, 35, 57, 20));
    ok_ = bevelButton(this, QStringLiteral("OK"), QRect(624, 60, 57, 20));
    timer_.setSingleShot(true);
    timer_.setInterval(kCloseDelayMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::close);
    connect(ok_, &QPushButton::clicked, this, [this] {
        CloseMe();
        close();
    });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    const auto dragged = [this](qint64 row) {
        if (row < 0 || size_t(row) >= keyZone_->ValueL.size() || size_t(row) >= keyZone_->ValueR.size())
            return;
        state_.ValueL = keyZone_->ValueL[size_t(row)];
        state_.ValueH = keyZone_->ValueR[size_t(row)];
    };
    connect(keyZone_, &KeyZoneClass::ValueChangedL, this, dragged);
    connect(keyZone_, &KeyZoneClass::ValueChangedR, this, dragged);
    connect(&NOTIFY(), &Notify::noteCatchKey, this, [this](int key) { SetValue(key); });
}

NoteCatchWindow::~NoteCatchWindow()
{
    Declaration_Module::NoteCatch_Win = 0;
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
    show();
    raise();
    activateWindow();
}

void NoteCatchWindow::SetValue(qint64 note)
{
    if (state_.Note(note))
        keyZone_->SetValueLR(0, state_.ValueH, state_.ValueL);
}

void NoteCatchWindow::CloseMe()
{
    const SetupRangeLearning::KeyTarget *t = SetupRangeLearning::FindKeyTarget(state_.TypeX);
    if (!t)
        return;
    const auto put = [&](int parameter, qint64 value) {
        if (t->layer)
            PutControlValue::Layer(parameter, state_.CIndex, state_.Lindex, value);
        else
            PutControlValue::Setup(parameter, state_.Lindex, value);
    };
    // Low first, then high: the instrument never sees the low key above the high one it holds.
    put(t->low, state_.ValueL);
    if (t->high >= 0)
        put(t->high, state_.ValueH);
}

void NoteCatchWindow::activated()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    Declaration_Module::NoteCatch_Win = 1;
}

void NoteCatchWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    closeSoon(event, *this, timer_);
}

void NoteCatchWindow::closeEvent(QCloseEvent *event)
{
    Declaration_Module::NoteCatch_Win = 0;
    QWidget::closeEvent(event);
}

void NoteCatchWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, QmsVirCan::KeyText(event->key(), event->text()));
}

void NoteCatchWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x23, 0x2C, 0x30));
}

NoteCatchWindow &NoteCatch()
{
    if (!noteCatch) {
        noteCatch = new NoteCatchWindow;
        SingleWindows::Add(noteCatch);
    }
    return *noteCatch;
}

// --- VeloCatch

VeloCatchWindow::VeloCatchWindow()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("VeloCatch"));
    frameLearningWindow(*this, QSize(201, 167));
    velZone_ = new ZoneVelClass(this);
    velZone_->setGeometry(5, 2, 55, 163);
    velZone_->Caption = QStringLiteral("Vel Zone");
    statUse_ = whiteLabel(this, QStringLiteral("Use keyboard keys to set the note velocity zone range"),
        QRect(67, 14, 124, 71));
    statUse_->setWordWrap(true);
    statV_ = whiteLabel(this, QStringLiteral("-"), QRect(67, 127, 56, 20));
    statV_->setStyleSheet(QStringLiteral("color: #00FF00; background: transparent;"));
    cancel_ = bevelButton(this, QStringLiteral("Cancel"), QRect(128, 112, 63, 20));
    ok_ = bevelButton(this, QStringLiteral("OK"), QRect(128, 137, 63, 20));
    timer_.setSingleShot(true);
    timer_.setInterval(kCloseDelayMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::close);
    connect(ok_, &QPushButton::clicked, this, [this] {
        CloseMe();
        close();
    });
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(&NOTIFY(), &Notify::veloCatchValue, this, [this](int velocity) { SetValue(velocity); });
}

VeloCatchWindow::~VeloCatchWindow()
{
    Declaration_Module::VeloCatch_Win = 0;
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
    show();
    raise();
    activateWindow();
}

void VeloCatchWindow::SetValue(qint64 velocity)
{
    statV_->setText(state_.Velocity(velocity));
    velZone_->Set_Zone(state_.ValueL, state_.ValueH);
}

void VeloCatchWindow::CloseMe()
{
    if (typeX_.compare(QLatin1String("Szone"), Qt::CaseInsensitive) != 0)
        return;
    // Through the zone's controls, so the setup values and the zone page keep what was sent.
    PutControlValue::Setup(34, lIndex_, state_.ValueL);
    PutControlValue::Setup(35, lIndex_, state_.ValueH);
}

void VeloCatchWindow::activated()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    Declaration_Module::VeloCatch_Win = 1;
}

void VeloCatchWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    closeSoon(event, *this, timer_);
}

void VeloCatchWindow::closeEvent(QCloseEvent *event)
{
    Declaration_Module::VeloCatch_Win = 0;
    QWidget::closeEvent(event);
}

void VeloCatchWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, QmsVirCan::KeyText(event->key(), event->text()));
}

void VeloCatchWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x19, 0x1A, 0x1C));
}

VeloCatchWindow &VeloCatch()
{
    if (!veloCatch) {
        veloCatch = new VeloCatchWindow;
        SingleWindows::Add(veloCatch);
    }
    return *veloCatch;
}
