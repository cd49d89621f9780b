#pragma once
#include "librarian/SetupArrangeClass.h"

// What the write dialogs need of the setup arrangement window's content: its arrangement.
class SetProgCont
{
public:
    SetupArrangeClass SA;
};

// The content of the setup arrangement window.
inline SetProgCont &SetupLoader_SetPrgC()
{
    static SetProgCont content;
    return content;
}
