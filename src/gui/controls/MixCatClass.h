#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

// The category strip under a mixer channel: the strip picture with the category name of the
// channel's program centred on it in small light text.
class MixCatClass : public QWidget
{
    Q_OBJECT

public:
    explicit MixCatClass(QWidget *parent = nullptr);

    QString CatCap;
    QImage PicBuf;

    void SetCatCap(const QString &text);
    void reDraw(bool erase);

    // The strip background: the skin's "MixCat.png" or a drawn one of 58 × 17.
    static const QImage &Background();

    // The caption's font, and where its baseline starts: centred by the font's advance.
    static QFont CaptionFont();
    QPoint CaptionOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
