#include "SelectLoad.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"

namespace {

// clang-format off
// Where the dialog puts its buttons and status line; a negative top keeps a button out of sight.
struct LoadChoicePlaces
{
    WidgetPlace original, unused, custom, cancel, status;
};
constexpr LoadChoicePlaces kPlaces{
    .original = {.left = 41, .top = 29, .width = 209, .height = 20},
    .unused =   {.left = 166, .top = -54, .width = 209, .height = 20},
    .custom =   {.left = 41, .top = 70, .width = 209, .height = 20},
    .cancel =   {.left = 166, .top = 159, .width = 84, .height = 20},
    .status =   {.left = 0, .top = 7, .width = 294, .height = 14},
};
// clang-format on

}  // namespace

SelectLoadDialog::SelectLoadDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select Loading Mode"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(294, 193);
    setModal(true);
    struct Design
    {
        int index;
        const char *caption;
        QRect at;
    };
    // Button 2 lies above the top edge: it exists but is never on view.
    const Design designs[] = {
        { 3, "Send to original locations", RectOf(kPlaces.original) },
        { 2, "Send to unused locations", RectOf(kPlaces.unused) },
        { 1, "Custom", RectOf(kPlaces.custom) },
        { 0, "Cancel", RectOf(kPlaces.cancel) },
    };
    QFont font;
    font.setPixelSize(12);
    for (const Design &d : designs) {
        auto *b = new QPushButton(QString::fromLatin1(d.caption), this);
        b->setGeometry(d.at);
        b->setFont(font);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, index = d.index] {
            Value = index;
            accept();
        });
        buttons_[size_t(d.index)] = b;
    }
    buttons_[1]->setDefault(true);
    stat_ = new QLabel(QStringLiteral("-"), this);
    Place(*stat_, kPlaces.status);
    stat_->setAlignment(Qt::AlignCenter);
    QFont small;
    small.setPixelSize(11);
    stat_->setFont(small);
}

void SelectLoadDialog::Prepare(qint64 mode, const QString &caption)
{
    stat_->setText(caption);
    if (mode == 2) {
        buttons_[2]->hide();
        buttons_[1]->move(buttons_[1]->x(), buttons_[2]->y() - 1);
    }
}

qint64 SelectLoadDialog::SelectMode(qint64 mode, const QString &caption)
{
    Prepare(mode, caption);
    exec();
    return Value;
}

void SelectLoadDialog::keyPressEvent(QKeyEvent *event)
{
    // No button answers Escape, and there is no close box: one of the buttons must be chosen.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

SelectLoadDialog &SelectLoad()
{
    // A closed dialog is gone: every question gets a freshly built one.
    if (SelectLoadDialog *open = ExistingWindow<SelectLoadDialog>(); open && !open->isVisible())
        delete open;
    return SingleWindow<SelectLoadDialog>();
}
