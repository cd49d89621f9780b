#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

// A small drawn command button of the mixer's toolbar: a caption, a raised and a pressed look, an
// optional on state, and a command code it reports with the release point (QmsButAct).
class QmsBut : public QWidget
{
    Q_OBJECT
public:
    explicit QmsBut(QWidget *parent = nullptr);

    QString Caption;
    bool Value = false;
    qint64 FontSize = 0, Justific = 0, leftOffset = 0, topOffset = 0;
    QColor BackColorOn, ForeColorOn;
    bool Down = false;
    qint64 Style = 0;
    QColor BackColorDn, DnFrame, ForeColor, UpFrame, BackColor;
    QImage BackGround;
    qint64 CommandFlag = 0;

    void Initialize(const QString &caption, qint64 command, QColor back, QColor backPressed, QColor text,
        QColor upFrame, QColor dnFrame, qint64 style);
    void SetCaption(const QString &text);
    void SetValue(bool on, QColor backOn, QColor textOn);
    void SetJustific(qint64 justific, qint64 size);
    void reDraw(bool erase);
    void PaintMe(QPainter &g);

signals:
    // command, x of the release, y of the release less the button's height
    void QmsButAct(qint64 command, qint64 x, qint64 y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
