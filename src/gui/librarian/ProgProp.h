#pragma once
#include <QWidget>

#include "controls/ListingText.h"

class Button_Class;
class LCDClass;
class ObjProgramClass;
class PBarClass;
class QEventLoop;
class QLabel;

// The properties of one stored program: its bank position, name and categories on a small LCD,
// the FX chains, layers and algorithms it uses, and the setups whose zones play it. One window,
// shown modally: while it is open it follows the program selected and the current program's
// common block the instrument answers.
class ProgProp : public QWidget
{
    Q_OBJECT
public:
    ProgProp();
    ~ProgProp() override;

    // The program shown last (0: a program without a store ID); "Refresh" reads it again.
    qint64 LAstChecked = 0;

    // Fills the window from the program under the ID; nothing for an empty image. A closed window
    // is shown modally and the call returns once it has closed (it may be gone by then); an open
    // one only changes its contents and the call returns at once.
    void DisplayProgramProperty(const ObjProgramClass &program, qint64 id);
    // Rebuilds the usage table and shows the stored program again.
    void Refresh();
    // The rename field over the display, for the stored program the window shows.
    void RenameProgHere();

    LCDClass *LCD() const { return lcd_; }
    PlainListing *EditP() const { return editP_; }
    PlainListing *EditF() const { return editF_; }
    QLabel *StatCap1() const { return statCap1_; }
    PBarClass *pbAR() const { return bar_; }
    Button_Class *ResetB() const { return resetB_; }
    Button_Class *ExitO() const { return exitO_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followStore(qint64 id);

    LCDClass *lcd_;
    PlainListing *editP_;
    QLabel *statCap1_;
    PlainListing *editF_;
    PBarClass *bar_;
    Button_Class *resetB_;
    Button_Class *exitO_;
    QEventLoop *shownModally_ = nullptr;  // the wait of the call that showed the window
};

// The open window, or a new one.
ProgProp &ProgPropW();
// Whether the window is open (without making one).
bool ProgPropOpen();
