#include "DebugIO.h"

#include <QComboBox>
#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"

namespace {

constexpr int kHexBytes = 101;   // the hex line covers offsets start to start + 100
constexpr int kCharBytes = 100;

// clang-format off
// Where the window puts its widgets; labels are 18 high, the offset scroll bars 708 wide.
struct DebugIOPlaces
{
    WidgetPlace zoom, open, typeCaption, type, idCaption, id, dump, status, dumpStatus;
    WidgetPlace objectHex, objectChars, objectScroll, objectOffset;
    WidgetPlace programHex, programChars, programScroll, programOffset;
    WidgetPlace up, okCaption, find, findNext, compare, untitled;
    WidgetPlace captions[4];
};
constexpr DebugIOPlaces kPlaces{
    .zoom =          {.left = 10, .top = 10, .width = 16, .height = 60},
    .open =          {.left = 40, .top = 10, .width = 95, .height = 19},
    .typeCaption =   {.left = 150, .top = 0, .width = 80, .height = 18},
    .type =          {.left = 150, .top = 16, .width = 80, .height = 22},
    .idCaption =     {.left = 240, .top = 0, .width = 68, .height = 18},
    .id =            {.left = 240, .top = 16, .width = 68, .height = 22},
    .dump =          {.left = 400, .top = 10, .width = 95, .height = 19},
    .status =        {.left = 40, .top = 44, .width = 321, .height = 18},
    .dumpStatus =    {.left = 400, .top = 44, .width = 389, .height = 18},
    .objectHex =     {.left = 16, .top = 90, .width = 768, .height = 22},
    .objectChars =   {.left = 16, .top = 114, .width = 768, .height = 22},
    .objectScroll =  {.left = 16, .top = 140, .width = 708, .height = 20},
    .objectOffset =  {.left = 730, .top = 141, .width = 48, .height = 18},
    .programHex =    {.left = 16, .top = 180, .width = 768, .height = 22},
    .programChars =  {.left = 16, .top = 204, .width = 768, .height = 22},
    .programScroll = {.left = 16, .top = 230, .width = 708, .height = 20},
    .programOffset = {.left = 730, .top = 231, .width = 48, .height = 18},
    .up =            {.left = 16, .top = 270, .width = 80, .height = 22},
    .okCaption =     {.left = 104, .top = 272, .width = 100, .height = 18},
    .find =          {.left = 210, .top = 270, .width = 80, .height = 22},
    .findNext =      {.left = 300, .top = 270, .width = 80, .height = 22},
    .compare =       {.left = 390, .top = 270, .width = 60, .height = 22},
    .untitled =      {.left = 16, .top = 420, .width = 60, .height = 22},
    .captions = {
        {.left = 90, .top = 422, .width = 100, .height = 18},
        {.left = 200, .top = 422, .width = 100, .height = 18},
        {.left = 310, .top = 422, .width = 100, .height = 18},
        {.left = 420, .top = 422, .width = 100, .height = 18},
    },
};
// clang-format on

QLabel *label(QWidget *parent, const QString &text, const WidgetPlace &at, int pointSize = 0)
{
    auto *l = new QLabel(text, parent);
    Place(*l, at);
    if (pointSize > 0) {
        QFont f = l->font();
        f.setPixelSize(pointSize);
        l->setFont(f);
    }
    return l;
}

QPushButton *button(QWidget *parent, const QString &text, const WidgetPlace &at)
{
    auto *b = new QPushButton(text, parent);
    Place(*b, at);
    return b;
}

QScrollBar *horizontal(QWidget *parent, const WidgetPlace &at)
{
    auto *s = new QScrollBar(Qt::Horizontal, parent);
    Place(*s, at);
    s->setRange(0, 10000);
    s->setSingleStep(1);
    s->setPageStep(20);
    return s;
}

}  // namespace

DebugIOWindow &DebugIO_Window()
{
    return SingleWindow<DebugIOWindow>();
}

