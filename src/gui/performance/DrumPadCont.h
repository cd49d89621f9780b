#pragma once
#include <QImage>
#include <QWidget>
#include <array>

class ParameterANY;
class QLabel;

// One drum pad: a press plays the pad's note with a velocity from the press's height (loud at
// the top) and tints the pad until the release, which ends the note.
class DPadClass : public QWidget
{
    Q_OBJECT
public:
    explicit DPadClass(QWidget *parent = nullptr);

    qint64 KNote = 0;
    bool Down = false;
    qint64 Value = 0;

signals:
    void Play(qint64 velocity);
    void Release();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The drum-pad panel: eight pads numbered 1-8 with their note fields, and the "AUX Send Level
// Offset" field. The pads play on the piano channel; the fields only show their values.
class DrumPadCont : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPads = 8;

    explicit DrumPadCont(QWidget *parent = nullptr);

    DPadClass *Pad(int i) const { return pads_[size_t(i)]; }
    QLabel *LabN(int i) const { return labN_[size_t(i)]; }
    ParameterANY *DKey(int i) const { return dKey_[size_t(i)]; }
    ParameterANY *ParD() const { return parD_; }

    void Pad_Play(DPadClass *pad, qint64 velocity);
    void Pad_Release(DPadClass *pad);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void init_BUFF();

    std::array<DPadClass *, kPads> pads_ {};
    std::array<QLabel *, kPads> labN_ {};
    std::array<ParameterANY *, kPads> dKey_ {};
    ParameterANY *parD_ = nullptr;
    // What each pad's press started, so its release ends that note on that channel.
    std::array<int, kPads> sounding_ {};
    QImage BUFF;
    qint64 gWidth = 0, gHeight = 0;
};
