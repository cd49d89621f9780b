#include "PattShiftControl.h"

#include "app/MacModule.h"
#include "dialogs/WriteObj.h"

QByteArray PattShiftControl::RenderPattern() const
{
    QByteArray name = NameX;
    MacModule::NameStrN(name, 20);
    return name + Body;
}

void PattShiftControl::BarAction(qint64 action)
{
    if (action == kWriteAction)
        WriteObj().ShowMe(PNX, PatType, 0, RenderPattern(), NameX);
}
