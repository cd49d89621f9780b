#pragma once
#include <QWidget>

#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"

class DependencyListView;
class LCDClass;
class VyxProgClass;

// The content of the program arrangement window: the arrangement shown (SA), its dependency list
// and the display that names its program. It builds the arrangement of a stored program or of a
// channel's edit buffer (instrument mode), or reads it from a program arrangement file (file
// mode), and carries out the window's buttons, its Options menu and its file commands.
class ProgCont : public QWidget
{
    Q_OBJECT
public:
    explicit ProgCont(QWidget *parent = nullptr);
    ~ProgCont() override;

    SetupArrangeClass SA;
    bool ImpType = false;  // the arrangement shown came from a file
    qint64 mCHAN = 0;
    qint64 mPrgID = 0;
    qint64 ZTop = 0;

    DependencyListView *DepList() const { return view_; }
    LCDClass *LCD() const { return lcd_; }
    // The four lines of a program's display, 293 x 38: its name, bold, over three small lines.
    static void AddProgramLines(LCDClass &lcd);
    // The arrangement's rows as the engine keeps them.
    DependencyList &Rows() { return rows_; }

    void Internal_Load_Prg_Arr(bool request);
    void ReloadAll();
    void ReceivePrgEdit(VyxProgClass &buffer);
    void ButtFunctions(qint64 function);
    void OptionMenu(qint64 x, qint64 y);
    // Carries out an Options entry by its item code.
    void OptionChosen(qint64 code);
    bool Load_Program_Arrangement(bool ask, const QString &path);
    bool Save_Program_Arrangement(bool ask, const QString &name);
    void ResizeMe();

    // Whether a build or a file load has made the arrangement shown.
    bool HasArrangement() const { return SA.DepList != nullptr; }
    // The arrangement's program, when it holds one.
    const ObjProgramClass *Program() const;

    // The list's events. A cell click is the mouse going down in the cell, handled before the
    // list's own handling of the press (its selection, its check box).
    void DepList_CellClick(int row, int column);
    void DepList_CellAction(int row, bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void External_Load_Prg_Arr(const ObjProgramClass &program);
    void newArrangement();
    void showLCD(const ObjProgramClass &program);
    void setOptionsShown(bool shown);
    void showList(bool fromStore);
    void send();

    DependencyList rows_;
    DependencyListView *view_ = nullptr;
    LCDClass *lcd_ = nullptr;
};

// The content of the program arrangement window (the window is made, hidden, when none is open).
ProgCont &ProgramLoader_ArrPrgC();
