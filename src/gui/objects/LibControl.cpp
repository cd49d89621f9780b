#include "LibControl.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/QmsGridControl.h"
#include "controls/QtColours.h"
#include "controls/SkinPictures.h"
#include "controls/WidgetPlacement.h"
#include "files/BankFiles.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/ObjectSelect_Menus.h"

namespace {

Button_Class *button(QWidget *parent, const QString &caption, const QRect &at)
{
    auto *b = new Button_Class(parent);
    b->setGeometry(at);
    b->Caption = caption;
    b->FontSize = 10;
    b->TextColor = QColor(0xFF, 0xFF, 0xFF);
    b->RC = b->GC = b->BC = 96;
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *label(
    QWidget *parent, const QString &name, const QString &text, const QRect &at, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    l->setFont(f);
    SetTextColour(*l, colour);
    return l;
}

constexpr int kFrameColour = 0x8F8F8F;

// clang-format off
// Where the library panel puts its widgets: the library on the left, the bank on the right; a
// negative top keeps a button out of sight.
struct LibraryPanelPlaces
{
    WidgetPlace libraryGrid, bankGrid, libraryFound, bankFound, libraryEdit, libraryMidi, load, edit;
    WidgetPlace midi, save, writeTo, status, libraryCaption, bankCaption;
};
constexpr LibraryPanelPlaces kPlaces{
    .libraryGrid =    {.left = 20, .top = 64, .width = 230, .height = 384},
    .bankGrid =       {.left = 342, .top = 64, .width = 230, .height = 384},
    .libraryFound =   {.left = 121, .top = -29, .width = 60, .height = 18},
    .bankFound =      {.left = 512, .top = 45, .width = 60, .height = 18},
    .libraryEdit =    {.left = 217, .top = -29, .width = 54, .height = 18},
    .libraryMidi =    {.left = 302, .top = -29, .width = 54, .height = 18},
    .load =           {.left = 20, .top = 45, .width = 54, .height = 18},
    .edit =           {.left = 396, .top = 45, .width = 54, .height = 18},
    .midi =           {.left = 450, .top = 45, .width = 54, .height = 18},
    .save =           {.left = 342, .top = 45, .width = 54, .height = 18},
    .writeTo =        {.left = 263, .top = 80, .width = 66, .height = 18},
    .status =         {.left = 187, .top = 1, .width = 382, .height = 14},
    .libraryCaption = {.left = 21, .top = 23, .width = 230, .height = 19},
    .bankCaption =    {.left = 343, .top = 23, .width = 230, .height = 19},
};
// clang-format on

}  // namespace

LibControl::LibControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LibC"));
    resize(600, 465);

    bnGrid_ = makeGrid(QStringLiteral("BnGrid"), kPlaces.bankGrid);
    obGrid_ = makeGrid(QStringLiteral("ObGrid"), kPlaces.libraryGrid);
    bnGrid_->GetCaption = [this](qint64 id, qint64 column) { return GetCaption_BN(id, column); };
    obGrid_->GetCaption = [this](qint64 id, qint64 column) { return GetCaption_LB(id, column); };
    connect(bnGrid_, &QmsGridControl::ValueChanged, this,
        [this](qint64 value, qint64) { model_.Cur_obj_Bn = value; });
    connect(obGrid_, &QmsGridControl::ValueChanged, this,
        [this](qint64 value, qint64) { model_.Cur_obj_Lb = value; });

