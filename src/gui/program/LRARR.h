#pragma once
#include <QWidget>

#include <array>
#include <vector>

#include "program/LayerMixerRules.h"
#include "program/Layer_Module.h"

class Button_Class;
class LEDClass;
class LayMixCell;
class QLabel;
class QStackedWidget;

// The layer-parameter matrix: the layers of the current channel's program in rows, row n for
// layer n, on two pages: the key-map page (mute, solo, key map 1, stereo, key map 2 of each layer)
// and the controls page (one chosen layer parameter for every layer, with its chooser). Opened from
// the layer overview; while open it is the core's matrix view.
class LRARRWindow : public QWidget, public Layer_Module::LayerMatrixView
{
    Q_OBJECT
public:
    static constexpr int kRows = 32;
    static constexpr int kKeyMapsPage = 0;
    static constexpr int kControlsPage = 1;

    explicit LRARRWindow(QWidget *parent = nullptr);
    ~LRARRWindow() override;

    qint64 PARANO = 0;
    qint64 Spacer_Q = 0;
    qint64 Spacer_K = 0;
    qint64 CCount = 0;
    LayerMixerRules::ColumnLook Look {};  // CTM, HB, LW of the value column
    qint64 ActCnt = 0;  // the control the pointer entered last (key map 2: left), for the keys
    qint64 MostTop = 0;

    // The controls; nothing for an index without a member.
    QStackedWidget *PageP() const { return pages_; }
    LayMixCell *ParV(int row) const;
    LayMixCell *ParS(int row) const;
    LayMixCell *ParK1(int row) const;
    LayMixCell *ParK2(int row) const;
    LayMixCell *LabP() const { return chooser_; }
    LEDClass *MuteL(int row) const;
    LEDClass *SoloL(int row) const;
    QLabel *ST() const { return st_; }
    Button_Class *ButC(int index) const;

    // Shows rows 0 to count, the layers' solo and mute lights and parameter `param` in the value
    // column, and the window.
    void ShowMe(qint64 count, qint64 param);
    // The value column's parameter and its look.
    void SetParLayControl(qint64 param);
    // Row `layer` of the value column for parameter `param` of that layer of the channel's program.
    void PrepareMix(qint64 channel, int layer, qint64 param);
    // Makes `param` the value column's parameter and prepares every row.
    void SetParamet(qint64 param);
    // A control's range and value for `param` of `layer` of the current channel's program.
    void SetValues(LayMixCell *control, int layer, qint64 param);
    // Stacks the key-map rows `pitch` apart from the first row on: the page neither scrolls nor grows.
    void KeyMapTops(qint64 top, qint64 pitch);

    // The handlers.
    void ButC_Click(int index);
    void ParV_ValueChanged(int row, qint64 value);
    void ParV_ShowMenu(int row);
    void LabP_ShowMenu();
    void LabP_ValueChanged(qint64 value);
    void ParK_ShowMenu(int row, qint64 slot);
    // The keys: the arrows step the control ActCnt names, Enter opens its chooser, Escape closes.
    bool Event_KeyDown(const QByteArray &key);

    // The core's view of the rows.
    void SetValue(int layer, Control control, qint64 value) override;
    void SetKeyMap2Visible(int layer, bool visible) override;
    void SetSoloLight(int layer, qint64 state) override;

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Row
    {
        LayMixCell *value = nullptr;
        LEDClass *mute = nullptr;
        LEDClass *solo = nullptr;
        LayMixCell *stereo = nullptr;
        LayMixCell *keyMap1 = nullptr;
        LayMixCell *keyMap2 = nullptr;
    };

    void buildForm();
    void buildRow(int n);
    void orderTabs();
    void loadKeyMaps(int layer);
    void applyColumn(qint64 param);
    // Shows what the layer keeps for the row's parameter (after an edit the road may have refused).
    void showStored(int row);
    LayMixCell *target() const;

    std::array<Button_Class *, 2> buttons_ {};
    QStackedWidget *pages_ = nullptr;
    LayMixCell *chooser_ = nullptr;
    QLabel *st_ = nullptr;
    std::vector<Row> rows_;
    bool closed_ = false;
};

// The layer-parameter matrix, created on first use.
LRARRWindow &LRARR();
// Whether the matrix is open, without making one.
bool LRARRExists();
