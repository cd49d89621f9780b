#pragma once
#include <QComboBox>
#include <QList>
#include <functional>

class GridModel;

// The search box of the bank browsers: an editable list of programs or setups by name or number.
// Picking an item (from the list, Return on it, or typing its text) selects that object and marks
// it in the browser's grid, then raises CHANGED.
class VIMSearchCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit VIMSearchCombo(QWidget *parent = nullptr);

    QString SearchMode;
    // The grid that marks the picked object.
    GridModel *Grid = nullptr;
    // "By Program Bank" lists a bank through the browser first.
    std::function<void(qint64 bank)> BankClick;

    // Fills the list for a mode and shows the box with an empty text; the number is the bank for
    // "By Program Bank".
    void PREPARESEARCH(qint64 number, const QString &mode);
    void SEARCH(int index);
    qint64 ItemId(int index) const { return index >= 0 && index < ids_.size() ? ids_.at(index) : -1; }

signals:
    void CHANGED();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void picked(int index, bool speak);
    QList<qint64> ids_;
};
