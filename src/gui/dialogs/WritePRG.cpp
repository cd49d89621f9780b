#include "WritePRG.h"

#include <QComboBox>

#include "WriteFields.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/PBarClass.h"
#include "controls/UpperWindows.h"
#include "controls/VyxLoadCont.h"
#include "controls/WidgetPlacement.h"
#include "dialogs/WriteDialog.h"
#include "librarian/Property_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Select_Prg_Program.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr int kHeight = 214;
constexpr int kUsageHeight = 488;
constexpr qint64 kProgramType = 2;

// clang-format off
// Where the dialog puts its widgets.
struct WriteProgramPlaces
{
    WidgetPlace destinationCaption, bank, id, destinationId, programs, nameCaption, name;
    WidgetPlace categoryCaption, category, usage, cancel, write, progress, usedInCaption, usedIn;
    WidgetPlace refresh;
};
constexpr WriteProgramPlaces kPlaces{
    .destinationCaption = {.left = 13, .top = 9, .width = 75, .height = 20},
    .bank =               {.left = 86, .top = 9, .width = 118, .height = 20},
    .id =                 {.left = 249, .top = 9, .width = 80, .height = 22},
    .destinationId =      {.left = 373, .top = 9, .width = 157, .height = 20},
    .programs =           {.left = 13, .top = 38, .width = 324, .height = 162},
    .nameCaption =        {.left = 373, .top = 35, .width = 166, .height = 16},
    .name =               {.left = 373, .top = 55, .width = 222, .height = 22},
    .categoryCaption =    {.left = 373, .top = 81, .width = 166, .height = 16},
    .category =           {.left = 373, .top = 101, .width = 224, .height = 20},
    .usage =              {.left = 373, .top = 185, .width = 70, .height = 20},
    .cancel =             {.left = 450, .top = 185, .width = 70, .height = 20},
    .write =              {.left = 527, .top = 185, .width = 70, .height = 20},
    .progress =           {.left = 13, .top = 222, .width = 525, .height = 6},
    .usedInCaption =      {.left = 13, .top = 226, .width = 327, .height = 20},
    .usedIn =             {.left = 13, .top = 247, .width = 324, .height = 234},
    .refresh =            {.left = 373, .top = 247, .width = 70, .height = 20},
};
// clang-format on

}  // namespace

WritePRGDialog &WritePRG()
{
    return WriteFields::Single<WritePRGDialog>();
}

