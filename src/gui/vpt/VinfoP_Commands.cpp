// The window's commands: writing the edited blocks back, the two panels and the two overlay events.
#include "VinfoP.h"
#include "app/UserInterface.h"
#include "model/VyxProgClass.h"
#include "objects/Write_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Sent_Module.h"
#include "shell/Win_Manage_Module.h"
#include "vpt/ModEditCont.h"
#include "vpt/VPTClass.h"
#include "vpt/VPTWindowRules.h"
#include "vpt/VPaddCont.h"
#include "vpt/VptGridControl.h"

void VinfoP::ButF_Click(int index)
{
    switch (index) {
    case 0:
        Function_Write();
        break;
    case 4:
        Function_Add();
        break;
    case 5:
        Function_EditMods();
        break;
    // Indexes 1 to 3 land here; CreateControls connects those buttons like the others but creates
    // them hidden.
    default:
        break;
    }
}

// Every send or write passes through here first. A false result means the window has been told to
// close, which resets the received working program, so callers must return without using PRGp()
// again.
bool VinfoP::commonStepsPass()
{
    VyxProgClass *program = PRGp();
    if (!program || program->DAT_C.size() < VPTWindowRules::kMinCommon) {
        UI().message(QStringLiteral("Can't update the VyxK Info..."));
        close();
        return false;
    }
    // Edits live in the model until now; both blocks are rebuilt from it, so packing must come
    // after this step.
    program->DAT_I = Model().Collect_IP();
    program->DAT_VPS = Model().Collect_VP();
    return true;
}

bool VinfoP::Function_SendBuffer()
{
    if (!commonStepsPass())
        return false;
    const VyxProgClass &program = *PRGp();
    Sent_Module::Send_Edit_Prog_Info(CHN, program.Pack_Info(), 3);
    Sent_Module::Send_Edit_Prog_VPS(CHN, program.Pack_VPS(), 3);
    Sent_Module::Send_Edit_ProgCom(CHN, program.PackCommon(), 1, false);
    return true;
}

void VinfoP::Function_Write()
{
    const VPTWindowRules::WriteAction action = VPTWindowRules::WriteFor(PNO);
    if (action == VPTWindowRules::WriteAction::Refuse) {
        UI().message(QStringLiteral("Program %1 is not a program of the instrument: not written.").arg(PNO));
        return;
    }
    // Nothing is sent: the edits only reach the working program, and no step follows that would
    // need the result.
    if (action == VPTWindowRules::WriteAction::KeepInBuffer) {
        commonStepsPass();
        return;
    }
    // The write dialog follows only a successful send, as a failed one has already closed the
    // window.
    if (action == VPTWindowRules::WriteAction::SendThenDialog) {
        if (Function_SendBuffer())
            Win_Manage_Module::Write_Program();
        return;
    }
    // From here the blocks go to the stored program PNO, not to the channel's edit buffer.
    if (!commonStepsPass())
        return;
    const VyxProgClass &program = *PRGp();
    Write_Module::Write_Prog_Info(PNO, program.Pack_Info());
    Write_Module::Write_Prog_VPS(PNO, program.Pack_VPS());
    Write_Module::Write_ProgCom(PNO, program.PackCommon());
}

void VinfoP::Function_Add()
{
    VPadd->ShowMe(QStringLiteral("VirDesc"), 0, 0, width(), height());
}

void VinfoP::Function_EditMods()
{
    ModEdit->ShowMe(QStringLiteral("VirDesc"), 0, 0, width(), height(), 64);
}

void VinfoP::VPadd_AddVP(const QString &text, qint64 control)
{
    // A full list takes no entry: nothing changed, so nothing is sent or asked for, and the panel
    // stays open with the entry the user typed, which is how the user sees it was not taken.
    if (!Model().Add_Parameter(text.toLatin1(), control)) {
        VPadd->Taken = false;
        return;
    }
    Function_SendBuffer();
    DumpReq_Module::ASK_PROGRAM_COMM(0, CHN);
}

// The number is an index into ip_String, passed in as Cur_R when the editor opened, not a grid
// row. The new text stays in the model until commonStepsPass collects it.
void VinfoP::RenameCon_RenameObj(const QString &kind, qint64 number, const QString &text)
{
    if (kind != QLatin1String("VirDesc") || number < 0 || number >= VPTClass::kSlots)
        return;
    Model().ip_String[size_t(number)] = text.toLatin1();
    IPT->reDraw(false);
}
