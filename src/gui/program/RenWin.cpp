/*
 * Keeps one reusable window for renaming stored objects in place. ShowMe notes the context and
 * number and lays the field over the given rectangle; CloseMe uses both to decide which stored
 * name to change, then hides the window.
 */
#include "RenWin.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/MacModule.h"
#include "app/SingleWindows.h"
#include "objects/Write_Module.h"

namespace {

constexpr qint64 kTypedBytes = 16;
constexpr qint64 kNameBytes = 20;

}  // namespace

RenWinWindow &RenWin()
{
    // QPointer becomes null when the window is destroyed, so the next call makes a new one instead
    // of using a dead pointer.
    static QPointer<RenWinWindow> window;
    if (!window) {
        window = new RenWinWindow;
        SingleWindows::Add(window);
    }
    return *window;
}

RenWinWindow::RenWinWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("RenWin"));
    Field = new QLineEdit(this);
    But = new QPushButton(QStringLiteral("OK"), this);
    Field->installEventFilter(this);
    connect(Field, &QLineEdit::returnPressed, this, &RenWinWindow::CloseMe);
    connect(But, &QPushButton::clicked, this, &RenWinWindow::CloseMe);
}

void RenWinWindow::ShowMe(const QString &context, qint64 number, const QString &text, qint64 fontSize,
    const QColor &back, const QColor &fore, qint64 left, qint64 top, qint64 width, qint64 height)
{
    Context = context;
    Number = number;
    Field->setText(text.trimmed());
    // The button takes the right 30 pixels: a width of 200 leaves 170 for the field.
    Field->setGeometry(0, 0, int(width - 30), int(height));
    Field->setStyleSheet(QStringLiteral("background: %1; color: %2; font-size: %3px; border: none;")
                             .arg(back.name(), fore.name())
                             .arg(fontSize));
    But->setGeometry(int(width - 30), 0, 30, int(height));
    setGeometry(int(left), int(top), int(width), int(height));
    show();
    raise();
    activateWindow();
    Field->setFocus();
    Field->selectAll();
}

void RenWinWindow::CloseMe()
{
    // Latin-1 uses one byte per character, so the cut at 16 bytes never splits a character.
    QByteArray name = Field->text().toLatin1().left(kTypedBytes);
    MacModule::NameStrN(name, kNameBytes);
    // A number of 0 or less, or an unknown context, changes no name, but the window still hides.
    if (Number > 0) {
        if (Context == QLatin1String("ProgComRom"))
            Write_Module::Change_ProgNameRom(Number, name);
        else if (Context == QLatin1String("SetupRom"))
            Write_Module::Change_SetupNameRom(Number, name);
    }
    hide();
}

bool RenWinWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Pressing the button can take the focus from the field before the click arrives. Hiding then
    // would lose the click, so the pointer's position is checked.
    if (watched == Field && event->type() == QEvent::FocusOut && !But->underMouse())
        hide();
    return QWidget::eventFilter(watched, event);
}
