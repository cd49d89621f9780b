#pragma once
#include <QList>
#include <QWidget>
#include <array>
#include <functional>

#include "app/Declaration_Module.h"
#include "program/LayerPageSets.h"
#include "program/LayerPages.h"
#include "program/LayerRouting.h"
#include "program/LayerWindowView.h"

class ContentScroll;
class AlgClass;
class Button_Class;
class EnvASRClass;
class EnvAmpClass;
class EnvClass;
class FunWinCon;
class JustCont;
class KeyZoneClass;
class LCDClass;
class LEDClass;
class LRC_LevelCon;
class ModAlgCon;
class SMSlidVClass;
class VyxProgClass;

// The layer window: one layer of the current channel's program on its drawn pages (bar, KEYMAP,
// LAYER, OUTPUT, ALGORITHM, the three envelopes, ASR, LFO 1 and 2, ENVELOPE CONTROLS, LAYER FX,
// FUNCTIONS, DSP and level), with the envelope and ASR graphs and the linked envelope sliders.
// Wide screens (1400 and more) get three columns 1428 wide; narrower ones 952 wide, two columns
// and a view toggle. Every activation asks the instrument for the layer and its algorithm, unless
// told not to (NoDump). The pages take every value themselves, from Notify; the window adds what
// the pages do not show: for a received layer the graphs, the key range and the controls the
// switches show or hide (DisplayLayer), for a changed value its graph point and the pages that show
// it under another number (Par_SetValueL). It counts as open (WindowOpen) while it is open.
class LAYRWindow : public QWidget, public LayerWindowView
{
    Q_OBJECT
public:
    using Page = LayerRouting::Page;

    explicit LAYRWindow(QWidget *parent = nullptr);
    ~LAYRWindow() override;

    bool HiRes = true;
    // The flag the layer file load sets while its open dialog is up (Declaration_Module::LAYR_NoDump).
    bool &NoDump = Declaration_Module::LAYR_NoDump;
    qint64 PIndex = 0, Cur_Cnt = 0;
    bool Togg() const { return sets_.togg; }
    bool Hide_Mod() const { return sets_.hideMod; }
    const LayerPageSets::State &PageSets() const { return sets_; }

    // The pages and controls, by the names the editor knows them under.
    ParamPageCanvas *LayerPage(LayerPageId id) const { return pages_[size_t(id)]; }
    QWidget *PageWidget(Page page) const;
    FunWinCon *LRC_Fun() const { return fun_; }
    ModAlgCon *LRC_MODALG() const { return modAlg_; }
    LRC_LevelCon *LRC_Level() const { return level_; }
    Button_Class *ButCT(int index) const;
    Button_Class *ButL(int index) const;
    Button_Class *ButSync() const { return butSync_; }
    KeyZoneClass *KeyZone() const { return keyZone_; }
    QWidget *ButK() const { return butK_; }
    LEDClass *MuteL() const { return muteL_; }
    LEDClass *SoloL() const { return soloL_; }
    JustCont *SwLayer() const { return swLayer_; }
    LCDClass *LCD() const { return lcd_; }
    AlgClass *AlgC() const { return algC_; }
    EnvAmpClass *EnvA(int index) const { return index == 0 ? envA_ : nullptr; }
    EnvClass *Env(int index) const;
    EnvASRClass *EnvASR(int index) const;
    SMSlidVClass *EnvSlid(int index) const;
    SMSlidVClass *EnvSlidV(int index) const;
    QWidget *ASRCap(int index) const;
    QWidget *GLASR() const { return glASR_; }
    QWidget *GLLFO() const { return glLFO_; }

    // The handlers of the bar, the diagram, the graphs and the sliders.
    void ButCT_Click(int index);
    void ButL_Click(int index);
    void KeyZone_ValueChangedL(qint64 row);
    void KeyZone_ValueChangedR(qint64 row);
    void ButK_Released();
    void MuteL_Click(qint64 state);
    void SoloL_Click(qint64 state);
    void SwLayer_ValueChanged(qint64 layer);
    void ButSync_Click();
    void LCD_Click(qint64 line);
    void AlgC_ShowMenu(int x, int block);
    void EnvA_ValueChangedX(qint64 point, qint64 time);
    void EnvA_ValueChangedY(qint64 point, qint64 level);
    void Env_ValueChangedX(int index, qint64 point, qint64 time);
    void Env_ValueChangedY(int index, qint64 point, qint64 level);
    void EnvASR_ValueChangedX(int index, qint64 point, qint64 time);
    void EnvSlid_SetGroups(int index);
    void EnvSlidV_SetGroups(int index);
    void EnvSlid_GroupChanged(int index, const QList<qint64> &values);
    void EnvSlidV_GroupChanged(int index, const QList<qint64> &values);

