#include "SelectLoadALL.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "controls/VyxLoadCont.h"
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

int topOf(int row)
{
    return 20 + 20 * (row == 9 ? 3 : row);
}

}  // namespace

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
    statO_->setGeometry(0, 0, kWidth, 14);
    for (int row : kRows) {
        auto *caption = new QLabel(QLatin1String(captionOf(row)), this);
        caption->setGeometry(14, topOf(row), 100, 18);
        stat_.insert(row, caption);
        auto *count = new QLabel(QStringLiteral("-"), this);
        count->setGeometry(141, topOf(row), 58, 18);
        nObj_.insert(row, count);
        auto *info = new QToolButton(this);
        info->setText(QStringLiteral("i"));
        info->setGeometry(206, topOf(row), 17, 18);
        connect(info, &QToolButton::clicked, this, [this, row] { BevB_Action(row); });
        bevB_.insert(row, info);
    }
    popM_ = new QComboBox(this);
    popM_->setGeometry(226, 18, 201, 20);
    popM_->hide();
    struct Button
    {
        int index;
        const char *caption;
        QRect place;
    };
    const Button buttons[] = {
        { 3, "Send to original locations", { 14, 137, 200, 24 } },
        { 1, "Custom", { 228, 137, 88, 24 } },
        { 0, "Cancel", { 328, 137, 88, 24 } },
    };
    for (const Button &b : buttons) {
        auto *push = new QPushButton(QLatin1String(b.caption), this);
        push->setGeometry(b.place);
        push->setAutoDefault(false);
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
    done(index);
}

void SelectLoadALL::BevB_Action(int row)
{
    popM_->hide();
    popM_->clear();
    VyxLoadCont &content = Vyx_Loader_VyxPrgC();
    if (content.VyxmOBJ)
        popM_->addItems(Loader_Functions::DisplayObjElse(*content.VyxmOBJ, KindOfRow(row)));
    if (popM_->count() == 0)
        return;
    popM_->move(226, bevB_[row]->y());
    popM_->setCurrentIndex(0);
    popM_->show();
}
