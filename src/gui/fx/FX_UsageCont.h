#pragma once
#include <QWidget>

#include "controls/ListingText.h"

class Button_Class;
class PBarClass;
class QLabel;

// The programs that use one FX chain, as the selector's usage view lists them: one line per use
// (insert, aux 1, aux 2, then each layer) from the usage cross-reference, whose scan moves the
// bar. "Refresh" makes the cross-reference scan the programs again; "Close" asks the host to turn
// the view off (HideMe).
class FX_UsageCont : public QWidget
{
    Q_OBJECT
public:
    explicit FX_UsageCont(QWidget *parent = nullptr);

    // The host's usage view; nothing is listed while it is off.
    bool UsageOn = false;

    // Lists the uses of chain id (nothing happens for an id below 1 or with the view off).
    void DisplayUsage(qint64 id);
    void RefreshB_Click();

    StyledListing *EditF() const { return text_; }
    QLabel *StatCap() const { return caption_; }
    PBarClass *pbAR() const { return bar_; }
    Button_Class *RefreshB() const { return refresh_; }
    Button_Class *ButClose() const { return close_; }

signals:
    void HideMe();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    StyledListing *text_;
    QLabel *caption_;
    PBarClass *bar_;
    Button_Class *refresh_;
    Button_Class *close_;
    // The size the panel was last laid out for: its form's size until it is first resized.
    QSize laidOut_ { 260, 470 };
};
