/*
 * Makes the push button, setup grid and label font that the setup windows share. The button and
 * the grid are created as children of the given parent, which therefore deletes them.
 */
#include "SetupWidgets.h"

#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "mainwindow/BrowserLists.h"

namespace SetupWidgets {

Button_Class *PushButton(QWidget *parent, const QString &caption, const QRect &place, const ButtonLook &look)
{
    auto *b = new Button_Class(parent);
    b->Caption = caption;
    b->Style = look.style;
    b->TextColor = look.text;
    b->FontSize = look.fontSize;
    b->RC = look.rc;
    b->GC = look.gc;
    b->BC = look.bc;
    b->setGeometry(place);
    return b;
}

QmsGridControl *SetupGrid(QWidget *parent, const QRect &place)
{
    auto *grid = new QmsGridControl(parent);
    grid->setGeometry(place);
    grid->RowHeight = 20;
    grid->HeadHeight = 24;
    grid->TextSize = 12;
    grid->Initialize(40, 170, 100, 2);
    grid->SetCustomColors(2, false);
    // The grid fetches its texts through this function. It captures nothing, so it stays valid
    // after SetupGrid returns; columns other than 0 and 1 get an empty text.
    grid->GetCaption = [](qint64 id, qint64 column) -> QString {
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return BrowserLists::SetupName(id);
        default:
            return {};
        }
    };
    return grid;
}

QFont SystemFont(int points)
{
    QFont f(QStringLiteral("System"));
    // setPixelSize keeps the size independent of the screen's dpi.
    f.setPixelSize(points);
    return f;
}

}  // namespace SetupWidgets
