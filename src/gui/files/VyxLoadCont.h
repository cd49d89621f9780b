#pragma once
#include <QtGlobal>

#include "librarian/SetupArrangeClass.h"

// What the write dialogs need of the whole-instrument data window's content: the destination ID
// picked for an algorithm of the opened file, and the arrangement a program or setup of the file
// is sent with.
class VyxLoadCont
{
public:
    qint64 algcID_DST = -1;  // the chosen destination; -1 or 0 sends nothing
    qint64 mAlgID = 0;  // the algorithm selected in the opened file
    SetupArrangeClass SAX;  // the program or setup being sent, with what it uses
};

// The content of the whole-instrument data window.
inline VyxLoadCont &Vyx_Loader_VyxPrgC()
{
    static VyxLoadCont content;
    return content;
}
