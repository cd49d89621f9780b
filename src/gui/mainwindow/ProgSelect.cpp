/*
 * A tool window that lists the programs by bank, category, name or search and passes the chosen
 * one to whoever opened it. ShowMe stores the caller's context and channel, and SelectPRG later
 * reads them to decide between a channel's program and a zone's, so one window serves several
 * callers and the latest call counts. The list buttons refill the same grid, and its rows, like
 * the search field's entries, lead back to program IDs. Names and categories are read from the
 * store when they are needed.
 */
#include "ProgSelect.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "BankControl.h"
#include "BarButtons.h"
#include "CategoryControl.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/OpeningResize.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "librarian/Prg_LIBWindow.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/NRPN_Module.h"
#include "setup/SetupChanges.h"
#include "setup/Setup_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// Program IDs run from 1 to this number in the loops below, both ends included; the store's own
// size is checked separately in stored().
constexpr int kPrograms = 2560;
constexpr int kDesignWidth = 718;

// The result points into the store, which keeps the ownership; it is null when there is no store
// or the ID lies outside it.
const ObjProgramClass *stored(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return nullptr;
    return &store->Program(int(id));
}

QString nameOf(qint64 id)
{
    const ObjProgramClass *p = stored(id);
    return p ? QString::fromLatin1(p->Name()) : QString();
}

// Stricter than nameOf: an entry inside the store whose OK() is false still gives a name to the
// grid, but it is left out of the sorted and search lists.
bool isStored(qint64 id)
{
    const ObjProgramClass *p = stored(id);
    return p && p->OK();
}

// clang-format off
// Where the window puts its widgets.
struct ProgramSelectPlaces
{
    WidgetPlace status, grid, viewFrame, allPrograms, alphabetical, found, search, librarian, ok;
    WidgetPlace searchField, banks, categories;
};
// The right-hand panels are stacked: the view frame ends at 21 + 56 = 77, the banks run from 83 to
// 231, the categories from 235 to 383, and the OK button follows at 392. A change of one height
// means moving those below it.
constexpr ProgramSelectPlaces kPlaces{
    .status =       {.left = 13, .top = 6, .width = 389, .height = 20},
    .grid =         {.left = 3, .top = 27, .width = 310, .height = 390},
    .viewFrame =    {.left = 327, .top = 21, .width = 375, .height = 56},
    .allPrograms =  {.left = 339, .top = 51, .width = 88, .height = 18},
    .alphabetical = {.left = 427, .top = 29, .width = 47, .height = 18},
    .found =        {.left = 427, .top = 51, .width = 47, .height = 18},
    .search =       {.left = 479, .top = 29, .width = 47, .height = 18},
    .librarian =    {.left = 479, .top = 51, .width = 88, .height = 18},
    .ok =           {.left = 627, .top = 392, .width = 52, .height = 18},
    // Over the librarian button, shown in its place while a search is typed.
    .searchField =  {.left = 479, .top = 51, .width = 200, .height = 20},
    .banks =        {.left = 324, .top = 83, .width = 376, .height = 148},
    .categories =   {.left = 324, .top = 235, .width = 376, .height = 148},
};
// clang-format on

Button_Class *button(
    QWidget *parent, const QString &caption, const WidgetPlace &at, qint64 style, qint64 fontSize)
{
    return Button_Class::Make(parent, caption, RectOf(at), style, fontSize, QColor(230, 230, 230));
}

}  // namespace

// All callers share this one window, so a second ShowMe replaces the context of the first.
ProgSelectWindow &ProgSelect()
{
    return SingleWindow<ProgSelectWindow>();
}

