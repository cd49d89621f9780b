// The librarian's commands: the bank side, the library side, moving between them, the library
// files and the menu dispatch.
#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <utility>

#include "Prg_LIBWindow.h"
#include "ProgProp.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/MenuBars.h"
#include "controls/QmsGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/UpperWindows.h"
#include "dialogs/TransferDialogs.h"
#include "files/Orf_FileM_Module.h"
#include "files/Vyx_File_Module.h"
#include "librarian/Lib_Prg_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/EditorCommands.h"
#include "objects/Write_Module.h"
#include "performance/ShortCut_Module.h"
#include "protocol/M_REC_SM.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

// Goes to SetFileDial for both saving and loading, so a change here moves both commands together.
constexpr int kLibraryDialog = 12;
constexpr qint64 kWholeProgram = 205;
constexpr qint64 kProgramDeleteCode = 2;  // the delete message's code for a program

// Fetched anew on each call and possibly null, so a caller has to test it before use.
VyxClass *store()
{
    return Vyx_Program_Setup_Module::VyxOBJ();
}

// Maps a program ID to its slot: IDs run from 1 to kStoreEntries - 1, and 0, negative or larger
// values give null, as does a missing store. The pointer leads into the store itself, so a change
// through it alters the stored program at once; code that must wait for the instrument works on a
// copy.
ObjProgramClass *program(qint64 id)
{
    if (!store() || id < 1 || id >= VyxClass::kStoreEntries)
        return nullptr;
    return &store()->Program(int(id));
}

// Takes a row counted from 0 in the category shown, while the grid's own values count from 1, so
// callers holding a grid value subtract 1 first. Both the category's count and the vector's real
// size are tested, because they are kept separately. The pointer leads into the vector and must
// not be kept across an add or a delete.
ObjProgramClass *libEntry(qint64 row)
{
    const qint64 c = Lib_Prg_Module::Cur_LPrgCat;
    if (row < 0 || row >= Lib_Prg_Module::LIB_PRG_SIZE[size_t(c)]
        || size_t(row) >= Lib_Prg_Module::LIB_PRG[size_t(c)].size())
        return nullptr;
    return &Lib_Prg_Module::LIB_PRG[size_t(c)][size_t(row)];
}

// Writes programs into stored IDs one after another, each as its own transfer (its own send queue
// and small transfer window): the next goes once the last has ended, also when the instrument
// refused it. The store takes each image only once the instrument has acknowledged its write, so
// a refused write leaves the slot as it was (its queue reports the refusal).
void sendPrograms(const std::vector<std::pair<qint64, QByteArray>> &writes)
{
    // Each round uses an object of its own, so nothing of one program carries over into the next.
    // An empty list sends nothing.
    for (const auto &[id, image] : writes) {
        ObjProgramClass p;
        p.CopyFrom(image);
        p.Send_ROM(id, true);
    }
}

}  // namespace

// Paste_ToBank and Move_LibToBank hand this ID to LastTarget when they work out where a run of
// programs ends.
qint64 Prg_LIBWindow::UpperLimit() const
{
    return Program_Banks_Module::BrowserBank(LibCur_Bank).last;
}

// Answers positions counted from 0, in ascending order, ready for libEntry. They belong to the
// category shown and mean nothing for another one.
QList<qint64> Prg_LIBWindow::selectedLibRows() const
{
    QList<qint64> rows;
    for (qint64 r = 0; r < libGrid_->getRows(); ++r)
        if (libGrid_->isSelected(r))
            rows.append(r);
    return rows;
}

// Answers program IDs, not row positions, in the order of the grid. That order is also the order
// of the copies in LIB_COPY and so of a later paste.
QList<qint64> Prg_LIBWindow::selectedBankIds() const
{
    QList<qint64> ids;
    for (qint64 r = 0; r < prgGrid_->getRows(); ++r)
        if (prgGrid_->isSelected(r))
            ids.append(prgGrid_->RowValue(r));
    return ids;
}

// --- bank side

