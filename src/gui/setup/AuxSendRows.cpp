#include "AuxSendRows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "app/Notify.h"
#include "app/Refusals.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXSelect.h"
#include "params/ParControlRow.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "setup/ButtonComClass.h"

namespace {

constexpr int kPitch = 59;
// Program-common parameters holding a program's aux 1 and aux 2 chains.
constexpr int kAuxChain[2] = { 96, 108 };
// The selector's contexts for a program's aux 1 and aux 2 chain.
constexpr int kChainContext[2] = { 501, 502 };
// Where an aux send row stands: at this left and size, at its own row top of the layout.
constexpr WidgetPlace kRowPlace { .left = 4, .top = 0, .width = 944, .height = 114 };

}  // namespace

AuxSendRows::AuxSendRows(
    QWidget *window, int domain, Layout layout, std::function<QmSVirPRGCont *(int)> control)
    : QObject(window)
    , domain_(domain)
    , layout_(layout)
    , control_(std::move(control))
{
    // The aux 2 row first: the rows stack as the windows lay them out.
    rows_[1] = makeRow(2, window);
    rows_[0] = makeRow(1, window);
    connect(&NOTIFY(), &Notify::programCommonChanged, this, &AuxSendRows::ShowChains);
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int first, int, int number) {
        if (domain == 701 && (number == kAuxChain[0] || number == kAuxChain[1]))
            ShowChains(first);
    });
    for (int ch = 0; ch < 16; ++ch)
        ShowChains(ch);
}

ParControlRow *AuxSendRows::makeRow(int aux, QWidget *window)
{
    auto *row = new ParControlRow(window);
    row->setObjectName(QStringLiteral("ParAux%1").arg(aux));
    row->setGeometry(RectOf(kRowPlace).translated(0, layout_.rowTop[size_t(aux - 1)]));
    row->Caption = QStringLiteral("Send");
    row->CntType = 3;
    row->NumbOfControls = 15;
    row->CWidth = 52;
    row->Cwspace = kPitch;
    // The knobs reach +24 dB; a higher level the instrument reports still shows as it is.
    row->Min = -1;
    row->Max = 120;
    row->ParamType = 3;
    row->ifAux = 13;
    row->AuxNo = aux;
    row->HasBottom = true;
    row->HadTop = true;
    row->ValueLabWidth = 50;
    // Keys go to the window, which hands them to the control the pointer chose. A focused row
    // would step its own cell first and pass the key on (its arrows step the other way): one
    // press would move two values, or move one and take it back.
    row->setFocusPolicy(Qt::NoFocus);
    row->installEventFilter(this);
    connect(row, &ParControlRow::MakeEraser, row, [row, colour = layout_.eraser](qint64 w, qint64 h) {
        QImage eraser(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
        eraser.fill(QColor(colour));
        row->LabP = eraser;
    });
    row->Initialize();
    const int base = aux == 1 ? 3300 : 3400;
    connect(row, &ParControlRow::ValueChanged, this,
        [this, base](qint64 index, qint64 value) { Put(base + int(index), value); });
    connect(row, &ParControlRow::Pop_Cnt, this, [this, base](qint64 index) { Hover(base + int(index)); });
    connect(row, &ParControlRow::Click_FX, this, [aux](qint64 index) {
        // Each row chooses the chain it names: the Aux 2 row the program's Aux 2 chain. The
        // selector opens on chain 0, not on the channel's chain.
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(kChainContext[aux - 1], index, 0, 0);
    });
    auto &buttons = positions_[size_t(aux - 1)];
    for (int i = 0; i < 16; ++i)
        buttons[size_t(i)]
            = MakeButton(3, i, { layout_.buttonLeft + kPitch * i, 94 }, row, aux == 1 ? 3100 : 3200);
    return row;
}

// A row holds a point strictly inside its rectangle: a move onto its left column or top line is
// the window's own, which finds the window's drawn control there or clears the keyboard's target.
bool AuxSendRows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove || !layout_.page)
        return false;
    auto *row = qobject_cast<QWidget *>(watched);
    auto *move = static_cast<QMouseEvent *>(event);
    const QPoint at = move->position().toPoint();
    if (!row || move->buttons() != Qt::NoButton || (at.x() != 0 && at.y() != 0))
        return false;
    QWidget *window = row->window();
    QMouseEvent onPage(QEvent::MouseMove, QPointF(layout_.page->mapFrom(window, row->mapTo(window, at))),
        move->globalPosition(), Qt::NoButton, Qt::NoButton, move->modifiers());
    QCoreApplication::sendEvent(layout_.page, &onPage);
    return true;
}

