/*
 * Forwards the three blocks of the setup edit buffer to the functions of the same name in
 * New_SetupModule and returns their result; the one object is built on the first Instance call.
 */
#include "SetupPagesShown.h"

#include "SetupEQSender.h"
#include "SetupFXBlock.h"
#include "SetupZoneUnpack.h"

SetupPagesShown &SetupPagesShown::Instance()
{
    static SetupPagesShown pages;
    return pages;
}

bool SetupPagesShown::APL_SetupBase(const QByteArray &block)
{
    return New_SetupModule::APL_SetupBase(block);
}

bool SetupPagesShown::APL_Setup_Zone(int zone, const QByteArray &block)
{
    return New_SetupModule::APL_Setup_Zone(zone, block);
}

bool SetupPagesShown::APL_SetupEQCOMP(const QByteArray &block)
{
    return New_SetupModule::APL_SetupEQCOMP(block);
}

void SetupPagesShown::SetupEQSender()
{
    ::SetupEQSender::Instance();
}
