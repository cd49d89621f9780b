#pragma once
#include <QWidget>

// The property panel under the design canvas, which shows and edits one macro control. Until it
// is built this stand-in only keeps the number of the control it was asked to show.
class TKitProp : public QWidget
{
public:
    explicit TKitProp(QWidget *parent = nullptr);

    qint64 PIndex = 0;  // the control shown
    bool gon = false;  // true while the panel fills its fields from a control

    // Shows control i of the design canvas; a number past the design changes nothing.
    void ShowMe(qint64 i);
};
