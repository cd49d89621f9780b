/*
 * Lets the user pick a setup number and a name, then stores the setup under them or hands both to
 * an arrangement. ShowMe fills the widgets and blocks in exec(). While it waits, list selections
 * update C_SetNo, and Write_Action combines that number with the name field and the mode in TypeX.
 * The flag writing_ spans a store in progress: it holds off both a second write and any attempt to
 * close.
 */
#include "WriteSTP.h"

#include <QKeyEvent>

#include "WriteFields.h"
#include "app/Declaration_Module.h"
#include "controls/UpperWindows.h"
#include "controls/VyxLoadCont.h"
#include "dialogs/WriteDialog.h"
#include "midi/MIDI_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr qint64 kSetupType = 11;

}  // namespace

WriteSTPDialog &WriteSTP()
{
    return WriteFields::Single<WriteSTPDialog>();
}

WriteSTPDialog::WriteSTPDialog(QWidget *parent)
    : QDialog(parent)
{
    WriteFields::Frame(this, QStringLiteral("WriteSTP"), QStringLiteral("Write Setup"), 617, 214);

    using namespace WriteFields;
    label(this, QStringLiteral("DestCap"), QStringLiteral("Destination:"), QRect(13, 9, 75, 20), 12);
    eft_ = field(this, QStringLiteral("EFT"), QRect(257, 8, 80, 22), 13);
    list_ = list(this, QRect(13, 38, 324, 162));
    destId_ = label(this, QStringLiteral("DestID"), QStringLiteral("-"), QRect(373, 0, 157, 20), 12, true);
    label(this, QStringLiteral("NameCap"), QStringLiteral("Name:"), QRect(373, 20, 166, 20), 12);
    name_ = field(this, QStringLiteral("NameText"), QRect(373, 44, 222, 22), 12);
    WriteFields::LimitTyping(name_, WriteDialog::kNameChars);
    cancel_ = button(this, QStringLiteral("CancelB"), QStringLiteral("Cancel"), QRect(446, 180, 70, 20));
    write_ = button(this, QStringLiteral("WriteB"), QStringLiteral("Write"), QRect(525, 180, 70, 20));
    write_->setDefault(true);

    WriteFields::TabOrder({ write_, cancel_, list_, name_, eft_ });

    // The signals are connected last, so building the widgets runs none of the handlers.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { BankList_Change(); });
    connect(eft_, &QLineEdit::textChanged, this, [this] { EFT_TextChange(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(write_, &QPushButton::clicked, this, [this] { Write_Action(); });
}

void WriteSTPDialog::ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64)
{
    TypeX = mode;
    SingleWindows::MarkOpen(this);
    name_->setText(QString::fromLatin1(name));
    {
        // Clearing and refilling must not reach BankList_Change, which would take a passing
        // selection as the target. The block ends with this scope, so the selection made below is
        // signalled again.
        const QSignalBlocker quiet(list_);
        list_->clear();
        if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
            for (int setup = 1; setup <= WriteDialog::kSetupRows; ++setup)
                WriteFields::addRow(list_, WriteDialog::SetupRow(*store, setup));
    }
    // A current setup of 0 becomes 1 in the shared state itself, whatever the mode and even if the
    // user then cancels.
    if (Declaration_Module::CUR_SetNo == 0)
        Declaration_Module::CUR_SetNo = 1;
    if (mode == WriteDialog::kWriteSetup)
        C_SetNo = Declaration_Module::CUR_SetNo;
    else if (WriteDialog::ForArrangement(mode))
        C_SetNo = id;
    // IDs count from 1 and rows from 0: setup 1 is row 0, setup 2560 is row 2559.
    WriteFields::selectRow(list_, C_SetNo - 1);
    destId_->setText(WriteDialog::Destination(C_SetNo));
    exec();
}

void WriteSTPDialog::BankList_Change()
{
    const qint64 row = WriteFields::selectedRow(list_);
    // With nothing selected, the previous target and its label stay.
    if (row < 0)
        return;
    C_SetNo = row + 1;
    if (TypeX == WriteDialog::kWriteSetup || WriteDialog::ForArrangement(TypeX))
        destId_->setText(WriteDialog::Destination(C_SetNo));
    // While gonX is set, the ID field keeps its text; EFT_TextChange hands the same flag to
    // SelectTyped.
    if (!gonX)
        eft_->setText(QString::number(C_SetNo));
}

// Typing does not set C_SetNo here: the number goes through the list, and BankList_Change takes it
// from the selected row.
void WriteSTPDialog::EFT_TextChange()
{
    WriteFields::SelectTyped(list_, eft_, gonX);
}

// The object stays owned by its window; null in any other mode, which makes Write_Action simply
// close the dialog.
SetupArrangeClass *WriteSTPDialog::arrangement() const
{
    if (TypeX == WriteDialog::kForArrangement)
        return UpperWindows::current().SetupArrangement();
    if (TypeX == WriteDialog::kForDataFile)
        return &Vyx_Loader_VyxPrgC().SAX;
    return nullptr;
}

void WriteSTPDialog::Write_Action()
{
    if (C_SetNo < 1 || writing_)
        return;
    const QByteArray name = WriteDialog::WriteName(name_->text());
    // The copy keeps every later step on the same ID, even if a selection changes C_SetNo
    // meanwhile.
    const qint64 target = C_SetNo;
    if (TypeX == WriteDialog::kWriteSetup) {
        if (!MIDI_Module::HasOutput()) {
            // Off line the editor's own store takes the setup; no instrument is asked.
            // A refused store keeps the dialog open, as a refusal by the instrument does.
            if (!Write_Module::Store_Setup_OffLine(name, target))
                return;
            // The written setup becomes the one being edited and the browser shows it, as after a
            // write the instrument has taken.
            Master_Module::ChangeSetup_OffLine(target);
            UpperWindows::current().SelectStoredSetup(target);
            accept();
            return;
        }
        // The setup change, the read-back and the browser follow only a store the instrument has
        // taken: after a refusal the current setup and the store stay as they were. A setup the
        // data folder would not give back is not sent to be stored at all.
        if (!Write_Module::Setup_Obj_ReadsBack(name, target))
            return;
        if (!WriteFields::StoreTaken({ write_, cancel_ }, writing_, kSetupType, target, 0,
                [&] { Write_Module::Write_Setup_Obj(name, target); }))
            return;
        Master_Module::COM_ChangeSetup(target);
        DumpReq_Module::ASK_ROM_SETUP(target);
        UpperWindows::current().SelectStoredSetup(target);
    } else if (SetupArrangeClass *arranged = arrangement()) {
        // No store is started in these modes: the arrangement receives the flag, the name and the
        // target.
        arranged->WriteON = true;
        arranged->RenameSet(name);
        arranged->SetNo = target;
    }
    // accept() ends in done(), which ignores it while writing_ is true, so the flag must be false
    // again by now.
    accept();
}

void WriteSTPDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape, so a key that KeepOpenOnEscape claims never gets there;
    // others do, and Enter still presses the default Write button.
    if (!WriteFields::KeepOpenOnEscape(event))
        QDialog::keyPressEvent(event);
}

void WriteSTPDialog::done(int result)
{
    // Accepting, rejecting and closing the window all come through here, so this one test keeps
    // the dialog open during a store.
    if (writing_)
        return;
    SingleWindows::MarkClosed(this);
    QDialog::done(result);
}
