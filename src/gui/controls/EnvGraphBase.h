#pragma once
#include <array>

#include "controls/EnvelopeGraph.h"

// A seven-segment envelope drawn as a filled curve over a grid, whose break points the user
// drags: right raises a point's time, up raises its level, one step per pixel of pointer travel.
// The amplitude graph and the general graph differ only in their variant.
class EnvGraphBase : public EnvelopeGraph
{
    Q_OBJECT
public:
    std::array<qint64, 23> XY{};

    void Initialize(qint64 left, qint64 top, qint64 width, qint64 height) override;
    void SetValueX(qint64 index, qint64 value);
    void SetValueY(qint64 index, qint64 value);
    void Paint_Me(bool redraw) override;

    // The text of the held point: time, " , ", level.
    QString HeldLabel() const;

protected:
    struct Variant
    {
        qint64 startLevel;   // level of point 0
        qint64 shownOffset;  // subtracted from a level before it is shown
    };
    EnvGraphBase(Variant variant, QWidget *parent);
    virtual QColor fillColour() const { return EnvColor_F; }

    bool grabsByHeight() const override { return true; }
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The scales follow the picture's size and the host's limits whenever they are used.
    void updateScales();
    void placeX();
    void placeY();
    Variant variant_;
};

// The amplitude envelope: levels 0 to 100 per cent, starting at the bottom.
class EnvAmpClass : public EnvGraphBase
{
    Q_OBJECT
public:
    explicit EnvAmpClass(QWidget *parent = nullptr) : EnvGraphBase({0, 0}, parent) {}
};

// The general envelope: levels −100 to +100 per cent held as 0 to 200, starting at mid-height;
// AltCol fills the area under the curve in the alternative colour.
class EnvClass : public EnvGraphBase
{
    Q_OBJECT
public:
    explicit EnvClass(QWidget *parent = nullptr) : EnvGraphBase({100, 100}, parent) {}
    bool AltCol = false;

protected:
    QColor fillColour() const override { return AltCol ? EnvColor_FA : EnvColor_F; }
};
