#pragma once
#include <QColor>
#include <QWidget>
#include <functional>

class LCDClass;
class QmsGridControl;

// The painted strip across the top of a bank browser, behind its display and function bar.
class BrowserPanel : public QWidget
{
public:
    explicit BrowserPanel(QWidget *parent)
        : QWidget(parent)
    {
    }

    // The display the panel frames in black.
    QWidget *Lcd = nullptr;

    // Makes the display at (62, 28), 293 x 38, with its name line and the small lines given
    // (left, width, colour), all at top 21 and 15 high. A click on the name line runs rename.
    struct SmallLine
    {
        int left, width;
        QColor colour;
    };
    LCDClass *AddDisplay(std::initializer_list<SmallLine> lines, std::function<void()> rename);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// What both bank browsers set up alike.
namespace BrowserPanels {

// The browser grid's look: rows of 20 under a header of 24, text 12, number column and shaded
// cells, colour scheme 1, plain rows 1-2560; it takes the keyboard focus.
void SetUpGrid(QmsGridControl &grid, qint64 nameWidth, qint64 columns);
// The rename field laid over the display's top edge, as wide as the display.
void RenameOver(const LCDClass &lcd, const QString &context, qint64 number, const QString &text);

}  // namespace BrowserPanels
