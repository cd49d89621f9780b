#include "LibControl.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/QmsGridControl.h"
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
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

constexpr int kFrameColour = 0x8F8F8F;

}  // namespace

LibControl::LibControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LibC"));
    resize(600, 465);

    bnGrid_ = makeGrid(QStringLiteral("BnGrid"), 342);
    obGrid_ = makeGrid(QStringLiteral("ObGrid"), 20);
    bnGrid_->GetCaption = [this](qint64 id, qint64 column) { return GetCaption_BN(id, column); };
    obGrid_->GetCaption = [this](qint64 id, qint64 column) { return GetCaption_LB(id, column); };
    connect(bnGrid_, &QmsGridControl::ValueChanged, this,
        [this](qint64 value, qint64) { model_.Cur_obj_Bn = value; });
    connect(obGrid_, &QmsGridControl::ValueChanged, this,
        [this](qint64 value, qint64) { model_.Cur_obj_Lb = value; });

    butFL_ = button(this, QStringLiteral("Found"), QRect(121, -29, 60, 18));
    butFB_ = button(this, QStringLiteral("Found"), QRect(512, 45, 60, 18));
    butLB2_ = new ButLB(2, this);
    butLB2_->setGeometry(217, -29, 54, 18);
    butLB2_->Caption = QStringLiteral("Edit");
    butLB1_ = new ButLB(1, this);
    butLB1_->setGeometry(302, -29, 54, 18);
    butLB1_->Caption = QStringLiteral("MIDI");
    butLoad_ = button(this, QStringLiteral("Load"), QRect(20, 45, 54, 18));
    butEDIT_ = button(this, QStringLiteral("Edit"), QRect(396, 45, 54, 18));
    butMIDI_ = button(this, QStringLiteral("MIDI"), QRect(450, 45, 54, 18));
    butSAVE_ = button(this, QStringLiteral("Save"), QRect(342, 45, 54, 18));
    butWriteTo_ = button(this, QStringLiteral("->->->"), QRect(263, 80, 66, 18));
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
        = label(this, QStringLiteral("Stat"), QStringLiteral("-"), QRect(187, 1, 382, 14), QColor(0xDABC54));
    oLab_ = label(this, QStringLiteral("oLab"), QStringLiteral("Buffer Bank"), QRect(21, 23, 230, 19),
        QColor(0xEBEBEB));
    bLab_
        = label(this, QStringLiteral("bLab"), QStringLiteral("-"), QRect(343, 23, 230, 19), QColor(0xE2E2E2));

    connect(butFL_, &Button_Class::Click, this, [this] { GridShowType_LB(model_.GridMode_LB); });
    connect(butFB_, &Button_Class::Click, this, [this] { GridShowType_BN(model_.GridMode_BN); });
    connect(butLoad_, &Button_Class::Click, this, [this] { LoadTo_Library(true, QString()); });
    connect(butEDIT_, &Button_Class::Click, this, [this] { popAt(*butEDIT_, true); });
    connect(butMIDI_, &Button_Class::Click, this, [this] { popAt(*butMIDI_, false); });
    connect(butSAVE_, &Button_Class::Click, this, [this] { save(); });
    connect(butWriteTo_, &Button_Class::OpenMe, this, [this] {
        butWriteTo_->Image = Arrowright_X(butWriteTo_->size());
        butWriteTo_->HasPicture = true;
    });
    connect(butWriteTo_, &Button_Class::Click, this, [this] {
        if (model_.LIBOBJ)
            Send_Obj(*model_.LIBOBJ, model_.Cur_obj_Lb, model_.Cur_obj_Bn);
    });
}

QmsGridControl *LibControl::makeGrid(const QString &name, int left)
{
    auto *grid = new QmsGridControl(this);
    grid->setObjectName(name);
    grid->setGeometry(left, 64, 230, 384);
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
    model_.FileLoaded();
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

QImage LibControl::Arrowright_X(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height(), mid = h / 2;
    QPainterPath arrow;
    arrow.moveTo(w * 0.2, mid - h * 0.12);
    arrow.lineTo(w * 0.6, mid - h * 0.12);
    arrow.lineTo(w * 0.6, mid - h * 0.32);
    arrow.lineTo(w * 0.82, mid);
    arrow.lineTo(w * 0.6, mid + h * 0.32);
    arrow.lineTo(w * 0.6, mid + h * 0.12);
    arrow.lineTo(w * 0.2, mid + h * 0.12);
    arrow.closeSubpath();
    g.fillPath(arrow, QColor(0xEE, 0xEE, 0xEE));
    return image;
}

void LibControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), MeColor);
    g.setPen(QColor(kFrameColour));
    g.setBrush(Qt::NoBrush);
    for (const QmsGridControl *grid : { obGrid_, bnGrid_ })
        g.drawRoundedRect(
            QRect(grid->x() - 8, grid->y() - 40, grid->width() + 16, grid->height() + 48), 5, 5);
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
        if (host->width() < width())
            host->resize(width(), host->height());
        resize(host->width(), host->height());
        InitializeLib(kind);
        toggle.TextColor = QColor(0xFF, 0xFF, 0xFF);
        toggle.Caption = QStringLiteral("Close");
        ResizeMe();
    } else {
        toggle.TextColor = QColor(0xEE, 0xC6, 0x8A);
        toggle.Caption = QStringLiteral("MANAGER");
        resizeHost();
    }
    setVisible(show);
    toggle.reDraw(false);
    toggle.raise();
}
