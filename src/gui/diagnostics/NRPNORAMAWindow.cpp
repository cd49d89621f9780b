#include "NRPNORAMAWindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "app/UserInterface.h"
#include "controls/TextLength.h"
#include "controls/WidgetPlacement.h"
#include "midi/MIDI_Module.h"
#include "protocol/NRPN_Module.h"

namespace {

// clang-format off
// Where the window puts its widgets: the channel selector, then a row of caption, number field
// and bar for each part of the message, and the send button.
struct NrpnPlaces
{
    WidgetPlace channelCaption, channel;
    std::array<WidgetPlace, 6> captions, fields, bars;
    WidgetPlace send;
};
constexpr NrpnPlaces kPlaces{
    .channelCaption = {.left = 20, .top = 10, .width = 70, .height = 20},
    .channel =        {.left = 100, .top = 8, .width = 120, .height = 20},
    .captions = {{
        {.left = 20, .top = 42, .width = 72, .height = 20},
        {.left = 20, .top = 72, .width = 72, .height = 20},
        {.left = 20, .top = 102, .width = 72, .height = 20},
        {.left = 20, .top = 132, .width = 72, .height = 20},
        {.left = 20, .top = 162, .width = 72, .height = 20},
        {.left = 20, .top = 192, .width = 72, .height = 20},
    }},
    .fields = {{
        {.left = 100, .top = 42, .width = 80, .height = 22},
        {.left = 100, .top = 72, .width = 80, .height = 22},
        {.left = 100, .top = 102, .width = 80, .height = 22},
        {.left = 100, .top = 132, .width = 80, .height = 22},
        {.left = 100, .top = 162, .width = 80, .height = 22},
        {.left = 100, .top = 192, .width = 80, .height = 22},
    }},
    .bars = {{
        {.left = 190, .top = 45, .width = 238, .height = 16},
        {.left = 190, .top = 75, .width = 238, .height = 16},
        {.left = 190, .top = 105, .width = 238, .height = 16},
        {.left = 190, .top = 135, .width = 238, .height = 16},
        {.left = 190, .top = 165, .width = 238, .height = 16},
        {.left = 190, .top = 195, .width = 238, .height = 16},
    }},
    .send = {.left = 440, .top = 177, .width = 70, .height = 22},
};
// clang-format on

}  // namespace

NRPNORAMAWindow::NRPNORAMAWindow()
    : DevWindow(QStringLiteral("NRPNORAMA"), QStringLiteral("NRPN-O-RAMA"),
                Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(530, 232);
    label(QStringLiteral("Channel:"), kPlaces.channelCaption);
    QStringList channels;
    for (int i = 0; i < 16; ++i)
        channels.append(QStringLiteral("Channel %1").arg(i + 1));
    ChnBox = selector(channels, kPlaces.channel);
    ChnBox->setCurrentIndex(0);
    const char *const captions[] = {"Domain", "Layer", "Struct", "Inst", "ParamId:", "Value:"};
    for (int i = 0; i < 6; ++i) {
        label(QString::fromLatin1(captions[i]), kPlaces.captions[size_t(i)]);
        TP[i] = new QLineEdit(QStringLiteral("0"), this);
        Place(*TP[i], kPlaces.fields[size_t(i)]);
        TakeAnyLength(*TP[i]);
        TP[i]->installEventFilter(this);
        ScrollP[i] = new QScrollBar(Qt::Horizontal, this);
        Place(*ScrollP[i], kPlaces.bars[size_t(i)]);
        ScrollP[i]->setRange(i == 5 ? -127 : 0, i == 5 ? 255 : 127);
        ScrollP[i]->setSingleStep(1);
        ScrollP[i]->setPageStep(20);
        ScrollP[i]->setValue(0);
        ScrollP[i]->setFocusPolicy(Qt::StrongFocus);
        connect(ScrollP[i], &QScrollBar::valueChanged, this, [this, i] { ScrollP_ValueChanged(i); });
    }
    BevelButton1 = button(QStringLiteral("Send"), kPlaces.send);
    connect(BevelButton1, &QPushButton::clicked, this, &NRPNORAMAWindow::PushNRPN);
}

void NRPNORAMAWindow::ScrollP_ValueChanged(int i)
{
    TP[i]->setText(QString::number(ScrollP[i]->value()));
    if (i == 5)
        PushNRPN();
}

void NRPNORAMAWindow::TP_KeyDown(int i)
{
    // The key is not in the text yet: the field's number so far moves the bar.
    const int v = MIDI_Module::LeadingNumber(TP[i]->text());
    if (v < ScrollP[i]->minimum() || v > ScrollP[i]->maximum())
        return;
    ScrollP[i]->setValue(v);
}

void NRPNORAMAWindow::PushNRPN()
{
    const qint64 value = ScrollP[5]->value();
    const int channel = SelectedRow(*ChnBox);
    if (channel < 0) {
        // A typed text that names no channel would address another kind of message.
        UI().message(QStringLiteral("Select Channel!"));
        return;
    }
    const NRPN_Module::ValuePair pair = NRPN_Module::Split(value);
    NRPN_Module::Send_NRPN(channel, ScrollP[0]->value(), ScrollP[1]->value(), ScrollP[2]->value(),
                           ScrollP[3]->value(), ScrollP[4]->value(), pair.msb, pair.lsb);
}

bool NRPNORAMAWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        for (int i = 0; i < 6; ++i)
            if (watched == TP[i])
                TP_KeyDown(i);
    return DevWindow::eventFilter(watched, event);
}
