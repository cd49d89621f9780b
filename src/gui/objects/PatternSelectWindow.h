#pragma once
#include "objects/ObjectChooserWindow.h"

class Button_Class;
class PattShiftControl;
class QmsGridControl;

// "Shift Pattern Select", "Velocity Pattern Select" and "Intonation Select": one modal window
// design that lists the stored objects of its kind (found, sorted by name, or every ID), makes a
// clicked row the value of the setting that opened it (setup parameter 1054 or 1039 of the current
// zone, master parameter 12), copies, pastes and deletes through a row's context menu, and lays
// the library panel over itself. The two pattern windows load the chosen pattern into their step
// editor PSC.
class PatternSelectWindow : public ObjectChooserWindow
{
    Q_OBJECT
public:
    struct Kind;
    explicit PatternSelectWindow(const Kind &kind);
    ~PatternSelectWindow() override;

    void ShowMe(qint64 context);
    void SelectObject(qint64 id);
    // 0 found, 1 (or 99) sorted by name, 2 every ID; each names the next on ButF.
    void GridShowType(qint64 mode);
    void ShowLib(bool show);
    void ResizeMe() override;

    qint64 MPr = 0, MBn = 0, Cur_Obj = 0, DomX = 0, GridMode = 0;

    QmsGridControl *SnGrid() const { return grid_; }
    Button_Class *ExitC() const { return exit_; }
    Button_Class *ButSelNone() const { return none_; }
    Button_Class *ButF() const { return view_; }
    PattShiftControl *PSC() const { return psc_; }
    qint64 ObjectKind() const;
    bool IsOpen() const { return open_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pop(qint64 x, qint64 y);
    void storeChanged(int kind, int id);

    const Kind &kind_;
    QmsGridControl *grid_;
    Button_Class *exit_;
    Button_Class *none_;
    Button_Class *view_;
    PattShiftControl *psc_ = nullptr;
    bool open_ = false;
};

// The single windows, created on first use; closing one ends it.
// Each kind's window, and whether it is open: made and not closed since.
namespace PatShiftEdit {
PatternSelectWindow &PatShiftEdit();
bool IsOpen();
}  // namespace PatShiftEdit
namespace PatVelEdit {
PatternSelectWindow &PatVelEdit();
bool IsOpen();
}  // namespace PatVelEdit
namespace PatIntEdit {
PatternSelectWindow &PatIntEdit();
bool IsOpen();
}  // namespace PatIntEdit
