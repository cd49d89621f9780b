#pragma once
#include <QListWidget>

#include "listmode/ListBox.h"

// A list box of the spoken list mode: a level list or the parameter list of the window. A row the
// user selects is spoken before the change is reported, so whatever the owner queues afterwards
// replaces it; a blocked box neither speaks nor reports a change. A box that gains the focus with
// no row chosen chooses row 0, then speaks its chosen row, blocked or not.
class VIMSListClass : public QListWidget, public ListBox
{
    Q_OBJECT
public:
    explicit VIMSListClass(QWidget *parent = nullptr);

    void Fill(const QStringList &rows) override;
    QStringList Rows() const override;
    void SetRow(int row, const QString &text) override;
    int Selected() const override;
    void Select(int row) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void Focus() override;

    // Hides the box, forgets its mode and empties it.
    void ResetMe();

    int Index = -1;  // the member's index in the window's set of level lists, -1 for another list

signals:
    void Changed(VIMSListClass *sender);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void rowChanged(int row);
};
