#pragma once
#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "params/ColStrClass.h"
#include "program/LayerMixerRules.h"
#include "program/Layer_Module.h"

class Button_Class;
class LEDClass;
class LayerIntClass;
class LayMixCell;
class ParameterLAY;
class QScrollBar;
class VyxProgClass;

// The layer mixer window: the layers of the current channel's program in rows, one per layer,
// each with mute and solo, the stereo switch, the two key maps and five value columns whose layer
// parameters the user picks in the column headers; the picked column sets can be kept as
// favourites. Row r always belongs to layer r; scrolling only moves the rows. While open it is
// the core's layer mixer view.
class LayMixWindow : public QWidget, public Layer_Module::LayerMixerView
{
    Q_OBJECT
public:
    static constexpr int kRows = LayerMixerRules::kRows;
    static constexpr int kColumns = LayerMixerRules::kColumns;
    static constexpr int kReceiveButton = 0;
    static constexpr int kWriteButton = 2;
    static constexpr int kFavouritesButton = 3;

    explicit LayMixWindow(QWidget *parent = nullptr);
    ~LayMixWindow() override;

    std::unique_ptr<ColStrClass> LFav;
    bool ReadWriteLayF_ON = false;
    qint64 LastRow = 0;  // the program's last layer the rows show
    qint64 Spacer_Q = 90;
    qint64 MostTop = 0;
    qint64 ActCnt = 0;  // the control the pointer entered last, for the keys
    std::array<LayerMixerRules::ColumnLook, kColumns> Look {};  // CTM, HB, LW by column
    QImage GX;

    // The controls; nothing for an index without a member (ButC 1 and 4).
    Button_Class *ButC(int index) const;
    LayMixCell *LabP(int column) const;
    LEDClass *MuteL(int row) const;
    LEDClass *SoloL(int row) const;
    LayMixCell *ParS(int row) const;
    LayMixCell *ParK1(int row) const;
    LayMixCell *ParK2(int row) const;
    LayMixCell *ParL(int column, int row) const;
    QScrollBar *ScrollB() const { return scroll_; }

    // Shows rows 1 to last and hides the rows after it; row 0 stays as it is.
    void ShowMe(qint64 last);

    // The buttons: 0 receives the program again, 2 writes it, 3 opens the favourites menu.
    void ButC_Click(int index);
    // Makes a favourite entry the five columns, each set up in turn; an empty or malformed entry
    // does nothing.
    void ApplyARR(const QString &entry);
    // Asks the instrument for the current channel's program behind the small receive window.
    void ReceiveData();
    // Docks the scroll bar at the right edge over the window's height.
    void ResizeMe();
    // Column `column` shows layer parameter `param`: its look, its 32 cells, its header.
    void SetUpColumn(int column, qint64 param);
    void SetParLayControl(int column, qint64 param);
    void PrepareMix(qint64 channel, int row, qint64 param, int column);
    // After an edit of `param` in a column, the row's cells in the other columns that depend on it.
    void UpdateOther(int column, int row, qint64 param);
    // Loads one cell from the current channel's edit buffer by the kind of its layer parameter:
    // its value, its range, or nothing.
    void SetValues(ParameterLAY &cell, int layer, qint64 param);
    // The value chooser of a cell's value box, at a screen place.
    void Showpopup(qint64 param, int row, qint64 x, qint64 y, qint64 value);
    // Where the rows' pictures are painted (the layer label's baseline lies 16 lower): from the
    // top row down to the program's last layer or the window's bottom edge.
    QList<int> RowPictureTops() const;
    // The keys: the arrows step the active control, Enter opens its chooser; true when taken.
    bool Event_KeyDown(const QByteArray &key);

    // The current channel's program edit buffer, if there is one.
    static const VyxProgClass *CurrentProgram();

    // The core's view of the rows.
    void SetValue(int layer, Control control, qint64 value) override;
    void SetKeyMap2Visible(int layer, bool visible) override;
    void SetSoloLight(int layer, qint64 state) override;

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Row
    {
        LEDClass *mute = nullptr;
        LEDClass *solo = nullptr;
        LayMixCell *stereo = nullptr;
        LayMixCell *keyMap1 = nullptr;
        LayMixCell *keyMap2 = nullptr;
        std::array<LayMixCell *, kColumns> cells {};
    };

    // Where the form stands: the area below the menu bar.
    QWidget &area() const;
    void buildForm();
    void buildRow(int r);
    void orderFocus();
    void buildRowPicture();
    void placeRow(int r, qint64 knobTop);
    void loadRow(int r);
    void refreshLeds();
    // The cells of the row's other columns after a change of `changed` in `column`.
    void applyToOthers(int column, int row, const LayerIntClass &layer, qint64 changed);
    void putLayerValue(int row, qint64 param, qint64 value);
    qint64 storedValue(int row, qint64 param) const;

    void LabP_ShowMenu(int column);
    void ParK_ShowMenu(int row, qint64 slot);
    void ParV_ValueChanged(int column, int row, qint64 value);
    void ParV_ShowMenu(int column, int row);
    void ScrollB_ValueChanged(int value);

    std::array<Button_Class *, 4> buttons_ {};
    std::array<LayMixCell *, kColumns> headers_ {};
    std::vector<Row> rows_;
    QScrollBar *scroll_ = nullptr;
    bool received_ = false;
    bool closed_ = false;
};

// The layer mixer window, created on first use.
LayMixWindow &LayMix();
