#pragma once
#include <QByteArray>

#include "dialogs/WriteListDialog.h"

class QTimer;

// The write-object dialog: stores one song, key map, sample setting, pattern or intonation table
// handed in by its editor under an ID (1-2560) and a name the user picks. Mode 997 only closes.
// Modal; one instance, gone once closed.
class WriteObjDialog : public WriteListDialog
{
    Q_OBJECT
public:
    explicit WriteObjDialog(QWidget *parent = nullptr);

    qint64 O_TypeX = 0;
    qint64 TypeX = 0;
    QString O_name;
    QByteArray DataX;

    // Opens the dialog for one object (data: name part, then body) and returns once it has closed.
    void ShowMe(qint64 id, qint64 kind, qint64 mode, const QByteArray &data, const QByteArray &name);
    void Set_O_Type();
    void WriteBut();
    void WriteComn();

    QTimer *TimerStart() const { return timer_; }

private:
    QTimer *timer_ = nullptr;
};

// The single instance: the open dialog, else a new one.
WriteObjDialog &WriteObj();
