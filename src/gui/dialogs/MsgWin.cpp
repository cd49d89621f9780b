#include "MsgWin.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"

MsgWinDialog &MsgWin()
{
    return SingleWindow<MsgWinDialog>();
}

namespace {

// clang-format off
// The dialog's message.
constexpr WidgetPlace kMessage{.left = 20, .top = 6, .width = 413, .height = 35};
// clang-format on

}  // namespace

MsgWinDialog::MsgWinDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , stat_(new QLabel(QStringLiteral("-"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("-"));
    setFixedSize(453, 87);
    setModal(true);
    QFont font = this->font();
    font.setPixelSize(12);
    stat_->setFont(font);
    Place(*stat_, kMessage);
    stat_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stat_->setWordWrap(true);
    stat_->setTextInteractionFlags(Qt::NoTextInteraction);
    struct Button
    {
        const char *text;
        int left;
    };
    static constexpr Button kButtons[] = { { "Cancel", 346 }, { "Yes", 254 }, { "No", 162 } };
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(kButtons[i].text), this);
        button->setFont(font);
        button->setGeometry(kButtons[i].left, 54, 80, 20);
        // Return answers Cancel wherever the focus is: a focused Yes must not take it, or Tab then
        // Return would delete an object.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { PushB_Action(i); });
        pushB_[size_t(i)] = button;
    }
    pushB_[0]->setDefault(true);
    setTabOrder(pushB_[0], pushB_[2]);
    setTabOrder(pushB_[2], pushB_[1]);
}

void MsgWinDialog::Message(const QString &text)
{
    showModal(text);
}

void MsgWinDialog::Ask(const QString &text)
{
    pushB_[2]->hide();
    showModal(text);
}

void MsgWinDialog::showModal(const QString &text)
{
    stat_->setText(text);
    exec();
}

void MsgWinDialog::PushB_Action(int index)
{
    answered_ = true;
    GuiState::OKSelect = index;
    close();
}

void MsgWinDialog::keyPressEvent(QKeyEvent *event)
{
    // No button is the cancel button: Escape leaves the question open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MsgWinDialog::closeEvent(QCloseEvent *event)
{
    // Closed from the window frame: taken as Cancel, so a Yes of an earlier question is never
    // acted on again (deleting an object, sending a bank).
    if (!answered_)
        GuiState::OKSelect = 0;
    QDialog::closeEvent(event);
    closed_ = event->isAccepted();
}
