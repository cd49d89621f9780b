/*
 * Shows short status texts in a frameless strip that a single-shot timer closes. Show fetches the
 * shared instance, sets the text and restarts the countdown, so a run of lines keeps one strip
 * open. Closing deletes the widget, so a reference from Instance must not be kept beyond that.
 */
#include "StatWin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "params/Win_Key_Down.h"
#include "protocol/NRPN_Module.h"

namespace {

const QColor kBack(0x19, 0x1A, 0x1C);

// clang-format off
// The window's status line.
constexpr WidgetPlace kStatus{.left = 15, .top = 1, .width = 240, .height = 20};
// clang-format on

}  // namespace

StatWin &StatWin::Instance()
{
    return SingleWindow<StatWin>();
}

void StatWin::Show(const QString &text)
{
    StatWin &w = Instance();
    w.stat_->setText(text);
    w.timer1_.stop();
    w.timer1_.start();
    w.show();
}

StatWin::StatWin()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StatWin"));
    setFixedSize(275, 20);
    // On a 1920 by 1080 screen at the origin the strip goes to (822, 530): centre (959, 539) less
    // its own (137, 9).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    stat_ = new QLabel(QStringLiteral("Label:"), this);
    Place(*stat_, kStatus);
    QFont f = stat_->font();
    f.setPixelSize(12);
    f.setBold(true);
    stat_->setFont(f);
    stat_->setStyleSheet(QStringLiteral("color: #00FFFF"));
    timer1_.setSingleShot(true);
    timer1_.setInterval(kCloseMs);
    connect(&timer1_, &QTimer::timeout, this, &QWidget::close);
    timer1_.start();
    show();
}

void StatWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        // The next parameter message carries its whole address.
        NRPN_Module::NRPN_1 = 0;
    }
}

void StatWin::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    timer1_.stop();
    QWidget::closeEvent(event);
}

void StatWin::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void StatWin::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), kBack);
}
