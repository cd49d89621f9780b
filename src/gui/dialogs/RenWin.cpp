#include "RenWin.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "objects/Write_Module.h"

namespace {

constexpr int kTypedBytes = 16;
constexpr int kNameBytes = 20;
constexpr int kButtonWidth = 30;

bool is(const QString &context, const char *name)
{
    return context.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// clang-format off
// Where the window puts its widgets.
struct RenamePlaces
{
    WidgetPlace name, ok;
};
constexpr RenamePlaces kPlaces{
    .name = {.left = 0, .top = 0, .width = 353, .height = 38},
    .ok =   {.left = 357, .top = 0, .width = kButtonWidth, .height = 20},
};
// clang-format on

}  // namespace

RenWinWindow &RenWin()
{
    return SingleWindow<RenWinWindow>();
}

RenWinWindow::RenWinWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("RenWin"));
    resize(397, 64);
    RenText = new QLineEdit(this);
    Place(*RenText, kPlaces.name);
    RenText->setMaxLength(kTypedBytes);
    QFont font = RenText->font();
    font.setPixelSize(12);
    font.setBold(true);
    RenText->setFont(font);
    RenText->setStyleSheet(QStringLiteral("background: #FFFFFF; color: #000000;"));
    BevelB = new QPushButton(QStringLiteral("OK"), this);
    Place(*BevelB, kPlaces.ok);
    BevelB->setFocusPolicy(Qt::NoFocus);
    QFont small = BevelB->font();
    small.setPixelSize(11);
    BevelB->setFont(small);
    RenText->installEventFilter(this);
    connect(BevelB, &QPushButton::clicked, this, &RenWinWindow::CloseMe);
}

void RenWinWindow::ShowMe(const QString &context, qint64 identifier, const QString &text, qint64 textSize,
    const QColor &back, const QColor &fore, qint64 left, qint64 top, qint64 width, qint64 height)
{
    PrNo = identifier;
    FunctionX = context;
    NameX = text.trimmed();
    Channel = Declaration_Module::CUR_CHANNEL;
    BevelB->setGeometry(int(width - kButtonWidth), 0, kButtonWidth, int(height));
    RenText->setGeometry(0, 0, int(width - kButtonWidth), int(height));
    RenText->setStyleSheet(QStringLiteral("background: %1; color: %2;").arg(back.name(), fore.name()));
    QFont font = RenText->font();
    font.setPixelSize(int(textSize));
    RenText->setFont(font);
    RenText->setText(NameX);
    setGeometry(int(left), int(top), int(width), int(height));
    // Over a modal window (the program properties) the field is modal too, else that window's
    // modality would keep the typing from it.
    if (!isVisible()) {
        QWidget *modal = QApplication::activeModalWidget();
        setWindowModality(modal && modal != this ? Qt::ApplicationModal : Qt::NonModal);
    }
    show();
    raise();
    activateWindow();
    RenText->setFocus();
}

QByteArray RenWinWindow::NameOf(const QString &text)
{
    // A name byte is one Latin-1 character, so 16 bytes always end between two characters.
    QByteArray name = text.left(kTypedBytes).toLatin1();
    MacModule::NameStrN(name, kNameBytes);
    return name;
}

void RenWinWindow::CloseMe()
{
    const QByteArray name = NameOf(RenText->text());
    using namespace Write_Module;
    if (is(FunctionX, "ProgComEdit"))
        Change_ProgNameEdit(PrNo, name);
    else if (is(FunctionX, "ProgComRom")) {
        if (PrNo > 0)
            Change_ProgNameRom(PrNo, name);
    } else if (is(FunctionX, "SetupEdit"))
        Change_SetupNameEdit(name);
    else if (is(FunctionX, "SetupRom")) {
        if (PrNo > 0)
            Change_SetupNameRom(PrNo, name);
    } else if (is(FunctionX, "LayerEdit"))
        Change_ProgLayerNameEdit(Channel, PrNo, name);
    // Kept for the next rename: ShowMe sets every field again.
    hide();
}

bool RenWinWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RenText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CloseMe();
            return true;
        }
        // No other key has a meaning of its own: Escape and Tab neither cancel nor apply; a
        // click elsewhere is the way out without a change.
    }
    // Focus leaving for another window cancels; the button does not take the focus.
    if (watched == RenText && event->type() == QEvent::FocusOut && isVisible()
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        hide();
    return QWidget::eventFilter(watched, event);
}

void RenWinWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}
