#pragma once
#include <QColor>
#include <QWidget>
#include <functional>

// A small transparent caption canvas of the algorithm pages: its text (fixed, or read at every
// paint), size, weight and colour, left-aligned or centred, on its baseline (y 12 unless set).
class AlgLabel : public QWidget
{
public:
    AlgLabel(std::function<QString()> text, QWidget *parent);
    AlgLabel(const QString &text, QWidget *parent);

    QString Text() const { return text_(); }
    void SetText(const QString &text);
    QColor color = QColor(0xD8, 0xD8, 0xD8);
    int pixelSize = 12;
    QString family;  // the widget's own font when empty
    bool bold = false;
    bool centred = false;
    int baseline = 12;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QString()> text_;
};
