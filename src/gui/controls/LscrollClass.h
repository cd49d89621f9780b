#pragma once
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QListWidget;

// A scroll bar drawn from pictures: 16-pixel arrows at both ends and a 42-pixel thumb on the track
// between them. It keeps Value within 0..Max and reports every change through Changed. With a list
// box in LSB it takes its range from the list box and scrolls it; without one the owner sets Max
// and moves its own controls on Changed.
class LscrollClass : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kArrow = 16;
    static constexpr int kThumb = 42;

    explicit LscrollClass(QWidget *parent = nullptr);

    qint64 Value = 0;
    qint64 Max = 100;
    qint64 Orient = 0;   // 0 vertical, otherwise horizontal
    QPointer<QListWidget> LSB;
    qint64 LargeChange = 10;
    // The text drawn on a horizontal thumb; none gives no text.
    std::function<QString()> GetCaption;

    void SetPosition(qint64 position, bool repaint);
    void SetMax(bool repaint);
    void Increase(qint64 step);
    void reDraw(bool erase);

    // The thumb's leading edge in the bar's coordinates.
    qint64 CalculateTop() const;
    QImage Scroll_Ver() const;
    QImage Scroll_Hor() const;

    // The bar's pictures: the skin's file of that name, or a drawn one.
    static const QImage &Picture(const QString &name);

signals:
    void Changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool vertical() const { return Orient == 0; }
    qint64 length() const { return vertical() ? height() : width(); }
    // Pixels of thumb travel per position; 0 when there is nothing to scroll.
    float step() const;
    // The thumb's leading edge from the track's start.
    qint64 thumbOffset() const;

    bool dragging_ = false;
};
