#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <array>

#include "controls/DrawnControlLayout.h"
#include "params/LookPage.h"

// A row of like controls, one cell per index (0 to NumbOfControls, at most 16), cells Cwspace
// pixels apart: the same caption over each, a graphic of the row's kind and a value text. Kinds
// (CntType): 0 drop-down label, 1 LED, 2 caption only, 3 knob (with an FX chain strip above it
// when ifAux > 0), 4 vertical slider, 5 draggable value label, 6 FX chain strip. The row holds
// its values only to show them: a gesture ends in ValueChanged and the host, which owns the
// parameter, answers with SetValue. The row is one look on a page of the canvas, which hands it the
// pointer, the wheel and the keys; the look finds the cell under the pointer (FindIndex).
class ParControlRow : public LookPage, public DrawnControlPlaces
{
    Q_OBJECT
public:
    static constexpr int kCells = 17;

    explicit ParControlRow(QWidget *parent = nullptr);

    qint64 CntType = 3;
    qint64 ParamType = 0;
    QString Caption;
    qint64 Min = 0;
    qint64 Max = 0;
    float Range = 0;
    qint64 NumbOfControls = 0;
    qint64 CWidth = 52;
    qint64 Cwspace = 59;
    qint64 AuxNo = 0;
    qint64 ifAux = 0;
    bool HasBottom = false;
    bool HadTop = false;
    QColor SliderColor { 0x14, 0x14, 0x16 };
    QColor LayParCaptionColor { 0xCB, 0xCB, 0xCB };
    QColor LayParCntColor { 0xE8, 0xE8, 0xE8 };
    QColor LayParLabColor { 0xBB, 0xF3, 0xFD };
    qint64 DownB = 0;
    qint64 CUR = 0;
    bool ClickFX = false;
    qint64 Cur_X = 0;
    qint64 Cur_Y = 0;

    std::array<qint64, kCells> mValue {};
    std::array<qint64, kCells> nValue {};
    std::array<qint64, kCells> BackValue {};
    std::array<QString, kCells> ValueLabel {};
    std::array<qint64, kCells> dBt {};
    // The FX chain each cell's strip names.
    std::array<qint64, kCells> FXVal {};

    // Lays the cell out by kind and forgets every shown text, so each cell's next SetValue
    // builds its text; asks the host for the label background when the row draws no bevel.
    void Initialize();
    void SetMinMax(qint64 min, qint64 max, bool redraw);
    // Shows a value: stored; its text built and its cell repainted unless it is below Min or
    // already shown. Raises nothing.
    void SetValue(qint64 index, qint64 value);
    // A value from outside the gestures: within Min..Max it is reported (ValueChanged).
    void PutValue(qint64 index, qint64 value);
    // Steps a cell within its bounds and reports the new value.
    void Increment(qint64 index, qint64 step);
    // The FX chain a cell's strip names (by its name in the object store).
    void SetFXCaption(qint64 index, qint64 id);
    qint64 FindIndex(qint64 x) const;
    qint64 GetValueK(qint64 index, qint64 x, qint64 y) const;
    qint64 GetValueV(qint64 y) const;
    // The value-label background the row draws itself.
    static QImage DrawBevel(qint64 w, qint64 h);

signals:
    void ValueChanged(qint64 index, qint64 value);
    void ShowMenu();
    void MakeEraser(qint64 width, qint64 height);
    void Click_FX(qint64 index);
    void Pop_Cnt(qint64 index);

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    void HoverLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;
    bool KeyLook(int index, const QByteArray &key) override;

private:
    bool valid(qint64 index) const { return index >= 0 && index <= NumbOfControls && index < kCells; }
    bool percent(qint64 index) const { return valid(index) && dBt[size_t(index)] == 1; }
    void apply(qint64 value);
    bool pressed(qint64 x, qint64 y, bool contextual);
    void drag(qint64 x, qint64 y);
    void release(qint64 x, qint64 y);
    void cell(class QPainter &g, int i);
    void valueLab(QPainter &g, int i);
    void sliderScale(QPainter &g, int i);
    void reDrawCell(qint64 index);
};
