/*
 * Builds a pop-up menu from a list of captioned, tagged items, waits for the choice and turns the
 * chosen tag into one call on the file, transfer or copy code. The three entry points share the
 * choose helper, and a dismissed menu ends in their empty default case. Only the edit menu needs
 * the channel and layer, and its items are worked out from the clipboard each time it opens.
 */
#include "Alg_Menu_Module.h"

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"
#include "dialogs/TransferDialogs.h"
#include "files/Vyx_File_Module.h"
#include "objects/Copy_Module.h"

namespace Alg_Menu_Module {

namespace {

// Shows the items and returns the chosen tag, 0 when the menu was dismissed.
int choose(const QList<MenuItem> &items, qint64 x, qint64 y)
{
    QMenu menu;
    for (const MenuItem &item : items) {
        // A separator gets no tag and cannot be chosen, so it never reaches the callers' switches.
        if (item.caption == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(item.caption)->setData(item.tag);
    }
    // The action belongs to the menu, a local object, so its tag has to be read before this
    // function returns.
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toInt() : kNoAction;
}

}  // namespace

void PopAlgFile(qint64, qint64, qint64 x, qint64 y)
{
    switch (choose(FileItems(), x, y)) {
    case kSaveBank:
        Vyx_File_Module::Save_Bank_Obj(kFileDialogBank, true, QString());
        break;
    case kLoadBank:
        Vyx_File_Module::LoadTo_Bank_Alg_File(true, QString());
        break;
    default:
        break;
    }
}

void PopAlgMidi(qint64, qint64, qint64 x, qint64 y)
{
    switch (choose(MidiItems(), x, y)) {
    case kReceiveFactoryBank:
        M_REC_ShowMe(kAlgorithmKind, kFactoryBank, 1);
        break;
    case kReceiveUserBank:
        M_REC_ShowMe(kAlgorithmKind, kUserBank, 1);
        break;
    case kSendBank:
        M_TRN_ShowMe(kAlgorithmKind, kFactoryBank);
        break;
    default:
        break;
    }
}

void PopAlgEdit(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    switch (choose(EditItems(Copy_Module::Copy_Alg), x, y)) {
    case kCopyAlgorithm:
        CopyAlgorithm(int(channel), int(layer));
        break;
    case kPasteAlgorithm:
        PasteAlgorithm(int(channel), int(layer), Copy_Module::Copy_Alg, false);
        break;
    case kPasteWithMod:
        PasteAlgorithm(int(channel), int(layer), Copy_Module::Copy_Alg, true);
        break;
    default:
        break;
    }
}

}  // namespace Alg_Menu_Module
