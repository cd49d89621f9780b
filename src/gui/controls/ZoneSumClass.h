#pragma once
#include <QImage>
#include <QWidget>
#include <array>

// One zone of a setup as a 336 x 38 strip: an LCD row with the zone's program ID, name, main
// category and channel, and under it the keyboard with the zone's key range lit between the names
// of its lowest and highest key. The face is drawn once per SetZone into IMG; painting only copies
// it. Unlike the setup bank's strips it shows values it is given, not the instrument's current
// setup, so the arrangement window and the zone copy dialog can show zones of any setup.
class ZoneSumClass : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kSize { 336, 38 };
    static constexpr QPoint kKeyboardAt { 33, 19 };

    explicit ZoneSumClass(QWidget *parent = nullptr);

    // Elements 0-4: program ID high and low byte, lowest key, highest key, channel.
    void SetZone(const std::array<qint64, 5> &values);
    void reDraw(bool erase);
    // The keyboard with KeyL .. KeyR lit.
    QImage SetKeyZone() const;
    const QImage &IMG() const { return img_; }

    QString mProgName;
    QString mCatM;
    QString mChan;
    QString mID;  // the program ID in decimal
    qint64 KeyL = 0;
    qint64 KeyR = -1;
    bool mDown = false;

    QSize sizeHint() const override { return kSize; }

signals:
    void Click();
    void Pop();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage img_;
};
