#pragma once
#include <QWidget>
#include <array>
#include <memory>

class QmSVirPRGCont;

// The drum-pad page of the setup window: eight pad rows, each with its caption, its mode selector
// and the fields of its mode, showing and editing the current zone. The fields are drawn controls
// defined by the pads' field sets (Setup_LE_Module); a change of a pad's mode rebuilds that pad's
// fields. The pointer hits the first visible field that strictly holds it; the wheel turns the
// field under the last pointer move.
class SetupDrumPadCon : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kControls = 160;

    explicit SetupDrumPadCon(QWidget *parent = nullptr);
    ~SetupDrumPadCon() override;

    // Every pad's field set for its mode in the current zone, and every field's value again.
    void UpdateDP();
    // One field's value again.
    void Par_SetValueS(qint64 param);
    void RefreshDP(qint64 pad);
    // A pad's fields again after its mode changed (its field set already follows the mode).
    void RebuildPad(qint64 pad);
    // The parameter of the visible field strictly holding the point, or -1.
    qint64 FindControl(qint64 x, qint64 y) const;
    QmSVirPRGCont *Control(qint64 param) const;

    qint64 ZIndex = 0;
    qint64 Cur_Cnt = -1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void definePad(qint64 pad);
    std::array<std::unique_ptr<QmSVirPRGCont>, kControls> controls_;
    QPoint moved_ { -1, -1 };
};
