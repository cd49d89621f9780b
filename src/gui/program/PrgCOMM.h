#pragma once
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "program/CommonPages.h"
#include "program/Program_Menu_Module.h"

class Button_Class;
class LCDClass;
class LayerSumCon;
class ModEditCont;
class MoonPanelClass;

// "Program Common": the program of the current channel when it is a normal program. The header
// with the program's menus, its name, category and layer count, the section buttons and the layer
// tools; the common section or the program FX section under it; the strip of the program's layers
// filling the rest; the modulation editor covering all of it when asked for. Every activation asks
// the instrument for the common block 50 ms later (Dreq), unless the File menu has just said not
// to (NoDump). It counts as open (WindowOpen) while it is open.
class PrgCOMMWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStripTop = 159;
    static constexpr int kRequestDelay_ms = 50;

    explicit PrgCOMMWindow(QWidget *parent = nullptr);
    ~PrgCOMMWindow() override;

    // The flag the program File menu sets while it is up (Program_Menu_Module::PrgCOMM_NoDump).
    bool &NoDump = Program_Menu_Module::PrgCOMM_NoDump;
    qint64 VisFX = 0, VisCOM = 0, VisMoon = 0;

    MoonPanelClass *MoonC() const { return moonC_; }
    Button_Class *ButC(int index) const;
    Button_Class *ButMod() const { return butMod_; }
    // "Pads": made hidden, and nothing shows it.
    Button_Class *ButDP() const { return butDP_; }
    LCDClass *LCD() const { return lcd_; }
    LayerSumCon *LSUM() const { return lsum_; }
    CMN_FXCon *CMN_FX() const { return cmnFX_; }
    CMN_ComCon *CMN_Com() const { return cmnCom_; }
    QTimer &Dreq() { return dreq_; }
    ModEditCont *ModEdit() const { return modEdit_; }

    void ButC_Click(int index);
    void ButMod_Click();
    void ButDP_Click();
    void HideCom(bool show);
    void HideFX(bool show);
    // Refreshes the common parameters the window shows, in the order of a whole block.
    void DisplayProg(qint64 channel);
    // Refreshes one common parameter and applies the mono and portamento rules.
    void Par_SetValueC(qint64 parameter);
    void Par_SetVisibleC(qint64 parameter, bool visible);
    // The lists of the strip's layers to remove or duplicate, at a screen point.
    void PopRemLayers(qint64 x, qint64 y);
    void PopDuplLayers(qint64 x, qint64 y);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void Event_Open();
    void Event_Activate();
    // While the user drags the window's edge only the layer strip follows it.
    void Event_Resizing();
    // At the end of every resize the strip's scroll bar goes back to the first layer and the
    // modulation editor, while shown, covers the window again.
    void Event_Resized();
    void ModEdit_OnShow();
    void ModEdit_OnHide();
    void Dreq_Action();
    void MoonC_OpenME();
    void commonShown(int channel);
    void commonChanged(int domain, int first, int number);
    void popLayers(const QString &word, qint64 command, qint64 x, qint64 y);
    QPoint popPoint(const QWidget *button) const;
    CommonPageCanvas *sectionOf(qint64 parameter) const;

    MoonPanelClass *moonC_ = nullptr;
    std::array<Button_Class *, 14> butC_ {};
    Button_Class *butMod_ = nullptr;
    Button_Class *butDP_ = nullptr;
    LCDClass *lcd_ = nullptr;
    LayerSumCon *lsum_ = nullptr;
    CMN_FXCon *cmnFX_ = nullptr;
    CMN_ComCon *cmnCom_ = nullptr;
    QTimer dreq_;
    ModEditCont *modEdit_ = nullptr;
    bool covered_ = false;
};

// The single instance, created hidden with all its controls on first use.
PrgCOMMWindow &PrgCOMM();
// The open window, or none.
PrgCOMMWindow *PrgCOMMOpen();
