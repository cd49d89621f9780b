#pragma once
#include <QFont>
#include <QPainter>
#include <QWidget>

// A small caption of a page (the ASR and LFO 2 pages' "ASR 1", "GLB:", "GLOBAL"): one text in
// Arial 11 with its baseline at y 12; the pointer passes through it.
class CaptionCanvas : public QWidget
{
public:
    CaptionCanvas(const QString &text, QRgb colour, QWidget *parent)
        : QWidget(parent)
        , text_(text)
        , colour_(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        g.setFont(f);
        g.setPen(QColor(colour_));
        g.drawText(0, 12, text_);
    }

private:
    QString text_;
    QRgb colour_;
};
