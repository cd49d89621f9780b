#include "SongSelectWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/SortList.h"
#include "controls/WidgetPlacement.h"
#include "model/MasterClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Menus.h"
#include "objects/ObjectSelect_Module.h"
#include "params/ParamDomain.h"
#include "params/SongSelect.h"

namespace {

constexpr int kSongKind = 112;
constexpr QColor kBack(0x32, 0x34, 0x38);
constexpr int kNameBytes = 20;
// Every ID the store keeps a song under: the all view names the songs of its rows from them.
constexpr qint64 kStoredSongIds = VyxClass::kStoreEntries - 1;
// The found and sorted views go through every song ID a song can be stored under.
constexpr qint64 kListedSongIds = 5120;
// The status line shows a chosen song only up to here.
constexpr qint64 kNamedSongIds = 2560;

const ObjSongClass *stored(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 1 || id > kStoredSongIds)
        return nullptr;
    return &store->Song(int(id));
}

QString nameOf(qint64 id)
{
    const ObjSongClass *s = stored(id);
    return s ? QString::fromLatin1(s->Name()) : QString();
}

Button_Class *button(QWidget *parent, const QString &caption, const QRect &at, qint64 style, qint64 fontSize)
{
    return Button_Class::Make(parent, caption, at, style, fontSize, QColor(0xEE, 0xEE, 0xEE));
}

// clang-format off
// Where the window puts its widgets; the library panel waits off the left edge.
struct SongChooserPlaces
{
    WidgetPlace grid, close, view, status, library, libraryButton;
};
constexpr SongChooserPlaces kPlaces{
    .grid =          {.left = 0, .top = 22, .width = 230, .height = 424},
    .close =         {.left = 376, .top = 428, .width = 52, .height = 18},
    .view =          {.left = 168, .top = 2, .width = 62, .height = 18},
    .status =        {.left = 234, .top = 22, .width = 243, .height = 16},
    .library =       {.left = -512, .top = 22, .width = 600, .height = 465},
    .libraryButton = {.left = 10, .top = 2, .width = 70, .height = 18},
};
// clang-format on

}  // namespace

SongSelectWindow &SongSelectW()
{
    return SingleWindow<SongSelectWindow>();
}

void SongSelectWindow::Install()
{
    SingleWindows::AddUndo([] { SongSelect::ShowMe = nullptr; });
    SongSelect::ShowMe = [](const QString &context, qint64 a, qint64 b, qint64 c, qint64 d) {
        SongSelectW().ShowMe(context, a, b, c, d);
    };
}

qint64 SongSelectWindow::LastId()
{
    // Past the song IDs the editor's files and sends keep: a zone's riff takes every ID the store
    // holds songs under.
    return 3685;
}

SongSelectWindow::SongSelectWindow()
    : ObjectChooserWindow(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint, kBack)
{
    setObjectName(QStringLiteral("SongSelect"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The other windows wait while a song is being chosen.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Song Select"));
    resize(440, 464);
    setMinimumSize(440, 464);
    setMaximumSize(600, 32000);
    setFocusPolicy(Qt::StrongFocus);

    grid_ = new QmsGridControl(this);
    grid_->setObjectName(QStringLiteral("SnGrid"));
    Place(*grid_, kPlaces.grid);
    grid_->RowHeight = 20;
    grid_->HeadHeight = 24;
    grid_->TextSize = 12;
    grid_->DisplayType = 2;
    grid_->Initialize(40, 165, 44, 2);
    grid_->SetCustomColors(8, false);
    grid_->GetCaption = [](qint64 id, qint64 column) -> QString {
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return nameOf(id);
        default:
            return {};
        }
    };
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) {
        if (value >= 0)
            SelectObject(value);
    });
    connect(grid_, &QmsGridControl::Double_Click, this, &QWidget::close);
    connect(grid_, &QmsGridControl::Pop, this, [this](qint64, qint64, qint64 x, qint64 y) { pop(x, y); });

    exit_ = button(this, QStringLiteral("Close"), RectOf(kPlaces.close), 5, 11);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);
    view_ = button(this, QString(), RectOf(kPlaces.view), 92, 10);
    connect(view_, &Button_Class::Click, this, [this] { GridShowType(GridMode); });

    stat_ = new QLabel(QStringLiteral("-"), this);
    Place(*stat_, kPlaces.status);  // past the right edge of a window at its design width
    stat_->setStyleSheet(QStringLiteral("color: #00FFFF; font-size: 11px;"));

    libPanel_ = new LibControl(this);
    Place(*libPanel_, kPlaces.library);
    libPanel_->hide();
    lib_ = button(this, QStringLiteral("MANAGER"), RectOf(kPlaces.libraryButton), 95, 10);
    connect(lib_, &Button_Class::Click, this, [this] { ShowLib(!libPanel_->isVisible()); });

    // The names follow the store; a deleted song leaves the list, which then shows sorted.
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, &SongSelectWindow::storeChanged);
    connect(&NOTIFY(), &Notify::storeObjectsChanged, this, [this](int kind, int, int) {
        if (kind == kSongKind)
            grid_->PaintMe();
    });

    GridShowType(GridMode);
    if (MacModule::MACX)
        ResizeMe();
    SingleWindows::MarkOpen(this);
}

