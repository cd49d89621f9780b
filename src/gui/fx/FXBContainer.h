#pragma once
#include <QWidget>
#include <array>

class FXRackCon;

// The body of the FX chain editor: one rack for each of the sixteen boxes a chain can hold, on the
// editor background. Rack n (named "FXRackNN") shows box n; the host decides which racks show,
// where and in which order. Only rack 00 is visible when the panel is made, at the top-left corner.
class FXBContainer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRacks = 16;
    static constexpr int kPitch = 103;  // a rack's height of 100 and a gap of 3

    explicit FXBContainer(QWidget *parent = nullptr);

    // Rack n (0-15); the same object for the panel's whole life; null for another n.
    FXRackCon *FXRack(int n) const;
    FXRackCon *FXRack00() const { return FXRack(0); }
    FXRackCon *FXRack01() const { return FXRack(1); }
    FXRackCon *FXRack02() const { return FXRack(2); }
    FXRackCon *FXRack03() const { return FXRack(3); }
    FXRackCon *FXRack04() const { return FXRack(4); }
    FXRackCon *FXRack05() const { return FXRack(5); }
    FXRackCon *FXRack06() const { return FXRack(6); }
    FXRackCon *FXRack07() const { return FXRack(7); }
    FXRackCon *FXRack08() const { return FXRack(8); }
    FXRackCon *FXRack09() const { return FXRack(9); }
    FXRackCon *FXRack10() const { return FXRack(10); }
    FXRackCon *FXRack11() const { return FXRack(11); }
    FXRackCon *FXRack12() const { return FXRack(12); }
    FXRackCon *FXRack13() const { return FXRack(13); }
    FXRackCon *FXRack14() const { return FXRack(14); }
    FXRackCon *FXRack15() const { return FXRack(15); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<FXRackCon *, kRacks> racks_ {};
};
