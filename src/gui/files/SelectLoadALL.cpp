/*
 * Builds a fixed-size modal dialog and runs it until a button gives the answer. SelectMode() sets
 * the message and blocks in exec(); a click passes its index to PushB_Action(), which stores it in
 * Value and ends the loop, and SelectMode() returns that. The info buttons go to BevB_Action()
 * instead, which lists one kind's objects in a shared combo box and leaves the dialog open. The
 * caller can fill in the counts through NObj() beforehand.
 */
#include "SelectLoadALL.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <iterator>

#include "controls/VyxLoadCont.h"
#include "controls/WidgetPlacement.h"
#include "files/Loader_Functions.h"

namespace {

constexpr int kWidth = 439;
constexpr int kHeight = 181;

const char *captionOf(int row)
{
    switch (row) {
    case 0:
        return "Multi";
    case 1:
        return "Programs";
    case 2:
        return "FX Chains";
    default:
        return "Algs";
    }
}

// clang-format off
// Where the window puts its widgets: per kind row (kRows) its caption, object count and info
// button, the algorithm row right below the first three.
struct KindRowPlaces
{
    WidgetPlace caption, count, info;
};
constexpr KindRowPlaces kKindRows[] = {
    {  // row 0
        .caption = {.left = 14, .top = 20, .width = 100, .height = 18},
        .count =   {.left = 141, .top = 20, .width = 58, .height = 18},
        .info =    {.left = 206, .top = 20, .width = 17, .height = 18},
    },
    {  // row 1
        .caption = {.left = 14, .top = 40, .width = 100, .height = 18},
        .count =   {.left = 141, .top = 40, .width = 58, .height = 18},
        .info =    {.left = 206, .top = 40, .width = 17, .height = 18},
    },
    {  // row 2
        .caption = {.left = 14, .top = 60, .width = 100, .height = 18},
        .count =   {.left = 141, .top = 60, .width = 58, .height = 18},
        .info =    {.left = 206, .top = 60, .width = 17, .height = 18},
    },
    {  // row 9
        .caption = {.left = 14, .top = 80, .width = 100, .height = 18},
        .count =   {.left = 141, .top = 80, .width = 58, .height = 18},
        .info =    {.left = 206, .top = 80, .width = 17, .height = 18},
    },
};
// The constructor walks both arrays with one index, so they need equal length and order; only the
// length is checked here. Index 3, for instance, pairs row 9 with the places at top 80.
static_assert(std::size(kKindRows) == std::size(SelectLoadALL::kRows));
constexpr WidgetPlace kStatus{.left = 0, .top = 0, .width = kWidth, .height = 14};
// Only the size and left edge last: BevB_Action() moves the list level with the clicked row before
// showing it.
constexpr WidgetPlace kModes{.left = 226, .top = 18, .width = 201, .height = 20};
// clang-format on

}  // namespace

// Rows 3 to 8, negative rows and rows above 9 give kind 0.
int SelectLoadALL::KindOfRow(int row)
{
    // The algorithm row is 9; the kinds stand in the order of the window's selector.
    return row == 9 ? Loader_Functions::KindAt(3) : row >= 0 && row < 3 ? Loader_Functions::KindAt(row) : 0;
}

SelectLoadALL::SelectLoadALL(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("SelectLoadALL"));
    setWindowTitle(QStringLiteral("Select Load Mode"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    statO_ = new QLabel(QStringLiteral("-"), this);
    Place(*statO_, kStatus);
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const int row = kRows[i];
        const KindRowPlaces &place = kKindRows[i];
        auto *caption = new QLabel(QLatin1String(captionOf(row)), this);
        Place(*caption, place.caption);
        // Keyed by row, not by loop index: Stat(9) finds the fourth caption, while Stat(3) gives
        // null.
        stat_.insert(row, caption);
        auto *count = new QLabel(QStringLiteral("-"), this);
        Place(*count, place.count);
        nObj_.insert(row, count);
        auto *info = new QToolButton(this);
        info->setText(QStringLiteral("i"));
        Place(*info, place.info);
        connect(info, &QToolButton::clicked, this, [this, row] { BevB_Action(row); });
        bevB_.insert(row, info);
    }
    popM_ = new QComboBox(this);
    Place(*popM_, kModes);
    QFont small = popM_->font();
    small.setPixelSize(11);
    popM_->setFont(small);
    popM_->hide();
    struct Button
    {
        int index;
        const char *caption;
        WidgetPlace place;
    };
    const Button buttons[] = {
        // clang-format off
        {3, "Send to original locations", {.left = 14, .top = 137, .width = 200, .height = 24}},
        {1, "Custom", {.left = 228, .top = 137, .width = 88, .height = 24}},
        {0, "Cancel", {.left = 328, .top = 137, .width = 88, .height = 24}},
        // clang-format on
    };
    for (const Button &b : buttons) {
        auto *push = new QPushButton(QLatin1String(b.caption), this);
        Place(*push, b.place);
        // Otherwise a focused button would take Enter from the default, "Custom".
        push->setAutoDefault(false);
        // Copies the index, as the local array is gone by the time of a click.
        connect(push, &QPushButton::clicked, this, [this, index = b.index] { PushB_Action(index); });
        pushB_.insert(b.index, push);
    }
    pushB_[1]->setDefault(true);
}

qint64 SelectLoadALL::SelectMode(qint64 mode, const QString &text)
{
    Q_UNUSED(mode);
    statO_->setText(text);
    exec();
    return Value;
}

void SelectLoadALL::PushB_Action(int index)
{
    Value = index;
    // done() ends exec() without going through reject(), whose empty override would otherwise hold
    // back Cancel too.
    done(index);
}

void SelectLoadALL::BevB_Action(int row)
{
    popM_->hide();
    popM_->clear();
    VyxLoadCont &content = Vyx_Loader_VyxPrgC();
    if (content.VyxmOBJ)
        popM_->addItems(Loader_Functions::DisplayObjElse(*content.VyxmOBJ, KindOfRow(row)));
    // No set, or no objects of that kind: the list stays hidden, already cleared of the last row's
    // entries.
    if (popM_->count() == 0)
        return;
    // Row 9 puts it at 226, 80, three pixels right of its button, which ends at 206 + 17 = 223.
    popM_->move(226, bevB_[row]->y());
    popM_->setCurrentIndex(0);
    popM_->show();
}