void Prg_LIBWindow::Bank_DisplayAll(qint64 bank)
{
    // Loading, saving, sending, receiving and the load into the library all read LibCur_Bank, so
    // it has to change together with the captions below that name the bank to the user.
    LibCur_Bank = bank;
    const QString name = Program_Banks_Module::BankNameLG(bank);
    CommandModule::FillList_Bank(bank, *prgGrid_);
    butBankF_->Caption = name;
    butBankF_->reDraw(false);
    setCaption("mnuBankLoadUserBank", QStringLiteral("Load to Bank ") + name);
    setCaption("mnuBankSaveUserBank", QStringLiteral("Save Bank ") + name);
    setCaption("MidiTransmitUserBank", QStringLiteral("Send Bank ") + name);
    setCaption("MidiReceiveUserBank", QStringLiteral("Receive Bank ") + name);
}

// Menu codes are the bank number plus 1: code 1 shows bank 0, code 3 shows bank 2. The shift is
// needed because LibPopMenu answers -1 both when nothing is chosen and for an entry whose code is
// 0, so bank 0 could not be picked under its own number.
void Prg_LIBWindow::chooseBank(qint64 lastBank, QWidget *below, int dy)
{
    const qint64 code = LibPopMenu(PrgLibrarian::BankChoices(lastBank), below->mapToGlobal(QPoint(0, dy)));
    if (code >= 1)
        Bank_DisplayAll(code - 1);
}

void Prg_LIBWindow::ButBankF_Click()
{
    chooseBank(PrgLibrarian::kLastBank, butBankF_, butBankF_->height());
}

void Prg_LIBWindow::PRGGrid_PopHeader()
{
    chooseBank(13, prgGrid_, int(prgGrid_->RowHeight));
}

void Prg_LIBWindow::PRGGrid_Pop(qint64 value, qint64 column)
{
    // The category column opens no menu, and neither does a row without a program ID.
    if (column > 1 || value < 1 || !store())
        return;
    // The menu is built from the whole selection, but the clicked row's ID goes along as the
    // value: delete and properties act on that one program, copy on the selection, and paste,
    // rename and edit on the current row.
    const qint64 code
        = LibPopMenu(PrgLibrarian::BankPopMenu(*store(), selectedBankIds(), LIB_COPY), QCursor::pos());
    if (code >= 0)
        MenuFunctions_Bank(code, value);
}

void Prg_LIBWindow::CopyFromBank()
{
    // The buffer is emptied before anything is known to be copied, so copying only empty slots
    // leaves nothing to paste.
    LIB_COPY.clear();
    for (qint64 id : selectedBankIds()) {
        // Empty slots are skipped and the copies close up: with 5, 6 and 7 selected and 6 empty,
        // the buffer holds two programs, and a paste at 20 aims at 20 and 21.
        if (ObjProgramClass *p = program(id); p && p->OK()) {
            ObjProgramClass copy;
            copy.CopyFrom(p->DATA);
            LIB_COPY.push_back(copy);
        }
    }
}

void Prg_LIBWindow::Paste_ToBank()
{
    const qint64 start = prgGrid_->GetValue();
    const qint64 n = qint64(LIB_COPY.size());
    if (n == 0 || !LIB_COPY.front().OK() || !program(start))
        return;
    // A single program goes exactly to the current row. A longer run asks LastTarget for its end,
    // which is checked against the store again before it is used.
    const qint64 last = n == 1 ? start : PrgLibrarian::LastTarget(start, n, UpperLimit());
    if (!program(last))
        return;
    const qint64 answer = UI().Message(PrgLibrarian::PasteQuestion(
        program(start)->Name(), program(last)->Name(), LIB_COPY.front().Name(), n));
    // Only 1 writes. Another answer than 0 merely repaints the grid, and 0 leaves everything
    // alone.
    if (answer == 1) {
        std::vector<std::pair<qint64, QByteArray>> writes;
        // The loop is bounded by the target ID and not by the buffer, so last must not lie beyond
        // start + n - 1. With start 40 and three programs, last 42 takes entries 0, 1 and 2; if
        // last is 41, the third program is not written.
        for (qint64 id = start, k = 0; id <= last; ++id, ++k)
            writes.push_back({ id, LIB_COPY[size_t(k)].DATA });
        sendPrograms(writes);
    }
    if (answer != 0)
        prgGrid_->PaintMe();
}

