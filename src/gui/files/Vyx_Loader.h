#pragma once
#include <QByteArray>
#include <QString>
#include <QWidget>

#include "controls/VyxLoadCont.h"

class Button_Class;
class LCDClass;
class QComboBox;
class QLabel;
class QMenuBar;
class QTreeView;
class QTreeWidget;
class DisListModel;
class ObjListModel;
class PBarClass;
class ProgressView;

// "Object Loader": a whole-instrument data file (.hvy) opened beside the instrument. Its user
// setups, programs, FX chains and algorithms are read into an object set of the window's own,
// never the editor's store; they are listed by kind, shown with what they depend on and sent,
// one by one with new IDs, by kind, or all at their own IDs. One instance; closing discards it
// and its objects.
class Vyx_LoaderWin : public QWidget
{
    Q_OBJECT
public:
    explicit Vyx_LoaderWin(QWidget *parent = nullptr);
    ~Vyx_LoaderWin() override;

    // The opening flow: choose a file, read it, ask in "Select Load Mode" what to do with it.
    void ShowMe();
    // Reads a whole-instrument file into a fresh object set; true when one was read.
    bool LoadTo_ALLarr(bool ask, const QString &path);
    // The file menu's own load: into the open window, without the dialog.
    void FileLoadVyxData();
    // Lists the set's objects of the kind at that selector position (0 setups, 1 programs,
    // 2 FX chains, 3 algorithms) and hides everything but the selector and the list.
    void DisplayObj(qint64 index);
    // The object of that ID of the kind listed was chosen: its arrangement and display.
    void LoadObject(qint64 id);
    void Internal_Load_SETUP();
    void Internal_Load_PROGRAM();
    // "Send Selected".
    void SendSelected();
    // The options of the dependency list: 1 clear new IDs, 3 assign empty IDs, 4 select all,
    // 5 deselect all.
    void OptionCommand(int tag);
    // The window's menu commands, by item name; false for a name it does not have.
    bool MenuCommand(const QString &name);
    // The dependency listings of the Display menu into DisList.
    void DisplayDependencies(bool setups);

    VyxLoadCont &VyxPrgC() const;
    QLabel *PathL() const { return pathL_; }
    PBarClass *pbAR() const { return pbAR_; }
    // Where the options menu opens: just under the lower left corner of "Options".
    QPoint OptionsMenuAt() const;
    QWidget *Area() const { return area_; }
    QMenuBar *MenuBar() const { return menuBar_; }
    QComboBox *SelectObj() const { return selectObj_; }
    QTreeView *ListObj() const { return listObj_; }
    QTreeWidget *DependList() const { return dependList_; }
    QTreeView *DisList() const { return disList_; }
    Button_Class *ButtonC() const { return buttonC_; }
    Button_Class *ButtonO() const { return buttonO_; }
    QLabel *SetLab() const { return setLab_; }
    // The setup's display (its name), and the program's (name, category, and layers or "Qrn").
    LCDClass *LCDs() const { return lcdS_; }
    LCDClass *LCDp() const { return lcdP_; }
    qint64 ModeP = 0;
    qint64 mFXcID = 0;

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Draws the arrangement's rows; the list and its options show when the object holds data.
    void hideDependencies();
    void showDependencies(bool shown);
    void dependencyChanged(int row);
    void ResizeMe();

    QMenuBar *menuBar_;
    QWidget *area_;
    QLabel *pathL_;
    PBarClass *pbAR_;
    ProgressView *bar_;
    QWidget *body_;
    QComboBox *selectObj_;
    QTreeView *listObj_;
    ObjListModel *objModel_;
    QTreeWidget *dependList_;
    QTreeView *disList_;
    DisListModel *disModel_;
    Button_Class *buttonC_;
    Button_Class *buttonO_;
    QLabel *setLab_;
    LCDClass *lcdS_;
    LCDClass *lcdP_;
    bool filling_ = false;
    bool closed_ = false;
};

// The window, created hidden on first use.
Vyx_LoaderWin &Vyx_Loader();
// The open window, or null.
Vyx_LoaderWin *Vyx_LoaderOpen();
void Vyx_Loader_ShowMe();
