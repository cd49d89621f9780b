#pragma once
#include <QWidget>

// The global channel selector: shows "Channel n" and offers the 16 channels in a pop-up menu.
// The channel itself lives with the owner; the control only shows it.
class MChannelClass : public QWidget
{
    Q_OBJECT
public:
    explicit MChannelClass(QWidget *parent = nullptr);

    QString Cap;

    // Shows channel c (0-15) as "Channel c+1".
    void SetChannel(qint64 channel);
    // Shows the channel menu at the mouse and applies the choice.
    void PopChan();
    // Applies a menu choice by its tag (100-115); 0 or any other tag is a dismissed menu.
    void ApplyChoice(int tag);

signals:
    void OpenMe();
    void Changed(qint64 channel);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static void DrawArrDown(QPainter &g, int x, int y);
    bool opened_ = false;
};
