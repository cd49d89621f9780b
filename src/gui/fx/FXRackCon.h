#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

// One FX box of the chain being edited, shown as a rack row by the FX chain editor. Only what the
// rack list needs of it is here: its settings, and the drawing buffer it builds once at its size.
class FXRackCon : public QWidget
{
    Q_OBJECT
public:
    explicit FXRackCon(QWidget *parent = nullptr);

    qint64 BoxNumber = 0;
    bool exists = false;
    bool Initalized = false;
    bool FX_ON = false, MoreON = false, LEDP_ON = false;
    qint64 Cur_Cnt = 0, FXPresetNo = 0, RACKID = 0, Xlines = 0, PP = 0;
    QString Cat;
    QImage Buffer;

    // Builds the drawing buffer at the rack's size on the first call; later calls do nothing.
    void InitializeR();

protected:
    void paintEvent(QPaintEvent *event) override;
};
