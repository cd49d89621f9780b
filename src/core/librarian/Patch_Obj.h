#pragma once
#include <QByteArray>

// One program as a tagged record text (the form VyxProgClass::U_Format_PRG reads); an empty
// record holds no program.
struct Patch_Obj
{
    QByteArray Data;
};