DebugIOWindow::DebugIOWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DebugIO"));
    setWindowTitle(QStringLiteral("Object IO"));
    setFixedSize(800, 464);

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    Place(*ScrollBar1, kPlaces.zoom);
    ScrollBar1->setRange(10, 200);
    ScrollBar1->setValue(100);
    ScrollBar1->setPageStep(20);
    BevelButton1 = button(this, QStringLiteral("Open Obj"), kPlaces.open);
    label(this, QStringLiteral("Type"), kPlaces.typeCaption);
    EType = new QComboBox(this);
    EType->setEditable(true);
    Place(*EType, kPlaces.type);
    label(this, QStringLiteral("Idno"), kPlaces.idCaption);
    EId = new QLineEdit(QStringLiteral("1"), this);
    Place(*EId, kPlaces.id);
    BevelButton2 = button(this, QStringLiteral("Dump Obj"), kPlaces.dump);
    Stat = label(this, QStringLiteral("-"), kPlaces.status, 11);
    Stat1 = label(this, QStringLiteral("-"), kPlaces.dumpStatus, 11);

    TextO = new QLineEdit(this);
    Place(*TextO, kPlaces.objectHex);
    TextO1 = new QLineEdit(this);
    Place(*TextO1, kPlaces.objectChars);
    ScrollBO = horizontal(this, kPlaces.objectScroll);
    OfsLabO = label(this, QStringLiteral("0"), kPlaces.objectOffset);
    TextP = new QLineEdit(this);
    Place(*TextP, kPlaces.programHex);
    TextP1 = new QLineEdit(this);
    Place(*TextP1, kPlaces.programChars);
    ScrollP = horizontal(this, kPlaces.programScroll);
    OfsLabP = label(this, QStringLiteral("0"), kPlaces.programOffset);

    PushButton1 = button(this, QStringLiteral("Up"), kPlaces.up);
    OKLab = label(this, QStringLiteral("-"), kPlaces.okCaption);
    PushButton2 = button(this, QStringLiteral("Find"), kPlaces.find);
    PushButton3 = button(this, QStringLiteral("Find"), kPlaces.findNext);
    BevelButton3 = button(this, QStringLiteral("Compare"), kPlaces.compare);
    BevelButton4 = button(this, QStringLiteral("Untitled"), kPlaces.untitled);
    QFont untitledFont = BevelButton4->font();
    untitledFont.setPixelSize(14);
    BevelButton4->setFont(untitledFont);
    for (int i = 0; i < 4; ++i)
        Cap[i] = label(this, QStringLiteral("-"), kPlaces.captions[i], 14);

    connect(BevelButton1, &QPushButton::clicked, this, &DebugIOWindow::BevelButton1_Action);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &DebugIOWindow::ScrollBar1_ValueChanged);
    connect(BevelButton2, &QPushButton::clicked, this, &DebugIOWindow::BevelButton2_Action);
    connect(ScrollBO, &QScrollBar::valueChanged, this, &DebugIOWindow::ScrollBO_ValueChanged);
    connect(ScrollP, &QScrollBar::valueChanged, this, &DebugIOWindow::ScrollP_ValueChanged);
    connect(PushButton1, &QPushButton::clicked, this, &DebugIOWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &DebugIOWindow::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &DebugIOWindow::PushButton3_Action);
    connect(BevelButton4, &QPushButton::clicked, this, &DebugIOWindow::BevelButton4_Action);
    // The editor's menu bar above the window's 800 x 464 contents.
    WindowMenuBar::Give(*this);
}

void DebugIOWindow::BevelButton4_Action()
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    if (!store)
        return;
    const ObjProgramClass &program = store->Program(1);
    constexpr qint64 kFunction = 14;
    const qint64 functions[4] = { program.get_Mod_A_Box(0, kFunction), program.get_Mod_B_Box(0, kFunction),
        program.get_Mod_C_Box(0, kFunction), program.get_Mod_D_Box(0, kFunction) };
    const qint64 id = program.FUN_Alg_Layer_ID(0);
    // A layer may name an algorithm beyond the store's IDs; its structure is then unknown.
    alg->AlgTypeNo = id > 0 && id < VyxClass::kStoreEntries ? store->Alg(int(id)).AlgTypeNo() : 0;
    alg->ALGTYPECONFIG(functions[0], functions[1], functions[2], functions[3]);
    for (int i = 0; i < 4; ++i)
        Cap[size_t(i)]->setText(Alg_Fun_Module::DSPType[size_t(i)][0]);
}

