#include "FXSelectPstID.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "FXPresetNamesPainting.h"
#include "FXWindowInput.h"
#include "controls/Button_Class.h"
#include "controls/KeyText.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXPresetSelectRules.h"
#include "model/FXPresetNamesModule.h"
#include "objects/CommandModule.h"
#include "performance/Key_Piano_Module.h"

namespace {

constexpr QColor kBack(0x0D, 0x20, 0x33);
constexpr QSize kPicture(185, 20);

Button_Class *button(
    QWidget *parent, const QString &caption, const QRect &at, qint64 style, qint64 fontSize, const char *name)
{
    Button_Class *b = Button_Class::Make(parent, caption, at, style, fontSize);
    b->setObjectName(QLatin1String(name));
    return b;
}

// clang-format off
// Where the window puts its widgets; a negative place keeps a button out of sight.
struct PresetChooserPlaces
{
    WidgetPlace status, grid, all, alphabetical, ok, cycle, showAll;
};
constexpr PresetChooserPlaces kPlaces{
    .status =       {.left = 85, .top = 4, .width = 263, .height = 15},
    .grid =         {.left = 85, .top = 24, .width = 263, .height = 480},
    .all =          {.left = 9, .top = 24, .width = 64, .height = 18},
    .alphabetical = {.left = 9, .top = 46, .width = 64, .height = 18},
    .ok =           {.left = 366, .top = 473, .width = 52, .height = 18},
    .cycle =        {.left = -75, .top = 24, .width = 64, .height = 18},
    .showAll =      {.left = 41, .top = -58, .width = 84, .height = 17},
};
// clang-format on

}  // namespace

FXSelectPstIDWindow &FXSelectPstID()
{
    return SingleWindow<FXSelectPstIDWindow>();
}

FXSelectPstIDWindow::FXSelectPstIDWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FXSelectPstID"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FX Preset Select"));
    setFixedSize(428, 511);

    st_ = new QLabel(QStringLiteral("---"), this);
    st_->setObjectName(QStringLiteral("ST"));
    Place(*st_, kPlaces.status);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    st_->setFont(arial);
    st_->setStyleSheet(QStringLiteral("color: #FFFFFF;"));

    grid_ = new QmsGridControl(this);
    grid_->setObjectName(QStringLiteral("PFXGrid"));
    Place(*grid_, kPlaces.grid);
    grid_->DisplayType = 1;
    grid_->Cols = 2;
    grid_->RowHeight = 20;
    grid_->HeadHeight = 24;
    grid_->TextSize = 12;
    grid_->iTalk = QStringLiteral("Select Effect Preset");
    grid_->ColorFore = QColor(0x80FFFF);
    grid_->ColorSel = QColor(0x547081);
    grid_->ColorGrid = QColor(0x4F4F4F);
    grid_->ColorBack = QColor(0x000022);
    grid_->ColorFixBack = QColor(0x27293A);
    grid_->ColorFixFore = QColor(0x40CFDB);
    grid_->ColorHead = QColor(0xE0DABE);
    grid_->ColorHeadFore = QColor(0xE2E2E2);
    grid_->ColorForeCatM = QColor(0xB5B5DB);
    grid_->ColorForeCatS = QColor(0xD2D2D2);
    grid_->GetCaption = [](qint64 id, qint64 column) {
        if (column == 0)
            return QString::number(id);
        return column == 1 ? QString::fromLatin1(FXPresetNamesModule::FXPresetName(int(id))) : QString();
    };
    grid_->GetPicUp = [this](qint64 id, qint64) { return picture(id, false); };
    grid_->GetPicDn = [this](qint64 id, qint64) { return picture(id, true); };
    connect(
        grid_, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) { SelectObject(value); });
    connect(grid_, &QmsGridControl::Double_Click, this, &QDialog::accept);

    found_ = button(this, QStringLiteral("All"), RectOf(kPlaces.all), 0, 10, "ButFound");
    connect(found_, &Button_Class::Click, this, [this] { GridShowType(0); });
    az_ = button(this, QStringLiteral("A - Z"), RectOf(kPlaces.alphabetical), 0, 10, "ButAZ");
    connect(az_, &Button_Class::Click, this, [this] { GridShowType(1); });
    ok_ = button(this, QString(), RectOf(kPlaces.ok), 5, 11, "ButOK");
    ok_->Caption = QStringLiteral("Close");
    connect(ok_, &Button_Class::Click, this, &QDialog::accept);
    cycle_ = button(this, QStringLiteral("Found"), RectOf(kPlaces.cycle), 95, 10, "ButF");
    connect(cycle_, &Button_Class::Click, this, [this] { GridShowType(GridMode); });
    showAll_ = button(this, QStringLiteral("Show All"), RectOf(kPlaces.showAll), 0, 10, "ButC");
    showAll_->NotCentered = true;

    // The grid's open event: two columns and nothing selected, then the stored presets by ID.
    grid_->Initialize(40, 200, 0, 2);
    GridShowType(0);
}

void FXSelectPstIDWindow::ShowMe(qint64 context, qint64 box)
{
    LayerPlus = context;
    Box_pos = box;
    exec();
}

void FXSelectPstIDWindow::SelectObject(qint64 id)
{
    // A row beyond the list stands for no preset: nothing goes to the instrument for it.
    if (id < 1)
        return;
    st_->setText(FXPresetSelectRules::SelectObject(LayerPlus, Box_pos, id));
}

void FXSelectPstIDWindow::GridShowType(qint64 code)
{
    const std::optional<FXPresetSelectRules::GridView> view = FXPresetSelectRules::View(code);
    if (!view)
        return;
    const QString heading = QString::fromLatin1(view->heading);
    if (view->stored)
        CommandModule::FillList_Object(FXPresetSelectRules::kKind, *grid_, sortList_, heading, view->byName);
    else
        grid_->ChangeMode(0, {}, FXPresetSelectRules::AllPresets(), heading);
    grid_->PaintMe();
    cycle_->Caption = QString::fromLatin1(view->button);
    GridMode = view->next;
    cycle_->reDraw(false);
}

QImage FXSelectPstIDWindow::picture(qint64 id, bool pressed) const
{
    QImage image(kPicture, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (FXPresetSelectRules::Stored(id)) {
        QPainter g(&image);
        const QString name = FXPresetSelectRules::Name(id);
        const QString type = FXPresetSelectRules::AlgType(id);
        if (pressed)
            FXPresetNamesModule::FXP_PicDn(g, name, type);
        else
            FXPresetNamesModule::FXP_PicUp(g, name, type);
    }
    return image;
}

void FXSelectPstIDWindow::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

void FXSelectPstIDWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), kBack);
}

void FXSelectPstIDWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes; the arrows are not this window's; every other key plays the piano.
    const QByteArray key = KeyText(*event);
    const int code = key.isEmpty() ? 0 : uchar(key.front());
    if (code == 27) {
        reject();
        return;
    }
    if (code >= 28 && code <= 31) {
        event->ignore();
        return;
    }
    Key_Piano_Module::PlayNoteON(key);
}

void FXSelectPstIDWindow::changeEvent(QEvent *event)
{
    FXWindowInput::Changed(*this, event, false);  // a chooser, no editor window
    QDialog::changeEvent(event);
}
