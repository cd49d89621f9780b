/*
 * Builds the FX box and FX chain menus and carries out box commands for the chain in
 * ObjectModule::Cur_Chain. A fixed table and holds() decide the box rows; BoxMenuChosen turns the
 * chosen one into direct insert or delete commands, a step code for RecFX_Module::ShowMe, or both.
 * The box clipboard Copy_FXBox ties copy and paste together: Copy_FXBox_Fun replaces it, and the
 * paste row's state, its caption and the paste itself depend on it. Whole chains take another
 * path: PasteFXChain reads the chain clipboard into an edit buffer, checks the result and only
 * then sends it.
 */
#include "FX_menu_Module.h"

#include "FX_Module.h"
#include "New_FXModuleSlots.h"
#include "RecFX_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/FXChainClass.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_File_Records.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"

namespace FX_menu_Module {

namespace {

// When a row is there and when it can be chosen.
enum class When { Always, FewerThan16, TwoOrMore, NotFirst, NotLast, Clipboard };

struct MenuRow
{
    BoxItem item;
    const char *caption;  // the box's number and name follow "Copy FX " and "Remove FX "
    // A row whose condition fails here is left out of the menu; one that fails only `enabled`
    // still appears, with its flag false.
    When present;
    When enabled;
};

// clang-format off
constexpr MenuRow kBoxMenu[] = {
    {BoxItem::Copy, "Copy FX ", When::Always, When::Always},
    {BoxItem::Paste, "Paste FX Box ", When::Always, When::Clipboard},
    {BoxItem::Import, "Paste FX Box from other FX Chains", When::Always, When::Always},
    {BoxItem::Separator, "-", When::Always, When::Always},
    {BoxItem::InsertBefore, "Insert FX Box before...", When::FewerThan16, When::Always},
    {BoxItem::InsertAfter, "Insert FX Box after...", When::FewerThan16, When::Always},
    {BoxItem::Separator, "-", When::FewerThan16, When::Always},
    {BoxItem::Remove, "Remove FX ", When::Always, When::TwoOrMore},
    {BoxItem::Separator, "-", When::Always, When::Always},
    {BoxItem::MoveUp, "Move Up", When::Always, When::NotFirst},
    {BoxItem::MoveDown, "Move Down", When::Always, When::NotLast},
};
// clang-format on

bool holds(When when, qint64 box, int n)
{
    // Box is zero-based and n is the box count. With n = 3 and box = 2, NotFirst holds and NotLast
    // does not (2 < 2), so the last box can move up but not down.
    switch (when) {
    case When::Always:
        return true;
    case When::FewerThan16:
        return n < FXChainClass::kBoxes;
    case When::TwoOrMore:
        return n >= 2;
    case When::NotFirst:
        return box > 0;
    case When::NotLast:
        return box < n - 1;
    case When::Clipboard:
        return Copy_FXBox != nullptr;
    }
    return false;
}

}  // namespace

void ReceiveFX(qint64 action, qint64 a, qint64 b)
{
    // ShowMe's result is dropped: with no MIDI output it has already told the user, and callers
    // here carry on as usual.
    RecFX_Module::ShowMe(action, a, b);
}

namespace {

bool chainShown = false;

}  // namespace

bool ShowsChain()
{
    return chainShown;
}

void ChainShown()
{
    chainShown = true;
}

void ForgetShownChain()
{
    chainShown = false;
}

void ShowUnreadChain()
{
    FXChainClass *buffer = New_FXModule::ChainAt(ObjectModule::Cur_Chain);
    // Without a buffer the shown flag stays as it was and no signal goes out.
    if (!buffer)
        return;
    Diagnostics::log(
        QStringLiteral("FX chain %1 not received: shown empty").arg(Declaration_Module::Cur_FXChain));
    // The buffer is reset in place, so pointers to it stay valid. Reset and flag come before the
    // signal, because a directly connected listener runs inside the emit and must find the empty
    // chain.
    buffer->Constructor();
    chainShown = true;
    emit NOTIFY().fxChainBaseChanged(int(ObjectModule::Cur_Chain), 0);
}

void CALL_FXBox_Copy(qint64 mode, qint64, qint64 box)
{
    // Step 110 makes ShowMe ask for this one box instead of the chain base. The chain argument is
    // ignored; the request takes Cur_Chain.
    if (mode == 0)
        RecFX_Module::ShowMe(110, box, 0);
}

void Copy_FXBox_Fun(qint64 mode, qint64 box)
{
    if (mode != 0)
        return;
    const qint64 context = ObjectModule::Cur_Chain;
    if (context < 0 || context >= qint64(Declaration_Module::VyxChain.size())
        || !Declaration_Module::VyxChain[size_t(context)] || box < 0 || box >= FXChainClass::kBoxes)
        return;
    const FXChainClass &chain = *Declaration_Module::VyxChain[size_t(context)];
    // The copy is filled before it becomes the clipboard, and it is a new object, so whoever still
    // holds the previous one keeps its contents. The early returns above leave the old clipboard
    // in place.
    auto copy = std::make_shared<FXBoxObjClass>();
    copy->TakeBox(chain, 0, int(box));
    Copy_FXBox = copy;
}

void InsertFX(qint64 pos)
{
    // Sends the command only. The read that brings the new box order back is started by
    // BoxMenuChosen.
    Master_Module::COM_FXBOXInsert(ObjectModule::Cur_Chain, pos);
}

void RemoveFX(qint64 box)
{
    Master_Module::COM_FXBOXdelete(ObjectModule::Cur_Chain, box);
    DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

std::vector<BoxMenuRow> BoxMenuRows(const QString &name, qint64 box, int boxCount)
{
    std::vector<BoxMenuRow> rows;
    for (const MenuRow &r : kBoxMenu) {
        if (!holds(r.present, box, boxCount))
            continue;
        // Captions count boxes from one: box 2 named "Hall" gives "Copy FX 3: Hall". With an empty
        // clipboard the paste caption ends after its fixed text, and the row is disabled.
        QString caption = QString::fromLatin1(r.caption);
        if (r.item == BoxItem::Copy || r.item == BoxItem::Remove)
            caption += QString::number(box + 1) + QStringLiteral(": ") + name;
        else if (r.item == BoxItem::Paste && Copy_FXBox)
            caption += Copy_FXBox->NameX[0].trimmed();
        rows.push_back({ r.item, caption, holds(r.enabled, box, boxCount) });
    }
    return rows;
}

void BoxMenuChosen(BoxItem item, qint64 box)
{
    // Row conditions are not tested again here, apart from the clipboard for Paste, so the caller
    // must pass a row that was enabled for this box.
    switch (item) {
    case BoxItem::Copy:
        CALL_FXBox_Copy(0, ObjectModule::Cur_Chain, box);
        break;
    case BoxItem::Paste:
        if (!Copy_FXBox)
            return;
        // The target is written into the clipboard object before ShowMe, which may start the
        // transfer within this call or put it off until a running read ends.
        Copy_FXBox->ToBX_A = box;
        FX_Module::FXCHANGED = true;
        RecFX_Module::ShowMe(117, ObjectModule::Cur_Chain, box);
        break;
    case BoxItem::Import:
        // ShowImport blocks until its window closes, so step 115 follows the user's choice.
        // Without a registered window no step is started.
        if (BoxImportView *view = ViewRegistry::Require<BoxImportView>("the FX box import window"))
            view->ShowImport(ObjectModule::Cur_Chain, box);
        else
            return;  // nothing imported
        ReceiveFX(115, box, 0);
        break;
    case BoxItem::InsertBefore:
    case BoxItem::InsertAfter:
        // The position is the index sent with the insert command: for box 2, before sends 2 and
        // after sends 3.
        InsertFX(item == BoxItem::InsertBefore ? box : box + 1);
        FX_Module::FXCHANGED = true;
        // Step code 0 has no status text of its own and asks for the chain base, since the boxes
        // behind the insertion have new numbers.
        ReceiveFX(0, 0, 0);
        break;
    case BoxItem::Remove:
        RemoveFX(box);
        FX_Module::FXCHANGED = true;
        ReceiveFX(0, 0, 0);
        break;
    case BoxItem::MoveUp:
    case BoxItem::MoveDown:
        FX_Module::FXCHANGED = true;
        // Both directions become one exchange of neighbours with the lower index first: box 4
        // moved up gives (3, 4), moved down gives (4, 5).
        ReceiveFX(111, item == BoxItem::MoveUp ? box - 1 : box, item == BoxItem::MoveUp ? box : box + 1);
        break;
    case BoxItem::Separator:
        break;
    }
}

std::vector<ChainMenuRow> ChainMenuRows(int boxCount)
{
    std::vector<ChainMenuRow> rows { { ChainItem::Copy, QStringLiteral("Copy FX Chain"), true } };
    // The list is tested before front(), which must not be called on an empty list.
    if (!Copy_Module::Copy_FXChain.isEmpty() && !Copy_Module::Copy_FXChain.front().isEmpty())
        rows.push_back({ ChainItem::Paste, QStringLiteral("Paste FX Chain "), true });
    rows.push_back({ ChainItem::Import, QStringLiteral("Import FX Box"), boxCount > 0 });
    rows.push_back({ ChainItem::Separator, QStringLiteral("-"), true });
    rows.push_back({ ChainItem::Load, QStringLiteral("Load FX Chain "), true });
    rows.push_back({ ChainItem::SaveAs, QStringLiteral("Save FX Chain As..."), true });
    return rows;
}

bool PasteFXChain(qint64 context)
{
    // A context outside the buffers becomes null here, so that it shares the log line and the
    // false result with an empty clipboard.
    FXChainClass *chain = context >= 0 && context < qint64(Declaration_Module::VyxChain.size())
        ? Declaration_Module::VyxChain[size_t(context)]
        : nullptr;
    const QByteArray entry
        = Copy_Module::Copy_FXChain.isEmpty() ? QByteArray() : Copy_Module::Copy_FXChain.front();
    // The entry's name field stands in front of the record; the record's tags find the chain.
    const QByteArray base = Vyx_File_Module::GET_DATA_FROM_FILE("FXCh*Data>", "<FXCh*Data", entry);
    if (!chain || base.isEmpty()) {
        Diagnostics::log(
            QStringLiteral("FX chain paste: no chain in the clipboard or no buffer for context %1")
                .arg(context));
        return false;
    }
    // The buffer reads the whole entry; the base cut out above serves to check what it took.
    chain->U_Format_FXC(entry);
    // A base the buffer refused leaves the buffer's own chain, which is not what was pasted.
    if (chain->Chain != base) {
        Diagnostics::log(QStringLiteral("FX chain paste: the clipboard's chain base was refused"));
        return false;
    }
    // Into the instrument's edit buffer of the context, never over a stored chain.
    chain->Send_FX(0, int(context), true);
    return true;
}

}  // namespace FX_menu_Module
