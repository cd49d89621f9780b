#pragma once
#include <QListWidget>

#include "VIMValueEngine.h"
#include "listmode/ListBox.h"

// The value list of the spoken list mode: every value of the bound parameter, the current one
// chosen. Moving the choice hands the row's value to the parameter and speaks the row.
class VIMValueList : public QListWidget, public ValueBox
{
    Q_OBJECT
public:
    explicit VIMValueList(QWidget *parent = nullptr);

    // While set, a change of the chosen row is applied but not spoken.
    bool DontTalk = false;
    VIMValueEngine Combo;

    // Lists the control's values with the value chosen, quietly, and shows the list; a control
    // whose domain has no list leaves it empty as it is shown or hidden. Place and width are not
    // used: the list has its place in the window.
    void Show_Me(
        QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64 left, qint64 top, qint64 width);

    QString Text() const override;
    void SetVisible(bool visible) override { setVisible(visible); }
    bool IsVisible() const override { return !isHidden(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void changed(int row);
    // The row a step from the held value reaches when the value has no row of its own.
    int stepFromHeld(bool up) const;

    qint64 held_ = 0;
};
