/*
 * Builds the menu rows from a program name and the clipboard contents, and copies or pastes a
 * whole program or its common block. Copying gathers the channel's common values and packs them
 * for Copy_Module. Pasting unpacks a clip into a temporary program, checks that a full common
 * section came out and only then sends it. Rows and commands meet only through the tags, so a
 * row's tag must match the command its text promises.
 */
#include "Program_Menu_Module.h"

#include "app/Diagnostics.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "objects/Copy_Module.h"
#include "protocol/Sent_Module.h"

namespace Program_Menu_Module {

namespace {

// A program clipboard entry: 20 bytes of name, one category byte, then the record.
constexpr int kClipHead = 21;

QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// Logs a missing buffer itself, so callers only have to return on null. The pointer is borrowed
// from VyxEDIT.
VyxProgClass *editBuffer(qint64 channel)
{
    VyxProgClass *b
        = channel >= 0 && channel < 16 ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
    if (!b)
        Diagnostics::log(QStringLiteral("program menu: channel %1 has no edit buffer").arg(channel));
    return b;
}

QByteArray firstClip()
{
    return Copy_Module::Copy_Program.isEmpty() ? QByteArray() : Copy_Module::Copy_Program.front();
}

}  // namespace

QList<MenuRow> FileRows(const QByteArray &programName)
{
    return {
        { QStringLiteral("Save Program : ") + latin1(programName.trimmed()) + QStringLiteral(" As..."),
            kSaveArrangement },
        { QStringLiteral("Load Program "), kLoadArrangement },
        { QStringLiteral("-"), 0 },
        { QStringLiteral("Initial Program "), kInitialProgram },
    };
}

QList<MenuRow> EditRows(const QByteArray &programClip, const QByteArray &commonClip)
{
    QList<MenuRow> rows { { QStringLiteral("Copy Program"), kCopyProgram } };
    // With an empty clip the paste row is still added, blank and with tag 0, so the rows below it
    // keep their positions.
    if (programClip.isEmpty())
        rows.append({ QString(), 0 });
    else
        rows.append({ QStringLiteral("Paste ") + latin1(programClip.left(20)), kPasteProgram });
    rows.append({ QStringLiteral("-"), 0 });
    rows.append({ QStringLiteral("Copy Program Common"), kCopyCommon });
    if (commonClip.isEmpty())
        rows.append({ QString(), 0 });
    else
        rows.append(
            { QStringLiteral("Paste '") + latin1(CommonClipName(commonClip)) + QStringLiteral("' Common"),
                kPasteCommon });
    rows.append({ QStringLiteral("Add to Program Library"), kAddToLibrary });
    return rows;
}

QList<MenuRow> QrnFileRows(const QByteArray &programName)
{
    return {
        { QStringLiteral("Save Qrn Program: ") + latin1(programName.trimmed()), kSaveArrangement },
        { QStringLiteral("Load Qrn Program "), kLoadArrangement },
    };
}

QList<MenuRow> QrnEditRows(const QByteArray &programClip)
{
    // The entry is read as an edit buffer's record: one from the stored banks, a stored image,
    // holds no common section and so is never offered here.
    VyxProgClass copied;
    // More than 21 bytes are required: an entry of exactly 21 is a head with no record behind it.
    if (programClip.size() > kClipHead)
        copied.U_Format_PRG(programClip.mid(kClipHead));
    const bool organ = copied.DAT_C.size() >= VyxProgClass::kCommonSize && copied.Qrnon;
    return {
        { QStringLiteral("Copy Qrn Program"), kCopyProgram },
        organ ? MenuRow { QStringLiteral("Paste ") + latin1(programClip.left(20)), kPasteProgram }
              : MenuRow {},
        { QStringLiteral("Add to Program Library"), kAddToLibrary },
    };
}

QByteArray CommonClipName(const QByteArray &commonClip)
{
    // Cut to 20 bytes before the NUL is looked for, so a name that fills its field cannot run on
    // into the data behind it.
    return NameBeforeNul(commonClip.left(20)).trimmed();
}

bool ReadProgramClip(const QByteArray &entry, VyxProgClass &program)
{
    if (entry.size() <= kClipHead)
        return false;
    const QByteArray record = entry.mid(kClipHead);
    // An entry from the stored banks holds the stored image, not the edit buffer's sections.
    if (ObjProgramClass::IsWholeForm_PRG(record)) {
        // The stored form is unpacked by its own class first and then converted, so both forms end
        // up as the same kind of program for the caller.
        ObjProgramClass image;
        image.U_Format_PRG(record);
        if (!image.OK())
            return false;
        program.CopyFrom_Obj(image);
    } else {
        program.U_Format_PRG(record);
    }
    // Reading counts as successful only when a full common section came out. On false the program
    // may already be partly filled, so use it only after true.
    return program.DAT_C.size() >= VyxProgClass::kCommonSize;
}

void PasteProgram(qint64 channel)
{
    PasteProgramEntry(firstClip(), channel);
}

void PasteProgramEntry(const QByteArray &entry, qint64 channel)
{
    // The empty entry is tested first, so a paste with nothing to paste returns without a log line
    // about the channel.
    if (entry.isEmpty() || !editBuffer(channel))
        return;
    VyxProgClass pasted;
    if (!ReadProgramClip(entry, pasted)) {
        Diagnostics::log(QStringLiteral("program clipboard holds no readable program: nothing pasted"));
        return;
    }
    pasted.Send(int(channel), 0, true);
}

void CopyProgramCommon(qint64 channel)
{
    VyxProgClass *b = editBuffer(channel);
    if (!b)
        return;
    // CollectCommon has to run before PackCommon, or the clip would miss values the page holds but
    // the block does not yet.
    b->CollectCommon();
    Copy_Module::Copy_ProgCom_Fun(b->PackCommon());
}

void PasteEditProg(qint64 channel)
{
    VyxProgClass *b = editBuffer(channel);
    if (Copy_Module::Copy_ProgCom.isEmpty() || !b)
        return;
    VyxProgClass pasted;
    pasted.Unpack_Common(Copy_Module::Copy_ProgCom);
    if (pasted.DAT_C.size() < VyxProgClass::kCommonSize) {
        Diagnostics::log(QStringLiteral("program-common clipboard holds no common block: nothing pasted"));
        return;
    }
    // The channel's name and layer count must replace the clip's before the block is packed.
    // Otherwise the paste would rename the program and carry a layer count taken from another one.
    pasted.Rename(b->ProgramName());
    pasted.ProgramLayerNo = b->ProgramLayerNo;
    pasted.CollectCommon();
    Sent_Module::Send_Edit_ProgCom(channel, pasted.PackCommon(), 1, true);
}

}  // namespace Program_Menu_Module
