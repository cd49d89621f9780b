#pragma once
#include <QString>
#include <QWidget>

class QPainter;

// A small picture button (34 x 11) that shows an FX routing mode as its skin picture and steps to
// the next one when clicked: kind (TypeX) 0 "Main"/"Sub", 1 "Post"/"Pre", 2 "Auto"/"Main"/"Sub", 3
// "Program"/"Post"/"Pre". A click inside reports the new mode (ChangeValue); SetValue shows a
// stored value and reports nothing. A value that names no mode draws nothing; a click leaves it as
// it is on a three-state button (and reports it) and leads a two-state one to its first mode.
// Index is the button's place in its row.
class ButtonComClass : public QWidget
{
    Q_OBJECT
public:
    ButtonComClass(qint64 typeX, qint64 index, QWidget *parent = nullptr);

    qint64 TypeX = 0;
    qint64 Value = 0;
    QString ValueLabel;
    bool mDown = false;
    qint64 Index = 0;

    // The word of a mode of a kind; empty when the kind has no such mode.
    static QString ModeText(qint64 typeX, qint64 value);
    // The mode a click leads to.
    static qint64 NextValue(qint64 typeX, qint64 value);

    void SetValue(qint64 value);
    // A mode of the kind is shown and reported; anything else changes nothing.
    void PutValue(qint64 value);
    // The released and the pressed picture of the current mode; nothing for a value without one.
    // The released one also names the mode in ValueLabel.
    void PicUp(QPainter &g);
    void PicDn(QPainter &g);

signals:
    void ChangeValue(qint64 value);
    void MouseEnter();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};