ProgSelectWindow::ProgSelectWindow()
    : QWidget(nullptr, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("ProgSelect"));
    setWindowTitle(QStringLiteral("Program Select"));
    resize(kDesignWidth, 430);
    setMinimumSize(320, 64);
    // The largest width is the design width, so the window can grow in height only, which gives
    // the grid more rows.
    setMaximumSize(kDesignWidth, 32000);
    // Lets the window itself hold the keyboard focus, which keyPressEvent depends on.
    setFocusPolicy(Qt::StrongFocus);

    Stat = new QLabel(QStringLiteral("-"), this);
    Place(*Stat, kPlaces.status);
    Stat->setStyleSheet(QStringLiteral("color: rgb(0, 255, 255); font-size: 12px;"));

    PRGSGrid = new QmsGridControl(this);
    Place(*PRGSGrid, kPlaces.grid);
    PRGSGrid->RowHeight = 20;
    PRGSGrid->HeadHeight = 24;
    PRGSGrid->TextSize = 12;
    PRGSGrid->DisplayType = 2;
    PRGSGrid->ColorHeadFore = QColor(226, 226, 226);
    // Mode 0 is the plain list of all programs; BOrg_Click tests ModeX for it to choose its
    // source.
    PRGSGrid->ChangeMode(0, {}, kPrograms, QString());
    PRGSGrid->Initialize(40, 160, 100, 3);
    PRGSGrid->SetCustomColors(1, false);
    PRGSGrid->GetCaption = [](qint64 id, qint64 column) -> QString {
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return nameOf(id);
        case 2: {
            const ObjProgramClass *p = stored(id);
            return Program_Banks_Module::CategoryMainName(p ? p->CatM() : 0);
        }
        default:
            return {};
        }
    };
    connect(PRGSGrid, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) {
        // Values below 1 stand for no program and do not reach the caller's channel or zone.
        if (value >= 1)
            SelectPRG(value);
    });
    connect(PRGSGrid, &QmsGridControl::Double_Click, this, &QWidget::close);
    // The names and categories follow the store; a batch of changes repaints once.
    connect(&NOTIFY(), &Notify::storeObjectChanged, PRGSGrid, [this] { PRGSGrid->PaintMe(); });
    // GetCaption reads the store, so repainting is enough to show new names and categories; the
    // list itself is not rebuilt.
    connect(&NOTIFY(), &Notify::storeObjectsChanged, PRGSGrid, [this] { PRGSGrid->PaintMe(); });
    connect(&NOTIFY(), &Notify::storeBankRewritten, PRGSGrid, [this] { PRGSGrid->PaintMe(); });

    // The "View:" panel is painted as the browsers' titled bars are.
    FrameView = new TitledBar(QStringLiteral("View:"), 14, this);
    Place(*FrameView, kPlaces.viewFrame);

    BBank3 = button(this, QStringLiteral("All Programs"), kPlaces.allPrograms, 0, 10);
    BOrg[1] = button(this, QStringLiteral("A...Z"), kPlaces.alphabetical, 0, 11);
    BOrg[2] = button(this, QStringLiteral("Found"), kPlaces.found, 0, 11);
    BOrg[3] = button(this, QStringLiteral("Search"), kPlaces.search, 0, 11);
    BLib = button(this, QStringLiteral("LIBRARIAN"), kPlaces.librarian, 0, 10);
    ButOK = button(this, QStringLiteral("OK"), kPlaces.ok, 5, 11);
    connect(BBank3, &Button_Class::Click, this, &ProgSelectWindow::BBank3_Click);
    // The array index is the number BOrg_Click works with, so element 0 gets no button here.
    for (int i = 1; i <= 3; ++i)
        connect(BOrg[i], &Button_Class::Click, this, [this, i] { BOrg_Click(i); });
    connect(BLib, &Button_Class::Click, this, &ProgSelectWindow::BLib_Click);
    connect(ButOK, &Button_Class::Click, this, &QWidget::close);

    SearC = new QComboBox(this);
    Place(*SearC, kPlaces.searchField);
    // Making the field editable comes first: a combo box has a completer only while it is
    // editable, and the completion mode is set on it below.
    SearC->setEditable(true);
    // Typed text must not become an entry, because an added one would shift the entries against
    // the IDs in SC.
    SearC->setInsertPolicy(QComboBox::NoInsert);
    SearC->completer()->setCompletionMode(QCompleter::InlineCompletion);
    SearC->hide();
    SearC->installEventFilter(this);
    connect(SearC, &QComboBox::currentIndexChanged, this, &ProgSelectWindow::SearC_Change);

    auto *banks = new BankControl(this);
    banks->OpenMe = [this] { return OpenMe(); };
    FrameBanks = banks;
    FrameBanks->setObjectName(QStringLiteral("FrameBanks"));
    Place(*FrameBanks, kPlaces.banks);
    auto *categories = new CategoryControl(this);
    categories->OpenMe = [this] { return OpenMe(); };
    FrameCats = categories;
    FrameCats->setObjectName(QStringLiteral("FrameCats"));
    Place(*FrameCats, kPlaces.categories);
}

void ProgSelectWindow::ShowMe(const QByteArray &context, qint64 channel, qint64 value)
{
    // The context is stored before the window appears, so that the first click already goes to the
    // new caller.
    TypeX = context;
    MyChan = channel;
    mPN = value;
    show();
    raise();
    activateWindow();
    PRGSGrid->PaintMe();
}

// Applies a program for the stored context: "CMix" changes the channel in program mode and the
// zone of that number in other modes, "Szone" changes the current zone. With another context only
// the status text changes.
void ProgSelectWindow::SelectPRG(qint64 id)
{
    const qint64 bank = DumpReq_Module::GET_BANK_N(id);
    const qint64 number = DumpReq_Module::GET_PROG_N(id);
    if (TypeX == "CMix") {
        if (Declaration_Module::Vyx_Mode == 0) {
            // The change is commanded before the channel's program is asked for, so that the
            // request concerns the new program.
            Master_Module::COM_ChangeProgram(MyChan, id);
            DumpReq_Module::ASK_PROGRAM_COMM(0, MyChan);
        } else {
            // Outside program mode the mixer's channel stands for the zone.
            New_SetupModule::PutValue(int(MyChan), Setup_Module::kZoneProgram, id);
        }
    } else if (TypeX == "Szone") {
        // The zone is the one current at the moment of the click; MyChan plays no part here.
        New_SetupModule::PutValue(Declaration_Module::CUR_Zone, Setup_Module::kZoneProgram, id);
    }
    // The number is padded to three digits, so 7 appears as 007 after the bank's short name and a
    // colon.
    Stat->setText(QStringLiteral("ID#: ") + Program_Banks_Module::BankNameSM(bank) + QStringLiteral(":")
        + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) + QStringLiteral("  ") + nameOf(id));
}

