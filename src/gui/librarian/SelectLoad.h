#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// The question after an arrangement file was read: send it to the IDs it came from (3), open it
// for custom destinations (1, also Return) or give up (0). It only asks; the caller acts.
class SelectLoadDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SelectLoadDialog(QWidget *parent = nullptr);

    // Mode 2 leaves only "Send to original locations" and "Cancel" on view.
    qint64 SelectMode(qint64 mode, const QString &caption);
    // Lays the dialog out for the mode and caption without asking.
    void Prepare(qint64 mode, const QString &caption);

    qint64 Value = 0;

    QPushButton *PushB(int index) const { return buttons_[size_t(index)]; }
    QLabel *StatO() const { return stat_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::array<QPushButton *, 4> buttons_ {};
    QLabel *stat_ = nullptr;
};

// The open question, or a new one.
SelectLoadDialog &SelectLoad();
