#pragma once
#include <QString>

#include "objects/ObjectChooserWindow.h"

class Button_Class;
class QLabel;
class QmsGridControl;

// "Song Select": picks a stored song for a zone's riff ("SSSR", setup parameter 260 of the zone),
// a channel's program ("PRGR", program-common parameter 8) or the master default sequence
// ("MSTS", master parameter 32). A press on a row applies that song at once and shows its name and
// size; the list shows the stored songs found, sorted by name, or every song ID, and each song
// has a Copy, Paste and Delete menu. The found and sorted views and the status line keep to the
// editor's song IDs; the all view reaches past them. "MANAGER" lays the song library panel over
// the window.
class SongSelectWindow : public ObjectChooserWindow
{
    Q_OBJECT
public:
    SongSelectWindow();
    ~SongSelectWindow() override;

    // Installs SongSelect::ShowMe, which opens this window.
    static void Install();
    // The last song ID of the all view, which lists every ID from 1.
    static qint64 LastId();

    void ShowMe(const QString &context, qint64 channel, qint64 layer, qint64 bank, qint64 program);
    void SelectObject(qint64 id);
    // 0 found, 1 sorted by name, 2 every ID; 99 (a song was deleted) shows the sorted list.
    void GridShowType(qint64 view);
    void ShowLib(bool show);
    void ResizeMe() override;

    QString TypeX;
    qint64 MyChannel = 0, C_Layer = 0, MBn = 0, MPr = 0;
    qint64 Cur_Obj = 0;
    qint64 GridMode = 0;

    QmsGridControl *SnGrid() const { return grid_; }
    Button_Class *ExitC() const { return exit_; }
    Button_Class *ButF() const { return view_; }
    QLabel *Stat() const { return stat_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void pop(qint64 x, qint64 y);
    void storeChanged(int kind, int id);

    QmsGridControl *grid_;
    Button_Class *exit_;
    Button_Class *view_;
    QLabel *stat_;
};

// The single song chooser, created on first use; closing it ends it.
SongSelectWindow &SongSelectW();
