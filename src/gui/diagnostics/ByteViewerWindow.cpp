/*
 * Lists byte blocks in two lists by turns and selects a row where the two latest blocks differ.
 * ShowMB and ShowBT both pass their block to list, which fills the slot trig names, flips trig and
 * returns the differing offsets; pick then selects one offset in both lists. The scroll bar drives
 * the same pick, so the two lists move together.
 */
#include "ByteViewerWindow.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "diagnostics/DebugRows.h"

namespace {

// Where every viewer puts its left list.
constexpr WidgetPlace kLeftList { .left = 7, .top = 24, .width = 100, .height = 534 };

}  // namespace

ByteViewerWindow::ByteViewerWindow(const Layout &layout)
    : DevWindow(QLatin1String(layout.name), QLatin1String(layout.title),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(layout.width, 558);
    stat = label(QStringLiteral("Untitled"), layout.stat, 14);
    for (int i = 0; i < 2; ++i) {
        ListB[i] = new QListWidget(this);
        Place(*ListB[i], i == 0 ? kLeftList : layout.rightList);
        ListB[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ListB[i]->setUniformItemSizes(true);
    }
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    Place(*ScrollBar1, layout.scrollBar);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(20);
    // Without tracking, a drag reports its value once, on release, so the lists do not follow each
    // step of it.
    ScrollBar1->setTracking(false);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    ScrollBar1->installEventFilter(this);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &ByteViewerWindow::ScrollBar1_ValueChanged);
}

std::optional<QList<qint64>> ByteViewerWindow::list(const QByteArray &block)
{
    QListWidget *rows = ListB[size_t(trig)];
    D[size_t(trig)] = block;
    rows->clear();
    QStringList texts;
    texts.reserve(block.size());
    for (qsizetype i = 0; i < block.size(); ++i)
        texts.append(DebugRows::ByteRow(i, uchar(block[i])));
    rows->addItems(texts);
    trig = 1 - trig;
    // Slot 0 is filled first, so a block in slot 1 means both are there. With blocks A, B and C, C
    // replaces A on the left and is compared with B.
    if (!D[1])
        return std::nullopt;
    return DebugRows::DifferingOffsets(*D[0], *D[1]);
}

void ByteViewerWindow::pick(qint64 row)
{
    // A row a list does not have leaves that list's choice as it was.
    for (QListWidget *l : ListB)
        if (row >= 0 && row < l->count())
            l->setCurrentRow(int(row));
}

void ByteViewerWindow::ShowMB(const QByteArray &block)
{
    const auto differing = list(block);
    // Cleared first, so that equal blocks leave no offsets of an earlier pair standing.
    stat->setText(QString());
    if (!differing || differing->isEmpty())
        return;
    stat->setText(DebugRows::OffsetsText(*differing));
    pick(differing->last());
}

void ByteViewerWindow::ShowBT(const QList<qint64> &values)
{
    QByteArray block(values.size(), '\0');
    // Only the low eight bits are kept: 300 becomes 44 and -1 becomes 255.
    for (qsizetype i = 0; i < values.size(); ++i)
        block[i] = char(values[i] & 0xFF);
    const auto differing = list(block);
    show();
    raise();
    setWindowTitle(QString());
    if (!differing || differing->isEmpty())
        return;
    setWindowTitle(QString::number(differing->first()));
    pick(differing->first());
}

// Rows count from 0, so 256 rows give a maximum of 255; an empty list gives 0 instead of -1.
void ByteViewerWindow::ScrollBar1_MouseDown() { ScrollBar1->setMaximum(std::max(ListB[0]->count() - 1, 0)); }

void ByteViewerWindow::ScrollBar1_ValueChanged() { pick(ScrollBar1->value()); }

bool ByteViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The range is set at the press, before the bar handles it, so it fits the rows listed by
    // then.
    if (watched == ScrollBar1 && event->type() == QEvent::MouseButtonPress)
        ScrollBar1_MouseDown();
    return DevWindow::eventFilter(watched, event);
}
