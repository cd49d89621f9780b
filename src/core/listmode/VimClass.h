#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "VIMFXClass.h"

class ListBox;
class Label;
class ShownControl;
class ValueBox;
class SearchList;

// The spoken list-mode controller: walks a column of list boxes from a mode down to the parameter
// names of one group, binds a chosen name to its control and speaks its value. It reaches its
// window only through ListBox and Label, and the higher floors only through VimHandlers.
class VimClass
{
public:
    static constexpr int kLevels = 13;
    // What the rows of a level list are; a row's role, not its text, decides what choosing it does,
    // so a program or zone named like a command stays a name.
    enum class Kind { Plain, Channels, ProgramContent, SetupContent, OrganGroups, Banks, Categories };

    // Caption of each channel's current program, as the channel bar shows it.
    std::array<QString, 16> ChanName;

    std::array<ListBox *, kLevels> LBOX {};
    ListBox *PARBOX = nullptr;
    Label *StatL = nullptr;  // the dispatch line
    Label *StatV = nullptr;  // the path of titles
    SearchList *SearchBox = nullptr;
    ValueBox *ValueBoxL = nullptr;  // the value list, in use while the chooser preference is 0
    ValueBox *ValueBoxC = nullptr;  // the value combo, in use otherwise
    ShownControl *DispPar = nullptr;
    QString xCOMMAND;  // title of the parameter list on show
    QString EditType;  // mode code of the parameter on show
    qint64 VCH = 0, VLR = 0;
    bool SetListIndex = false;
    std::array<int, kLevels> LBOXvalue {};
    int ParBoxValue = -1;

    // The six modes, in menu order.
    static QStringList A_Start();
    // A text chosen at a level (0: a mode name or menu command).
    void Z_TREE(int level, const QString &text);
    void ResetBoxes(int level);
    void Z_FILLLIST(int level, const QStringList &rows, const QString &title, Kind kind = Kind::Plain);
    void Z_FILLPAR(const QStringList &rows, const QString &title);
    // Records the selections of every level (LBOXvalue, ParBoxValue) and gives the first level
    // whose visible list is titled with the text, or -1.
    int FindMode(const QString &title);
    // Steps to the next or previous zone (layer), reopening the path that was open below it.
    void CHANGE_ZONE(int step);
    void CHANGE_LAYER(int step);
    // Jumps straight to the content of the current program (setup), opening its mode first when
    // it is not open.
    void CHANGE_TO_PROGRAM_COMMON();
    void CHANGE_TO_SETUP_COMMON();
    void CHANGE_MODE(const QString &mode);
    // The layer or zone rows of the program or setup being edited, from its summary.
    void ADD_LAYERS(int channel, const QString &programName, const QStringList &layerNames);
    void ADD_ZONES(const QString &setupName, const QStringList &zoneNames);
    // Rewrite one row of every list showing the edited program's (setup's) content: the row of
    // layer (zone) index + 1, or the name row from the edit buffer.
    void ADD_upLAYER(const QString &name, int index);
    void ADD_upZONE(const QString &name, int index);
    void ADD_upPROGRAMname();
    void ADD_upSETUPname();
    // True while a list on show holds the content marked with the mode ("Edit Program" or
    // "Edit Setup").
    bool ShowsContent(const QString &mode) const;
    // The parameter number of a name under the title in xCOMMAND; sets EditType and StatL.
    qint64 Z_PAR(const QString &name);
    void PARAM_DISPLAY(const QString &name);
    // The setup pages' own showing of the control bound from the list; list mode shows the value
    // in its chooser alone, so there is nothing to add here.
    void DSPL_STPPAR(const QString &mode, qint64 number, qint64 first, qint64 second);

    // The FX chain picker, made when the first chain is picked and kept from then on.
    std::unique_ptr<VIMFXClass> VFX;
    // With the program's Insert, Aux 1 or Aux 2 chain as the active control, records that place
    // in the picker and gives true; false for any other control or none.
    bool EDIT_FXCHAIN();

    // Row lists of the tree.
    static QStringList PRG_PROGRAMCOM();
    static QStringList STP_SETUP();
    // The parameter groups of an organ program.
    static QStringList PRG_PROGRAMQrn();
    QStringList PRG_CHANNEL_SEL(int channel) const;
    static QStringList BY_MAKESEARCH(const QString &way);

private:
    bool table(int level, const QString &text);
    bool byRole(int level, const QString &text);
    void fillContent(int level, const QString &text, bool program);
    void statusLine();
    void jumpToContent(const QString &mode, const QString &content);
    int marked(const QString &mode) const;
    // Refills the first list marked with the mode: its rows, the name row when given, and a row
    // "word n name" for each of the first room names.
    void rebuildContent(const QString &mode, const QStringList &rows, Kind kind, const QString &name,
        const char *word, const QStringList &names, int room);
    void setMarkedRows(const QString &mode, int row, const QString &text);
    void step(int index, const char *word, int level, int replayFrom);
    static void selectQuietly(ListBox *box, int row);
    void prepareSearch(qint64 index, const QString &way);

    std::array<Kind, kLevels> kinds {};
};
