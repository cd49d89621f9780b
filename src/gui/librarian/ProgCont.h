#pragma once
#include "librarian/SetupArrangeClass.h"

// What the write dialogs need of the program arrangement window's content: its arrangement.
class ProgCont
{
public:
    SetupArrangeClass SA;
};

// The content of the program arrangement window.
inline ProgCont &ProgramLoader_ArrPrgC()
{
    static ProgCont content;
    return content;
}
