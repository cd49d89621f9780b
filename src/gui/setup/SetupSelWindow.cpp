/*
 * Shows the setup chooser as a fixed-size dialog with a grid of setups and an OK button that
 * closes it. Install() fills SetupSel::ShowMe, so callers can open the chooser through that
 * function without knowing the window class. ShowMe keeps the mode in TypeX, and a ValueChanged
 * from the grid goes to Pick, which reads TypeX to decide whether a master value is sent.
 */
#include "SetupSelWindow.h"

#include <QKeyEvent>
#include <QPointer>

#include "PutControlValue.h"
#include "SetupSel.h"
#include "SetupWidgets.h"
#include "controls/Button_Class.h"
#include "controls/KeyText.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "dialogs/WriteDialog.h"
#include "performance/Key_Piano_Module.h"

namespace {

constexpr int kControlMulti = 42;

}  // namespace

SetupSelWindow::SetupSelWindow()
    : FlaggedWindow("SetupSel", QColor(0x32, 0x34, 0x38))
{
    setWindowTitle(QStringLiteral("Select Setup"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(341, 411);
    setFocusPolicy(Qt::StrongFocus);

    grid_ = SetupWidgets::SetupGrid(this, QRect(5, 0, 227, 404));
    grid_->DisplayType = 2;
    grid_->ChangeMode(0, {}, Rows(), QString());
    grid_->Initialize(40, 170, 100, 2);
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 id, qint64) { Pick(id); });

    ok_ = SetupWidgets::PushButton(this, QStringLiteral("OK"), QRect(261, 373, 52, 18),
        { .style = 5, .rc = 35, .gc = 35, .bc = 35, .text = QColor(0xEF, 0xEF, 0xEF), .fontSize = 11 });
    connect(ok_, &Button_Class::Click, this, &QWidget::close);
    // The editor's menus stay at hand while the chooser is in front.
    WindowMenuBar::Give(*this);
    SingleWindows::MarkOpen(this);
}

void SetupSelWindow::Install()
{
    // The undo empties the function again, so it does not outlast the installation.
    SingleWindows::AddUndo([] { SetupSel::ShowMe = nullptr; });
    SetupSel::ShowMe = [](const QString &mode) { SetupSelW().ShowMe(mode); };
}

qint64 SetupSelWindow::Rows()
{
    // Twenty banks of setups, whether the store keeps a setup there or not.
    return WriteDialog::kSetupRows;
}

void SetupSelWindow::ShowMe(const QString &mode)
{
    // The mode is stored before the window appears, so the first pick already acts under it.
    TypeX = mode;
    show();
    raise();
    activateWindow();
    setFocus();
}

void SetupSelWindow::Pick(qint64 id)
{
    // In other modes a pick sends nothing.
    if (TypeX == QLatin1String("M"))
        PutControlValue::Master(kControlMulti, id);
}

void SetupSelWindow::changeEvent(QEvent *event)
{
    FlaggedWindow::changeEvent(event);
    // ActivationChange also arrives when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void SetupSelWindow::keyPressEvent(QKeyEvent *event)
{
    const QByteArray key = KeyText(*event);
    // An event without text counts as 0 and goes on to PlayNoteON with an empty key.
    const int c = key.isEmpty() ? 0 : uchar(key[0]);
    if (c == 27) {
        event->ignore();
        close();
        return;
    }
    if (c >= 28 && c <= 31) {
        event->ignore();
        return;
    }
    Key_Piano_Module::PlayNoteON(key);
}

SetupSelWindow &SetupSelW()
{
    return SingleWindow<SetupSelWindow>();
}