SongSelectWindow::~SongSelectWindow()
{
    SingleWindows::MarkClosed(this);
}

void SongSelectWindow::ShowMe(
    const QString &context, qint64 channel, qint64 layer, qint64 bank, qint64 program)
{
    TypeX = context;
    MyChannel = channel;
    C_Layer = layer;
    MBn = bank;
    MPr = program;
    if (TypeX == QLatin1String("SSSR"))
        setWindowTitle(QStringLiteral("Select Song for Riff (Zone %1 )").arg(C_Layer + 1));
    else if (TypeX == QLatin1String("PRGR"))
        setWindowTitle(QStringLiteral("Select Song for Program"));
    else if (TypeX == QLatin1String("MSTS"))
        setWindowTitle(QStringLiteral("Select Song for Master Default Sequence"));
    libPanel_->MeColor = kBack;
    show();
    raise();
    activateWindow();
    grid_->PaintMe();
}

void SongSelectWindow::SelectObject(qint64 id)
{
    // The riff and the program take only stored song IDs; the master default sequence is sent
    // as it is.
    const bool master = TypeX == QLatin1String("MSTS");
    if (!master && (id < 1 || id > kStoredSongIds)) {
        Diagnostics::log(QStringLiteral("song %1 is outside the song IDs: not chosen").arg(id));
        return;
    }
    MBn = id / 128;
    MPr = id - 128 * MBn;
    Cur_Obj = id;
    bool applied = false;
    if (TypeX == QLatin1String("SSSR")) {
        if (ParamDomain *setup = ParamDomain::Find(713))
            applied = setup->Change({ .zone = int(C_Layer) }, 260, id);
    } else if (TypeX == QLatin1String("PRGR")) {
        if (ParamDomain *common = ParamDomain::Find(701))
            applied = common->Change({ .channel = int(MyChannel) }, 8, id);
    } else if (master) {
        // Only sent: the master page's values are not the chooser's, and the master windows read
        // the instrument's block again as they come back to the front.
        if (MasterClass *buffer = Vyx_Program_Setup_Module::VyxMASTER())
            buffer->UpdMM(32, id);
        applied = true;
    } else {
        return;
    }
    // The status line names only songs of the editor's song IDs.
    if (!applied || id > kNamedSongIds)
        return;
    const ObjSongClass *song = stored(id);
    const qsizetype size = song ? std::max<qsizetype>(0, song->DATA.size() - kNameBytes) : 0;
    stat_->setText(
        nameOf(id) + QStringLiteral("     ( size:") + QString::number(size) + QStringLiteral(" )"));
}

void SongSelectWindow::GridShowType(qint64 view)
{
    const GridView *v = ViewFor(view);
    if (!v)
        return;
    if (view == 2) {
        grid_->ChangeMode(0, {}, LastId(), QStringLiteral("All Songs:"));
    } else {
        QList<qint64> ids;
        for (qint64 id = 1; id <= kListedSongIds; ++id)
            if (const ObjSongClass *s = stored(id); s && s->OKN().isEmpty())
                ids.append(id);
        if (view == 1)
            std::stable_sort(ids.begin(), ids.end(),
                [](qint64 a, qint64 b) { return SortList::NameBefore(nameOf(a), nameOf(b)); });
        const qsizetype count = ids.size();
        ids.prepend(0);  // the grid's lists start with a placeholder
        grid_->ChangeMode(1, ids, count, QString::fromLatin1(v->heading));
    }
    view_->Caption = QString::fromLatin1(v->next);
    GridMode = v->mode;
    view_->reDraw(false);
}

void SongSelectWindow::ShowLib(bool show)
{
    view_->setVisible(!show);
    exit_->setVisible(!show);
    grid_->setVisible(!show);
    ShowLibrary(show, kSongKind);
}

void SongSelectWindow::ResizeMe()
{
    grid_->ResizeMe(height() - grid_->y(), grid_->width());
    exit_->move(width() - 60, height() - 40);
    FitLibrary();
}

void SongSelectWindow::pop(qint64 x, qint64 y)
{
    const QPoint at = mapToGlobal(grid_->pos() + QPoint(int(x), int(y)));
    // The menu's Paste stores and sends the clipboard song itself; the window sends it once more
    // and shows it.
    if (ObjectSelect_Module::PopSubObjEdit(kSongKind, Cur_Obj, at.x(), at.y())
        == ObjectSelect_Module::kPaste) {
        if (!SendPastedAgain(kSongKind, Cur_Obj))
            return;
        grid_->PaintMe();
        SelectObject(Cur_Obj);
    }
}

void SongSelectWindow::storeChanged(int kind, int id)
{
    if (kind != kSongKind)
        return;
    const ObjSongClass *s = stored(id);
    if (s && s->DATA.isEmpty())
        GridShowType(99);
    else
        grid_->PaintMe();
}

void SongSelectWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    ObjectChooserWindow::closeEvent(event);
}
