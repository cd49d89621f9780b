/*
 * Dresses the panel across the top of a bank browser and gives its grid and rename window their
 * common settings. AddDisplay remembers the display in Lcd, and paintEvent draws the black glass
 * frame around wherever that display stands. Without a display the frame is left out.
 */
#include "BrowserPanel.h"

#include <QPainter>

#include "controls/Global_Module_Theme.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SkinPictures.h"
#include "controls/WidgetPlacement.h"
#include "dialogs/RenWin.h"
#include "mainwindow/BrowserLists.h"

namespace {

// Where a browser panel puts its display.
constexpr WidgetPlace kDisplayPlace { .left = 62, .top = 28, .width = 293, .height = 38 };

}  // namespace

// The large line is added first and the small ones follow in the order given, all at height 21.
// The click handler keeps its own copy of `rename`, which must not be empty, since calling an
// empty std::function throws.
LCDClass *BrowserPanel::AddDisplay(std::initializer_list<SmallLine> lines, std::function<void()> rename)
{
    auto *lcd = new LCDClass(this);
    Lcd = lcd;
    Place(*lcd, kDisplayPlace);
    lcd->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0, 0, 0));
    for (const SmallLine &l : lines)
        lcd->Add_Label(l.left, 21, l.width, 15, false, 11, false, l.colour);
    QObject::connect(lcd, &LCDClass::Click, lcd, [rename](qint64 line) {
        if (line == 0)
            rename();
    });
    return lcd;
}

void BrowserPanel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x25, 0x25, 0x2C));
    if (const QWidget *lcd = Lcd) {
        // For the display at (62, 28), 293 x 38, the frame is (32, 8), 353 x 78.
        const QRect frame(lcd->x() - 30, lcd->y() - 20, lcd->width() + 60, lcd->height() + 40);
        g.fillRect(frame, Qt::black);
        Global_Module::SetGlass_1(g, frame.x(), frame.y(), frame.width(), frame.height(), 60);
    }
    const QImage &strip = SkinPictures::Get(QStringLiteral("main_panel"));
    // The first 100 columns of the picture are stretched over the whole width.
    g.drawImage(QRect(0, height() - 11, width(), 11), strip, QRect(0, 0, 100, 11));
    Global_Module::SetGlass_1(g, 0, 0, qMax(width(), 1000), height(), 100);
    g.drawImage(610, 25, SkinPictures::Get(QStringLiteral("halvlogoM")));
}

namespace BrowserPanels {

void SetUpGrid(QmsGridControl &grid, qint64 nameWidth, qint64 columns)
{
    grid.RowHeight = 20;
    grid.HeadHeight = 24;
    grid.TextSize = 12;
    grid.DisplayType = 2;
    grid.ChangeMode(0, {}, BrowserLists::kPlainRows, QString());
    grid.Initialize(40, nameWidth, 100, columns);
    grid.SetCustomColors(1, false);
    grid.setFocusPolicy(Qt::StrongFocus);
}

void RenameOver(const LCDClass &lcd, const QString &context, qint64 number, const QString &text)
{
    // The rename window is placed in screen coordinates, over the display's top 25 pixels, where
    // the 20-high large line stands.
    const QPoint at = lcd.mapToGlobal(QPoint(0, 0));
    RenWin().ShowMe(context, number, text, 13, QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), at.x(), at.y(),
        lcd.width(), 25);
}

}  // namespace BrowserPanels