WritePRGDialog::WritePRGDialog(QWidget *parent)
    : QDialog(parent)
{
    WriteFields::Frame(
        this, QStringLiteral("WritePRG"), QStringLiteral("Save Program to the Vyx"), 617, kHeight);

    using namespace WriteFields;
    label(this, QStringLiteral("DestCap"), QStringLiteral("Destination:"), RectOf(kPlaces.destinationCaption),
        12);
    bankMenu_ = new QComboBox(this);
    bankMenu_->setObjectName(QStringLiteral("BankMenu"));
    Place(*bankMenu_, kPlaces.bank);
    bankMenu_->setFont(WriteFields::font(12));
    eft_ = field(this, QStringLiteral("EFT"), RectOf(kPlaces.id), 13);
    destId_
        = label(this, QStringLiteral("DestID"), QStringLiteral("-"), RectOf(kPlaces.destinationId), 12, true);
    list_ = list(this, RectOf(kPlaces.programs));
    label(this, QStringLiteral("NameCap"), QStringLiteral("Name:"), RectOf(kPlaces.nameCaption), 12);
    name_ = field(this, QStringLiteral("NameText"), RectOf(kPlaces.name), 12);
    WriteFields::LimitTyping(name_, WriteDialog::kNameChars);
    label(
        this, QStringLiteral("CatMainCap"), QStringLiteral("Category:"), RectOf(kPlaces.categoryCaption), 12);
    catMenu_ = new QComboBox(this);
    catMenu_->setObjectName(QStringLiteral("CatMainMenu"));
    Place(*catMenu_, kPlaces.category);
    catMenu_->setFont(WriteFields::font(12));
    more_ = button(this, QStringLiteral("MoreB"), QStringLiteral("Usage"), RectOf(kPlaces.usage));
    more_->hide();
    cancel_ = button(this, QStringLiteral("CancelB"), QStringLiteral("Cancel"), RectOf(kPlaces.cancel));
    write_ = button(this, QStringLiteral("WriteB"), QStringLiteral("Write"), RectOf(kPlaces.write));
    write_->setDefault(true);
    bar_ = new PBarClass(this);
    bar_->setObjectName(QStringLiteral("pbAR"));
    Place(*bar_, kPlaces.progress);
    // The search reports every sixteenth setup: three pixels a report keep the mark on the bar.
    bar_->Multip = 3;
    bar_->BAckColor = QColor(0xB7910D);
    bar_->Forecolor = QColor(0xE2B310);
    statCap_ = label(this, QStringLiteral("StatCap1"), QStringLiteral("Used in Setups:"),
        RectOf(kPlaces.usedInCaption), 13);
    editF_ = new PlainListing(this);
    editF_->setObjectName(QStringLiteral("EditF"));
    Place(*editF_, kPlaces.usedIn);
    editF_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editF_->setStyleSheet(QStringLiteral("background: #E8E8E8;"));
    // The usage panel lies below the short dialog's bottom edge until "Usage" makes it tall;
    // "Refresh" waits for a mode as "Usage" does.
    refresh_ = button(this, QStringLiteral("RefreshB"), QStringLiteral("Refresh"), RectOf(kPlaces.refresh));
    refresh_->hide();

    WriteFields::TabOrder({ write_, cancel_, list_, name_, eft_ });

    connect(bankMenu_, &QComboBox::currentIndexChanged, this, [this] { BankMenu_Change(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { BankList_Change(); });
    connect(eft_, &QLineEdit::textChanged, this, [this] { EFT_TextChange(); });
    connect(catMenu_, &QComboBox::currentIndexChanged, this, [this] { CatMainMenu_Change(); });
    connect(more_, &QPushButton::clicked, this, [this] { MoreB_Action(); });
    connect(refresh_, &QPushButton::clicked, this, [this] { RefreshB_Action(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(write_, &QPushButton::clicked, this, [this] { WriteB_Action(); });
    // The common data of the current channel's edit buffer, asked for at opening or echoed after
    // a category change, refills the name and the category.
    connect(&NOTIFY(), &Notify::programCommonChanged, this, [this](int channel) {
        // Whatever channel's program was shown, the dialog writes the current channel's program:
        // it takes that one's name and category again.
        Q_UNUSED(channel);
        if (TypeX != WriteDialog::kWriteProgram)
            return;
        const VyxProgClass &buffer = Program_Banks_Module::EditBuffer(int(Declaration_Module::CUR_CHANNEL));
        Prog_Set(buffer.ProgramName(), buffer.ProgramCatM);
    });
}

qint64 WritePRGDialog::Target() const
{
    return WriteDialog::Target(BankX, ProgX);
}

void WritePRGDialog::ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 category)
{
    TypeX = mode;
    const WriteDialog::BankSlot slot = WriteDialog::Split(id);
    BankX = slot.bank;
    ProgX = slot.number;
    C_Cat = category;
    name_->setText(QString::fromLatin1(name));
    if (mode == WriteDialog::kWriteProgram || WriteDialog::ForArrangement(mode)) {
        SingleWindows::MarkOpen(this);
        fillMenus();
        more_->show();
        refresh_->show();
        gon = false;
        if (mode == WriteDialog::kWriteProgram)
            DumpReq_Module::ASK_PROGRAM_COMM(0, Declaration_Module::CUR_CHANNEL);
    }
    exec();
}

void WritePRGDialog::fillMenus()
{
    gon = true;
    catMenu_->clear();
    catMenu_->addItems(WriteDialog::MainCategories());
    // The bank menu starts without a selection, so choosing the target's bank always lists it.
    bankMenu_->blockSignals(true);
    bankMenu_->clear();
    for (int bank = 0; bank < WriteDialog::kProgramBanks; ++bank)
        bankMenu_->addItem(Program_Banks_Module::BankNameLG(bank));
    bankMenu_->setCurrentIndex(-1);
    bankMenu_->blockSignals(false);
    bankMenu_->setCurrentIndex(int(qBound<qint64>(0, BankX, qint64(WriteDialog::kProgramBanks) - 1)));
    catMenu_->setCurrentIndex(C_Cat >= 0 && C_Cat < catMenu_->count() ? int(C_Cat) : 0);
    gon = false;
    destId_->setText(WriteDialog::ProgramDestination(Target()));
}

void WritePRGDialog::BankMenu_Change()
{
    if (TypeX != WriteDialog::kWriteProgram && !WriteDialog::ForArrangement(TypeX))
        return;
    if (bankMenu_->currentIndex() < 0)
        return;
    const QSignalBlocker quiet(list_);
    list_->clear();
    BankX = bankMenu_->currentIndex();
    if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
        for (int i = 1; i <= WriteDialog::kBankSize; ++i)
            WriteFields::addRow(list_, WriteDialog::ProgramRow(*store, WriteDialog::Target(BankX, i)));
    destId_->setText(WriteDialog::ProgramDestination(Target()));
}

void WritePRGDialog::BankList_Change()
{
    const qint64 row = WriteFields::selectedRow(list_);
    if (row < 0)
        return;
    ProgX = row + 1;
    // A picked row names the destination by its ID alone; the bank's display text belongs to a
    // destination that only the bank menu has set.
    destId_->setText(WriteDialog::Destination(Target()));
    if (!gonX)
        eft_->setText(QString::number(Target()));
    listUsage(Target());
}

void WritePRGDialog::EFT_TextChange()
{
    const auto id = WriteDialog::TypedId(eft_->text(), WriteDialog::kProgramBanks * WriteDialog::kBankSize);
    if (!id)
        return;
    const WriteDialog::BankSlot slot = WriteDialog::Split(*id);
    gonX = true;
    bankMenu_->setCurrentIndex(int(slot.bank));
    WriteFields::selectRow(list_, slot.number - 1);
    gonX = false;
}

void WritePRGDialog::CatMainMenu_Change()
{
    const int index = catMenu_->currentIndex();
    if (gon || index < 0)
        return;
    C_Cat = index;
    // The pick goes to the current channel's edit buffer in every mode; an arrangement takes only
    // the name and the destination from this dialog.
    const QString typed = name_->text();
    Write_Module::Change_ProgCatMEdit(Declaration_Module::CUR_CHANNEL, index);
    name_->setText(typed);
}

void WritePRGDialog::Prog_Set(const QByteArray &name, qint64 category)
{
    C_Cat = category;
    name_->setText(QString::fromLatin1(name));
    gon = true;
    catMenu_->setCurrentIndex(category >= 0 && category < catMenu_->count() ? int(category) : 0);
    gon = false;
}

void WritePRGDialog::MoreB_Action()
{
    Usage = !Usage;
    if (Usage)
        listUsage(Target());
    setFixedHeight(Usage ? kUsageHeight : kHeight);
}

void WritePRGDialog::RefreshB_Action()
{
    Property_Module::ResetProgamInSetups = false;
    listUsage(LastChecked);
}

void WritePRGDialog::listUsage(qint64 id)
{
    if (!Usage || id == 0)
        return;
    QStringList rows;
    Property_Module::FindProgamInSetups(id, rows, [this](int setup) { bar_->SetValue(setup / 16); });
    QString text;
    for (const QString &row : rows)
        text += row + QString::fromLatin1(Declaration_Module::NL);
    LastChecked = id;
    QByteArray name;
    if (Vyx_Program_Setup_Module::VyxOBJ() && id > 0 && id < VyxClass::kStoreEntries)
        name = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).Name();
    statCap_->setText(Vyx_Program_Setup_Module::BANKNOPROGNO(id) + QString::fromLatin1(name)
        + QStringLiteral(" is used in Setups:"));
    editF_->setPlainText(text);
}

SetupArrangeClass *WritePRGDialog::arrangement() const
{
    if (TypeX == WriteDialog::kForArrangement)
        return UpperWindows::current().ProgramArrangement();
    if (TypeX == WriteDialog::kForDataFile)
        return &Vyx_Loader_VyxPrgC().SAX;
    return nullptr;
}

void WritePRGDialog::WriteB_Action()
{
    const qint64 target = Target();
    if (target < 1 || writing_)
        return;
    const QByteArray name = WriteDialog::WriteName(name_->text());
    if (TypeX == WriteDialog::kWriteProgram) {
        const int channel = Declaration_Module::CUR_CHANNEL;
        if (!MIDI_Module::HasOutput()) {
            // Off line the editor's own store takes the program; no instrument is asked.
            // A refused store keeps the dialog open, as a refusal by the instrument does.
            if (!Write_Module::Store_Prog_OffLine(name, channel, target))
                return;
            // The channel plays the written program now, and every display shows it so.
            Vyx_Program_Setup_Module::Select_Prg_Program(channel, target);
            accept();
            return;
        }
        // The program change and the read-back follow only a store the instrument has taken: after
        // a refusal the channel keeps its program and the store its image. A program the data
        // folder would not give back is not sent to be stored at all.
        if (!Write_Module::Prog_Obj_ReadsBack(name, channel, target))
            return;
        if (!WriteFields::StoreTaken({ write_, cancel_ }, writing_, kProgramType, target, channel,
                [&] { Write_Module::Write_Prog_Obj(name, channel, target); }))
            return;
        Write_Module::Keep_Prog_Stored(name, channel, target);
        Master_Module::COM_ChangeProgram(channel, target);
        DumpReq_Module::ASK_ROM_PROGRAM(target);
    } else if (SetupArrangeClass *arranged = arrangement()) {
        arranged->WriteON = true;
        arranged->RenamePrg(name);
        arranged->SetNo = target;
    }
    accept();
}

void WritePRGDialog::keyPressEvent(QKeyEvent *event)
{
    if (!WriteFields::KeepOpenOnEscape(event))
        QDialog::keyPressEvent(event);
}

void WritePRGDialog::done(int result)
{
    // A store waiting for its answer ends first; the dialog closes with it.
    if (writing_)
        return;
    SingleWindows::MarkClosed(this);
    QDialog::done(result);
}
