#pragma once
#include <QString>

#include "FlaggedWindow.h"

class Button_Class;
class QmsGridControl;

// "Select Setup": the stored setups by ID with their names. In mode "M" every pick at once makes
// the picked ID master parameter 42 ("Control Multi"), sent like any master edit; "OK" closes.
// Keys play notes while it is in front; Escape closes.
class SetupSelWindow : public FlaggedWindow
{
    Q_OBJECT
public:
    SetupSelWindow();

    // Installs SetupSel::ShowMe, which opens this window.
    static void Install();
    // The number of setup IDs listed: 1 up to the last setup ID of the ID table.
    static qint64 Rows();

    void ShowMe(const QString &mode);
    void Pick(qint64 id);

    QString TypeX;
    QmsGridControl *SpGrid() const { return grid_; }
    Button_Class *ButOK() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Each activation gives the keyboard to the window itself: no control keeps it, so the arrow
    // keys never step the list (and send "Control Multi") after a click left the focus there.
    void changeEvent(QEvent *event) override;

private:
    QmsGridControl *grid_;
    Button_Class *ok_;
};

// The single setup chooser, created on first use; closing it ends it.
SetupSelWindow &SetupSelW();