// Deletes the one ID it is given, however many rows are selected: the pop-up menu passes the
// clicked row, the menu bar the current one.
void Prg_LIBWindow::Delete_FromBank(qint64 id)
{
    if (id < 1)
        return;
    // Empties the store's slot and tells the instrument at once, as the main window's delete does.
    Master_Module::COM_Delete(kProgramDeleteCode, id);
    prgGrid_->PaintMe();
}

// The bank program of the current row; null (an empty slot said so) when there is none to act on.
static ObjProgramClass *currentProgram(const QmsGridControl &grid, const char *verb)
{
    const qint64 id = grid.GetValue();
    ObjProgramClass *p = program(id);
    // Only a valid slot without a program is reported to the user; an ID outside the store gives
    // null without a message.
    if (p && !p->OK()) {
        UI().message(
            QStringLiteral("Program %1 is empty: there is nothing to %2.").arg(id).arg(QLatin1String(verb)));
        return nullptr;
    }
    return p;
}

void Prg_LIBWindow::Rename_Bank()
{
    const qint64 id = prgGrid_->GetValue();
    ObjProgramClass *p = currentProgram(*prgGrid_, "rename");
    if (!p)
        return;
    // The answer comes back through RenameCon_RenameObj, which tells bank from library by this
    // kind text and finds the slot by the ID passed here, not by the row that is current by then.
    renameCon_->ShowMe(QStringLiteral("Bank"), QString::fromLatin1(p->Name()), 0, 0, canvas_->width(),
        canvas_->height(), id, 290);
}

void Prg_LIBWindow::Edit_BankProg()
{
    ObjProgramClass *p = currentProgram(*prgGrid_, "edit");
    if (!p)
        return;
    // The program goes to the current channel before the editor is opened on that same channel.
    p->Send_EDIT(Declaration_Module::CUR_CHANNEL);
    CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, true);
}

void Prg_LIBWindow::RenameCon_RenameObj(const QString &kind, qint64 id, const QString &name)
{
    const QByteArray stored = PrgLibrarian::StoredName(name);
    if (kind == QLatin1String("Bank")) {
        // The slot is looked up again instead of being remembered from when the panel opened,
        // since it may have been emptied in the meantime.
        ObjProgramClass *p = program(id);
        if (!p || !p->OK())
            return;
        // A renamed copy goes out; the store takes the name once the instrument has it.
        ObjProgramClass renamed;
        renamed.CopyFrom(p->DATA);
        renamed.ReName(stored);
        // A name the data folder could not give back is refused before anything is sent.
        if (!Write_Module::ReadsBack(ObjectKinds::kProgram, id, renamed.DATA, QStringLiteral("Program")))
            return;
        sendPrograms({ { id, renamed.DATA } });
        prgGrid_->PaintMe();
    } else if (kind == QLatin1String("Lib")) {
        // Here the ID is a row counted from 0 and not a program ID: Rename_Lib passes the grid's
        // value less 1.
        if (ObjProgramClass *entry = libEntry(id); entry && entry->OK()) {
            // A name the library file could not give back is not taken.
            ObjProgramClass renamed;
            renamed.CopyFrom(entry->DATA);
            renamed.ReName(stored);
            // An empty text means the renamed image is acceptable; otherwise the text completes
            // the sentence shown to the user. The test runs on a copy, so a refusal leaves the
            // entry untouched.
            if (const QString why = Lib_Prg_Module::ImageRefusal(renamed.DATA); !why.isEmpty()) {
                UI().message(QStringLiteral("The program was not renamed \"%1\": it then %2.")
                                 .arg(QString::fromLatin1(stored).trimmed(), why));
                return;
            }
            // A library entry lives only in memory, so it takes the name directly, with no
            // transfer to wait for.
            entry->ReName(stored);
            // The constructor reads the preferences library only while this flag is false. Setting
            // it keeps the changed library from being replaced when the window is next opened.
            Lib_Prg_Module::LIB_PRG_On = true;
            libGrid_->PaintMe();
        }
    }
}

