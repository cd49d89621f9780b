#pragma once
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

// A progress bar told where a transfer stands without being painted there and then: a plain
// progress bar repaints at once whenever its value moves by a chunk, which from a transfer's
// timers and reply handlers means a paint outside the window's own paint pass. This one marks
// itself for the next pass instead, in the same cases the plain bar would have painted.
class StillProgressBar : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

    // Sets the range's maximum and the value (each when given), as setMaximum and setValue do.
    void Show(const int *maximum, const int *value)
    {
        const bool wasShown = isVisible();
        setAttribute(Qt::WA_UpdatesDisabled, true);  // the plain bar's own repaint does nothing
        if (maximum)
            setMaximum(*maximum);
        if (value)
            setValue(*value);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        if (wasShown && changesWhatIsPainted())
            update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted_ = { minimum(), maximum(), value() };
        QProgressBar::paintEvent(event);
    }

private:
    // True when the bar as it stands differs by a chunk or more from the bar last painted (the
    // plain bar's rule), or its range changed, or it reached an end.
    bool changesWhatIsPainted() const
    {
        if (minimum() != painted_.minimum || maximum() != painted_.maximum)
            return true;
        if (value() == painted_.value)
            return false;
        if (value() == minimum() || value() == maximum())
            return true;
        const qint64 steps = qint64(maximum()) - minimum();
        if (isTextVisible() && (steps == 0 || qAbs(qint64(value()) - painted_.value) * 100 / steps >= 1))
            return true;
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        const int chunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &option, this);
        const QRect groove = style()->subElementRect(QStyle::SE_ProgressBarGroove, &option, this);
        const int length = orientation() == Qt::Horizontal ? groove.width() : groove.height();
        return qAbs(qint64(value()) - painted_.value) * length > qint64(chunk) * steps;
    }

    struct Painted
    {
        int minimum = 0, maximum = -1, value = -1;
    };
    Painted painted_;
};
