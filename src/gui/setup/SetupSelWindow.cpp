#include "SetupSelWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "PutControlValue.h"
#include "SetupSel.h"
#include "app/Declaration_Module.h"
#include "app/SingleWindows.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/QmsVirCan.h"
#include "files/Loader_declar.h"
#include "mainwindow/BrowserLists.h"
#include "performance/Key_Piano_Module.h"

namespace {

QPointer<SetupSelWindow> instance;
constexpr int kControlMulti = 42;

}  // namespace

SetupSelWindow::SetupSelWindow()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("SetupSel"));
    setWindowTitle(QStringLiteral("Select Setup"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(341, 411);
    setFocusPolicy(Qt::StrongFocus);

    grid_ = new QmsGridControl(this);
    grid_->setGeometry(5, 0, 227, 404);
    grid_->RowHeight = 20;
    grid_->HeadHeight = 24;
    grid_->TextSize = 12;
    grid_->DisplayType = 2;
    grid_->ChangeMode(0, {}, Rows(), QString());
    grid_->Initialize(40, 170, 100, 2);
    grid_->SetCustomColors(2, false);
    grid_->GetCaption = [](qint64 id, qint64 column) -> QString {
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return BrowserLists::SetupName(id);
        default:
            return {};
        }
    };
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 id, qint64) { Pick(id); });

    ok_ = new Button_Class(this);
    ok_->Caption = QStringLiteral("OK");
    ok_->Style = 5;
    ok_->FontSize = 11;
    ok_->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ok_->RC = ok_->GC = ok_->BC = 35;
    ok_->setGeometry(261, 373, 52, 18);
    connect(ok_, &Button_Class::Click, this, &QWidget::close);
    Declaration_Module::SetupSel_Win = 1;
}

SetupSelWindow::~SetupSelWindow()
{
    Declaration_Module::SetupSel_Win = 0;
}

void SetupSelWindow::Install()
{
    SingleWindows::AddUndo([] { SetupSel::ShowMe = nullptr; });
    SetupSel::ShowMe = [](const QString &mode) { SetupSelW().ShowMe(mode); };
}

qint64 SetupSelWindow::Rows()
{
    return Loader_declar::OBJrange_Stp - 1;
}

void SetupSelWindow::ShowMe(const QString &mode)
{
    TypeX = mode;
    show();
    raise();
    activateWindow();
    setFocus();
}

void SetupSelWindow::Pick(qint64 id)
{
    if (TypeX == QLatin1String("M"))
        PutControlValue::Master(kControlMulti, id);
}

void SetupSelWindow::keyPressEvent(QKeyEvent *event)
{
    const QByteArray key = QmsVirCan::KeyText(event->key(), event->text());
    const int c = key.isEmpty() ? 0 : uchar(key[0]);
    if (c == 27) {
        close();
        return;
    }
    if (c >= 28 && c <= 31) {
        event->ignore();
        return;
    }
    Key_Piano_Module::PlayNoteON(key);
}

void SetupSelWindow::closeEvent(QCloseEvent *event)
{
    Declaration_Module::SetupSel_Win = 0;
    QWidget::closeEvent(event);
}

void SetupSelWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x32, 0x34, 0x38));
}

SetupSelWindow &SetupSelW()
{
    if (!instance) {
        instance = new SetupSelWindow;
        SingleWindows::Add(instance);
    }
    return *instance;
}
