#pragma once
#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <array>

class Button_Class;
class ModEditCont;
class ObjProgramClass;
class QLabel;
class RenameContainer;
class VPaddCont;
class VPTClass;
class VptGridControl;
class VyxProgClass;

// The virtual parameter table window: one program's table, info pages and FX control info in a
// drawn grid, shown modally on a channel's edit buffer or on a stored program. Values and MIDI
// controllers go to the instrument at once; "Write" sends the edited blocks back. While it is
// shown the receive path replaces its working program (VinfoP_Module::PRGp) block by block.
class VinfoP : public QDialog
{
    Q_OBJECT
public:
    // The one window, created on first use; a closed window is replaced by a new one.
    static VinfoP &Instance();
    // The window while one is open, else null.
    static VinfoP *Current();

    // Opens on channel's edit buffer (buffer mode) or on stored program id (stored mode) and
    // returns when the window has closed.
    void ShowMePrg(qint64 channel, VyxProgClass &program);
    void ShowMeObj(qint64 id, const ObjProgramClass &program);
    // The binding and the requests of the two openers, without waiting for the window to close.
    void BindPrg(qint64 channel, VyxProgClass &program);
    void BindObj(qint64 id, const ObjProgramClass &program);

    void Display_VP_FromDump(const QByteArray &block);
    void Display_IP_FromDump(const QByteArray &block);
    void init_BUFF();
    void ResizeMe();
    void set_LTWH();
    void reDrawRect(int x, int y, int w, int h, bool erase);

    // The commands of the button array (0 "Write", 4 "Add", 5 "Edit Mods"; 1-3 have none).
    void ButF_Click(int index);
    void Function_Write();
    // False when the program could not be sent (the window has closed).
    bool Function_SendBuffer();
    void Function_Add();
    void Function_EditMods();
    void VPadd_AddVP(const QString &text, qint64 control);
    void RenameCon_RenameObj(const QString &kind, qint64 number, const QString &text);

    // The grid's handlers.
    QString IPT_GetCaption(qint64 row, qint64 column) const;
    void IPT_PopCell(qint64 row, qint64 column, qint64 top);
    void IPT_GetPicture(QPainter &g, qint64 column, qint64 row);
    void IPT_Mouse_Down(qint64 row, qint64 column, qint64 x, qint64 y);
    void IPT_Mouse_Drag(qint64 row, qint64 column, qint64 x, qint64 y);
    void IPT_Mouse_Up(qint64 row, qint64 column, qint64 x, qint64 y);

    // The working program the commands collect into and send from: the one the receive path
    // built last, else (buffer mode) the channel's edit buffer.
    VyxProgClass *PRGp() const;
    VPTClass &Model() const;

    qint64 CHN = 0;
    qint64 PNO = 0;
    qint64 Cur_R = 0;
    int gWidth = 0, gHeight = 0;
    QImage BUFF;

    VptGridControl *IPT = nullptr;
    Button_Class *ExitC = nullptr;
    std::array<Button_Class *, 6> ButF {};
    QWidget *DBar = nullptr;
    QWidget *FBar = nullptr;
    std::array<QLabel *, 6> Cap {};
    RenameContainer *RenameCon = nullptr;
    VPaddCont *VPadd = nullptr;
    ModEditCont *ModEdit = nullptr;
    Button_Class *bReqGB = nullptr, *bReqGR = nullptr, *bReqSB = nullptr;

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    explicit VinfoP(QWidget *parent = nullptr);
    void CreateControls();
    void IPT_Open();
    void PaintBack(QPainter &g);
    void showOverlayHidingGrid(bool hidden);
    void setBarsVisible(bool visible);
    bool commonStepsPass();
    void drawSliderCell(QPainter &g, qint64 column, qint64 row);
    void closed();

    bool sliderTaken_ = false;
    bool closed_ = false;
    bool placed_ = false;  // shown and placed: moves and resizes from here on are the user's
};
