#pragma once
#include <array>

#include "controls/EnvelopeGraph.h"

// An ASR envelope (delay, attack, release) drawn as a filled trapezoid whose three break points
// the user drags sideways, one time step per pixel.
class EnvASRClass : public EnvelopeGraph
{
    Q_OBJECT
public:
    explicit EnvASRClass(QWidget *parent = nullptr) : EnvelopeGraph(parent) {}

    std::array<qint64, 15> XY{};
    bool AltCol = false;

    void Initialize(qint64 left, qint64 top, qint64 width, qint64 height) override;
    void SetValueX(qint64 index, qint64 value);
    void SetValueY(qint64 index, qint64 value);
    void Paint_Me(bool refresh) override;

protected:
    bool grabsByHeight() const override { return false; }
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void updateScales();
};
