#pragma once
#include <QDialog>
#include <QMap>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// "Select Load Mode": after a whole-instrument file is read, shows how many user objects of each
// kind it brought and asks what to do with them. It only reports the choice.
class SelectLoadALL : public QDialog
{
    Q_OBJECT
public:
    // Row indices (the algorithm row is 9) and their kind codes.
    static constexpr int kRows[] = { 0, 1, 2, 9 };
    static int KindOfRow(int row);

    explicit SelectLoadALL(QWidget *parent = nullptr);

    // Shows the dialog modally with text on its message line; 3 "Send to original locations",
    // 1 "Custom", 0 "Cancel". The mode is not used.
    qint64 SelectMode(qint64 mode, const QString &text);

    qint64 Value = 0;

    QLabel *StatO() const { return statO_; }
    QLabel *Stat(int row) const { return stat_.value(row); }
    QLabel *NObj(int row) const { return nObj_.value(row); }
    QToolButton *BevB(int row) const { return bevB_.value(row); }
    QComboBox *PopM() const { return popM_; }
    QPushButton *PushB(int index) const { return pushB_.value(index); }

    void PushB_Action(int index);
    void BevB_Action(int row);

protected:
    // No button answers Escape: the dialog ends only through its three buttons.
    void reject() override { }

private:
    QLabel *statO_;
    QMap<int, QLabel *> stat_;
    QMap<int, QLabel *> nObj_;
    QMap<int, QToolButton *> bevB_;
    QComboBox *popM_;
    QMap<int, QPushButton *> pushB_;
};