    // Refills every control from the current channel's and layer's values.
    void DisplayLayer();
    void RenameMe();
    // Retitles the window and resets the selector, the lights and the SYNC colour for the current
    // layer (what activation and a change of layer do before they ask the instrument).
    void ShowCurrentLayer();
    // The diagram shows the current layer's algorithm as the channel's edit buffer holds it.
    void ShowBufferedAlgorithm();
    // The window shows the current layer as the channel's edit buffer holds it: its name and
    // everything DisplayLayer fills. False when the buffer holds no such layer (an organ
    // program, a buffer without layers), which leaves the window as it was.
    bool ShowBufferedLayer();

    // The page sets.
    void HideLay(bool show);
    void HideEnv(bool show);
    void HideFun(bool show);
    void HideFXL(bool show);
    void HideMod(bool show);
    void ToggleP();

    // The window's side of the layer handlers.
    void Par_SetValueL(qint64 parameter) override;
    void Par_SetVisibleL(qint64 parameter, bool visible) override;
    void Par_SetValueC(qint64 parameter) override;
    void ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb) override;
    void SetEnvelopePoint(int graph, int point, bool level, qint64 value) override;

    // The window that learns a key range from played notes, installed by its module: it is given
    // the channel, the layer and the range shown. Without it the learn button opens nothing.
    static inline std::function<void(qint64 channel, qint64 layer, qint64 left, qint64 right)> LearnKeyRange;
    // The layer-sync menu at a screen point (tests stand in for the user).
    static inline std::function<void(qint64 x, qint64 y)> PopSync;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitScroll();
    void build();
    void buildBar();
    void buildGraphs();
    void Event_Open();
    void Event_Activate();
    void applySets();
    void layerShown(int channel, int layer);
    // The layer's name and DisplayLayer for a layer the buffer holds; false for an organ program
    // or a layer outside it.
    bool showLayerOf(const VyxProgClass &buffer, int layer);
    void commonChanged(int domain, int first, int number);
    void refresh(qint64 parameter);
    void redraw(const LayerRouting::Redraw &r, int domain);
    // What follows a changed value on the page of a redraw besides the page itself.
    void followPage(const LayerRouting::Redraw &r, int domain);
    void moveGraphPoint(LayerRouting::Graph graph, int point, bool level, qint64 value);
    void writeLayer(int parameter, qint64 value);
    void writeCommon(int parameter, qint64 value);
    qint64 layerValue(int parameter) const;
    QPoint popPoint(const QWidget *button) const;
    QWidget *graph(LayerRouting::Graph graph) const;

    ContentScroll *scroll_ = nullptr;  // the contents at full size, scrolled in a smaller window
    QWidget *content_ = nullptr;
    LayerPageSets::State sets_;
    std::array<ParamPageCanvas *, 13> pages_ {};
    FunWinCon *fun_ = nullptr;
    ModAlgCon *modAlg_ = nullptr;
    LRC_LevelCon *level_ = nullptr;
    std::array<Button_Class *, 7> butCT_ {};
    std::array<Button_Class *, 4> butL_ {};
    Button_Class *butSync_ = nullptr;
    KeyZoneClass *keyZone_ = nullptr;
    QWidget *butK_ = nullptr;
    LEDClass *muteL_ = nullptr, *soloL_ = nullptr;
    JustCont *swLayer_ = nullptr;
    LCDClass *lcd_ = nullptr;
    AlgClass *algC_ = nullptr;
    EnvAmpClass *envA_ = nullptr;
    std::array<EnvClass *, 2> env_ {};
    std::array<EnvASRClass *, 2> envASR_ {};
    std::array<SMSlidVClass *, 3> envSlid_ {}, envSlidV_ {};
    std::array<QWidget *, 2> asrCap_ {};
    QWidget *glASR_ = nullptr, *glLFO_ = nullptr;
};

// The single instance, created hidden with all its pages on first use.
LAYRWindow &LAYR();
// The open window, or none.
LAYRWindow *LAYROpen();
