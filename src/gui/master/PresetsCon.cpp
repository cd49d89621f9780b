/*
 * Shows a list of preset records and edits it through buttons, keeping list row i equal to record
 * i of DATACOL. A click goes through PushB_Action to one of the actions, which changes DATACOL
 * first and then brings the list into line, either by appending one row or by rebuilding it with
 * SetMe. The host supplies new records and the file name through callbacks that may be unset.
 * Load_Save moves the whole collection to or from one file and is called by the host, not by a
 * button.
 */
#include "PresetsCon.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "controls/WidgetPlacement.h"
#include "files/Orf_FileM_Module.h"

namespace {

// Paints the striped row background under the list's own drawing.
class StripedRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The stripe goes down first; painted after the base delegate it would cover the row's
        // text and highlight.
        PresetsCon::LB_CellBackgroundPaint(*p, option.rect, index.row());
        QStyledItemDelegate::paint(p, option, index);
    }
};

// clang-format off
// The preset list, and the buttons beside it in tab order.
constexpr WidgetPlace kList{.left = 0, .top = 0, .width = 231, .height = 300};
struct ButtonPlace
{
    int index;
    const char *caption;
    WidgetPlace place;
};
// Qt takes the tab order from the order of creation, so the order of these rows matters, while the
// index in each row picks the action and the slot in buttons_.
constexpr ButtonPlace kButtons[] = {
    {PresetsCon::kUp, "Up", {.left = 243, .top = 86, .width = 70, .height = 22}},
    {PresetsCon::kDown, "Down", {.left = 243, .top = 116, .width = 70, .height = 22}},
    {PresetsCon::kAdd, "Add", {.left = 243, .top = 20, .width = 70, .height = 22}},
    {PresetsCon::kDelete, "Delete", {.left = 243, .top = 44, .width = 70, .height = 22}},
    {PresetsCon::kClose, "Close", {.left = 243, .top = 269, .width = 70, .height = 22}},
};
// clang-format on

QByteArray answer(const std::function<QByteArray()> &event)
{
    return event ? event() : QByteArray();
}

}  // namespace

PresetsCon::PresetsCon(QWidget *parent)
    : QWidget(parent)
{
    resize(333, 300);
    setFocusPolicy(Qt::NoFocus);
    lb_ = new QListWidget(this);
    Place(*lb_, kList);
    lb_->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lb_->setDragEnabled(false);
    lb_->setItemDelegate(new StripedRows(lb_));
    for (const ButtonPlace &b : kButtons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        Place(*button, b.place);
        QFont f = button->font();
        f.setPixelSize(10);
        button->setFont(f);
        button->setDefault(b.index == kClose);
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { PushB_Action(i); });
        buttons_[size_t(b.index)] = button;
    }
}

QPushButton *PresetsCon::PushB(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

QString PresetsCon::rowText(const QByteArray &record)
{
    // A record starting with "Bass" and 124 spaces shows as "Bass". A record shorter than 128
    // bytes is taken whole.
    return QString::fromLatin1(record.left(kNameSize)).trimmed();
}

int PresetsCon::selected() const
{
    // A list can have a current row that is not selected, so both are tested; -1 stands for no
    // selection.
    return lb_->currentRow() >= 0 && lb_->currentItem()->isSelected() ? lb_->currentRow() : -1;
}

void PresetsCon::select(int row)
{
    if (row >= 0 && row < lb_->count())
        lb_->setCurrentRow(row);
}

void PresetsCon::SetMe()
{
    // Rebuilding drops the selection, which is why callers that want a row selected call select
    // afterwards.
    lb_->clear();
    for (qint64 i = 0; i < DATACOL->Count(); ++i)
        lb_->addItem(rowText(DATACOL->Item(i)));
}

void PresetsCon::Action_ADD()
{
    const QByteArray record = answer(AddItem);
    // An empty answer, from the host or from an unset callback, adds nothing.
    if (record.isEmpty())
        return;
    DATACOL->Add(record);
    lb_->addItem(rowText(record));
}

void PresetsCon::Action_DEL()
{
    const int row = selected();
    // With NumbOfDef 2, rows 0 and 1 stay and row 2 is the first that can go.
    if (row < NumbOfDef || row < 0)
        return;
    DATACOL->Remove(row, row);
    SetMe();
    // The next record has moved up into this row and becomes selected. After the last row is
    // deleted the number is past the end and select ignores it.
    select(row);
}

void PresetsCon::exchange(int a, int b)
{
    DATACOL->ExhangeTwo(a, b);
    SetMe();
    select(b);
}

void PresetsCon::Action_UP()
{
    const int row = selected();
    // With NumbOfDef 2, row 3 may move to 2, but row 2 may not move to 1, as that would push a
    // leading record down.
    if (row < 1 || row - 1 < NumbOfDef)
        return;
    exchange(row, row - 1);
}

void PresetsCon::Action_DN()
{
    const int row = selected();
    if (row < 0 || row < NumbOfDef || row + 1 >= DATACOL->Count())
        return;
    exchange(row, row + 1);
}

void PresetsCon::Load_Save(const QString &mode)
{
    const QByteArray name = answer(SetFileName);
    answer(SetHeader);
    if (name.isEmpty())
        return;
    const QString path = MacModule::app_pref_path + QString::fromLatin1(name);
    if (mode == QLatin1String("S")) {
        QByteArray all;
        // Nothing is written between records, so the file splits again on loading only if each
        // record is RecordSize bytes long.
        for (qint64 i = 0; i < DATACOL->Count(); ++i)
            all += DATACOL->Item(i);
        if (!MacModule::Save_File(path, all))
            Diagnostics::log(QStringLiteral("presets not saved to %1").arg(path));
    } else if (mode == QLatin1String("L")) {
        const QByteArray file = Orf_FileM_Module::Load_File(path);
        if (file.size() < kNameSize)
            return;
        // With RecordSize 200, a file of 600 bytes gives records at 0, 200 and 400, while one of
        // 650 bytes is refused.
        if (RecordSize < kNameSize || file.size() % RecordSize != 0) {
            Diagnostics::log(QStringLiteral("presets file %1 of %2 bytes holds no whole records: not loaded")
                                 .arg(path)
                                 .arg(file.size()));
            return;
        }
        // Clearing waits until the file has passed the checks, so a short or uneven file leaves
        // the present records in place.
        DATACOL->Clear();
        for (qint64 at = 0; at < file.size(); at += RecordSize)
            DATACOL->Add(file.mid(at, RecordSize));
        SetMe();
    }
}

bool PresetsCon::LB_CellBackgroundPaint(QPainter &g, const QRect &cell, int row)
{
    g.fillRect(cell, row % 2 == 0 ? QColor(0xF1, 0xF6, 0xFE) : QColor(0xFF, 0xFF, 0xFF));
    return false;
}

void PresetsCon::PushB_Action(int index)
{
    switch (index) {
    case kClose:
        if (HideMe)
            HideMe();
        break;
    case kAdd:
        Action_ADD();
        break;
    case kDelete:
        Action_DEL();
        break;
    case kUp:
        Action_UP();
        break;
    case kDown:
        Action_DN();
        break;
    default:
        break;
    }
}

void PresetsCon::resizeEvent(QResizeEvent *event)
{
    // The list follows the panel's height; its width and the buttons stay where they were placed.
    lb_->resize(lb_->width(), height());
    QWidget::resizeEvent(event);
}