    butFL_ = button(this, QStringLiteral("Found"), RectOf(kPlaces.libraryFound));
    butFB_ = button(this, QStringLiteral("Found"), RectOf(kPlaces.bankFound));
    butLB2_ = new ButLB(2, this);
    Place(*butLB2_, kPlaces.libraryEdit);
    butLB2_->Caption = QStringLiteral("Edit");
    butLB1_ = new ButLB(1, this);
    Place(*butLB1_, kPlaces.libraryMidi);
    butLB1_->Caption = QStringLiteral("MIDI");
    butLoad_ = button(this, QStringLiteral("Load"), RectOf(kPlaces.load));
    butEDIT_ = button(this, QStringLiteral("Edit"), RectOf(kPlaces.edit));
    butMIDI_ = button(this, QStringLiteral("MIDI"), RectOf(kPlaces.midi));
    butSAVE_ = button(this, QStringLiteral("Save"), RectOf(kPlaces.save));
    butWriteTo_ = button(this, QStringLiteral("->->->"), RectOf(kPlaces.writeTo));
    butWriteTo_->setToolTip(QStringLiteral("Send to Bank"));
    butWriteTo_->installEventFilter(this);
    for (Button_Class *b : { butFL_, butFB_, butLoad_, butEDIT_, butMIDI_, butSAVE_, butWriteTo_ })
        b->setObjectName(QStringLiteral("But") + b->Caption);
    butFL_->setObjectName(QStringLiteral("ButFL"));
    butFB_->setObjectName(QStringLiteral("ButFB"));
    butEDIT_->setObjectName(QStringLiteral("ButEDIT"));
    butSAVE_->setObjectName(QStringLiteral("ButSAVE"));
    butWriteTo_->setObjectName(QStringLiteral("ButWriteTo"));

    stat_
        = label(this, QStringLiteral("Stat"), QStringLiteral("-"), RectOf(kPlaces.status), QColor(0xDABC54));
    oLab_ = label(this, QStringLiteral("oLab"), QStringLiteral("Buffer Bank"), RectOf(kPlaces.libraryCaption),
        QColor(0xEBEBEB));
    bLab_ = label(
        this, QStringLiteral("bLab"), QStringLiteral("-"), RectOf(kPlaces.bankCaption), QColor(0xE2E2E2));

    connect(butFL_, &Button_Class::Click, this, [this] { GridShowType_LB(model_.GridMode_LB); });
    connect(butFB_, &Button_Class::Click, this, [this] { GridShowType_BN(model_.GridMode_BN); });
    connect(butLoad_, &Button_Class::Click, this, [this] { LoadTo_Library(true, QString()); });
    connect(butEDIT_, &Button_Class::Click, this, [this] { popAt(*butEDIT_, true); });
    connect(butMIDI_, &Button_Class::Click, this, [this] { popAt(*butMIDI_, false); });
    connect(butSAVE_, &Button_Class::Click, this, [this] { save(); });
    connect(butWriteTo_, &Button_Class::OpenMe, this, [this] {
        butWriteTo_->Image = SkinPictures::Get(QStringLiteral("Arrowright_X"));
        butWriteTo_->HasPicture = true;
    });
    connect(butWriteTo_, &Button_Class::Click, this, [this] {
        if (model_.LIBOBJ)
            Send_Obj(*model_.LIBOBJ, model_.Cur_obj_Lb, model_.Cur_obj_Bn);
    });
}

QmsGridControl *LibControl::makeGrid(const QString &name, const WidgetPlace &place)
{
    auto *grid = new QmsGridControl(this);
    grid->setObjectName(name);
    Place(*grid, place);
    grid->RowHeight = 20;
    grid->HeadHeight = 24;
    grid->TextSize = 12;
    grid->DisplayType = 2;
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->Initialize(40, 165, 44, 2);
    grid->SetCustomColors(8, false);
    grid->ChangeMode(0, {}, 2560, QString());
    return grid;
}

void LibControl::InitializeLib(qint64 kind)
{
    if (!model_.InitializeLib(kind))
        return;
    bLab_->setText(model_.BankCaption());
}

void LibControl::ResizeMe()
{
    const int h = (height() - obGrid_->y() - 30) / 20 * 20 + 4;
    obGrid_->resize(obGrid_->width(), h);
    obGrid_->PaintMe();
    bnGrid_->resize(bnGrid_->width(), h);
    bnGrid_->PaintMe();
    update();
}

bool LibControl::LoadTo_Library(bool showDialog, const QString &path)
{
    if (!model_.LIBOBJ)
        return false;
    if (!Vyx_File_Module::LoadTo_Bank_Obj(int(model_.TypeOfFile), *model_.LIBOBJ, showDialog, path))
        return false;
    GridShowType_LB(2);
    return true;
}

void LibControl::showListing(
    QmsGridControl &grid, Button_Class &button, const std::optional<LibControlModel::Listing> &l)
{
    if (l) {
        button.Caption = l->buttonCaption;
        grid.ChangeMode(l->gridMode, l->ids, l->count, l->heading);
    }
    button.reDraw(false);
}

