#pragma once
#include <functional>

#include "CanvasParameter.h"

// The canvas parameter control of the controller and parameter-message sliders, the key trigger
// and the drum pads: a plain value whose text the owner gives at every paint (GetCaption), or the
// decimal value.
class ParameterANY : public CanvasParameter
{
    Q_OBJECT

public:
    explicit ParameterANY(QWidget *parent = nullptr);

    qint64 Channel = 0;
    qint64 CCNumber = 0;
    QString Caption;
    std::function<QString()> GetCaption;

    void Init() override;
    // The flag changes nothing; the owners pass true.
    void SetMinMax(qint64 min, qint64 max, bool) { SetMinMaxBase(min, max); }
    void PutValue(qint64 v) override;
    void Increment(qint64 step) override;
    // Nothing in the editor opens a picker for these controls.
    void PopCnt(qint64, qint64, QWidget *) {}
    QString captionText() const override { return Caption; }

protected:
    bool isLayerControl() const override { return false; }
    QString valueLabelText() override;
    void wheel(qint64 step) override;
    void SetCaption(QPainter &g, const QString &text) override;
    void ValueLab(QPainter &g, const QString &text) override;

private:
    // The value-label background of a slider without bevel.
    QImage plainLabel() const;
};
