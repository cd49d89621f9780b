#pragma once
#include <QDialog>
#include <array>

#include "fx/FX_menu_Module.h"

class Button_Class;
class FXBContainer;
class FXChainPanel;
class FXRackCon;
class LCDClass;
class LscrollClass;
class QLabel;
class QTimer;

// "Effect Chain": the FX chain being edited (ObjectModule::Cur_Chain) as a column of box racks,
// five shown at a time and scrolled. The instrument frames the editing with the box enter and
// leave commands; the window asks for the chain 100 ms after it is shown and lays the racks out
// whenever the chain's base arrives. A contextual click on the window pops the chain menu. It
// counts as open (WindowOpen) while it is open.
class FXWinWindow : public QDialog, public FX_menu_Module::BoxImportView
{
    Q_OBJECT
public:
    // The import window the box menu opens for a box of the chain.
    void ShowImport(qint64 chain, qint64 box) override;

    static constexpr int kShown = 5;  // racks shown at once
    static constexpr int kPitch = 103;  // a rack and its gap

    FXWinWindow();
    ~FXWinWindow() override;

    std::array<FXRackCon *, 16> FXRack {};
    qint64 mTopone = 0;
    qint64 C_Layer = 0;

    FXChainPanel *ChainMap() const { return chainMap_; }
    Button_Class *ButC(int index) const;
    Button_Class *ExitC() const { return exit_; }
    LCDClass *LCD() const { return lcd_; }
    FXBContainer *FXBC() const { return fxbc_; }
    LscrollClass *ScrollMe() const { return scroll_; }
    QTimer *ReqTmr() const { return reqTmr_; }

    // Shows the window modally for the layer's chain; returns when it has closed.
    void ShowMe(qint64 layer);
    // Shows the window without waiting for it, for the chain that has arrived; once closed it is
    // discarded as after ShowMe.
    void ShowAlone();
    // Lays the racks out for a chain of n boxes (0-16) from the chain edit buffer.
    void OrganizeChain(int n);
    // Shows up to five existing racks from box first on; hides and parks the others.
    void ManageBoxes(qint64 first);
    // Closes the pages that stay open with the chain and sends the box leave command.
    void CloseMe();
    void ReceiveFX_TM();
    // Fits the rack container, its scroll bar and "Close" to the window's height.
    void Event_Resized();

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buttonClicked(int index);
    void boxArrived(int box);
    // The close check: true when the window may close.
    bool mayClose();
    // The write dialog for the chain; false when nothing was stored.
    bool openWriteDialog();

    FXChainPanel *chainMap_ = nullptr;
    std::array<Button_Class *, 9> butC_ {};
    QLabel *staticText1_ = nullptr;
    LCDClass *lcd_ = nullptr;
    Button_Class *exit_ = nullptr;
    FXBContainer *fxbc_ = nullptr;
    LscrollClass *scroll_ = nullptr;
    QTimer *reqTmr_ = nullptr;
    bool closing_ = false;  // the close check has passed
    bool closed_ = false;
};

// The single instance, made on first use; closing it discards it, so each opening starts afresh.
FXWinWindow &FXWin();
// The instance while it exists, or null.
FXWinWindow *FXWinIfOpen();
