#pragma once
#include <array>

#include "SetupPageCon.h"

class FocusRingOverlay;
class ParameterSTP;
class QLabel;
class SetupKeyRange;

// The riff page: the zone's riff song and, while the riff is active, its trigger and release key
// ranges and root note (on key strips with learn buttons), sync,
// playback values, tempo and start and stop positions. The tempo shows as whole BPM and hundredths
// only for a BPM tempo; start and stop are edited as bar, beat and tick and travel as positions.
// A start edit raises the lowest stop bar of that zone to the start bar + 2.
class SetupRiffCon : public SetupPageCon
{
    Q_OBJECT
public:
    using Box = ParameterSTP;

    explicit SetupRiffCon(const ParamPage &page, QWidget *parent = nullptr);

    // The whole page again from the zone's riff values.
    void UpdateRF(qint64 zone);
    // Shows or hides what belongs to an active riff.
    void HideCnt(bool visible);
    // Both tempo fields shown or hidden; a tempo field (1 whole BPM, 2 hundredths) shows a value.
    void SetTempoVisible(bool visible);
    void SetTempoField(int index, qint64 value);
    // The start (stop) fields show a position.
    void SetPosition(bool stop, qint64 bar, qint64 beat, qint64 tick);

    void ParW_ValueChanged(int index, qint64 value);
    void ParSTART_ValueChanged(int index, qint64 value);
    void ParSTOP_ValueChanged(int index, qint64 value);

    Box *ParW(int index) const { return index == 1 || index == 2 ? parW_[size_t(index - 1)] : nullptr; }
    Box *ParSTART(int index) const { return parStart_.at(size_t(index)); }
    Box *ParSTOP(int index) const { return parStop_.at(size_t(index)); }
    QLabel *STT(int index) const { return stt_.at(size_t(index)); }
    // 0 the trigger range, 1 the release range, 2 the root note.
    SetupKeyRange *KeyRange(int index) const { return keys_.at(size_t(index)); }
    // The ring around the widget of the form that holds the focus.
    FocusRingOverlay *FocusRing() const { return ring_; }

protected:
    void ContextChanged() override;
    QRect ShownPlace() const override { return { 110, 250, 786, 420 }; }
    QRect HiddenPlace() const override { return { 70, -1001, 20, 10 }; }
    // The riff panel's frame and the page caption. The frame belongs to the page's picture: it is
    // drawn where the skin is painted anew (the first paint, a paint after the page changed size)
    // when the riff is active then, and at a release on "Active" that leaves it on; nothing else
    // draws or clears it.
    void PaintOverlay(QPainter &g) override;
    void Released(int index) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow(int parameter);
    void showPositionOf(int positionParameter);
    void setStopBarLow(qint64 low);
    void tabChain();
    qint64 zone() const { return Zone(); }

    std::array<Box *, 2> parW_ {};
    std::array<Box *, 3> parStart_ {};
    std::array<Box *, 3> parStop_ {};
    std::array<QLabel *, 3> stt_ {};
    std::array<SetupKeyRange *, 3> keys_ {};
    FocusRingOverlay *ring_ = nullptr;
    bool skinPainted_ = false;
    bool frameDrawn_ = false;
};