void ProgSelectWindow::BankClicked(qint64 bank)
{
    CommandModule::FillList_Bank(bank, *PRGSGrid);
}

void ProgSelectWindow::CategoryClicked(qint64 category)
{
    CommandModule::FillList_Category(category, *PRGSGrid);
}

void ProgSelectWindow::BBank3_Click()
{
    // Returns to mode 0, after which "A...Z" and "Found" work on the whole range again.
    PRGSGrid->ChangeMode(0, {}, kPrograms, QString());
}

void ProgSelectWindow::BOrg_Click(int index)
{
    // AddRow adds to what is there, so without this the previous list would come back together
    // with the new one.
    SortList.DeleteAllRows();
    if (index == 1 || index == 2) {
        // From the full list both buttons collect every stored program, and only "A...Z" sorts by
        // name; "Found" keeps the order of the IDs. From any other list the rows now shown are the
        // source, and both buttons sort them.
        if (PRGSGrid->ModeX == 0) {
            for (qint64 id = 1; id <= kPrograms; ++id)
                if (isStored(id))
                    SortList.AddRow(QString::number(id), nameOf(id));
            if (index == 1)
                SortList.SortOnName();
        } else {
            // The rows are all copied to SortList before the grid is refilled, since the grid is
            // both the source and the target.
            for (qint64 row = 0; row < PRGSGrid->Rows; ++row) {
                const qint64 id = PRGSGrid->RowValue(row);
                if (isStored(id))
                    SortList.AddRow(QString::number(id), nameOf(id));
            }
            SortList.SortOnName();
        }
        CommandModule::FillList_Selected(*PRGSGrid, SortList);
    } else if (index == 3) {
        // Adding the first item to an empty combo box makes it current. Unblocked, that signal
        // would run SearC_Change and choose a program while the list is still being filled.
        const QSignalBlocker quiet(SearC);
        SearC->clear();
        int k = 0;
        for (qint64 id = 1; id <= kPrograms; ++id) {
            if (!isStored(id))
                continue;
            SearC->addItem(nameOf(id));
            // SC counts from 1 and the combo box from 0. If only programs 1 and 3 are stored,
            // entry 1 of the field is program 3 and its ID is in SC[2].
            SC[++k] = id;
        }
        // With no entry current, picking the first one is a change too and sends its signal.
        SearC->setCurrentIndex(-1);
        // The button toggles the field; when it disappears, the window takes the focus back so
        // that typed keys reach keyPressEvent.
        SearC->setVisible(!SearC->isVisible());
        if (!SearC->isVisible())
            setFocus();
    }
}

void ProgSelectWindow::BLib_Click()
{
    Prg_LIB().Show_Me();
}

void ProgSelectWindow::SearC_Change(int index)
{
    // An index of -1 means no entry; the others are shifted by one to match SC.
    if (index >= 0 && index + 1 < SC.size())
        SelectPRG(SC[index + 1]);
}

bool ProgSelectWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter gives the program of the current entry to CUR_CHANNEL, whatever context the window was
    // opened for; the change of entry has gone through SelectPRG on its own. The event is not
    // swallowed, so the combo box handles the key as well.
    if (watched == SearC && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int index = SearC->currentIndex();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && index >= 0
            && index + 1 < SC.size())
            CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, SC[index + 1], false);
    }
    return QWidget::eventFilter(watched, event);
}

void ProgSelectWindow::ResizeMe()
{
    // Keeps the grid at whole rows of 20 below its header of 24, with 30 free at the bottom. At
    // height 430 and the grid's top at 27, 373 / 20 gives 18 rows and a grid of 384; at the
    // minimum height of 64 no row is left and the header alone remains.
    const qint64 q = (height() - PRGSGrid->y() - 30) / 20;
    PRGSGrid->ResizeMe(q * 20 + 24, PRGSGrid->width());
}

void ProgSelectWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Off macOS the window's opening leaves the grid at its design height.
    if (LaysOutOnResize(*event))
        ResizeMe();
}

void ProgSelectWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(50, 52, 56));
}

void ProgSelectWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Any key but Escape is passed on by its text as a note; a key without text, such as Shift,
    // passes an empty array.
    Key_Piano_Module::PlayNoteON(event->text().toLatin1());
}

void ProgSelectWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when the window gains and when it loses activation, and the second test
    // keeps only the gain. Taking the focus then makes the keyboard play notes at once, without a
    // click in the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
}
