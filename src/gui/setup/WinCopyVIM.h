#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include "setup/ZonePasteTarget.h"

class QComboBox;
class QPushButton;
class QTimer;

// The spoken form of "Paste Layer From..." / "Import Layer From..." and of their zone twins: two
// spoken combo boxes, the stored programs (setups) and the layers (zones) of the one chosen. Tab
// in the first takes its program (setup) as the source, Tab in the second pastes that layer
// (zone) into the target at once. Mode "P" keeps the target as it was, and Cancel puts it back;
// mode "A" fills a layer or zone the caller has just added. OK, Cancel and Escape close 100 ms
// later, after the edited program or setup is asked for again. Opened in place of the graphical
// dialogs while the spoken-mode flags are set; one instance, and closing ends it.
class WinCopyVIMWindow : public QWidget, public ZonePasteTarget
{
    Q_OBJECT
public:
    WinCopyVIMWindow();
    ~WinCopyVIMWindow() override;

    void ShowMeP(const QString &mode, qint64 channel, qint64 layer);
    // channel: the target zone's MIDI channel, which an imported zone takes.
    void ShowMeS(const QString &mode, qint64 zone, qint64 channel = 0);
    void ButtonGet();
    void GridActionP(qint64 id);
    void GridActionS(qint64 id);
    void ButtonApply();
    void PasteMeP(const QByteArray &layer);
    void PasteMeS(const QByteArray &zone);

    QString ModeTyp;  // "L" layers, "Z" zones
    qint64 ToC = 0, FromPN = 0;
    int Cur_But = -1;
    QList<qint64> SC;  // the ID of each row of SearC
    QByteArray LyrD;  // the target layer before the first paste, for Cancel

    QComboBox *SearC() const { return searC_; }
    QComboBox *SearL() const { return searL_; }
    QPushButton *VMOK() const { return ok_; }
    QPushButton *ExitC() const { return cancel_; }
    QTimer *Timer1() const { return timer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void list(const QString &mode);
    void cancel();
    void finish();

    QComboBox *searC_;
    QComboBox *searL_;
    QPushButton *ok_;
    QPushButton *cancel_;
    QTimer *timer_;
    QString mode_;  // "P" or "A"
    bool kept_ = false;  // LyrD holds the target layer
};

// The dialog, made on first use.
WinCopyVIMWindow &WinCopyVIM();
// The dialog while it exists, else null.
WinCopyVIMWindow *WinCopyVIMIfOpen();
