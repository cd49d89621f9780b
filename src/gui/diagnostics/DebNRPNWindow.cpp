/*
 * Logs sent parameter messages as rows of a list that can be cleared or copied as text. The
 * constructor connects the application's parameterMessageSent signal to ShowMe, which adds one row
 * per message while the window is not closed.
 */
#include "DebNRPNWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

#include "app/Notify.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/DebugRows.h"

namespace {

// clang-format off
// Where the window puts its list and buttons.
struct NrpnListPlaces
{
    WidgetPlace list, clear, copy;
};
constexpr NrpnListPlaces kPlaces{
    .list =  {.left = 0, .top = 0, .width = 605, .height = 231},
    .clear = {.left = 386, .top = 258, .width = 87, .height = 22},
    .copy =  {.left = 505, .top = 258, .width = 87, .height = 22},
};
// clang-format on

}  // namespace

DebNRPNWindow::DebNRPNWindow()
    : DevWindow(QStringLiteral("DebNRPN"), QStringLiteral("NRPNs"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    resize(605, 300);
    ListN = new QListWidget(this);
    Place(*ListN, kPlaces.list);
    ListN->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BevelButton2 = button(QStringLiteral("Clear"), kPlaces.clear);
    BevelButton1 = button(QStringLiteral("Copy to Clipbd"), kPlaces.copy);
    // The buttons take no keyboard focus, so a click on one leaves it where it was.
    for (QPushButton *b : {BevelButton1, BevelButton2})
        b->setFocusPolicy(Qt::NoFocus);
    connect(BevelButton2, &QPushButton::clicked, ListN, &QListWidget::clear);
    connect(BevelButton1, &QPushButton::clicked, this, &DebNRPNWindow::BevelButton1_Action);
    connect(&NOTIFY(), &Notify::parameterMessageSent, this, &DebNRPNWindow::ShowMe);
}

// The first argument is not listed, but it has to stay: Qt hands a slot the signal's arguments in
// order from the first.
void DebNRPNWindow::ShowMe(qint64, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb)
{
    // The connection outlasts closing, so messages sent meanwhile are dropped here and the earlier
    // rows stay.
    if (!Closed())
        ListN->addItem(DebugRows::ParameterRow(dom, lay, seg, ins, pag, msb, lsb));
}

void DebNRPNWindow::BevelButton1_Action()
{
    QStringList rows;
    for (int i = 0; i < ListN->count(); ++i)
        rows.append(ListN->item(i)->text());
    // Line breaks stand between rows, with none after the last. An empty list replaces the
    // clipboard's text with an empty one.
    QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')));
}
