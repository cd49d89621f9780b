#pragma once
#include <QDialog>
#include <QtGlobal>
#include <functional>

#include "controls/ListingText.h"

class AlgGridClass;
class Button_Class;
class PBarClass;
class QLabel;

// The algorithm bank window: chooses the algorithm of one layer of the current channel's program
// from the stored algorithms, and on demand lists the program layers that use an algorithm. Modal;
// one instance; it counts as open (WindowOpen) while it is open.
class AlgBankWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AlgBankWindow(QWidget *parent = nullptr);
    ~AlgBankWindow() override;

    qint64 cur_Obj = 0;  // the ID last chosen in the list; 0 none yet
    qint64 C_Layer = 0;  // the layer served, 0-32
    bool Usage = false;  // the usage panel is shown
    qint64 LastChecked = 0;  // the ID whose usage was listed last

    // Opens the window for a layer and returns once it has closed.
    void ShowMe(qint64 layer);
    AlgGridClass *Alg_Grid() const { return grid_; }
    // Lists the program layers that use algorithm id while the usage panel is shown.
    void DisplayUsage(qint64 id);

    Button_Class *ButA(int index) const { return index == 0 ? file_ : index == 2 ? midi_ : nullptr; }
    Button_Class *ExitC() const { return exit_; }
    Button_Class *ButU() const { return usage_; }
    Button_Class *ResetB() const { return reset_; }
    PlainListing *EditF() const { return edit_; }
    QLabel *StatCap() const { return statCap_; }
    PBarClass *pbAR() const { return bar_; }

    void ButA_Click(int index);
    void Alg_Grid_ValueChanged(qint64 row);
    void ButU_Click();
    void ResetB_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void activated();

    AlgGridClass *grid_ = nullptr;
    Button_Class *file_ = nullptr;
    Button_Class *midi_ = nullptr;
    Button_Class *exit_ = nullptr;
    Button_Class *usage_ = nullptr;
    Button_Class *reset_ = nullptr;
    PlainListing *edit_ = nullptr;
    QLabel *statCap_ = nullptr;
    PBarClass *bar_ = nullptr;
};

namespace AlgBank {

// Opens the window for a layer of the current channel's program (the layer page's "Alg ID" menu
// calls it); empty until Install.
inline std::function<void(qint64 layer)> ShowMe;
// The single instance: the open window, else a new one.
AlgBankWindow &Window();
// Makes ShowMe open the window.
void Install();

}  // namespace AlgBank
