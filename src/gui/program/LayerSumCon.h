#pragma once
#include <QWidget>
#include <array>

#include "model/VyxProgClass.h"
#include "program/Layer_Module.h"

class ButtonLayerClass;
class LscrollClass;
class NoteIndClass;

// The layer summary strip of the program-common window: one button per layer of the program on
// the current channel, top to bottom, a scroll bar at the right edge when they do not fit, and a
// note indicator. A click opens the layer in the layer editor, a contextual click its menu; the
// mute and solo areas mute and solo the layer on the instrument. The strip is the layer strip
// the core drives after a layer edit, a solo or a mute, registered while it lives.
class LayerSumCon : public QWidget, public Layer_Module::LayerStripView
{
    Q_OBJECT
public:
    static constexpr int kButtons = 32;
    static constexpr int kPitch = 40;
    static constexpr int kButtonHeight = 34;

    explicit LayerSumCon(QWidget *parent = nullptr);
    ~LayerSumCon() override;

    // The index of the last layer shown (layer count minus one).
    qint64 L_Count = 0;

    ButtonLayerClass *LYR(qint64 index) const;
    NoteIndClass *NoteInd() const { return noteInd_; }
    LscrollClass *ScrollMe() const { return scrollMe_; }

    // Shows buttons 0 to last (at least button 0) from the top, hides the others and scrolls back
    // to the first layer.
    void Set_BLayers(qint64 last);
    // Shows the scroll bar, with a range that brings the last button wholly into view, when the
    // buttons do not fit; hides it otherwise.
    void ScrollON();
    // Fits the strip to its window's content and the scroll bar to the strip's right edge.
    void ResizeMe(qint64 width, qint64 height);
    // The solo and mute lights of every button as the editor keeps them for the channel.
    void ShowSoloMute(qint64 channel);
    // The layers of the normal program in the edit buffer of the channel, when it is the current
    // one: for a strip made after the program was shown, which has shown none of it yet.
    void ShowEditBuffer(qint64 channel);

    // What the core shows on a layer's button; a layer the strip has no button for is ignored.
    void Set_KeyMap(int layer, int slot, qint64 id) override;
    void Set_Gain(int layer, const QString &text) override;
    void Set_KeyZone(int layer, qint64 first, qint64 second) override;
    void Set_ASR(int layer, const std::array<qint64, 6> &values) override;
    void Set_Solo(int layer, qint64 state) override;
    void Set_Mute(int layer, qint64 state) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void drawInsideWindow();
    void ScrollMe_Changed();
    // Fills buttons 0 to count - 1 from a layer summary reply of the current channel.
    void showReceived(int channel, int count, const QByteArray &payload);
    static void showSummary(ButtonLayerClass &button, const VyxProgClass::LayerSummary &summary);
    void LYR_Click(qint64 index);
    void LYR_Pop(qint64 index, qint64 x, qint64 y);
    void LYR_PopMute(qint64 index, qint64 state);
    void LYR_PopSolo(qint64 index, qint64 state);

    std::array<ButtonLayerClass *, kButtons> buttons_ {};
    NoteIndClass *noteInd_ = nullptr;
    LscrollClass *scrollMe_ = nullptr;
};
