#pragma once
#include <QByteArray>

#include "app/Declaration_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"

// A stored program image with a name, main and sub category and a layer count (an organ program
// carries its mark at byte 157), holding as many layers of zeros as its count gives and the
// end-of-layers byte.
inline QByteArray ProgramImage(
    const QByteArray &name, int main, int sub = 0, int layers = 1, bool organ = false)
{
    QByteArray img(249 + 318 * qMax(layers, 0) + 1, '\0');
    img.replace(0, 20, NameField(name, 20));
    img[30] = char(main);
    img[31] = char(sub);
    img[60] = char(layers);
    if (organ)
        img[157] = char(0x78);
    return img;
}

inline void StoreProgram(
    int id, const QByteArray &name, int main, int sub = 0, int layers = 1, bool organ = false)
{
    Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(ProgramImage(name, main, sub, layers, organ));
}
