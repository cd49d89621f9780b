#pragma once
#include <QDialog>
#include <QProgressBar>

#include "RangeFields.h"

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
    QLineEdit *E_From() const { return from_; }
    QLineEdit *E_To() const { return to_; }
    QPushButton *StartCom() const { return start_; }
    QPushButton *CancelCom() const { return cancel_; }

    void setStatusText(const QString &text) override { stat_->setText(text); }
    void setMaximum(int maximum) override { bar_->setMaximum(maximum); }
    void setValue(int value) override { bar_->setValue(value); }

protected:
    // The title line, the bar `barWidth` wide and the status line at `stat`, top to bottom.
    void buildProgress(int barWidth, QRect stat, int statPoints)
    {
        statT_ = RangeFields::label(this, QStringLiteral("-"), QRect(15, 3, 367, 16), 12, false);
        bar_ = new QProgressBar(this);
        bar_->setGeometry(15, 21, barWidth, 17);
        bar_->setTextVisible(false);
        stat_ = RangeFields::label(this, QStringLiteral("-"), stat, statPoints, false);
    }
    // The From and To labels and fields in a row at `top`, holding 1 to 2560.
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

    QLabel *statT_ = nullptr;
    QLabel *stat_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QLabel *fromLabel_ = nullptr;
    QLineEdit *from_ = nullptr;
    QLabel *toLabel_ = nullptr;
    QLineEdit *to_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *start_ = nullptr;
};
