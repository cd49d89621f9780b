#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include "controls/CanvasParameterArt.h"
#include "controls/DrawnControlLayout.h"
#include "params/LookPage.h"
#include "params/ValueListBuilders.h"

// What the two canvas parameter controls (ParameterLAY of the layer windows, ParameterANY of the
// slider, key-trigger and drum-pad windows) share: one integer value shown as a text value (0), an
// LED (1), a horizontal slider (2), a knob (3), a vertical slider (4) or a value box (5), with a
// caption and a value label. A control never sends anything: a gesture ends in ValueChanged, the
// owner stores and sends the value and hands it back through SetValue, which shows it. mValue is
// the value held, nValue the value last shown.
//
// It holds values per key or per cell and no definition row: it is one look on a page of its own
// (LookPage), so the page canvas paints it and hands it the pointer and the wheel, and its value,
// range and layout are the drawn control's record (DrawnControlLayout). The owners place it as a
// widget. It never takes the page's focus for keys or speech, and what it does not take (a press
// that starts no drag, the wheel, keys, moves without a button) goes on to the widget under it.
class CanvasParameter : public LookPage, public DrawnControlLayout, public CanvasParameterArt
{
    Q_OBJECT

public:
    enum Kind : qint64 { kText = 0, kLed = 1, kSliderH = 2, kKnob = 3, kSliderV = 4, kValueBox = 5 };

    explicit CanvasParameter(QWidget *parent = nullptr);

    // What the value lists name the values by (ValueListBuilders::Owner).
    qint64 Domain = 0;
    qint64 MixP = 0;
    QString ValueLabel;
    QColor SliderColor{0x14, 0x14, 0x16};
    QColor LayParCntColor{0, 0, 0};
    QColor LayParLabColor{0, 0, 0};
    QColor LayParCaptionColor{0, 0, 0};
    qint64 Index = -1;   // the control's index in its owner's set of like controls

    qint64 Value() const { return mValue; }
    void setValue(qint64 v);

    virtual void Init() = 0;
    virtual void PutValue(qint64 v) = 0;
    virtual void Increment(qint64 step) = 0;
    // Shows a value the owner accepted; a value below Min or equal to the one shown repaints nothing.
    void SetValue(qint64 v);
    void reDraw(bool erase);
    // The caption text.
    virtual QString captionText() const = 0;

signals:
    void ValueChanged(qint64 value);
    void ShowMenu();
    void Right_Click();
    void Mouse_UP(qint64 value);
    void Pop_Cnt();

protected:
    // Differences of the twins.
    virtual bool isLayerControl() const = 0;
    virtual QString valueLabelText() = 0;
    // The owner shows a value it accepted: a control whose owner names its values takes the text
    // here, so a value moved without the owner keeps the text the owner gave.
    virtual void valueShown() { }

    void SetMinMaxBase(qint64 min, qint64 max);
    // The value lists' record of the control: its range, value and value text, its Domain, MixP
    // and Param.
    ValueListBuilders::Owner listOwner() const;
    // Shows a value list in the canvas controls' picker at a screen place; a value confirmed there
    // comes back through PutValue while the control still exists.
    void openValueList(bool built, const ValueList &list, const QRect &place, QWidget *window);
    void initCommon();
    // Set-up steps the twins share: the text value's label with its arrow, the LED's place, the
    // knob's range, label and place, the value box's label and place (Align 0 under the caption,
    // 1 right of it).
    void makeTextLabel();
    // The value label's bevel picture of that size.
    virtual QImage bevel(qint64 w, qint64 h) const { return DrawBevel(w, h); }
    void placeLed();
    void placeKnob();
    void placeValueBox();
    // Value-label steps the twins share: a text value right of its caption, knob and value box.
    void rightTextLabel(QPainter &g, const QString &text, bool bold);
    void knobLabel(QPainter &g, const QString &text);
    void boxLabel(QPainter &g, const QString &text);
    // Takes a step that stays in range and changes the value held; false, and nothing changed,
    // for any other.
    bool stepValue(qint64 step);
    // Opens the value list `make` builds for kind `param` at a screen place; an LED has none.
    using ListMaker
        = bool (*)(ValueList &, const ValueListBuilders::Owner &, qint64, const ValueListBuilders::Context &);
    void popValueList(ListMaker make, const ValueListBuilders::Owner &owner, qint64 param, const QRect &place,
        QWidget *window);
    qint64 centredText(const QString &text) const;
    qint64 GetValueK(qint64 x, qint64 y) const;
    qint64 GetValueH(qint64 p) const;
    qint64 GetValueV(qint64 p) const;
    QSize ledSize() const;

    // --- the look's hooks; a hover does nothing and no key is taken (LookPage's defaults)
    void PaintLook(QPainter &g, int) override { Repaint(g); }
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

    virtual bool press(qint64 x, qint64 y);
    void drag(qint64 x, qint64 y);
    void release(qint64 x, qint64 y);
    virtual void wheel(qint64 step) = 0;
    virtual void textValueClicked() { emit ShowMenu(); }

    void Repaint(QPainter &g);
    void PaintLed(QPainter &g);
    void PaintKnob(QPainter &g);
    void PaintSlidV(QPainter &g);
    void PaintSlidH(QPainter &g);
    virtual void SetCaption(QPainter &g, const QString &text) = 0;
    virtual void ValueLab(QPainter &g, const QString &text) = 0;
    void drawValueText(QPainter &g, qint64 x, qint64 y, const QString &text, const QColor &colour, qint64 size,
                       bool bold = false);
};