void Prg_LIBWindow::LoadUserBank()
{
    UpperWindows::current().ProgramBankCommand(LibCur_Bank, 500);
    // The list is filled again because a load can change the bank's programs; saving needs no such
    // refresh.
    Bank_DisplayAll(LibCur_Bank);
}

void Prg_LIBWindow::SaveUserBank()
{
    UpperWindows::current().ProgramBankCommand(LibCur_Bank, 600);
}

// --- library side

void Prg_LIBWindow::Libra_DisplayCat(qint64 category)
{
    // The category indexes the label arrays below, which have kShownRows entries, so another
    // number is dropped before it becomes the current one.
    if (category < 0 || category >= Lib_Prg_Module::kShownRows)
        return;
    // Must be set before the repaint: the library grid's caption callback reads Cur_LPrgCat to
    // find the names it draws.
    Lib_Prg_Module::Cur_LPrgCat = category;
    for (QLabel *l : catN_) {
        QFont f = l->font();
        f.setBold(l == catN_[size_t(category)]);
        f.setPixelSize(l == catN_[size_t(category)] ? 13 : 12);
        l->setFont(f);
    }
    // The arrow sits 4 pixels below the top of the label: category 3 has its label at y 106, so
    // the arrow goes to 110.
    catArr_->move(catArr_->x(), catN_[size_t(category)]->y() + 4);
    const qint64 count = Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)];
    catNu_[size_t(category)]->setText(PrgLibrarian::CountText(count));
    // The current row belongs to the list shown before. It is dropped ahead of the new row count,
    // so that it cannot point past the end of a shorter category.
    libGrid_->setRow(-1);
    libGrid_->setRows(count);
    libGrid_->Heading = catN_[size_t(category)]->text();
    libGrid_->PaintMe();
}

// Renews the figures of all shown categories but not the list. Sorted moves and loads can change
// several categories at once, while Libra_DisplayCat renews only the figure of the one it shows.
void Prg_LIBWindow::Libra_DispNumsInCat()
{
    for (int i = 0; i < Lib_Prg_Module::kShownRows; ++i)
        catNu_[size_t(i)]->setText(PrgLibrarian::CountText(Lib_Prg_Module::LIB_PRG_SIZE[size_t(i)]));
}

void Prg_LIBWindow::LIBGrid_Pop(qint64 value, qint64 column)
{
    const qint64 c = Lib_Prg_Module::Cur_LPrgCat;
    // An empty category has no row to click, so pasting is all it can offer, and without copied
    // programs no menu opens.
    if (libGrid_->getRows() == 0) {
        if (LIB_COPY.empty())
            return;
        // Only the first entry of this menu is offered, and only code 7 is acted on, so this
        // relies on Paste being first when no rows are given.
        PrgLibrarian::Menu menu = PrgLibrarian::LibPopMenu(c, {}, LIB_COPY);
        if (LibPopMenu(menu.mid(0, 1), QCursor::pos()) == 7)
            MenuFunctions_Lib(7, 0);
        return;
    }
    if (column > 1 || value < 1)
        return;
    QList<qint64> rows;
    // The menu builder gets rows counted from 1, as the grid numbers them, while selectedLibRows
    // counts from 0.
    for (qint64 r : selectedLibRows())
        rows.append(r + 1);
    const qint64 code = LibPopMenu(PrgLibrarian::LibPopMenu(c, rows, LIB_COPY), QCursor::pos());
    if (code >= 0)
        MenuFunctions_Lib(code, value);
}

// The row counts from 0. The grid passes send as true only for the SEND column, so selecting a row
// by its number or name does nothing here.
void Prg_LIBWindow::Change_LibSelection(qint64 row, bool send)
{
    ObjProgramClass *entry = libEntry(row);
    if (!send || !entry || !entry->OK())
        return;
    // Read before the send, so that the message below speaks of the connection the send started
    // with.
    const bool connected = MIDI_Module::HasOutput();
    entry->Send_EDIT(Declaration_Module::CUR_CHANNEL);
    // Off line the program only reaches the editor's own edit buffer: a press on SEND must not
    // look as if the instrument had taken it.
    if (!connected)
        UI().message(MIDI_Module::NoInstrumentText() + QStringLiteral(" Nothing was sent."));
}

