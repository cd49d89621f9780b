#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <bitset>
#include <utility>

class QPainter;

// One zone summary strip of the setup bank view: the zone's number, its program's bank, number,
// ID, name and category, its MIDI channel and its key range lit on a small 128-key keyboard with
// the names of its lowest and highest key. Keys sounding on the zone's channel are marked. It
// draws strip `index` of Off_Line_Module::ZoneSum; a plain click raises Click, a contextual one Pop.
class ZoneSummaryClass : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKeyboardLeft = 395;
    static constexpr QSize kKeyboard { 269, 18 };

    explicit ZoneSummaryClass(int index, QWidget *parent = nullptr);

    // Draws the zone afresh: the marks of sounding keys and a click's frame go with the old picture,
    // while the keys stay flagged as sounding until ResetKeys.
    void SetZone(const std::array<qint64, 5> &values);
    // Follows the strip's zone as the core last set it: shown or hidden, and drawn afresh when the
    // core has set it since, which clears the marks and a click's frame as SetZone does.
    void Refresh();
    // Marks a key 0-127 as sounding on the strip's keyboard, or clears its mark.
    void SetKeyNoteSm(int key, bool on);
    void ResetKeys();
    bool KeyMarked(int key) const { return key >= 0 && key < 128 && keys_.test(size_t(key)); }
    // Whether the strip's picture shows the mark of a sounding key.
    bool MarkShown(int key) const { return key >= 0 && key < 128 && shownMarks_.test(size_t(key)); }
    QByteArray mProgName() const;
    int index() const { return index_; }
    // The texts the strip draws: zone label, bank and number, ID, name, category, channel, lowest
    // and highest key; empty while the strip is cleared.
    QStringList texts() const;
    // The keyboard with the zone's keys lit.
    QImage SetKeyZone() const;
    // The lit columns [first, end) of the keyboard for a key range; empty when low > high or low
    // is below 0. A high key above 127 lights up to the keyboard's end.
    static std::pair<int, int> LitSpan(qint64 low, qint64 high);
    // The whole keyboard of keys 0-127, unlit or lit, 25 pixels to the octave.
    static QImage Keyboard(bool lit);
    // The keyboard with the keys low .. high lit (none when the range is empty or starts below 0).
    static QImage KeyZone(qint64 low, qint64 high);
    // The frame a press draws round a strip of w x h: dark along the top and the left edge, light
    // along the right edge and the row `bottom`.
    static void DrawPressFrame(QPainter &g, int w, int h, int bottom);
    // The strip as drawn.
    QImage IMG() const;

    QSize sizeHint() const override { return { 700, 20 }; }

signals:
    void Click();
    void Pop();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawClickFrame(QPainter &g) const;

    int index_;
    std::bitset<128> keys_;
    std::bitset<128> shownMarks_;
    bool pressed_ = false;
    // A press draws its frame into the picture and a release its closing line; both stay there
    // until the next SetZone draws the strip anew.
    bool pressFrame_ = false;
    bool releaseLine_ = false;
    // The core's fill count of the zone this picture was drawn for.
    quint64 filled_ = 0;
};

// The sixteen strips, one under the other, following the zone summaries the core shows.
class ZoneSummaryStrips : public QWidget
{
    Q_OBJECT
public:
    explicit ZoneSummaryStrips(QWidget *parent = nullptr);
    ZoneSummaryClass *ZoneSum(int index) const { return strips_.at(size_t(index)); }

private:
    void refresh();
    std::array<ZoneSummaryClass *, 16> strips_ {};
};
