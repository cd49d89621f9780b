#pragma once
#include <QColor>
#include <QImage>

#include "controls/DrawnControlLayout.h"
#include "params/LookPage.h"
#include "templatekit/KitSettings.h"

// A macro control of the template kit: a knob, slider, LED, panel or value box drawn by itself,
// whose value is sent, scaled, to every active target (a layer parameter of the program on the
// current channel). Its settings (caption, range, type, targets) are the KitSettings it is made
// of; the rest is its look and the state of the gesture under way. It is one look on a page of
// its own: a press it does not take (Shift and Alt move it on the kit's canvas, a right-click
// opens the canvas's menu) goes on to the kit's canvas as it came, and so does every wheel turn.
class ParameterKIT : public LookPage, public KitSettings, public DrawnControlPlaces
{
    Q_OBJECT
public:
    explicit ParameterKIT(QWidget *parent = nullptr);

    enum Kind : qint64 { Panel = 0, LED = 1, SliderH = 2, Knob = 3, SliderV = 4, Box = 5 };

    qint64 mValue = 0;
    float Range = 0;
    QString ValueLabel;
    qint64 BackValue = 0;
    qint64 nValue = 0;
    qint64 Domain = 0;
    QColor LayParCaptionColor = Qt::black;
    QColor LayParCntColor = Qt::black;
    QColor LayParLabColor = Qt::black;
    qint64 DownB = 0;
    qint64 sValue = 0;
    qint64 Cur_X = 0, Cur_Y = 0;
    bool InFocus = false;
    bool Moving = false;
    QColor SliderColor = QColor(0x14, 0x14, 0x16);
    // The control's number in its canvas's set; -1 for a control outside it (the held copy).
    qint64 Index = -1;

    qint64 Type() const;

    // Position and size on the canvas as they were typed or read. A widget is never smaller than
    // nothing, so a negative width or height is kept here, shown, saved and read back as it was
    // given, while the widget itself takes no area.
    void SetBounds(const QRect &bounds);
    QRect Bounds() const;

    // Colours, range and layout for the current type.
    void Init();
    // The range and the type's scale; the value kept inside it, nothing sent or redrawn.
    void SetMinMax(qint64 min, qint64 max);
    // Shows a value without sending it.
    void SetValue(qint64 v);
    qint64 Value() const { return mValue; }
    void setValue(qint64 v);
    qint64 ValueQ() const { return mValue; }
    // Sets the value and sends it, inside the range or not.
    void setValueQ(qint64 v);
    // Sends v when it lies within the range.
    void PutValue(qint64 v);
    // Shows v, tells ValueChange and sends every active target its share.
    void ValueChanged(qint64 v);
    // Steps the value within the range, sending it.
    void Increment(qint64 step);
    qint64 GetValueK(qint64 x, qint64 y) const;
    qint64 GetValueH(qint64 p) const;
    qint64 GetValueV(qint64 p) const;
    void reDraw(bool erase);
    void FocusOut();

    // The gesture, as the page hands it on; public so that a test may drive it.
    bool Event_MouseDown(qint64 x, qint64 y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Event_MouseDrag(qint64 x, qint64 y);
    void Event_MouseUp(qint64 x, qint64 y);

    // The drawing (ParameterKIT_Paint.cpp).
    void Repaint(QPainter &g);
    void SetCaption(QPainter &g, const QString &text);
    void ValueLab(QPainter &g, const QString &text);
    void PaintKnob(QPainter &g);
    void PaintSlidH(QPainter &g);
    void PaintSlidV(QPainter &g);
    void PaintLed(QPainter &g);
    void DrawBevel(qint64 w, qint64 h);
    void FocusSet(QPainter &g);

signals:
    void ShowMenu(ParameterKIT *control);
    void Right_Click(ParameterKIT *control);
    void Mouse_UP(qint64 value);
    void Pop_Cnt();
    void ValueChange(qint64 value);
    void MouseIn(ParameterKIT *control);

protected:
    void PaintLook(QPainter &g, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

private:
    QSize size_ = QSize(59, 100);  // the size as given, negative or not
    qint64 min() const;
    qint64 max() const;
    qint64 clamp(qint64 v) const;
    void commit(qint64 v);
    bool onLed(qint64 x, qint64 y) const;
    void repaintNow();
    qint64 captionBytes() const;
};
