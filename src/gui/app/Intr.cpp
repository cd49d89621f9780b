#include "Intr.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "App.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "files/Vyx_File_Module.h"
#include "mainwindow/HMAIN.h"

IntrWindow &Intr() { return SingleWindow<IntrWindow>(); }

const QPixmap &IntrWindow::Splash_new()
{
    static const QPixmap picture = [] {
        const QString file = Folders::resources() + QStringLiteral("/Splash_new.png");
        QPixmap pixmap(file);
        if (pixmap.isNull())
            Diagnostics::log(QStringLiteral("start picture %1 not read").arg(file));
        return pixmap;
    }();
    return picture;
}

namespace {

// clang-format off
// The version line on the start picture.
constexpr WidgetPlace kVersion{.left = 10, .top = 0, .width = 204, .height = 16};
// clang-format on

}  // namespace

IntrWindow::IntrWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::SplashScreen), verLab_(new QLabel(QStringLiteral("Ver"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(500, 377);
    QFont font = verLab_->font();
    font.setPixelSize(12);
    font.setItalic(true);
    verLab_->setFont(font);
    verLab_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Place(*verLab_, kVersion);
    timer3_.setInterval(180);
    connect(&timer3_, &QTimer::timeout, this, &IntrWindow::Timer3_Action);
    // Where the platform puts the menu bar in the windows, the splash carries the editor's above
    // its picture, so the bar is there from the first window on.
    WindowMenuBar::Give(*this);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void IntrWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // Without its picture the window keeps its own size, and the editor still starts.
    if (!Splash_new().isNull())
        setFixedSize(Splash_new().size() + QSize(0, WindowMenuBar::Height(*this)));
    verLab_->setText(QStringLiteral("Version ") + App::LongVersion());
    timer3_.start();
}

void IntrWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    closed_ = event->isAccepted();
    if (closed_)
        timer3_.stop();
}

void IntrWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, WindowMenuBar::Height(*this), Splash_new());
}

void IntrWindow::Timer3_Action()
{
    ++g3;
    // A failing tick ends that tick only: the timer runs on, and the main window still opens.
    try {
        if (g3 == 1) {
            Vyx_File_Module::PreLoad_Vyx();
        } else if (g3 == 7) {
            HMAIN().showMe();
            timer3_.stop();
            close();
        }
    } catch (...) {
        App::Unhandled(std::current_exception(), QStringLiteral("splash tick %1").arg(g3));
    }
}
