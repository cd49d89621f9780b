#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <functional>

#include "controls/DrawnControlLayout.h"
#include "params/LookPage.h"

// The number selector: a sunken value field reading "Layer n" or "Zone n" with a small arrow.
// A click on the field pops up the current program's layers or the current setup's zones, the
// wheel steps the value; either is reported through ValueChanged, and the host sets the range
// and value back once it has switched. The class also lays out five further kinds (LED, slider,
// knob, vertical slider, value label) but paints only the value field kind (0). One look on a
// page of the canvas, which hands it the pointer and the wheel.
class JustCont : public LookPage, public DrawnControlLayout
{
    Q_OBJECT
public:
    explicit JustCont(QWidget *parent = nullptr) : LookPage(parent) { }

    QString Caption;
    QString ValueLabel;
    qint64 ValueLabIndex = 0;
    qint64 ParamType = 0;
    QColor LayParCaptionColor, LayParCntColor, LayParLabColor;
    qint64 sValue = 0;
    qint64 CommandType = 0;  // 0 a plain number, 1 a layer, 2 a zone
    QColor SliderColor = QColor(0x14, 0x14, 0x16);
    // Index in a control array; −1 for a control placed on its own.
    qint64 ControlIndex = -1;
    // A frame round the field while the selector has the keyboard focus.
    bool FocusRing = false;
    // Asked before the list pops up; true keeps the built-in list closed.
    std::function<bool()> ShowMenu;

    qint64 Value() const { return mValue; }
    void setValue(qint64 v);
    qint64 ValueQ() const { return mValue; }
    void setValueQ(qint64 v);

    void SetMinMax(qint64 min, qint64 max);
    void SetValue(qint64 value);
    void Increment(qint64 step);
    void PutValue(qint64 value);
    void SetCaption(QPainter &g, const QString &text);
    void ValueLab(QPainter &g, const QString &text);
    void DrawBevel(qint64 width, qint64 height);
    qint64 GetValueV(qint64 y) const;
    void Init();
    void SetMenus(qint64 dx, qint64 dy);
    void reDraw(bool erase);

signals:
    void ValueChanged(qint64 value);
    void Right_Click();
    void Mouse_UP(qint64 value);
    void Pop_Cnt();

protected:
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void ReleaseLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

private:
    void Repaint(QPainter &g);
    QString valueText(qint64 value) const;
    QPoint pressGlobal_;
    bool opened_ = false;
};