qint64 DebugIOWindow::leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit() && end < 12)
        ++end;
    return t.left(end).toLongLong();
}

QString DebugIOWindow::hexLine(const QByteArray &block, qint64 start)
{
    QString line;
    for (qint64 i = qMax<qint64>(start, 0); i <= start + kHexBytes - 1 && i < block.size(); ++i)
        line += QStringLiteral("%1  ").arg(uchar(block.at(i)), 2, 16, QLatin1Char('0')).toUpper();
    return line;
}

bool DebugIOWindow::readRequest(qint64 &kind, qint64 &id) const
{
    kind = leadingNumber(EType->currentText());
    id = leadingNumber(EId->text());
    return kind != 0 && id != 0;
}

void DebugIOWindow::BevelButton1_Action()
{
    qint64 kind = 0, id = 0;
    if (!readRequest(kind, id))
        return;
    emit NOTIFY().statusText(QString());
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    Stat->setText(ObjectModule::I_O_I->Open_Object_Test(kind, id));
}

void DebugIOWindow::ScrollBar1_ValueChanged()
{
    EType->setEditText(QString::number(ScrollBar1->value()));
    BevelButton1_Action();
}

void DebugIOWindow::BevelButton2_Action()
{
    qint64 kind = 0, id = 0;
    if (readRequest(kind, id))
        emit NOTIFY().statusText(QString());
}

void DebugIOWindow::SetOB(const QByteArray &block, qint64 start)
{
    TESTOB = block;
    TextO->setText(hexLine(block, start));
    TextO1->setText(QString::fromLatin1(block.mid(start, kCharBytes)));
    OfsLabO->setText(QString::number(start));
}

void DebugIOWindow::SetPC(const QByteArray &block, qint64 start)
{
    TESTOP = block;
    TextP->setText(hexLine(block, start));
    TextP1->setText(QString::fromLatin1(block.mid(start, kCharBytes)));
    OfsLabP->setText(QString::number(start));
}

// A view that was never given a block shows nothing and compares nothing.
void DebugIOWindow::ScrollBO_ValueChanged()
{
    if (TESTOB.isNull())
        return;
    SetOB(TESTOB, ScrollBO->value());
    OKLab->setText(TextO->text().left(80) == TextP->text().left(80) ? QStringLiteral("OK") : QString());
}

void DebugIOWindow::ScrollP_ValueChanged()
{
    if (TESTOP.isNull())
        return;
    SetPC(TESTOP, ScrollP->value());
    OKLab->setText(TextO->text() == TextP->text() ? QStringLiteral("OK") : QString());
}

void DebugIOWindow::PushButton1_Action()
{
    ScrollBO->setValue(ScrollBO->value() + 20);
    ScrollP->setValue(ScrollP->value() + 20);
}

void DebugIOWindow::find(const QByteArray &pattern)
{
    if (TESTOB.isNull() || TESTOP.isNull())
        return;
    const qint64 p = TESTOB.indexOf(pattern) + 1;   // 1-based; 0 when absent
    if (p != 0)
        ScrollBO->setValue(int(p - 1));
    OKLab->setText(QStringLiteral("Found ") + QString::number(p - 1));
}

void DebugIOWindow::PushButton2_Action() { find(TESTOP.left(50)); }
void DebugIOWindow::PushButton3_Action() { find(TESTOP.mid(9, 15)); }

void DebugIOWindow::showEvent(QShowEvent *event)
{
    // While the window is open the object receive feeds the object view.
    Diagnostics::log(QStringLiteral("window shown: DebugIO"));
    if (!feed_)
        feed_ = connect(&NOTIFY(), &Notify::objectImageReceived, this,
                        [this](const QByteArray &image) { SetOB(image, 0); });
    QWidget::showEvent(event);
}

void DebugIOWindow::hideEvent(QHideEvent *event)
{
    // Minimised, the window is still open: the window system's hide keeps the feed.
    if (event->spontaneous()) {
        QWidget::hideEvent(event);
        return;
    }
    disconnect(feed_);
    feed_ = {};
    QWidget::hideEvent(event);
}

void DebugIOWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        EType->setEditText(QStringLiteral("138"));
    QWidget::changeEvent(event);
}
