#include "AboutWin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "app/App.h"
#include "app/Intr.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "params/Win_Key_Down.h"

AboutWinWindow &AboutWin()
{
    return SingleWindow<AboutWinWindow>();
}

namespace {

const char *const kCredits[] = {
    "Ilse Varkonyi",
    "Teodor Lindqvast",
    "Maren Oduya",
    "Paulo Renscombe",
    "Hana Strzelek",
    "Odile Framboise",
    "Kasimir Ottenby",
    "Lena Marchetto",
    "Juno Abernathe",
    "Rafe Ilunga",
    "Signe Castellor",
    "Tobiah Wrenfield",
    "Mirela Dascoyne",
    "Anselm Kurowa",
    "Priya Hallorin",
    "Bastien Quellec",
    "Noor Veldkamp",
    "Ewan Tarkovane",
    "Sabine Okonjo",
    "Dario Feldspar",
    "Ylva Merriden",
    "Caspar Noventa",
};

// The credits rectangle's place before the window opens, and where opening moves it.
constexpr int kCredDesignTop = 165;
constexpr int kCredOpenTop = 135;
constexpr int kPitch = 16;
constexpr int kFirstBaseline = 25;

// clang-format off
// Where the window puts its texts on its picture; the credits start at kCredDesignTop.
struct AboutPlaces
{
    WidgetPlace registered, version, credits;
};
constexpr AboutPlaces kPlaces{
    .registered = {.left = 341, .top = 145, .width = 61, .height = 16},
    .version =    {.left = 9, .top = 7, .width = 204, .height = 16},
    .credits =    {.left = 332, .top = kCredDesignTop, .width = 166, .height = 138},
};
// clang-format on

}  // namespace

AboutWinWindow::AboutWinWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , credlab_(new QWidget(this))
    , regfff_(new QLabel(QStringLiteral("Credits:"), this))
    , verLab_(new QLabel(QStringLiteral("Ver"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(509, 359);
    NSS.append(QString());

    Place(*credlab_, kPlaces.credits);
    credlab_->setAttribute(Qt::WA_TransparentForMouseEvents);
    credlab_->setFocusPolicy(Qt::NoFocus);

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    arial.setItalic(true);
    regfff_->setFont(arial);
    regfff_->setStyleSheet(QStringLiteral("color: #FBF3DB; background: transparent;"));
    Place(*regfff_, kPlaces.registered);

    QFont system = font();
    system.setPixelSize(11);
    system.setItalic(true);
    verLab_->setFont(system);
    verLab_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    Place(*verLab_, kPlaces.version);

    // Opening: the names, the picture's size, the version line, the heading and area moved up.
    // Without its backdrop picture the opening stops after the names: the window keeps its design
    // size, "Ver" and the design places.
    for (const char *name : kCredits)
        NSS.append(QString::fromLatin1(name));
    if (!IntrWindow::Splash_new().isNull()) {
        setFixedSize(IntrWindow::Splash_new().size());
        verLab_->setText(QStringLiteral("Version ") + App::LongVersion());
        regfff_->move(regfff_->x(), 115);
        credlab_->move(credlab_->x(), kCredOpenTop);
    }

    setFocusPolicy(Qt::StrongFocus);
    timer2_.setInterval(120);
    connect(&timer2_, &QTimer::timeout, this, &AboutWinWindow::Timer2_Action);
    timer2_.start();
    timerClose_.setSingleShot(true);
    timerClose_.setInterval(100);
    connect(&timerClose_, &QTimer::timeout, this, &QWidget::close);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutWinWindow::Timer2_Action()
{
    const QRect area = credlab_->geometry();
    PIC = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    PIC.fill(Qt::transparent);
    QPainter painter(&PIC);
    painter.drawPixmap(QPoint(0, 0), IntrWindow::Splash_new(), area);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    arial.setItalic(true);
    painter.setFont(arial);
    painter.setPen(Qt::white);
    for (int i = 0; i < NSS.size(); ++i)
        painter.drawText(10, int(kPitch * i + kFirstBaseline - g3), NSS[i]);
    painter.end();
    update(area);
    // One cycle is 15 pixels a line, not the pitch of 16, so the last name scrolls on screen once more.
    if (++g3 > 15 * (NSS.size() - 1))
        g3 = 0;
}

void AboutWinWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, IntrWindow::Splash_new());
    if (!PIC.isNull())
        painter.drawImage(credlab_->pos(), PIC);
}

void AboutWinWindow::mousePressEvent(QMouseEvent *)
{
    close();
}

void AboutWinWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void AboutWinWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            setFocus();
        else if (isVisible() && !closed_)
            timerClose_.start();  // closes even if the window is active again by then
    }
    QWidget::changeEvent(event);
}

void AboutWinWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    closed_ = event->isAccepted();
    if (closed_) {
        timer2_.stop();
        timerClose_.stop();
    }
}
