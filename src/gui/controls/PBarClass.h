#pragma once
#include <QColor>
#include <QWidget>

// The progress bar of long scans and bulk sends: a two-pixel mark at VAlue × Multip, held at the
// bar's end when that lies beyond it, its top and bottom rows in Forecolor and the rows between in
// BAckColor, on a transparent bar.
class PBarClass : public QWidget
{
    Q_OBJECT

public:
    explicit PBarClass(QWidget *parent = nullptr);

    qint64 VAlue = 0;
    qint64 Multip = 0;
    QColor Forecolor{0, 0, 0};
    QColor BAckColor{0, 0, 0};

    // Takes a new value unless the bar itself is hidden; a hidden bar keeps the value it has.
    void SetValue(qint64 value);
    // Repaints the mark where it is.
    void Reset();
    void reDraw(bool erase);

    // The mark's rectangle (two pixels wide, the bar's six rows).
    QRect markRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
