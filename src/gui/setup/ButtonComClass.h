#pragma once
#include <QString>
#include <QWidget>

// A small picture button (34 x 11) that shows an FX routing mode and steps to the next one when
// clicked: kind (TypeX) 0 "Main"/"Sub", 1 "Post"/"Pre", 2 "Auto"/"Main"/"Sub", 3
// "Program"/"Post"/"Pre". A click inside reports the new mode (ChangeValue); SetValue shows a
// stored mode and reports nothing. Index is the button's place in its row.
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
    // The mode a click leads to; from a state the kind has no mode for, its first mode.
    static qint64 NextValue(qint64 typeX, qint64 value);

    void SetValue(qint64 value);
    // A mode of the kind is shown and reported; anything else changes nothing.
    void PutValue(qint64 value);

signals:
    void ChangeValue(qint64 value);
    void MouseEnter();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};
