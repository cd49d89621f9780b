#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>

// The platform's focus ring around whichever of a form's widgets holds the keyboard focus, for
// widgets that paint themselves and draw no ring of their own. It lies over them on their common
// parent and takes no input: presses and the wheel go through it to the widget under it.
class FocusRingOverlay : public QWidget
{
public:
    explicit FocusRingOverlay(QWidget *host);

    // Rings this widget while it has the focus; it must be a child of the host.
    void Track(QWidget *widget);
    // The widget the ring stands around now, or null.
    QWidget *Ringed() const { return ringed_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *now);
    std::vector<QPointer<QWidget>> tracked_;
    QPointer<QWidget> ringed_;
};
