#pragma once
#include <QWidget>
#include <array>
#include <bitset>

// One zone summary strip of the setup bank view: the zone's number, its program's bank, number,
// ID, name and category, its MIDI channel and its key range over a small keyboard. It draws
// strip `index` of Off_Line_Module::ZoneSum.
class ZoneSummaryClass : public QWidget
{
    Q_OBJECT
public:
    explicit ZoneSummaryClass(int index, QWidget *parent = nullptr);

    void SetZone(const std::array<qint64, 5> &values);
    // Marks a key 0-127 as sounding on the strip's keyboard, or clears its mark.
    void SetKeyNoteSm(int key, bool on);
    void ResetKeys();
    bool KeyMarked(int key) const { return key >= 0 && key < 128 && keys_.test(size_t(key)); }
    QByteArray mProgName() const;
    int index() const { return index_; }
    // The texts the strip draws, in order; empty while the strip is cleared.
    QStringList texts() const;

    QSize sizeHint() const override { return {520, 22}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int index_;
    std::bitset<128> keys_;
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
    std::array<ZoneSummaryClass *, 16> strips_{};
};