void Prg_LIBWindow::CopyFromLibrary()
{
    // Without a current row the buffer keeps what it held, unlike CopyFromBank, which empties it
    // first.
    if (libGrid_->GetValue() < 1 || libGrid_->getRows() == 0)
        return;
    LIB_COPY = PrgLibrarian::CopyRows(Lib_Prg_Module::Cur_LPrgCat, selectedLibRows());
}

// Each program added redraws the category through the library's own refresh; a paste that adds
// nothing leaves the list, its current row and its selection as they are.
void Prg_LIBWindow::Paste_ToLib()
{
    // The buffer stays filled, so the same programs can be pasted again, also into another
    // category.
    for (const ObjProgramClass &p : LIB_COPY)
        Lib_Prg_Module::Libra_Program_AddItem(p, Lib_Prg_Module::Cur_LPrgCat);
}

// The rows to delete come from the category on display, so the category passed has to be the shown
// one; otherwise the same positions would be removed from a different list.
void Prg_LIBWindow::Delete_FromLib(qint64 category)
{
    if (libGrid_->GetValue() < 1 || libGrid_->getRows() == 0)
        return;
    PrgLibrarian::DeleteRows(category, selectedLibRows());
    Lib_Prg_Module::LIB_PRG_On = true;
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

void Prg_LIBWindow::Rename_Lib()
{
    if (libGrid_->GetValue() < 1 || libGrid_->getRows() == 0)
        return;
    const qint64 r = libGrid_->GetValue() - 1;
    ObjProgramClass *entry = libEntry(r);
    if (!entry || !entry->OK()) {
        UI().message(QStringLiteral("This library entry is empty: there is nothing to rename."));
        return;
    }
    renameCon_->ShowMe(QStringLiteral("Lib"), QString::fromLatin1(entry->Name()), 0, 0, canvas_->width(),
        canvas_->height(), r, 290);
}

void Prg_LIBWindow::Edit_LibProg()
{
    if (libGrid_->GetValue() < 1 || libGrid_->getRows() == 0)
        return;
    // The window makes way for the editor also when the entry holds no program to send.
    if (ObjProgramClass *entry = libEntry(libGrid_->GetValue() - 1); entry && entry->OK())
        entry->Send_EDIT(Declaration_Module::CUR_CHANNEL);
    // Hidden and not closed: the window is set to be deleted on close, while hiding keeps it with
    // its bank, category and copied programs.
    hide();
}

void Prg_LIBWindow::Libra_AddCurrent()
{
    // The current channel's program, filed by its own category once it has arrived.
    M_REC_SM().ShowMe(QStringLiteral("AddLib"), kWholeProgram, Declaration_Module::CUR_CHANNEL, 0, 0, 0, 0);
    Lib_Prg_Module::LIB_PRG_On = true;
}

// Ends by displaying the category, so clearing one that is not shown also switches to it. No
// question is asked here.
void Prg_LIBWindow::Libra_ClearCat(qint64 category)
{
    PrgLibrarian::ClearCategory(category);
    catNu_[size_t(category)]->setText(QStringLiteral("-"));
    Libra_DisplayCat(category);
}

void Prg_LIBWindow::Libra_NewLibrary()
{
    if (PrgLibrarian::HasEntries()) {
        // An answer of 0 stops the command, 1 saves first, and another answer discards the library
        // unsaved. A save given up in the file dialog counts as a stop too.
        const qint64 answer = UI().Message(QStringLiteral("Save changes to the library?"));
        if (answer == 0)
            return;
        if (answer == 1 && !F_Save_Library_As(QString()))
            return;  // nothing saved: the library stays
    }
    PrgLibrarian::NewLibrary();
    Libra_DispNumsInCat();
    // The category shown stays current with its heading; just its list is emptied.
    libGrid_->setRows(0);
    libGrid_->PaintMe();
}

// --- moving

void Prg_LIBWindow::Move_BankToLib()
{
    if (!store())
        return;
    // Where Move_BankToCat names one category, -1 names none. More than one category may therefore
    // grow, and all the figures are renewed.
    PrgLibrarian::BankToLib(*store(), selectedBankIds(), -1);
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

void Prg_LIBWindow::Move_BankToCat(qint64 category)
{
    if (!store())
        return;
    PrgLibrarian::BankToLib(*store(), selectedBankIds(), category);
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

// The entries stay in the library: this copies them into the bank, starting at the bank's current
// row.
void Prg_LIBWindow::Move_LibToBank()
{
    if (libGrid_->GetValue() < 1 || libGrid_->getRows() == 0)
        return;
    const qint64 start = prgGrid_->GetValue();
    if (!program(start))
        return;
    const QList<qint64> rows = selectedLibRows();
    const qint64 n = rows.size();
    const qint64 last = PrgLibrarian::LastTarget(start, n, UpperLimit());
    if (!program(last))
        return;
    const qint64 answer
        = UI().Message(PrgLibrarian::MoveQuestion(program(start)->Name(), program(last)->Name(), n));
    if (answer != 1)
        return;  // No writes nothing either
    std::vector<std::pair<qint64, QByteArray>> writes;
    // Gaps in the selection close up: library rows 0, 3 and 7 with start 20 aim at 20, 21 and 22.
    // If last is 21, row 7 is not written. The images are gathered before the first transfer, so
    // the list does not depend on the rows staying in place while programs are sent.
    for (qint64 k = 0; k < n && start + k <= last; ++k)
        if (ObjProgramClass *entry = libEntry(rows[k]))
            writes.push_back({ start + k, entry->DATA });
    sendPrograms(writes);
    prgGrid_->PaintMe();
}

void Prg_LIBWindow::Move_LibToCat(qint64 category)
{
    if (libGrid_->GetValue() < 1 || libGrid_->getRows() == 0)
        return;
    if (!PrgLibrarian::LibToCat(Lib_Prg_Module::Cur_LPrgCat, category, selectedLibRows()))
        return;
    // The target category is usually not the one shown, so its figure needs its own update; the
    // redisplay covers just the current one.
    catNu_[size_t(category)]->setText(
        PrgLibrarian::CountText(Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)]));
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

void Prg_LIBWindow::Load_LibFromBank(qint64 bank)
{
    if (!store())
        return;
    // OK sorts, Cancel loads into the shown category: there is no answer that stops the load.
    const bool sort = UI().confirm(QStringLiteral("Sort bank programs into corresponding library categories?"));
    // The whole bank is loaded, from its first to its last ID, whatever is selected in the grid.
    const Program_Banks_Module::IdRange range = Program_Banks_Module::BrowserBank(bank);
    PrgLibrarian::LoadFromBank(*store(), range.first, range.last, sort, Lib_Prg_Module::Cur_LPrgCat);
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
}

// --- drops

void Prg_LIBWindow::DropOnBankGrid(const QString &text)
{
    // The text is what the source grid's GetDragType answers, so both places must keep the same
    // words. Rows dropped back on their own grid, and foreign text, match nothing and are ignored.
    if (text == QLatin1String("Lib Panel"))
        Move_LibToBank();
}

void Prg_LIBWindow::DropOnLibGrid(const QString &text)
{
    if (text == QLatin1String("Bank Preset"))
        Move_BankToLib();
}

void Prg_LIBWindow::DropOnCategory(qint64 category, const QString &text)
{
    // While the shown category is empty a drop on any category files nothing.
    if (libGrid_->getRows() == 0)
        return;
    // Programs dropped from the bank go into this very category, not into the one each program
    // carries.
    if (text == QLatin1String("Bank Preset"))
        Move_BankToCat(category);
    else if (text == QLatin1String("Lib Panel"))
        Move_LibToCat(category);
}

// --- library files

bool Prg_LIBWindow::F_Save_Library_As(const QString &suggested)
{
    if (!PrgLibrarian::HasEntries()) {
        UI().message(QStringLiteral("Nothing in the Library!"));
        return false;
    }
    const QByteArray text = Lib_Prg_Module::F_Collect_Library_Program();
    if (text.size() < 23) {
        UI().message(QStringLiteral("Nothing to save..."));
        return false;
    }
    // FILEMANData is the shared hand-over to the file dialog, so it must be filled before
    // SetFileDial runs. The dialog's result is passed on, and Libra_NewLibrary relies on it to
    // decide whether the old library may go.
    Orf_FileM_Module::FILEMANData = text;
    return Orf_FileM_Module::SetFileDial(kLibraryDialog, 2, suggested);
}

void Prg_LIBWindow::F_Load_Library_As()
{
    // Emptied first because it may still hold the text of an earlier save, which the test below
    // would otherwise take for a loaded file.
    Orf_FileM_Module::FILEMANData.clear();
    if (!Orf_FileM_Module::SetFileDial(kLibraryDialog, 1, QString())
        || Orf_FileM_Module::FILEMANData.isEmpty())
        return;
    Lib_Prg_Module::Load_Library_File(
        Orf_FileM_Module::FILEMANData, QFileInfo(Orf_FileM_Module::FILEMANFileName).fileName());
}

// --- menus

bool Prg_LIBWindow::showProperties(const ObjProgramClass &program, qint64 id)
{
    // The properties window waits until it is closed: this window may be gone by then.
    const QPointer<Prg_LIBWindow> self(this);
    ProgPropW().DisplayProgramProperty(program, id);
    // False means this window was deleted while the properties were open. The caller must then
    // return at once without touching a member, which is why both menu functions leave before
    // UpdateMenus.
    return bool(self);
}

// The value is a program ID and matters only to delete and properties; the other commands take the
// selection, the current row or the bank shown, so the menu bar passes 0 for them.
void Prg_LIBWindow::MenuFunctions_Bank(qint64 code, qint64 value)
{
    switch (code) {
    case 1:
        CopyFromBank();
        break;
    case 5:
        Delete_FromBank(value);
        break;
    case 7:
        Paste_ToBank();
        break;
    case 9:
        if (ObjProgramClass *p = program(value); p && p->OK() && !showProperties(*p, value))
            return;
        break;
    case 11:
        Rename_Bank();
        break;
    case 13:
        prgGrid_->SelectAll();
        break;
    case 15:
        Edit_BankProg();
        break;
    case 17:
        Load_LibFromBank(LibCur_Bank);
        break;
    default:
        break;
    }
    // A copy may have filled or emptied LIB_COPY, and the Paste items are enabled by it.
    UpdateMenus();
}

void Prg_LIBWindow::MenuFunctions_Lib(qint64 code, qint64 value)
{
    switch (code) {
    case 1:
        CopyFromLibrary();
        break;
    case 3:
        // Cutting is a copy followed by a delete, in this order, because the rows can no longer be
        // read once they are gone.
        CopyFromLibrary();
        Delete_FromLib(Lib_Prg_Module::Cur_LPrgCat);
        break;
    case 5:
        Delete_FromLib(Lib_Prg_Module::Cur_LPrgCat);
        break;
    case 7:
        Paste_ToLib();
        break;
    case 9:
        // The value is a grid row counted from 1, so row 1 is entry 0. The properties get 0 where
        // a bank program passes its ID.
        if (ObjProgramClass *entry = libEntry(value - 1); entry && entry->OK() && !showProperties(*entry, 0))
            return;
        break;
    case 11:
        Rename_Lib();
        break;
    case 13:
        libGrid_->SelectAll();
        break;
    case 15:
        Edit_LibProg();
        break;
    case 17:
        Load_LibFromBank(LibCur_Bank);
        break;
    default:
        break;
    }
    UpdateMenus();
}

bool Prg_LIBWindow::MenuHandler(const QString &itemName)
{
    using Command = std::function<bool(Prg_LIBWindow &)>;
    // Wraps a command without a result into one that reports itself as handled. It takes a plain
    // function pointer, so the lambdas given to it cannot capture anything; they get the window as
    // their argument.
    const auto run = [](void (*f)(Prg_LIBWindow &)) {
        return Command([f](Prg_LIBWindow &w) {
            f(w);
            return true;
        });
    };
    // Item names, compared without regard to case. MIDI Setup and Help On-Line are not here: the
    // application's own commands of those names run.
    static const QHash<QString, Command> commands = [&run] {
        // The table is built once, on the first call, and serves every later window, so a command
        // must use the window passed to it and never hold one of its own.
        const std::pair<const char *, Command> rows[] = {
            { "FileQuit", run([](Prg_LIBWindow &w) { w.close(); }) },
            { "mnuBankCopy", run([](Prg_LIBWindow &w) { w.MenuFunctions_Bank(1, 0); }) },
            { "mnuBankPaste", run([](Prg_LIBWindow &w) { w.MenuFunctions_Bank(7, 0); }) },
            { "mnuBankRename", run([](Prg_LIBWindow &w) { w.MenuFunctions_Bank(11, 0); }) },
            { "mnuBankSelectAll", run([](Prg_LIBWindow &w) { w.PRGGrid()->SelectAll(); }) },
            { "mnuBankDelete",
                run([](Prg_LIBWindow &w) { w.MenuFunctions_Bank(5, w.PRGGrid()->GetValue()); }) },
            { "mnuBankEdit", run([](Prg_LIBWindow &w) { w.MenuFunctions_Bank(15, 0); }) },
            { "mnuBankLoadUserBank", run([](Prg_LIBWindow &w) { w.LoadUserBank(); }) },
            { "mnuBankSaveUserBank", run([](Prg_LIBWindow &w) { w.SaveUserBank(); }) },
            { "mnuLibCopy", run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(1, 0); }) },
            { "mnuLibPaste", run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(7, 0); }) },
            { "mnuLibCut", run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(3, 0); }) },
            { "mnuLibDelete",
                run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(5, Lib_Prg_Module::Cur_LPrgCat); }) },
            { "mnuLibSelectAll", run([](Prg_LIBWindow &w) { w.LIBGrid()->SelectAll(); }) },
            { "mnuLibEdit", run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(15, 0); }) },
            { "mnuLibRename", run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(11, 0); }) },
            { "mnuLibNew", run([](Prg_LIBWindow &w) { w.Libra_NewLibrary(); }) },
            { "mnuLibClearCat", run([](Prg_LIBWindow &w) {
                 // An empty category is left alone, yet the command still counts as handled.
                 if (w.LIBGrid()->getRows() != 0)
                     w.Libra_ClearCat(Lib_Prg_Module::Cur_LPrgCat);
             }) },
            { "mnuLibLoad", run([](Prg_LIBWindow &w) { w.F_Load_Library_As(); }) },
            { "mnuLibSave", run([](Prg_LIBWindow &w) { w.F_Save_Library_As(QString()); }) },
            { "mnuLibLoadFromBank", run([](Prg_LIBWindow &w) { w.MenuFunctions_Lib(17, w.LibCur_Bank); }) },
            { "mnuLibImportFromFile",
                Command([](Prg_LIBWindow &) { return Vyx_File_Module::Import_Bank_To_Lib(); }) },
            { "MidiReceiveUserBank", run([](Prg_LIBWindow &w) { M_REC_ShowMe(1, w.LibCur_Bank, 0); }) },
            { "MidiTransmitUserBank", run([](Prg_LIBWindow &w) { M_TRN_ShowMe(1, w.LibCur_Bank); }) },
            { "OptionsPiano", run([](Prg_LIBWindow &) { ShortCut_Module::Editor(2, 0, 0); }) },
        };
        QHash<QString, Command> table;
        // Keys are stored in lower case, and the lookup lowers the item name in the same way; both
        // sides have to agree.
        for (const auto &[name, command] : rows)
            table.insert(QString::fromLatin1(name).toLower(), command);
        return table;
    }();
    const auto found = commands.constFind(itemName.toLower());
    // An unknown name answers false without running anything. A found command answers true, except
    // the import from a file, which passes on its own result.
    return found != commands.constEnd() && (*found)(*this);
}