ButtonComClass *AuxSendRows::MakeButton(qint64 typeX, qint64 index, QPoint at, QWidget *parent, int base)
{
    auto *b = new ButtonComClass(typeX, index, parent);
    b->move(at);
    const int number = base + int(index);
    connect(b, &ButtonComClass::ChangeValue, this, [this, number](qint64 value) { Put(number, value); });
    connect(b, &ButtonComClass::MouseEnter, this, [this, number] { Hover(number); });
    return b;
}

ButtonComClass *AuxSendRows::MakeOutput(int aux, QWidget *window)
{
    if (aux < 1 || aux > 2)
        return nullptr;
    const size_t bus = size_t(aux - 1);
    outputs_[bus] = MakeButton(2, aux == 1 ? 171 : 173, layout_.outputs[bus], window, 3000);
    return outputs_[bus];
}

ButtonComClass *AuxSendRows::Position(int aux, int channel) const
{
    if (aux < 1 || aux > 2 || channel < 0 || channel >= 16)
        return nullptr;
    return positions_[size_t(aux - 1)][size_t(channel)];
}

ButtonComClass *AuxSendRows::Output(int index) const
{
    return index == 171 ? outputs_[0] : index == 173 ? outputs_[1] : nullptr;
}

void AuxSendRows::Put(int number, qint64 value)
{
    ParamDomain *domain = ParamDomain::Find(domain_);
    const quint64 toldBefore = Refusals::Told();
    if (QmSVirPRGCont *c = control_ ? control_(number) : nullptr)
        c->PutValue(0, 0, value);
    else if (domain)
        domain->Change({}, number, value);
    // A refused edit is not the value: the knob or button goes back to the one the values hold,
    // so it neither shows nor starts its next step from what was not made.
    if (Refusals::Told() == toldBefore || !domain)
        return;
    if (const std::optional<qint64> held = domain->Value({}, number); held && Show(number, *held))
        for (ParControlRow *row : rows_)
            row->update();
}

void AuxSendRows::Hover(int number)
{
    QmSVirPRGCont *c = control_ ? control_(number) : nullptr;
    if (!c)
        return;
    // The keys step the parameter from the value it holds. The control only stands for it here:
    // the blocks that arrived since its last edit reached the knobs and buttons, not it.
    if (const ParamDomain *domain = ParamDomain::Find(domain_))
        if (const std::optional<qint64> held = domain->Value({}, number))
            c->mValue = *held;
    // Only a control that can be the keyboard's target becomes it.
    c->EH_MouseMove(0, 0, -1, -1);
}

bool AuxSendRows::Show(int number, qint64 value)
{
    const int block = number / 100 * 100;
    const int channel = number - block;
    // The control that stands for the parameter while it is hovered follows what is shown: an
    // arrow key steps from the value the knob shows.
    if (QmSVirPRGCont *c = control_ ? control_(number) : nullptr)
        c->mValue = value;
    if (number == 3171 || number == 3173) {
        if (ButtonComClass *output = Output(number - 3000))
            output->SetValue(value);
        return true;
    }
    if (channel < 0 || channel >= 16)
        return false;
    switch (block) {
    case 3100:
    case 3200:
        Position(block == 3100 ? 1 : 2, channel)->SetValue(value);
        return true;
    case 3300:
    case 3400:
        Row(block == 3300 ? 1 : 2)->SetValue(channel, value);
        return true;
    default:
        return false;
    }
}

void AuxSendRows::SetChainSource(ChainSource source)
{
    chains_ = std::move(source);
    for (int ch = 0; ch < 16; ++ch)
        ShowChains(ch);
}

void AuxSendRows::ShowChains(int channel)
{
    if (channel < 0 || channel >= 16)
        return;
    if (chains_) {
        for (int aux = 1; aux <= 2; ++aux)
            rows_[size_t(aux - 1)]->SetFXCaption(channel, chains_(channel, aux));
        return;
    }
    const ParamDomain *common = ParamDomain::Find(701);
    if (!common)
        return;
    for (size_t aux = 0; aux < 2; ++aux)
        rows_[aux]->SetFXCaption(channel, common->Value({ .channel = channel }, kAuxChain[aux]).value_or(0));
}

QLabel *AuxSendRows::Caption(const QString &text, QRect at, int size, bool bold, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(at);
    QFont f = l->font();
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #D7D7D7;"));
    return l;
}
