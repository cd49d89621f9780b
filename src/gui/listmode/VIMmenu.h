#pragma once
#include <QList>
#include <QWidget>

#include "listmode/ActionLists.h"

class QListWidget;
class QTimer;

// The spoken action list "Menu": the commands of the current program, setup, layer or zone as one
// list. Each row runs the editor's own context-menu handler with that menu's item code; the list
// closes a tenth of a second after a row has run, and at once on Escape. Every selected row is
// spoken.
class VIMmenu : public QWidget
{
    Q_OBJECT
public:
    explicit VIMmenu(QWidget *parent = nullptr);

    QString TypeX;  // the kind of the list on show ("Program Menu" ...)
    qint64 PNN = 0;  // the program or setup ID, or the layer or zone index, it acts on
    QList<ActionLists::Row> ComRows;  // the rows, each with its item code
    qint64 MenuIndex = 0;  // the code of the row run last

    // Fills the list for a kind and object and brings the window to the front.
    void ShowMenu(const QString &kind, qint64 n);
    // Runs the command of an item code for the kind and object on show; the window closes 100 ms later.
    void ExecuteList(qint64 code);
    QListWidget *ListB() const { return list_; }
    QTimer *Timer1() const { return timer_; }
    bool Closed() const { return closed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int selectedRow() const;
    void runSelected();
    void timerAction();
    void askAgain();

    QListWidget *list_ = nullptr;
    QTimer *timer_ = nullptr;
    bool closed_ = false;
};

// The single action list, created on first use.
VIMmenu &VIMmenuWindow();
