/*
 * Builds the texts that show a program on a channel and carries out its selection. Selecting
 * builds the texts first, records the program as the channel's current one, then passes the texts
 * to the display, the listeners and speech.
 */
#include "Select_Prg_Program.h"

#include "ModelHooks.h"
#include "Program_Banks_Module.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"

namespace Vyx_Program_Setup_Module {

ProgramTexts ShowProgramTexts(qint64 channel, qint64 id)
{
    // Stands in when there is no store or the ID is out of range, so the texts below always have a
    // program to read.
    static const ObjProgramClass empty;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    const ObjProgramClass &program
        = store && id >= 0 && id < VyxClass::kStoreEntries ? store->Program(int(id)) : empty;

    ProgramTexts t;
    t.nameCap = QString::fromLatin1(program.Name());
    const QString text = BANKNOPROGNO(id) + t.nameCap;
    // An organ program carries its mark after the name on the channel button; the display shows
    // the mark on its fourth line instead.
    t.caption = program.Qrnon() ? text + QStringLiteral("     -Qrn-") : text;
    // Three lines here; the branch below adds the fourth in either case.
    t.lines = { text, Program_Banks_Module::CategoryMainName(program.CatM()),
        Program_Banks_Module::CategorySubName(program.CatM(), program.CatS()) };
    if (program.Qrnon())
        t.lines << QStringLiteral("-Qrn-");
    else
        t.lines << QStringLiteral("Layers: %1").arg(program.FUN_Layer_Count());
    // Channels count from 0 but show from 1 in two digits: channel 0 gives "01:  ".
    t.buttonCaption = QStringLiteral("%1:  ").arg(channel + 1, 2, 10, QLatin1Char('0')) + t.caption;
    t.spoken = QByteArray::number(id) + program.Name();
    return t;
}

void Select_Prg_Program(qint64 channel, qint64 id)
{
    // Must precede the array access below, which takes the channel as its index.
    if (channel < 0 || channel > 15)
        return;
    const ProgramTexts t = ShowProgramTexts(channel, id);
    // Set before the signals go out, so a directly connected slot already reads the new ID.
    Declaration_Module::CUR_Prg[size_t(channel)] = int(id);
    auto *texts = ViewRegistry::Require<ModelHooks::SpokenTexts>("the list-mode channel names and speech");
    if (texts)
        texts->ChannelNameShown(channel, t.caption);
    emit NOTIFY().channelProgramShown(int(channel), int(id), t.nameCap, t.lines, t.buttonCaption);
    emit NOTIFY().programSelected(int(channel), int(id));
    // Comes last, after both signals are emitted.
    if (texts)
        texts->SpeakNow(t.spoken);
}

}  // namespace Vyx_Program_Setup_Module
