#pragma once
#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

#include "controls/MenuHandlerWindow.h"
#include "librarian/Lib_Prg_Module.h"
#include "librarian/Patch_Obj.h"
#include "librarian/PrgLibrarian.h"
#include "model/ObjProgramClass.h"

class Button_Class;
class QLabel;
class QMimeData;
class QmsGridControl;
class RenameContainer;

// The program librarian: one bank of the instrument's programs, as the object store holds them,
// beside one category of the program library. Programs move between the two by the arrow
// buttons, drag and drop, the menus and the clipboard. The window ends when it is closed; the
// next use of Prg_LIB() makes a fresh one (bank 0, empty clipboard).
class QMouseEvent;

class Prg_LIBWindow : public QMainWindow, public MenuHandlerWindow, public Lib_Prg_Module::LibraryView
{
    Q_OBJECT
public:
    void RefreshAll() override;
    void RefreshCategory(int category) override;

    Prg_LIBWindow();
    ~Prg_LIBWindow() override;

    bool Closed() const { return closed_; }

    // The bank shown and the clipboard shared by both grids.
    qint64 LibCur_Bank = 0;
    std::vector<ObjProgramClass> LIB_COPY;
    qint64 Cur_MoveTo = 0;

    void Show_Me();
    // The last ID of the bank shown.
    qint64 UpperLimit() const;
    // Fits both grids to a content height.
    void ResizeGrids(qint64 height);

    // Bank side.
    void Bank_DisplayAll(qint64 bank);
    void ButBankF_Click();
    void PRGGrid_PopHeader();
    void PRGGrid_Pop(qint64 value, qint64 column);
    void CopyFromBank();
    void Paste_ToBank();
    void Delete_FromBank(qint64 id);
    void Rename_Bank();
    void Edit_BankProg();
    void RenameCon_RenameObj(const QString &kind, qint64 id, const QString &name);
    void LoadUserBank();
    void SaveUserBank();

    // Library side.
    void Libra_DisplayCat(qint64 category);
    void Libra_DispNumsInCat();
    void LIBGrid_Pop(qint64 value, qint64 column);
    void Change_LibSelection(qint64 row, bool send);
    void CopyFromLibrary();
    void Paste_ToLib();
    void Delete_FromLib(qint64 category);
    void Rename_Lib();
    void Edit_LibProg();
    void Libra_AddCurrent();
    void Libra_ClearCat(qint64 category);
    void Libra_NewLibrary();

    // Moving.
    void Move_BankToLib();
    void Move_BankToCat(qint64 category);
    void Move_LibToBank();
    void Move_LibToCat(qint64 category);
    void Load_LibFromBank(qint64 bank);

    // The drag buffer: copies of programs, in the order they were added (positions 0-1000).
    static constexpr qint64 kDragEntries = 1001;
    std::vector<ObjProgramClass> DRAG_LIB;
    qint64 DRAG_LIB_Count = 0;
    // Appends a copy of the program; false for an empty program, or once the buffer is full.
    bool DragProgram(const ObjProgramClass &program);

    // Library files.
    // False when nothing was written.
    bool F_Save_Library_As(const QString &suggested);
    void F_Load_Library_As();

    // Sends one program record to the instrument, on a new send queue shown in the small transfer
    // window: into stored ID bank x 128 + position + 1, or into the current channel's edit buffer
    // (the flag changes nothing). An empty record sends nothing; neither touches the library, the
    // store or the grids.
    void LibSend_Write_Patch(const Patch_Obj &record, qint64 bank, qint64 position);
    void LibSend_Edit_Patch(const Patch_Obj &record, bool flag);

    // Drops, by the drag text they carry; other texts are ignored.
    void DropOnBankGrid(const QString &text);
    void DropOnLibGrid(const QString &text);
    void DropOnCategory(qint64 category, const QString &text);

    void MenuFunctions_Bank(qint64 code, qint64 value);
    void MenuFunctions_Lib(qint64 code, qint64 value);
    void UpdateMenus();
    bool MenuHandler(const QString &itemName) override;

    // Shows the items at a screen point and returns the chosen code, -1 for none.
    qint64 LibPopMenu(const PrgLibrarian::Menu &menu, const QPoint &at);
    // Chooses in place of the pop-up menus (tests).
    static inline std::function<qint64(const PrgLibrarian::Menu &)> MenuRunner;

    QmsGridControl *PRGGrid() const { return prgGrid_; }
    QmsGridControl *LIBGrid() const { return libGrid_; }
    QLabel *CatN(int i) const { return catN_[size_t(i)]; }
    QLabel *CatNu(int i) const { return catNu_[size_t(i)]; }
    Button_Class *Libbut(int i) const { return libbut_[size_t(i)]; }
    Button_Class *MoveToCatBut() const { return moveToCatBut_; }
    Button_Class *MoveToLibBut() const { return moveToLibBut_; }
    Button_Class *MoveToBankBut() const { return moveToBankBut_; }
    Button_Class *AddCur() const { return addCur_; }
    Button_Class *PushEditBut() const { return pushEditBut_; }
    Button_Class *ButBankF() const { return butBankF_; }
    QWidget *CatArr() const { return catArr_; }
    RenameContainer *RenameCon() const { return renameCon_; }
    QWidget *Canvas() const { return canvas_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void detach();
    QmsGridControl *makeGrid(const QString &name, int left, int width);
    void moveMarkerTo(qint64 y);
    bool pressSendsAgain(const QMouseEvent *event);
    QList<qint64> selectedLibRows() const;
    QList<qint64> selectedBankIds() const;
    QPoint popPoint(QWidget *control, qint64 x, qint64 y) const;
    void chooseBank(qint64 lastBank, QWidget *below, int dy);
    QString dragText(const QMimeData *data) const;
    // Shows the program's properties; false when this window went while they were shown.
    bool showProperties(const ObjProgramClass &program, qint64 id);
    void setCaption(const char *item, const QString &text);

    bool closed_ = false;
    QWidget *canvas_ = nullptr;
    QmsGridControl *prgGrid_ = nullptr;
    QmsGridControl *libGrid_ = nullptr;
    std::array<QLabel *, 21> catN_ {};
    std::array<QLabel *, 21> catNu_ {};
    std::array<Button_Class *, 3> libbut_ {};
    Button_Class *moveToCatBut_ = nullptr;
    Button_Class *moveToLibBut_ = nullptr;
    Button_Class *moveToBankBut_ = nullptr;
    Button_Class *addCur_ = nullptr;
    Button_Class *pushEditBut_ = nullptr;
    Button_Class *butBankF_ = nullptr;
    QWidget *catArr_ = nullptr;
    RenameContainer *renameCon_ = nullptr;
    bool markerDrag_ = false;
};

// The open librarian, or a new one (shown, the library read once).
Prg_LIBWindow &Prg_LIB();
