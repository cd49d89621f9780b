#pragma once
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>

#include "program/LayerWindowView.h"
#include "program/OrganWindowRules.h"
#include "program/Program_Menu_Module.h"

class Button_Class;
class CMN_FXCon;
class CaptionCanvas;
class EnvASRClass;
class FunWinCon;
class LCDClass;
class LayerPageCanvas;
class MoonPanelClass;
class OrganPanel;

// "Qrn Edit": the organ program of the current channel, in place of the program-common window
// whenever the channel holds an organ program. The header with the program's menus, name and
// tabs; the tone-wheel panel and the panel slot beside it (EQ, pitch and amp, functions or
// miscellaneous); the program's FX sends; the drawbars; and on a screen 1400 wide the LFO 1,
// LFO 2 and ASR column (on a narrower one the "LFO and ASR" tab swaps those pages with the
// drawbars). Every activation asks for the program common unless the File menu has just said
// not to (NoDump); a drawbar moved on the instrument is redrawn 10 ms later (TimCC).
// It counts as open (WindowOpen) while the window exists.
class QrnWinWindow : public QWidget, public OrganWindowView
{
    Q_OBJECT
public:
    using Panel = OrganWindowRules::Panel;
    static constexpr int kRedrawDelay_ms = 10;

    explicit QrnWinWindow(QWidget *parent = nullptr);
    ~QrnWinWindow() override;

    bool DrawOn = false;
    // The flag the organ File menu sets while it is up (Program_Menu_Module::QrnWin_NoDump).
    bool &NoDump = Program_Menu_Module::QrnWin_NoDump;
    std::array<bool, 101> Dirty {};

    MoonPanelClass *MoonC1() const { return moonC1_; }
    Button_Class *ButCT(int index) const;
    Button_Class *ButF(int index) const;
    Button_Class *ButSG(int index) const { return index == 2 ? butSG_ : nullptr; }
    LCDClass *LCD() const { return lcd_; }
    LayerPageCanvas *LRC_ASRP() const { return asrp_; }
    LayerPageCanvas *LRC_LFO1() const { return lfo1_; }
    LayerPageCanvas *LRC_LFO2() const { return lfo2_; }
    EnvASRClass *EnvASR(int index) const;
    CaptionCanvas *ASRCap(int index) const;
    CaptionCanvas *GLASR() const { return glASR_; }
    CaptionCanvas *GLLFO() const { return glLFO_; }
    FunWinCon *LRC_Fun() const { return fun_; }
    OrganPanel *Page(Panel panel) const;
    CMN_FXCon *CMN_FX() const { return cmnFX_; }
    QTimer &TimCC() { return timCC_; }

    // The tabs and the command buttons.
    void ButCT_Click(int index) { ButCTAction(index, true); }
    void ButCTAction(qint64 index, bool show);
    void ButF_Click(int index);
    void ButSG_Click(int index) { Q_UNUSED(index) }
    void HideEQ(bool show);
    void HideMod(bool show);
    void HideFun(bool show);
    void HideLay(bool show);
    void HideDraw(bool drawbars);

    // The whole refreshes: the organ panel's values again; the layer's values again (refreshing)
    // or, after the panels took them, what the panels do not show; what the panels do not show of
    // the common values.
    void DisplayKB();
    void DisplayLayer(bool refreshing);
    void DisplayCOM();
    void TimCC_Action();
    void LCD_Click(qint64 line);
    void EnvASR_ValueChangedX(int graph, qint64 point, qint64 value);

    // What the window shows besides the panels of a value the panels took themselves: the drawbars
    // of the "LIVE" mode, an ASR graph point, the function sliders.
    void Par_SetValueK(qint64 parameter);
    void Par_SetValueC(qint64 parameter) override;
    void Par_SetValueL(qint64 parameter) override;
    void Par_SetVisibleK(qint64 parameter, bool visible);
    void ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb) override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void buildHeader();
    void buildColumn();
    void Event_Open();
    void Event_Activate();
    void commonShown(int channel);
    void organShown(int channel);
    // One value again on the panel or page that shows it, then what the window shows besides.
    void refreshK(qint64 parameter);
    void refreshL(qint64 parameter);
    void valueChanged(int domain, int channel, int layer, int number);
    void drawbarMoved(int parameter);
    void park(QWidget *page, Panel id);
    void showInSlot(QWidget *page);
    void setGraphPoint(int graph, int point, qint64 value);

    MoonPanelClass *moonC1_ = nullptr;
    std::map<int, Button_Class *> butCT_, butF_;
    Button_Class *butSG_ = nullptr;
    LCDClass *lcd_ = nullptr;
    LayerPageCanvas *asrp_ = nullptr, *lfo1_ = nullptr, *lfo2_ = nullptr;
    std::array<EnvASRClass *, 2> envASR_ {};
    std::array<CaptionCanvas *, 2> asrCap_ {};
    CaptionCanvas *glASR_ = nullptr, *glLFO_ = nullptr;
    FunWinCon *fun_ = nullptr;
    OrganPanel *toneWh_ = nullptr, *modWin_ = nullptr, *eq_ = nullptr, *drawBar_ = nullptr, *misc_ = nullptr;
    CMN_FXCon *cmnFX_ = nullptr;
    QTimer timCC_;
};

// The single instance, created hidden with all its controls on first use.
QrnWinWindow &QrnWin();
// The window while it exists, or none.
QrnWinWindow *QrnWinOpen();
