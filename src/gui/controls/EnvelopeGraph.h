#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

// What the envelope graphs share: their properties, the back-buffer picture, opening, the
// bevelled frame, grabbing a break point and the text of a held point. Paint_Me draws the graph
// into SLF; a paint draws the bevel and that picture.
class EnvelopeGraph : public QWidget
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
    QColor EnvColor_F, EnvColor_D, EnvColor_B, EnvColor_G, EnvColor_DA, EnvColor_FA, EnvColor_GA;

    virtual void Initialize(qint64 left, qint64 top, qint64 width, qint64 height) = 0;
    virtual void Paint_Me(bool redraw) = 0;
    void reDraw(bool erase);

signals:
    void ValueChangedX(qint64 index, qint64 value);
    void ValueChangedY(qint64 index, qint64 value);

protected:
    explicit EnvelopeGraph(QWidget *parent) : QWidget(parent) {}

    // Places the picture, loads the envelope colours, makes points 1..lastPoint grabbable and
    // creates the back buffer.
    void setUp(qint64 left, qint64 top, qint64 width, qint64 height, int lastPoint);
    // The first grabbable point within 5 pixels of the pointer (in height too when testY);
    // on a hit the point is held.
    bool grabPoint(qint64 x, qint64 y, bool testY);
    // The last steps of every Paint_Me: the held point's text (white at size 9, right of the
    // point and never above y 15), the glass sheen over the picture, and the repaint request.
    void finishPicture(QPainter &g, const QString &heldText, bool redraw);
    // Whether a grab also tests the pointer's height.
    virtual bool grabsByHeight() const = 0;

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool opened_ = false;
    // The picture is first drawn when the graph is first painted: a graph out of view at its
    // window's opening costs nothing until it comes into view.
    bool pictureDue_ = false;
};
