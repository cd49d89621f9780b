#pragma once
#include <QTableWidget>

class DependencyList;

// The setup arrangement window's view of an arrangement's dependency list: six columns, a check
// box in column 0, rows striped F1F6FE and white, one selected row, no sorting. It holds no data
// of its own: Show redraws it from the rows the arrangement wrote.
class SetupDepList : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    static constexpr int kRowHeight = 20;

    explicit SetupDepList(QWidget *parent = nullptr);

    void Show(const DependencyList &list);
    // The background a row is painted with.
    static QColor RowColour(int row);
    // Column alignments the fills set.
    void AlignColumn(int column, Qt::Alignment alignment);

signals:
    // The check box of a row was toggled by the user; on is its new state.
    void CellAction(int row, bool on);
    // A press of the left button in a cell, sent before the list selects or toggles anything.
    void CellClick(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<Qt::Alignment, kColumns> align_ {};
    bool showing_ = false;
};
