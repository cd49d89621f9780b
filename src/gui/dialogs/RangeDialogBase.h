#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <optional>
#include <utility>

#include "RangeFields.h"
#include "WriteFields.h"
#include "controls/StillProgressBar.h"

// What the receive and transmit dialogs share: a title line over a progress bar and a status
// line, the From and To fields of the range, Cancel and Start, and the progress side of the view
// they are (View: a transfer's or a send queue's), which writes into the bar and the status line.
template <class View> class RangeDialogBase : public QDialog, public View
{
public:
    using QDialog::QDialog;

    QLabel *StatT() const { return statT_; }
    QLabel *Stat() const { return stat_; }
    QProgressBar *PBar() const { return bar_; }
    QLabel *FromLabel() const { return fromLabel_; }
    QLabel *ToLabel() const { return toLabel_; }
    QLineEdit *E_From() const { return from_; }
    QLineEdit *E_To() const { return to_; }
    QPushButton *StartCom() const { return start_; }
    QPushButton *CancelCom() const { return cancel_; }

    // A transfer tells of every object, far more often than a screen shows frames, and a progress
    // bar repaints at once when told: what it tells is kept and shown ten times a second, never
    // more than once a frame. A status line that changes faster cannot be read, and every showing
    // costs a paint of the dialog for as long as the transfer runs. What is told a tenth of a
    // second or more after the last showing is shown within the wake-up that brought it: a
    // running transfer tells often enough that the frame timer's wait, and the wake-up of its own
    // it costs, is left for a transfer that pauses.
    void setStatusText(const QString &text) override
    {
        pending_.status = text;
        showSoon();
    }
    void setMaximum(int maximum) override
    {
        pending_.maximum = maximum;
        showSoon();
    }
    void setValue(int value) override
    {
        pending_.value = value;
        showSoon();
    }
    // Shows at once what the transfer told since it was last shown (before the dialog closes).
    void ShowProgressNow()
    {
        frame_->stop();
        shown_.start();
        Pending told = std::exchange(pending_, {});
        // Marked for the next paint pass, never painted from here.
        if (told.maximum || told.value)
            bar_->Show(told.maximum ? &*told.maximum : nullptr, told.value ? &*told.value : nullptr);
        if (told.status && stat_->text() != *told.status)
            stat_->setText(*told.status);
    }

protected:
    // Start is the default button and takes Return; Cancel has no key, so Escape, which a dialog
    // takes for its rejection, leaves the dialog and its transfer running.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!WriteFields::KeepOpenOnEscape(event))
            QDialog::keyPressEvent(event);
    }
    // The title line, the bar `barWidth` wide and the status line at `stat`, top to bottom.
    void buildProgress(int barWidth, QRect stat, int statPoints)
    {
        statT_ = RangeFields::label(this, QStringLiteral("-"), QRect(15, 3, 367, 16), 12, false);
        bar_ = new StillProgressBar(this);
        bar_->setGeometry(15, 21, barWidth, 17);
        bar_->setTextVisible(false);
        stat_ = RangeFields::label(this, QStringLiteral("-"), stat, statPoints, false);
        frame_ = new QTimer(this);
        frame_->setSingleShot(true);
        frame_->setInterval(kShowEvery_ms);
        QObject::connect(frame_, &QTimer::timeout, this, [this] { ShowProgressNow(); });
    }
    // Forgets what the transfer told and has not been shown, for a form written afresh.
    void DropProgress()
    {
        frame_->stop();
        pending_ = {};
    }
    // The From and To labels (right-aligned) and fields in a row at `top`, holding 1 to 2560; a
    // four-digit ID fits its field, and the row stays clear of the buttons.
    void buildRange(int top)
    {
        using namespace RangeFields;
        fromLabel_ = label(this, QStringLiteral("From"), QRect(15, top + 1, 33, 18), 11, true);
        from_ = field(this, QStringLiteral("E_From"), QStringLiteral("1"), QRect(53, top, 36, 18));
        toLabel_ = label(this, QStringLiteral("To"), QRect(94, top + 1, 18, 18), 11, true);
        to_ = field(this, QStringLiteral("E_To"), QStringLiteral("2560"), QRect(116, top, 36, 18));
    }
    // Shows a proposed range under its title.
    void showRange(const QString &title, qint64 first, qint64 last)
    {
        from_->setText(QString::number(first));
        to_->setText(QString::number(last));
        statT_->setText(title);
    }
    qint64 typedFrom() const { return RangeDialog::FieldValue(from_->text()); }
    qint64 typedTo() const { return RangeDialog::FieldValue(to_->text()); }
    void showRangeFields(bool visible)
    {
        for (QWidget *w : { static_cast<QWidget *>(fromLabel_), static_cast<QWidget *>(from_),
                 static_cast<QWidget *>(toLabel_), static_cast<QWidget *>(to_) })
            w->setVisible(visible);
    }

    struct Pending
    {
        std::optional<QString> status;
        std::optional<int> maximum, value;
    };
    static constexpr int kShowEvery_ms = 100;
    // How long after the last showing the frame timer shows what is still untold, when nothing
    // told since has shown it.
    static constexpr int kShowAtLatest_ms = kShowEvery_ms * 3 / 2;
    // Due: shown as soon as what the transfer is doing now has been told whole (a maximum and a
    // value told one after the other are shown together), before the GUI thread waits again.
    void showSoon()
    {
        if (shown_.isValid() && shown_.elapsed() >= kShowEvery_ms) {
            if (!frame_->isActive() || frame_->interval() != 0)
                frame_->start(0);
        } else if (!frame_->isActive()) {
            frame_->start(shown_.isValid() ? int(kShowAtLatest_ms - shown_.elapsed()) : kShowEvery_ms);
        }
    }

    Pending pending_;
    QTimer *frame_ = nullptr;
    QElapsedTimer shown_;  // since the progress was last shown; invalid before the first showing
    QLabel *statT_ = nullptr;
    QLabel *stat_ = nullptr;
    StillProgressBar *bar_ = nullptr;
    QLabel *fromLabel_ = nullptr;
    QLineEdit *from_ = nullptr;
    QLabel *toLabel_ = nullptr;
    QLineEdit *to_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *start_ = nullptr;
};
