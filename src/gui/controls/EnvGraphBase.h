#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

// A seven-segment envelope drawn as a filled curve over a grid, whose break points the user
// drags: right raises a point's time, up raises its level, one step per pixel of pointer travel.
// The graph keeps a back-buffer picture (SLF) that Paint_Me draws; a paint only draws the bevel
// and that picture. The amplitude graph and the general graph differ only in their variant.
class EnvGraphBase : public QWidget
{
    Q_OBJECT
public:
    std::array<bool, 11> Box{};
    qint64 CurrentX = 0, CurrentY = 0;
    bool Down = false;
    qint64 DownIndex = 0;
    bool DragOn = false;
    qint64 DValX = 0, DvalY = 0;
    qint64 EHeight = 0, Eleft = 0, ETop = 0, EWidth = 0;
    qint64 MaxX = 0, MaxY = 0, MinY = 0;
    qint64 NumberOfLines = 0;
    float ScaleY = 0;
    std::array<bool, 13> SkipY{};
    QImage SLF;
    qint64 TypeX = 0;
    std::array<qint64, 13> ValueX{}, ValueY{}, XX{}, YY{};
    qint64 xxx = 0, yyy = 0, mMinY = 0;
    float ScaleX = 0;
    std::array<qint64, 23> XY{};
    QColor EnvColor_F, EnvColor_D, EnvColor_B, EnvColor_G, EnvColor_DA, EnvColor_FA, EnvColor_GA;

    void Initialize(qint64 left, qint64 top, qint64 width, qint64 height);
    void SetValueX(qint64 index, qint64 value);
    void SetValueY(qint64 index, qint64 value);
    void Paint_Me(bool redraw);
    void reDraw(bool erase);

    // The text of the held point: time, " , ", level.
    QString HeldLabel() const;

signals:
    void ValueChangedX(qint64 index, qint64 value);
    void ValueChangedY(qint64 index, qint64 value);

protected:
    struct Variant
    {
        qint64 startLevel;   // level of point 0
        qint64 shownOffset;  // subtracted from a level before it is shown
    };
    EnvGraphBase(Variant variant, QWidget *parent);
    virtual QColor fillColour() const { return EnvColor_F; }

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The scales follow the picture's size and the host's limits whenever they are used.
    void updateScales();
    void placeX();
    void placeY();
    Variant variant_;
    bool opened_ = false;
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
