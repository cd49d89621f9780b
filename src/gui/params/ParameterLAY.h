#pragma once
#include <functional>

#include "CanvasParameter.h"

// The canvas parameter control of the layer mixer and the layer-parameter matrix: one layer
// parameter's value (Domain 0, the parameter ParamType), a layer-parameter number (Domain 99, the
// column choosers) or a plain value (any other Domain). Its value texts come from the owner through
// ValueLabel; a release on its value label asks the owner to open the value picker (PopCnt).
class ParameterLAY : public CanvasParameter
{
    Q_OBJECT

public:
    explicit ParameterLAY(QWidget *parent = nullptr);

    // Domain, MixP and HasCaption are the control's record (CanvasParameter).
    qint64 ParamType = 0;
    bool DB_ON = false;
    QString caption;
    // The layer value text (layer, parameter, value) the wheel tests for a name (the mixer's and
    // matrix's text unless the owner sets another); none gives every value a text.
    std::function<QString(qint64, qint64, qint64)> layerLabelX;

    void Init() override;
    void SetMinMax(qint64 min, qint64 max) { SetMinMaxBase(min, max); }
    void PutValue(qint64 v) override;
    void Increment(qint64 step) override;
    // One wheel-like step up (direction > 0) or down (< 0).
    void Increase(qint64 direction);
    qint64 ValueQ() const { return mValue; }
    void setValueQ(qint64 v);
    void SetMenus() {}
    // Opens the value picker beside the control, at the control's place in the owner window (a
    // page of it included); left and top are the owner window's screen place.
    void PopCnt(qint64 left, qint64 top, QWidget *window);
    // The same, the owner window's place being where its contents stand on the screen (below its
    // menu bar where it has one).
    void PopCnt(QWidget &window);
    QString captionText() const override { return caption; }

protected:
    bool isLayerControl() const override { return true; }
    QString valueLabelText() override { return ValueLabel; }
    void wheel(qint64 step) override;
    void SetCaption(QPainter &g, const QString &text) override;
    void ValueLab(QPainter &g, const QString &text) override;

private:
    // The next layer-parameter number in the step's direction that has a name.
    void searchParameter(qint64 step);
    // The next value in the step's direction that has a text.
    void searchValue(qint64 step);
};
