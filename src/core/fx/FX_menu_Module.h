#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "FXBoxObjClass.h"

namespace FX_menu_Module {

// The FX box clipboard: none until the first box copy; every paste works on it.
inline std::shared_ptr<FXBoxObjClass> Copy_FXBox;
// The move in progress; a new one for every move.
inline std::shared_ptr<FXBoxObjClass> Exchange_FXBox = std::make_shared<FXBoxObjClass>();
// The last box imported from a stored chain, kept so that a refusal of it is recognised.
inline std::shared_ptr<FXBoxObjClass> Import_FXBox;

// Opens the box transfer operation with the step code and the two boxes.
void ReceiveFX(qint64 action, qint64 a, qint64 b);
// When the instrument did not answer the read of the chain being edited, or off line: its buffer holds
// what an earlier read left, perhaps another chain, and the store's copy of the chosen chain ID may
// be older than what the instrument edits; so the buffer is emptied and the windows show an empty
// chain. A Write then can store no values the instrument did not send.
void ShowUnreadChain();
// Whether the chain window shows a chain of its own since it opened: one that arrived, or the
// empty one shown in its place. Until then an unanswered read leaves it nothing to keep.
bool ShowsChain();
void ChainShown();
void ForgetShownChain();

// Fetches one box of the FX chain being edited; the box receive handler then fills the FX box
// clipboard (mode 0 only).
void CALL_FXBox_Copy(qint64 mode, qint64 unused, qint64 box);
// The FX box clipboard becomes a new object holding that box of the chain being edited.
void Copy_FXBox_Fun(qint64 mode, qint64 box);

// The instrument's box insert and delete commands for the chain being edited; a remove then asks
// for the chain.
void InsertFX(qint64 pos);
void RemoveFX(qint64 box);

// The box menu of a rack: its rows in order, each present or not and enabled or not by the
// chain's box count, the box and the clipboard.
enum class BoxItem { Copy, Paste, Import, InsertBefore, InsertAfter, Remove, MoveUp, MoveDown, Separator };
struct BoxMenuRow
{
    BoxItem item;
    QString caption;
    bool enabled;
};
std::vector<BoxMenuRow> BoxMenuRows(const QString &name, qint64 box, int boxCount);
// Carries out the chosen row for box `box` of the chain being edited.
void BoxMenuChosen(BoxItem item, qint64 box);

// The chain menu of the FX chain editor, popped by a contextual click on its window: the chain's
// edit commands, a separator, then its file commands.
enum class ChainItem { Copy, Paste, Import, Separator, Load, SaveAs };
struct ChainMenuRow
{
    ChainItem item;
    QString caption;
    bool enabled;
};
// Paste is there only while the FX chain clipboard holds a chain; import needs a box to replace.
std::vector<ChainMenuRow> ChainMenuRows(int boxCount);
// The FX chain clipboard's first chain read into the chain buffer of the context and sent into
// the instrument's edit buffer of that context. False, with nothing sent, when the clipboard
// holds no chain or the context has no buffer.
bool PasteFXChain(qint64 context);

// The import window for a box of the chain, as the FX chain editor registers it (ViewRegistry).
class BoxImportView
{
public:
    virtual ~BoxImportView() = default;
    // Returns when the window has closed.
    virtual void ShowImport(qint64 chain, qint64 box) = 0;
};

}  // namespace FX_menu_Module
