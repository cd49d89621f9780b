#pragma once
#include <QWidget>
#include <vector>

// Key ranges over a small keyboard, one per row: a left (low) and a right (high) handle per row.
// A press takes the nearer handle of the row under it; dragging sets its key from the pointer's
// place, never past the other handle.
class KeyZoneClass : public QWidget
{
    Q_OBJECT
public:
    explicit KeyZoneClass(QWidget *parent = nullptr);

    std::vector<qint64> ValueL { 0 };
    std::vector<qint64> ValueR { 127 };
    qint64 ChannelCount = 1;

    // The high key comes before the low key.
    void SetValueLR(qint64 row, qint64 right, qint64 left);
    qint64 KeyAt(qint64 x) const;
    qint64 XOf(qint64 key) const;

signals:
    void ValueChangedL(qint64 row);
    void ValueChangedR(qint64 row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ensureRows();
    qint64 rowAt(qint64 y) const;
    int dragging_ = -1;  // 0 left, 1 right
    qint64 row_ = 0;
};
