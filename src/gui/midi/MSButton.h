#pragma once
#include <QColor>
#include <QWidget>

class QPainter;

// A button of the MIDI settings window drawn from its skin: a bar with a centred caption that
// darkens while pressed. A click is a release over the button.
class MSButton : public QWidget
{
    Q_OBJECT
public:
    explicit MSButton(QWidget *parent = nullptr);

    qint64 CommandFlag = 0;
    qint64 Style = 16;     // picture set: 16 or 18; any other draws nothing
    qint64 FontSize = 12;  // caption baseline below topOffset
    QString Caption;
    bool Down = false;
    QColor ForeColor = Qt::black;
    qint64 topOffset = 2;

    void SetCaption(const QString &text);
    void Clicked();
    // Draws the button: its two skin pieces, darker while pressed, and the caption.
    void PaintMe(QPainter &g);

signals:
    void OpenMe();
    void Changed();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool opened_ = false;
};
