/*
 * Assembles and refreshes a bank browser from parts that its subclass creates through buildPanel,
 * takeGrid and buildSearchBox. The grid has to be taken before the search box is built, because
 * the box receives the grid pointer as it stands then. All three parts must exist before the first
 * show: the resize, press and enter handlers use them without a null test. Store notices meet in
 * storeChanged, which drops other kinds and repaints.
 */
#include "BankBrowserCon.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "BrowserPanel.h"
#include "HMAIN.h"
#include "app/Notify.h"
#include "controls/QmsGridControl.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/VIMSearchCombo.h"

BankBrowserCon::BankBrowserCon(int kind, QSize size, QWidget *parent)
    : QWidget(parent)
    , kind_(kind)
{
    resize(size);
}

BrowserPanel *BankBrowserCon::buildPanel(int panelWidth)
{
    auto *panel = new BrowserPanel(this);
    BarCan5 = panel;
    BarCan5->setGeometry(0, 0, panelWidth, 128);
    return panel;
}

void BankBrowserCon::takeGrid(QmsGridControl *grid)
{
    grid_ = grid;
    grid_->installEventFilter(this);
    Notify &n = NOTIFY();
    // A batch, a reload or a bank rewrite arrives as one notice, so each counts and repaints once
    // however many objects it covers.
    connect(&n, &Notify::storeObjectChanged, this, [this](int kind, int) { storeChanged(kind); });
    connect(&n, &Notify::storeObjectsChanged, this, [this](int kind, int, int) { storeChanged(kind); });
    connect(&n, &Notify::storeKindReloaded, this, [this](int kind) { storeChanged(kind); });
    connect(&n, &Notify::storeBankRewritten, this, [this](int kind, int, int) { storeChanged(kind); });
}

void BankBrowserCon::buildSearchBox(QRect geometry)
{
    SearchBox = new VIMSearchCombo(this);
    SearchBox->setGeometry(geometry);
    SearchBox->hide();
    SearchBox->Grid = grid_;
}

bool BankBrowserCon::showListView(
    qint64 view, const FoundList &found, const QString &byName, const QString &byNumber)
{
    switch (view) {
    case 1:
    case 2:
        found(*grid_, SortList, view == 1);
        return true;
    case 3:
    case 4:
        BrowserLists::PlainForSearch(*grid_);
        SearchBox->PREPARESEARCH(-1, view == 3 ? byName : byNumber);
        SearchBox->setFocus();
        return true;
    default:
        return false;
    }
}

void BankBrowserCon::storeChanged(int kind)
{
    if (kind != kind_)
        return;
    ++StoreRefreshes;
    // The grid keeps the IDs its view listed, emptied ones included, and draws them as the store
    // holds them now; a view lists the store anew only when it is chosen again.
    grid_->PaintMe();
}

void BankBrowserCon::ResizeGrids()
{
    BarCan5->resize(width(), BarCan5->height());
    // The grid takes the height below its own top, less a margin of 5: at y 135 in a browser 600
    // high it gets 460. Its width stays.
    grid_->ResizeMe(height() - grid_->y() - 5, grid_->width());
}

void BankBrowserCon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ResizeGrids();
}

void BankBrowserCon::mousePressEvent(QMouseEvent *event)
{
    SearchBox->hide();
    // Ignoring the press lets Qt pass it on to the parent widget.
    event->ignore();
}

void BankBrowserCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (auto *main = qobject_cast<HMAINWindow *>(window()))
        main->PaintLogo(g);
}

bool BankBrowserCon::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches; the event still goes on to the grid.
    if (watched == grid_ && event->type() == QEvent::Enter)
        SearchBox->hide();
    return QWidget::eventFilter(watched, event);
}
