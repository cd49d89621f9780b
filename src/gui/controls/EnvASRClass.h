#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

// An ASR envelope (delay, attack, release) drawn as a filled trapezoid whose three break points
// the user drags sideways, one time step per pixel. Paint_Me draws the back buffer SLF; a paint
// draws the bevel and that picture.
class EnvASRClass : public QWidget
{
    Q_OBJECT
public:
    explicit EnvASRClass(QWidget *parent = nullptr);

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
    std::array<qint64, 15> XY{};
    bool AltCol = false;
    QColor EnvColor_D, EnvColor_F, EnvColor_B, EnvColor_DA, EnvColor_FA, EnvColor_G, EnvColor_GA;

    void Initialize(qint64 left, qint64 top, qint64 width, qint64 height);
    void SetValueX(qint64 index, qint64 value);
    void SetValueY(qint64 index, qint64 value);
    void Paint_Me(bool refresh);
    void reDraw(bool erase);

signals:
    void ValueChangedX(qint64 index, qint64 value);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateScales();
    bool opened_ = false;
};
