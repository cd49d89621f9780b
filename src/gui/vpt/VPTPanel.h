#pragma once
#include <QImage>
#include <QWidget>

#include "controls/WidgetPlacement.h"

class Button_Class;
class QLabel;
class QmsGridControl;

// What the two overlay panels of the virtual parameter table share: they dim their whole host,
// show a skinned frame centred at the top, hide on a press outside the frame, and take Return or
// Enter as their command. Hidden, they are parked off the host.
class VPTPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFrameTop = 42;
    static constexpr int kFrameWidth = 618;
    static constexpr int kFrameHeight = 454;

    QWidget *BarCan4 = nullptr;
    QString TypeX;

    void HideMe();
    virtual void ExecuteMe() = 0;

signals:
    void OnShow();
    void OnHide();

protected:
    VPTPanel(QWidget *parent, int formWidth);
    // Covers the host at width x height, centres the frame and gives it its skin.
    void coverHost(qint64 width, qint64 height);
    // Shows the panel after OnShow.
    void reveal();
    // The panel's widgets on its frame, each at its row of the panel's table.
    QLabel *label(const QString &text, const WidgetPlace &place);
    QmsGridControl *grid(const WidgetPlace &place, bool shown);
    Button_Class *button(const QString &caption, qint64 style, const WidgetPlace &place);
    // A panel grid shows its rows up to 16 high, and is hidden without rows.
    static void fitGrid(QmsGridControl &grid, qint64 rows);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