void LibControl::GridShowType_BN(qint64 mode)
{
    if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
        showListing(*bnGrid_, *butFB_, model_.ShowType_BN(*store, mode));
}

void LibControl::GridShowType_LB(qint64 mode)
{
    showListing(*obGrid_, *butFL_, model_.ShowType_LB(mode));
}

QString LibControl::GetCaption_BN(qint64 id, qint64 column) const
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    return store ? model_.Caption(*store, id, column) : QString();
}

QString LibControl::GetCaption_LB(qint64 id, qint64 column) const
{
    return model_.LIBOBJ ? model_.Caption(*model_.LIBOBJ, id, column) : QString();
}

void LibControl::Send_Obj(VyxClass &source, qint64 sourceId, qint64 destinationId)
{
    if (!model_.Send_Obj(source, sourceId, destinationId))
        return;
    bnGrid_->PaintMe();
    Vyx_File_Module::FILE_OBJ_SAVE(int(model_.TypeObj));
}

void LibControl::popAt(Button_Class &b, bool edit)
{
    const QPoint at = QCursor::pos();
    const qint64 x = at.x() - b.CurX;
    const qint64 y = at.y() - b.CurY + b.height();
    if (!edit) {
        ObjectSelect_Module::PopSubObjMIDI(model_.TypeObj, model_.Cur_obj_Bn, x, y);
        return;
    }
    ObjectSelect_Module::PopSubObjEdit(model_.TypeObj, model_.Cur_obj_Bn, x, y);
    if (model_.Cur_obj_Bn >= 1)
        bnGrid_->PaintMe();
}

void LibControl::save()
{
    const LibControlModel::Kind *kind = LibControlModel::FindKind(model_.TypeObj);
    if (!kind || !kind->hasBankWriter) {
        // There is no bank file of these kinds: never write an empty one over the user's choice.
        UI().message(QStringLiteral("%1 cannot be saved as a bank file.").arg(model_.TypeName.trimmed()));
        return;
    }
    if (BankFiles *files = ViewRegistry::Require<BankFiles>("the bank files"))
        files->Save_Bank_Obj(model_.TypeOfFile, true, QByteArray());
}

void LibControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), MeColor);
    g.setPen(QColor(kFrameColour));
    g.setBrush(Qt::NoBrush);
    // A one-pixel outline of a w x h rectangle covers w + 1 columns and h + 1 rows: the frame's
    // pixels are its width + 16 and its height + 48.
    for (const QmsGridControl *grid : { obGrid_, bnGrid_ })
        g.drawRoundedRect(
            QRect(grid->x() - 8, grid->y() - 40, grid->width() + 15, grid->height() + 47), 5, 5);
}

void LibControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void LibControl::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

bool LibControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == butWriteTo_) {
        if (event->type() == QEvent::Enter && Vyx_Program_Setup_Module::VyxOBJ())
            stat_->setText(
                model_.HoverText(*Vyx_Program_Setup_Module::VyxOBJ(), oLab_->text(), bLab_->text()));
        else if (event->type() == QEvent::Leave)
            stat_->setText(QString());
    }
    return QWidget::eventFilter(watched, event);
}

void LibControl::ShowInHost(
    bool show, qint64 kind, Button_Class &toggle, const std::function<void()> &resizeHost)
{
    QWidget *host = parentWidget();
    if (show && host) {
        move(0, 0);
        resize(width(), host->height());
        if (host->width() < width()) {
            // The window itself grows by what its contents lack; the contents follow its size.
            QWidget *window = host->window();
            if (window != host)
                window->resize(window->width() + width() - host->width(), window->height());
            if (host->width() < width())
                host->resize(width(), host->height());
        }
        resize(host->width(), host->height());
        InitializeLib(kind);
        toggle.TextColor = QColor(0xFF, 0xFF, 0xFF);
        toggle.Caption = QStringLiteral("Close");
        ResizeMe();
    } else {
        toggle.TextColor = QColor(0xEE, 0xC6, 0x8A);
        toggle.Caption = QStringLiteral("MANAGER");
        // Hidden first: the host fits its own controls only while the panel is not over them.
        hide();
        resizeHost();
    }
    setVisible(show);
    toggle.reDraw(false);
    toggle.raise();
}
