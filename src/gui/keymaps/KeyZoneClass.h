#pragma once
#include <QWidget>
#include <vector>

// The key-range editor: a keyboard strip over one row per range, each row a low (left) and a high
// (right) key, 0-120, the right never below the left. A press in a row moves the nearer end to
// the key under the pointer and reports which end changed.
class KeyZoneClass : public QWidget
{
    Q_OBJECT
public:
    explicit KeyZoneClass(QWidget *parent = nullptr);

    static constexpr int kKeys = 121;
    static constexpr int kStrip = 40;  // the keyboard strip above the rows
    static constexpr int kRow = 17;

    qint64 NN = 0;
    std::vector<qint64> ValueL, ValueR;

    qint64 ChannelCount() const { return qint64(ValueL.size()); }
    void SetChannelCount(qint64 rows);
    // Sets one row's range and redraws; raises nothing.
    void SetValueLR(qint64 row, qint64 left, qint64 right);
    // The key under x.
    qint64 KeyAt(qint64 x) const;

signals:
    void ValueChangedL(qint64 row);
    void ValueChangedR(qint64 row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    double keyWidth() const;
    void moveEnd(qint64 row, qint64 key, bool right);
    int dragRow_ = -1;
    bool dragRight_ = false;
};
