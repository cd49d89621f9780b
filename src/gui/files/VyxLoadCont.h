#pragma once
#include <QtGlobal>

// What the write-algorithm dialog needs of the whole-instrument data window's content: the
// destination ID it hands back when picking an ID for an algorithm of the opened file.
class VyxLoadCont
{
public:
    qint64 algcID_DST = -1;  // the chosen destination; -1 or 0 sends nothing
    qint64 mAlgID = 0;  // the algorithm selected in the opened file
};

// The content of the whole-instrument data window.
inline VyxLoadCont &Vyx_Loader_VyxPrgC()
{
    static VyxLoadCont content;
    return content;
}
