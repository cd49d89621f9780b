#pragma once
#include <QComboBox>
#include <QList>
#include <functional>

#include "listmode/ListBox.h"

class GridModel;

// The search box of the bank browsers and of the spoken list mode: an editable list of programs
// or setups by name, number, bank or category. Picking an item, Return on the chosen item or
// typing an item's whole text (letter case ignored) selects that object and marks it in the
// browser's grid, then raises CHANGED.
class VIMSearchCombo : public QComboBox, public SearchList
{
    Q_OBJECT
public:
    explicit VIMSearchCombo(QWidget *parent = nullptr);

    // The mode of the list on show; empty before the first preparation and after one for a text
    // that names no mode.
    QString SearchMode;
    qint64 ListUBound = 0;  // the last row; -1 for an empty list
    // The grid that marks the picked object.
    GridModel *Grid = nullptr;
    // When set, the grid that marks a pick of programs (false) or setups (true), asked at each
    // pick: the list mode's box marks the main window's browsers.
    std::function<GridModel *(bool setups)> GridFor;

    // Fills the list for a mode (letter case ignored) and shows the box with an empty text; the
    // number is the bank of "By Program Bank" and the category of "By Category". A text that
    // names no mode leaves the box hidden and empty.
    void PREPARESEARCH(qint64 number, const QString &mode) override;
    void SEARCH(int index);
    // The first row whose whole text is the text, letter case ignored; -1 for none or empty text.
    int FindSelected(const QString &text) const;
    qint64 ItemId(int index) const { return index >= 0 && index < ids_.size() ? ids_.at(index) : -1; }

    void SetVisible(bool visible) override { setVisible(visible); }
    bool IsVisible() const override { return !isHidden(); }

signals:
    void CHANGED();
    // The row of every pick, matching text and key press, with or without a mode.
    void Changing(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void choose(int row, const QString &spoken);
    QList<qint64> ids_;
    QList<QString> texts_;
};
