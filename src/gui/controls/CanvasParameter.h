#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "DrawnControlLayout.h"
#include "params/ValueListBuilders.h"

// What the two canvas parameter controls (ParameterLAY of the layer windows, ParameterANY of the
// slider, key-trigger and drum-pad windows) share: one integer value shown as a text value (0), an
// LED (1), a horizontal slider (2), a knob (3), a vertical slider (4) or a value box (5), with a
// caption and a value label. A control never sends anything: a gesture ends in ValueChanged, the
// owner stores and sends the value and hands it back through SetValue, which shows it. mValue is
// the value held, nValue the value last shown.
class CanvasParameter : public QWidget, public DrawnControlPlaces
{
    Q_OBJECT

public:
    enum Kind : qint64 { kText = 0, kLed = 1, kSliderH = 2, kKnob = 3, kSliderV = 4, kValueBox = 5 };
    static constexpr int kKnobSize = 50;
    static constexpr int kKnobFrames = 65;
    static constexpr int kKnobPitch = 51;

    explicit CanvasParameter(QWidget *parent = nullptr);

    qint64 mValue = 0;
    qint64 Min = 0;
    qint64 Max = 0;
    float Range = 0.0f;
    qint64 nValue = 0;
    qint64 CntType = 0;
    QString ValueLabel;
    QColor SliderColor{0x14, 0x14, 0x16};
    QColor LayParCntColor{0, 0, 0};
    QColor LayParLabColor{0, 0, 0};
    QColor LayParCaptionColor{0, 0, 0};
    qint64 BackValue = 0;
    qint64 DownB = 0;
    qint64 Cur_X = 0;
    qint64 Cur_Y = 0;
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

    // The value-label background: grey gradient rows, dark top and left edge, light bottom and right
    // edge, transparent corners.
    static QImage DrawBevel(qint64 w, qint64 h);
    static QImage drawBevelPicture(qint64 w, qint64 h);  // DrawBevel's drawing, without the keeping
    // The film-strip frame (0-64) a knob shows for a value.
    static qint64 knobFrame(qint64 value, qint64 min, float range);
    // The value offset 0..range a point gives on a knob centred at (c, c).
    static qint64 knobAngleValue(qint64 x, qint64 y, qint64 c, float range);
    // The value offset of a position along a slider track.
    static qint64 sliderSteps(qint64 p, float range);
    // The bundle pictures of the controls: the skin's file, or a drawn one.
    static const QImage &Picture(const QString &name);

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

    void SetMinMaxBase(qint64 min, qint64 max);
    // The value lists' record of the control: its range, value and value text.
    ValueListBuilders::Owner listOwner() const;
    // Shows a value list in the canvas controls' picker at a screen place; a value confirmed there
    // comes back through PutValue while the control still exists.
    void openValueList(bool built, const ValueList &list, const QRect &place, QWidget *window);
    void initCommon();
    // Set-up steps the twins share: the text value's label with its arrow, the LED's place, the
    // knob's range, label and place, the value box's label and place (Align 0 under the caption,
    // 1 right of it).
    void makeTextLabel();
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

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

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

    bool pressed_ = false;
};
