#pragma once
#include <QWidget>
#include <array>

class Button_Class;
class ButtonChanClass;
class QLabel;

// The channel selector: over the dimmed main window, a panel of the sixteen MIDI channels with
// their current programs. A channel button makes that channel current; "Close" or a click beside
// the panel hides the selector. While it is shown the browser's bank, category and view bars and
// the mode bar take no clicks.
class ChannelCon : public QWidget
{
    Q_OBJECT
public:
    explicit ChannelCon(QWidget *parent = nullptr);

    static constexpr int kPanelWidth = 267;
    static constexpr int kPanelHeight = 454;
    static constexpr int kPanelTop = 115;
    static constexpr int kCloseGap = 12;  // Close's gap to the panel's right edge

    QWidget *BarCan4 = nullptr;
    QLabel *Lab = nullptr;
    Button_Class *ExitC = nullptr;

    // The button of channel 0-15; none for any other index.
    ButtonChanClass *ChanBut(qint64 index) const;

    void ShowMe();
    void HideMe();
    // Makes the channel current, as its button does; the selector stays as it is.
    void ChanButClick(qint64 channel);
    // 0 the mixer, 1 the mixer's read of all channels, 3 the write dialog of the current program.
    void BarButClick(qint64 code);

    // Where the panel stands in a selector of the given width: centred, but not left of 320.
    static int PanelLeft(int width);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void enableBars(bool enabled);
    std::array<ButtonChanClass *, 16> buttons_ {};
};
