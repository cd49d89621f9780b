#include "WritePRG.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "WriteFields.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/UpperWindows.h"
#include "controls/VyxLoadCont.h"
#include "dialogs/WriteDialog.h"
#include "librarian/Property_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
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
    label(this, QStringLiteral("DestCap"), QStringLiteral("Destination:"), QRect(13, 9, 75, 20), 12);
    bankMenu_ = new QComboBox(this);
    bankMenu_->setObjectName(QStringLiteral("BankMenu"));
    bankMenu_->setGeometry(86, 9, 118, 20);
    bankMenu_->setFont(WriteFields::font(12));
    eft_ = field(this, QStringLiteral("EFT"), QRect(249, 9, 80, 22), 13);
    destId_ = label(this, QStringLiteral("DestID"), QStringLiteral("-"), QRect(373, 9, 157, 20), 12, true);
    list_ = list(this, QRect(13, 38, 324, 162));
    label(this, QStringLiteral("NameCap"), QStringLiteral("Name:"), QRect(373, 35, 166, 16), 12);
    name_ = field(this, QStringLiteral("NameText"), QRect(373, 55, 222, 22), 12);
    name_->setMaxLength(WriteDialog::kNameChars);
    label(this, QStringLiteral("CatMainCap"), QStringLiteral("Category:"), QRect(373, 81, 166, 16), 12);
    catMenu_ = new QComboBox(this);
    catMenu_->setObjectName(QStringLiteral("CatMainMenu"));
    catMenu_->setGeometry(373, 101, 224, 20);
    catMenu_->setFont(WriteFields::font(12));
    more_ = button(this, QStringLiteral("MoreB"), QStringLiteral("Usage"), QRect(373, 185, 70, 20));
    more_->hide();
    cancel_ = button(this, QStringLiteral("CancelB"), QStringLiteral("Cancel"), QRect(450, 185, 70, 20));
    write_ = button(this, QStringLiteral("WriteB"), QStringLiteral("Write"), QRect(527, 185, 70, 20));
    write_->setDefault(true);
    bar_ = new QProgressBar(this);
    bar_->setGeometry(13, 222, 525, 6);
    bar_->setTextVisible(false);
    bar_->setRange(0, Property_Module::kHighestUsageSetup / 16);
    statCap_ = label(
        this, QStringLiteral("StatCap1"), QStringLiteral("Used in Setups:"), QRect(13, 226, 327, 20), 13);
    editF_ = new QPlainTextEdit(this);
    editF_->setObjectName(QStringLiteral("EditF"));
    editF_->setGeometry(13, 247, 324, 234);
    editF_->setReadOnly(true);
    editF_->setStyleSheet(QStringLiteral("background: #E8E8E8;"));
    refresh_ = button(this, QStringLiteral("RefreshB"), QStringLiteral("Refresh"), QRect(373, 247, 70, 20));
    showUsagePanel(false);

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
        if (TypeX != WriteDialog::kWriteProgram || channel != Declaration_Module::CUR_CHANNEL)
            return;
        const VyxProgClass &buffer = Program_Banks_Module::EditBuffer(channel);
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
    destId_->setText(WriteDialog::ProgramDestination(Target()));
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
    // Choosing a destination for an arrangement changes that arrangement's program on Write, never
    // the edit buffer of the channel being played.
    if (TypeX != WriteDialog::kWriteProgram)
        return;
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
    showUsagePanel(Usage);
}

void WritePRGDialog::showUsagePanel(bool shown)
{
    // The usage panel lies below the dialog's short height: shown only while the dialog is tall.
    for (QWidget *w : { static_cast<QWidget *>(bar_), static_cast<QWidget *>(statCap_),
             static_cast<QWidget *>(editF_), static_cast<QWidget *>(refresh_) })
        w->setVisible(shown);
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
    Property_Module::FindProgamInSetups(id, rows, [this](int setup) { bar_->setValue(setup / 16); });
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
            Declaration_Module::CUR_Prg[size_t(channel)] = target;
            accept();
            return;
        }
        // The program change and the read-back follow only a store the instrument has taken: after
        // a refusal the channel keeps its program and the store its image.
        if (!WriteFields::StoreTaken({ write_, cancel_ }, writing_, kProgramType, target, channel,
                [&] { Write_Module::Write_Prog_Obj(name, channel, target); }))
            return;
        Master_Module::COM_ChangeProgram(channel, target);
        DumpReq_Module::ASK_ROM_PROGRAM(target);
    } else if (SetupArrangeClass *arranged = arrangement()) {
        arranged->WriteON = true;
        arranged->RenamePrg(name);
        arranged->ReCatMPrg(C_Cat);
        arranged->SetNo = target;
    }
    accept();
}

void WritePRGDialog::done(int result)
{
    // A store waiting for its answer ends first; the dialog closes with it.
    if (writing_)
        return;
    SingleWindows::MarkClosed(this);
    QDialog::done(result);
}
