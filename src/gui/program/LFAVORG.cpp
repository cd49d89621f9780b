#include "LFAVORG.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "app/MacModule.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/Win_Key_Down.h"
#include "program/LayMix.h"

namespace {

struct ButtonForm
{
    LFAVORGWindow::Button index;
    const char *caption;
    WidgetPlace place;
};
// clang-format off
// In the order of the keyboard focus after the list: OK, Up, Down, Remove, then Cancel last.
constexpr ButtonForm kButtons[] = {
    {LFAVORGWindow::kOK, "OK", {.left = 383, .top = 337, .width = 80, .height = 20}},
    {LFAVORGWindow::kUp, "Up", {.left = 383, .top = 81, .width = 80, .height = 20}},
    {LFAVORGWindow::kDown, "Down", {.left = 383, .top = 111, .width = 80, .height = 20}},
    {LFAVORGWindow::kRemove, "Remove", {.left = 383, .top = 154, .width = 80, .height = 20}},
    {LFAVORGWindow::kCancel, "Cancel", {.left = 383, .top = 307, .width = 80, .height = 20}},
};
// clang-format on

// clang-format off
// Where the window puts its widgets.
struct FavouritesPlaces
{
    WidgetPlace list, browse;
};
constexpr FavouritesPlaces kPlaces{
    .list =   {.left = 6, .top = 7, .width = 365, .height = 363},
    .browse = {.left = 383, .top = 14, .width = 100, .height = 20},
};
// clang-format on

}  // namespace

LFAVORGWindow::LFAVORGWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Organize Favorites"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setMinimumSize(250, 250);
    setMaximumSize(32000, 32000);

    QFont small = font();
    small.setPixelSize(11);
    QFont normal = font();
    normal.setPixelSize(12);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setFont(small);
    Place(*list_, kPlaces.list);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { ListF_Change(); });

    QWidget *previous = list_;
    for (const ButtonForm &form : kButtons) {
        auto *button = new QPushButton(QString::fromLatin1(form.caption), this);
        button->setFont(normal);
        button->setAutoDefault(false);
        Place(*button, form.place);
        buttons_[std::size_t(form.index)] = button;
        const int index = form.index;
        connect(button, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        if (form.index == kCancel) {
            browse_ = new QCheckBox(QStringLiteral("Browse"), this);
            browse_->setFont(normal);
            browse_->setChecked(true);
            Place(*browse_, kPlaces.browse);
            setTabOrder(previous, browse_);
            previous = browse_;
        }
        setTabOrder(previous, button);
        previous = button;
    }
    buttons_[kOK]->setDefault(true);
    resize(473, 377);
    laidOutFor_ = size();
    SingleWindows::MarkOpen(this);
}

LFAVORGWindow::~LFAVORGWindow()
{
    if (IsSingleWindow(this) || !ExistingWindow<LFAVORGWindow>())
        SingleWindows::MarkClosed(this);
}

void LFAVORGWindow::ShowMe(const QString &type, const ColStrClass &list)
{
    FAVOR = std::make_unique<ColStrClass>();
    Typex = type;
    for (qint64 i = 0; i < list.Count; ++i)
        FAVOR->A[std::size_t(i)] = list.A[std::size_t(i)];
    FAVOR->Count = list.Count;
    // A shown-again organizer starts over: its rows mirror the new copy, one for one.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (qint64 i = 0; i < FAVOR->Count; ++i)
        list_->addItem(GEN_StrLayer_Module::FavouriteText(FAVOR->A[std::size_t(i)]));
    show();
    raise();
    activateWindow();
}

void LFAVORGWindow::setRowText(int row)
{
    list_->item(row)->setText(GEN_StrLayer_Module::FavouriteText(FAVOR->A[std::size_t(row)]));
}

void LFAVORGWindow::ListF_Change()
{
    const int row = list_->currentRow();
    if (row < 0 || !browse_->isChecked() || !FAVOR || row >= FAVOR->Count)
        return;
    LayMix().ApplyARR(FAVOR->A[std::size_t(row)]);
}

void LFAVORGWindow::PushB_Action(int index)
{
    const int sel = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    const int rows = list_->count();
    switch (index) {
    case kUp:
        if (sel < 0 || rows < 2 || sel == 0)
            return;
        FAVOR->Up(sel);
        setRowText(sel);
        setRowText(sel - 1);
        list_->setCurrentRow(sel - 1);
        return;
    case kDown:
        if (sel < 0 || rows < 2 || sel == rows - 1)
            return;
        FAVOR->Down(sel);
        setRowText(sel);
        setRowText(sel + 1);
        list_->setCurrentRow(sel + 1);
        return;
    case kRemove:
        if (sel < 0)
            return;
        FAVOR->RemoveItem(sel);
        {
            const QSignalBlocker quiet(list_);
            delete list_->takeItem(sel);
            list_->setCurrentRow(-1);
        }
        if (sel < list_->count())
            list_->setCurrentRow(sel);
        return;
    case kOK: {
        auto copy = std::make_unique<ColStrClass>();
        for (qint64 i = 0; i < FAVOR->Count; ++i)
            copy->A[std::size_t(i)] = FAVOR->A[std::size_t(i)];
        copy->Count = FAVOR->Count;
        LayMix().LFav = std::move(copy);
        close();
        return;
    }
    case kCancel:
        close();
        return;
    default:
        return;
    }
}

void LFAVORGWindow::Layout(int width, int height)
{
    browse_->move(width - 90, browse_->y());
    for (QPushButton *button : buttons_)
        button->move(width - 90, button->y());
    list_->resize(width - 108, height - 15);
    buttons_[kOK]->move(buttons_[kOK]->x(), height - 40);
    buttons_[kCancel]->move(buttons_[kCancel]->x(), height - 70);
}

void LFAVORGWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The form stands as designed until the size changes: the show's own resize event is none
    // (the rule would make the list one pixel shorter than the form's).
    if (size() == laidOutFor_)
        return;
    laidOutFor_ = size();
    Layout(width(), height());
}

void LFAVORGWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    SingleWindows::MarkOpen(this);
}

void LFAVORGWindow::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Closing discards the window with its copy; the next "Organize" makes a new one.
    SingleWindows::MarkClosed(this);
    closed_ = true;
}

void LFAVORGWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape and Command+W close the organizer as "Cancel" does (Command+W is read from the key,
    // since the text the toolkit gives it holds a control character); Enter and Return press "OK",
    // the default button; every other key that reaches the window takes the editor windows' shared
    // handling: it plays the piano or reaches the active control.
    const bool closeKey = event->key() == Qt::Key_Escape
        || (MacModule::MACX && event->key() == Qt::Key_W && event->modifiers().testFlag(Qt::ControlModifier));
    if (closeKey) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushB_Action(kOK);
        return;
    }
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

LFAVORGWindow &LFAVORG()
{
    return SingleWindow<LFAVORGWindow>();
}

bool LFAVORGExists() { return ExistingWindow<LFAVORGWindow>() != nullptr; }
