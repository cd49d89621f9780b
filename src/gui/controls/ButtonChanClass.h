#pragma once
#include <QColor>
#include <QWidget>

// One MIDI channel of the main window's channel bar: channel number, bank and number of the
// channel's program and its name. The current channel's button is drawn pressed with a bold
// amber caption. A click, Return or Enter asks the host to make the channel current.
class ButtonChanClass : public QWidget
{
    Q_OBJECT
public:
    // index: the MIDI channel 0-15 the button stands for, its place in the bar.
    explicit ButtonChanClass(qint64 index, QWidget *parent = nullptr);

    QString mCaption;
    QColor Text_Color;
    bool Bold = false;
    qint64 FontSize = 0;
    qint64 CapLeft = 0;
    bool NotCentered = false;
    qint64 RC = 0, GC = 0, BC = 0;
    bool Selected = false;
    QColor Text_Color_Sel;
    bool mDown = false;

    qint64 Index() const { return index_; }
    QString Caption() const { return mCaption; }
    void setCaption(const QString &text);
    void reDraw(bool erase);
    void InFocus();
    void PicUp(QPainter &g);
    void PicDn(QPainter &g);

signals:
    void Click();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    qint64 index_;
    bool opened_ = false;
};
