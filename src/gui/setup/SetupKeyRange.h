#pragma once
#include <QObject>
#include <QRect>
#include <QString>

class LearnButton;
class SetupPageCon;
class ZoneKeyClass;

// A key range of a setup page edited on a key strip, with a learn button beside it: moving a
// handle hands the key to the page's control of that end, hovering a handle makes that control
// the keyboard's target, and the button opens the key-range learning window on the strip's range
// for the page's zone. The strip shows what the zone keeps (Follow). A root note is one key: both
// handles set it and both ends show it.
class SetupKeyRange : public QObject
{
    Q_OBJECT
public:
    SetupKeyRange(SetupPageCon &page, const QRect &strip, const QRect &button, int low, int high,
        const QString &context);

    ZoneKeyClass *Strip() const { return strip_; }
    LearnButton *Button() const { return button_; }
    // Shows the zone's stored range.
    void Follow();
    // Whether a parameter is one of this range's ends.
    bool Holds(int parameter) const { return parameter == low_ || parameter == high_; }
    void SetVisible(bool visible);

private:
    void put(int parameter, qint64 key);
    void target(int parameter);

    SetupPageCon &page_;
    ZoneKeyClass *strip_;
    LearnButton *button_;
    int low_, high_;
    QString context_;
};
