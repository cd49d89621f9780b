/*
 * Answers the requests declared in UpperWindows by passing them on to the real mixer, master, FX,
 * program and setup windows, so that code below them needs only the interface. Install() has to
 * run before such a request is made, because it registers the object that answers. The methods
 * keep no state here and fetch their target on each call.
 */
#include "AppUpperWindows.h"

#include "controls/QmsGridControl.h"
#include "fx/FXSelect.h"
#include "librarian/ProgCont.h"
#include "librarian/SetProgCont.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/Menu_Module.h"
#include "mainwindow/ProgSelect.h"
#include "mainwindow/SetupBankCon.h"
#include "master/MasterWindows.h"
#include "mixer/MixerWindow.h"

namespace {

void showWindow(QWidget &w)
{
    w.show();
    w.raise();
}

}  // namespace

void AppUpperWindows::Install()
{
    // Static storage keeps the object alive after this function returns, so the pointer given to
    // UpperWindows stays valid.
    static AppUpperWindows windows;
    UpperWindows::install(&windows);
}

void AppUpperWindows::ShowMixer()
{
    MixerP_showMe();
}

void AppUpperWindows::MixerAfterEditor()
{
    MixerP().DISREC = true;
}

void AppUpperWindows::ShowMasterWindow(qint64 code)
{
    switch (code) {
    case 3:
        showWindow(MasterTab());
        break;
    case 4:
        showWindow(MasterMid());
        break;
    case 5:
        showWindow(Master_AFX());
        break;
    case 6:
        showWindow(MasterEQCOMP());
        break;
    default:
        break;
    }
}

void AppUpperWindows::ShowMasterFX()
{
    Master_AFX_ShowMe();
}

void AppUpperWindows::ChooseFXChain(qint64 context, qint64 channel, qint64 layer, qint64 chain)
{
    // The function may be unset; the request is then dropped.
    if (FXSelect::ShowMe)
        FXSelect::ShowMe(context, channel, layer, chain);
}

void AppUpperWindows::ChooseZoneProgram(qint64 zone, qint64 program)
{
    ProgSelect().ShowMe("Szone", zone, program);
}

void AppUpperWindows::ProgramBankCommand(qint64 bank, qint64 code)
{
    Menu_Module::HandlerPopUpBank(bank, code);
}

SetupArrangeClass *AppUpperWindows::ProgramArrangement()
{
    // Points into the loader's own member: the caller must not delete it.
    return &ProgramLoader_ArrPrgC().SA;
}

SetupArrangeClass *AppUpperWindows::SetupArrangement()
{
    return &SetupLoader_SetPrgC().SA;
}

void AppUpperWindows::SelectStoredSetup(qint64 id)
{
    // Without a setup bank or its grid the selection is skipped.
    if (QmsGridControl *grid = HMAIN().SetupBank ? HMAIN().SetupBank->SpGrid : nullptr)
        grid->SetValue(id, true);
}
