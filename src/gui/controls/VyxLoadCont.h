#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"
#include "model/VyxClass.h"

// The content of the whole-instrument data window: its own object set, filled from a file and
// never the editor's store, and what the write dialogs set while its objects are sent (the
// destination ID picked for an algorithm or FX chain of the opened file, and the arrangement a
// program or setup of the file is sent with).
class VyxLoadCont
{
public:
    qint64 algcID_DST = -1;  // the chosen destination; -1 or 0 sends nothing
    qint64 FXcID_DST = -1;  // likewise for an FX chain
    qint64 mAlgID = 0;  // the algorithm selected in the opened file
    SetupArrangeClass SAX;  // the program or setup being sent, with what it uses
    DependencyList DepRows;  // SAX's rows, drawn by the window
    std::unique_ptr<VyxClass> VyxmOBJ;  // the window's own object set; null while no window is open
    bool Loaded = false;
    qint64 mSetID = 0;  // the setup arranged in SAX
    qint64 mPrgID = 0;  // the program arranged in SAX

    // A new, empty object set, and the factory set built when it is not yet.
    void Event_Open();
    // A new, empty object set alone, for each file the open window loads.
    void Empty();
    // Everything of the closed window goes: the object set and the arrangement.
    void Event_Close();
    // The arranged setup with what it uses as a setup arrangement file: through the save dialog
    // (name proposed) when asked or when no path is given, else to the path. False when nothing
    // was saved, as for an arrangement that may not be written.
    bool Save_Setup_Arrangements(bool ask, const QString &nameOrPath);
};

// The content of the whole-instrument data window.
VyxLoadCont &Vyx_Loader_VyxPrgC();
