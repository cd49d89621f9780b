#pragma once
#include <QDialog>
#include <QString>

// A window of a part of the editor that is not built yet: a titled placeholder that keeps the
// window's open flag and notes in the diagnostics log when it is shown. One instance per name,
// created on first use, as the real windows are.
class StandInWindow : public QDialog
{
    Q_OBJECT
public:
    // The single instance of that name; flag, when given, is 1 while the window is open.
    static StandInWindow &Named(const QString &name, qint64 *openFlag = nullptr);

    // Shows the window modally, as the transfer dialogs are shown.
    void ShowModal();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    StandInWindow(const QString &name, qint64 *openFlag);
    QString name_;
    qint64 *openFlag_;
};
