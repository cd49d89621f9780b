#pragma once
#include <QImage>
#include <QString>

#include "params/ParamPageCanvas.h"

class Button_Class;
class LCDClass;

// One FX box of the chain being edited, drawn as a rack: its caption, the On/Off LED that
// bypasses the box on the instrument, an LCD with the box's preset and algorithm, the "Select",
// "Edit" and "More" buttons and the box's parameter controls (row BoxNumber of
// New_FXModule::QMSFXR, which the rack draws and drives but does not own). A chain-window rack
// draws the first line of controls; the more page draws every line.
class FXRackCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit FXRackCon(QWidget *parent = nullptr);

    qint64 BoxNumber = 0;
    bool MoreON = false;
    bool Initalized = false;
    bool FX_ON = true;
    qint64 RACKID = 0;
    qint64 Xlines = 0;
    qint64 FXPresetNo = 0;
    bool exists = false;
    // The rack's controls hold its box as it arrived: false until the box has been applied
    // (Select_FX), and again when the chain being edited no longer holds that box. The controls
    // are shared by every rack of the same box number, so until then they hold whatever box was
    // shown last, perhaps of another chain: such a rack shows no control and takes none.
    bool HoldsBox = false;
    bool LEDP_ON = false;
    QString Cat;

    LCDClass *LCD() const { return lcd_; }
    Button_Class *ButC(int index) const;

    // First initialisation of a chain-window rack; later calls do nothing.
    void InitializeR();
    // Makes the rack the more page: every line drawn, no buttons.
    void InitializeMoreR();
    void HideMe() { hide(); }
    // Shows the box's preset on the LCD and asks the instrument for the box.
    void Select_FXPR(qint64 id);
    // Applies the box's algorithm: its controls, their marks, how many show, the LCD's second line.
    void Select_FX(qint64 algorithm, qint64 count, const QString &category);
    // Sets the LED and sends the box's bypass state (always, whatever the LED showed). The LED
    // starts lit and follows only the user: the editor reads no box's bypass state.
    void Set_OnOff(bool on, bool flag = true);
    void Par_SetValueF(qint64 index);
    void Par_SetVisibleF(qint64 index, bool visible);

    // The more page's height for a parameter count, or -1 when the count leaves it as it is.
    static int MoreLines(qint64 count);

    // Called with the rack after "Select", "Edit" and "More" (installed by the hosts that have
    // the windows those buttons open); the rack itself only knows its box.
    inline static std::function<void(FXRackCon &)> SelectPreset;
    inline static std::function<void(FXRackCon &, const QPoint &globalBelowButton)> EditMenu;
    inline static std::function<void(FXRackCon &)> ShowMore;

    // Whether the press that is held was taken on the LED.
    static constexpr QRect kLedPicture { 167, 9, 16, 10 };

signals:
    // The more page took a new height for its algorithm.
    void Sized();

protected:
    void PaintBackdrop(QPainter &g) override;
    void PaintFace(QPainter &g, QmSVirPRGCont &control) override;
    bool Hittable(const QmSVirPRGCont &control) const override;
    bool Drawn(const QmSVirPRGCont &control) const override;
    void Pressed(int index, bool pressed) override;
    void Wheeled(int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buttonClicked(int index);
    void drawLed(const QString &picture);
    static bool onLed(const QPoint &at);

    LCDClass *lcd_ = nullptr;
    std::array<Button_Class *, 3> butC_ {};
    QImage moreBackground_;
    QString led_ = QStringLiteral("iLedP1");
};
