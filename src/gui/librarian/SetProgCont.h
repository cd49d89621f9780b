#pragma once
#include <QSet>
#include <QWidget>
#include <array>
#include <functional>

#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"

class LCDClass;
class SetupDepList;
class ZoneSumClass;

// The content of the setup arrangement window: sixteen zone strips, the setup's name on an LCD and
// the dependency list of the arrangement SA, with the window's button functions, the fills from
// the instrument's objects or from an arrangement file, the files and the list's commands.
class SetProgCont : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStripPitch = 40;
    // Option menu tags.
    enum Option { kClearNewIDs = 1, kAssignEmpty = 3, kSelectAll = 4, kDeselectAll = 5 };

    explicit SetProgCont(QWidget *parent = nullptr);

    qint64 ZTop = 26;
    SetupArrangeClass SA;
    bool HasSA = false;  // a fill has made SA
    bool ImpType = false;  // SA came from an arrangement file
    qint64 mSetID = 0;  // the stored setup built from the instrument; 0 the setup edit buffer
    // Shows or hides the window's options button.
    std::function<void(bool)> ShowOptions;

    ZoneSumClass *ZoneSum(int index) const { return strips_.at(size_t(index)); }
    SetupDepList *DepList() const { return list_; }
    LCDClass *LCD() const { return lcd_; }
    const DependencyList &Rows() const { return rows_; }
    // An arrangement with a setup to save or send.
    bool HasSetup() const { return HasSA && SA.ObjSet.OK(); }

    void Internal_Load_Set_Arr(bool ask);
    void External_Load_Set_Arr();
    bool Load_Setup_Arrangement(bool ask, const QString &fileName);
    bool Save_Setup_Arrangement(bool ask, const QString &fileName);
    void ReloadAll();
    void ButtFunction(qint64 index);

    // The list.
    void OptionsMenu(int x, int y);
    void RunOption(int tag);
    void DepList_CellAction(int row, bool on);
    void DepList_CellClick(int row, int column);
    void DestinationChoice(int row);
    // The window's command for the selected row; a message when rows but none selected.
    void SelectDestination();
    // Sends the arrangement to the first free user setup after giving every object a free ID.
    void SendToUnused();
    bool Busy() const { return busy_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showSetup(const std::function<void(qint64 zone, qint64 program)> &perZone);
    void prepareList(bool rightAlignSend);
    void showRows();
    void ResizeMe();

    std::array<ZoneSumClass *, 16> strips_ {};
    SetupDepList *list_ = nullptr;
    LCDClass *lcd_ = nullptr;
    DependencyList rows_;
    bool busy_ = false;  // a modal transfer of a reload is running
};

// The content of the setup arrangement window (built hidden on first use).
SetProgCont &SetupLoader_SetPrgC();
