#pragma once
#include <QImage>
#include <QWidget>

// The captioned title banner of an editor window: a skinned frame with a caption, painted once
// into a picture when the panel opens and drawn from it on every paint. A host that asks for it
// (PaintMore) hears OpenME once the picture is built and may draw more onto Gg.
class MoonPanelClass : public QWidget
{
    Q_OBJECT
public:
    explicit MoonPanelClass(QWidget *parent = nullptr) : QWidget(parent) {}

    QString Caption;
    qint64 Textsize = 0;
    qint64 CapLeft = 0, CapTop = 0;
    QImage Gg;
    qint64 Kolor = 0;   // with Style 0: 0 group frame, 1 full frame
    qint64 Style = 0;   // 0 whole panel, 1 left part, 2 right part
    bool PaintMore = false;
    qint64 GlassAmt = 0;

    void Punch(qint64 width, qint64 height, bool flag);

signals:
    void OpenME();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool opened_ = false;
};
